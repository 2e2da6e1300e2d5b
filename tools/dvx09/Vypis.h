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

// The first line of a failure message of the windows: what went wrong, without the error
// line and the retry question.
QString PrvniRadek(const QString& textZpravy);

// A failure of the system as dvx09 reports every one, of a file, the port, the print-out or
// standard output alike: what went wrong, then the system's reason. The windows' error line
// names a module of the program and an internal code, which mean nothing on a command line.
QString SelhaniSystemu(const QString& coSeStalo, const QString& hlaseniSystemu);
