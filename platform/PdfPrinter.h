#pragma once

#include "platform/PaintedPrinter.h"

#include <QBuffer>
#include <QPdfWriter>

class FileSystem;

// A printer that writes its one page into a PDF file: A4 at 1200 dots per inch, needing
// only QtGui. The page is drawn in memory and saved through the file system like any
// program file, so the file appears, or replaces an older one, only when it is complete;
// a failed print-out leaves no file behind and an older one as it was.
class PdfPrinter : public PaintedPrinter {
 public:
  // `title` is stored as the document's title.
  PdfPrinter(FileSystem& files, const QString& path, const QString& title);
  ~PdfPrinter() override;

  bool begin(PrintError& error) override;
  bool finish(PrintError& error) override;

  static constexpr int Resolution = 1200;

 private:
  bool save(PrintError& error);

  FileSystem& m_files;
  QString m_path;
  QBuffer m_buffer;
  QPdfWriter m_writer;
};
