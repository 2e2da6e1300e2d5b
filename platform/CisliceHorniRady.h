#pragma once

#include <optional>

class QKeyEvent;

// The digit printed on the pressed key of the keyboard's top row, whatever the layout
// makes of it (a Czech layout types "ě", "š", ... there without Shift). Nullopt for any
// other key or where the platform does not tell which physical key was pressed.
std::optional<int> cisliceHorniRady(const QKeyEvent& udalost);
