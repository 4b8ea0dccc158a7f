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

// The nominal point parent + (dx, dy) moved by j below to j - 1 above in each coordinate,
// x drawn first.
Point Jittered(Point parent, int32_t dx, int32_t dy, int32_t j, rt::RandomSource& random) {
  const int32_t x = parent.x + dx - j + random.Random(2 * j);
  const int32_t y = parent.y + dy - j + random.Random(2 * j);
  return {x, y};
}

class Placer {
 public:
  Placer(PrimitiveTable& table, SynthesisResult& result) : table_(table), result_(result) {}
  void Place(int kind, Point p) {
    table_.Place(kind, p.x, p.y);
    result_.placed.at(result_.count++) = {kind, p.x, p.y};
  }
  // An optional part: its position is drawn whatever the flag then says; when absent its old
  // coordinates stay.
  void PlaceOrDrop(int kind, Point p, int32_t present) {
    if (present == 1) {
      Place(kind, p);
    } else {
      table_[kind].present = present;
    }
  }

 private:
  PrimitiveTable& table_;
  SynthesisResult& result_;
};

}  // namespace

SynthesisResult SynthesizeSpider(PrimitiveTable& table, rt::RandomSource& random) {
  SynthesisResult result;
  Placer placer(table, result);
  random.Randomize();

  const int32_t x1 = 180 + random.Random(125);
  const int32_t y1 = 250 + random.Random(255);
  const Point abdomen{x1, y1};
  placer.Place(kAbdomen, abdomen);

  for (const Offset& leg : kLegs) placer.Place(leg.kind, Jittered(abdomen, leg.dx, leg.dy, 10, random));

  const Point pattern = Jittered(abdomen, 0, -15, 10, random);
  placer.PlaceOrDrop(kAbdomenPattern, pattern, random.Random(2));
  const Point stigmata = Jittered(abdomen, 0, -100, 10, random);
  placer.PlaceOrDrop(kStigmata, stigmata, random.Random(2));

  const Point head = Jittered(abdomen, 0, -200, 5, random);
  placer.Place(kCephalothorax, head);
  for (const Offset& part : kHeadParts)
    placer.Place(part.kind, Jittered(head, part.dx, part.dy, 4, random));

  for (int kind : {kLeftAntenna, kRightAntenna, kLeftWing, kRightWing}) table[kind].present = 0;
  return result;
}

}  // namespace syntrec
