#include "Vypis.h"

#include "print/TextyTisku.h"

#include <algorithm>

QStringList RadkyProgramu(const Odpaly& odpaly) {
  QStringList radky;
  for (int cislo = 0; cislo < PocetRadku; ++cislo) {
    const QString text = CisloOdpalu(cislo);
    const auto radek = std::find_if(odpaly.begin(), odpaly.end(),
                                    [&](const RadekOdpalu& r) { return r.number.live == text; });
    const QString cas = radek == odpaly.end() ? TextBezCasu : TextCasu(radek->time.live);
    radky.append((cislo == 0 ? QStringLiteral("SQ") : text) + QLatin1Char(' ') + cas);
  }
  return radky;
}

QString RadekRozdilu(const RozdilOdpalu& rozdil) {
  return (rozdil.cislo == 0 ? QStringLiteral("SQ") : CisloOdpalu(rozdil.cislo)) +
         QStringLiteral(": soubor ") + TextCasu(rozdil.obrazovka) + QStringLiteral(", zařízení ") +
         TextCasu(rozdil.zarizeni);
}

QString JednimRadkem(const QString& textZpravy, bool sRadkemChyby) {
  const QStringList casti = textZpravy.split(QLatin1Char('\r'));
  QString radek = casti.value(0);
  if (sRadkemChyby && casti.size() > 2) radek += QLatin1Char(' ') + casti[1];
  return radek;
}
