// The courses of "Анализировать" and "Синтезировать" as the step window shows them: a row per
// rule checked or per part placed, every number of the step, and the picture of the scene
// drawn as the main window draws it with the parts of the step singled out in red.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/step_source.h"
#include "grammar.h"
#include "primitives.h"
#include "synthesis.h"

namespace syntrec {

// The colour of the parts a step looked at or placed, and of the points the rule compared.
inline constexpr rt::Color kMarkColor = rt::clRed;
inline constexpr rt::Color kPointColor = rt::clBlue;

class AnalysisView : public rt::StepSource {
 public:
  // The analysis of `table`, whose picture holds `drawn` (in drawing order).
  AnalysisView(Analysis analysis, const PrimitiveTable& table, std::vector<Placement> drawn);

  int64_t Count() const override;
  std::vector<std::string> Columns() const override;
  std::vector<std::string> Row(int64_t step) const override;
  std::vector<std::string> Details(int64_t step) const override;
  void Draw(int64_t step, rt::Canvas& canvas) const override;
  std::string Describe(int64_t step) const override;

  // The parts of the picture the step singles out: the present parts its rule reads, all of
  // them at the recognition.
  std::vector<Placement> Marked(int64_t step) const;

 private:
  bool Reads(const RuleStep& step, int kind) const;
  uint8_t Points(const RuleStep& step) const;

  Analysis analysis_;
  PrimitiveTable table_;
  std::vector<Placement> drawn_;
};

class SynthesisView : public rt::StepSource {
 public:
  explicit SynthesisView(const SynthesisResult& spider);

  int64_t Count() const override;
  std::vector<std::string> Columns() const override;
  std::vector<std::string> Row(int64_t step) const override;
  std::vector<std::string> Details(int64_t step) const override;
  void Draw(int64_t step, rt::Canvas& canvas) const override;
  std::string Describe(int64_t step) const override;

  // The parts in the picture at the step, in the order placed.
  std::vector<Placement> Placed(int64_t step) const;

 private:
  SynthesisCourse course_;
};

}  // namespace syntrec
