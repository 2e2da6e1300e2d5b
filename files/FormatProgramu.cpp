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

const RadekOdpalu* RadekSCislem(const Odpaly& odpaly, int cislo) {
  const auto radek = std::find_if(odpaly.begin(), odpaly.end(), [cislo](const RadekOdpalu& r) {
    bool platne = false;
    return r.number.live.toInt(&platne) == cislo && platne;
  });
  return radek == odpaly.end() ? nullptr : &*radek;
}

QByteArrayList RadkySouboruProgramu(const Odpaly& odpaly) {
  QByteArrayList radky;
  for (int k = 0; k < PocetRadku; ++k) {
    const RadekOdpalu* radek = RadekSCislem(odpaly, k);
    if (!radek) continue;
    const QString& cas = radek->time.live;
    const QString text = radek->number.live + kOddelovac + cas.mid(0, 2) + kOddelovac +
                         cas.mid(2, 2) + kOddelovac + cas.mid(4, 2);
    radky.append(text.toLatin1() + "\r\n");
  }
  return radky;
}
