#include "qt/fields.h"

namespace rt {

void Uncheck(QRadioButton* button) {
  // A checked auto-exclusive button refuses to be unchecked directly.
  const bool exclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(exclusive);
}

}  // namespace rt
