#pragma once

#include <QString>

class QDateTime;
class QLocale;
struct PrintError;

// The texts of the printed sheet.

inline const QString NadpisTisku = QStringLiteral("PROGRAM ODPALOVACÍHO ZAŘÍZENÍ DVX-09R");

// The table row of the sequence interval; row 25 stays empty.
inline constexpr int RadekSekvence = 26;

// The label in column 1 of table row `radek`: "OD." heading, "01." to "24.", "SQ.";
// empty for row 25.
QString PopisekRadku(int radek);

// A stored time mmssdd as printed, mm:ss:dd; "------" gives "--:--:--".
QString TextCasu(const QString& cas);
inline const QString TextBezCasu = QStringLiteral("--:--:--");

// The table row of the firing with this number string: the firings 1 to 24 in their own
// row, the sequence interval (number 0) in row 26; -1 for anything else.
int RadekTabulky(const QString& cislo);

// "Vytisknuto " with the date and the time (with seconds) in the formats of `locale`.
QString TextVytisknuto(const QDateTime& kdy, const QLocale& locale);

// A printer whose printable area is too small for the sheet.
inline const QString ZpravaNizkeRozliseni =
    QStringLiteral("Tiskárna má příliš nízké rozlišení, program na ní nelze vytisknout !");

// A printer that failed while printing, with the system's code and description.
QString ZpravaChybyTisku(const PrintError& chyba);
