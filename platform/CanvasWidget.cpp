/*
 * Shows a Canvas image in a sunken frame. Widget coordinates become canvas pixels by the offset of
 * the frame's contents rectangle, which is used for repaints, tooltips and mouse presses. The
 * canvas reports each changed area through its handler, and the handler turns it into a widget
 * update region.
 */
#include "platform/CanvasWidget.h"

#include "display/Canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

CanvasWidget::CanvasWidget(Canvas& canvas, QWidget* parent) : QFrame(parent), m_canvas(canvas) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::ClickFocus);
  m_canvas.setChangedHandler([this](const QRect& area) {
    // The canvas area is moved into the frame and grown by one pixel on each side.
    update(area.translated(contentsRect().topLeft()).adjusted(-1, -1, 1, 1));
  });
}

void CanvasWidget::setToolTipAt(std::function<CanvasToolTip(QPoint)> toolTipAt) {
  m_toolTipAt = std::move(toolTipAt);
}

bool CanvasWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !m_toolTipAt) return QFrame::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QPoint origin = contentsRect().topLeft();
  const CanvasToolTip tip = m_toolTipAt(help->pos() - origin);
  // Empty text hides any tooltip that is showing and ignores the event.
  if (tip.text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    // Shown while the pointer stays within the area, so moving on to a neighbouring
    // readout asks again.
    QToolTip::showText(help->globalPos(), tip.text, this, tip.area.translated(origin));
  }
  // The event counts as handled either way, so QFrame does not show a tooltip of its own.
  return true;
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  // The image is clipped to the contents, so it never paints over the border.
  painter.setClipRect(contentsRect());
  painter.drawImage(contentsRect().topLeft(), m_canvas.image());
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint() - contentsRect().topLeft();
  emit mousePressed(event->button(), p);
  // The press is passed on after the signal, so the base class still handles it.
  QFrame::mousePressEvent(event);
}
