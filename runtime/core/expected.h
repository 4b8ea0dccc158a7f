// A computation's value or the reason it has none, for calls whose failure is an answer rather
// than an error: reading a data file gives the data or where and why it is none. A variant
// underneath, so std::get and std::get_if read it too.
#pragma once

#include <utility>
#include <variant>

namespace rt {

template <class Value, class Reason>
class Expected : public std::variant<Value, Reason> {
 public:
  using std::variant<Value, Reason>::variant;

  bool has_value() const { return this->index() == 0; }
  explicit operator bool() const { return has_value(); }

  Value& value() { return std::get<0>(*this); }
  const Value& value() const { return std::get<0>(*this); }
  Value& operator*() { return value(); }
  const Value& operator*() const { return value(); }
  Value* operator->() { return &value(); }
  const Value* operator->() const { return &value(); }

  const Reason& error() const { return std::get<1>(*this); }
};

}  // namespace rt
