#pragma once

#include <QString>

#include <array>

// What a show script says of each firing ("Red peony 75mm"), kept beside Odpaly while the
// program is open. A note belongs to the firing number, not to a row of Odpaly, so the sorts
// and every path that moves rows leave it alone: index k is firing k (1..24); index 0, the
// sequence interval, never has one. An empty string is no note. Neither the configuration
// file nor *.d09 files hold notes.
//
// 25 is PocetRadku; HlavniModul.h, which holds the table, checks that the two agree.
using Poznamky = std::array<QString, 25>;

// Whether any firing has a note.
inline bool MaPoznamky(const Poznamky& poznamky) {
  for (const QString& poznamka : poznamky)
    if (!poznamka.isEmpty()) return true;
  return false;
}

// A note on one line, as a printed cell or a listing shows it: a line break kept from a
// spreadsheet cell becomes a space.
inline QString PoznamkaNaRadek(const QString& poznamka) { return poznamka.simplified(); }
