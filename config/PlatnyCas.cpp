/*
 * Checks a firing-time text one character at a time and rejects it at the first bad character; the
 * no-time placeholder is accepted before the length check.
 */
#include "config/PlatnyCas.h"

int PlatnyCas(const QString& text) {
  if (text == QLatin1String("------")) return 1;
  if (text.size() != 6) return 0;
  for (int pozice = 1; pozice <= 6; ++pozice) {
    const QChar znak = text.at(pozice - 1);
    if (znak < QLatin1Char('0') || znak > QLatin1Char('9')) return 0;
    // For example, "126005" fails here, because position 3 holds 6.
    if (pozice == 3 && znak > QLatin1Char('5')) return 0;
    if (pozice == 6 && znak != QLatin1Char('0') && znak != QLatin1Char('5')) return 0;
  }
  return 1;
}
