#pragma once

#include <QString>

// The hint line's texts while the operator selects and edits positions.
inline const QString NapovedaVyberPozice =
    QStringLiteral("Vyberte požadovanou pozici odpalu kliknutím myší na jeho hodnotu.");
inline const QString NapovedaSekvence = QStringLiteral(
    "Zadejte prosím čas sekvenčního intervalu ve formátu mm:ss:dd (Enter-potvrzení, "
    "Esc-zrušení, Del-Výmaz)");
inline const QString OdmitnutiPomlcek =
    QStringLiteral("Nelze potvrdit změny (pomlčky v hodnotách nejsou dovoleny) !");
inline const QString OdmitnutiSmazaniSekvence =
    QStringLiteral("Sekvenční interval nelze smazat (nemůže být prázdný) !");

// The hint for editing the firing with number `cislo` (written without a leading zero).
QString NapovedaOdpalu(int cislo);

// A time mmssdd as the operator reads it, mm:ss:dd; dashes stay dashes ("--:--:--").
QString CasSDvojteckami(const QString& cas);

// The discard question. `cislo` is the row's firing number, 0 for the sequence interval.
QString TextZahozeniZmen(int cislo, const QString& editovana, const QString& ulozena);
QString TitulekZahozeniZmen();
