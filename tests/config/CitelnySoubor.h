#pragma once

#include "state/HlavniModul.h"
#include "support/FakePlatform.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>

// A configuration file in readable form, scrambled and joined by bytes() the way the file
// is stored. Tests damage one part of it; scrambling here is written independently of the
// program's own so the two check each other.
struct CitelnySoubor {
  QByteArray hlavicka = "ZEROVADIZUZ DVX09 - Konfiguracni soubor";
  int Posun = 37;
  QByteArray posun = "73";  // the shift as stored: units digit first
  QByteArray sekvence = "000000";
  std::array<QByteArray, 24> program;
  std::array<QByteArray, 13> konfigurace = {"1", "9600", "3", "8", "1", "2", "1",
                                            "1", "200",  "1", "1", "1", "0"};
  int pocetRadku = 39;  // fewer makes a file that ends early

  CitelnySoubor() {
    for (int i = 1; i <= 24; ++i) program[i - 1] = QByteArray::number(100 + i).mid(1) + "------";
  }

  QByteArray zakodovat(const QByteArray& text) const {
    QByteArray vysledek = text;
    for (char& c : vysledek) c = static_cast<char>(static_cast<unsigned char>(c) + Posun);
    return vysledek;
  }

  QByteArray bytes() const {
    QList<QByteArray> radky{hlavicka, posun + zakodovat(sekvence)};
    for (const QByteArray& r : program) radky.append(zakodovat(r));
    for (const QByteArray& r : konfigurace) radky.append(zakodovat(r));
    QByteArray vysledek;
    for (int i = 0; i < pocetRadku && i < radky.size(); ++i) vysledek += radky[i] + "\r\n";
    return vysledek;
  }
};

// The configuration file of a fake program directory.
inline QString CestaSouboru(const FakePlatform& platform) {
  return platform.adresar.filePath(QStringLiteral("Vovidaridid DVX09.cfg"));
}

inline void ZapsatSoubor(const QString& cesta, const QByteArray& obsah) {
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size())
    qFatal("cannot write the test's configuration file");
}

inline QByteArray PrecistSoubor(const QString& cesta) {
  QFile soubor(cesta);
  return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}
