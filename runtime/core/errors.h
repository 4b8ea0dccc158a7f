// The errors a handler can raise and leave to the application to show: a text that is not a
// number, and the floating-point errors of the programs' own arithmetic.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// Base of every error the application shows in its error box; what() is the text as raised.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConvertError : public Error {
 public:
  using Error::Error;
};

class FloatError : public Error {
 public:
  using Error::Error;
};

inline constexpr const char* kDivByZeroText = "Floating point division by zero";
inline constexpr const char* kInvalidOpText = "Invalid floating point operation";
inline constexpr const char* kOverflowText = "Floating point overflow";

// The text of the error box: a full stop is added when the last character's code lies above
// that of ".".
std::string ErrorBoxText(const std::string& raised);

}  // namespace rt
