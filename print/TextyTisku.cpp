/*
 * Builds the strings printed on the sheet and the print error message: the row labels, times as
 * mm:ss:dd, the table row of a firing number and the "printed at" line.
 */
#include "print/TextyTisku.h"

#include "platform/Printers.h"
#include "state/HlavniModul.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

QString PopisekRadku(int radek) {
  if (radek == 0) return QStringLiteral("OD.");
  if (radek == RadekSekvence) return QStringLiteral("SQ.");
  // Rows 1 to 24 get two digits and a dot, for example 7 gives "07.". Row 25 and anything outside
  // 0..26 give an empty string.
  if (radek >= 1 && radek < PocetRadku) return CisloOdpalu(radek) + QLatin1Char('.');
  return {};
}

QString TextCasu(const QString& cas) {
  const QChar dvojtecka = QLatin1Char(':');
  // Example: "013045" gives "01:30:45". "------" gives "--:--:--", which matches TextBezCasu.
  return cas.left(2) + dvojtecka + cas.mid(2, 2) + dvojtecka + cas.right(2);
}

int RadekTabulky(const QString& cislo) {
  bool platne = false;
  const int hodnota = cislo.toInt(&platne);
  if (!platne || hodnota < 0 || hodnota >= PocetRadku) return -1;
  // Example: "07" gives row 7, "00" gives row 26, and "25" or "ab" gives -1.
  return hodnota == 0 ? RadekSekvence : hodnota;
}

QString TextVytisknuto(const QDateTime& kdy, const QLocale& locale) {
  // The long time format carries the seconds, and a time zone that the sheet needs not.
  QString formatCasu = locale.timeFormat(QLocale::LongFormat);
  // Removes each t-run with the blanks before it. For example, "HH:mm:ss t" becomes "HH:mm:ss".
  formatCasu.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
  return QStringLiteral("Vytisknuto ") + locale.toString(kdy.date(), QLocale::ShortFormat) +
         QStringLiteral(", ") + locale.toString(kdy.time(), formatCasu.trimmed());
}

QString ZpravaChybyTisku(const PrintError& chyba) {
  return QStringLiteral("Při tisku došlo k neočekávané chybě (kód ") + QString::number(chyba.code) +
         QStringLiteral(") - hlášení systému: \"") + chyba.description + QStringLiteral("\" !");
}
