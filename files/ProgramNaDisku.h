#pragma once

#include "files/CteniCsv.h"
#include "files/CteniProgramu.h"
#include "files/ZapisProgramu.h"
#include "state/Poznamky.h"

#include <vector>

// A program file read or written by its name: a name ending in ".csv" is a table, every
// other name a *.d09 file. The window's commands and any other front end start here; the
// texts of failures come with them, so a front end without message boxes tells the same.
//
// Writing is ZapsatProgram (ZapisProgramu.h), which already goes by the name.

// VysledekCteni (CteniCsv.h): the failure, the rounded times and the notes of a read.

// Reads the program at `cesta` and stages all 25 rows in `odpaly`; live values are never
// touched. When it was accepted the caller commits with PotvrditPripraveneRadky. A table
// that names modules asks `vyber` for the one to load.
VysledekCteni NacistProgram(FileSystem& soubory, const QString& cesta, Odpaly& odpaly,
                            const VyberModulu& vyber = {});
// The same in a known format, whatever the name: for a stream without a name.
VysledekCteni NacistProgram(FileSystem& soubory, const QString& cesta, FormatSouboru format,
                            Odpaly& odpaly, const VyberModulu& vyber = {});

// The notice that lists every rounded time: the time in the file and what it became.
QString TextZaokrouhleni(const std::vector<ZaokrouhlenyCas>& zaokrouhlene, const QString& cesta);
MessageBox ZpravaZaokrouhleni(const std::vector<ZaokrouhlenyCas>& zaokrouhlene,
                              const QString& cesta);
