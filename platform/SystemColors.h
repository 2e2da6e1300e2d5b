#pragma once

#include <QColor>

// The system colours of button faces and button text, read from the application palette.
struct SystemColors {
  QColor buttonFace;
  QColor buttonText;

  static SystemColors fromPalette();
  // Fixed colours for tests that check pixels: a light grey face and black text.
  static SystemColors classic() { return {QColor(240, 240, 240), QColor(0, 0, 0)}; }
};
