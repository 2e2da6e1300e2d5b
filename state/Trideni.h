#pragma once

#include "state/HlavniModul.h"

// The two sorts of rows 1..24. Both only fill the staging values; the caller commits.
// Row 0, the sequence interval, never takes part.

// Firing i lands at position i.
void PripravitTrideniDleCisla(Odpaly& odpaly);

// Ascending by time, "------" after every real time; stable with respect to the current
// display order. Overwrites the live values of rows 1..24 with pass markers, so the
// staging values must be committed before anything else reads the table.
void PripravitTrideniDleCasu(Odpaly& odpaly);

// Sorts rows 1..24 by the sort mode (entry 7: "1" by number, anything else by time) and
// commits the result.
void SetriditOdpaly(Odpaly& odpaly, const QString& rezimTrideni);

// The ordering value of a time: mm*10000 + ss*100 + dd; "------" counts as 1000000.
int HodnotaCasuProTrideni(const QString& cas);
