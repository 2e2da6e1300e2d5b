#include "device/Protokol.h"

namespace {

unsigned char bajt(const QByteArray& ramec, int index) {
  return static_cast<unsigned char>(ramec.at(index));
}

bool dekadickeNibly(unsigned char hodnota) { return (hodnota >> 4) <= 9 && (hodnota & 0x0F) <= 9; }

// Two characters for a byte already known to hold two decimal nibbles.
QString dveCislice(unsigned char hodnota) {
  return QStringLiteral("%1").arg(hodnota, 2, 16, QLatin1Char('0'));
}

QByteArray ramecSCasem(char kod, int cisloZarizeni, int minuty, int sekundy, int setiny) {
  QByteArray ramec;
  ramec.append(kod);
  ramec.append(static_cast<char>(cisloZarizeni));
  ramec.append(static_cast<char>(PrevodNaBCD(minuty)));
  ramec.append(static_cast<char>(PrevodNaBCD(sekundy)));
  ramec.append(static_cast<char>(PrevodNaBCD(setiny)));
  return PridejKontrolniSoucet(ramec);
}

OdpovedCteni odmitnuta(const QString& duvod) { return OdpovedCteni{false, duvod, {}, {}}; }

}  // namespace

int PrevodNaBCD(int hodnota) { return (hodnota / 10) * 16 + hodnota % 10; }

QByteArray PridejKontrolniSoucet(const QByteArray& ramec) {
  unsigned int soucet = 0;
  for (char c : ramec) soucet += static_cast<unsigned char>(c);
  QByteArray vysledek = ramec;
  vysledek.append(static_cast<char>(soucet & 0xFF));
  return vysledek;
}

int CisloNaZarizeni(int cisloTabulky) {
  return cisloTabulky == 0 ? Ramec::CisloSekvence : cisloTabulky;
}

int CisloZeZarizeni(int cisloZarizeni) {
  return cisloZarizeni == Ramec::CisloSekvence ? 0 : cisloZarizeni;
}

QByteArray PozadavekCteni(int radek) {
  QByteArray ramec;
  ramec.append(Ramec::KodCteni);
  ramec.append(static_cast<char>(CisloNaZarizeni(radek)));
  ramec.append(3, '\0');
  return PridejKontrolniSoucet(ramec);
}

OdpovedCteni ZkontrolovatOdpovedCteni(const QByteArray& odpoved, int radek) {
  if (odpoved.size() != Ramec::Delka) return odmitnuta(DuvodOdmitnuti::Delka);
  if (odpoved.at(0) != Ramec::KodCteni) return odmitnuta(DuvodOdmitnuti::Prikaz);
  if (PridejKontrolniSoucet(odpoved.left(5)) != odpoved)
    return odmitnuta(DuvodOdmitnuti::KontrolniSoucet);
  const int cislo = CisloZeZarizeni(bajt(odpoved, 1));
  if (cislo != radek) return odmitnuta(DuvodOdmitnuti::CisloOdpalu);

  const QString cisloText = QStringLiteral("%1").arg(cislo, 2, 10, QLatin1Char('0'));
  const unsigned char minuty = bajt(odpoved, 2);
  const unsigned char sekundy = bajt(odpoved, 3);
  const unsigned char setiny = bajt(odpoved, 4);
  if (minuty == Ramec::BezCasu) {
    // The sequence interval always has a time: a program stored without one could not be
    // read back from the configuration file at the next start.
    if (cislo == 0) return odmitnuta(DuvodOdmitnuti::Minuty);
    return OdpovedCteni{true, {}, cisloText, QStringLiteral("------")};
  }

  if (minuty > 0x99 || !dekadickeNibly(minuty)) return odmitnuta(DuvodOdmitnuti::Minuty);
  if (sekundy > 0x59 || !dekadickeNibly(sekundy)) return odmitnuta(DuvodOdmitnuti::Sekundy);
  if (setiny > 0x99 || !dekadickeNibly(setiny)) return odmitnuta(DuvodOdmitnuti::Setiny);

  // The device may report any hundredth; the table holds them in steps of five.
  QString setinyText = dveCislice(setiny);
  setinyText[1] = setinyText.at(1) > QLatin1Char('4') ? QLatin1Char('5') : QLatin1Char('0');
  return OdpovedCteni{true, {}, cisloText, dveCislice(minuty) + dveCislice(sekundy) + setinyText};
}

ZapisOdpalu SestavitZapis(const QString& cislo, const QString& cas) {
  int minuty = 0, sekundy = 0, setiny = 0;
  if (cas != QLatin1String("------")) {
    minuty = cas.mid(0, 2).toInt();
    sekundy = cas.mid(2, 2).toInt();
    setiny = cas.mid(4, 2).toInt();
  }
  const int cisloZarizeni = CisloNaZarizeni(cislo.toInt());

  ZapisOdpalu zapis;
  zapis.pozadavek = ramecSCasem(Ramec::KodZapisu, cisloZarizeni, minuty, sekundy, setiny);
  // The device reports a firing without a time (sent as zero) as FF FF FF; the sequence
  // interval always carries its time, so it echoes the zeros.
  if (cisloZarizeni < Ramec::CisloSekvence && minuty == 0 && sekundy == 0 && setiny == 0) {
    QByteArray ramec;
    ramec.append(Ramec::KodPotvrzeni);
    ramec.append(static_cast<char>(cisloZarizeni));
    ramec.append(3, static_cast<char>(0xFF));
    zapis.ocekavanaOdpoved = PridejKontrolniSoucet(ramec);
  } else {
    zapis.ocekavanaOdpoved =
        ramecSCasem(Ramec::KodPotvrzeni, cisloZarizeni, minuty, sekundy, setiny);
  }
  return zapis;
}
