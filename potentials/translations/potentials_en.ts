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
        <source>лишний обучающий объект класса %1: их должно быть два</source>
        <translation>one training object of class %1 too many: there must be two</translation>
    </message>
    <message>
        <source>нет обучающих объектов класса %1: их должно быть два</source>
        <translation>no training objects of class %1: there must be two</translation>
    </message>
    <message>
        <source>только один обучающий объект класса %1: их должно быть два</source>
        <translation>only one training object of class %1: there must be two</translation>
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
</context>
</TS>
