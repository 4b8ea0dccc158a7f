// The golden record of the window: fixed seeds and sequences, every kind of press, what the
// window shows after each. The files under golden/ were made once and must not change.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "core/numtext.h"
#include "core/random.h"
#include "form.h"
#include "qt/startup.h"
#include "testing/golden.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

struct Press {
  std::string p1, p2;
  char separator = '.';
};

struct GoldenCase {
  const char* name;
  // A seed of the window's random source, or a fixed sequence when `sequence` is not empty.
  uint32_t seed;
  std::vector<int32_t> sequence;
  std::vector<Press> presses;
};

const GoldenCase kCases[] = {
    {"seed7_equal_then_unequal", 7, {}, {{"0.5", "0.5"}, {"0.1", "0.9"}}},
    {"seed1_comma_locale", 1, {}, {{"0,3", "0,7", ','}, {"0.3", "0.7", ','}}},
    {"seed3_extreme_priors", 3, {}, {{"1", "0"}, {"0", "1"}, {"0.99", "0.01"}}},
    {"seed5_rejected_keep_picture",
     5,
     {},
     {{"0.5", "0.5"}, {"0.6", "0.6"}, {"-1e-30", "1"}, {"1", "-1e-30"}, {"2", "-1"}, {"-0", "1"}}},
    {"seed9_bad_texts",
     9,
     {},
     {{"", "0.5"}, {"abc", "0.5"}, {"0.5", "0,5"}, {"0.5", ""}, {"0.5", "0.5"}, {"x", "0.5"}}},
    // Every value the same: the deviations are zero and the press stops while drawing.
    {"constant_sample_fails_midway", 0, {5}, {{"0.5", "0.5"}, {"0.2", "0.8"}}},
    // Two values per class.
    {"two_values_per_class", 0, {0, 639, 5, 7}, {{"0.5", "0.5"}, {"0.25", "0.75"}}},
};

class ProbclassGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ProbclassGolden, WindowShowsWhatItShowedBefore) {
  rt::testing::App();
  rt::SetProgramTitleFrom("probclass");
  const GoldenCase& c = GetParam();
  std::unique_ptr<rt::RandomSource> random;
  if (c.sequence.empty())
    random = std::make_unique<rt::SeededRandom>(c.seed);
  else
    random = std::make_unique<rt::SequenceRandom>(c.sequence);
  TForm1 form(std::move(random));
  form.show();
  rt::testing::GoldenLog log(&form);
  log.Take("start");
  int n = 0;
  for (const Press& p : c.presses) {
    rt::SetDecimalSeparator(p.separator);
    rt::testing::Type(Find<QLineEdit>(&form, "Edit1"), p.p1);
    rt::testing::Type(Find<QLineEdit>(&form, "Edit2"), p.p2);
    rt::testing::Click(Find<QPushButton>(&form, "Button1"));
    log.Take("press " + std::to_string(++n) + ": " + p.p1 + " / " + p.p2);
  }
  rt::SetDecimalSeparator('.');
  EXPECT_TRUE(log.Matches(PATREC_GOLDEN_DIR, c.name));
}

INSTANTIATE_TEST_SUITE_P(Presses, ProbclassGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
