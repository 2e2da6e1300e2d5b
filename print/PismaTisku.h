#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

class Printer;

// The font of `pisma` named `nazevCE` (ignoring letter case and blanks around the name),
// as the printer spells it. Current systems carry the Central European letters in the
// base family, so where the " CE" variant is missing the family without " CE" is taken.
// Empty when neither is offered: the text then stays in the printer's current font.
QString NajitPismo(const QStringList& pisma, const QString& nazevCE);

inline constexpr int NejvetsiVelikostPisma = 128;
// Qt's printers take any positive size; 1 point is the smallest whole one.
inline constexpr int NejmensiVelikostPisma = 1;

// Tries the sizes `od`, od + 1, ... 128 and stops at the first at which `text` is wider
// or taller than `meze`; the size is the one below it (128 when every size fits), but
// never below the smallest size. Leaves that size set on the printer.
int NajitVelikostPisma(Printer& tiskarna, const QString& text, QSizeF meze, int od);

// `text` as it fits `sirka` in the printer's current font: whole, or its longest beginning
// that fits with "…" after it, cut between characters as a reader sees them (an accent stays
// on its letter) and without blanks before the "…".
QString ZkratitNaSirku(const Printer& tiskarna, const QString& text, double sirka);
inline const QString Vypustka = QStringLiteral("…");
