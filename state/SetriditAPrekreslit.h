#pragma once

#include "state/HlavniModul.h"

class BusyPointer;
class Displej;

// Re-sorts rows 1..24 by the sort mode in Konfigurace entry 7 and redraws all 25
// readouts and the firing-number labels, under the busy pointer.
void SetriditAPrekreslit(HlavniModul& modul, Displej& displej, BusyPointer& busy);
