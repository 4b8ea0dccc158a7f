/*
 * Both kinds of box go through one function, which hands the text to a recorder if one is set and
 * otherwise blocks in a modal box.
 */
#include "qt/message_box.h"

#include <QMessageBox>
#include <QScreen>

#include "core/errors.h"
#include "core/fpu.h"
#include "qt/startup.h"

namespace rt {

namespace {

// A message box stands in the middle of the screen, not of the window that raised it.
class CentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    // The base class goes first, since QDialog places the box itself on show and would undo the
    // move.
    QMessageBox::showEvent(event);
    const QRect area = screen()->availableGeometry();
    // On a 1920 by 1080 area at the origin, a 400 by 200 box moves to (959 - 199, 539 - 99) =
    // (760, 440).
    move(area.center() - rect().center());
  }
};

std::function<void(const ShownBox&)> g_recorder;

void ShowBox(ShownBox::Kind kind, const std::string& text) {
  if (g_recorder) {
    g_recorder(ShownBox{kind, ProgramTitle().toStdString(), text});
    return;
  }
  fpu::FlagsKeeper keep;
  CentredBox box(kind == ShownBox::Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                 ProgramTitle(), QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace

void ShowMessage(const std::string& text) { ShowBox(ShownBox::Kind::Message, text); }

void ShowErrorBox(const std::string& raisedText) {
  ShowBox(ShownBox::Kind::Error, ErrorBoxText(raisedText));
}

void SetBoxRecorder(std::function<void(const ShownBox&)> recorder) {
  // An empty recorder brings the real boxes back.
  g_recorder = std::move(recorder);
}

}  // namespace rt
