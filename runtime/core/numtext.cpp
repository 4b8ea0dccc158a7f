/*
 * Converts numbers to text and back with one decimal separator, a global that both directions
 * share. Reading first checks the text and rewrites it with a point, then converts that form in
 * the C locale, so the process locale plays no part. Writing takes rounded digits and an exponent
 * from snprintf and lays them out itself. Text that does not parse throws ConvertError, and a
 * finite value too large for Real throws FloatError.
 */
#include "core/numtext.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/errors.h"

namespace rt {

namespace {

// Read and written without a lock, so it has to be set before other threads convert numbers.
char g_separator = '.';

// The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from counting as blanks.
bool IsBlank(char c) { return c != 0 && static_cast<unsigned char>(c) <= 0x20; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Trimmed(const std::string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// The C-locale form of a real text ("-12.5e3"), or an empty string when it is not one.
std::string CanonicalReal(const std::string& text) {
  const std::string t = Trimmed(text);
  std::string out;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) out += t[i++];
  std::size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) out += t[i++], ++digits;
  // Only the current separator is accepted: with ',' set, " -12,5e3 " becomes "-12.5e3", while
  // "12.5" stops at the point and fails the end check below.
  if (i < t.size() && t[i] == g_separator) {
    out += '.';
    ++i;
    while (i < t.size() && IsDigit(t[i])) out += t[i++], ++digits;
  }
  if (digits == 0) return {};
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) out += t[i++];
    std::size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) out += t[i++], ++expDigits;
    if (expDigits == 0) return {};
  }
  if (i != t.size()) return {};
  return out;
}

locale_t CLocale() {
  // Created on first use and kept for the life of the process, so it must not be freed by a
  // caller.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

[[noreturn]] void ThrowNotReal(const std::string& text) {
  throw ConvertError("'" + text + "' is not a valid floating point value");
}

}  // namespace

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string FloatToStr(Extended value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  return FloatToStrDigits(value, 15);
}

std::string FloatToStrDigits(Extended value, int significant) {
  // Correctly rounded: "-d.dddddddddddddde+x".
  char buf[80];
  std::snprintf(buf, sizeof buf, "%.*Le", significant - 1, value);
  const std::string s(buf);
  const bool negative = s[0] == '-';
  const std::size_t first = negative ? 1 : 0;
  const std::size_t ePos = s.find('e');
  std::string digits = s.substr(first, 1) + s.substr(first + 2, ePos - first - 2);
  // This is the exponent after rounding, so 999999999999999.9 at 15 digits arrives here as 1 with
  // exponent 15 and is written 1E15.
  const int exponent = std::atoi(s.c_str() + ePos + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0) {
      out += "0";
      out += g_separator;
      // 0.00012 has digits "12" and exponent -4, so three zeros go between the separator and the
      // digits.
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else {
      const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
      // Zeros dropped above are put back where they hold a place: 1200 has digits "12" and four
      // whole places, so two zeros follow.
      if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
      } else {
        out += digits.substr(0, whole);
        out += g_separator;
        out += digits.substr(whole);
      }
    }
  } else {
    out += digits[0];
    if (digits.size() > 1) {
      out += g_separator;
      out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
  }
  return out;
}

Extended StrToFloat(const std::string& text) {
  const std::string canonical = CanonicalReal(text);
  if (canonical.empty()) ThrowNotReal(text);
  errno = 0;
  const Extended value = strtold_l(canonical.c_str(), nullptr, CLocale());
  // The canonical form holds no word for infinity, so an infinite result can only mean overflow.
  if (std::isinf(value)) ThrowNotReal(text);
  return value;
}

int32_t StrToInt(const std::string& text) {
  const std::string t = Trimmed(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  int64_t magnitude = 0;
  const std::size_t start = i;
  for (; i < t.size() && IsDigit(t[i]); ++i) {
    magnitude = magnitude * 10 + (t[i] - '0');
    // Stopping here keeps the 64-bit magnitude from overflowing on long input, and leaves i short
    // of the end so that the check below throws. 2^31 itself passes, because -2147483648 is valid.
    if (magnitude > int64_t{1} << 31) break;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (i == start || i != t.size() || value > std::numeric_limits<int32_t>::max() ||
      value < std::numeric_limits<int32_t>::min())
    throw ConvertError("''" + text + "'' is not a valid integer value");
  return static_cast<int32_t>(value);
}

Real ToReal(Extended value) {
  // NaN and infinities skip this check and convert as they are; only a finite value can raise the
  // overflow error.
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<Real>::max()) {
    // Values that round down to the largest double still fit.
    const Real rounded = static_cast<Real>(value);
    if (std::isinf(rounded)) throw FloatError(kOverflowText);
    return rounded;
  }
  return static_cast<Real>(value);
}

}  // namespace rt
