#pragma once

#include "files/CteniProgramu.h"
#include "state/Poznamky.h"

#include <functional>
#include <memory>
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
inline constexpr int NeniUtf8 = 120;
inline constexpr int MnohoPoli = 121;
inline constexpr int CasEfektuBezPredstihu = 122;
inline constexpr int VicModulu = 123;
}  // namespace KodChybyCsv

// An item as the table's messages name it: "interval sekvence (SQ)", "odpal 07".
QString NazevPolozkyCsv(int cislo);

// One module of a show script: one DVX09's program, as a list of modules shows it.
struct ModulSkriptu {
  QString nazev;        // the module column's text, trimmed
  int pocetOdpalu = 0;  // the pins the file gives a time
  QString prvniCas;     // mmssdd of its earliest and latest firing; "------" without any
  QString posledniCas;
};

// A module as lists name it: "10-1", or "(bez označení)" for rows with an empty module.
QString OznaceniModulu(const ModulSkriptu& modul);
// The modules of a script as a failure line lists them: "1, 2, 10-1".
QString SeznamModulu(const std::vector<ModulSkriptu>& moduly);
// "Modul 10-1: 24 odpalů, 00:00:50 až 01:02:05".
QString PopisModulu(const ModulSkriptu& modul);
// "1 odpal", "3 odpaly", "24 odpalů".
QString PocetOdpalu(int pocet);

// What a whole table says, read once: every row checked for readable fields and folded
// into the programs of its modules, so choosing a module and building its program need no
// second read. A file without a module column is one module. The file is streamed: only
// the row being read and what the rows said of each module's pins are held.
class SkriptCsv {
 public:
  SkriptCsv();
  ~SkriptCsv();
  SkriptCsv(SkriptCsv&&) noexcept;
  SkriptCsv& operator=(SkriptCsv&&) noexcept;

  // The file refused as a whole: it cannot be read, has no usable header or a row with a
  // field that cannot be read. Reading stopped there.
  const std::optional<ChybaCteni>& chyba() const;
  // The file names its modules; without that column it has one, named "".
  bool maSloupecModulu() const;
  // The modules in the order of their first row. Empty for a file without firings.
  const std::vector<ModulSkriptu>& moduly() const;

  // Stages the program of module `modul` (an index into moduly(); any for a file without
  // firings) in `odpaly`: row k gets firing k with its time, or none when the module does
  // not name it; row 0 the file's sequence interval, which holds for every module, or the
  // live one. Live values are never touched. Gives the first fault of the module's rows
  // (a pin outside 1 to 24, a pin with two times), or of the file, and then stages nothing.
  // Lists in `zaokrouhlene` every time that had to be rounded, by number, and gives each
  // firing its note in `poznamky`.
  std::optional<ChybaCteni> sestavit(int modul, Odpaly& odpaly,
                                     std::vector<ZaokrouhlenyCas>& zaokrouhlene,
                                     Poznamky& poznamky) const;

  struct Data;

 private:
  friend SkriptCsv PrecistSkriptCsv(FileSystem& soubory, const QString& cesta);
  std::unique_ptr<Data> m_data;
};

// Reads the table (*.csv) at `cesta`.
SkriptCsv PrecistSkriptCsv(FileSystem& soubory, const QString& cesta);

// How a front end chooses the module of a table that names modules: an index into
// `moduly`, or nothing when the operator cancelled (or, for a tool, gave no usable choice,
// having said why).
using VyberModulu = std::function<std::optional<int>(const std::vector<ModulSkriptu>& moduly)>;

struct VysledekCteni {
  std::optional<ChybaCteni> chyba;            // nothing: the whole program is staged
  std::vector<ZaokrouhlenyCas> zaokrouhlene;  // times of a table moved to the 0.05 s grid
  Poznamky poznamky;     // a table's notes by firing number; a *.d09 file has none
  bool zruseno = false;  // no module was chosen: nothing staged, nothing to report
};

// Reads the table at `cesta` and stages the program of one module in `odpaly`, as
// SkriptCsv::sestavit does. `vyber` is asked whenever the table names modules; without it
// a table of several modules is refused.
VysledekCteni NacistProgramCsv(FileSystem& soubory, const QString& cesta, Odpaly& odpaly,
                               const VyberModulu& vyber = {});
