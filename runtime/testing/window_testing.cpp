/*
 * Drives windows through Qt's test events as a user at the keyboard and mouse would, and captures
 * the message boxes that come up. The application object must exist before any widget, and a
 * window should be activated before keys are sent, since they go to whichever widget has the focus
 * and the helpers throw when none has. Boxes are captured either by a recorder hook or by a timer
 * that presses OK on a real modal box.
 */
#include "testing/window_testing.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace rt::testing {

QApplication& App() {
  // QApplication keeps references to argc and argv, so they are static and outlive it.
  static int argc = 1;
  static char name[] = "tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // The platform is chosen while QApplication is constructed, so the variable is set before; a
    // value already given is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* a = new QApplication(argc, argv);
    InitPlatform();
    return a;
  }();
  return *app;
}

void Type(QLineEdit* edit, const std::string& text) {
  edit->setFocus();
  edit->selectAll();
  // Cleared on its own, so that an empty `text`, which sends no keys, still empties the field.
  edit->del();
  QTest::keyClicks(edit, QString::fromStdString(text));
}

void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

void Activate(QWidget* form) {
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form))
    throw std::runtime_error("the window does not become active");
}

void Key(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) throw std::runtime_error("no widget has the focus");
  QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

QWidget* OpenStepWindow(QWidget* form) {
  Key(Qt::Key_T, Qt::ControlModifier);
  QWidget* steps = form->findChild<QWidget*>("StepWindow");
  EXPECT_NE(steps, nullptr) << "Ctrl+T opened no step window";
  if (steps != nullptr) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(steps));
  }
  return steps;
}

void TypeKeys(const std::string& text) {
  // Each key goes where the focus is then: the first one may open a cell editor.
  for (const QChar c : QString::fromStdString(text)) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) throw std::runtime_error("no widget has the focus");
    QTest::keyClicks(focus, QString(c));
  }
}

std::string FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus == nullptr ? std::string() : focus->objectName().toStdString();
}

std::vector<std::string> TabWalk(int count, bool backwards) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier.
    Key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    names.push_back(FocusName());
  }
  return names;
}

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (iface == nullptr) throw std::runtime_error("no accessible interface");
  return iface;
}

std::string AccessibleText(QWidget* widget, QAccessible::Text text) {
  return Accessible(widget)->text(text).toStdString();
}

BoxRecorder::BoxRecorder() {
  // The hook captures `this`, so the destructor has to clear it before the object is gone.
  SetBoxRecorder([this](const ShownBox& box) { boxes_.push_back(box); });
}

BoxRecorder::~BoxRecorder() { SetBoxRecorder({}); }

std::vector<std::string> BoxRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const ShownBox& box : boxes_) texts.push_back(box.text);
  return texts;
}

ModalBox AcceptModalBox(const std::function<void()>& trigger) {
  ModalBox seen;
  QTimer poll;
  poll.setInterval(20);
  // trigger() does not return while a modal box is open; the timer fires inside the box's own
  // event loop. If several boxes come up in turn, the last one read is returned.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.caption = box->windowTitle().toStdString();
    seen.text = box->text().toStdString();
    seen.hasErrorIcon = box->icon() == QMessageBox::Critical;
    box->button(QMessageBox::Ok)->click();
  });
  poll.start();
  trigger();
  poll.stop();
  return seen;
}

}  // namespace rt::testing
