#pragma once

#include "platform/FileSystem.h"
#include "state/HlavniModul.h"

#include <QString>
#include <QStringList>

#include <optional>

// Program files for dvx09, *.d09 or CSV by their names, read and written by the readers and
// writers of the windows with their checks, staging and atomic replacement. A failure
// comes back as one line for standard error that names the file, the item or the line and
// the reason.

struct NacteniSouboru {
  std::optional<QString> chyba;
  // Times of a table that were moved to the device's 0.05 s grid, as the windows list them:
  // a heading and one line each.
  QStringList zaokrouhleni;
  Poznamky poznamky;  // a table's notes by firing number
};

// Makes the program in the file at `cesta` live in `odpaly`, in firing-number order; on
// a failure the live values stay as they were.
NacteniSouboru NacistSouborProgramu(FileSystem& soubory, const QString& cesta, Odpaly& odpaly);

// Writes the live program to `cesta`, a table with the notes of `poznamky`; an older file
// there stays as it was unless the new one is complete.
std::optional<QString> UlozitSouborProgramu(FileSystem& soubory, const QString& cesta,
                                            const Odpaly& odpaly, const Poznamky& poznamky);
