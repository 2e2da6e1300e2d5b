#pragma once

#include "platform/Prostredi.h"

class OknoPrikazu;

// "Konfigurace...": settles an open edit, shows the settings dialog and afterwards,
// whatever way it closed, applies the digit style and the blink speed to the main window
// and gives the keyboard back to its display.
void PrikazKonfigurace(OknoPrikazu& okno, const Prostredi& prostredi);
