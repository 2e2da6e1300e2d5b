/*
 * Joins each adapter row of SeznamPortu into one tab-separated line, then appends one line per COM
 * number from PrirazeniPortu.
 */
#include "Porty.h"

#include "config/SeznamPortu.h"

QStringList RadkyPortu(SerialAdapters& adaptery, const ProgramDirectory& adresar, int vybranyPort) {
  QStringList radky;
  for (const RadekPortu& radek : SeznamPortu(adaptery, adresar)) {
    const QString porty = radek.porty.join(QLatin1Char(','));
    // An empty list of opening numbers prints as "-", so the field still keeps its place.
    QStringList pole = QStringList{radek.adapter.device, TextStavuPortu(radek.stav)} +
                       PopisAdapteru(radek.adapter) +
                       QStringList{porty.isEmpty() ? QStringLiteral("-") : porty};
    if (!radek.vysvetleni.isEmpty()) pole.append(radek.vysvetleni);
    radky.append(pole.join(QLatin1Char('\t')));
  }
  for (const PrirazeniCom& com : PrirazeniPortu(adresar, vybranyPort))
    radky.append(TextPrirazeni(com));
  return radky;
}
