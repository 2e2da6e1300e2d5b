#pragma once

#include <QString>

// Whether a text is a valid firing time: "------" (no time), or six digits mmssdd whose
// tens of seconds are at most 5 and whose units of hundredths are 0 or 5.
// Returns 1 when valid, 0 otherwise.
int PlatnyCas(const QString& text);
