#pragma once

#include "platform/Printers.h"

#include <QFont>
#include <QPainter>

class QPaintDevice;

// A printer that paints its page on one of Qt's paint devices: the font, the measuring and
// the drawing are the same whether the page goes to a print queue or into a PDF file.
class PaintedPrinter : public Printer {
 public:
  QSize printableSize() const override;
  QStringList fonts() const override;
  void setFontName(const QString& name) override;
  void setFontSize(double points) override;
  double fontSize() const override;
  void setBold(bool bold) override;
  void setPlain() override;
  QSizeF measure(const QString& text) const override;
  void text(QPointF topLeft, const QString& text) override;
  void line(QPointF from, QPointF to) override;

 protected:
  // The device belongs to the subclass, which ends the painting in its destructor: the
  // painter must end before the device goes.
  explicit PaintedPrinter(QPaintDevice& device);

  // Starts the page with a black pen one device pixel wide; false when the device refuses.
  bool startPainting();
  // Ends the page; false when it was not started or the device could not complete it.
  bool endPainting();

 private:
  QPaintDevice& m_device;
  QPainter m_painter;
  QFont m_font;
};
