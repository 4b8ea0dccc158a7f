// Texts with a count in the window's language (the rest of the texts are core/translate.h's).
// The source holds the Russian forms for one, for a few and for many, separated by "|"
// ("%n точка|%n точки|%n точек"), each with %n where the count goes; the English translation
// gives its own forms, chosen by Qt's rules for English.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

// The form of the window's language for `n`, %n left in it; empty for "no translation".
using CountTranslator = std::string (*)(const char* context, const char* source, int64_t n);
// nullptr: the Russian forms as written.
void SetCountTranslator(CountTranslator translator);

// The text for the count `n`, each %n in it replaced by the count; without a translation the
// form Russian grammar takes for n (a missing form: the last one given). lupdate reads the call
// as QCoreApplication::translate with a count.
std::string Tr(const char* context, const char* source, std::nullptr_t, int64_t n);

}  // namespace rt
