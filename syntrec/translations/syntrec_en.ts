<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Распознавание объектов с помощью синтаксических методов</source>
        <translation>Recognition of objects by syntactic methods</translation>
    </message>
    <message>
        <source>Образ для распознавания или синтеза (паук-крестовик)</source>
        <translation>Pattern for recognition or synthesis (cross spider)</translation>
    </message>
    <message>
        <source>Щелчок ставит сюда выбранный примитив; меню рисунка открывают Shift+F10</source>
        <translation>A click places the chosen primitive here; Shift+F10 opens the picture&apos;s menu</translation>
    </message>
    <message>
        <source>Набор примитивов</source>
        <translation>Primitives</translation>
    </message>
    <message>
        <source>Конечности</source>
        <translation>Legs</translation>
    </message>
    <message>
        <source>Примитив «%1»: выберите его и щёлкните по рисунку, чтобы поставить</source>
        <translation>Primitive “%1”: choose it, then click the picture to place it</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Стереть рисунок и все поставленные примитивы</source>
        <translation>Erase the picture and every placed primitive</translation>
    </message>
    <message>
        <source>Анализировать</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Проверить по правилам грамматики, паук ли на рисунке</source>
        <translation>Check by the grammar&apos;s rules whether the picture is a spider</translation>
    </message>
    <message>
        <source>Синтезировать</source>
        <translation>Synthesise</translation>
    </message>
    <message>
        <source>Нарисовать случайного правильного паука по грамматике</source>
        <translation>Draw a random correct spider built by the grammar</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Нажмите «Анализировать» или «Синтезировать».</source>
        <translation>Press “Analyse” or “Synthesise”.</translation>
    </message>
</context>
<context>
    <name>syntrec</name>
    <message>
        <source>«%1» — не целое число</source>
        <translation>“%1” is not a whole number</translation>
    </message>
    <message>
        <source>«%1» — координата должна быть от %2 до %3</source>
        <translation>“%1”: a coordinate must be from %2 to %3</translation>
    </message>
    <message>
        <source>«%1» — номер примитива должен быть от %2 до %3</source>
        <translation>“%1”: the primitive&apos;s number must be from %2 to %3</translation>
    </message>
    <message>
        <source>«%1» — этот примитив уже есть в строке %2</source>
        <translation>“%1”: this primitive is already on line %2</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Примитив</source>
        <translation>Primitive</translation>
    </message>
    <message>
        <source>Это не паук: нет брюшка!</source>
        <translation>Not a spider: no abdomen!</translation>
    </message>
    <message>
        <source>Это не паук: левых конечностей должно быть 4!</source>
        <translation>Not a spider: there must be 4 left legs!</translation>
    </message>
    <message>
        <source>Это не паук: левые конечности расположены не в том порядке!</source>
        <translation>Not a spider: the left legs are in the wrong order!</translation>
    </message>
    <message>
        <source>Это не паук: правых конечностей должно быть 4!</source>
        <translation>Not a spider: there must be 4 right legs!</translation>
    </message>
    <message>
        <source>Это не паук: правые конечности расположены не в том порядке!</source>
        <translation>Not a spider: the right legs are in the wrong order!</translation>
    </message>
    <message>
        <source>Это не паук: левые конечности должны быть слева от брюшка!</source>
        <translation>Not a spider: the left legs must be to the left of the abdomen!</translation>
    </message>
    <message>
        <source>Это не паук: правые конечности должны быть справа от брюшка!</source>
        <translation>Not a spider: the right legs must be to the right of the abdomen!</translation>
    </message>
    <message>
        <source>Это не паук: рисунок на брюшке не на месте!</source>
        <translation>Not a spider: the abdomen pattern is out of place!</translation>
    </message>
    <message>
        <source>Это не паук: стигматы не на месте!</source>
        <translation>Not a spider: the stigmata are out of place!</translation>
    </message>
    <message>
        <source>Это не паук: не должно быть крыльев!</source>
        <translation>Not a spider: there must be no wings!</translation>
    </message>
    <message>
        <source>Это не паук: нет головогруди!</source>
        <translation>Not a spider: no cephalothorax!</translation>
    </message>
    <message>
        <source>Это не паук: нет левого глаза!</source>
        <translation>Not a spider: no left eye!</translation>
    </message>
    <message>
        <source>Это не паук: нет правого глаза!</source>
        <translation>Not a spider: no right eye!</translation>
    </message>
    <message>
        <source>Это не паук: глаза не на месте!</source>
        <translation>Not a spider: the eyes are out of place!</translation>
    </message>
    <message>
        <source>Это не паук: нет левого хелицера!</source>
        <translation>Not a spider: no left chelicera!</translation>
    </message>
    <message>
        <source>Это не паук: нет правого хелицера!</source>
        <translation>Not a spider: no right chelicera!</translation>
    </message>
    <message>
        <source>Это не паук: хелицеры не на месте!</source>
        <translation>Not a spider: the chelicerae are out of place!</translation>
    </message>
    <message>
        <source>Это не паук: хелицеры должны быть между глаз!</source>
        <translation>Not a spider: the chelicerae must be between the eyes!</translation>
    </message>
    <message>
        <source>Это не паук: хелицеры и глаза должны быть выше головогруди!</source>
        <translation>Not a spider: the chelicerae and eyes must be above the cephalothorax!</translation>
    </message>
    <message>
        <source>Это не паук: не должно быть усов!</source>
        <translation>Not a spider: there must be no antennae!</translation>
    </message>
    <message>
        <source>Это не паук: головогрудь должна быть выше брюшка!</source>
        <translation>Not a spider: the cephalothorax must be above the abdomen!</translation>
    </message>
    <message>
        <source>Объект распознан и является пауком-крестовиком.</source>
        <translation>The object is recognised: it is a cross spider.</translation>
    </message>
    <message>
        <source>Брюшко</source>
        <translation>Abdomen</translation>
    </message>
    <message>
        <source>Головогрудь</source>
        <translation>Cephalothorax</translation>
    </message>
    <message>
        <source>Левый  фасеточный глаз</source>
        <translation>Left compound eye</translation>
    </message>
    <message>
        <source>Правый фасеточный глаз</source>
        <translation>Right compound eye</translation>
    </message>
    <message>
        <source>Левый хелицер</source>
        <translation>Left chelicera</translation>
    </message>
    <message>
        <source>Правый хелицер</source>
        <translation>Right chelicera</translation>
    </message>
    <message>
        <source>Рисунок на брюшке</source>
        <translation>Abdomen pattern</translation>
    </message>
    <message>
        <source>Левый ус</source>
        <translation>Left antenna</translation>
    </message>
    <message>
        <source>Правый ус</source>
        <translation>Right antenna</translation>
    </message>
    <message>
        <source>Левое крыло</source>
        <translation>Left wing</translation>
    </message>
    <message>
        <source>Правое крыло</source>
        <translation>Right wing</translation>
    </message>
    <message>
        <source>Левая верхняя</source>
        <translation>Left upper</translation>
    </message>
    <message>
        <source>Левая средняя 1</source>
        <translation>Left middle 1</translation>
    </message>
    <message>
        <source>Левая средняя 2</source>
        <translation>Left middle 2</translation>
    </message>
    <message>
        <source>Левая нижняя</source>
        <translation>Left lower</translation>
    </message>
    <message>
        <source>Правая верхняя</source>
        <translation>Right upper</translation>
    </message>
    <message>
        <source>Правая средняя 1</source>
        <translation>Right middle 1</translation>
    </message>
    <message>
        <source>Правая средняя 2</source>
        <translation>Right middle 2</translation>
    </message>
    <message>
        <source>Правая нижняя</source>
        <translation>Right lower</translation>
    </message>
    <message>
        <source>Стигматы</source>
        <translation>Stigmata</translation>
    </message>
    <message>
        <source>Части: %1</source>
        <translation>Parts: %1</translation>
    </message>
    <message>
        <source>Последний анализ: %1</source>
        <translation>Last analysis: %1</translation>
    </message>
    <message>
        <source>Части: %1; последний анализ: %2</source>
        <translation>Parts: %1; last analysis: %2</translation>
    </message>
    <message>
        <source>есть брюшко</source>
        <translation>abdomen present</translation>
    </message>
    <message>
        <source>брюшко есть на рисунке</source>
        <translation>the abdomen is in the picture</translation>
    </message>
    <message>
        <source>четыре левые конечности</source>
        <translation>four left legs</translation>
    </message>
    <message>
        <source>все четыре левые конечности есть на рисунке</source>
        <translation>all four left legs are in the picture</translation>
    </message>
    <message>
        <source>порядок левых конечностей</source>
        <translation>order of the left legs</translation>
    </message>
    <message>
        <source>левые конечности сверху вниз, соседние не дальше 30 друг от друга по x</source>
        <translation>the left legs go from top to bottom, neighbours at most 30 apart in x</translation>
    </message>
    <message>
        <source>четыре правые конечности</source>
        <translation>four right legs</translation>
    </message>
    <message>
        <source>все четыре правые конечности есть на рисунке</source>
        <translation>all four right legs are in the picture</translation>
    </message>
    <message>
        <source>порядок правых конечностей</source>
        <translation>order of the right legs</translation>
    </message>
    <message>
        <source>правые конечности сверху вниз, соседние не дальше 30 друг от друга по x</source>
        <translation>the right legs go from top to bottom, neighbours at most 30 apart in x</translation>
    </message>
    <message>
        <source>левые конечности слева от брюшка</source>
        <translation>left legs left of the abdomen</translation>
    </message>
    <message>
        <source>x брюшка − Lx = %1 (нужно больше 50 и меньше 120), |Cy − Ly| = %2 (нужно меньше 40)</source>
        <translation>abdomen x − Lx = %1 (must be over 50 and under 120), |Cy − Ly| = %2 (must be under 40)</translation>
    </message>
    <message>
        <source>правые конечности справа от брюшка</source>
        <translation>right legs right of the abdomen</translation>
    </message>
    <message>
        <source>Rx − x брюшка = %1 (нужно больше 50 и меньше 120), |Cy − Ry| = %2 (нужно меньше 40)</source>
        <translation>Rx − abdomen x = %1 (must be over 50 and under 120), |Cy − Ry| = %2 (must be under 40)</translation>
    </message>
    <message>
        <source>рисунок на брюшке на месте</source>
        <translation>abdomen pattern in place</translation>
    </message>
    <message>
        <source>квадрат расстояния от C до рисунка на брюшке = %1 (нужно меньше 10000)</source>
        <translation>squared distance from C to the abdomen pattern = %1 (must be under 10000)</translation>
    </message>
    <message>
        <source>рисунка на брюшке нет</source>
        <translation>there is no abdomen pattern</translation>
    </message>
    <message>
        <source>стигматы на месте</source>
        <translation>stigmata in place</translation>
    </message>
    <message>
        <source>квадрат расстояния от C до стигматов = %1 (нужно меньше 900)</source>
        <translation>squared distance from C to the stigmata = %1 (must be under 900)</translation>
    </message>
    <message>
        <source>стигматов нет</source>
        <translation>there are no stigmata</translation>
    </message>
    <message>
        <source>нет крыльев</source>
        <translation>no wings</translation>
    </message>
    <message>
        <source>крыльев нет на рисунке</source>
        <translation>no wing is in the picture</translation>
    </message>
    <message>
        <source>есть головогрудь</source>
        <translation>cephalothorax present</translation>
    </message>
    <message>
        <source>головогрудь есть на рисунке</source>
        <translation>the cephalothorax is in the picture</translation>
    </message>
    <message>
        <source>есть левый глаз</source>
        <translation>left eye present</translation>
    </message>
    <message>
        <source>левый глаз есть на рисунке</source>
        <translation>the left eye is in the picture</translation>
    </message>
    <message>
        <source>есть правый глаз</source>
        <translation>right eye present</translation>
    </message>
    <message>
        <source>правый глаз есть на рисунке</source>
        <translation>the right eye is in the picture</translation>
    </message>
    <message>
        <source>глаза на месте</source>
        <translation>eyes in place</translation>
    </message>
    <message>
        <source>|y левого глаза − y правого| = %1 (нужно меньше 50), x правого − x левого = %2 (нужно больше 0)</source>
        <translation>|left eye y − right eye y| = %1 (must be under 50), right x − left x = %2 (must be over 0)</translation>
    </message>
    <message>
        <source>есть левый хелицер</source>
        <translation>left chelicera present</translation>
    </message>
    <message>
        <source>левый хелицер есть на рисунке</source>
        <translation>the left chelicera is in the picture</translation>
    </message>
    <message>
        <source>есть правый хелицер</source>
        <translation>right chelicera present</translation>
    </message>
    <message>
        <source>правый хелицер есть на рисунке</source>
        <translation>the right chelicera is in the picture</translation>
    </message>
    <message>
        <source>хелицеры на месте</source>
        <translation>chelicerae in place</translation>
    </message>
    <message>
        <source>|y левого хелицера − y правого| = %1 (нужно меньше 25), x правого − x левого = %2 (нужно больше 0)</source>
        <translation>|left chelicera y − right chelicera y| = %1 (must be under 25), right x − left x = %2 (must be over 0)</translation>
    </message>
    <message>
        <source>хелицеры между глаз</source>
        <translation>chelicerae between the eyes</translation>
    </message>
    <message>
        <source>|Ex − Hx| = %1 (нужно меньше 15), |Ey − Hy| = %2 (нужно меньше 15)</source>
        <translation>|Ex − Hx| = %1 (must be under 15), |Ey − Hy| = %2 (must be under 15)</translation>
    </message>
    <message>
        <source>глаза и хелицеры выше головогруди</source>
        <translation>eyes and chelicerae above the cephalothorax</translation>
    </message>
    <message>
        <source>|x головогруди − Ex| = %1 (нужно меньше 30), y головогруди − Ey = %2 (нужно больше 20 и меньше 70)</source>
        <translation>|cephalothorax x − Ex| = %1 (must be under 30), cephalothorax y − Ey = %2 (must be over 20 and under 70)</translation>
    </message>
    <message>
        <source>нет усов</source>
        <translation>no antennae</translation>
    </message>
    <message>
        <source>усов нет на рисунке</source>
        <translation>no antenna is in the picture</translation>
    </message>
    <message>
        <source>головогрудь выше брюшка</source>
        <translation>cephalothorax above the abdomen</translation>
    </message>
    <message>
        <source>y брюшка − y головогруди = %1 (нужно больше 180 и меньше 230), |x головогруди − x брюшка| = %2 (нужно меньше 50)</source>
        <translation>abdomen y − cephalothorax y = %1 (must be over 180 and under 230), |cephalothorax x − abdomen x| = %2 (must be under 50)</translation>
    </message>
    <message>
        <source>середина брюшка</source>
        <translation>middle of the abdomen</translation>
    </message>
    <message>
        <source>середина левых конечностей</source>
        <translation>middle of the left legs</translation>
    </message>
    <message>
        <source>середина правых конечностей</source>
        <translation>middle of the right legs</translation>
    </message>
    <message>
        <source>между глазами</source>
        <translation>between the eyes</translation>
    </message>
    <message>
        <source>между хелицерами</source>
        <translation>between the chelicerae</translation>
    </message>
    <message>
        <source>распознан</source>
        <translation>recognised</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>holds</translation>
    </message>
    <message>
        <source>не выполнено</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Значения</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>все правила выполнены</source>
        <translation>every rule holds</translation>
    </message>
    <message>
        <source>Правило %1: %2</source>
        <translation>Rule %1: %2</translation>
    </message>
    <message>
        <source>Условие: %1</source>
        <translation>Condition: %1</translation>
    </message>
    <message>
        <source>Итог: %1</source>
        <translation>Outcome: %1</translation>
    </message>
    <message>
        <source>Итог: не выполнено. %1</source>
        <translation>Outcome: fails. %1</translation>
    </message>
    <message>
        <source>Все правила выполнены</source>
        <translation>Every rule holds</translation>
    </message>
    <message>
        <source>Примитивы:</source>
        <translation>Primitives:</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>Точки:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>%1; отмечены: %2</source>
        <translation>%1; marked: %2</translation>
    </message>
    <message>
        <source>поставлен</source>
        <translation>placed</translation>
    </message>
    <message>
        <source>не поставлен</source>
        <translation>not placed</translation>
    </message>
    <message>
        <source>Примитив: %1</source>
        <translation>Primitive: %1</translation>
    </message>
    <message>
        <source>Относительно: %1 %2</source>
        <translation>Relative to: %1 %2</translation>
    </message>
    <message>
        <source>Первая часть: её место выбирается на всём поле</source>
        <translation>First part: its place is drawn over the whole picture</translation>
    </message>
    <message>
        <source>%1: от %2 до %3, выпало %4</source>
        <translation>%1: from %2 to %3, drawn %4</translation>
    </message>
    <message>
        <source>Есть ли на рисунке: выпало %1 (1: есть, 0: нет)</source>
        <translation>In the picture: drawn %1 (1: yes, 0: no)</translation>
    </message>
    <message>
        <source>Итог: поставлен в %1</source>
        <translation>Outcome: placed at %1</translation>
    </message>
    <message>
        <source>Итог: не поставлен</source>
        <translation>Outcome: not placed</translation>
    </message>
    <message>
        <source>Частей на рисунке: %1; отмечена последняя: %2 %3</source>
        <translation>Parts in the picture: %1; the last one marked: %2 %3</translation>
    </message>
    <message>
        <source>Частей на рисунке: %1; не поставлено: %2</source>
        <translation>Parts in the picture: %1; not placed: %2</translation>
    </message>
</context>
</TS>
