#pragma once

#include "platform/Printers.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

// A printer that writes its one page into a PDF file: A4 at 1200 dots per inch, needing
// only QtGui. The file appears, or replaces an older one, only when the page is complete;
// a failed print-out leaves no file behind and an older one as it was.
class PdfPrinter : public Printer {
 public:
  // `title` is stored as the document's title.
  PdfPrinter(const QString& path, const QString& title);
  ~PdfPrinter() override;

  QSize printableSize() const override;
  QStringList fonts() const override;
  void setFontName(const QString& name) override;
  void setFontSize(double points) override;
  double fontSize() const override;
  void setBold(bool bold) override;
  void setPlain() override;
  QSizeF measure(const QString& text) const override;
  bool begin(PrintError& error) override;
  void text(QPointF topLeft, const QString& text) override;
  void line(QPointF from, QPointF to) override;
  bool finish(PrintError& error) override;

  static constexpr int Resolution = 1200;

 private:
  QSaveFile m_file;
  QPdfWriter m_writer;
  QPainter m_painter;  // after m_writer: it must end before the writer goes
  QFont m_font;
};
