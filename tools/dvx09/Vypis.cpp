/*
 * Formats programs and failure messages as lines of text for dvx09's output.
 */
#include "Vypis.h"

#include "print/TextyTisku.h"
#include "state/Aplikace.h"

QStringList RadkyProgramu(const Odpaly& odpaly, const Poznamky& poznamky) {
  QStringList radky;
  const ProgramPodleCisel program = ProgramNaObrazovce(odpaly);
  // One line per item, from 0 to PocetRadku-1. A note is appended only for numbers above 0, so
  // item 0's line never carries one.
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

QString PrvniRadek(const QString& textZpravy) {
  // Section 0 at '\r' is the text before the first carriage return, or the whole text when there
  // is none.
  return textZpravy.section(QLatin1Char('\r'), 0, 0);
}

QString SelhaniSystemu(const QString& coSeStalo, const QString& hlaseniSystemu) {
  return coSeStalo + QStringLiteral(" Hlášení systému: ") + VUvozovkach(hlaseniSystemu);
}
