// For tests: whether a call throws an error of a given type with a given text, as one check
// that says what happened instead when it does not; and a kept failure as a check prints it.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <ostream>
#include <string>

#include "core/errors.h"

namespace rt::testing {

// EXPECT_TRUE(ThrowsText<rt::FloatError>([&] { ... }, rt::kOverflowText));
template <class Error, class Call>
::testing::AssertionResult ThrowsText(Call&& call, const std::string& text) {
  try {
    call();
  } catch (const Error& e) {
    if (e.what() == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "threw the text \"" << e.what() << "\", not \"" << text << "\"";
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << "threw another error: \"" << e.what() << "\"";
  }
  return ::testing::AssertionFailure() << "threw nothing, not \"" << text << "\"";
}

}  // namespace rt::testing

namespace rt {

// Found by GoogleTest beside Failure, so that a failed comparison shows kind and text.
inline void PrintTo(const Failure& failure, std::ostream* out) {
  *out << (failure.kind == Failure::Kind::Conversion ? "Conversion" : "FloatingPoint") << " \""
       << failure.text << "\"";
}

}  // namespace rt
