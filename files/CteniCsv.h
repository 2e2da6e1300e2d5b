#pragma once

#include "files/CteniProgramu.h"

#include <vector>

// A time the file gives off the device's 0.05 s grid, and what it became.
struct ZaokrouhlenyCas {
  int cislo = 0;     // 0 the sequence interval, 1..24 a firing
  int radek = 0;     // the line of the file, from 1
  QString vSouboru;  // the time as the file writes it
  QString cas;       // the rounded time, mmssdd
};

// Codes of the table's own failures, shown in the error line.
namespace KodChybyCsv {
inline constexpr int ChybiZahlavi = 110;
inline constexpr int ChybiSloupecCisla = 111;
inline constexpr int ChybiSloupecCasu = 112;
inline constexpr int MaloPoli = 113;
inline constexpr int NezmameCislo = 114;
inline constexpr int DvaRuzneCasy = 115;
inline constexpr int NecitelnyCas = 116;
inline constexpr int CasMimoRozsah = 117;
inline constexpr int SekvenceBezCasu = 118;
inline constexpr int PrilisVelkySoubor = 119;
inline constexpr int CasEfektuBezPredstihu = 122;
}  // namespace KodChybyCsv

// An item as the table's messages name it: "interval sekvence (SQ)", "odpal 07".
QString NazevPolozkyCsv(int cislo);

// Reads a program table (*.csv) and stages it in `odpaly`: row k gets firing k with the
// time the file gives it, or none when the file does not name it; row 0 the file's
// sequence interval, or the live one when the file has none. Returns nothing when the
// whole file was accepted, and then lists in `zaokrouhlene` every time that had to be
// rounded, by number. Live values are never touched; nothing is staged before the whole
// file passed. The file is streamed: only the line being read is held.
std::optional<ChybaCteni> NacistProgramCsv(FileSystem& soubory, const QString& cesta,
                                           Odpaly& odpaly,
                                           std::vector<ZaokrouhlenyCas>& zaokrouhlene);
