#pragma once

#include "platform/FileSystem.h"
#include "state/HlavniModul.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The configuration file's content apart from any message box: what the reader accepts
// and what the writer produces. The file is 39 lines of bytes ended by CR LF: the header,
// the control line (the shift amount, units digit first, and the scrambled sequence
// interval), 24 scrambled program lines and 13 scrambled configuration lines.

inline const QString NazevSouboruKonfigurace = QStringLiteral("Vovidaridid DVX09.cfg");
inline const QByteArray HlavickaKonfigurace =
    QByteArrayLiteral("ZEROVADIZUZ DVX09 - Konfiguracni soubor");

// Why the content was refused: the reader's step (Krok), the code and its description,
// and the numbers the step's message names.
struct ChybaKonfigurace {
  int Krok = 0;
  int kod = 0;
  QString popis;
  int pozice = 0;  // step 4: the row being read (1..24), step 5: the entry (0..12),
                   // step 7: the firing number whose count is wrong
  int pocet = 0;   // step 7: how many rows carry that number
};

// Steps 2 to 7 of the reader: reads the file's lines from `soubor` into the staging values
// of `odpaly` and `konfigurace` and checks them. The live and current values are never
// touched, so a refusal leaves the program and the settings as they were. Nothing when
// every check passed; then PotvrditKonfiguraci makes the content live.
std::optional<ChybaKonfigurace> RozebratKonfiguraci(FileReader& soubor, Odpaly& odpaly,
                                                    Konfigurace& konfigurace);

// Step 8: every row and every entry takes its staging value, which becomes empty.
void PotvrditKonfiguraci(Odpaly& odpaly, Konfigurace& konfigurace);

// Whether `hodnota` (decimal digits, the empty text counting as 0) is accepted for entry
// `polozka` 0..12 of Konfigurace.
bool PlatnaHodnotaKonfigurace(int polozka, const QString& hodnota);

// The 39 lines to write, each ended by CR LF, scrambled with `Posun` (1..99). `rezim` 0
// takes the default program and the default settings, 1 the live program and the current
// settings. The tables are only read.
QList<QByteArray> ObsahKonfigurace(int rezim, const Odpaly& odpaly, const Konfigurace& konfigurace,
                                   int Posun);
