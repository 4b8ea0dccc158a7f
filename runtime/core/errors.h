// The errors a handler can raise and leave to the application to show: a text that is not a
// number, and the floating-point errors of the programs' own arithmetic; and the failure a
// computation's result keeps of one, which the window shows once it has shown the rest.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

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

// An error that stopped a computation midway, kept in its result so that the window can show
// what was completed and then the error's box with the text as raised.
struct Failure {
  enum class Kind { Conversion, FloatingPoint } kind;
  std::string text;  // as raised, without the error box's full stop
  friend bool operator==(const Failure&, const Failure&) = default;
};

// The heap bytes a text holds: none while it fits inside the string itself.
inline std::size_t HeapBytes(const std::string& text) {
  return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

// Throws the kept error again, ConvertError or FloatError with the same text: for drawing code
// handed a result that stopped before what it draws.
[[noreturn]] void Raise(const Failure& failure);

// Runs `step`; the ConvertError or FloatError that stops it becomes its failure.
template <class Step>
std::optional<Failure> FailureOf(Step&& step) {
  try {
    std::forward<Step>(step)();
  } catch (const ConvertError& e) {
    return Failure{Failure::Kind::Conversion, e.what()};
  } catch (const FloatError& e) {
    return Failure{Failure::Kind::FloatingPoint, e.what()};
  }
  return std::nullopt;
}

// The text of the error box: a full stop is added when the last character's code lies above
// that of ".".
std::string ErrorBoxText(const std::string& raised);

}  // namespace rt
