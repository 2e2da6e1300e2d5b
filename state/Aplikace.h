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
