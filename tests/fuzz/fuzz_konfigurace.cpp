// Arbitrary bytes as a configuration file: the reader must never crash, must never touch
// the live tables, and whatever it accepts must be a table the program can work with.
// Half of the inputs are edits of a valid file, so the search reaches the later checks
// instead of stalling at the header.

#include "config/FormatKonfigurace.h"
#include "config/PlatnyCas.h"
#include "platform/FileSystem.h"
#include "state/HlavniModul.h"
#include "support/MemoryFileSystem.h"

#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

void pozadovat(bool podminka) {
  if (!podminka) std::abort();
}

void vychozi(HlavniModul& modul) {
  NastavitVychoziOdpaly(modul.odpaly);
  NastavitVychoziKonfiguraci(modul.konfigurace);
}

// Row 0 is "00" with a real time; rows 1..24 carry "01".."24" once each with valid times;
// every setting passes its check.
void overitTabulky(const Odpaly& odpaly, const Konfigurace& konfigurace) {
  pozadovat(odpaly[0].number.live == QLatin1String("00"));
  pozadovat(odpaly[0].time.live != QLatin1String("------") && PlatnyCas(odpaly[0].time.live));
  std::set<QString> cisla;
  for (int i = 1; i < PocetRadku; ++i) {
    const QString& cislo = odpaly[i].number.live;
    pozadovat(cislo.size() == 2 && cislo.toInt() >= 1 && cislo.toInt() <= 24);
    pozadovat(PlatnyCas(odpaly[i].time.live));
    cisla.insert(cislo);
  }
  pozadovat(cisla.size() == PocetRadku - 1);
  for (int i = 0; i < PocetPolozekKonfigurace; ++i)
    pozadovat(PlatnaHodnotaKonfigurace(i, konfigurace[i].current));
}

// A valid file to edit: the defaults with a shift taken from the input.
QByteArray platnySoubor(int posun) {
  HlavniModul modul;
  vychozi(modul);
  return ObsahKonfigurace(0, modul.odpaly, modul.konfigurace, posun).join();
}

QByteArray vstup(const uint8_t* data, size_t size) {
  const QByteArray bajty(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (size < 2 || (data[0] & 1) == 0) return bajty.mid(1);
  // Edits of a valid file: (position high, position low, byte) triples overwrite it; one or
  // two bytes left over cut it short.
  QByteArray soubor = platnySoubor(data[1] % 99 + 1);
  size_t i = 2;
  for (; i + 2 < size; i += 3)
    soubor[(data[i] * 256 + data[i + 1]) % soubor.size()] = static_cast<char>(data[i + 2]);
  if (i < size) soubor.truncate(soubor.size() * data[i] / 256);
  return soubor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HlavniModul modul;
  vychozi(modul);
  modul.odpaly[7].time.live = QStringLiteral("123450");
  const Odpaly pred = modul.odpaly;
  const Konfigurace predKonfigurace = modul.konfigurace;

  const auto ctenar = MemoryFileReader(vstup(data, size));
  const auto chyba = RozebratKonfiguraci(*ctenar, modul.odpaly, modul.konfigurace);

  for (int i = 0; i < PocetRadku; ++i) {
    pozadovat(modul.odpaly[i].number.live == pred[i].number.live);
    pozadovat(modul.odpaly[i].time.live == pred[i].time.live);
  }
  for (int i = 0; i < PocetPolozekKonfigurace; ++i)
    pozadovat(modul.konfigurace[i].current == predKonfigurace[i].current);

  if (chyba) {
    pozadovat(chyba->Krok >= 2 && chyba->Krok <= 7);
    return 0;
  }
  PotvrditKonfiguraci(modul.odpaly, modul.konfigurace);
  overitTabulky(modul.odpaly, modul.konfigurace);

  // Whatever was accepted survives a write and a read unchanged.
  HlavniModul znovu;
  vychozi(znovu);
  const auto zapsany =
      MemoryFileReader(ObsahKonfigurace(1, modul.odpaly, modul.konfigurace, 42).join());
  pozadovat(!RozebratKonfiguraci(*zapsany, znovu.odpaly, znovu.konfigurace));
  PotvrditKonfiguraci(znovu.odpaly, znovu.konfigurace);
  for (int i = 0; i < PocetRadku; ++i) {
    pozadovat(znovu.odpaly[i].number.live == modul.odpaly[i].number.live);
    pozadovat(znovu.odpaly[i].time.live == modul.odpaly[i].time.live);
  }
  for (int i = 0; i < PocetPolozekKonfigurace; ++i)
    pozadovat(znovu.konfigurace[i].current == modul.konfigurace[i].current);
  return 0;
}
