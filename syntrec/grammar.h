// The spider grammar: the chain of rules that decides whether the primitive table holds a
// cross spider. Each check returns the message of the first rule that fails, or nothing when
// all of its rules hold; showing the message is left to the window.
#pragma once

#include <optional>
#include <string>

#include "primitives.h"

namespace syntrec {

inline constexpr const char* kRecognisedText = "Объект распознан и является пауком-крестовиком.";

// The trunk group: abdomen, legs, abdomen pattern, stigmata, no wings (rules T1 to T10).
std::optional<std::string> TrunkFailure(const PrimitiveTable& table);
// The cephalothorax group: cephalothorax, eyes, chelicerae, no antennae (rules C1 to C10).
std::optional<std::string> CephalothoraxFailure(const PrimitiveTable& table);
// The two groups together: the cephalothorax sits on top of the abdomen (rule F1).
std::optional<std::string> RelationFailure(const PrimitiveTable& table);

// The one message of a whole analysis: the first failure in the order above, or the
// recognition text.
std::string AnalyseSpider(const PrimitiveTable& table);

}  // namespace syntrec
