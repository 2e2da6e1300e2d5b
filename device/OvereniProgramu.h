#pragma once

#include "state/HlavniModul.h"

#include <QString>

#include <array>
#include <vector>

// Whether the device holds the program on the screen. Both sides are compared by firing
// number, whatever the order of the rows on the screen, and literally: the device keeps a
// firing written with the time 00:00:00 as a firing without a time, which will not fire,
// so the two count as different.

// The time of every item by its number: index 0 the sequence interval, 1..24 the firings;
// each a time mmssdd or "------".
using ProgramPodleCisel = std::array<QString, PocetRadku>;

// The live program of `odpaly` by firing number (the first row of each number, as the
// program file takes it).
ProgramPodleCisel ProgramNaObrazovce(const Odpaly& odpaly);

// One item whose time differs between the screen and the device.
struct RozdilOdpalu {
  int cislo = 0;  // 0 the sequence interval, 1..24 the firing
  QString obrazovka;
  QString zarizeni;
};

// The differing items in firing-number order; empty when the programs are the same.
std::vector<RozdilOdpalu> PorovnatProgramy(const ProgramPodleCisel& obrazovka,
                                           const ProgramPodleCisel& zarizeni);

// How an item is named in the lists of differences: "SQ" for the sequence interval, the
// two-digit number of a firing.
QString ZnackaPolozky(int cislo);

// "SQ: obrazovka 00:00:00, zařízení --:--:--", "07: obrazovka 01:23:45, zařízení 01:23:40".
// `strana` names where the first time comes from: the screen of the window, or the file
// that dvx09 compares.
QString TextRozdilu(const RozdilOdpalu& rozdil,
                    const QString& strana = QStringLiteral("obrazovka"));

// What the operator learns from a verification: the status line and the message text,
// whose lines are separated by one carriage return.
struct VysledekOvereni {
  bool shodny = false;
  std::vector<RozdilOdpalu> rozdily;
  QString napoveda;
  QString zprava;
};

// Compares the live program of `odpaly` with the program read from the device. When they
// are the same, the message names the program checksum (left out for a program that has
// none).
VysledekOvereni VyhodnotitOvereni(const Odpaly& odpaly, const ProgramPodleCisel& zarizeni);

inline const QString PriponaTitulkuOvereni = QStringLiteral(" - ověření programu");
