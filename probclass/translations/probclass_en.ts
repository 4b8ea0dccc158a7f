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
    <message>
        <source>Нажмите «Показать результат».</source>
        <translation>Press “Show result”.</translation>
    </message>
    <message>
        <source>&amp;Случайные выборки</source>
        <translation>&amp;Random samples</translation>
    </message>
    <message>
        <source>Чтение выборок из файла…</source>
        <translation>Reading the samples from the file…</translation>
    </message>
    <message>
        <source>Поиск порога по выборкам…</source>
        <translation>Finding the threshold on the samples…</translation>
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
    <message>
        <source>Сдвинутый порог:</source>
        <translation>Moved threshold:</translation>
    </message>
    <message>
        <source>Сдвинутый порог</source>
        <translation>Moved threshold</translation>
    </message>
    <message>
        <source>Порог, к которому ближайшая точка сетки сканирования; Enter переносит его. На рисунке порог тянут мышью и двигают стрелками влево и вправо (с Shift на десять шагов)</source>
        <translation>The threshold goes to the nearest point of the scan&apos;s grid; Enter moves it there. On the picture the threshold is dragged with the mouse and moved with Left and Right (with Shift ten steps)</translation>
    </message>
    <message>
        <source>Ошибки при двух порогах</source>
        <translation>Errors at the two thresholds</translation>
    </message>
    <message>
        <source>Порог должен лежать от %1 до %2.</source>
        <translation>The threshold must lie between %1 and %2.</translation>
    </message>
    <message>
        <source>Этап</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Числа</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Выборки</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>m1 = %1, s1 = %2; m2 = %3, s2 = %4</source>
        <translation>m1 = %1, s1 = %2; m2 = %3, s2 = %4</translation>
    </message>
    <message>
        <source>Взвешенные плотности</source>
        <translation>Weighted densities</translation>
    </message>
    <message>
        <source>Порог</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Сумма пропуска</source>
        <translation>Miss sum</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>p(C1) = %1, p(C2) = %2</source>
        <translation>p(C1) = %1, p(C2) = %2</translation>
    </message>
    <message>
        <source>Объём каждой выборки: %1</source>
        <translation>Size of each sample: %1</translation>
    </message>
    <message>
        <source>Класс C1: среднее %1, среднеквадратичное отклонение %2</source>
        <translation>Class C1: mean %1, standard deviation %2</translation>
    </message>
    <message>
        <source>Класс C2: среднее %1, среднеквадратичное отклонение %2</source>
        <translation>Class C2: mean %1, standard deviation %2</translation>
    </message>
    <message>
        <source>Наибольшее значение p(C1)·f1(x): %1 при x = %2</source>
        <translation>Largest value of p(C1)·f1(x): %1 at x = %2</translation>
    </message>
    <message>
        <source>Наибольшее значение p(C2)·f2(x): %1 при x = %2</source>
        <translation>Largest value of p(C2)·f2(x): %1 at x = %2</translation>
    </message>
    <message>
        <source>Сканирование от %1 с шагом %2</source>
        <translation>Scan from %1 in steps of %2</translation>
    </message>
    <message>
        <source>Порог T = %1</source>
        <translation>Threshold T = %1</translation>
    </message>
    <message>
        <source>Сумма ложной тревоги (p(C2)·f2(x)·шаг левее T) = %1</source>
        <translation>False-alarm sum (p(C2)·f2(x)·step left of T) = %1</translation>
    </message>
    <message>
        <source>Взвешенные плотности пересекаются дважды: при x = %1 и при x = %2</source>
        <translation>The weighted densities cross twice: at x = %1 and at x = %2</translation>
    </message>
    <message>
        <source>Взвешенные плотности пересекаются при x = %1</source>
        <translation>The weighted densities cross at x = %1</translation>
    </message>
    <message>
        <source>Сумма пропуска (f1(x)·шаг·p(C1) от T до %1) = %2</source>
        <translation>Miss sum (f1(x)·step·p(C1) from T to %1) = %2</translation>
    </message>
    <message>
        <source>При p(C1) = %1 и p(C2) = %2 ошибки не зависят от сумм</source>
        <translation>With p(C1) = %1 and p(C2) = %2 the errors do not depend on the sums</translation>
    </message>
    <message>
        <source>Вероятность ложной тревоги = %1</source>
        <translation>False-alarm probability = %1</translation>
    </message>
    <message>
        <source>Вероятность пропуска обнаружения ошибки = %1</source>
        <translation>Miss probability = %1</translation>
    </message>
    <message>
        <source>Вероятность ложной тревоги = %1 / %2 = %3</source>
        <translation>False-alarm probability = %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Вероятность пропуска обнаружения ошибки = %1 / %2 = %3</source>
        <translation>Miss probability = %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Суммарная ошибка классификации = %1 + %2 = %3</source>
        <translation>Total classification error = %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и p(C2)</source>
        <translation>Densities of classes C1 (red) and C2 (blue), multiplied by p(C1) and p(C2)</translation>
    </message>
    <message>
        <source>Плотности классов C1 (красная) и C2 (синяя) по выборкам</source>
        <translation>Densities of classes C1 (red) and C2 (blue) as estimated from the samples</translation>
    </message>
    <message>
        <source>%1; порог %2 (зелёная линия); закрашена площадь ложной тревоги под C2 левее порога</source>
        <translation>%1; threshold %2 (green line); the false-alarm area under C2 left of the threshold shaded</translation>
    </message>
    <message>
        <source>%1; порог %2 (зелёная линия); закрашены площади ложной тревоги под C2 левее порога и пропуска под C1 правее него</source>
        <translation>%1; threshold %2 (green line); the false-alarm area under C2 left of the threshold and the miss area under C1 right of it shaded</translation>
    </message>
    <message>
        <source>; сдвинутый порог %1 (фиолетовая линия), площади закрашены при нём</source>
        <translation>; moved threshold %1 (purple line), the areas shaded at it</translation>
    </message>
    <message>
        <source>Рисунок до ошибки: %1</source>
        <translation>The picture up to the error: %1</translation>
    </message>
    <message>
        <source>%1: переполнение при делении сумм</source>
        <translation>%1: overflow dividing the sums</translation>
    </message>
    <message>
        <source>%1: ложная тревога %2, пропуск %3, суммарная ошибка %4</source>
        <translation>%1: false alarm %2, miss %3, total error %4</translation>
    </message>
    <message>
        <source>При пороге программы %1</source>
        <translation>At the program&apos;s threshold %1</translation>
    </message>
    <message>
        <source>При сдвинутом пороге %1</source>
        <translation>At the moved threshold %1</translation>
    </message>
    <message>
        <source>«%1» — номер класса не 1 и не 2</source>
        <translation>“%1” is not a class number 1 or 2</translation>
    </message>
    <message>
        <source>в файле нет значений класса %1</source>
        <translation>the file holds no values of class %1</translation>
    </message>
    <message>
        <source>в классе %1 меньше %2 значений</source>
        <translation>class %1 has fewer than %2 values</translation>
    </message>
    <message>
        <source>все значения класса %1 равны: отклонение нулевое, плотности нет</source>
        <translation>all values of class %1 are equal: the deviation is zero, there is no density</translation>
    </message>
    <message>
        <source>в классе %1 больше %2 значений</source>
        <translation>class %1 has more than %2 values</translation>
    </message>
    <message>
        <source>класс</source>
        <translation>class</translation>
    </message>
    <message>
        <source>значение</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Все значения класса %1 равны: отклонение нулевое, плотности нет</source>
        <translation>All values of class %1 are equal: the deviation is zero, there is no density</translation>
    </message>
    <message>
        <source>Значения различаются слишком мало для шага сетки при их величине</source>
        <translation>The values differ too little for the grid&apos;s step at their magnitude</translation>
    </message>
    <message>
        <source>По учебнику (не цифры программы, которая делит обе суммы на p(C1)):</source>
        <translation>Textbook figures (not the program&apos;s, which divides both sums by p(C1)):</translation>
    </message>
    <message>
        <source>P(x &lt; T | C2) = сумма ложной тревоги / p(C2) = %1 / %2 = %3</source>
        <translation>P(x &lt; T | C2) = false-alarm sum / p(C2) = %1 / %2 = %3</translation>
    </message>
    <message>
        <source>P(x &lt; T | C2) = — (p(C2) = 0)</source>
        <translation>P(x &lt; T | C2) = — (p(C2) = 0)</translation>
    </message>
    <message>
        <source>P(x ≥ T | C1) = сумма пропуска / p(C1) = %1 / %2 = %3</source>
        <translation>P(x ≥ T | C1) = miss sum / p(C1) = %1 / %2 = %3</translation>
    </message>
    <message>
        <source>P(x ≥ T | C1) = — (p(C1) = 0)</source>
        <translation>P(x ≥ T | C1) = — (p(C1) = 0)</translation>
    </message>
    <message>
        <source>Вероятность ошибки P_e = сумма ложной тревоги + сумма пропуска = %1 + %2 = %3</source>
        <translation>Error probability P_e = false-alarm sum + miss sum = %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Сканирование от %1 до %2 с шагом %3</source>
        <translation>Scan from %1 to %2 in steps of %3</translation>
    </message>
    <message>
        <source>Ниже порога — класс C%1, от порога — класс C%2</source>
        <translation>Below the threshold class C%1, from the threshold on class C%2</translation>
    </message>
    <message>
        <source>Второе пересечение взвешенных плотностей: x = %1 (порогом не служит)</source>
        <translation>Second crossing of the weighted densities: x = %1 (not used as the threshold)</translation>
    </message>
    <message>
        <source>Сумма ложной тревоги (p(C2)·f2(x)·шаг на стороне C1) = %1</source>
        <translation>False-alarm sum (p(C2)·f2(x)·step on the side of C1) = %1</translation>
    </message>
    <message>
        <source>Сумма пропуска (p(C1)·f1(x)·шаг на стороне C2) = %1</source>
        <translation>Miss sum (p(C1)·f1(x)·step on the side of C2) = %1</translation>
    </message>
    <message>
        <source>%1; закрашены площади ложной тревоги под C2 на стороне C1 и пропуска под C1 на стороне C2</source>
        <translation>%1; shaded: the false-alarm area under C2 on the side of C1 and the miss area under C1 on the side of C2</translation>
    </message>
    <message>
        <source>; второе пересечение %1 (зелёный пунктир)</source>
        <translation>; second crossing %1 (dashed green line)</translation>
    </message>
    <message>
        <source>Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и p(C2), на оси значений от %1 до %2; порог %3 (зелёная линия)%4; вероятность ложной тревоги %5, вероятность пропуска обнаружения ошибки %6, суммарная ошибка классификации %7</source>
        <translation>Densities of the classes C1 (red) and C2 (blue) multiplied by p(C1) and p(C2), on a value axis from %1 to %2; threshold %3 (green line)%4; false-alarm probability %5, miss probability %6, total classification error %7</translation>
    </message>
    <message numerus="yes">
        <source>Выборки из файла «%1»: %2 и %n значение|Выборки из файла «%1»: %2 и %n значения|Выборки из файла «%1»: %2 и %n значений</source>
        <translation>
            <numerusform>Samples from the file “%1”: %2 and %n value</numerusform>
            <numerusform>Samples from the file “%1”: %2 and %n values</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Выборки из файла: %1 и %n значение|Выборки из файла: %1 и %n значения|Выборки из файла: %1 и %n значений</source>
        <translation>
            <numerusform>Samples from a file: %1 and %n value</numerusform>
            <numerusform>Samples from a file: %1 and %n values</numerusform>
        </translation>
    </message>
</context>
</TS>
