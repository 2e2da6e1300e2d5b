#include "platform/QtPrinters.h"
#include "print/TiskProgramu.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setPageSize(QPageSize(QPageSize::A4));
  return printer;
}

// Baseline: what Qt needs to write one empty PDF page.
void BM_EmptyPdfPage(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("empty.pdf"));
  for (auto _ : state) {
    auto printer = pdfPrinter(path);
    QPainter painter;
    if (!painter.begin(printer.get())) state.SkipWithError("cannot write the PDF");
    painter.end();
  }
}
BENCHMARK(BM_EmptyPdfPage)->Unit(benchmark::kMillisecond);

// One complete print-out of a full program to PDF: font search, size fitting, layout,
// 31 texts and 235 lines, and the finished file.
void BM_ProgramToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("program.pdf"));
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  for (int i = 1; i < PocetRadku; ++i) odpaly[i].time.live = QString::asprintf("%02d3045", i);
  const QString date = QStringLiteral("Vytisknuto 12.12.26, 15:30:00");
  for (auto _ : state) {
    QtPrinter printer(pdfPrinter(path));
    PrintError error;
    if (VytisknoutProgram(printer, odpaly, Poznamky{}, date, error) != VysledekTisku::Vytisknuto)
      state.SkipWithError("the print-out failed");
  }
}
BENCHMARK(BM_ProgramToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
