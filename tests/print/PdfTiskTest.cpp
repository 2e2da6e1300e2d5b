#include "platform/QtPrinters.h"
#include "print/GeometrieStranky.h"
#include "print/TextyTisku.h"
#include "print/TiskProgramu.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString spustit(const QString& program, const QStringList& argumenty) {
  QProcess proces;
  proces.start(program, argumenty);
  if (!proces.waitForFinished(60000) || proces.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << proces.errorString().toStdString()
                  << proces.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(proces.readAllStandardOutput());
}

// The real print path on Qt's PDF output, read back with poppler's tools. The page is
// left in the test output as program.pdf and program.png for a person to look at.
TEST(PdfTiskTest, SheetComesOutAsOnePdfPageWithItsTextsAndLines) {
  const QDir vystup(QStringLiteral(DVX_PRINT_OUTPUT_DIR));
  ASSERT_TRUE(vystup.mkpath(QStringLiteral(".")));
  const QString pdf = vystup.filePath(QStringLiteral("program.pdf"));
  QFile::remove(pdf);

  auto qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  qprinter->setOutputFormat(QPrinter::PdfFormat);
  qprinter->setOutputFileName(pdf);
  qprinter->setPageSize(QPageSize(QPageSize::A4));
  const QRect stranka = qprinter->pageRect(QPrinter::DevicePixel).toRect();
  const int dpi = qprinter->resolution();
  QtPrinter tiskarna(std::move(qprinter));

  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  odpaly[1].time.live = QStringLiteral("012345");
  Poznamky poznamky;
  poznamky[1] = QStringLiteral("Červená pivoňka 75 mm");
  const QString dlouha = QStringLiteral("Dlouhá kometa ") + QString(190, QLatin1Char('W'));
  poznamky[2] = dlouha;
  const QString radekVytisknuto = QStringLiteral("Vytisknuto 12.12.26, 15:30:00");
  PrintError chyba;
  ASSERT_EQ(VytisknoutProgram(tiskarna, odpaly, poznamky, radekVytisknuto, chyba),
            VysledekTisku::Vytisknuto)
      << chyba.description.toStdString();

  EXPECT_TRUE(
      spustit(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
  const QString text = spustit(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  for (const QString& ocekavany :
       {NadpisTisku, QStringLiteral("OD."), QStringLiteral("ČAS"), QStringLiteral("POZNÁMKA"),
        QStringLiteral("01."), QStringLiteral("09."), QStringLiteral("24."), QStringLiteral("SQ."),
        QStringLiteral("01:23:45"), QStringLiteral("00:00:00"), radekVytisknuto,
        QStringLiteral("Kontrolní součet programu: 74FF"), poznamky[1]})
    EXPECT_EQ(text.count(ocekavany), 1) << ocekavany.toStdString() << " in\n" << text.toStdString();
  EXPECT_FALSE(text.contains(TextBezCasu));
  // The long note is cut inside its cell: only part of it reaches the page, with "…".
  const QRegularExpressionMatch zkracena =
      QRegularExpression(QStringLiteral("Dlouhá kometa (W+)…")).match(text);
  ASSERT_TRUE(zkracena.hasMatch()) << text.toStdString();
  EXPECT_GT(zkracena.captured(1).size(), 10);
  EXPECT_LT(zkracena.captured(1).size(), 190);

  // 50 pixels per inch: the 15-pixel frame and the 5-pixel grid are visible, the note
  // column between them stays white.
  constexpr int nahledDpi = 50;
  spustit(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(nahledDpi), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), pdf, vystup.filePath(QStringLiteral("program"))});
  const QImage nahled(vystup.filePath(QStringLiteral("program.png")));
  ASSERT_FALSE(nahled.isNull());
  const GeometrieStranky g = SpocitatGeometrii(stranka.size());
  // The darkest pixel within two preview pixels of the device pixel (x, y).
  auto bod = [&](double x, double y) {
    const double m = double(nahledDpi) / dpi;
    const QPoint stred(qRound((stranka.x() + x) * m), qRound((stranka.y() + y) * m));
    int nejtmavsi = 255;
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        nejtmavsi = std::min(nejtmavsi, nahled.pixelColor(stred + QPoint(dx, dy)).lightness());
    return nejtmavsi;
  };
  EXPECT_LT(bod(g.L + g.UW / 3, g.T), 100) << "frame top";
  EXPECT_LT(bod(g.R, g.T + g.UH / 2), 100) << "frame right";
  EXPECT_LT(bod(g.TL + g.C1, g.TT + g.TH / 3), 200) << "grid after column 1";
  EXPECT_GT(bod(g.TL + g.C1 + g.C2 + g.C3 / 2, g.horniOkrajRadku(13) + g.RH / 2), 240)
      << "note column";
}

}  // namespace
