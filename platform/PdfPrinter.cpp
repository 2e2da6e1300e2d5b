#include "platform/PdfPrinter.h"

#include <QPageLayout>

namespace {
PrintError fileError(const QSaveFile& file) {
  return PrintError{static_cast<int>(file.error()), file.errorString()};
}
}  // namespace

PdfPrinter::PdfPrinter(const QString& path, const QString& title)
    : PaintedPrinter(m_writer), m_file(path), m_writer(&m_file) {
  m_writer.setResolution(Resolution);
  m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
  m_writer.setTitle(title);
  m_writer.setCreator(title);
}

PdfPrinter::~PdfPrinter() { endPainting(); }

bool PdfPrinter::begin(PrintError& error) {
  if (!m_file.open(QIODevice::WriteOnly)) {
    error = fileError(m_file);
    return false;
  }
  if (!startPainting()) {
    error = PrintError{PrintErrorCode::PrinterError,
                       QStringLiteral("Soubor PDF se nepodařilo začít zapisovat")};
    return false;
  }
  return true;
}

bool PdfPrinter::finish(PrintError& error) {
  if (!endPainting()) {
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
