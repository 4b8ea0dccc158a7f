// The floating-point environment: round to nearest, and division by zero, invalid operations
// and overflow turned into FloatError. Hardware traps are never enabled: the flags are read
// after each step that can raise them, before its result is used.
#pragma once

namespace rt::fpu {

// Round to nearest with halves to even, flags cleared. Called once at start-up.
void Init();

// Forgets every raised flag; a handler calls it before its own arithmetic starts.
void Clear();

// Throws FloatError when division by zero, an invalid operation or an overflow was raised
// since the last Clear (in that order of precedence), clearing the flags first.
// Underflow and inexact results pass.
void Check();

// Keeps the flags of the programs' arithmetic away from the toolkit's own arithmetic: the
// flags raised while it lives are dropped, the ones raised before it are kept.
class FlagsKeeper {
 public:
  FlagsKeeper();
  ~FlagsKeeper();
  FlagsKeeper(const FlagsKeeper&) = delete;
  FlagsKeeper& operator=(const FlagsKeeper&) = delete;

 private:
  int saved_;
};

}  // namespace rt::fpu
