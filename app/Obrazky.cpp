/*
 * Draws the main window's artwork with QPainter rather than loading image files. It makes the
 * DVX09 logo picture and the six command icons; each icon is painted by one case of a switch into
 * transparent 24 x 24 pixmaps at two densities. Shared helpers draw the device box and the arrow
 * that the two device icons combine.
 */
#include "app/Obrazky.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

QPixmap DekorativniObrazek(qreal ratio) {
  const QSize size(262, 46);
  // The backing pixmap is size times ratio in device pixels, e.g. 524 x 92 at ratio 2.
  // setDevicePixelRatio lets the painter keep working in 262 x 46 logical units.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, size.width(), 0);
  background.setColorAt(0, QColor(20, 20, 20));
  background.setColorAt(1, QColor(90, 0, 0));
  painter.fillRect(QRect(QPoint(0, 0), size), background);
  // A row of lit "firings": small red dots of growing brightness.
  for (int i = 0; i < 24; ++i) {
    painter.setBrush(QColor(120 + i * 5, 20, 0));
    painter.setPen(Qt::NoPen);
    // Two rows of 12: i % 12 gives x from 150 to 249 in steps of 9, and i / 12 gives y 15 or 31.
    // The red rises by 5 per dot, from 120 up to 235.
    painter.drawEllipse(QPointF(150 + (i % 12) * 9, 15 + (i / 12) * 16), 3, 3);
  }
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(28);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(255, 40, 0));
  // The text box ends at x 148, where the first dot (centre 150, radius 3) begins.
  painter.drawText(QRect(8, 0, 140, 46), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("DVX09"));
  return pixmap;
}

namespace {

// The device: a dark box with a row of red firing lamps.
void zarizeni(QPainter& p, int y) {
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(QColor(60, 60, 60));
  // Half-pixel offsets put the 1-pixel outline on pixel centres, so antialiasing keeps it crisp.
  p.drawRoundedRect(QRectF(2.5, y + 0.5, 19, 7), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 40, 0));
  for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(6 + i * 4, y + 4), 1.2, 1.2);
}

// Vertical arrow on x 12 with its head at yTo; smer flips the head for upward arrows. For example,
// sipka(p, 22, 14, ...) gives smer -1, a head base at y 15 and the tip at y 9.
void sipka(QPainter& p, int yFrom, int yTo, const QColor& barva) {
  p.setPen(QPen(barva, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(12, yFrom), QPointF(12, yTo));
  const int smer = yTo > yFrom ? 1 : -1;
  p.setPen(Qt::NoPen);
  p.setBrush(barva);
  p.drawPolygon(QPolygonF(
      {QPointF(6, yTo - smer * 1), QPointF(18, yTo - smer * 1), QPointF(12, yTo + smer * 5)}));
}

void nakreslitIkonu(QPainter& p, IkonaTlacitka ikona) {
  p.setRenderHint(QPainter::Antialiasing);
  switch (ikona) {
    case IkonaTlacitka::NahratZDVX09:
      zarizeni(p, 1);
      sipka(p, 10, 17, QColor(0, 150, 0));
      break;
    case IkonaTlacitka::UlozitDoDVX09:
      // The arrow is drawn first so the device box covers any overlap at its tip.
      sipka(p, 22, 14, QColor(200, 0, 0));
      zarizeni(p, 1);
      break;
    case IkonaTlacitka::NahratZDisku:
      p.setPen(QPen(QColor(150, 110, 0), 1));
      p.setBrush(QColor(240, 200, 60));
      p.drawPolygon(QPolygonF({QPointF(2.5, 6.5), QPointF(9.5, 6.5), QPointF(11.5, 8.5),
                               QPointF(21.5, 8.5), QPointF(21.5, 20.5), QPointF(2.5, 20.5)}));
      p.setBrush(QColor(255, 225, 110));
      p.drawPolygon(QPolygonF(
          {QPointF(5.5, 11.5), QPointF(23.5, 11.5), QPointF(20.5, 20.5), QPointF(2.5, 20.5)}));
      break;
    case IkonaTlacitka::UlozitNaDisk:
      p.setPen(QPen(QColor(20, 40, 110), 1));
      p.setBrush(QColor(50, 90, 190));
      p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
      p.setBrush(QColor(235, 235, 235));
      p.drawRect(QRectF(6.5, 3.5, 11, 7));
      p.setBrush(QColor(30, 30, 30));
      p.drawRect(QRectF(7.5, 14.5, 9, 6));
      break;
    case IkonaTlacitka::Tisk:
      p.setPen(QPen(QColor(60, 60, 60), 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(6.5, 2.5, 11, 7));
      p.setBrush(QColor(150, 150, 150));
      p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 1.5, 1.5);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(6.5, 14.5, 11, 7));
      p.setPen(QPen(QColor(120, 120, 120), 1));
      p.drawLine(QPointF(8, 17.5), QPointF(16, 17.5));
      p.drawLine(QPointF(8, 19.5), QPointF(14, 19.5));
      break;
    case IkonaTlacitka::Konec:
      p.setPen(QPen(QColor(90, 50, 20), 1));
      p.setBrush(QColor(150, 90, 40));
      p.drawRect(QRectF(5.5, 2.5, 11, 19));
      p.setBrush(QColor(255, 220, 80));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(14, 12), 1.2, 1.2);
      p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(14, 12), QPointF(20, 12));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 0, 0));
      p.drawPolygon(QPolygonF({QPointF(19, 7), QPointF(19, 17), QPointF(24, 12)}));
      break;
  }
}

}  // namespace

QIcon IkonaPrikazu(IkonaTlacitka ikona) {
  QIcon icon;
  // Drawn at two densities so the icon stays sharp on high-density screens.
  for (qreal ratio : {1.0, 2.0}) {
    QPixmap pixmap(QSize(24, 24) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new QPixmap's contents are undefined, so it is cleared before painting to keep the corners
    // transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    nakreslitIkonu(painter, ikona);
    // The painter is ended before the pixmap is handed to the icon.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
