#include "Vypis.h"

#include "print/TextyTisku.h"

QStringList RadkyProgramu(const Odpaly& odpaly) {
  QStringList radky;
  const ProgramPodleCisel program = ProgramNaObrazovce(odpaly);
  for (int cislo = 0; cislo < PocetRadku; ++cislo) {
    const QString& cas = program[cislo];
    radky.append(ZnackaPolozky(cislo) + QLatin1Char(' ') +
                 (cas.isEmpty() ? TextBezCasu : TextCasu(cas)));
  }
  return radky;
}

QString JednimRadkem(const QString& textZpravy, bool sRadkemChyby) {
  const QStringList casti = textZpravy.split(QLatin1Char('\r'));
  QString radek = casti.value(0);
  if (sRadkemChyby && casti.size() > 2) radek += QLatin1Char(' ') + casti[1];
  return radek;
}
