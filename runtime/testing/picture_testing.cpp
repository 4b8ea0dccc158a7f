/*
 * Compares pictures by their drawn colour instead of pixel for pixel, so that a saved SVG can be
 * checked against the screen although its edges are smoothed. A pixel is reduced to how far, and
 * in which direction, it lies from the background; a strong one then needs a similar one nearby in
 * the other picture. The SVG check first makes sure the data parses, then renders it at the screen
 * picture's size and matches both ways, to catch lost as well as added drawing.
 */
#include "testing/picture_testing.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "qt/paint_area.h"
#include "qt/picture_export.h"

namespace rt::testing {

namespace {

struct Ink {
  int strength;         // the largest channel difference from the background
  double direction[3];  // the channel differences divided by the strength
};

Ink InkOf(QRgb p, QRgb background) {
  const int d[3] = {qRed(p) - qRed(background), qGreen(p) - qGreen(background),
                    qBlue(p) - qBlue(background)};
  Ink ink{std::max({std::abs(d[0]), std::abs(d[1]), std::abs(d[2])}), {0, 0, 0}};
  // Red on white differs by (0,-255,-255): strength 255, direction (0,-1,-1). The half blend
  // (255,128,128) has strength 127 and the same direction. A pixel equal to the background has
  // strength 0 and skips the division.
  for (int i = 0; i < 3; ++i)
    ink.direction[i] = ink.strength == 0 ? 0 : double(d[i]) / ink.strength;
  return ink;
}

// Antialiasing blends a colour with the background: the blend points the same way from the
// background, only less far.
bool SameInk(const Ink& wanted, const Ink& found, double minShare) {
  // With a share of 0.4, a wanted strength of 255 accepts 102 and more.
  if (found.strength < minShare * wanted.strength) return false;
  for (int i = 0; i < 3; ++i)
    if (std::abs(wanted.direction[i] - found.direction[i]) > 0.35) return false;
  return true;
}

// The SVG rendered at `size` (the SVG draws its own background).
QImage RenderSvg(const QByteArray& svg, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QSvgRenderer renderer(svg);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  return image;
}

}  // namespace

int UnmatchedInk(const QImage& a, const QImage& b, QRgb background, int minInk, int radius,
                 double minShare) {
  int unmatched = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Ink wanted = InkOf(a.pixel(x, y), background);
      if (wanted.strength <= minInk) continue;
      bool found = false;
      // The search square is clamped to `b`, so a pixel of `a` lying further outside `b` than the
      // radius has no candidates and counts as unmatched. `!found` ends both loops at the first
      // match.
      for (int v = std::max(0, y - radius); !found && v <= std::min(b.height() - 1, y + radius);
           ++v)
        for (int u = std::max(0, x - radius); !found && u <= std::min(b.width() - 1, x + radius);
             ++u)
          found = SameInk(wanted, InkOf(b.pixel(u, v), background), minShare);
      unmatched += !found;
    }
  }
  return unmatched;
}

::testing::AssertionResult SvgShowsTheScreenPicture(PaintBox& box) {
  const QByteArray svg = PictureSvg(box);
  // The reader reports an error only once it gets there, so the whole text is read before asking.
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError())
    return ::testing::AssertionFailure() << "not XML: " << xml.errorString().toStdString();
  if (!QSvgRenderer(svg).isValid()) return ::testing::AssertionFailure() << "not SVG";

  const QImage screen = PictureImage(box).convertToFormat(QImage::Format_RGB32);
  // At the screen picture's resolution, that of the paint area's image.
  const QImage rendered = RenderSvg(svg, screen.size());
  const QRgb background = box.palette().color(box.backgroundRole()).rgb();
  const int lost = UnmatchedInk(screen, rendered, background, 96, 1, 0.4);
  const int added = UnmatchedInk(rendered, screen, background, 96, 1, 0.4);
  if (lost == 0 && added == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << lost << " drawn pixels of the screen are missing in the SVG, " << added
         << " pixels of the SVG are not on the screen";
}

}  // namespace rt::testing
