// Helpers for tests of taken-away pictures: rendering a saved SVG and comparing it with what
// the screen shows, allowing for the antialiasing of the rendering.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

namespace rt {
class PaintBox;
}

namespace rt::testing {

// Counts the pixels of `a` that differ from `background` by more than `minInk` in some channel
// and have no pixel in `b` at most `radius` away of the same colour or a blend of it with the
// background that keeps at least `minShare` of its difference from the background.
int UnmatchedInk(const QImage& a, const QImage& b, QRgb background, int minInk, int radius,
                 double minShare);

// The paint area's SVG parses as XML and as SVG, and rendered at the resolution of the screen's
// picture it shows the same lines, dots and texts. Antialiasing spreads a rendered line over two
// pixels, each a blend of its colour with the background, and moves a glyph's edges; so each
// strongly drawn pixel (more than 96 from the background in a channel) of either picture needs,
// within one pixel in the other, its colour or a blend keeping at least 40% of it.
::testing::AssertionResult SvgShowsTheScreenPicture(PaintBox& box);

}  // namespace rt::testing
