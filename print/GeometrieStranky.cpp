/*
 * Derives the sheet layout from the printable area by fixed percentages. The frame covers 90 % of
 * the area and is centred. The title band is 5 % of the frame's height, rounded. The table takes
 * 95 % of the rest and is centred under the band. Its columns are 7 %, 21 % and the remainder of
 * its width.
 */
#include "print/GeometrieStranky.h"

#include <cmath>

GeometrieStranky SpocitatGeometrii(QSize tisknutelnaPlocha) {
  const double W = tisknutelnaPlocha.width();
  const double H = tisknutelnaPlocha.height();
  GeometrieStranky g;
  // Example: W = 2000 gives UW = 1800, L = 100 and R = 1900.
  g.UW = W - W * 10 / 100;
  g.UH = H - H * 10 / 100;
  g.L = W / 2 - g.UW / 2;
  g.T = H / 2 - g.UH / 2;
  g.R = g.L + g.UW;
  g.B = g.T + g.UH;
  g.HB = std::round(g.UH * 5 / 100);
  g.TW = g.UW - g.UW * 5 / 100;
  g.TH = (g.UH - g.HB) - (g.UH - g.HB) * 5 / 100;
  g.TL = g.L + g.UW / 2 - g.TW / 2;
  g.TT = g.T + g.HB + (g.UH - g.HB) / 2 - g.TH / 2;
  g.RH = g.TH / GeometrieStranky::PocetRadkuTabulky;
  g.C1 = g.TW * 7 / 100;
  g.C2 = g.TW * 21 / 100;
  g.C3 = g.TW - g.C1 - g.C2;
  return g;
}

double GeometrieStranky::levyOkrajSloupce(int sloupec) const {
  // Any column number other than 0 or 1 is treated as the note column.
  switch (sloupec) {
    case 0: return TL;
    case 1: return TL + C1;
    default: return TL + C1 + C2;
  }
}

double GeometrieStranky::sirkaSloupce(int sloupec) const {
  switch (sloupec) {
    case 0: return C1;
    case 1: return C2;
    default: return C3;
  }
}
