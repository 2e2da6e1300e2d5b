#pragma once

#include <QFont>

// The font of the windows' controls. Their fixed pixel layouts are measured for a narrow
// 8 point dialog font at 96 dots per inch; the desktop's usual font is wider and would
// clip the captions. Arial (or the metric-compatible face the system offers for it) at
// 11 pixels has the widths the layouts need.
inline QFont PismoOvladacu() {
  QFont pismo(QStringLiteral("Arial"));
  pismo.setPixelSize(11);
  return pismo;
}
