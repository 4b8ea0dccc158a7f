// The course of "Анализировать" and "Синтезировать": each rule's verdict and compared values on
// the worked spider and on scenes that fail at each kind of rule, worked out here by hand; the
// course's last step is the press's verdict on every scene and on random tables; a synthesis'
// steps are the parts it placed, in order, with the ranges they were drawn from.
#include "course.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/random.h"
#include "grammar.h"
#include "spider.h"
#include "synthesis.h"
#include "testing/sequence_random.h"

namespace syntrec {
namespace {

PrimitiveTable Table(const std::vector<Placement>& parts) {
  PrimitiveTable t;
  for (const Placement& p : parts) t.Place(p.kind, p.x, p.y);
  return t;
}

std::vector<Placement> Spider(std::vector<Placement> changed = {}) {
  std::vector<Placement> parts(std::begin(kSpider), std::end(kSpider));
  for (const Placement& p : changed) {
    std::erase_if(parts, [&](const Placement& q) { return q.kind == p.kind; });
    parts.push_back(p);
  }
  return parts;
}

std::vector<Placement> Without(int kind) {
  std::vector<Placement> parts = Spider();
  std::erase_if(parts, [&](const Placement& q) { return q.kind == kind; });
  return parts;
}

// One expected step: the rule (none: the recognition), whether it held, its values.
struct Expected {
  std::optional<Rule> rule;
  bool held;
  std::vector<int64_t> values;
};

void ExpectCourse(const Analysis& a, const std::vector<Expected>& expected) {
  ASSERT_EQ(a.course.steps.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const RuleStep& step = a.course.steps[i];
    EXPECT_EQ(step.rule, expected[i].rule);
    EXPECT_EQ(step.held, expected[i].held);
    EXPECT_EQ(std::vector<int64_t>(step.values.begin(), step.values.begin() + step.valueCount),
              expected[i].values);
  }
}

// The worked spider: C = (250; 300), L = (175; 300), R = (325; 300), E = H = (250; 150), the
// cephalothorax at (250; 200), the abdomen at (250; 400).
TEST(AnalysisCourse, TheWorkedSpiderStepByStep) {
  ExpectCourse(Analyse(Table(Spider())),
               {{Rule::T1, true, {}},      {Rule::T2, true, {}},      {Rule::T3, true, {}},
                {Rule::T4, true, {}},      {Rule::T5, true, {}},      {Rule::T6, true, {75, 0}},
                {Rule::T7, true, {75, 0}}, {Rule::T8, true, {}},      {Rule::T9, true, {}},
                {Rule::T10, true, {}},     {Rule::C1, true, {}},      {Rule::C2, true, {}},
                {Rule::C3, true, {}},      {Rule::C4, true, {0, 30}}, {Rule::C5, true, {}},
                {Rule::C6, true, {}},      {Rule::C7, true, {0, 14}}, {Rule::C8, true, {0, 0}},
                {Rule::C9, true, {0, 50}}, {Rule::C10, true, {}},     {Rule::F1, true, {200, 0}},
                {std::nullopt, true, {}}});
  // With the pattern 85 below C and the stigmata on it, T8 and T9 compare squared distances.
  const Analysis a = Analyse(Table(Spider({kSpiderPattern, kSpiderStigmata})));
  ASSERT_EQ(a.course.steps.size(), 22u);
  EXPECT_EQ(a.course.steps[7], (RuleStep{Rule::T8, true, {7225, 0}, 1}));
  EXPECT_EQ(a.course.steps[8], (RuleStep{Rule::T9, true, {0, 0}, 1}));
}

// A scene that fails at `rule`: every rule before it held, the course ends at it with the
// values it compared.
struct FailCase {
  const char* name;
  std::vector<Placement> scene;
  Rule rule;
  std::vector<int64_t> values;
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class FailingCourse : public testing::TestWithParam<FailCase> {};

TEST_P(FailingCourse, EndsAtTheFailedRule) {
  const FailCase& c = GetParam();
  const Analysis a = Analyse(Table(c.scene));
  ASSERT_EQ(a.failed, c.rule);
  std::vector<Expected> expected;
  for (int r = 0; r < static_cast<int>(c.rule); ++r)
    expected.push_back({static_cast<Rule>(r), true, {}});
  expected.push_back({c.rule, false, c.values});
  // Only the values of the failed rule are checked here; the ones before are the worked
  // spider's.
  ASSERT_EQ(a.course.steps.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(a.course.steps[i].rule, expected[i].rule) << i;
    EXPECT_EQ(a.course.steps[i].held, expected[i].held) << i;
  }
  const RuleStep& last = a.course.steps.back();
  EXPECT_EQ(std::vector<int64_t>(last.values.begin(), last.values.begin() + last.valueCount),
            c.values);
}

const FailCase kFailures[] = {
    {"EmptyTable", {}, Rule::T1, {}},
    {"ThreeLeftLegs", Without(kLeftMiddleLeg1), Rule::T2, {}},
    {"LeftLegsAtEqualHeight", Spider({{kLeftMiddleLeg1, 165, 250}}), Rule::T3, {}},
    {"ThreeRightLegs", Without(kRightLowerLeg), Rule::T4, {}},
    // L at (200; 300): 250 - 200 = 50 is not more than 50.
    {"LeftLegsTooNear",
     Spider({{12, 200, 250}, {13, 200, 280}, {14, 200, 320}, {15, 200, 350}}),
     Rule::T6,
     {50, 0}},
    // R at (370; 300): 120 is not less than 120.
    {"RightLegsTooFar",
     Spider({{16, 370, 250}, {17, 380, 280}, {18, 380, 320}, {19, 370, 350}}),
     Rule::T7,
     {120, 0}},
    // 60² + 80² = 10000, not less than 100².
    {"PatternAway", Spider({{kAbdomenPattern, 310, 380}}), Rule::T8, {10000}},
    // 0² + 30² = 900, not less than 30².
    {"StigmataAway", Spider({{kStigmata, 250, 270}}), Rule::T9, {900}},
    {"AWing", Spider({{kLeftWing, 250, 300}}), Rule::T10, {}},
    {"NoCephalothorax", Without(kCephalothorax), Rule::C1, {}},
    {"NoRightEye", Without(kRightEye), Rule::C3, {}},
    // Both eyes at x 235: the right one is not right of the left.
    {"EyesAtTheSameX", Spider({{kRightEye, 235, 150}}), Rule::C4, {0, 0}},
    {"CheliceraeSwapped", Spider({{5, 257, 150}, {6, 243, 150}}), Rule::C7, {0, -14}},
    // H at (270; 150): 20 away from E.
    {"CheliceraeBesideTheEyes", Spider({{5, 263, 150}, {6, 277, 150}}), Rule::C8, {20, 0}},
    {"CephalothoraxAside", Spider({{kCephalothorax, 290, 200}}), Rule::C9, {40, 50}},
    {"AnAntenna", Spider({{kLeftAntenna, 120, 130}}), Rule::C10, {}},
    // Everything of the head 30 higher: 400 - 170 = 230 is not less than 230.
    {"HeadTooHigh",
     Spider({{2, 250, 170}, {3, 235, 120}, {4, 265, 120}, {5, 243, 120}, {6, 257, 120}}),
     Rule::F1,
     {230, 0}},
};

INSTANTIATE_TEST_SUITE_P(EveryKindOfRule, FailingCourse, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// On any table the course checks the rules in their order, all held but the last, and its last
// step is the verdict the press shows.
TEST(AnalysisCourse, LastStepIsTheVerdictOnRandomTables) {
  rt::SeededRandom random(19);
  for (int round = 0; round < 2000; ++round) {
    PrimitiveTable t = Table(Spider({kSpiderPattern, kSpiderStigmata}));
    // A few parts moved a little or taken away: failures of every group come up.
    for (int change = random.Random(4); change > 0; --change) {
      const int kind = 1 + random.Random(kKindCount);
      if (random.Random(4) == 0) {
        t[kind].present = 0;
      } else {
        t.Place(kind, t[kind].x + random.Random(41) - 20, t[kind].y + random.Random(41) - 20);
      }
    }
    const Analysis a = Analyse(t);
    SCOPED_TRACE(a.message);
    const std::vector<RuleStep>& steps = a.course.steps;
    ASSERT_FALSE(steps.empty());
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
      EXPECT_EQ(steps[i].rule, static_cast<Rule>(i));
      EXPECT_TRUE(steps[i].held);
    }
    if (a.Recognised()) {
      EXPECT_EQ(steps.size(), static_cast<std::size_t>(kRuleCount) + 1);
      EXPECT_EQ(steps.back().rule, std::nullopt);
    } else {
      EXPECT_EQ(steps.back().rule, a.failed);
      EXPECT_FALSE(steps.back().held);
    }
    EXPECT_LE(a.course.Bytes(), (kRuleCount + 1) * sizeof(RuleStep));
  }
}

TEST(AnalysisCourse, RulesReadTheirParts) {
  EXPECT_STREQ(RuleName(Rule::T1), "T1");
  EXPECT_STREQ(RuleName(Rule::F1), "F1");
  EXPECT_EQ(std::vector<int>(RuleKinds(Rule::T8).begin(), RuleKinds(Rule::T8).end()),
            (std::vector<int>{kAbdomen, kAbdomenPattern}));
  EXPECT_EQ(RuleKinds(Rule::T2).size(), 4u);
  EXPECT_EQ(RulePoints(Rule::C8), kPointE | kPointH);
  EXPECT_EQ(RulePoints(Rule::T1), 0);
}

// Every draw at 0: the abdomen at the corner of its range (180; 250), every other part j
// above and left of its nominal point, pattern and stigmata left out.
TEST(SynthesisCourse, StepsAreThePartsInTheOrderPlaced) {
  PrimitiveTable table;
  rt::SequenceRandom zeros({0});
  const SynthesisResult spider = SynthesizeSpider(table, zeros);
  const SynthesisCourse& course = spider.course;
  ASSERT_EQ(course.count, kSynthesisSteps);
  EXPECT_EQ(course.steps[0],
            (PlacementStep{kAbdomen, 0, 180, 250, 125, 255, 180, 250, false, true}));
  EXPECT_EQ(course.steps[1],
            (PlacementStep{kLeftUpperLeg, kAbdomen, 95, 90, 20, 20, 95, 90, false, true}));
  EXPECT_EQ(course.steps[9],
            (PlacementStep{kAbdomenPattern, kAbdomen, 170, 225, 20, 20, 170, 225, true, false}));
  EXPECT_EQ(course.steps[10],
            (PlacementStep{kStigmata, kAbdomen, 170, 140, 20, 20, 170, 140, true, false}));
  EXPECT_EQ(course.steps[11],
            (PlacementStep{kCephalothorax, kAbdomen, 175, 45, 10, 10, 175, 45, false, true}));
  EXPECT_EQ(course.steps[12],
            (PlacementStep{kLeftEye, kCephalothorax, 156, -9, 8, 8, 156, -9, false, true}));

  // On seeded spiders: the present steps are the parts placed, in order, each drawn within
  // its range, and the table holds them.
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    rt::SeededRandom random(seed);
    PrimitiveTable t;
    const SynthesisResult s = SynthesizeSpider(t, random);
    std::vector<Placement> present;
    for (int i = 0; i < s.course.count; ++i) {
      const PlacementStep& step = s.course.steps[i];
      EXPECT_GE(step.x, step.fromX);
      EXPECT_LT(step.x, step.fromX + step.spanX);
      EXPECT_GE(step.y, step.fromY);
      EXPECT_LT(step.y, step.fromY + step.spanY);
      EXPECT_EQ(t[step.kind].present, step.present ? 1 : 0);
      if (step.present) present.push_back({step.kind, step.x, step.y});
    }
    EXPECT_EQ(present, std::vector<Placement>(s.placed.begin(), s.placed.begin() + s.count));
    EXPECT_TRUE(Analyse(t).Recognised());
  }
}

}  // namespace
}  // namespace syntrec
