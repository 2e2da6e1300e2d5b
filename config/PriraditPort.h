#pragma once

#include "platform/FileSystem.h"

#include <QString>

#include <optional>

class ProgramDirectory;
class SerialAdapters;

// Binding a number COMn to an adapter: the COMn link of the settings folder, which every
// transfer of the program and of dvx09 opens first (UmisteniPortu).

// Where a binding to `zarizeni` points: the adapter's stable name under /dev/serial/by-id
// where the system gives one, so that another plugging order keeps the binding, else the
// device's absolute path.
QString CilPrirazeni(SerialAdapters& adaptery, const QString& zarizeni);

// Why a binding was not changed: what happened, in the words of the other file messages,
// with the system's failure where there was one (none for an entry that is not a link,
// which is refused, never replaced or removed).
struct ChybaPrirazeni {
  QString coSeStalo;
  std::optional<FileError> chyba;
  QString pripona;  // the message title's suffix
};

std::optional<ChybaPrirazeni> PriraditPort(const ProgramDirectory& adresar, int cislo,
                                           const QString& cil);
// Removing a binding that is not there succeeds.
std::optional<ChybaPrirazeni> ZrusitPrirazeni(const ProgramDirectory& adresar, int cislo);

// The whole message, the error line and the retry question included where the system failed.
QString TextChybyPrirazeni(const ChybaPrirazeni& chyba);
