<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Распознавание объектов методом потенциалов</source>
        <translation>Recognition of objects by the potential-function method</translation>
    </message>
    <message>
        <source>Чтение точек из файла…</source>
        <translation>Reading the points from the file…</translation>
    </message>
    <message>
        <source>Разделяющая функция</source>
        <translation>Decision function</translation>
    </message>
    <message>
        <source>Объект относится к классу №</source>
        <translation>Class of the test object</translation>
    </message>
    <message>
        <source>Обучающая выборка</source>
        <translation>Training set</translation>
    </message>
    <message>
        <source>Для первого класса</source>
        <translation>Class 1</translation>
    </message>
    <message>
        <source>Объект 1</source>
        <translation>Object 1</translation>
    </message>
    <message>
        <source>Объект 2</source>
        <translation>Object 2</translation>
    </message>
    <message>
        <source>Для второго класса</source>
        <translation>Class 2</translation>
    </message>
    <message>
        <source>Построить разделяющие функции</source>
        <translation>Build the decision function</translation>
    </message>
    <message>
        <source>Распределить объект тестовой выборки</source>
        <translation>Classify the test object</translation>
    </message>
    <message>
        <source>Тестовая выборка</source>
        <translation>Test set</translation>
    </message>
    <message>
        <source>Координата x первого обучающего объекта класса 1</source>
        <translation>x of the first training object of class 1</translation>
    </message>
    <message>
        <source>Координата y первого обучающего объекта класса 1</source>
        <translation>y of the first training object of class 1</translation>
    </message>
    <message>
        <source>Координата x второго обучающего объекта класса 1</source>
        <translation>x of the second training object of class 1</translation>
    </message>
    <message>
        <source>Координата y второго обучающего объекта класса 1</source>
        <translation>y of the second training object of class 1</translation>
    </message>
    <message>
        <source>Координата x первого обучающего объекта класса 2</source>
        <translation>x of the first training object of class 2</translation>
    </message>
    <message>
        <source>Координата y первого обучающего объекта класса 2</source>
        <translation>y of the first training object of class 2</translation>
    </message>
    <message>
        <source>Координата x второго обучающего объекта класса 2</source>
        <translation>x of the second training object of class 2</translation>
    </message>
    <message>
        <source>Координата y второго обучающего объекта класса 2</source>
        <translation>y of the second training object of class 2</translation>
    </message>
    <message>
        <source>Координата x объекта, класс которого нужно найти</source>
        <translation>x of the object to classify</translation>
    </message>
    <message>
        <source>Координата y объекта, класс которого нужно найти</source>
        <translation>y of the object to classify</translation>
    </message>
    <message>
        <source>Класс тестового объекта: 1, 2 или «Граница»</source>
        <translation>Class of the test object: 1, 2 or “Boundary”</translation>
    </message>
    <message>
        <source>Обучить разделяющую функцию на четырёх объектах и нарисовать границу классов</source>
        <translation>Train the decision function on the four objects and draw the class boundary</translation>
    </message>
    <message>
        <source>Найти класс тестового объекта по знаку разделяющей функции</source>
        <translation>Find the class of the test object from the sign of the decision function</translation>
    </message>
    <message>
        <source>Граница классов: линия, на которой разделяющая функция равна нулю</source>
        <translation>The class boundary: the line where the decision function is zero</translation>
    </message>
    <message>
        <source>Граница классов (чёрная), оси (синие), объекты класса 1 (зелёные) и класса 2 (красные)</source>
        <translation>The class boundary (black), the axes (blue), objects of class 1 (green) and of class 2 (red)</translation>
    </message>
    <message>
        <source>График разделяющей функции</source>
        <translation>Plot of the decision function</translation>
    </message>
    <message>
        <source>Нажмите «Построить разделяющие функции».</source>
        <translation>Press “Build the decision function”.</translation>
    </message>
</context>
<context>
    <name>potentials</name>
    <message>
        <source>«%1» — нет такого класса, есть только 1 и 2</source>
        <translation>“%1” is not a class: the classes are 1 and 2</translation>
    </message>
    <message>
        <source>строка короче, чем нужно: полей %1, а нужно 2 или 3</source>
        <translation>the line is too short: %1 field where 2 or 3 are needed</translation>
    </message>
    <message>
        <source>строка длиннее, чем нужно: полей %1, а нужно 2 или 3</source>
        <translation>the line is too long: %1 fields where 2 or 3 are needed</translation>
    </message>
    <message>
        <source>лишний обучающий объект класса %1: их может быть не больше %2</source>
        <translation>one training object of class %1 too many: there may be at most %2</translation>
    </message>
    <message>
        <source>нет обучающих объектов класса %1: нужен хотя бы один</source>
        <translation>no training objects of class %1: at least one is needed</translation>
    </message>
    <message>
        <source>Кривая %1; обучающих объектов класса 1: %2, класса 2: %3</source>
        <translation>Curve %1; training objects of class 1: %2, of class 2: %3</translation>
    </message>
    <message>
        <source>класс</source>
        <translation>class</translation>
    </message>
    <message>
        <source>Тестовые объекты: %1</source>
        <translation>Test objects: %1</translation>
    </message>
    <message>
        <source>%1; тестовые объекты: %2</source>
        <translation>%1; test objects: %2</translation>
    </message>
    <message>
        <source>Граница</source>
        <translation>Boundary</translation>
    </message>
    <message>
        <source>Кривая %1; обучающие объекты класса 1: %2, %3, класса 2: %4, %5</source>
        <translation>Curve %1; training objects of class 1: %2, %3, of class 2: %4, %5</translation>
    </message>
    <message>
        <source>%1 — Граница</source>
        <translation>%1 — on the boundary</translation>
    </message>
    <message>
        <source>%1 — класс %2</source>
        <translation>%1 — class %2</translation>
    </message>
    <message>
        <source>При данной обучающей выборке построить разделяющую функцию нельзя.</source>
        <translation>No decision function can be built for this training set.</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Предъявление</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Тестовый объект</source>
        <translation>Test object</translation>
    </message>
    <message>
        <source>Остановка</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Сбой</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>объект 1 строго на стороне класса 1: функция разделяет классы</source>
        <translation>object 1 strictly on the side of class 1: the function separates the classes</translation>
    </message>
    <message>
        <source>проход без коррекций оставил объект 1 на границе</source>
        <translation>a pass without corrections left object 1 on the boundary</translation>
    </message>
    <message>
        <source>сделано предельное число проходов (%1)</source>
        <translation>the pass limit (%1) was reached</translation>
    </message>
    <message>
        <source>Сбой при вычислении потенциала объекта 1 %1</source>
        <translation>Failure computing the potential of object 1 %1</translation>
    </message>
    <message>
        <source>Сбой в проходе %1 при предъявлении объекта %2 %3</source>
        <translation>Failure in pass %1 presenting object %2 %3</translation>
    </message>
    <message>
        <source>Сбой при построении рамки рисунка после итога обучения</source>
        <translation>Failure fitting the picture&apos;s frame after the training&apos;s outcome</translation>
    </message>
    <message>
        <source>Сбой при вычислении f в тестовом объекте %1</source>
        <translation>Failure computing f at the test object %1</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Проход</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Объект</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Коррекция</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>тестовый</source>
        <translation>test</translation>
    </message>
    <message>
        <source>Граница: %1</source>
        <translation>Boundary: %1</translation>
    </message>
    <message>
        <source>Начало: функция — потенциал объекта 1 класса 1 в точке %1</source>
        <translation>Start: the function is the potential of object 1 of class 1 at %1</translation>
    </message>
    <message>
        <source>Функция: %1</source>
        <translation>Function: %1</translation>
    </message>
    <message>
        <source>Проход %1, объект %2 класса %3 в точке %4</source>
        <translation>Pass %1, object %2 of class %3 at %4</translation>
    </message>
    <message>
        <source>f%1 до коррекции = %2</source>
        <translation>f%1 before the correction = %2</translation>
    </message>
    <message>
        <source>Коррекция +: объект класса 1 при f &lt; 0, его потенциал прибавлен</source>
        <translation>Correction +: an object of class 1 with f &lt; 0, its potential added</translation>
    </message>
    <message>
        <source>Коррекция -: объект класса 2 при f &gt; 0, его потенциал вычтен</source>
        <translation>Correction -: an object of class 2 with f &gt; 0, its potential subtracted</translation>
    </message>
    <message>
        <source>Коррекции нет: объект на стороне своего класса или на границе</source>
        <translation>No correction: the object is on its class&apos;s side or on the boundary</translation>
    </message>
    <message>
        <source>Функция после: %1</source>
        <translation>Function after: %1</translation>
    </message>
    <message>
        <source>Итог после проходов: %1</source>
        <translation>Outcome after passes: %1</translation>
    </message>
    <message>
        <source>f%1 в объекте 1 в последнем проходе = %2</source>
        <translation>f%1 at object 1 in the last pass = %2</translation>
    </message>
    <message>
        <source>Тестовый объект в точке %1</source>
        <translation>Test object at %1</translation>
    </message>
    <message>
        <source>f%1 = %2</source>
        <translation>f%1 = %2</translation>
    </message>
    <message>
        <source>Класс: %1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>Функция обучения: %1</source>
        <translation>Function of the training: %1</translation>
    </message>
    <message>
        <source>Распределение остановлено до вычислений:</source>
        <translation>Classification stopped before computing:</translation>
    </message>
    <message>
        <source>Обучение остановлено до вычислений:</source>
        <translation>Training stopped before computing:</translation>
    </message>
    <message>
        <source>Функция в силе: %1</source>
        <translation>Function in force: %1</translation>
    </message>
    <message>
        <source>Ничего не нарисовано</source>
        <translation>Nothing is drawn</translation>
    </message>
    <message>
        <source>тестовый объект %1 класса %2</source>
        <translation>test object %1 of class %2</translation>
    </message>
    <message>
        <source>тестовый объект %1</source>
        <translation>test object %1</translation>
    </message>
    <message>
        <source>объект %1 %2</source>
        <translation>object %1 %2</translation>
    </message>
    <message>
        <source>Отмечен %1</source>
        <translation>Marked: %1</translation>
    </message>
    <message>
        <source>Кривая %1</source>
        <translation>Curve %1</translation>
    </message>
    <message>
        <source>%1; отмечен %2</source>
        <translation>%1; marked: %2</translation>
    </message>
    <message>
        <source>%1, … (всего %2)</source>
        <translation>%1, … (%2 in all)</translation>
    </message>
    <message numerus="yes">
        <source>Обучающая выборка из файла «%1»: %2 и %n точка|Обучающая выборка из файла «%1»: %2 и %n точки|Обучающая выборка из файла «%1»: %2 и %n точек</source>
        <translation>
            <numerusform>Training set from the file “%1”: %2 and %n point</numerusform>
            <numerusform>Training set from the file “%1”: %2 and %n points</numerusform>
        </translation>
    </message>
</context>
</TS>
