// Synthesis, the generating side of the spider grammar: a random cross spider whose parts hang
// at jittered offsets from the part they belong to, chosen so that it always passes the
// analysis. Writes the primitive table and says what was placed, in order; the drawing
// (DrawSynthesis) draws from that list.
#pragma once

#include <array>
#include <cstdint>

#include "core/random.h"
#include "course.h"
#include "primitives.h"

namespace syntrec {

// The kinds placed by one synthesis, in drawing order: abdomen, legs, pattern and stigmata
// when they come out present, cephalothorax, eyes, chelicerae.
struct SynthesisResult {
  std::array<Placement, 16> placed{};
  int count = 0;
  // Every part drawn, the left-out optional ones too, with the ranges it was drawn from.
  SynthesisCourse course;
};

// Calls `random.Randomize()` once, as the window's source is seeded anew at every synthesis
// (from the clock, or with the seed the user gave, so that a seed gives the same spider at
// every press; a fixed sequence ignores it), then draws the 34 values of a spider in their
// fixed order and writes them into `table`: kinds 1 to 6 and 12 to 19 present, 7 and 20
// present or not by a draw each, antennae and wings absent with their coordinates kept.
SynthesisResult SynthesizeSpider(PrimitiveTable& table, rt::RandomSource& random);

}  // namespace syntrec
