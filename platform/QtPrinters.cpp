#include "platform/QtPrinters.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

QtPrinter::~QtPrinter() = default;

QSize QtPrinter::printableSize() const { return QSize(m_printer->width(), m_printer->height()); }

QStringList QtPrinter::fonts() const { return QFontDatabase::families(); }

void QtPrinter::setFontName(const QString& name) { m_font.setFamily(name); }

void QtPrinter::setFontSize(double points) {
  // Qt ignores a size that is not positive; the caller never asks for one.
  if (points > 0) m_font.setPointSizeF(points);
}

double QtPrinter::fontSize() const { return m_font.pointSizeF(); }

void QtPrinter::setBold(bool bold) { m_font.setBold(bold); }

void QtPrinter::setPlain() {
  m_font.setBold(false);
  m_font.setItalic(false);
  m_font.setUnderline(false);
}

QSizeF QtPrinter::measure(const QString& text) const {
  // Metrics for the printer's resolution, the same the painter uses when it draws.
  const QFontMetricsF metrics(m_font, m_printer.get());
  return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

bool QtPrinter::begin(PrintError& error) {
  if (!m_painter.begin(m_printer.get())) {
    error = PrintError{PrintErrorCode::PrinterError,
                       QStringLiteral("Tiskárna odmítla zahájit tiskovou úlohu")};
    return false;
  }
  QPen pen(Qt::black, 1.0);
  pen.setCapStyle(Qt::FlatCap);
  m_painter.setPen(pen);
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  return true;
}

void QtPrinter::text(QPointF topLeft, const QString& text) {
  if (!m_painter.isActive()) return;
  m_painter.setFont(m_font);
  const QFontMetricsF metrics(m_font, m_printer.get());
  m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void QtPrinter::line(QPointF from, QPointF to) {
  if (m_painter.isActive()) m_painter.drawLine(from, to);
}

bool QtPrinter::finish(PrintError& error) {
  const bool ended = m_painter.isActive() && m_painter.end();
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
