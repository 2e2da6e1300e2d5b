#pragma once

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

// Writes the live program to `cesta` by firing number. The file is replaced only once all
// lines are written: after a failure the previous file is as it was and no partial file
// is left.
std::optional<ChybaZapisu> ZapsatProgram(FileSystem& soubory, const QString& cesta,
                                         const Odpaly& odpaly);

// The question before a save replaces an existing file.
MessageBox ZpravaPrepsatSoubor(const QString& cesta);
// The retry question for a failure.
MessageBox ZpravaChybyZapisuProgramu(const ChybaZapisu& chyba, const QString& cesta);
// The notice after the operator gave up.
MessageBox ZpravaProgramNebylUlozen();
