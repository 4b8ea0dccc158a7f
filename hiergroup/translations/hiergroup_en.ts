<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Классификация объектов методом иерархического группирования</source>
        <translation>Classification of objects by hierarchical grouping</translation>
    </message>
    <message>
        <source>Расстояния между объектами</source>
        <translation>Distances between objects</translation>
    </message>
    <message>
        <source>Иерархическое дерево</source>
        <translation>Hierarchical tree</translation>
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
</context>
<context>
    <name>hiergroup</name>
    <message>
        <source>объектов %1, а нужно от %2 до %3</source>
        <translation>the number of objects is %1, but it must be from %2 to %3</translation>
    </message>
    <message>
        <source>в имени объекта есть перевод строки или другой управляющий символ</source>
        <translation>an object's name holds a line break or another control character</translation>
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
</context>
</TS>
