/*
 * Draws the page through a QPdfWriter into an in-memory buffer. begin() opens the buffer and
 * starts painting. finish() ends the painting, which completes the PDF in the buffer, and then
 * writes the buffer to the path. The destructor ends any painting that finish() did not.
 */
#include "platform/PdfPrinter.h"

#include "platform/FileSystem.h"

#include <QPageLayout>

namespace {
PrintError printErrorOf(const FileError& error) {
  return PrintError{error.code, error.description};
}
}  // namespace

// m_writer is built on &m_buffer, so m_buffer must stay declared before m_writer to be constructed
// first.
PdfPrinter::PdfPrinter(FileSystem& files, const QString& path, const QString& title)
    : PaintedPrinter(m_writer), m_files(files), m_path(path), m_writer(&m_buffer) {
  m_writer.setResolution(Resolution);
  m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
  m_writer.setTitle(title);
  m_writer.setCreator(title);
}

// If finish() was never reached, the painter ends here before the writer and buffer go, and no
// file is written.
PdfPrinter::~PdfPrinter() { endPainting(); }

bool PdfPrinter::begin(PrintError& error) {
  if (!m_buffer.open(QIODevice::WriteOnly) || !startPainting()) {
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
  return save(error);
}

bool PdfPrinter::save(PrintError& error) {
  FileError fileError;
  const std::unique_ptr<FileWriter> file = m_files.openForWriting(m_path, fileError);
  // The file is written only when open, write and commit all succeed. Any failure's file error
  // code and description become the print error unchanged.
  if (!file || !file->write(m_buffer.data(), fileError) || !file->commit(fileError)) {
    error = printErrorOf(fileError);
    return false;
  }
  return true;
}
