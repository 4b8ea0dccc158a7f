<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Классификация объектов методом иерархического группирования</source>
        <translation>Classification of objects by hierarchical clustering</translation>
    </message>
    <message>
        <source>Расстояния между объектами</source>
        <translation>Distances between objects</translation>
    </message>
    <message>
        <source>Иерархическое дерево</source>
        <translation>Dendrogram</translation>
    </message>
    <message>
        <source>Критерий классификации</source>
        <translation>Classification criterion</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Количество объектов</source>
        <translation>Number of objects</translation>
    </message>
    <message>
        <source>Заполнить матрицу</source>
        <translation>Fill matrix</translation>
    </message>
    <message>
        <source>Построить иерархию</source>
        <translation>Build hierarchy</translation>
    </message>
    <message>
        <source>Значения между объектами: симметричная таблица с нулями на диагонали</source>
        <translation>Values between the objects: a symmetric table with zeros on the diagonal</translation>
    </message>
    <message>
        <source>Числа таблицы — сходства: первыми объединяются самые большие</source>
        <translation>The table holds similarities: the largest are joined first</translation>
    </message>
    <message>
        <source>Числа таблицы — расстояния: первыми объединяются самые малые</source>
        <translation>The table holds distances: the smallest are joined first</translation>
    </message>
    <message>
        <source>Число объектов, от 2 до 10: размер таблицы</source>
        <translation>The number of objects, 2 to 10: the size of the table</translation>
    </message>
    <message>
        <source>Заполнить таблицу случайными целыми числами</source>
        <translation>Fill the table with random whole numbers</translation>
    </message>
    <message>
        <source>Проверить таблицу и нарисовать дендрограмму</source>
        <translation>Check the table and draw the dendrogram</translation>
    </message>
    <message>
        <source>Дендрограмма: объединения объектов и их уровни</source>
        <translation>The dendrogram: the merges of the objects and their levels</translation>
    </message>
    <message>
        <source>Нажмите «Построить иерархию».</source>
        <translation>Press “Build hierarchy”.</translation>
    </message>
</context>
<context>
    <name>hiergroup</name>
    <message>
        <source>объектов %1, а нужно от %2 до %3</source>
        <translation>the number of objects is %1, but it must be from %2 to %3</translation>
    </message>
    <message>
        <source>в имени объекта есть перевод строки или другой управляющий символ</source>
        <translation>an object&apos;s name holds a line break or another control character</translation>
    </message>
    <message>
        <source>таблица не квадратная: строк %1, а столбцов %2</source>
        <translation>the table is not square: the number of rows is %1, of columns %2</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>Матрица расстояний не симметрична, или имеет отрицательные коэффициенты, или диагональные элементы ненулевые!</source>
        <translation>The distance matrix is not symmetric, or has negative entries, or has non-zero diagonal entries!</translation>
    </message>
    <message>
        <source>нет сходства</source>
        <translation>no similarity</translation>
    </message>
    <message>
        <source>%1 и %2 на уровне %3</source>
        <translation>%1 and %2 at level %3</translation>
    </message>
    <message>
        <source>Критерий %1; объединения: %2</source>
        <translation>%1 criterion; merges: %2</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Кластеров</source>
        <translation>Clusters</translation>
    </message>
    <message>
        <source>Пара</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Критерий «%1»: таблица верна</source>
        <translation>Criterion “%1”: the table is valid</translation>
    </message>
    <message>
        <source>Критерий «%1»: таблица неверна</source>
        <translation>Criterion “%1”: the table is not valid</translation>
    </message>
    <message>
        <source>Объединение %1</source>
        <translation>Merge %1</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Критерий: %1</source>
        <translation>Criterion: %1</translation>
    </message>
    <message>
        <source>Объектов: %1</source>
        <translation>Objects: %1</translation>
    </message>
    <message>
        <source>Таблица: введённые значения и в скобках обратные им, которые ищет группирование</source>
        <translation>Table: the values typed, in brackets their reciprocals, which the grouping searches</translation>
    </message>
    <message>
        <source>Таблица: введённые значения, первыми объединяются самые малые</source>
        <translation>Table: the values typed; the smallest are joined first</translation>
    </message>
    <message>
        <source>Проверка пройдена: таблица симметрична, без отрицательных значений, с нулями на диагонали.</source>
        <translation>Check passed: the table is symmetric, has no negative entries and zeros on the diagonal.</translation>
    </message>
    <message>
        <source>Объединение %1 из %2</source>
        <translation>Merge %1 of %2</translation>
    </message>
    <message>
        <source>Кластеры (%1):</source>
        <translation>Clusters (%1):</translation>
    </message>
    <message>
        <source>Матрица шага: введённые значения и в скобках обратные им</source>
        <translation>Matrix of this step: the values typed, in brackets their reciprocals</translation>
    </message>
    <message>
        <source>Матрица шага:</source>
        <translation>Matrix of this step:</translation>
    </message>
    <message>
        <source>Выбрана пара: кластеры %1 и %2, %3 и %4</source>
        <translation>Pair chosen: clusters %1 and %2, %3 and %4</translation>
    </message>
    <message>
        <source>Уровень: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Кластеры после объединения (%1):</source>
        <translation>Clusters after the merge (%1):</translation>
    </message>
    <message>
        <source>в таблице нет столбцов с числами</source>
        <translation>the table has no columns of numbers</translation>
    </message>
    <message>
        <source>Критерий %1; листья слева направо: %2; объединений %3, последнее на уровне %4</source>
        <translation>Criterion %1; leaves from left to right: %2; %3 merges, the last at level %4</translation>
    </message>
    <message>
        <source>Матрица после объединения:</source>
        <translation>Matrix after the merge:</translation>
    </message>
    <message>
        <source>Строка объединённого кластера %1:</source>
        <translation>Row of the joined cluster %1:</translation>
    </message>
    <message>
        <source>(объектов больше %1: таблица в ходе решения не показывается, шаги показывают строку объединённого кластера)</source>
        <translation>(more than %1 objects: the course does not show the table; each step shows the joined cluster&apos;s row)</translation>
    </message>
    <message>
        <source>Построение остановлено ошибкой:</source>
        <translation>The build was stopped by an error:</translation>
    </message>
    <message>
        <source>Сделано объединений: %1</source>
        <translation>Merges made: %1</translation>
    </message>
    <message>
        <source>Рисунок пуст: таблица не прошла проверку</source>
        <translation>The picture is empty: the table failed the check</translation>
    </message>
    <message>
        <source>Ось значений и %1 листьев, объединений ещё нет</source>
        <translation>The value axis and %1 leaves, no merges yet</translation>
    </message>
    <message>
        <source>красным выбранная пара %1 и %2</source>
        <translation>in red the chosen pair %1 and %2</translation>
    </message>
    <message>
        <source>Разрезать дерево, кластеров:</source>
        <translation>Cut the tree, clusters:</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Разрезать дерево, кластеров</source>
        <translation>Cut the tree, clusters</translation>
    </message>
    <message>
        <source>Число кластеров разреза; разрез можно также перетащить по рисунку мышью</source>
        <translation>The number of clusters of the cut; the cut can also be dragged on the picture with the mouse</translation>
    </message>
    <message>
        <source>Кластеры разреза</source>
        <translation>Clusters of the cut</translation>
    </message>
    <message>
        <source>Кластеры под разрезом и их объекты, в цветах рисунка</source>
        <translation>The clusters under the cut and their objects, in the picture&apos;s colours</translation>
    </message>
    <message>
        <source>Кластер %1: %2</source>
        <translation>Cluster %1: %2</translation>
    </message>
    <message>
        <source>Рисунок пуст: построение остановлено ошибкой</source>
        <translation>The picture is empty: an error stopped the build</translation>
    </message>
    <message numerus="yes">
        <source>разрез на %n кластер: %1|разрез на %n кластера: %1|разрез на %n кластеров: %1</source>
        <translation>
            <numerusform>cut into %n cluster: %1</numerusform>
            <numerusform>cut into %n clusters: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Расстояния вычислены по %n признаку (евклидово расстояние)|Расстояния вычислены по %n признакам (евклидово расстояние)|Расстояния вычислены по %n признакам (евклидово расстояние)</source>
        <translation>
            <numerusform>Distances computed from %n feature (Euclidean distance)</numerusform>
            <numerusform>Distances computed from %n features (Euclidean distance)</numerusform>
        </translation>
    </message>
    <message>
        <source>расстояние между объектами %1 и %2 больше наибольшего числа</source>
        <translation>the distance between objects %1 and %2 is beyond the largest number</translation>
    </message>
</context>
</TS>
