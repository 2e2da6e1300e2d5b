#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include <functional>

// A drawing surface that keeps everything drawn on it in a persistent image; the window
// only shows that image and never asks the program to redraw. Coordinates are logical
// pixels; the image itself may hold more device pixels on a high-density screen.
class Canvas {
 public:
  Canvas(QSize size, const QColor& background, qreal devicePixelRatio = 1.0);

  QSize size() const { return m_size; }
  const QImage& image() const { return m_image; }
  // The colour of the logical pixel (x, y), read at the first device pixel of it.
  QColor pixel(int x, int y) const;

  // Rectangle outline one logical pixel wide, both corners included.
  void outline(int x1, int y1, int x2, int y2, const QColor& color);
  // Filled rectangle, both corners included.
  void fill(int x1, int y1, int x2, int y2, const QColor& color);
  // Text with its top left corner at (x, y).
  void text(int x, int y, const QString& text, const QFont& font, const QColor& color);
  // An image at its own logical size with its top left corner at (x, y).
  void image(int x, int y, const QImage& picture);

  // Called after every drawing with the changed area, so a widget can repaint it.
  void setChangedHandler(std::function<void(const QRect&)> handler) {
    m_changed = std::move(handler);
  }

 private:
  void changed(const QRect& area);

  QSize m_size;
  QImage m_image;
  std::function<void(const QRect&)> m_changed;
};
