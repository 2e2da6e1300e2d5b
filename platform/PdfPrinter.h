#pragma once

#include "platform/PaintedPrinter.h"

#include <QPdfWriter>
#include <QSaveFile>

// A printer that writes its one page into a PDF file: A4 at 1200 dots per inch, needing
// only QtGui. The file appears, or replaces an older one, only when the page is complete;
// a failed print-out leaves no file behind and an older one as it was.
class PdfPrinter : public PaintedPrinter {
 public:
  // `title` is stored as the document's title.
  PdfPrinter(const QString& path, const QString& title);
  ~PdfPrinter() override;

  bool begin(PrintError& error) override;
  bool finish(PrintError& error) override;

  static constexpr int Resolution = 1200;

 private:
  QSaveFile m_file;
  QPdfWriter m_writer;
};
