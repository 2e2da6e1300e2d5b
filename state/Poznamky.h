#pragma once

#include "state/HlavniModul.h"

#include <QString>

#include <array>

// What a show script says of each firing ("Red peony 75mm"), kept beside Odpaly while the
// program is open. A note belongs to the firing number, not to a row of Odpaly, so the sorts
// and every path that moves rows leave it alone: index k is firing k (1..24); index 0, the
// sequence interval, never has one. An empty string is no note. Neither the configuration
// file nor *.d09 files hold notes.
using Poznamky = std::array<QString, PocetRadku>;
