<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Персептрон</source>
        <translation>Perceptron</translation>
    </message>
    <message>
        <source>Количество классов</source>
        <translation>Number of classes</translation>
    </message>
    <message>
        <source>Количество объектов в обучающей выборке для одного класса</source>
        <translation>Number of training objects per class</translation>
    </message>
    <message>
        <source>Количество признаков</source>
        <translation>Number of features</translation>
    </message>
    <message>
        <source>Найти разделяющие функции</source>
        <translation>Find separating functions</translation>
    </message>
    <message>
        <source>Распределить элемент</source>
        <translation>Classify the object</translation>
    </message>
    <message>
        <source>Решающие функции</source>
        <translation>Decision functions</translation>
    </message>
    <message>
        <source>Тестовая выборка</source>
        <translation>Test sample</translation>
    </message>
    <message>
        <source>Число классов K обучающей выборки, от 1 до 10</source>
        <translation>The number of classes K in the training sample, from 1 to 10</translation>
    </message>
    <message>
        <source>Число объектов M в каждом классе случайной выборки, от 1 до 15</source>
        <translation>The number of objects M in each class of the random sample, from 1 to 15</translation>
    </message>
    <message>
        <source>Число признаков N каждого объекта, от 1 до 10</source>
        <translation>The number of features N of each object, from 1 to 10</translation>
    </message>
    <message>
        <source>Составить случайную выборку, обучить по ней персептрон и вывести решающие функции</source>
        <translation>Draw a random sample, train the perceptron on it and list the decision functions</translation>
    </message>
    <message>
        <source>Отнести объект из тестовой выборки к классу по решающим функциям</source>
        <translation>Assign the test object to a class by the decision functions</translation>
    </message>
    <message>
        <source>Обучающая выборка по классам и найденные решающие функции d1(x) … dK(x)</source>
        <translation>The training sample class by class and the decision functions d1(x) … dK(x) found</translation>
    </message>
    <message>
        <source>Признаки x1 … xN тестового объекта, по одному в строке</source>
        <translation>The features x1 … xN of the test object, one per row</translation>
    </message>
</context>
<context>
    <name>perceptron</name>
    <message>
        <source>после номера класса нет ни одного признака</source>
        <translation>there is no feature after the class number</translation>
    </message>
    <message>
        <source>признаков больше %1</source>
        <translation>more than %1 features</translation>
    </message>
    <message>
        <source>«%1» — номер класса не от 1 до %2</source>
        <translation>“%1” is not a class number from 1 to %2</translation>
    </message>
    <message>
        <source>«%1» — по модулю больше %2</source>
        <translation>“%1” is larger than %2 in magnitude</translation>
    </message>
    <message>
        <source>в классе %1 больше %2 объектов</source>
        <translation>class %1 has more than %2 objects</translation>
    </message>
    <message>
        <source>в файле нет ни одного объекта</source>
        <translation>the file holds no objects</translation>
    </message>
    <message>
        <source>класс %1 есть, а класса %2 нет</source>
        <translation>there is class %1 but no class %2</translation>
    </message>
    <message>
        <source>класс</source>
        <translation>class</translation>
    </message>
    <message>
        <source>%1 класс:</source>
        <translation>Class %1:</translation>
    </message>
    <message>
        <source>Представленный объект относится к %1-му классу.</source>
        <translation>The object presented belongs to class %1.</translation>
    </message>
    <message>
        <source>Количество классов должно быть от 1 до 10!</source>
        <translation>The number of classes must be from 1 to 10!</translation>
    </message>
    <message>
        <source>Количество объектов должно быть от 1 до 15!</source>
        <translation>The number of objects must be from 1 to 15!</translation>
    </message>
    <message>
        <source>Количество признаков должно быть от 1 до 10!</source>
        <translation>The number of features must be from 1 to 10!</translation>
    </message>
    <message>
        <source>Итерационный процесс не сходится. Решающие функции, возможно, неправильны.</source>
        <translation>The iterative process does not converge. The decision functions may be wrong.</translation>
    </message>
</context>
</TS>
