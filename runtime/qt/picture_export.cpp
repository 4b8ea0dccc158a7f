/*
 * Turns the contents of a paint area into a raster image or an SVG document and hands the result
 * to a file or the clipboard. The raster route copies the backing image, the vector route replays
 * the recorded drawing operations, and both lay the window's background underneath first. Encoding
 * is done in memory, so a file is written in one call with finished bytes. Only the dialog route
 * shows a failure to the user; the saving function below it just returns the text.
 */
#include "qt/picture_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <string_view>

#include "core/filewrite.h"
#include "core/fpu.h"
#include "qt/message_box.h"
#include "qt/paint_area.h"
#include "qt/startup.h"
#include "qt/svg_canvas.h"
#include "core/translate.h"
#include "qt/language.h"

namespace rt {

namespace {

QColor BackgroundColor(const PaintBox& box) { return box.palette().color(box.backgroundRole()); }

QString FilterText(PictureFormat format) {
  return format == PictureFormat::Png
             ? Translated("PictureExport",
                          QT_TRANSLATE_NOOP("PictureExport", "Рисунок PNG (*.png)"))
             : Translated("PictureExport",
                          QT_TRANSLATE_NOOP("PictureExport", "Рисунок SVG (*.svg)"));
}

QString Suffix(PictureFormat format) {
  return format == PictureFormat::Png ? QStringLiteral("png") : QStringLiteral("svg");
}

}  // namespace

QString DefaultPictureFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // A platform can name no pictures folder, or one that was never created. The empty name is
  // tested first, because QDir takes an empty path as the current directory, which exists.
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QImage PictureImage(PaintBox& box) {
  fpu::FlagsKeeper keep;
  const QImage& drawing = box.image();
  // RGB32 has no alpha, so the result is opaque. Its pixels start out undefined, hence the fill
  // before the drawing. At ratio 1.5 an area 200 wide gives a picture 300 pixels wide.
  QImage picture(drawing.size(), QImage::Format_RGB32);
  // Drawn at the image's own ratio, one image pixel onto one picture pixel.
  picture.setDevicePixelRatio(drawing.devicePixelRatio());
  picture.fill(BackgroundColor(box));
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
  painter.fillRect(QRect(QPoint(0, 0), box.size()), BackgroundColor(box));
  // The family the screen really uses, which is not always the first one the font asks for.
  QFont font = box.TextFont();
  font.setFamily(QFontInfo(font).family());
  {
    SvgCanvas canvas(painter, font, box.size());
    box.Record().Replay(canvas);
  }
  // The generator writes the document when painting ends. Left to the painter's destructor, that
  // would come after the buffer is read below.
  painter.end();
  // The generator gives the size in millimetres, which viewers turn into pixels at different
  // resolutions; in pixels every viewer shows the paint area's size.
  QByteArray document = buffer.data();
  const qsizetype start = document.indexOf("<svg width=");
  const qsizetype end = document.indexOf("viewBox=", start);
  // Replaces everything from the width up to, but not including, viewBox: an area of 400 by 300
  // gets width="400" height="300". If either marker is missing, the document goes out with the
  // generator's own size.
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
  return Fill(Tr("PictureExport", "Не удалось сохранить рисунок в файл «%1»: %2"),
              {fileName.toStdString(), *reason});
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
  // The clipboard takes ownership of the data object, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

void SavePictureAs(PaintBox& box, QString& folder) {
  QFileDialog dialog(
      box.window(),
      Translated("PictureExport", QT_TRANSLATE_NOOP("PictureExport", "Сохранить рисунок")));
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
  // Remembered before the saving, so the next dialog starts here even when this save fails; a
  // cancelled dialog has already returned and leaves the folder alone.
  folder = QFileInfo(fileName).absolutePath();
  const PictureFormat chosen = dialog.selectedNameFilter() == FilterText(PictureFormat::Svg)
                                   ? PictureFormat::Svg
                                   : PictureFormat::Png;
  // The extension wins over the chosen type: "tree.svg" is saved as SVG even under the PNG filter,
  // while "tree.v2" names no known format and follows the filter.
  if (const auto message = SavePicture(box, fileName, FormatOfName(fileName).value_or(chosen)))
    ShowErrorBox(*message);
}

}  // namespace rt
