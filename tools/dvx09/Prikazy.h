#pragma once

#include "Argumenty.h"

class FileSystem;
class ProgramDirectory;
class SerialAdapters;
class QTextStream;
class SerialPortFactory;

// How dvx09 ends.
namespace KodUkonceni {
inline constexpr int Uspech = 0;
inline constexpr int ChybnePouziti = 1;
inline constexpr int ChybaSouboru = 2;     // a file cannot be read, checked or written
inline constexpr int ChybaKomunikace = 3;  // the port, the line or the device failed
inline constexpr int RozdilVZarizeni = 4;  // the device holds another program
// A transfer cancelled by Ctrl+C (SIGINT) or SIGTERM ends as shells expect of a program
// that the signal ended: 128 and the signal's number, 130 and 143.
inline constexpr int Preruseno(int signal) { return 128 + signal; }
}  // namespace KodUkonceni

// What the commands use of the system, injected like the windows' platform services.
struct ProstrediNastroje {
  FileSystem& soubory;
  // Where the configuration file and the COMn port links are looked for.
  const ProgramDirectory& adresar;
  SerialPortFactory& porty;
  SerialAdapters& adaptery;      // the computer's serial adapters, for ports
  QTextStream& vystup;           // data: the program, the differences
  QTextStream& chyby;            // messages and the progress
  bool chybyNaTerminal = false;  // the progress is shown only to a person
};

// Writes one line of a failure or a notice to standard error, after the tool's name.
void Nahlasit(ProstrediNastroje& prostredi, const QString& radek);

// Runs the command, except the print-out (SpustitTisk), and gives the exit code. Every failure has
// been reported on one line of standard error by then, and no file was changed that was not
// completely written.
int SpustitPrikaz(const Argumenty& argumenty, ProstrediNastroje& prostredi);
