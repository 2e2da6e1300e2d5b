/*
 * Paints a command button with its icon centred above its caption. The style draws only the
 * button's frame, and the icon and caption are painted over it.
 */
#include "app/TlacitkoPrikazu.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TlacitkoPrikazu::TlacitkoPrikazu(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent) {
  setIconSize(QSize(24, 24));
}

void TlacitkoPrikazu::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // Clearing the text and the icon stops the style drawing them beside each other in the usual
  // layout.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, option);

  const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
  // Example: on a 60×50 button the inner area starts at (2,3) and is 56×44. The 24-pixel icon sits
  // at x = 18, rows 3 to 26, and the caption gets rows 27 to 46.
  const QRect area = rect().adjusted(2, 3, -2, -3);
  const QRect iconArea(area.left() + (area.width() - iconSize().width()) / 2, area.top(),
                       iconSize().width(), iconSize().height());
  icon().paint(&painter, iconArea, Qt::AlignCenter, mode);
  const QRect textArea(area.left(), iconArea.bottom() + 1, area.width(),
                       area.bottom() - iconArea.bottom());
  painter.drawItemText(textArea, Qt::AlignHCenter | Qt::AlignVCenter, palette(), isEnabled(),
                       caption, QPalette::ButtonText);
}
