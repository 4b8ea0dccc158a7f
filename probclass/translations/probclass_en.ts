<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Классификация объектов при вероятностном подходе</source>
        <translation>Classification of objects by the probabilistic approach</translation>
    </message>
    <message>
        <source>Показать результат</source>
        <translation>Show result</translation>
    </message>
    <message>
        <source>p(C1)</source>
        <translation>p(C1)</translation>
    </message>
    <message>
        <source>p(C2)</source>
        <translation>p(C2)</translation>
    </message>
    <message>
        <source>Вероятность ложной тревоги</source>
        <translation>False-alarm probability</translation>
    </message>
    <message>
        <source>Вероятность пропуска обнаружения ошибки</source>
        <translation>Miss probability</translation>
    </message>
    <message>
        <source>Суммарная ошибка классификации</source>
        <translation>Total classification error</translation>
    </message>
    <message>
        <source>Плотности классов</source>
        <translation>Class densities</translation>
    </message>
    <message>
        <source>Взять новые выборки, найти порог и вычислить ошибки</source>
        <translation>Draw new samples, find the threshold and compute the errors</translation>
    </message>
    <message>
        <source>Априорная вероятность класса C1, от 0 до 1</source>
        <translation>Prior probability of class C1, from 0 to 1</translation>
    </message>
    <message>
        <source>Априорная вероятность класса C2, от 0 до 1; в сумме с p(C1) ровно 1</source>
        <translation>Prior probability of class C2, from 0 to 1; p(C1) + p(C2) must be exactly 1</translation>
    </message>
    <message>
        <source>Вероятность отнести объект класса C2 к классу C1</source>
        <translation>Probability that an object of class C2 is assigned to class C1</translation>
    </message>
    <message>
        <source>Вероятность отнести объект класса C1 к классу C2</source>
        <translation>Probability that an object of class C1 is assigned to class C2</translation>
    </message>
    <message>
        <source>Сумма вероятностей ложной тревоги и пропуска</source>
        <translation>Sum of the false-alarm and miss probabilities</translation>
    </message>
    <message>
        <source>Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и p(C2), и порог (зелёная линия)</source>
        <translation>Densities of classes C1 (red) and C2 (blue), multiplied by p(C1) and p(C2), and the threshold (green line)</translation>
    </message>
</context>
<context>
    <name>probclass</name>
    <message>
        <source>Каждое значение должно быть меньше 1. Cумма вероятностей должна быть равна 1!</source>
        <translation>Each value must be less than 1. The probabilities must add up to 1!</translation>
    </message>
    <message>
        <source>Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и p(C2); порог %1 (зелёная линия); вероятность ложной тревоги %2, вероятность пропуска обнаружения ошибки %3, суммарная ошибка классификации %4</source>
        <translation>Densities of classes C1 (red) and C2 (blue), multiplied by p(C1) and p(C2); threshold %1 (green line); false-alarm probability %2, miss probability %3, total classification error %4</translation>
    </message>
</context>
</TS>
