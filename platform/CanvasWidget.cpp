#include "platform/CanvasWidget.h"

#include "display/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

CanvasWidget::CanvasWidget(Canvas& canvas, QWidget* parent) : QFrame(parent), m_canvas(canvas) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::ClickFocus);
  m_canvas.setChangedHandler([this](const QRect& area) {
    update(area.translated(contentsRect().topLeft()).adjusted(-1, -1, 1, 1));
  });
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  painter.drawImage(contentsRect().topLeft(), m_canvas.image());
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint() - contentsRect().topLeft();
  emit mousePressed(event->button(), p);
  QFrame::mousePressEvent(event);
}
