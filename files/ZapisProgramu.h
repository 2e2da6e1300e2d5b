#pragma once

#include "files/FormatSouboru.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "state/HlavniModul.h"

#include <optional>

// Where saving a program file stopped.
enum class FazeZapisu { Vytvareni, Zapis };

struct ChybaZapisu {
  FazeZapisu faze = FazeZapisu::Vytvareni;
  FileError chyba;
};

// Writes the live program to `cesta` by firing number, as a table when the name ends in
// ".csv" (with the notes of `poznamky`, when there are any) and as a *.d09 file otherwise,
// which holds times only. The file is replaced only once all lines are written: after a
// failure the previous file is as it was and no partial file is left.
std::optional<ChybaZapisu> ZapsatProgram(FileSystem& soubory, const QString& cesta,
                                         const Odpaly& odpaly, const Poznamky& poznamky);

// The same into a file already opened for writing, in `format`: for a front end that opens
// the file before the program is known, so that a file that cannot be written is found out
// before the device is read.
std::optional<ChybaZapisu> ZapsatProgram(FileWriter& soubor, FormatSouboru format,
                                         const Odpaly& odpaly, const Poznamky& poznamky);
// Only the content, the target not yet replaced: for several files committed as one set.
// Written whole in one call, as the writer of a set holds it until the commit anyway.
std::optional<ChybaZapisu> PripravitProgram(FileWriter& soubor, FormatSouboru format,
                                            const Odpaly& odpaly, const Poznamky& poznamky);

// What went wrong, as one sentence naming the file: the first line of the retry question,
// and the whole story for a front end without message boxes.
QString CoSeStaloPriZapisu(const ChybaZapisu& chyba, const QString& cesta);

// The question before a save replaces an existing file.
MessageBox ZpravaPrepsatSoubor(const QString& cesta);
// The retry question for a failure.
MessageBox ZpravaChybyZapisuProgramu(const ChybaZapisu& chyba, const QString& cesta);
// The notice after the operator gave up.
MessageBox ZpravaProgramNebylUlozen();
