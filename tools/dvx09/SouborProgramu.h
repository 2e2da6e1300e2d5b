#pragma once

#include "platform/FileSystem.h"
#include "state/HlavniModul.h"

#include <QString>

#include <optional>

// Program files for dvx09, read and written by the readers and writers of the windows with
// their checks, staging and atomic replacement. A failure comes back as one line for
// standard error that names the file, the item and the reason.

// Makes the program in the file at `cesta` live in `odpaly`, in firing-number order; on
// a failure the live values stay as they were.
std::optional<QString> NacistSouborProgramu(FileSystem& soubory, const QString& cesta,
                                            Odpaly& odpaly);

// Writes the live program to `cesta`; an older file there stays as it was unless the new
// one is complete.
std::optional<QString> UlozitSouborProgramu(FileSystem& soubory, const QString& cesta,
                                            const Odpaly& odpaly);
