#pragma once

#include <QSize>

// The layout of the printed sheet in device pixels of the printable area: a frame around
// 90 % of the page, a title band at its top and below it a table of 27 rows and three
// columns (firing number, time, an empty note column).
struct GeometrieStranky {
  double UW = 0, UH = 0;          // width and height of the framed area
  double L = 0, T = 0;            // its left and top edge (centred on the page)
  double R = 0, B = 0;            // its right and bottom edge
  double HB = 0;                  // height of the title band, a whole number of pixels
  double TW = 0, TH = 0;          // width and height of the table
  double TL = 0, TT = 0;          // left and top edge of the table
  double RH = 0;                  // height of one table row
  double C1 = 0, C2 = 0, C3 = 0;  // widths of the three columns

  static constexpr int PocetRadkuTabulky = 27;

  double levyOkrajSloupce(int sloupec) const;
  double sirkaSloupce(int sloupec) const;
  double horniOkrajRadku(int radek) const { return TT + radek * RH; }
};

GeometrieStranky SpocitatGeometrii(QSize tisknutelnaPlocha);
