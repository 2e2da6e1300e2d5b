#include "display/Geometrie.h"

namespace Geometrie {

QRect bunka(int pozice) {
  if (pozice == 0) return QRect(QPoint(35, 4), QPoint(168, 42));
  const int x = 35 + (sloupec(pozice) - 1) * 175;
  const int y = 5 + (radek(pozice) - 1) * 42;
  return QRect(QPoint(x, y), QPoint(x + 133, y + 38));
}

QPoint zacatekCasu(int pozice) {
  if (pozice == 0) return QPoint(39, 8);
  return QPoint(39 + (sloupec(pozice) - 1) * 175, 9 + (radek(pozice) - 1) * 42);
}

int posunZnaku(int k) {
  // For k = 3: 2 × 18 + 9 = 45.
  int x = (k - 1) * SirkaZnaku;
  if (k > 2) x += SirkaDvojtecky;
  if (k > 4) x += SirkaDvojtecky;
  return x;
}

QPoint stitek(int pozice) {
  return QPoint(7 + (sloupec(pozice) - 1) * 175, 15 + (radek(pozice) - 1) * 42);
}

std::optional<int> zasahHlavni(int x, int y) {
  int hitColumn = 0;
  for (int c = 1; c <= 3; ++c) {
    const int left = 35 + (c - 1) * 175;
    if (x >= left && x <= left + 133) hitColumn = c;
  }
  int hitLine = 0;
  for (int l = 1; l <= 8; ++l) {
    const int top = 5 + (l - 1) * 42;
    if (y >= top && y <= top + 38) hitLine = l;
  }
  if (hitColumn == 0 || hitLine == 0) return std::nullopt;
  return (hitColumn - 1) * 8 + hitLine;
}

bool zasahSekvence(int x, int y) { return x >= 35 && x <= 168 && y >= 4 && y <= 42; }

}  // namespace Geometrie
