// Number text: numbers to and from the texts of edit fields, grid cells, list items and memo
// lines. Texts are UTF-8. Reals use the user's decimal separator, which the application takes
// from the system locale at start-up (and tests set directly).
#pragma once

#include <cstdint>
#include <string>

#include "core/extended.h"

namespace rt {

char DecimalSeparator();
void SetDecimalSeparator(char separator);

// General format: at most 15 significant digits, trailing zeros dropped; fixed notation for
// magnitudes from 0.00001 with at most 15 digits before the separator, otherwise scientific
// with a capital E and the shortest exponent (2E-6, 1E20, 1,5E-7).
std::string FloatToStr(Extended value);
// The same notation with `significant` digits (1 to 20), for a finite value: where 15 digits do
// not tell a number apart from its neighbours.
std::string FloatToStrDigits(Extended value, int significant);
std::string IntToStr(int64_t value);

// Optional blanks, optional sign, digits with at most one decimal separator (digits may be
// missing on one side of it, not on both), optional exponent, optional blanks. Read straight
// into Extended, correctly rounded. Anything else, or a value beyond the Extended range,
// throws ConvertError "'<text>' is not a valid floating point value".
Extended StrToFloat(const std::string& text);

// Optional blanks, optional sign, decimal digits, optional blanks, within 32 bits; otherwise
// ConvertError "''<text>'' is not a valid integer value".
int32_t StrToInt(const std::string& text);

// An Extended stored into a Real: rounded once; beyond the Real range FloatError
// "Floating point overflow".
Real ToReal(Extended value);

}  // namespace rt
