#include "testing/golden.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <sstream>

#include "qt/memo.h"
#include "qt/paint_area.h"
#include "testing/recording_canvas.h"

namespace rt::testing {

namespace {

// A digest of the pixels themselves, so that it does not depend on how a PNG is compressed.
std::string PixelDigest(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int y = 0; y < argb.height(); ++y)
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)),
                                argb.width() * 4));
  return std::to_string(argb.width()) + "x" + std::to_string(argb.height()) + " " +
         hash.result().toHex().toStdString();
}

std::string OneLine(const QString& text) {
  QString s = text;
  s.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
  return s.toStdString();
}

bool WriteMode() { return qEnvironmentVariable("PATREC_GOLDEN_WRITE") == "1"; }

}  // namespace

void GoldenLog::Take(const std::string& step) {
  std::ostringstream out;
  out << "== " << step << "\n";
  const auto& boxes = boxes_.Boxes();
  for (; boxesSeen_ < boxes.size(); ++boxesSeen_) {
    const ShownBox& box = boxes[boxesSeen_];
    out << (box.kind == ShownBox::Kind::Error ? "error box " : "message box ") << box.caption
        << ": " << OneLine(QString::fromStdString(box.text)) << "\n";
  }
  out << "caption: " << OneLine(form_->windowTitle()) << "\n";
  for (QWidget* w : form_->findChildren<QWidget*>()) {
    const std::string name = w->objectName().toStdString();
    if (name.empty() || name.starts_with("qt_")) continue;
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
      out << name << " \"" << OneLine(button->text()) << "\"" << (button->isEnabled() ? "" : " disabled")
          << "\n";
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      out << name << " \"" << OneLine(label->text()) << "\"\n";
    } else if (auto* box = dynamic_cast<PaintBox*>(w)) {
      out << name << " described: "
          << OneLine(QString::fromStdString(AccessibleText(box, QAccessible::Description))) << "\n";
      out << name << " pixels: " << PixelDigest(box->image()) << "\n";
      RecordingCanvas ops;
      box->Record().Replay(ops);
      out << name << " drawing (" << ops.Ops().size() << " operations):\n";
      for (const std::string& op : ops.Ops()) out << "  " << op << "\n";
      pictures_[name] = box->image().convertToFormat(QImage::Format_ARGB32);
    }
  }
  text_ += out.str();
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
    for (const auto& [box, image] : pictures_)
      if (!image.save(base + "." + QString::fromStdString(box) + ".png"))
        return ::testing::AssertionFailure() << "cannot write the picture of " << box;
    return ::testing::AssertionSuccess();
  }
  if (!file.open(QIODevice::ReadOnly))
    return ::testing::AssertionFailure() << "no golden record " << file.fileName().toStdString()
                                         << " (PATREC_GOLDEN_WRITE=1 writes it)";
  const std::string expected = file.readAll().toStdString();
  if (expected != text_) {
    // The first line that differs, then both texts for the log.
    std::istringstream a(expected), b(text_);
    std::string la, lb;
    int line = 0;
    while (true) {
      const bool moreA = static_cast<bool>(std::getline(a, la));
      const bool moreB = static_cast<bool>(std::getline(b, lb));
      ++line;
      if (!moreA && !moreB) break;
      if (!moreA || !moreB || la != lb) break;
    }
    return ::testing::AssertionFailure()
           << name << ": line " << line << " differs\n  golden: " << (a ? la : "(end)")
           << "\n  now:    " << (b ? lb : "(end)");
  }
  for (const auto& [box, image] : pictures_) {
    const QImage golden(base + "." + QString::fromStdString(box) + ".png");
    if (golden.convertToFormat(QImage::Format_ARGB32) != image)
      return ::testing::AssertionFailure() << name << ": the picture of " << box << " differs";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace rt::testing
