#include "Porty.h"

#include "config/SeznamPortu.h"

namespace {

QString neboPomlcka(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }

}  // namespace

QStringList RadkyPortu(SerialAdapters& adaptery, const ProgramDirectory& adresar, int vybranyPort) {
  QStringList radky;
  for (const RadekPortu& radek : SeznamPortu(adaptery, adresar)) {
    const SerialAdapter& a = radek.adapter;
    QStringList pole{a.device,
                     TextStavuPortu(radek.stav),
                     neboPomlcka(a.stablePath),
                     neboPomlcka(a.description),
                     neboPomlcka(a.manufacturer),
                     neboPomlcka(a.serialNumber),
                     neboPomlcka(UsbIdentifikace(a)),
                     neboPomlcka(radek.porty.join(QLatin1Char(',')))};
    if (!radek.vysvetleni.isEmpty()) pole.append(radek.vysvetleni);
    radky.append(pole.join(QLatin1Char('\t')));
  }
  for (const PrirazeniCom& com : PrirazeniPortu(adresar, vybranyPort))
    radky.append(TextPrirazeni(com));
  return radky;
}
