#pragma once

#include "device/OvereniProgramu.h"
#include "state/HlavniModul.h"

#include <QString>
#include <QStringList>

// How dvx09 puts programs and messages into text.

// The program in firing-number order, one line an item: "SQ mm:ss:dd", then "01 mm:ss:dd"
// to "24 mm:ss:dd", "--:--:--" for a firing without a time; a firing's note, when it has
// one, two spaces after its time.
QStringList RadkyProgramu(const Odpaly& odpaly, const Poznamky& poznamky);

// A failure message of the windows as one line: what went wrong and, with
// `sRadkemChyby`, the error line "Kód chyby: ..." after it; the retry question that ends
// such a message is left out.
QString JednimRadkem(const QString& textZpravy, bool sRadkemChyby);
