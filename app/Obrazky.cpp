#include "app/Obrazky.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

QPixmap DekorativniObrazek(qreal ratio) {
  const QSize size(262, 46);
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
    painter.drawEllipse(QPointF(150 + (i % 12) * 9, 15 + (i / 12) * 16), 3, 3);
  }
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(28);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(255, 40, 0));
  painter.drawText(QRect(8, 0, 140, 46), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("DVX09"));
  return pixmap;
}

QIcon IkonaPrikazu(IkonaTlacitka ikona) {
  QStyle* style = QApplication::style();
  switch (ikona) {
    case IkonaTlacitka::NahratZDVX09: return style->standardIcon(QStyle::SP_ArrowDown);
    case IkonaTlacitka::UlozitDoDVX09: return style->standardIcon(QStyle::SP_ArrowUp);
    case IkonaTlacitka::NahratZDisku: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case IkonaTlacitka::UlozitNaDisk: return style->standardIcon(QStyle::SP_DialogSaveButton);
    case IkonaTlacitka::Tisk: return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case IkonaTlacitka::Konec: return style->standardIcon(QStyle::SP_DialogCloseButton);
  }
  return {};
}
