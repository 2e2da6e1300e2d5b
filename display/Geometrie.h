#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

// Where things stand on the two canvases. Position 0 is the sequence cell on
// PlatnoSekvence; positions 1..24 fill the three columns of PlatnoHlavni top to bottom.
namespace Geometrie {

inline constexpr int SirkaZnaku = 18;     // digit, dash and blank images
inline constexpr int SirkaDvojtecky = 9;  // the colon image
inline constexpr int VyskaZnaku = 31;

// Display column 1..3 and line 1..8 of position 1..24.
inline int sloupec(int pozice) { return (pozice - 1) / 8 + 1; }
inline int radek(int pozice) { return pozice - (sloupec(pozice) - 1) * 8; }

// The cell outline of a position, both corners included.
QRect bunka(int pozice);
// Where the first character of a readout stands.
QPoint zacatekCasu(int pozice);
// The x offset of character k = 1..6 of a readout from its first character:
// 0, 18, 45, 63, 90, 108 (colons after the second and the fourth).
int posunZnaku(int k);
// The top left corner of the firing-number label of position 1..24.
QPoint stitek(int pozice);

// Which position a left click at (x, y) on the main canvas hits, bounds inclusive.
std::optional<int> zasahHlavni(int x, int y);
// Whether a click at (x, y) on the sequence canvas hits the sequence cell.
bool zasahSekvence(int x, int y);

}  // namespace Geometrie
