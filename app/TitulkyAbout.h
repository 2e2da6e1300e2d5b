#pragma once

#include <QString>

// The text and the scroll of the About window's credits. Positions are in twips, the
// unit the window's layout is given in (15 twips are one pixel).

inline constexpr int TwipuNaPixel = 15;
inline constexpr int TwipyNaPixely(int twipy) { return twipy / TwipuNaPixel; }

// Where the credits start: near the lower edge of the inner frame, so the first line
// shows at the bottom and the text rises from there.
inline constexpr int ZacatekTitulku = 2640;
// Once the top has passed this, the credits start again from below.
inline constexpr int KonecTitulku = -13200;
inline constexpr int KrokTitulku = 15;

// The credits with "#" where a line breaks: the name and the version (major.minor.revision)
// with the protocol version, the description, then who maintains the program, where a
// problem is reported and the rights notice.
QString TitulkySKrizky(int hlavni, int vedlejsi, int revize);

// The label's text: every "#" becomes a line break, every other character stays.
QString ZlomitRadky(const QString& sKrizky);

// The top of the credits after one tick: 15 twips higher, back to the start once it is
// below the end (exactly at the end it still moves once more).
int PosunoutTitulky(int horniOkraj);
