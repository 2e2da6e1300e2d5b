/*
 * Builds the editor's hint line and discard-question texts. The question shows both times in the
 * mm:ss:dd form CasSDvojteckami gives.
 */
#include "editor/TextyEditoru.h"

#include "state/Aplikace.h"

QString NapovedaOdpalu(int cislo) {
  return QStringLiteral("Zadejte prosím čas odpalu číslo ") + QString::number(cislo) +
         QStringLiteral(" ve formátu mm:ss:dd (Enter-potvrzení, Esc-zrušení, Del-Výmaz)");
}

// Cuts the six characters into pairs: "012345" becomes "01:23:45". A shorter string only shortens
// the pairs, since mid past the end yields an empty string.
QString CasSDvojteckami(const QString& cas) {
  return cas.mid(0, 2) + QLatin1Char(':') + cas.mid(2, 2) + QLatin1Char(':') + cas.mid(4, 2);
}

QString TextZahozeniZmen(int cislo, const QString& editovana, const QString& ulozena) {
  const QChar q = QLatin1Char('"');
  const QString misto = cislo == 0 ? QStringLiteral("sekvenční pozici")
                                   : QStringLiteral("pozici číslo ") + QString::number(cislo);
  // The question stands on its own line, indented under the values.
  return QStringLiteral("Na ") + misto +
         QStringLiteral(" byly provedeny změny (aktuální hodnota: ") + q +
         CasSDvojteckami(editovana) + q + QStringLiteral(", uložená hodnota: ") + q +
         CasSDvojteckami(ulozena) + q + QStringLiteral(").") + QChar(13) +
         QString(40, QLatin1Char(' ')) + QStringLiteral("Přejete si provedené změny zrušit ?");
}

QString TitulekZahozeniZmen() {
  return TitulekZpravy(QStringLiteral(" - zrušit provedené změny ?"));
}
