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
        <translation>Image for recognition or synthesis (cross spider)</translation>
    </message>
    <message>
        <source>Щелчок ставит сюда выбранный примитив; меню рисунка открывают Shift+F10</source>
        <translation>A click places the chosen primitive here; Shift+F10 opens the picture's menu</translation>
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
        <translation>Check by the grammar's rules whether the picture is a spider</translation>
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
        <translation>“%1”: the primitive's number must be from %2 to %3</translation>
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
</context>
</TS>
