// Program tables (*.csv) come from spreadsheets and show-design software: the reader must
// refuse any content cleanly with a message that names the line, never touch the live
// program while it reads, and stage only a valid program for any module it offers (the
// sequence interval with a time, numbers 01..24 once each, every time on the 0.05 s grid,
// notes of at most 200 characters). Two thirds of the inputs are rows under a valid
// header, one of them with modules and prefire, so the search reaches the rows.
#include "config/PlatnyCas.h"
#include "files/CteniCsv.h"
#include "files/FormatCsv.h"
#include "support/MemoryFileSystem.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// Stages module `modul` of what was read and checks the invariants of the outcome.
void checkModule(MemoryFileSystem& soubory, const SkriptCsv& skript, int modul) {
  static const QString path = QStringLiteral("fuzz.csv");
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  odpaly[0].time.live = QStringLiteral("000500");
  odpaly[4].time.live = QStringLiteral("010000");
  const Odpaly before = odpaly;
  std::vector<ZaokrouhlenyCas> zaokrouhlene;
  Poznamky poznamky;

  const auto chyba = skript.sestavit(modul, odpaly, zaokrouhlene, poznamky);
  for (int i = 0; i < PocetRadku; ++i) {
    require(odpaly[i].number.live == before[i].number.live);
    require(odpaly[i].time.live == before[i].time.live);
  }
  if (chyba) {
    require(chyba->format == FormatSouboru::Csv);
    require(chyba->radek >= 0);
    require(chyba->kod == KodChybyCsv::PrilisVelkySoubor || chyba->radek > 0);
    require(!chyba->duvod.isEmpty() && chyba->duvod.size() < 300);
    require(!CoSeStaloPriCteni(*chyba, path).isEmpty());
    return;
  }
  PotvrditPripraveneRadky(odpaly);
  require(odpaly[0].number.live == QLatin1String("00"));
  require(odpaly[0].time.live != QLatin1String("------"));
  for (int i = 0; i < PocetRadku; ++i) {
    require(odpaly[i].number.live == CisloOdpalu(i));
    require(PlatnyCas(odpaly[i].time.live) == 1);
    require(poznamky[i].size() <= 200 && (i > 0 || poznamky[i].isEmpty()));
  }
  for (const ZaokrouhlenyCas& z : zaokrouhlene) {
    require(z.cislo >= 0 && z.cislo < PocetRadku && z.radek > 0);
    require(odpaly[z.cislo].time.live == z.cas);
  }

  // What was accepted is written as a table and reads again as the same program with the
  // same notes.
  soubory.files.insert(path, RadkySouboruCsv(odpaly, poznamky).join());
  Odpaly again;
  NastavitVychoziOdpaly(again);
  const VysledekCteni znovu = NacistProgramCsv(soubory, path, again);
  require(!znovu.chyba && znovu.zaokrouhlene.empty() && znovu.poznamky == poznamky);
  PotvrditPripraveneRadky(again);
  for (int i = 0; i < PocetRadku; ++i) require(again[i].time.live == odpaly[i].time.live);
}

// Every module of the file, as `dvx09 split` builds them.
void check(MemoryFileSystem& soubory, const QByteArray& bytes) {
  static const QString path = QStringLiteral("fuzz.csv");
  soubory.files.insert(path, bytes);
  const SkriptCsv skript = PrecistSkriptCsv(soubory, path);
  const int pocet = static_cast<int>(skript.moduly().size());
  require(!skript.chyba() || pocet <= 1 || skript.maSloupecModulu());
  for (const ModulSkriptu& modul : skript.moduly())
    require(modul.pocetOdpalu >= 0 && (modul.pocetOdpalu > 0) == (modul.prvniCas != "------"));
  for (int modul = 0; modul < std::max(1, std::min(pocet, 8)); ++modul)
    checkModule(soubory, skript, modul);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemoryFileSystem soubory;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  check(soubory, bytes);
  check(soubory, QByteArrayLiteral("Odpal;Čas;Poznámka\r\n") + bytes);
  // The module and prefire paths: an effect time less its prefire, modules by their text.
  check(soubory, QByteArrayLiteral("Module,Pin,Effect Time,Prefire,Effect Name\r\n") + bytes);
  return 0;
}
