#pragma once

#include "config/FormatKonfigurace.h"
#include "platform/Prostredi.h"
#include "state/HlavniModul.h"

#include <QString>

#include <optional>

class FileSystem;
class ProgramDirectory;

// The configuration file "Vovidaridid DVX09.cfg" in the program directory: the settings
// and the last edited program, kept between two runs.

// The file's full path.
QString CestaKonfigurace(const ProgramDirectory& adresar);

// Reads the configuration file at `cesta` without asking anything and without ever writing
// it: on success its program and settings are live in `modul`; a missing, unreadable or
// damaged file leaves the live and current values as they were and gives the reason.
std::optional<ChybaKonfigurace> PrecistKonfiguraci(FileSystem& soubory, const QString& cesta,
                                                   HlavniModul& modul);

// Reads the configuration file at start-up and makes its program and settings live. A
// missing file is created with the defaults and read back. Every failure is reported with
// a retry; after a refusal the operator may replace a damaged file with the defaults.
// Returns 1 when a usable file exists now (read, or newly created), 0 when none does.
int NactiKonfiguraci(HlavniModul& modul, const Prostredi& prostredi);

// Writes the configuration file: `rezim` 0 the defaults, 1 the live program and the
// current settings. The previous file is replaced only once the new one is complete.
// Returns 1 when written, 0 when the operator gave up after a failure.
int UlozKonfiguraci(int rezim, const HlavniModul& modul, const Prostredi& prostredi);
