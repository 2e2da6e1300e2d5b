#pragma once

#include "platform/Printers.h"

#include <QFont>
#include <QPainter>

#include <memory>

class QPrinter;

// A printer of Qt's print system: a queue of the system or Qt's own PDF output.
class QtPrinter : public Printer {
 public:
  // Takes a printer that is set up but not yet printing.
  explicit QtPrinter(std::unique_ptr<QPrinter> printer);
  ~QtPrinter() override;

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

 private:
  std::unique_ptr<QPrinter> m_printer;
  QPainter m_painter;  // after m_printer: it must end before the printer goes
  QFont m_font;
};

// The printers installed in the system.
class QtPrinters : public Printers {
 public:
  // `documentName` names the print job in the system's queue.
  explicit QtPrinters(QString documentName) : m_documentName(std::move(documentName)) {}

  QStringList installed() const override;
  QString defaultPrinter() const override;
  std::unique_ptr<Printer> makeCurrent(const QString& name) override;

 private:
  QString m_documentName;
};
