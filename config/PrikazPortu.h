#pragma once

#include "platform/Prostredi.h"

class OknoPrikazu;

// "Sériové porty ...": settles an open edit and shows the port window; the keyboard then
// goes back to the main window's display.
void PrikazPortu(OknoPrikazu& okno, const Prostredi& prostredi);
