#pragma once

#include "platform/LineSettings.h"
#include "state/HlavniModul.h"

#include <QString>

#include <optional>

// The line settings text from Konfigurace entries 1 to 4: baud rate, parity letter, data
// bits and stop bits separated by commas, such as "9600,N,8,1". A code outside its table
// leaves its part empty.
QString NastaveniLinky(const Konfigurace& konfigurace);

// The settings text as the serial port's own settings; nothing when a part is empty or
// not understood.
std::optional<LineSettings> PrevestNastaveniLinky(const QString& nastaveni);
