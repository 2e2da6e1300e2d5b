#pragma once

#include "files/FormatSouboru.h"
#include "platform/StandardStreams.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line of dvx09: one command, its files and its options.

enum class Prikaz { Show, Convert, Download, Upload, Verify, Print, Split, Ports };

struct Argumenty {
  Prikaz prikaz = Prikaz::Show;
  QStringList soubory;          // the command's positional files, in order
  QString vystup;               // -o
  QString port;                 // -p: "COMn" or a device path; empty for the configured port
  std::optional<int> casLimit;  // --timeout: the reply time-out in seconds
  bool overit = false;          // --verify
  bool ticho = false;           // --quiet: no success line and no progress
  // --format: how a program on standard input or output (StandardStreamName, "-") is
  // written; a named file goes by its name.
  FormatSouboru format = FormatSouboru::D09;
  // --modul: the module of a show script for several devices whose program is used.
  std::optional<QString> modul;
  bool csv = false;  // --csv: split writes tables
  // ports: the number COM1 to COM9 to bind to the device soubory[0] (--bind) or to unbind
  // (--unbind); 0 for neither, which lists the adapters and the numbers.
  int priradit = 0;
  int zrusit = 0;
};

// What the command line asks for: a command to run, the help (of one command or of the
// tool) or the version text, or nothing sensible (with the reason, and the command whose
// usage should follow it when one was named).
struct RozborArgumentu {
  enum class Druh { Spustit, Napoveda, Verze, Chyba };
  Druh druh = Druh::Chyba;
  Argumenty argumenty;
  std::optional<Prikaz> prikaz;  // for Napoveda and Chyba: the command named, if any
  QString chyba;
};

// How the program file at `cesta` is written: a named file by its name, standard input and
// output (StandardStreamName) by --format.
inline FormatSouboru FormatProgramu(const Argumenty& argumenty, const QString& cesta) {
  return cesta == StandardStreamName ? argumenty.format : FormatSouboruProgramu(cesta);
}

// `argumenty` without the program's own name. Needs no application object, so the kind of
// application can be chosen by the command.
RozborArgumentu RozebratArgumenty(const QStringList& argumenty);

// The number n of a port named "COMn" (any case), 1 to 9; 0 for a "COM" name outside that
// range; -1 for anything else, which is taken as the path of a device.
int CisloPortu(const QString& port);

// The text of --help: every command and option, where the configuration file is looked
// for (`konfigurace`: where this copy finds it) and how a COMn port is found.
QString TextPouziti(const QString& konfigurace);
// A few lines after wrong usage that names no command.
QString TextKratkehoPouziti();
// The usage of one command with its options, for "dvx09 COMMAND --help" and after its
// wrong usage.
QString TextPouzitiPrikazu(Prikaz prikaz);

// "dvx09 (Vovidaridid DVX09) verze 2.0.0"
QString TextVerze();
