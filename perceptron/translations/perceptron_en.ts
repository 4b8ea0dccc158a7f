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
        <translation>Find decision functions</translation>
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
        <translation>Test set</translation>
    </message>
    <message>
        <source>Число классов K обучающей выборки, от 1 до 10</source>
        <translation>The number of classes K in the training set, from 1 to 10</translation>
    </message>
    <message>
        <source>Число объектов M в каждом классе случайной выборки, от 1 до 15</source>
        <translation>The number of objects M in each class of the random training set, from 1 to 15</translation>
    </message>
    <message>
        <source>Число признаков N каждого объекта, от 1 до 10</source>
        <translation>The number of features N of each object, from 1 to 10</translation>
    </message>
    <message>
        <source>Составить случайную выборку, обучить по ней персептрон и вывести решающие функции</source>
        <translation>Draw a random training set, train the perceptron on it and list the decision functions</translation>
    </message>
    <message>
        <source>Отнести объект из тестовой выборки к классу по решающим функциям</source>
        <translation>Assign the test object to a class by the decision functions</translation>
    </message>
    <message>
        <source>Обучающая выборка по классам и найденные решающие функции d1(x) … dK(x)</source>
        <translation>The training set class by class and the decision functions d1(x) … dK(x) found</translation>
    </message>
    <message>
        <source>Признаки x1 … xN тестового объекта, по одному в строке</source>
        <translation>The features x1 … xN of the test object, one per row</translation>
    </message>
    <message>
        <source>Нажмите «Найти разделяющие функции».</source>
        <translation>Press “Find decision functions”.</translation>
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
    <message>
        <source>Проход</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Объект</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Победитель</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>Исправление</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>%1 (ничья)</source>
        <translation>%1 (tie)</translation>
    </message>
    <message>
        <source>предъявление</source>
        <translation>presentation</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>конец прохода</source>
        <translation>end of pass</translation>
    </message>
    <message>
        <source>исправлений: %1</source>
        <translation>corrections: %1</translation>
    </message>
    <message>
        <source>предел проходов</source>
        <translation>pass limit</translation>
    </message>
    <message>
        <source>распределение</source>
        <translation>classification</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>остановка</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Проход %1, предъявление %2 из %3</source>
        <translation>Pass %1, presentation %2 of %3</translation>
    </message>
    <message>
        <source>Объект %1 класса %2: %3</source>
        <translation>Object %1 of class %2: %3</translation>
    </message>
    <message>
        <source>Решающие значения до исправления:</source>
        <translation>Decision values before the correction:</translation>
    </message>
    <message>
        <source>Наибольшее значение у класса %1 и ещё у другого: ничья</source>
        <translation>The largest value is that of class %1 and of another class too: a tie</translation>
    </message>
    <message>
        <source>Наибольшее значение у класса %1</source>
        <translation>The largest value is that of class %1</translation>
    </message>
    <message>
        <source>Исправление: вектор класса %1 увеличен на объект, векторы других классов уменьшены на него</source>
        <translation>Correction: the object is added to the vector of class %1 and subtracted from the vectors of the other classes</translation>
    </message>
    <message>
        <source>Исправления нет</source>
        <translation>No correction</translation>
    </message>
    <message>
        <source>Решающие функции после шага:</source>
        <translation>Decision functions after the step:</translation>
    </message>
    <message>
        <source>Конец прохода %1</source>
        <translation>End of pass %1</translation>
    </message>
    <message>
        <source>Исправлений за проход: %1</source>
        <translation>Corrections in the pass: %1</translation>
    </message>
    <message>
        <source>Проход без исправлений: все объекты распределены верно, обучение закончено.</source>
        <translation>A pass without corrections: every object is classified correctly, the training is over.</translation>
    </message>
    <message>
        <source>Решающие функции после прохода:</source>
        <translation>Decision functions after the pass:</translation>
    </message>
    <message>
        <source>Проходов: %1, исправлений в последнем: %2</source>
        <translation>Passes: %1, corrections in the last one: %2</translation>
    </message>
    <message>
        <source>Решающие функции:</source>
        <translation>Decision functions:</translation>
    </message>
    <message>
        <source>Распределение тестового объекта</source>
        <translation>Classification of the test object</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Количество классов</source>
        <translation>Number of classes</translation>
    </message>
    <message>
        <source>Количество объектов</source>
        <translation>Number of objects</translation>
    </message>
    <message>
        <source>Количество признаков</source>
        <translation>Number of features</translation>
    </message>
    <message>
        <source>Нажатие остановлено до вычислений.</source>
        <translation>The press stopped before computing.</translation>
    </message>
    <message>
        <source>Поле: %1</source>
        <translation>Field: %1</translation>
    </message>
    <message>
        <source>Пусто: нажатие остановлено до вычислений</source>
        <translation>Empty: the press stopped before computing</translation>
    </message>
    <message>
        <source>; отмечен объект %1 класса %2</source>
        <translation>; object %1 of class %2 is marked</translation>
    </message>
    <message>
        <source>; отмечен тестовый объект %1-го класса</source>
        <translation>; the test object of class %1 is marked</translation>
    </message>
    <message>
        <source>Решающие значения d1 … d%1 столбиками; выделен победитель %2</source>
        <translation>Decision values d1 … d%1 as bars; the winner %2 outlined</translation>
    </message>
    <message>
        <source>Пусто: решающие значения не вычислены</source>
        <translation>Empty: no decision values were computed</translation>
    </message>
    <message>
        <source>Решающие значения d1 … d%1 столбиками</source>
        <translation>Decision values d1 … d%1 as bars</translation>
    </message>
    <message>
        <source>Исправления проходов 1 … %1 столбиками</source>
        <translation>Corrections of passes 1 … %1 as bars</translation>
    </message>
    <message>
        <source>Выборка из %1 и границы областей %2</source>
        <translation>A training set of %1 and the borders of the regions of %2</translation>
    </message>
    <message numerus="yes">
        <source>%n объекта|%n объектов|%n объектов</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n класса|%n классов|%n классов</source>
        <translation>
            <numerusform>%n class</numerusform>
            <numerusform>%n classes</numerusform>
        </translation>
    </message>
</context>
</TS>
