#pragma once

#include <QFrame>

class Canvas;

// Shows a Canvas inside a sunken border. It paints only from the canvas's persistent
// image, so the window system can repaint it at any time without the program drawing.
class CanvasWidget : public QFrame {
  Q_OBJECT
 public:
  CanvasWidget(Canvas& canvas, QWidget* parent = nullptr);

 signals:
  // A mouse button went down at (x, y) in canvas pixels.
  void mousePressed(Qt::MouseButton button, QPoint position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Canvas& m_canvas;
};
