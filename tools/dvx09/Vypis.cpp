#include "Vypis.h"

#include "print/TextyTisku.h"

QStringList RadkyProgramu(const Odpaly& odpaly, const Poznamky& poznamky) {
  QStringList radky;
  const ProgramPodleCisel program = ProgramNaObrazovce(odpaly);
  for (int cislo = 0; cislo < PocetRadku; ++cislo) {
    const QString& cas = program[cislo];
    QString radek =
        ZnackaPolozky(cislo) + QLatin1Char(' ') + (cas.isEmpty() ? TextBezCasu : TextCasu(cas));
    // On the item's own line, so a script that reads the list by lines stays in step.
    const QString poznamka = PoznamkaNaRadek(poznamky[cislo]);
    if (cislo > 0 && !poznamka.isEmpty()) radek += QStringLiteral("  ") + poznamka;
    radky.append(radek);
  }
  return radky;
}

QString JednimRadkem(const QString& textZpravy, bool sRadkemChyby) {
  const QStringList casti = textZpravy.split(QLatin1Char('\r'));
  QString radek = casti.value(0);
  if (sRadkemChyby && casti.size() > 2) radek += QLatin1Char(' ') + casti[1];
  return radek;
}
