#include "files/FormatProgramu.h"

#include "config/PlatnyCas.h"
#include "files/ZpravaOSelhani.h"

#include <algorithm>

namespace {
const QChar kOddelovac = QLatin1Char(':');
}  // namespace

std::optional<ChybaPolozky> ZkontrolovatPolozku(const Line& radek, int k, RadekOdpalu& cil) {
  if (radek.length != DelkaPolozky)
    return ChybaPolozky{100, QStringLiteral("délka položky je chybná (") +
                                 QString::number(radek.length) + QStringLiteral(" místo 11)")};

  // The file is in an 8-bit code page: one byte is one character.
  const QString text = QString::fromLatin1(radek.head);
  const QString ocekavane = CisloOdpalu(k);
  if (text.left(2) != ocekavane)
    return ChybaPolozky{101, QStringLiteral("číslo položky je neplatné (") +
                                 VUvozovkach(text.left(2)) + QStringLiteral(" místo ") +
                                 VUvozovkach(ocekavane) + QLatin1Char(')')};

  if (text[2] != kOddelovac || text[5] != kOddelovac || text[8] != kOddelovac)
    return ChybaPolozky{102,
                        QStringLiteral("oddělovací znaky jsou chybné (dovolen je pouze znak ") +
                            VUvozovkach(QStringLiteral(":")) + QLatin1Char(')')};
  cil.number.staging = ocekavane;

  const QString cas = text.mid(3, 2) + text.mid(6, 2) + text.mid(9, 2);
  // The sequence interval always has a time.
  if (PlatnyCas(cas) != 1 || (k == 0 && cas == QLatin1String("------")))
    return ChybaPolozky{103, QStringLiteral("syntaxe časového údaje je chybná")};
  cil.time.staging = cas;
  return std::nullopt;
}

namespace {

// The value of a live firing number as QString::toInt reads it, or -1 when it has none. A
// number as the program itself writes it, two digits, is read without the conversion.
int HodnotaCisla(const QString& cislo) {
  if (cislo.size() == 2) {
    const char16_t desitky = cislo[0].unicode();
    const char16_t jednotky = cislo[1].unicode();
    if (desitky >= u'0' && desitky <= u'9' && jednotky >= u'0' && jednotky <= u'9')
      return (desitky - u'0') * 10 + (jednotky - u'0');
  }
  bool platne = false;
  const int hodnota = cislo.toInt(&platne);
  return platne ? hodnota : -1;
}

// Puts `text` at `cil` in the 8-bit code page, as QString::toLatin1 converts it, and gives
// the position after it.
char* VlozitLatin1(char* cil, QStringView text) {
  for (const QChar znak : text)
    *cil++ = znak.unicode() < 0x100 ? static_cast<char>(znak.unicode()) : '?';
  return cil;
}

// For every firing number 0..24 the first row that carries it, or null, found in one pass.
std::array<const RadekOdpalu*, PocetRadku> RadkyPodleCisel(const Odpaly& odpaly) {
  std::array<const RadekOdpalu*, PocetRadku> podleCisla{};
  for (const RadekOdpalu& radek : odpaly) {
    const int cislo = HodnotaCisla(radek.number.live);
    if (cislo >= 0 && cislo < PocetRadku && !podleCisla[cislo]) podleCisla[cislo] = &radek;
  }
  return podleCisla;
}

// The most bytes the line of `radek` takes: its number, three pairs of the time each after a
// colon, the line end.
qsizetype NejvyseDelkaRadku(const RadekOdpalu& radek) {
  return radek.number.live.size() + 3 * 3 + 2;
}

// Puts the line of `radek` at `cil` and gives the position after it.
char* VlozitRadek(char* cil, const RadekOdpalu& radek) {
  const QStringView cas = radek.time.live;
  cil = VlozitLatin1(cil, radek.number.live);
  for (int par = 0; par < 3; ++par) {
    *cil++ = ':';
    cil = VlozitLatin1(cil, cas.mid(2 * par, 2));
  }
  *cil++ = '\r';
  *cil++ = '\n';
  return cil;
}

}  // namespace

const RadekOdpalu* RadekSCislem(const Odpaly& odpaly, int cislo) {
  const auto radek = std::find_if(odpaly.begin(), odpaly.end(), [cislo](const RadekOdpalu& r) {
    return cislo >= 0 && HodnotaCisla(r.number.live) == cislo;
  });
  return radek == odpaly.end() ? nullptr : &*radek;
}

QByteArrayList RadkySouboruProgramu(const Odpaly& odpaly) {
  QByteArrayList radky;
  radky.reserve(PocetRadku);
  for (const RadekOdpalu* radek : RadkyPodleCisel(odpaly)) {
    if (!radek) continue;
    QByteArray text(NejvyseDelkaRadku(*radek), Qt::Uninitialized);
    text.truncate(VlozitRadek(text.data(), *radek) - text.constData());
    radky.append(text);
  }
  return radky;
}

QByteArray ObsahSouboruProgramu(const Odpaly& odpaly) {
  return RadkySouboruProgramu(odpaly).join();
}
