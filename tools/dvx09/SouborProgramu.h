#pragma once

#include "files/CteniCsv.h"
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
  // How dvx09 ends after the failure: a file that cannot be read or checked, or a module
  // that was not (or wrongly) chosen, which is wrong usage.
  int kod = 0;
  // Times of a table that were moved to the device's 0.05 s grid, as the windows list them:
  // a heading and one line each.
  QStringList zaokrouhleni;
  Poznamky poznamky;  // what a script says of each firing
};

// Makes the program in the file at `cesta`, written in `format`, live in `odpaly`, in
// firing-number order; on a failure the live values stay as they were. Of a show script for
// several devices, the program of module `modul`, which must then be given.
NacteniSouboru NacistSouborProgramu(FileSystem& soubory, const QString& cesta, FormatSouboru format,
                                    Odpaly& odpaly, const std::optional<QString>& modul);

// A failure to read the program at `cesta` as one line for standard error.
QString RadekChybyCteni(const ChybaCteni& chyba, const QString& cesta);

// A program file opened for writing before its program is known, so that a file that
// cannot be written is reported before any work is done for it. Until `zapsat` completes,
// an older file there stays as it was; dropped unwritten, it leaves no trace.
class VystupniSoubor {
 public:
  // Nothing, or the failure line.
  std::optional<QString> otevrit(FileSystem& soubory, const QString& cesta, FormatSouboru format);
  // The same for one file of several that `ZapsatVsechny` replaces together.
  std::optional<QString> otevritDoSady(FileSystem& soubory, const QString& cesta,
                                       FormatSouboru format);
  // Writes the live program, a table with the notes of `poznamky`, and replaces the older
  // file with it.
  std::optional<QString> zapsat(const Odpaly& odpaly, const Poznamky& poznamky);
  // Writes the program without replacing the older file yet; `ZapsatVsechny` does that.
  std::optional<QString> pripravit(const Odpaly& odpaly, const Poznamky& poznamky);
  // Replaces the older files of several prepared files as one set: until every file is on
  // the disk none is replaced, so a failure leaves the older files as they were.
  static std::optional<QString> ZapsatVsechny(FileSystem& soubory,
                                              const std::vector<VystupniSoubor*>& vystupy);

 private:
  // Takes the opened file, or reports why it could not be opened.
  std::optional<QString> prevzit(std::unique_ptr<FileWriter> soubor, const QString& cesta,
                                 FormatSouboru format, const FileError& chyba);

  QString m_cesta;
  FormatSouboru m_format = FormatSouboru::D09;
  std::unique_ptr<FileWriter> m_soubor;
};
