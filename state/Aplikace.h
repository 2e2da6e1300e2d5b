#pragma once

#include <QString>

// The product's name and version as the operator sees them.
inline const QString NazevProduktu = QStringLiteral("Vovidaridid DVX09");
inline constexpr int VerzeHlavni = DVX_VERSION_MAJOR;
inline constexpr int VerzeVedlejsi = DVX_VERSION_MINOR;
inline constexpr int VerzeRevize = DVX_VERSION_REVISION;

// "Vovidaridid DVX09 - verze 2.0"
inline QString TitulekHlavnihoOkna() {
  return NazevProduktu + QStringLiteral(" - verze ") + QString::number(VerzeHlavni) +
         QLatin1Char('.') + QString::number(VerzeVedlejsi);
}

// A message-box title: the product name followed by a suffix such as " - program nebyl načten".
inline QString TitulekZpravy(const QString& pripona) { return NazevProduktu + pripona; }

// The component named in file-failure messages, and the description shown with the
// program's own error codes.
inline const QString NazevModulu = QStringLiteral("ProgramatorDVX09");
inline const QString PopisChybyAplikace = QStringLiteral("Chyba definovaná aplikací nebo objektem");

// The error line of a failure message:
// Kód chyby: 100 ("description" v modulu "ProgramatorDVX09")
inline QString RadekChyby(int kod, const QString& popis, const QString& modul = NazevModulu) {
  const QChar q = QLatin1Char('"');
  return QStringLiteral("Kód chyby: ") + QString::number(kod) + QStringLiteral(" (") + q + popis +
         q + QStringLiteral(" v modulu ") + q + modul + q + QLatin1Char(')');
}
