// Program files (*.d09) come from anywhere: the reader must refuse any content cleanly,
// never touch the live program while it reads, and commit only a table that keeps the
// invariant (row 0 number "00" with a time, rows 1..24 each of "01".."24" once, every
// time valid). Each input is read as it stands and also spliced into a valid program, so
// the fuzzer reaches the later items and the commit quickly.
#include "config/PlatnyCas.h"
#include "files/CteniProgramu.h"
#include "files/FormatProgramu.h"
#include "support/MemoryFileSystem.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void requireValidTable(const Odpaly& odpaly) {
  require(odpaly[0].number.live == QLatin1String("00"));
  require(odpaly[0].time.live != QLatin1String("------"));
  std::array<int, PocetRadku> seen{};
  for (const RadekOdpalu& radek : odpaly) {
    bool number = false;
    const int cislo = radek.number.live.toInt(&number);
    require(number && cislo >= 0 && cislo < PocetRadku && radek.number.live == CisloOdpalu(cislo));
    ++seen[cislo];
    require(PlatnyCas(radek.time.live) == 1);
    require(radek.number.staging.isEmpty() && radek.time.staging.isEmpty());
  }
  for (int count : seen) require(count == 1);
}

// The lines of a valid program, each with its line end.
QByteArrayList validLines() {
  QByteArrayList radky{"00:01:30:00\r\n"};
  for (int k = 1; k < PocetRadku; ++k)
    radky.append(CisloOdpalu(k).toLatin1() + (k % 3 ? ":--:--:--\r\n" : ":12:34:55\r\n"));
  return radky;
}

// Reads the input as edits of a valid program, two bytes each: which line, and which
// field of it (number, a separator, minutes, seconds, hundredths, the whole time, line
// end) becomes which near-valid token. Line 25 cuts the file short. Random bytes alone rarely spell
// such lines.
QByteArray editedProgram(const QByteArray& edits) {
  static const char* const pairs[] = {"--", "00", "05", "07",  "59", "60", "99", "95",
                                      "5",  "",   "1a", "006", "06", " 0", "-0", "\xe8\xe8"};
  static const char* const separators[] = {":", "-", "", "::", " "};
  static const char* const ends[] = {"\r\n", "\r", "\n", "", " \r\n", "\r\r\n"};
  static const char* const times[] = {"--:--:--", "00:00:00", "99:59:95", "12:60:00",
                                      "12:30:07", "--:00:00", "1:2:3",    "00:05:00"};
  QByteArrayList radky = validLines();
  for (qsizetype i = 0; i + 1 < edits.size(); i += 2) {
    const auto line = static_cast<quint8>(edits[i]) % (PocetRadku + 1);
    const auto what = static_cast<quint8>(edits[i + 1]);
    if (line == PocetRadku) {
      radky = radky.mid(0, what % PocetRadku);
      continue;
    }
    if (line >= radky.size()) continue;
    QByteArray& radek = radky[line];
    const qsizetype end = radek.indexOf('\r') < 0 ? radek.size() : radek.indexOf('\r');
    const int field = what % 9;
    const int choice = what / 9;
    if (field == 8) {
      radek = radek.left(3) + times[choice % std::size(times)] + radek.mid(end);
    } else if (field == 7) {
      radek = radek.left(end) + ends[choice % std::size(ends)];
    } else if (field >= 4) {  // the separators after the number, minutes and seconds
      const qsizetype at = 2 + 3 * (field - 4);
      if (at < end) radek.replace(at, 1, separators[choice % std::size(separators)]);
    } else {  // number, minutes, seconds, hundredths
      const qsizetype at = 3 * field;
      if (at < end)
        radek.replace(at, std::min<qsizetype>(2, end - at), pairs[choice % std::size(pairs)]);
    }
  }
  return radky.join();
}

void check(MemoryFileSystem& soubory, const QString& path, const QByteArray& bytes) {
  soubory.files.insert(path, bytes);
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  odpaly[0].time.live = QStringLiteral("000500");
  const Odpaly before = odpaly;

  if (const auto chyba = NacistPolozkyProgramu(soubory, path, odpaly)) {
    for (int i = 0; i < PocetRadku; ++i) {
      require(odpaly[i].number.live == before[i].number.live);
      require(odpaly[i].time.live == before[i].time.live);
    }
    require(chyba->polozka >= 0 && chyba->polozka < PocetRadku);
    require(chyba->faze != FazeCteni::Kontrola || (chyba->kod >= 100 && chyba->kod <= 103));
    require(!ZpravaChybyCteniProgramu(*chyba, path).text.isEmpty());
    return;
  }
  PotvrditPripraveneRadky(odpaly);
  requireValidTable(odpaly);

  // What was accepted is written back line for line and reads again as the same table.
  soubory.files.insert(path, RadkySouboruProgramu(odpaly).join());
  Odpaly again;
  require(!NacistPolozkyProgramu(soubory, path, again));
  PotvrditPripraveneRadky(again);
  for (int i = 0; i < PocetRadku; ++i) {
    require(again[i].number.live == odpaly[i].number.live);
    require(again[i].time.live == odpaly[i].time.live);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemoryFileSystem soubory;
  static const QString path = QStringLiteral("fuzz.d09");

  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  check(soubory, path, bytes);
  check(soubory, path, editedProgram(bytes));
  return 0;
}
