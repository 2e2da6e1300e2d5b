// The module of dvx09's print-out: the only part of the tool that links QtGui. The sheet is
// drawn by the same code as the print dialog's, into a PDF file.
#include "Prikazy.h"
#include "SouborProgramu.h"
#include "TiskDoPdf.h"
#include "Vypis.h"
#include "platform/CzechQtTexts.h"
#include "platform/FileSystem.h"
#include "platform/PdfPrinter.h"
#include "platform/Random.h"
#include "platform/StandardStreams.h"
#include "print/TextyTisku.h"
#include "print/TiskProgramu.h"
#include "state/Aplikace.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

extern "C" Q_DECL_EXPORT int dvx09_tisknoutDoPdf(int& argc, char** argv,
                                                 const Argumenty& argumenty) {
  // Fonts need a GUI application; it never shows a window, so no display is needed, over
  // a remote shell neither.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication aplikace(argc, argv);
  QTranslator cestina;
  InstallCzechQtTexts(cestina);
  QTextStream chyby(stderr);
  const auto nahlasit = [&](const QString& radek) { chyby << "dvx09: " << radek << Qt::endl; };

  QtFileSystem disk;
  StandardStreamFileSystem soubory(disk);
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  const QString& vstup = argumenty.soubory[0];
  const NacteniSouboru nacteni = NacistSouborProgramu(
      soubory, vstup, FormatProgramu(argumenty, vstup), odpaly, argumenty.modul);
  if (nacteni.chyba) {
    nahlasit(*nacteni.chyba);
    return nacteni.kod;
  }
  for (const QString& radek : nacteni.zaokrouhleni) nahlasit(radek);

  PdfPrinter pdf(soubory, argumenty.vystup, NadpisTisku);
  PrintError chyba;
  switch (VytisknoutProgram(pdf, odpaly, nacteni.poznamky,
                            TextVytisknuto(SystemClock().now(), QLocale::system()), chyba)) {
    case VysledekTisku::Vytisknuto: return KodUkonceni::Uspech;
    case VysledekTisku::NizkeRozliseni: nahlasit(ZpravaNizkeRozliseni); break;
    case VysledekTisku::Chyba:
      nahlasit(VUvozovkach(argumenty.vystup) + QStringLiteral(": ") +
               SelhaniSystemu(QStringLiteral("Při tisku došlo k neočekávané chybě !"),
                              chyba.description));
      break;
  }
  return KodUkonceni::ChybaSouboru;
}
