// A correct spider and the grammar's messages, shared by the grammar's tests and the window's.
#pragma once

#include <cstdint>
#include <string>

#include "grammar.h"
#include "primitives.h"
#include "synthesis.h"

namespace syntrec {

// Without pattern and stigmata. Abdomen at (250, 400), so its centre C is (250, 300); left legs
// 75 to the left with L = (175, 300); right legs mirrored; cephalothorax 200 above the
// abdomen; eyes and chelicerae 50 above the cephalothorax with E = H = (250, 150).
inline const Placement kSpider[] = {
    {kAbdomen, 250, 400},         {kLeftUpperLeg, 175, 250},    {kLeftMiddleLeg1, 165, 280},
    {kLeftMiddleLeg2, 165, 320},  {kLeftLowerLeg, 175, 350},    {kRightUpperLeg, 325, 250},
    {kRightMiddleLeg1, 335, 280}, {kRightMiddleLeg2, 335, 320}, {kRightLowerLeg, 325, 350},
    {kCephalothorax, 250, 200},   {kLeftEye, 235, 150},         {kRightEye, 265, 150},
    {kLeftChelicera, 243, 150},   {kRightChelicera, 257, 150},
};
// The optional parts where they fit it: the stigmata on C, the pattern 15 below it.
inline const Placement kSpiderStigmata{kStigmata, 250, 300};
inline const Placement kSpiderPattern{kAbdomenPattern, 250, 385};

inline const std::string kNoAbdomen = "Это не паук: нет брюшка!";
inline const std::string kLeftCount = "Это не паук: левых конечностей должно быть 4!";
inline const std::string kLeftOrder = "Это не паук: левые конечности расположены не в том порядке!";
inline const std::string kRightCount = "Это не паук: правых конечностей должно быть 4!";
inline const std::string kRightOrder =
    "Это не паук: правые конечности расположены не в том порядке!";
inline const std::string kLeftSide = "Это не паук: левые конечности должны быть слева от брюшка!";
inline const std::string kRightSide =
    "Это не паук: правые конечности должны быть справа от брюшка!";
inline const std::string kPattern = "Это не паук: рисунок на брюшке не на месте!";
inline const std::string kStigmataMsg = "Это не паук: стигматы не на месте!";
inline const std::string kWings = "Это не паук: не должно быть крыльев!";
inline const std::string kNoHead = "Это не паук: нет головогруди!";
inline const std::string kNoLeftEye = "Это не паук: нет левого глаза!";
inline const std::string kNoRightEye = "Это не паук: нет правого глаза!";
inline const std::string kEyes = "Это не паук: глаза не на месте!";
inline const std::string kNoLeftChelicera = "Это не паук: нет левого хелицера!";
inline const std::string kNoRightChelicera = "Это не паук: нет правого хелицера!";
inline const std::string kChelicerae = "Это не паук: хелицеры не на месте!";
inline const std::string kBetweenEyes = "Это не паук: хелицеры должны быть между глаз!";
inline const std::string kAboveHead = "Это не паук: хелицеры и глаза должны быть выше головогруди!";
inline const std::string kAntennae = "Это не паук: не должно быть усов!";
inline const std::string kHeadAbove = "Это не паук: головогрудь должна быть выше брюшка!";
inline const std::string kRecognised = kRecognisedText;

}  // namespace syntrec
