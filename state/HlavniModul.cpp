#include "state/HlavniModul.h"

namespace {
// Settings: port, baud rate, parity code, data bits, stop-bit code, reply time-out,
// digit style, sort mode, cursor speed and the four editing switches.
constexpr std::array<const char*, PocetPolozekKonfigurace> kVychoziKonfigurace = {
    "1", "9600", "3", "8", "1", "2", "1", "1", "200", "1", "1", "1", "0"};
}  // namespace

QString CisloOdpalu(int i) {
  // Without the formatting of arg(): a table is filled with these for every program read.
  if (i >= 0 && i < 100) {
    const QChar cislice[2] = {QLatin1Char(static_cast<char>('0' + i / 10)),
                              QLatin1Char(static_cast<char>('0' + i % 10))};
    return QString(cislice, 2);
  }
  return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

void NastavitVychoziOdpaly(Odpaly& odpaly) {
  for (int i = 0; i < PocetRadku; ++i) {
    RadekOdpalu& radek = odpaly[i];
    radek.number.live = CisloOdpalu(i);
    radek.time.live = i == 0 ? QStringLiteral("000000") : QStringLiteral("------");
    radek.number.staging.clear();
    radek.time.staging.clear();
  }
}

QString VychoziHodnotaKonfigurace(int index) {
  return QString::fromLatin1(kVychoziKonfigurace.at(index));
}

void NastavitVychoziKonfiguraci(Konfigurace& konfigurace) {
  for (int i = 0; i < PocetPolozekKonfigurace; ++i) {
    konfigurace[i].defaultValue = VychoziHodnotaKonfigurace(i);
    konfigurace[i].current = konfigurace[i].defaultValue;
    konfigurace[i].staging.clear();
  }
}

void PotvrditPripraveneRadky(Odpaly& odpaly, int prvniRadek) {
  for (int i = prvniRadek; i < PocetRadku; ++i) {
    RadekOdpalu& radek = odpaly[i];
    radek.number.live = radek.number.staging;
    radek.time.live = radek.time.staging;
    radek.number.staging.clear();
    radek.time.staging.clear();
  }
}

QString PoznamkaNaPozici(const HlavniModul& modul, int pozice) {
  if (pozice < 1 || pozice >= PocetRadku) return {};
  bool platne = false;
  const int cislo = modul.odpaly[pozice].number.live.toInt(&platne);
  if (!platne || cislo < 1 || cislo >= PocetRadku) return {};
  return modul.poznamky[cislo];
}
