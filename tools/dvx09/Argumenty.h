#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command line of dvx09: one command, its files and its options.

enum class Prikaz { Show, Convert, Download, Upload, Verify, Print };

struct Argumenty {
  Prikaz prikaz = Prikaz::Show;
  QStringList soubory;          // the command's positional files, in order
  QString vystup;               // -o
  QString port;                 // -p: "COMn" or a device path; empty for the configured port
  std::optional<int> casLimit;  // --cas-limit: the reply time-out in seconds
  bool overit = false;          // --verify
};

// What the command line asks for: a command to run, the help or the version text, or
// nothing sensible (with the reason).
struct RozborArgumentu {
  enum class Druh { Spustit, Napoveda, Verze, Chyba };
  Druh druh = Druh::Chyba;
  Argumenty argumenty;
  QString chyba;
};

// `argumenty` without the program's own name. Needs no application object, so the kind of
// application can be chosen by the command.
RozborArgumentu RozebratArgumenty(const QStringList& argumenty);

// The number n of a port named "COMn" (any case), 1 to 9; 0 for a "COM" name outside that
// range; -1 for anything else, which is taken as the path of a device.
int CisloPortu(const QString& port);

// The usage text that --help prints and wrong usage repeats.
QString TextPouziti();

// "dvx09 (Vovidaridid DVX09) verze 2.0.0"
QString TextVerze();
