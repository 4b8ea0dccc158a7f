// What the syntrec window shows and keeps, read off as a user and a screen reader find it, for
// window tests that compare the window before and after something: the state, the kinds'
// buttons, the picture's pixels and description.
#pragma once

#include <QImage>
#include <QRadioButton>
#include <string>

#include "form.h"
#include "qt/paint_area.h"
#include "testing/window_testing.h"

namespace syntrec::testing {

struct Shown {
  SyntrecState state;
  std::string buttons;  // per kind: "c" checked, "-" disabled, "." enabled and unchecked
  QImage picture;
  std::string description;
};

inline Shown ShownBy(TForm1& form) {
  Shown shown{form.State(), {}, {}, {}};
  for (int kind = 1; kind <= kKindCount; ++kind) {
    const auto* button =
        rt::testing::Find<QRadioButton>(&form, ("RadioButton" + std::to_string(kind)).c_str());
    shown.buttons += button->isChecked() ? 'c' : button->isEnabled() ? '.' : '-';
  }
  auto* paint = rt::testing::Find<rt::PaintBox>(&form, "PaintBox1");
  shown.picture = paint->image();
  shown.description = rt::testing::AccessibleText(paint, QAccessible::Description);
  return shown;
}

// What differs between two looks at the window, by name; empty when nothing does.
inline std::string Differences(const Shown& a, const Shown& b) {
  std::string differ;
  const auto note = [&](bool same, const char* what) {
    if (!same) differ += differ.empty() ? what : std::string(", ") + what;
  };
  note(a.state.Table == b.state.Table, "table");
  note(a.state.Drawn == b.state.Drawn, "parts drawn");
  note(a.state.Verdict == b.state.Verdict, "verdict");
  note(a.buttons == b.buttons, ("buttons " + a.buttons + " / " + b.buttons).c_str());
  note(a.picture == b.picture, "picture");
  note(a.description == b.description, "description");
  return differ;
}

}  // namespace syntrec::testing
