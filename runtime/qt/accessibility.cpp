#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include "qt/paint_area.h"
#include "qt/language.h"

namespace rt {

namespace {

// Screen readers get the window, the paint areas and the framed radio buttons through these
// properties, read by one accessibility factory: a role of its own, or the frame to belong to.
constexpr char kRoleProperty[] = "rtAccessibleRole";
constexpr char kFrameProperty[] = "rtFrame";

// The interfaces the factory makes, told apart from those Qt made before.
class OwnAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
};

// A radio button belonging to the group of the frame it lies over: the frame is its label, as a
// group box is for the radio buttons inside it. Otherwise it reads as Qt reads radio buttons.
class FramedRadioButton : public OwnAccessible {
 public:
  FramedRadioButton(QRadioButton* button, const QGroupBox* frame)
      : OwnAccessible(button, QAccessible::RadioButton), frame_(frame) {}

  QString text(QAccessible::Text t) const override {
    // Not the widget's default: that would name it after a group box it lies in.
    if (t == QAccessible::Name) {
      const QString name = Button()->accessibleName();
      return name.isEmpty() ? QString(Button()->text()).remove('&') : name;
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    state.pressed = Button()->isDown();
    return state;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto relations = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) && frame_ != nullptr) {
      QAccessibleInterface* frame =
          QAccessible::queryAccessibleInterface(const_cast<QGroupBox*>(frame_.data()));
      if (frame != nullptr) relations.prepend({frame, QAccessible::Label});
    }
    return relations;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (Button()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == toggleAction() || action == pressAction()) {
      Button()->setFocus();
      Button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }

  QPointer<const QGroupBox> frame_;
};

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (const QVariant role = widget->property(kRoleProperty); role.isValid())
    return new OwnAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
  const auto* frame =
      qobject_cast<const QGroupBox*>(widget->property(kFrameProperty).value<QObject*>());
  auto* radio = qobject_cast<QRadioButton*>(widget);
  if (frame != nullptr && radio != nullptr) return new FramedRadioButton(radio, frame);
  return nullptr;
}

// Marks `widget` for the factory. Qt has already made and kept an interface for it (any change
// of its text asks for one), so that one is dropped and the next request goes to the factory.
void UseOwnAccessible(QWidget* widget, const char* property, const QVariant& value) {
  QAccessible::installFactory(AccessibleFactory);  // once: Qt ignores it when installed
  widget->setProperty(property, value);
  QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget);
  if (old != nullptr && dynamic_cast<OwnAccessible*>(old) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

}  // namespace

void ReadAsWindow(QWidget* form) {
  UseOwnAccessible(form, kRoleProperty, static_cast<int>(QAccessible::Window));
}

void NameByLabel(QWidget* field, QLabel* label, std::initializer_list<const QGroupBox*> within) {
  label->setBuddy(field);
  QStringList parts;
  for (const QGroupBox* group : within) parts << group->title().simplified();
  QString own = label->text().simplified();
  while (own.endsWith('=') || own.endsWith(':')) own.chop(1);
  parts << own.trimmed();
  field->setAccessibleName(parts.join(", "));
}

void JoinFrame(const QGroupBox* frame, std::initializer_list<QRadioButton*> buttons) {
  for (QRadioButton* button : buttons)
    UseOwnAccessible(button, kFrameProperty,
                     QVariant::fromValue(static_cast<QObject*>(const_cast<QGroupBox*>(frame))));
}

void NamePicture(PaintBox* box, const QString& name) {
  UseOwnAccessible(box, kRoleProperty, static_cast<int>(QAccessible::Graphic));
  box->setAccessibleName(name);
  DescribePicture(box, {});
}

void DescribePicture(PaintBox* box, const std::string& description) {
  box->setAccessibleDescription(description.empty() ? Translated("Accessibility", kEmptyPictureText)
                                                    : QString::fromStdString(description));
}

}  // namespace rt
