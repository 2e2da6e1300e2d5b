#pragma once

#include "state/Poznamky.h"

#include <QString>

#include <array>

// The program-wide tables that every window reads and writes directly. One instance is
// created by main() and handed to the windows; nothing here knows about windows.

// A cell of Odpaly: the value the operator sees and the staging copy that loaders and the
// sort fill before they commit the whole table at once.
struct HodnotaOdpalu {
  QString live;
  QString staging;
};

struct RadekOdpalu {
  HodnotaOdpalu number;  // "00" for the sequence interval, "01" to "24" for firings
  HodnotaOdpalu time;    // mmssdd, or "------" for a firing without a time
};

struct PolozkaKonfigurace {
  QString current;
  QString staging;  // used only by the configuration file reader
  QString defaultValue;
};

inline constexpr int PocetRadku = 25;  // row 0 the sequence interval, rows 1..24 firings
inline constexpr int PocetPolozekKonfigurace = 13;
inline constexpr int ZadnaPozice = 25;  // VybranaPozice when nothing is selected

using Odpaly = std::array<RadekOdpalu, PocetRadku>;
static_assert(std::tuple_size_v<Poznamky> == PocetRadku, "a note for every item of Odpaly");
using Konfigurace = std::array<PolozkaKonfigurace, PocetPolozekKonfigurace>;

// Indices of Konfigurace entries.
namespace Polozka {
inline constexpr int Port = 0;
inline constexpr int Rychlost = 1;
inline constexpr int Parita = 2;
inline constexpr int DatoveBity = 3;
inline constexpr int StopBity = 4;
inline constexpr int Timeout = 5;
inline constexpr int ZnakovaSada = 6;
inline constexpr int Trideni = 7;
inline constexpr int RychlostKurzoru = 8;
inline constexpr int PoEnteruDalsi = 9;
inline constexpr int PoDopsaniEnter = 10;
inline constexpr int PoDeleteEnter = 11;
inline constexpr int RusitZmeny = 12;
}  // namespace Polozka

struct HlavniModul {
  Odpaly odpaly;
  // By firing number. A table's load replaces them; every other load and "Nový program"
  // empty them; editing and sorting leave them.
  Poznamky poznamky;
  Konfigurace konfigurace;
  // 1 load from the device, 2 send to the device, 3 compare the device's program with the
  // table; 0 before the first transfer
  int SmerPrenosu = 0;
  QString VybranaTiskarna = QStringLiteral("[NIC]");
};

inline constexpr int SmerNacteni = 1;
inline constexpr int SmerUlozeni = 2;
inline constexpr int SmerOvereni = 3;

// Resets Odpaly: row i gets the number i as two digits, row 0 the time "000000", the
// firings "------"; every staging value becomes empty.
void NastavitVychoziOdpaly(Odpaly& odpaly);

// Writes the default value of every Konfigurace entry and makes it the current value.
void NastavitVychoziKonfiguraci(Konfigurace& konfigurace);

// The default value of entry `index` (0..12).
QString VychoziHodnotaKonfigurace(int index);

// The firing number `i` as the two digits the table stores ("00" .. "24").
QString CisloOdpalu(int i);

// The note of the firing shown at display position `pozice` (1..24); empty for the
// sequence interval, a firing without a note or a position outside the table.
QString PoznamkaNaPozici(const HlavniModul& modul, int pozice);

// Commits every staged row 0..24 into the live values and empties the staging values.
void PotvrditPripraveneRadky(Odpaly& odpaly, int prvniRadek = 0);
