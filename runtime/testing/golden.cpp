/*
 * Records what a form shows as text and pictures and compares the record with files kept from an
 * earlier run. Take appends the state of the form's widgets to text_, then TakeSteps walks through
 * the step window, if there is one, and appends to steps_. Matches comes last: it compares both
 * texts and the pictures with the files, or writes the files instead when the environment asks for
 * it. Long step records are thinned out, with digests standing for what is not listed.
 */
#include "testing/golden.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QScopeGuard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QAbstractSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <optional>
#include <sstream>

#include "qt/memo.h"
#include "qt/paint_area.h"
#include "qt/step_window.h"
#include "testing/recording_canvas.h"

namespace rt::testing {

namespace {

// A digest of the pixels themselves, so that it does not depend on how a PNG is compressed.
std::string PixelDigest(const QImage& image) {
  // One fixed format means four bytes to a pixel, which the row length below relies on, and equal
  // pixels give equal digests whatever format the image had.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int y = 0; y < argb.height(); ++y)
    hash.addData(
        QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
  // The size is part of the result because the bytes alone do not tell it: a 4 x 2 and a 2 x 4
  // image of one colour hash the same.
  return std::to_string(argb.width()) + "x" + std::to_string(argb.height()) + " " +
         hash.result().toHex().toStdString();
}

std::string OneLine(const QString& text) {
  QString s = text;
  // Backslashes go first; later, they would double the ones just put in for line breaks. A real
  // line break becomes \n and a typed backslash with n becomes \\n, so the two stay apart in the
  // record.
  s.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
  return s.toStdString();
}

// The first line where `now` departs from `golden`, both lines shown; nothing when they agree.
std::optional<std::string> FirstDifference(const std::string& golden, const std::string& now) {
  if (golden == now) return std::nullopt;
  std::istringstream a(golden), b(now);
  std::string la, lb;
  int line = 0;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreB = static_cast<bool>(std::getline(b, lb));
    ++line;
    if (!moreA && !moreB) break;
    if (!moreA || !moreB || la != lb) break;
  }
  // A stream whose getline failed tests false, which tells an ended text from an empty line. Texts
  // that differ only in a final line break both run out together, and the message shows "(end)"
  // twice.
  return "line " + std::to_string(line) + " differs\n  golden: " + (a ? la : "(end)") +
         "\n  now:    " + (b ? lb : "(end)");
}

// How many of a step picture's operations its record lists one by one.
constexpr std::size_t kListedOps = 200;
// How many steps of a long course its record lists one by one.
constexpr int kListedSteps = 40;

// Only the exact value 1 turns writing on; unset or anything else means comparing.
bool WriteMode() { return qEnvironmentVariable("PATREC_GOLDEN_WRITE") == "1"; }

}  // namespace

// Call it after each action of a test; `step` heads the entry in both records. The entries add up
// in text_ and steps_ until Matches reads them.
void GoldenLog::Take(const std::string& step) {
  std::ostringstream out;
  out << "== " << step << "\n";
  const auto& boxes = boxes_.Boxes();
  // boxesSeen_ outlives the call, so a message box is listed only under the first step taken after
  // it appeared.
  for (; boxesSeen_ < boxes.size(); ++boxesSeen_) {
    const ShownBox& box = boxes[boxesSeen_];
    out << (box.kind == ShownBox::Kind::Error ? "error box " : "message box ") << box.caption
        << ": " << OneLine(QString::fromStdString(box.text)) << "\n";
  }
  out << "caption: " << OneLine(form_->windowTitle()) << "\n";
  // The search goes through the whole widget tree, and the lines keep its order. Only named
  // widgets count; names beginning with qt_ are those Qt gives to its inner parts, such as the
  // line edit of a spin box.
  for (QWidget* w : form_->findChildren<QWidget*>()) {
    const std::string name = w->objectName().toStdString();
    if (name.empty() || name.starts_with("qt_")) continue;
    // The step window has a record of its own.
    if (w->window() != form_->window()) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (edit->parent() != nullptr && qobject_cast<QTableWidget*>(edit->parentWidget()) != nullptr)
        continue;
      out << name << " = " << OneLine(edit->text()) << "\n";
    } else if (auto* memo = dynamic_cast<Memo*>(w)) {
      out << name << " lines:\n";
      for (const std::string& line : memo->Lines()) out << "  |" << line << "\n";
    } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
      out << name << " " << grid->columnCount() << "x" << grid->rowCount() << ":\n";
      for (int r = 0; r < grid->rowCount(); ++r) {
        out << " ";
        for (int c = 0; c < grid->columnCount(); ++c) {
          const QTableWidgetItem* item = grid->item(r, c);
          // A cell never filled has no item and is recorded like one with empty text.
          out << " [" << (item == nullptr ? std::string() : OneLine(item->text())) << "]";
        }
        out << "\n";
      }
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      out << name << " row " << list->currentRow() << " of " << list->count() << "\n";
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      out << name << (radio->isChecked() ? " checked" : " unchecked")
          << (radio->isEnabled() ? "" : " disabled") << "\n";
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      out << name << " \"" << OneLine(button->text()) << "\""
          << (button->isEnabled() ? "" : " disabled") << "\n";
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      out << name << " \"" << OneLine(label->text()) << "\"\n";
    } else if (auto* box = dynamic_cast<PaintBox*>(w)) {
      out << name << " described: "
          << OneLine(QString::fromStdString(AccessibleText(box, QAccessible::Description))) << "\n";
      out << name << " pixels: " << PixelDigest(box->image()) << "\n";
      // The drawing is listed as operations besides the digest, so that a difference can be read
      // in the text and not only noticed.
      RecordingCanvas ops;
      box->Record().Replay(ops);
      out << name << " drawing (" << ops.Ops().size() << " operations):\n";
      for (const std::string& op : ops.Ops()) out << "  " << op << "\n";
      // A later step replaces the picture under the same name, so only the last one is compared as
      // an image; earlier ones are covered by their digests in the text. The format matches the
      // one Matches converts to.
      pictures_[name] = box->image().convertToFormat(QImage::Format_ARGB32);
    }
  }
  text_ += out.str();
  TakeSteps(step);
}

void GoldenLog::TakeSteps(const std::string& step) {
  // The step window is read while open and closed again, so that the keys of the next press
  // go where they went without it.
  QWidget* focus = QApplication::focusWidget();
  QWidget* window = OpenCourse(form_);
  if (window == nullptr) return;
  // Runs on every way out from here on. The focus widget was noted before the window opened,
  // because opening it can take the focus away.
  const auto back = qScopeGuard([&] {
    window->close();
    form_->window()->activateWindow();
    if (focus != nullptr) focus->setFocus();
    QApplication::processEvents();
  });
  std::ostringstream out;
  out << "== " << step << "\n";
  auto* table = window->findChild<QTableView*>("StepTable");
  auto* details = window->findChild<QPlainTextEdit*>("StepDetails");
  auto* picture = window->findChild<PaintBox*>("StepPicture");
  const QAbstractItemModel* model = table->model();
  const auto header = [&] {
    std::string line;
    for (int c = 0; c < model->columnCount(); ++c)
      line += " [" + OneLine(model->headerData(c, Qt::Horizontal).toString()) + "]";
    return line;
  };
  out << "columns:" << header() << "\n";
  // The step's own controls (a threshold, a cut), as the student reads them.
  const auto controls = [&](std::ostringstream& to) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      const std::string name = w->objectName().toStdString();
      if (name.empty() || name.starts_with("qt_") || !w->isVisibleTo(window)) continue;
      if (name == "StepHint" || name == "StepTable" || name == "StepDetails" ||
          name == "StepPicture")
        continue;
      if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (qobject_cast<QAbstractItemView*>(edit->parentWidget()) != nullptr) continue;
        to << "  " << name << " = " << OneLine(edit->text())
           << (edit->isEnabled() ? "" : " disabled") << "\n";
      } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        to << "  " << name << " = " << OneLine(spin->text()) << "\n";
      } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        to << "  " << name << (list->isEnabled() ? "" : " disabled") << ":\n";
        for (int i = 0; i < list->count(); ++i)
          to << "    " << OneLine(list->item(i)->text()) << "\n";
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        to << "  " << name << " \"" << OneLine(label->text()) << "\"\n";
      }
    }
  };
  // A long course by its first and last steps and some between them, and a digest of every
  // step's record.
  const int rows = model->rowCount();
  // Up to 80 steps are all listed. For 1000 the stride is 25: rows 0 to 19, every 25th row and the
  // last 20 rows, 980 to 999, are written out.
  const int stride = rows <= 2 * kListedSteps ? 1 : std::max(1, rows / kListedSteps);
  QCryptographicHash all(QCryptographicHash::Sha256);
  for (int row = 0; row < rows; ++row) {
    // Making the row current is what updates the details, the controls and the picture, through
    // the window's own signal. They can be read right after it because the signal is handled
    // within this call.
    table->setCurrentIndex(model->index(row, 0));
    std::ostringstream one;
    one << "step row " << row << ":";
    for (int c = 0; c < model->columnCount(); ++c)
      one << " [" << OneLine(model->data(model->index(row, c)).toString()) << "]";
    one << "\n";
    one << "  details: " << OneLine(details->toPlainText()) << "\n";
    one << "  described: "
        << OneLine(QString::fromStdString(AccessibleText(picture, QAccessible::Description)))
        << "\n";
    controls(one);
    RecordingCanvas ops;
    picture->Record().Replay(ops);
    one << "  drawing (" << ops.Ops().size() << " operations";
    // A long drawing (a sampled curve) by its first operations and a digest of all of them.
    if (ops.Ops().size() > kListedOps) {
      // The size plus one takes in the closing zero of each string, so the operations "ab", "c"
      // and "a", "bc" give different digests.
      QCryptographicHash hash(QCryptographicHash::Sha256);
      for (const std::string& op : ops.Ops())
        hash.addData(QByteArrayView(op.data(), op.size() + 1));
      one << ", digest " << hash.result().toHex().toStdString();
    }
    one << "):\n";
    for (std::size_t i = 0; i < ops.Ops().size() && i < kListedOps; ++i)
      one << "    " << ops.Ops()[i] << "\n";
    const std::string text = one.str();
    // Every step goes into the digest, listed or not, so a change in a step that is left out still
    // shows.
    all.addData(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (stride == 1 || row < kListedSteps / 2 || rows - row <= kListedSteps / 2 ||
        row % stride == 0)
      out << text;
  }
  // With a stride of 1 every step is written out, and a digest would add nothing.
  if (stride > 1)
    out << "all " << rows << " steps: digest " << all.result().toHex().toStdString() << "\n";
  steps_ += out.str();
}

::testing::AssertionResult GoldenLog::Matches(const std::string& folder,
                                              const std::string& name) const {
  const QString base = QString::fromStdString(folder + "/" + name);
  QFile file(base + ".txt");
  if (WriteMode()) {
    QDir().mkpath(QString::fromStdString(folder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return ::testing::AssertionFailure() << "cannot write " << file.fileName().toStdString();
    file.write(QByteArray::fromStdString(text_));
    QFile steps(base + ".steps.txt");
    // A form without a step window leaves steps_ empty; no steps file is written then, and none is
    // asked for when comparing.
    if (!steps_.empty()) {
      if (!steps.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return ::testing::AssertionFailure() << "cannot write " << steps.fileName().toStdString();
      steps.write(QByteArray::fromStdString(steps_));
    }
    for (const auto& [box, image] : pictures_)
      if (!image.save(base + "." + QString::fromStdString(box) + ".png"))
        return ::testing::AssertionFailure() << "cannot write the picture of " << box;
    return ::testing::AssertionSuccess();
  }
  if (!file.open(QIODevice::ReadOnly))
    return ::testing::AssertionFailure() << "no golden record " << file.fileName().toStdString()
                                         << " (PATREC_GOLDEN_WRITE=1 writes it)";
  if (const auto differs = FirstDifference(file.readAll().toStdString(), text_))
    return ::testing::AssertionFailure() << name << ": " << *differs;
  if (!steps_.empty()) {
    QFile steps(base + ".steps.txt");
    if (!steps.open(QIODevice::ReadOnly))
      return ::testing::AssertionFailure() << "no golden record " << steps.fileName().toStdString()
                                           << " (PATREC_GOLDEN_WRITE=1 writes it)";
    if (const auto differs = FirstDifference(steps.readAll().toStdString(), steps_))
      return ::testing::AssertionFailure() << name << " (step window): " << *differs;
  }
  for (const auto& [box, image] : pictures_) {
    // A file that is missing or cannot be read loads as a null image, which is unequal to a
    // picture with pixels and is reported as a difference.
    const QImage golden(base + "." + QString::fromStdString(box) + ".png");
    if (golden.convertToFormat(QImage::Format_ARGB32) != image)
      return ::testing::AssertionFailure() << name << ": the picture of " << box << " differs";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace rt::testing
