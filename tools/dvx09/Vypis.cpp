#include "Vypis.h"

#include "print/TextyTisku.h"
#include "state/Aplikace.h"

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

QString PrvniRadek(const QString& textZpravy) {
  return textZpravy.section(QLatin1Char('\r'), 0, 0);
}

QString SelhaniSystemu(const QString& coSeStalo, const QString& hlaseniSystemu) {
  return coSeStalo + QStringLiteral(" Hlášení systému: ") + VUvozovkach(hlaseniSystemu);
}
