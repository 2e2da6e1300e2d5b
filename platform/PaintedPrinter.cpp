/*
 * Implements the Printer calls with a QPainter on the device its subclass supplies. Font settings
 * collect in m_font and take effect at each text() call. Measuring uses the device's resolution,
 * so measured sizes match drawn ones. startPainting() and endPainting() bracket the page, and text
 * or lines outside them are dropped.
 */
#include "platform/PaintedPrinter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>

PaintedPrinter::PaintedPrinter(QPaintDevice& device) : m_device(device) {}

QSize PaintedPrinter::printableSize() const { return QSize(m_device.width(), m_device.height()); }

QStringList PaintedPrinter::fonts() const { return QFontDatabase::families(); }

void PaintedPrinter::setFontName(const QString& name) { m_font.setFamily(name); }

void PaintedPrinter::setFontSize(double points) {
  // Qt ignores a size that is not positive; the caller never asks for one.
  if (points > 0) m_font.setPointSizeF(points);
}

double PaintedPrinter::fontSize() const { return m_font.pointSizeF(); }

void PaintedPrinter::setBold(bool bold) { m_font.setBold(bold); }

void PaintedPrinter::setPlain() {
  m_font.setBold(false);
  m_font.setItalic(false);
  m_font.setUnderline(false);
}

QSizeF PaintedPrinter::measure(const QString& text) const {
  // Metrics for the device's resolution, the same the painter uses when it draws.
  const QFontMetricsF metrics(m_font, &m_device);
  // The height is the font's line height, not the ink of this text, so every line of one font
  // measures the same height.
  return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

void PaintedPrinter::text(QPointF topLeft, const QString& text) {
  // Text given before startPainting() or after endPainting() is silently dropped.
  if (!m_painter.isActive()) return;
  m_painter.setFont(m_font);
  const QFontMetricsF metrics(m_font, &m_device);
  // drawText() places the baseline at the point, so adding the ascent puts the text's top edge at
  // topLeft.
  m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void PaintedPrinter::line(QPointF from, QPointF to) {
  if (m_painter.isActive()) m_painter.drawLine(from, to);
}

bool PaintedPrinter::startPainting() {
  if (!m_painter.begin(&m_device)) return false;
  QPen pen(Qt::black, 1.0);
  pen.setCapStyle(Qt::FlatCap);
  m_painter.setPen(pen);
  // Without antialiasing a one-pixel line covers exactly one device pixel. Flat caps end lines at
  // their endpoints instead of half a pen width beyond them.
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  return true;
}

// The isActive() check makes a second call, such as finish() followed by the destructor, return
// false without ending an inactive painter.
bool PaintedPrinter::endPainting() { return m_painter.isActive() && m_painter.end(); }
