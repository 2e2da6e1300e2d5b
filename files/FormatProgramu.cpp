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

// Appends `text` in the 8-bit code page, as QString::toLatin1 converts it.
void PridatLatin1(QByteArray& cil, QStringView text) {
  for (const QChar znak : text)
    cil += znak.unicode() < 0x100 ? static_cast<char>(znak.unicode()) : '?';
}

}  // namespace

const RadekOdpalu* RadekSCislem(const Odpaly& odpaly, int cislo) {
  const auto radek = std::find_if(odpaly.begin(), odpaly.end(), [cislo](const RadekOdpalu& r) {
    return cislo >= 0 && HodnotaCisla(r.number.live) == cislo;
  });
  return radek == odpaly.end() ? nullptr : &*radek;
}

QByteArrayList RadkySouboruProgramu(const Odpaly& odpaly) {
  // Each number's first row, found in one pass.
  std::array<const RadekOdpalu*, PocetRadku> podleCisla{};
  for (const RadekOdpalu& radek : odpaly) {
    const int cislo = HodnotaCisla(radek.number.live);
    if (cislo >= 0 && cislo < PocetRadku && !podleCisla[cislo]) podleCisla[cislo] = &radek;
  }
  QByteArrayList radky;
  radky.reserve(PocetRadku);
  for (const RadekOdpalu* radek : podleCisla) {
    if (!radek) continue;
    const QStringView cas = radek->time.live;
    QByteArray text;
    text.reserve(radek->number.live.size() + 11);
    PridatLatin1(text, radek->number.live);
    for (int par = 0; par < 3; ++par) {
      text += ':';
      PridatLatin1(text, cas.mid(2 * par, 2));
    }
    text += "\r\n";
    radky.append(text);
  }
  return radky;
}
