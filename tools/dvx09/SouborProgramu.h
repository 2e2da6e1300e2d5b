#pragma once

#include "files/FormatSouboru.h"
#include "platform/FileSystem.h"
#include "state/HlavniModul.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Program files for dvx09, *.d09 or CSV, read and written by the readers and writers of
// the windows with their checks, staging and atomic replacement. A failure comes back as
// one line for standard error that names the file, the item or the line and the reason.

struct NacteniSouboru {
  std::optional<QString> chyba;
  // Times of a table that were moved to the device's 0.05 s grid, as the windows list them:
  // a heading and one line each.
  QStringList zaokrouhleni;
};

// Makes the program in the file at `cesta`, written in `format`, live in `odpaly`, in
// firing-number order; on a failure the live values stay as they were.
NacteniSouboru NacistSouborProgramu(FileSystem& soubory, const QString& cesta, FormatSouboru format,
                                    Odpaly& odpaly);

// A program file opened for writing before its program is known, so that a file that
// cannot be written is reported before any work is done for it. Until `zapsat` completes,
// an older file there stays as it was; dropped unwritten, it leaves no trace.
class VystupniSoubor {
 public:
  // Nothing, or the failure line.
  std::optional<QString> otevrit(FileSystem& soubory, const QString& cesta, FormatSouboru format);
  // Writes the live program and replaces the older file with it.
  std::optional<QString> zapsat(const Odpaly& odpaly);

 private:
  QString m_cesta;
  FormatSouboru m_format = FormatSouboru::D09;
  std::unique_ptr<FileWriter> m_soubor;
};
