// Program files (*.d09) come from anywhere: the reader must refuse any content cleanly,
// never touch the live program while it reads, and commit only a table that keeps the
// invariant (row 0 number "00" with a time, rows 1..24 each of "01".."24" once, every
// time valid). Each input is read as it stands and also spliced into a valid program, so
// the fuzzer reaches the later items and the commit quickly.
#include "config/PlatnyCas.h"
#include "files/CteniProgramu.h"
#include "files/FormatProgramu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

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

QByteArray validProgram() {
  QByteArray obsah = "00:01:30:00\r\n";
  for (int k = 1; k < PocetRadku; ++k)
    obsah += CisloOdpalu(k).toLatin1() + (k % 3 ? ":--:--:--\r\n" : ":12:34:55\r\n");
  return obsah;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  require(file.write(bytes) == bytes.size());
}

void check(const QString& path, const QByteArray& bytes) {
  writeFile(path, bytes);
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  odpaly[0].time.live = QStringLiteral("000500");
  const Odpaly before = odpaly;
  QtFileSystem soubory;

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
  writeFile(path, RadkySouboruProgramu(odpaly).join());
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
  static QTemporaryDir dir;
  static const QString path = QDir(dir.path()).filePath(QStringLiteral("fuzz.d09"));
  static const QByteArray valid = validProgram();

  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  check(path, bytes);
  if (size > 0) {
    const qsizetype at = data[0] % valid.size();
    check(path, valid.left(at) + bytes.mid(1) + valid.mid(at + bytes.size() - 1));
  }
  return 0;
}
