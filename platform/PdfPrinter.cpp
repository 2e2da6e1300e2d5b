#include "platform/PdfPrinter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>

namespace {
PrintError fileError(const QSaveFile& file) {
  return PrintError{static_cast<int>(file.error()), file.errorString()};
}
}  // namespace

PdfPrinter::PdfPrinter(const QString& path, const QString& title)
    : m_file(path), m_writer(&m_file) {
  m_writer.setResolution(Resolution);
  m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
  m_writer.setTitle(title);
  m_writer.setCreator(title);
}

PdfPrinter::~PdfPrinter() {
  if (m_painter.isActive()) m_painter.end();
}

QSize PdfPrinter::printableSize() const { return QSize(m_writer.width(), m_writer.height()); }

QStringList PdfPrinter::fonts() const { return QFontDatabase::families(); }

void PdfPrinter::setFontName(const QString& name) { m_font.setFamily(name); }

void PdfPrinter::setFontSize(double points) {
  // Qt ignores a size that is not positive; the caller never asks for one.
  if (points > 0) m_font.setPointSizeF(points);
}

double PdfPrinter::fontSize() const { return m_font.pointSizeF(); }

void PdfPrinter::setBold(bool bold) { m_font.setBold(bold); }

void PdfPrinter::setPlain() {
  m_font.setBold(false);
  m_font.setItalic(false);
  m_font.setUnderline(false);
}

QSizeF PdfPrinter::measure(const QString& text) const {
  // Metrics for the page's resolution, the same the painter uses when it draws.
  const QFontMetricsF metrics(m_font, &m_writer);
  return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

bool PdfPrinter::begin(PrintError& error) {
  if (!m_file.open(QIODevice::WriteOnly)) {
    error = fileError(m_file);
    return false;
  }
  if (!m_painter.begin(&m_writer)) {
    error = PrintError{PrintErrorCode::PrinterError,
                       QStringLiteral("Soubor PDF se nepodařilo začít zapisovat")};
    return false;
  }
  QPen pen(Qt::black, 1.0);
  pen.setCapStyle(Qt::FlatCap);
  m_painter.setPen(pen);
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  return true;
}

void PdfPrinter::text(QPointF topLeft, const QString& text) {
  if (!m_painter.isActive()) return;
  m_painter.setFont(m_font);
  const QFontMetricsF metrics(m_font, &m_writer);
  m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void PdfPrinter::line(QPointF from, QPointF to) {
  if (m_painter.isActive()) m_painter.drawLine(from, to);
}

bool PdfPrinter::finish(PrintError& error) {
  if (!m_painter.isActive() || !m_painter.end()) {
    error = PrintError{PrintErrorCode::PrinterError,
                       QStringLiteral("Soubor PDF se nepodařilo dokončit")};
    return false;
  }
  // A buffered save file can report a full disk only when flushed; the commit would
  // otherwise put an incomplete file in place of the old one.
  if (!m_file.flush() || !m_file.commit()) {
    error = fileError(m_file);
    m_file.cancelWriting();
    return false;
  }
  return true;
}
