#include "picture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <vector>

#include "application.h"
#include "controls.h"
#include "filewrite.h"
#include "fpu.h"
#include "geometry.h"
#include "paintbox.h"

namespace rt {

namespace {

// Draws the canvas operations as vectors with a painter whose unit is one pixel of the paint
// area: pixel (x, y) is the square from (x, y) to (x + 1, y + 1), so a one-pixel pen through
// pixel centres covers the same pixels the paint area sets. Consecutive lines of one colour
// become one polyline; like the paint area's, it leaves out its last pixel.
class VectorCanvas : public Canvas {
 public:
  VectorCanvas(QPainter& painter, const QFont& font, QSize size)
      : painter_(painter), font_(font), size_(size) {}
  ~VectorCanvas() override { Flush(); }
  VectorCanvas(const VectorCanvas&) = delete;
  VectorCanvas& operator=(const VectorCanvas&) = delete;

  void SetPenColor(Color c) override {
    if (!(c == pen_)) Flush();
    pen_ = c;
  }
  Color PenColor() const override { return pen_; }
  void SetBrushColor(Color c) override { brush_ = c; }
  Color BrushColor() const override { return brush_; }

  void MoveTo(int32_t x, int32_t y) override {
    Flush();
    x_ = x, y_ = y;
  }

  void LineTo(int32_t x, int32_t y) override {
    const int64_t x0 = x_, y0 = y_;
    x_ = x, y_ = y;
    if (x0 == x && y0 == y) return;
    const auto far = [](int64_t v, int64_t size) { return v < -kFar || v > size + kFar; };
    if (far(x0, size_.width()) || far(x, size_.width()) || far(y0, size_.height()) ||
        far(y, size_.height())) {
      Flush();
      double fx0 = x0, fy0 = y0, fx1 = x, fy1 = y;
      if (!ClipSegment(fx0, fy0, fx1, fy1, -2, -2, size_.width() + 1, size_.height() + 1)) return;
      points_ = {QPointF(fx0, fy0), QPointF(fx1, fy1)};
      Flush();
      return;
    }
    if (points_.empty()) points_.emplace_back(x0, y0);
    points_.emplace_back(x, y);
  }

  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    Flush();
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 < 0 || y2 < 0 || x1 > size_.width() || y1 > size_.height()) return;
    painter_.setPen(Pen());
    painter_.setBrush(ToQColor(brush_));
    painter_.drawEllipse(Box(x1, y1, x2, y2));
  }

  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override {
    Flush();
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 < 0 || y2 < 0 || x1 > size_.width() || y1 > size_.height()) return;
    const QRectF box = Box(x1, y1, x2, y2);
    const double cx = (static_cast<double>(x1) + x2) / 2, cy = (static_cast<double>(y1) + y2) / 2;
    const double a = box.width() / 2, b = box.height() / 2;
    const double start = ArcAngle(cx, cy, a, b, x3, y3);
    double span = ArcAngle(cx, cy, a, b, x4, y4) - start;
    while (span <= 0) span += 360;
    painter_.setPen(Pen());
    painter_.setBrush(Qt::NoBrush);
    painter_.drawArc(box, static_cast<int>(std::lround(start * 16)),
                     static_cast<int>(std::lround(span * 16)));
  }

  void TextOut(int32_t x, int32_t y, const std::string& text) override {
    Flush();
    const QString s = QString::fromStdString(text);
    const QFontMetrics metrics(font_);
    const int64_t w = metrics.horizontalAdvance(s), h = metrics.height();
    if (x > size_.width() || y > size_.height() || x + w < 0 || y + h < 0) return;
    painter_.fillRect(QRect(x, y, static_cast<int>(w), static_cast<int>(h)), ToQColor(brush_));
    painter_.setFont(font_);
    painter_.setPen(ToQColor(clWindowText));
    painter_.drawText(QPointF(x, static_cast<double>(y) + metrics.ascent()), s);
  }

 private:
  QPen Pen() const { return QPen(ToQColor(pen_), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

  // The outline through the centres of the pixels the paint area's ellipse covers.
  static QRectF Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return QRectF(x1 + 0.5, y1 + 0.5, static_cast<double>(x2) - x1 - 1,
                  static_cast<double>(y2) - y1 - 1);
  }

  void Flush() {
    if (points_.size() < 2) {
      points_.clear();
      return;
    }
    // The last pixel is left out: the polyline ends one pixel step before its last point.
    const QPointF last = points_.back(), previous = points_[points_.size() - 2];
    const QPointF d = last - previous;
    const double step = std::max(std::abs(d.x()), std::abs(d.y()));
    points_.back() = last - d / step;
    for (QPointF& p : points_) p += QPointF(0.5, 0.5);
    const bool dot = std::all_of(points_.begin(), points_.end(),
                                 [&](const QPointF& p) { return p == points_.front(); });
    if (dot) {
      painter_.fillRect(QRectF(points_.front() - QPointF(0.5, 0.5), QSizeF(1, 1)), ToQColor(pen_));
    } else {
      painter_.setPen(Pen());
      painter_.setBrush(Qt::NoBrush);
      painter_.drawPolyline(points_.data(), static_cast<int>(points_.size()));
    }
    points_.clear();
  }

  QPainter& painter_;
  QFont font_;
  QSize size_;
  Color pen_ = clBlack;
  Color brush_ = clWhite;
  int32_t x_ = 0, y_ = 0;
  std::vector<QPointF> points_;
};

QColor Background(const PaintBox& box) { return box.palette().color(box.backgroundRole()); }

// Whether the focus is in a control that has its own Ctrl+C and context menu for its text.
bool TextHasFocus() {
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
        qobject_cast<QTableView*>(w))
      return true;
    if (w->isWindow()) break;
  }
  return false;
}

QString FilterText(PictureFormat format) {
  return format == PictureFormat::Png ? QStringLiteral("Рисунок PNG (*.png)")
                                      : QStringLiteral("Рисунок SVG (*.svg)");
}

// The user's pictures folder, or the home folder where there is none.
QString DefaultSaveFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QString Suffix(PictureFormat format) {
  return format == PictureFormat::Png ? QStringLiteral("png") : QStringLiteral("svg");
}

// The keys and the menu of one paint area.
class PictureOffer : public QObject {
 public:
  PictureOffer(PaintBox* box, PictureMenu opens)
      : QObject(box), box_(box), opens_(opens), saveFolder_(DefaultSaveFolder()) {
    menu_ = new QMenu(box);
    QAction* copy = menu_->addAction(QString::fromUtf8(kCopyPictureText));
    copy->setObjectName("CopyPicture");
    // Shown beside the item as a hint: an action only in a context menu has no key of its
    // own, the key is the window-wide shortcut below.
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QAction* save = menu_->addAction(QString::fromUtf8(kSavePictureText));
    save->setObjectName("SavePicture");
    connect(copy, &QAction::triggered, this,
            [this] { RunHandler([this] { CopyPicture(*box_); }); });
    connect(save, &QAction::triggered, this,
            [this] { RunHandler([this] { SavePictureAs(*box_, saveFolder_); }); });

    AddKey(QKeySequence::Copy, [this] { RunHandler([this] { CopyPicture(*box_); }); });
    AddKey(QKeySequence(Qt::SHIFT | Qt::Key_F10), [this] { OpenFromKeyboard(); });
    AddKey(QKeySequence(Qt::Key_Menu), [this] { OpenFromKeyboard(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateKeys(); });
    UpdateKeys();

    box->installEventFilter(this);
    window_ = box->window();
    if (window_ != box) window_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) return false;
    const auto* context = static_cast<QContextMenuEvent*>(event);
    if (watched == box_ && context->reason() == QContextMenuEvent::Mouse) {
      if (opens_ == PictureMenu::KeyboardOnly) return false;
      menu_->popup(context->globalPos());
      return true;
    }
    // The Menu key arrives here from the control with the focus, when that control has no
    // menu of its own.
    if (watched == window_ && context->reason() == QContextMenuEvent::Keyboard && !TextHasFocus()) {
      OpenFromKeyboard();
      return true;
    }
    return false;
  }

 private:
  // A key of the whole window.
  void AddKey(const QKeySequence& key, std::function<void()> action) {
    auto* shortcut = new QShortcut(key, box_);
    connect(shortcut, &QShortcut::activated, this, [action = std::move(action)] {
      if (!TextHasFocus()) action();
    });
    keys_.push_back(shortcut);
  }

  // The keys are off while a text control has the focus, so that the control gets them.
  void UpdateKeys() {
    const bool on = !TextHasFocus();
    for (QShortcut* key : keys_) key->setEnabled(on);
  }

  void OpenFromKeyboard() {
    if (menu_->isVisible()) return;
    menu_->popup(box_->mapToGlobal(box_->rect().center()));
  }

  PaintBox* box_;
  PictureMenu opens_;
  QWidget* window_ = nullptr;
  QMenu* menu_ = nullptr;
  std::vector<QShortcut*> keys_;
  // Where the next save starts: the folder of the last one while the program runs.
  QString saveFolder_;
};

}  // namespace

QImage PictureImage(PaintBox& box) {
  fpu::FlagsKeeper keep;
  const QImage& drawing = box.image();
  QImage picture(drawing.size(), QImage::Format_RGB32);
  // Drawn at the image's own ratio, one image pixel onto one picture pixel.
  picture.setDevicePixelRatio(drawing.devicePixelRatio());
  picture.fill(Background(box));
  QPainter(&picture).drawImage(0, 0, drawing);
  return picture;
}

QByteArray PictureSvg(PaintBox& box) {
  fpu::FlagsKeeper keep;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(box.size());
  svg.setViewBox(QRect(QPoint(0, 0), box.size()));
  svg.setTitle(box.window()->windowTitle());
  svg.setDescription(ProgramTitle());
  QPainter painter(&svg);
  painter.fillRect(QRect(QPoint(0, 0), box.size()), Background(box));
  // The family the screen really uses, which is not always the first one the font asks for.
  QFont font = box.TextFont();
  font.setFamily(QFontInfo(font).family());
  {
    VectorCanvas canvas(painter, font, box.size());
    box.Record().Replay(canvas);
  }
  painter.end();
  // The generator gives the size in millimetres, which viewers turn into pixels at different
  // resolutions; in pixels every viewer shows the paint area's size.
  QByteArray document = buffer.data();
  const qsizetype start = document.indexOf("<svg width=");
  const qsizetype end = document.indexOf("viewBox=", start);
  if (start >= 0 && end > start) {
    document.replace(
        start, end - start,
        QString("<svg width=\"%1\" height=\"%2\"\n ").arg(box.width()).arg(box.height()).toUtf8());
  }
  return document;
}

std::optional<PictureFormat> FormatOfName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == "png") return PictureFormat::Png;
  if (suffix == "svg") return PictureFormat::Svg;
  return std::nullopt;
}

std::optional<std::string> SavePicture(PaintBox& box, const QString& fileName,
                                       PictureFormat format) {
  QByteArray bytes;
  if (format == PictureFormat::Png) {
    fpu::FlagsKeeper keep;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PictureImage(box).save(&buffer, "PNG");
  } else {
    bytes = PictureSvg(box);
  }
  const auto reason = WriteWholeFile(QFile::encodeName(fileName).toStdString(),
                                     std::string_view(bytes.constData(), bytes.size()));
  if (!reason) return std::nullopt;
  return "Не удалось сохранить рисунок в файл «" + fileName.toStdString() + "»: " + *reason;
}

void CopyPicture(PaintBox& box) {
  const QImage picture = PictureImage(box);
  auto* data = new QMimeData;
  data->setImageData(picture);
  QByteArray png;
  {
    fpu::FlagsKeeper keep;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
  }
  data->setData(QStringLiteral("image/png"), png);
  QGuiApplication::clipboard()->setMimeData(data);
}

void SavePictureAs(PaintBox& box, QString& folder) {
  QFileDialog dialog(box.window(), QString::fromUtf8(kSavePictureText).chopped(1));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({FilterText(PictureFormat::Png), FilterText(PictureFormat::Svg)});
  dialog.setDirectory(folder);
  dialog.setDefaultSuffix(Suffix(PictureFormat::Png));
  dialog.selectFile(ProgramTitle().toLower() + ".png");
  // A name typed without an extension gets the one of the chosen type.
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(Suffix(
            filter == FilterText(PictureFormat::Svg) ? PictureFormat::Svg : PictureFormat::Png));
      });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString fileName = dialog.selectedFiles().front();
  folder = QFileInfo(fileName).absolutePath();
  const PictureFormat chosen = dialog.selectedNameFilter() == FilterText(PictureFormat::Svg)
                                   ? PictureFormat::Svg
                                   : PictureFormat::Png;
  if (const auto message = SavePicture(box, fileName, FormatOfName(fileName).value_or(chosen)))
    ShowErrorBox(*message);
}

void OfferPicture(PaintBox* box, PictureMenu opens) { new PictureOffer(box, opens); }

}  // namespace rt
