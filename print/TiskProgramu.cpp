/*
 * Prints the program on one sheet. VytisknoutProgram looks up the two fonts and rejects a
 * printable area that is too small before it begins a document. It then computes the geometry and
 * draws the title, labels, date line, times, notes, frame and grid, and finishes the document.
 * Font, boldness and size are state held by the printer and carried from one step to the next.
 * vytisknoutDatum halves the label size left by vytisknoutPopisky, and vytisknoutPoznamky writes
 * in the size fitted by vytisknoutCasy, so the drawing order matters.
 */
#include "print/TiskProgramu.h"

#include "files/KontrolniSoucet.h"
#include "platform/Printers.h"
#include "print/GeometrieStranky.h"
#include "print/PismaTisku.h"
#include "print/TextyTisku.h"

namespace {

// Text fits when it takes at most 85 % of the space left inside a margin.
QSizeF mezeTextu(double sirka, double vyska, double okraj) {
  // Example: width 300, height 80 and margin 4 give a limit of 251.6 by 64.6.
  return QSizeF((sirka - okraj) * 85 / 100, (vyska - okraj) * 85 / 100);
}

void prepnoutPismo(Printer& tiskarna, const QString& pismo) {
  // An empty name, meaning the font was not found, keeps the printer's current font.
  if (!pismo.isEmpty()) tiskarna.setFontName(pismo);
}

void vytisknoutNaStred(Printer& tiskarna, const QString& text, double stredX, double stredY) {
  const QSizeF rozmer = tiskarna.measure(text);
  // Centres the text by its measured size in the current font.
  tiskarna.text(QPointF(stredX - rozmer.width() / 2, stredY - rozmer.height() / 2), text);
}

void vytisknoutDoBunky(Printer& tiskarna, const GeometrieStranky& g, int radek, int sloupec,
                       const QString& text) {
  // The cell centre is the column's left edge plus half its width, and the row's top plus half of
  // RH.
  vytisknoutNaStred(tiskarna, text, g.levyOkrajSloupce(sloupec) + g.sirkaSloupce(sloupec) / 2,
                    g.horniOkrajRadku(radek) + g.RH / 2);
}

void vytisknoutNadpis(Printer& tiskarna, const GeometrieStranky& g, const QString& pismo) {
  prepnoutPismo(tiskarna, pismo);
  tiskarna.setBold(true);
  // Sizes are tried from 2 upward against the frame width and band height, inside a 14-pixel
  // margin.
  NajitVelikostPisma(tiskarna, NadpisTisku, mezeTextu(g.UW, g.HB, 14), 2);
  vytisknoutNaStred(tiskarna, NadpisTisku, g.L + g.UW / 2, g.T + g.HB / 2);
}

void vytisknoutPopisky(Printer& tiskarna, const GeometrieStranky& g, const QString& pismo) {
  prepnoutPismo(tiskarna, pismo);
  tiskarna.setBold(true);
  // One size is fitted to "MM." in the narrow first column and then used for every label and both
  // headings.
  NajitVelikostPisma(tiskarna, QStringLiteral("MM."), mezeTextu(g.C1, g.RH, 4), 2);
  for (int radek = 0; radek < GeometrieStranky::PocetRadkuTabulky; ++radek) {
    const QString popisek = PopisekRadku(radek);
    if (!popisek.isEmpty()) vytisknoutDoBunky(tiskarna, g, radek, 0, popisek);
  }
  // The headings of columns 1 and 2 are printed at the label size without being fitted to their
  // own columns.
  vytisknoutDoBunky(tiskarna, g, 0, 1, QStringLiteral("ČAS"));
  vytisknoutDoBunky(tiskarna, g, 0, 2, QStringLiteral("POZNÁMKA"));
}

// Half the size of the labels, just below the frame: the date line right-aligned at its
// bottom right corner, the program checksum (when the program has one) from its bottom
// left corner. Same font, same size and same top give the same baseline.
void vytisknoutDatum(Printer& tiskarna, const GeometrieStranky& g, const QString& radek,
                     const std::optional<QString>& kontrolniSoucet) {
  tiskarna.setBold(false);
  // Depends on the size left by vytisknoutPopisky. Example: 20 becomes 10 for the line and 20
  // again afterwards.
  const double velikost = tiskarna.fontSize();
  tiskarna.setFontSize(velikost / 2);
  const QSizeF rozmer = tiskarna.measure(radek);
  // Right-aligned so that its right edge sits 7 pixels outside R, 14 pixels below B.
  tiskarna.text(QPointF(g.R + 7 - rozmer.width(), g.B + 14), radek);
  // Starts 7 pixels left of the frame's left edge, so it sits on the same top line as the date.
  if (kontrolniSoucet) tiskarna.text(QPointF(g.L - 7, g.B + 14), *kontrolniSoucet);
  tiskarna.setFontSize(velikost);
}

void vytisknoutCasy(Printer& tiskarna, const GeometrieStranky& g, const Odpaly& odpaly) {
  tiskarna.setBold(false);
  // Sized on "MM:MM:MM" in the time column, starting from size 1. Notes use this size too.
  NajitVelikostPisma(tiskarna, QStringLiteral("MM:MM:MM"), mezeTextu(g.C2, g.RH, 4), 1);
  for (const RadekOdpalu& odpal : odpaly) {
    const QString cas = TextCasu(odpal.time.live);
    const int radek = RadekTabulky(odpal.number.live);
    // Rows without a time and numbers outside 0..24 are skipped. Number "00" goes into row 26.
    if (cas != TextBezCasu && radek >= 0) vytisknoutDoBunky(tiskarna, g, radek, 1, cas);
  }
}

// In the times' font and size, left-aligned in the note column of the firing's row with a
// margin on both sides, and cut short where it would cross the column's right edge. A
// firing without a note leaves its cell empty for handwriting.
void vytisknoutPoznamky(Printer& tiskarna, const GeometrieStranky& g, const Poznamky& poznamky) {
  // Example: RH = 60 gives a 15-pixel margin, so the text starts 15 pixels into the column and may
  // use C3 - 30.
  const double okraj = g.RH / 4;
  const double levy = g.levyOkrajSloupce(2) + okraj;
  const double sirka = g.sirkaSloupce(2) - 2 * okraj;
  // Row i holds the note of firing number i, the same row that vytisknoutCasy uses for that
  // number.
  for (int cislo = 1; cislo < PocetRadku; ++cislo) {
    const QString poznamka = PoznamkaNaRadek(poznamky[cislo]);
    if (poznamka.isEmpty()) continue;
    const QString text = ZkratitNaSirku(tiskarna, poznamka, sirka);
    const double vyska = tiskarna.measure(text).height();
    // Vertically centred in the row by the measured height of the shortened text.
    tiskarna.text(QPointF(levy, g.horniOkrajRadku(cislo) + g.RH / 2 - vyska / 2), text);
  }
}

// A stroke `tloustka` pixels thick as that many one-pixel lines side by side.
void vodorovnaCara(Printer& tiskarna, double y, double x1, double x2, int tloustka) {
  // Example: thickness 5 draws offsets -2 to 2, five one-pixel lines centred on y.
  for (int posun = -tloustka / 2; posun <= tloustka / 2; ++posun)
    tiskarna.line(QPointF(x1, y + posun), QPointF(x2, y + posun));
}

void svislaCara(Printer& tiskarna, double x, double y1, double y2, int tloustka) {
  for (int posun = -tloustka / 2; posun <= tloustka / 2; ++posun)
    tiskarna.line(QPointF(x + posun, y1), QPointF(x + posun, y2));
}

void vytisknoutRamecek(Printer& tiskarna, const GeometrieStranky& g) {
  constexpr int tloustka = 15;
  // Each line is extended by half the stroke at both ends, so the corners close.
  const int presah = tloustka / 2;
  // The top edge, the line under the title band and the bottom edge.
  for (double y : {g.T, g.T + g.HB, g.B})
    vodorovnaCara(tiskarna, y, g.L - presah, g.R + presah, tloustka);
  for (double x : {g.L, g.R}) svislaCara(tiskarna, x, g.T - presah, g.B + presah, tloustka);
}

void vytisknoutMrizku(Printer& tiskarna, const GeometrieStranky& g) {
  constexpr int tloustka = 5;
  const int presah = tloustka / 2;
  // The two table edges and the two column borders.
  for (double x : {g.TL, g.TL + g.C1, g.TL + g.C1 + g.C2, g.TL + g.TW})
    svislaCara(tiskarna, x, g.TT - presah, g.TT + g.TH + presah, tloustka);
  // 28 lines for 27 rows, the last one closing the table's bottom.
  for (int radek = 0; radek <= GeometrieStranky::PocetRadkuTabulky; ++radek)
    vodorovnaCara(tiskarna, g.horniOkrajRadku(radek), g.TL - presah, g.TL + g.TW + presah,
                  tloustka);
}

}  // namespace

VysledekTisku VytisknoutProgram(Printer& tiskarna, const Odpaly& odpaly, const Poznamky& poznamky,
                                const QString& radekVytisknuto, PrintError& chyba) {
  const QStringList pisma = tiskarna.fonts();
  const QString pismoNadpisu = NajitPismo(pisma, QStringLiteral("times new roman ce"));
  const QString pismoTabulky = NajitPismo(pisma, QStringLiteral("courier new ce"));

  tiskarna.setPlain();
  const QSize plocha = tiskarna.printableSize();
  // Example: an area 900 pixels wide is refused before begin, so the printer receives nothing.
  if (plocha.width() < NejmensiRozliseniTisku || plocha.height() < NejmensiRozliseniTisku)
    return VysledekTisku::NizkeRozliseni;
  const GeometrieStranky g = SpocitatGeometrii(plocha);

  // begin and finish fill chyba when they fail.
  if (!tiskarna.begin(chyba)) return VysledekTisku::Chyba;
  vytisknoutNadpis(tiskarna, g, pismoNadpisu);
  vytisknoutPopisky(tiskarna, g, pismoTabulky);
  vytisknoutDatum(tiskarna, g, radekVytisknuto, RadekKontrolnihoSouctu(odpaly));
  vytisknoutCasy(tiskarna, g, odpaly);
  vytisknoutPoznamky(tiskarna, g, poznamky);
  // The frame and grid are drawn last, over the text.
  vytisknoutRamecek(tiskarna, g);
  vytisknoutMrizku(tiskarna, g);
  if (!tiskarna.finish(chyba)) return VysledekTisku::Chyba;
  return VysledekTisku::Vytisknuto;
}
