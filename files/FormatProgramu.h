#pragma once

#include "platform/FileSystem.h"
#include "state/HlavniModul.h"

#include <QByteArrayList>
#include <QString>

#include <optional>

// A program file (*.d09) holds one item a line, in firing-number order whatever the
// display order: "NN:mm:ss:dd", item 00 the sequence interval and 01..24 the firings, a
// firing without a time written "NN:--:--:--". Every line ends with CR LF. There is no
// header and no checksum.

inline constexpr int DelkaPolozky = 11;

// The file dialogs' filter: description and pattern pairs joined by "|". The device's own
// file comes first and is chosen at the start; a table is the other choice.
inline const QString FiltrProgramu =
    QStringLiteral("Program DVX09  (*.d09) |*.d09|Tabulka CSV (*.csv)|*.csv");

// Why an item was refused: its code (100..103) and the reason the operator reads.
struct ChybaPolozky {
  int kod = 0;
  QString duvod;
};

// Checks line `k` (0..24) of a program file and stages it as that row's number and time.
// Nothing is staged past the first check that fails; live values are never touched.
std::optional<ChybaPolozky> ZkontrolovatPolozku(const Line& radek, int k, RadekOdpalu& cil);

// The first of rows 0..24 whose live number has the value `cislo`, or null.
const RadekOdpalu* RadekSCislem(const Odpaly& odpaly, int cislo);

// The lines of the file for the live values of `odpaly`, each with its CR LF: for every
// firing number 0..24 the first row that carries it. A number no row carries is skipped.
QByteArrayList RadkySouboruProgramu(const Odpaly& odpaly);
// The same lines as one block of bytes, the whole file.
QByteArray ObsahSouboruProgramu(const Odpaly& odpaly);
