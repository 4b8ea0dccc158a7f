// The spider grammar: the chain of rules that decides whether the primitive table holds a
// cross spider. An analysis returns the first rule that fails with its message (or the
// recognition) and the points it derived on the way; showing the message is left to the window.
#pragma once

#include <optional>
#include <string>

#include "core/point.h"
#include "core/translate.h"
#include "course.h"
#include "primitives.h"

namespace syntrec {

// The message of a table that holds a cross spider (as written; Analyse gives it in the
// window's language, as it does every rule's message).
inline constexpr const char* kRecognisedText =
    PATREC_TR("syntrec", "Объект распознан и является пауком-крестовиком.");

// One analysis of the table. Each derived point is set once the rules it needs have held.
struct Analysis {
  std::optional<Rule> failed;  // none: every rule held
  // The one message of the analysis: the failed rule's, or the recognition text.
  std::string message;
  std::optional<rt::Point> abdomenCentre;  // C, once there is an abdomen (T1)
  std::optional<rt::Point> leftLegs;       // L, after T3
  std::optional<rt::Point> rightLegs;      // R, after T5
  std::optional<rt::Point> eyes;           // E, after C4
  std::optional<rt::Point> chelicerae;     // H, after C7
  // Every rule checked, in order, up to the failed one or the recognition.
  AnalysisCourse course;
  bool Recognised() const { return !failed.has_value(); }
};

// The whole chain: trunk, cephalothorax, then their relation; the first failure ends it.
Analysis Analyse(const PrimitiveTable& table);

// The groups each on their own: the message of the group's first failing rule, or nothing
// when all of its rules hold.
// The trunk group: abdomen, legs, abdomen pattern, stigmata, no wings (rules T1 to T10).
std::optional<std::string> TrunkFailure(const PrimitiveTable& table);
// The cephalothorax group: cephalothorax, eyes, chelicerae, no antennae (rules C1 to C10).
std::optional<std::string> CephalothoraxFailure(const PrimitiveTable& table);
// The two groups together: the cephalothorax sits on top of the abdomen (rule F1).
std::optional<std::string> RelationFailure(const PrimitiveTable& table);

}  // namespace syntrec
