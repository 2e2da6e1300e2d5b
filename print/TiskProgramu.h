#pragma once

#include "state/HlavniModul.h"

class Printer;
struct PrintError;

enum class VysledekTisku {
  Vytisknuto,
  NizkeRozliseni,  // the printable area is too small for a legible sheet
  Chyba,           // the printer failed; the error says how
};

// Printers with fewer device pixels across or down cannot hold the sheet legibly.
inline constexpr int NejmensiRozliseniTisku = 1000;

// Prints the program on one sheet of the current printer and ends the document: the
// title, the table with the labels and the times of `odpaly` (which stays unchanged) and
// each firing's note of `poznamky` in the note column, the line `radekVytisknuto` under
// the frame with the program checksum beside it (when the program has one), the frame and
// the grid. A refused printer receives nothing.
VysledekTisku VytisknoutProgram(Printer& tiskarna, const Odpaly& odpaly, const Poznamky& poznamky,
                                const QString& radekVytisknuto, PrintError& chyba);
