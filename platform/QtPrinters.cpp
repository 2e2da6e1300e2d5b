#include "platform/QtPrinters.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer)
    : PaintedPrinter(*printer), m_printer(std::move(printer)) {}

QtPrinter::~QtPrinter() { endPainting(); }

bool QtPrinter::begin(PrintError& error) {
  if (!startPainting()) {
    error = PrintError{PrintErrorCode::PrinterError,
                       QStringLiteral("Tiskárna odmítla zahájit tiskovou úlohu")};
    return false;
  }
  return true;
}

bool QtPrinter::finish(PrintError& error) {
  const bool ended = endPainting();
  const QPrinter::PrinterState state = m_printer->printerState();
  if (!ended || state == QPrinter::Error || state == QPrinter::Aborted) {
    error = PrintError{PrintErrorCode::PrinterError,
                       QStringLiteral("Tiskovou úlohu se nepodařilo dokončit")};
    return false;
  }
  // Qt hands the finished document of a system queue to CUPS and drops the answer, so a
  // queue that refuses the job would pass for printed. The answer stays behind as the
  // last CUPS status of this thread.
  if (m_printer->outputFormat() == QPrinter::NativeFormat &&
      cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    error = PrintError{static_cast<int>(cupsLastError()), QString::fromUtf8(cupsLastErrorString())};
    return false;
  }
  return true;
}

QStringList QtPrinters::installed() const { return QPrinterInfo::availablePrinterNames(); }

QString QtPrinters::defaultPrinter() const { return QPrinterInfo::defaultPrinterName(); }

std::unique_ptr<Printer> QtPrinters::makeCurrent(const QString& name) {
  // Qt hands out its PDF output for an unknown name; only an installed printer will do.
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (name.isEmpty() || info.isNull() || info.printerName() != name) return nullptr;
  // High resolution is the printer's own; screen resolution would fail the size check.
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  printer->setCopyCount(1);
  printer->setDocName(m_documentName);
  return std::make_unique<QtPrinter>(std::move(printer));
}
