#pragma once

#include "files/FormatSouboru.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "state/HlavniModul.h"

#include <optional>

// Where reading a program file stopped.
enum class FazeCteni { Otevirani, Nacitani, Kontrola };

struct ChybaCteni {
  FazeCteni faze = FazeCteni::Otevirani;
  int polozka = 0;  // the item 0..24 being read or checked (*.d09)
  int kod = 0;
  QString popis;  // the description in the error line
  QString duvod;  // why the item or the line was refused (checking only)
  FormatSouboru format = FormatSouboru::D09;
  int radek = 0;  // the line of a table (*.csv) from 1, or 0 for the file as a whole
};

// Opens the file, reads items 0..24 and checks each, staging them in `odpaly`. Returns
// nothing when all 25 passed: the staged rows are then a whole program, ready to commit.
// Live values are never touched. Only one line's head is held at a time, and nothing
// after the 25th line is read.
std::optional<ChybaCteni> NacistPolozkyProgramu(FileSystem& soubory, const QString& cesta,
                                                Odpaly& odpaly);

// What went wrong, as one sentence naming the item or the file and its line: the first
// line of the retry question, and the whole story for a front end without message boxes.
QString CoSeStaloPriCteni(const ChybaCteni& chyba, const QString& cesta);

// The retry question for a failure.
MessageBox ZpravaChybyCteniProgramu(const ChybaCteni& chyba, const QString& cesta);
// The notice after the operator gave up.
MessageBox ZpravaProgramNebylNacten();
