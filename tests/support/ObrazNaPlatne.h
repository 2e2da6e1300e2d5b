#pragma once

#include "display/Canvas.h"

#include <QImage>
#include <QPoint>

// Whether the canvas shows exactly `obrazek` with its top left corner at `kde`.
inline bool platnoUkazuje(const Canvas& canvas, QPoint kde, const QImage& obrazek) {
  for (int y = 0; y < obrazek.height(); ++y)
    for (int x = 0; x < obrazek.width(); ++x)
      if (canvas.pixel(kde.x() + x, kde.y() + y) != obrazek.pixelColor(x, y)) return false;
  return true;
}
