/*
 * Each drawing call paints into the persistent image through a short-lived QPainter, then reports
 * the changed logical rectangle to the optional handler. The image is sized in device pixels and
 * carries the ratio, so callers work only in logical pixels.
 */
#include "display/Canvas.h"

#include <QPainter>

Canvas::Canvas(QSize size, const QColor& background, qreal devicePixelRatio)
    : m_size(size),
      m_image(
          QSize(qCeil(size.width() * devicePixelRatio), qCeil(size.height() * devicePixelRatio)),
          QImage::Format_RGB32) {
  m_image.setDevicePixelRatio(devicePixelRatio);
  m_image.fill(background);
}

QColor Canvas::pixel(int x, int y) const {
  const qreal ratio = m_image.devicePixelRatio();
  return m_image.pixelColor(qFloor(x * ratio), qFloor(y * ratio));
}

void Canvas::outline(int x1, int y1, int x2, int y2, const QColor& color) {
  // Four filled one-pixel bars stay crisp at any device pixel ratio, where a stroked
  // rectangle would be anti-aliased or rounded differently.
  fill(x1, y1, x2, y1, color);
  fill(x1, y2, x2, y2, color);
  fill(x1, y1, x1, y2, color);
  fill(x2, y1, x2, y2, color);
}

void Canvas::fill(int x1, int y1, int x2, int y2, const QColor& color) {
  // Two-point QRect includes both corners, and normalized accepts them in either order.
  const QRect area = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
  {
    QPainter painter(&m_image);
    painter.fillRect(area, color);
  }
  changed(area);
}

void Canvas::text(int x, int y, const QString& text, const QFont& font, const QColor& color) {
  QRect area;
  {
    QPainter painter(&m_image);
    painter.setFont(font);
    painter.setPen(color);
    const QRect room(x, y, m_size.width(), m_size.height());
    // The room spans the canvas size from (x, y), TextDontClip lets text run past it, and area
    // receives the rectangle actually covered.
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text, &area);
  }
  changed(area);
}

void Canvas::image(int x, int y, const QImage& picture) {
  {
    QPainter painter(&m_image);
    painter.drawImage(QPoint(x, y), picture);
  }
  // The logical size is reported, even for a picture with more device pixels.
  changed(QRect(QPoint(x, y), picture.deviceIndependentSize().toSize()));
}

void Canvas::changed(const QRect& area) {
  if (m_changed) m_changed(area);
}
