/*
 * Paints a falcon perched on a branch, built from QPainterPath shapes in a fixed 100 x 170 design
 * space. nakreslit paints back to front, so each later shape covers the earlier ones: branch,
 * tail, body, chest, wing, head, face, moustache, eye, beak and feet. NakreslitSokola scales that
 * drawing uniformly into a transparent pixmap of the requested size and density.
 */
#include "app/Sokol.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The drawing is made in a 100 x 170 space and scaled to the picture's size.
constexpr QSizeF kNavrh(100, 170);

const QColor kHrbet(75, 86, 99);       // slate back and cap
const QColor kKridlo(63, 73, 85);      // folded wing
const QColor kHrbetTmavy(47, 54, 63);  // wing tips, tail bars, moustache
const QColor kHrud(239, 231, 212);     // cream chest and cheek
const QColor kZluta(232, 184, 48);     // cere, eye ring and feet
const QColor kVetev(110, 78, 48);

QPainterPath ocas() {
  QPainterPath p;
  p.moveTo(52, 118);
  p.lineTo(68, 118);
  p.lineTo(72, 162);
  p.quadTo(62, 168, 50, 162);
  p.closeSubpath();
  return p;
}

// The path ends back at its start point, and filling treats it as closed in any case.
QPainterPath telo() {
  QPainterPath p;
  p.moveTo(58, 20);
  p.cubicTo(74, 22, 84, 40, 82, 70);
  p.cubicTo(80, 100, 76, 124, 66, 134);
  p.lineTo(50, 134);
  p.cubicTo(36, 118, 32, 84, 38, 58);
  p.cubicTo(40, 44, 44, 30, 58, 20);
  return p;
}

QPainterPath hrud() {
  QPainterPath p;
  p.moveTo(44, 42);
  p.cubicTo(32, 62, 32, 100, 46, 128);
  p.lineTo(60, 130);
  p.cubicTo(58, 100, 56, 64, 50, 44);
  p.closeSubpath();
  return p;
}

QPainterPath kridlo() {
  QPainterPath p;
  p.moveTo(64, 36);
  p.cubicTo(80, 46, 84, 84, 78, 116);
  p.lineTo(70, 150);
  p.cubicTo(62, 128, 56, 96, 56, 66);
  p.cubicTo(56, 52, 58, 42, 64, 36);
  return p;
}

QPainterPath hlava() {
  QPainterPath p;
  p.addEllipse(QPointF(52, 28), 16, 15);
  return p;
}

QPainterPath tvar() {
  QPainterPath p;
  p.moveTo(38, 30);
  p.cubicTo(39, 42, 46, 49, 56, 46);
  p.cubicTo(55, 39, 50, 32, 44, 29);
  p.closeSubpath();
  return p;
}

QPainterPath vous() {
  // The dark stripe below the eye that marks the peregrine.
  QPainterPath p;
  p.moveTo(41, 25);
  p.cubicTo(48, 27, 50, 36, 49, 46);
  p.cubicTo(45, 43, 42, 36, 41, 25);
  p.closeSubpath();
  return p;
}

QPainterPath zobak() {
  // Hooked, with its tip bent down.
  QPainterPath p;
  p.moveTo(40, 21);
  p.cubicTo(33, 20, 27, 25, 28, 34);
  p.cubicTo(30, 32, 32, 31, 34, 31);
  p.lineTo(40, 31);
  p.closeSubpath();
  return p;
}

void nakreslit(QPainter& painter) {
  painter.setPen(Qt::NoPen);

  painter.setBrush(kVetev);
  painter.drawRoundedRect(QRectF(6, 136, 88, 8), 4, 4);

  painter.setBrush(kHrbet);
  painter.drawPath(ocas());
  painter.setPen(QPen(kHrbetTmavy, 2));
  // Three dark bars cross the tail at y 130, 140 and 150, over x 54 to 69.
  for (qreal y : {130.0, 140.0, 150.0}) painter.drawLine(QPointF(54, y), QPointF(69, y));
  painter.setPen(Qt::NoPen);

  painter.setBrush(kHrbet);
  painter.drawPath(telo());
  painter.setBrush(kHrud);
  painter.drawPath(hrud());

  // Fine bars across the lower chest.
  painter.setPen(QPen(kHrbet, 1.2, Qt::SolidLine, Qt::RoundCap));
  // Six rows 9 units apart, from y 76 to 121. Odd rows start 3 units further right, so the strokes
  // stagger: row 0 at x 40, 46 and 52, row 1 at x 43, 49 and 55.
  for (int rada = 0; rada < 6; ++rada) {
    const qreal y = 76 + rada * 9;
    for (qreal x = 40 + (rada % 2) * 3; x < 56; x += 6)
      painter.drawLine(QPointF(x, y), QPointF(x + 3, y + 1.5));
  }
  painter.setPen(Qt::NoPen);

  painter.setBrush(kKridlo);
  painter.drawPath(kridlo());
  painter.setPen(QPen(kHrbetTmavy, 0.8));
  // Four feather lines fan across the wing, from (66, 96) to (68, 144) for the first and from (75,
  // 108) to (74, 126) for the last.
  for (int pero = 0; pero < 4; ++pero)
    painter.drawLine(QPointF(66 + pero * 3, 96 + pero * 4), QPointF(68 + pero * 2, 144 - pero * 6));
  painter.setPen(Qt::NoPen);

  painter.setBrush(kHrbet);
  painter.drawPath(hlava());
  painter.setBrush(kHrud);
  painter.drawPath(tvar());
  painter.setBrush(kHrbetTmavy);
  painter.drawPath(vous());

  painter.setBrush(kZluta);
  // The eye has three layers of shrinking radius: yellow ring 5, dark pupil 3.4, and a white
  // highlight of 0.9 set up and to the left.
  painter.drawEllipse(QPointF(44, 24), 5, 5);
  painter.setBrush(QColor(20, 20, 24));
  painter.drawEllipse(QPointF(44, 24), 3.4, 3.4);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(43, 23), 0.9, 0.9);

  painter.setBrush(QColor(70, 80, 96));
  painter.drawPath(zobak());
  painter.setBrush(kZluta);
  painter.drawEllipse(QPointF(39, 25), 2.4, 3);

  // Feet gripping the branch.
  painter.setPen(QPen(kZluta, 3, Qt::SolidLine, Qt::RoundCap));
  // Each foot is a vertical stroke down to y 137, inside the branch that spans y 136 to 144, plus
  // a short toe bent 4 units left.
  for (qreal x : {50.0, 58.0}) {
    painter.drawLine(QPointF(x, 128), QPointF(x, 137));
    painter.drawLine(QPointF(x, 137), QPointF(x - 4, 139));
  }
}

}  // namespace

QPixmap NakreslitSokola(QSize velikost, qreal devicePixelRatio) {
  QPixmap obrazek(velikost * devicePixelRatio);
  obrazek.setDevicePixelRatio(devicePixelRatio);
  // Cleared so the space around the bird stays transparent.
  obrazek.fill(Qt::transparent);
  QPainter painter(&obrazek);
  painter.setRenderHint(QPainter::Antialiasing);
  // Keep the proportions: scale to the smaller ratio and centre.
  const qreal meritko =
      qMin(velikost.width() / kNavrh.width(), velikost.height() / kNavrh.height());
  painter.translate((velikost.width() - kNavrh.width() * meritko) / 2,
                    (velikost.height() - kNavrh.height() * meritko) / 2);
  painter.scale(meritko, meritko);
  nakreslit(painter);
  return obrazek;
}
