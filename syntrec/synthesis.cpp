#include "synthesis.h"

#include "core/point.h"

namespace syntrec {

using rt::Point;

namespace {

struct Offset {
  int kind;
  int32_t dx, dy;
};

// Where each leg's body end lies relative to the abdomen's anchor, in drawing order.
constexpr Offset kLegs[] = {
    {kLeftUpperLeg, -75, -150},  {kLeftMiddleLeg1, -85, -120}, {kLeftMiddleLeg2, -85, -80},
    {kLeftLowerLeg, -75, -50},   {kRightUpperLeg, 75, -150},   {kRightMiddleLeg1, 85, -120},
    {kRightMiddleLeg2, 85, -80}, {kRightLowerLeg, 75, -50},
};

// Eyes and chelicerae relative to the cephalothorax's anchor, in drawing order.
constexpr Offset kHeadParts[] = {
    {kLeftEye, -15, -50},
    {kRightEye, 15, -50},
    {kLeftChelicera, -7, -50},
    {kRightChelicera, 7, -50},
};

class Placer {
 public:
  Placer(PrimitiveTable& table, SynthesisResult& result, rt::RandomSource& random)
      : table_(table), result_(result), random_(random) {}

  // The point from + Random(span) in each coordinate, x drawn first, noted in the course as
  // hanging from `parent`.
  PlacementStep& Draw(int kind, int parent, Point from, int32_t spanX, int32_t spanY) {
    PlacementStep& step = result_.course.steps.at(result_.course.count++);
    step = {kind, parent, from.x, from.y, spanX, spanY, 0, 0, false, true};
    step.x = from.x + random_.Random(spanX);
    step.y = from.y + random_.Random(spanY);
    return step;
  }
  // The nominal point parent + (dx, dy) moved by j below to j - 1 above in each coordinate.
  PlacementStep& Jittered(int kind, int parent, Point at, int32_t dx, int32_t dy, int32_t j) {
    return Draw(kind, parent, {at.x + dx - j, at.y + dy - j}, 2 * j, 2 * j);
  }

  void Place(const PlacementStep& step) {
    table_.Place(step.kind, step.x, step.y);
    result_.placed.at(result_.count++) = {step.kind, step.x, step.y};
  }
  // An optional part: its position is drawn whatever the flag then says; when absent its old
  // coordinates stay.
  void PlaceOrDrop(PlacementStep& step) {
    step.optional = true;
    const int32_t present = random_.Random(2);
    step.present = present == 1;
    if (step.present) {
      Place(step);
    } else {
      table_[step.kind].present = present;
    }
  }

 private:
  PrimitiveTable& table_;
  SynthesisResult& result_;
  rt::RandomSource& random_;
};

}  // namespace

SynthesisResult SynthesizeSpider(PrimitiveTable& table, rt::RandomSource& random) {
  SynthesisResult result;
  Placer placer(table, result, random);
  random.Randomize();

  const PlacementStep& abdomenStep = placer.Draw(kAbdomen, 0, {180, 250}, 125, 255);
  placer.Place(abdomenStep);
  const Point abdomen{abdomenStep.x, abdomenStep.y};

  for (const Offset& leg : kLegs)
    placer.Place(placer.Jittered(leg.kind, kAbdomen, abdomen, leg.dx, leg.dy, 10));

  placer.PlaceOrDrop(placer.Jittered(kAbdomenPattern, kAbdomen, abdomen, 0, -15, 10));
  placer.PlaceOrDrop(placer.Jittered(kStigmata, kAbdomen, abdomen, 0, -100, 10));

  const PlacementStep& headStep = placer.Jittered(kCephalothorax, kAbdomen, abdomen, 0, -200, 5);
  placer.Place(headStep);
  const Point head{headStep.x, headStep.y};
  for (const Offset& part : kHeadParts)
    placer.Place(placer.Jittered(part.kind, kCephalothorax, head, part.dx, part.dy, 4));

  for (int kind : {kLeftAntenna, kRightAntenna, kLeftWing, kRightWing}) table[kind].present = 0;
  return result;
}

}  // namespace syntrec
