#pragma once

#include <QFrame>

#include <functional>

class Canvas;

// What a tooltip says over a point of a canvas, and the area of the canvas where it
// stays; empty text shows none.
struct CanvasToolTip {
  QString text;
  QRect area;
};

// Shows a Canvas inside a sunken border. It paints only from the canvas's persistent
// image, so the window system can repaint it at any time without the program drawing.
class CanvasWidget : public QFrame {
  Q_OBJECT
 public:
  CanvasWidget(Canvas& canvas, QWidget* parent = nullptr);

  // Asked, with a point in canvas pixels, when the pointer rests over the canvas.
  void setToolTipAt(std::function<CanvasToolTip(QPoint)> toolTipAt);

 signals:
  // A mouse button went down at (x, y) in canvas pixels.
  void mousePressed(Qt::MouseButton button, QPoint position);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Canvas& m_canvas;
  std::function<CanvasToolTip(QPoint)> m_toolTipAt;
};
