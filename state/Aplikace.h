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

// A text in double quotes, as messages quote paths and values.
inline QString VUvozovkach(const QString& text) {
  return QLatin1Char('"') + text + QLatin1Char('"');
}

// The error line of a failure message:
// Kód chyby: 100 ("description" v modulu "ProgramatorDVX09")
inline QString RadekChyby(int kod, const QString& popis, const QString& modul = NazevModulu) {
  return QStringLiteral("Kód chyby: ") + QString::number(kod) + QStringLiteral(" (") +
         VUvozovkach(popis) + QStringLiteral(" v modulu ") + VUvozovkach(modul) + QLatin1Char(')');
}

// The text of a failure message that offers a retry: what went wrong, the error line and
// the question, one carriage return between them.
inline QString TextSelhani(const QString& coSeStalo, int kod, const QString& popis,
                           const QString& otazka) {
  const QChar zalomeni = QLatin1Char('\r');
  return coSeStalo + zalomeni + RadekChyby(kod, popis) + zalomeni + otazka;
}
