// The canvas's plain values as the toolkit's: colours and rectangles.
#pragma once

#include <QColor>
#include <QRectF>

#include "core/canvas.h"
#include "core/geometry.h"

namespace rt {

inline QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }
inline QRectF ToQRectF(const Rect& r) { return QRectF(r.x, r.y, r.width, r.height); }

}  // namespace rt
