#pragma once

#include "platform/PaintedPrinter.h"

#include <memory>

class QPrinter;

// A printer of Qt's print system: a queue of the system or Qt's own PDF output.
class QtPrinter : public PaintedPrinter {
 public:
  // Takes a printer that is set up but not yet printing.
  explicit QtPrinter(std::unique_ptr<QPrinter> printer);
  ~QtPrinter() override;

  bool begin(PrintError& error) override;
  bool finish(PrintError& error) override;

 private:
  std::unique_ptr<QPrinter> m_printer;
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
