<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Accessibility</name>
    <message>
        <source>Ничего не нарисовано</source>
        <translation>Nothing is drawn</translation>
    </message>
</context>
<context>
    <name>Background</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>&amp;Открыть данные…</source>
        <translation>&amp;Open data…</translation>
    </message>
    <message>
        <source>&amp;Сохранить данные…</source>
        <translation>&amp;Save data…</translation>
    </message>
    <message>
        <source>Данные CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>О &amp;методе</source>
        <translation>About the &amp;method</translation>
    </message>
    <message>
        <source>О &amp;программе</source>
        <translation>&amp;About the program</translation>
    </message>
    <message>
        <source>О &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок в файл «%1»: %2</source>
        <translation>Could not save the picture to the file “%1”: %2</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>&amp;Копировать рисунок</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>Сохранить &amp;рисунок…</source>
        <translation>Save &amp;picture…</translation>
    </message>
</context>
<context>
    <name>StepWindow</name>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Шаги</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Шаги решения по порядку; Ctrl+C копирует выделенные шаги таблицей</source>
        <translation>The steps of the solution in order; Ctrl+C copies the selected steps as a table</translation>
    </message>
    <message>
        <source>Только изменения</source>
        <translation>Changes only</translation>
    </message>
    <message>
        <source>Показывать только шаги, на которых что-то изменилось</source>
        <translation>Show only the steps where something changed</translation>
    </message>
    <message>
        <source>Проход:</source>
        <translation>Pass:</translation>
    </message>
    <message>
        <source>Перейти к первому шагу прохода</source>
        <translation>Go to the first step of the pass</translation>
    </message>
    <message>
        <source>Проход</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Первый шаг</source>
        <translation>The first step</translation>
    </message>
    <message>
        <source>Предыдущий шаг</source>
        <translation>The previous step</translation>
    </message>
    <message>
        <source>Следующий шаг</source>
        <translation>The next step</translation>
    </message>
    <message>
        <source>Последний шаг</source>
        <translation>The last step</translation>
    </message>
    <message>
        <source>Рисунок шага</source>
        <translation>Picture of the step</translation>
    </message>
    <message>
        <source>Состояние на этом шаге; Ctrl+C копирует рисунок</source>
        <translation>The state at this step; Ctrl+C copies the picture</translation>
    </message>
    <message>
        <source>Подробности шага</source>
        <translation>Details of the step</translation>
    </message>
    <message>
        <source>Все числа текущего шага</source>
        <translation>Every number of the current step</translation>
    </message>
    <message>
        <source>Ход решения</source>
        <translation>Solution steps</translation>
    </message>
    <message>
        <source>&amp;Ход решения</source>
        <translation>&amp;Solution steps</translation>
    </message>
    <message>
        <source>В начало</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>В конец</source>
        <translation>Last</translation>
    </message>
</context>
<context>
    <name>csv</name>
    <message>
        <source>это не текст, а двоичные данные</source>
        <translation>this is binary data, not text</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>кавычки не на своём месте</source>
        <translation>a quotation mark out of place</translation>
    </message>
    <message>
        <source>кавычка не закрыта</source>
        <translation>a quotation mark is not closed</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>файл больше 16 МиБ</source>
        <translation>the file is larger than 16 MiB</translation>
    </message>
    <message>
        <source>файл не удалось прочитать</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>«%1» — не число</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>«%1» — слишком большое число</source>
        <translation>“%1” is too large a number</translation>
    </message>
    <message>
        <source>«%1» — не целое число</source>
        <translation>“%1” is not a whole number</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: строка %2, столбец %3: %4.</source>
        <translation>Could not open the file “%1”: line %2, column %3: %4.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: строка %2: %3.</source>
        <translation>Could not open the file “%1”: line %2: %3.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2.</source>
        <translation>Could not open the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2.</source>
        <translation>Could not save the file “%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>строка короче, чем нужно: полей %n, а нужно %1</source>
        <translation>
            <numerusform>the line is too short: %n field where %1 are needed</numerusform>
            <numerusform>the line is too short: %n fields where %1 are needed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>строка длиннее, чем нужно: полей %n, а нужно %1</source>
        <translation>
            <numerusform>the line is too long: %n field where %1 are needed</numerusform>
            <numerusform>the line is too long: %n fields where %1 are needed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>filewrite</name>
    <message>
        <source>такой папки нет</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>нет прав на запись в эту папку или в этот файл</source>
        <translation>no permission to write to this folder or file</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>на диске не хватает места</source>
        <translation>not enough space on the disk</translation>
    </message>
    <message>
        <source>это имя папки, а не файла</source>
        <translation>this is the name of a folder, not a file</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
</context>
</TS>
