// The separating function of the potential-function method: its training from two points of
// class 1 and two of class 2, its value at a point, the class of a point, its formula text, and
// the frame the plot places the plane in. Each button of the window has one call here that
// takes the texts typed and what the last presses left, and returns all the press shows.
// Plain data only; the window reads the texts in, the drawing draws the results.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/extended.h"
#include "core/translate.h"
#include "course.h"
#include "plane.h"

namespace potentials {

inline constexpr int32_t kMaxPasses = 50;

struct Training {
  // Numbered from 1: points 1 and 2 are class 1, points 3 and 4 class 2, point 5 the test
  // point; element 0 is not used.
  std::array<PlanePoint, 6> Points{};
  // A data file's training points when they are more than two of a class: all of them, class
  // 1's first (element 0 is point 1), Class1 of them of class 1. Empty while points 1 to 4 are
  // the training set.
  std::vector<PlanePoint> Set;
  int32_t Class1 = 0;
  Coefficients Coef{};
  int32_t PassCount = 0;
};

// The contribution of a training point q to the cumulative potential:
// (1, 4*qx, 4*qy, (16*qx)*qy), each rounded to a Real.
Coefficients PotentialTerms(PlanePoint q);

// f at q, its four terms and each partial sum rounded to a Real.
rt::Real EvalSeparating(const Coefficients& coef, PlanePoint q);

// The training set in force, class 1's points first, and how many are of class 1: Set, or
// points 1 to 4 with two of class 1.
std::vector<PlanePoint> TrainingPoints(const Training& t);
int32_t Class1Count(const Training& t);

// Rewrites Coef and PassCount from the training set of N points: point 1's potential first, then
// each pass presents points 2 to N and then point 1. False for the failure verdict: point 1 not
// strictly on the class 1 side at the end, or the pass limit reached. The coefficients
// reached stay in force either way, also when an overflow stops it midway.
// With a course, each step is recorded in it as the training takes it.
bool TrainSeparating(Training& t, Course* course);
bool TrainSeparating(Training& t);
// The failure verdict's message, shown through rt::Tr("potentials", ...).
inline constexpr const char* kTrainingFailedText =
    PATREC_TR("potentials", "При данной обучающей выборке построить разделяющую функцию нельзя.");

// 1 or 2 for the side of the boundary q lies on, 0 on the boundary itself.
int32_t ClassifyPoint(const Coefficients& coef, PlanePoint q);
// The same from f's value at the point.
int32_t ClassOfValue(rt::Real value);
// The class as the window writes it: "1", "2", or "Граница" on the boundary, in the window's
// language.
std::string ClassText(int32_t cls);

// With K2 = K3 = 0 and K1 != 0 the function K0 + K1*x does not depend on y: its zero line is
// the vertical line x = -K0/K1, which no curve y(x) can follow.
constexpr bool IsVerticalBoundary(const Coefficients& k) {
  return k[2] == 0 && k[3] == 0 && k[1] != 0;
}

// The boundary as the memo shows it: y=-(K0+K1x)/(K2+K3x), the denominator shortened or left
// out where its coefficients are zero; a vertical boundary as x=-(K0)/(K1).
std::string FormatSeparating(rt::Real k0, rt::Real k1, rt::Real k2, rt::Real k3);

// The picture the plane is mapped onto, in pixels.
inline constexpr int32_t kAreaWidth = 545;
inline constexpr int32_t kAreaHeight = 370;

// The bounding box of the training set widened by 3 on every side, then the scales. Beyond about
// 1e16 the widening is lost in rounding, and equal coordinates divide by zero: the box is then
// stored already and the scales keep their old values.
void FitFrame(const Training& t, PlotFrame& frame);

// The eight coordinates as typed: x1, y1, x2, y2 of class 1, then x3, y3, x4, y4 of class 2.
using TrainingTexts = std::array<std::string, 8>;

// Everything "Построить разделяющие функции" shows. A press reads the texts in order, storing
// each coordinate as it goes, trains, and fits the frame; it stops at the first error and keeps
// what it did up to there.
struct SeparatingResult {
  // The coefficients zeroed, the points read so far over the last ones, then the coefficients
  // and passes as far as the training got.
  Training training;
  // The frame as far as it was fitted; the last one when the press stopped earlier.
  PlotFrame frame;
  // The training ran to its verdict, and the verdict.
  bool trained = false;
  bool success = false;
  std::optional<rt::Failure> failure;
  // Only once nothing failed: the memo's line and the picture's description.
  std::string formula;
  std::string description;
  // The steps the press took, up to the error that stopped it.
  Course course;
};

// The texts are points 1 to 4; a file's set the last training kept stays in force.
SeparatingResult BuildSeparating(const Training& last, const PlotFrame& lastFrame,
                                 const TrainingTexts& texts);
// The same for a data file's training points, class 1's first, `class1` of them of class 1 (at
// least one of each): points 1 to 4 become the first two of each class (a class's one point
// twice), and a set of more than two of a class is kept as the training's Set.
SeparatingResult BuildSeparating(const Training& last, const PlotFrame& lastFrame,
                                 const std::vector<PlanePoint>& points, int32_t class1);

// Everything "Распределить объект тестовой выборки" shows: the class of the test point under
// the last coefficients, and the dot in the last frame.
struct TestPointResult {
  // Point 5 as far as it was read: x may be new with y still the last one.
  PlanePoint point;
  std::optional<rt::Failure> failure;
  int32_t cls = 0;
  std::string classText;  // for Edit11
  PlotFrame frame;        // where the dot goes
  std::string description;
  // The step this press appends to the course of the training: the class found, or where it
  // stopped.
  Step step;
};

TestPointResult ClassifyTestPoint(const Training& last, const PlotFrame& lastFrame,
                                  const std::string& xText, const std::string& yText);
// The same for a point as numbers (a data file's); without `describe` the description stays
// empty (a file's points beyond those the picture's description lists).
TestPointResult ClassifyTestPoint(const Training& last, const PlotFrame& lastFrame,
                                  PlanePoint point, bool describe = true);

}  // namespace potentials
