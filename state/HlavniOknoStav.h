#pragma once

#include "state/HlavniModul.h"

#include <QString>

// The main window's own state, shared by the display, the editor and the commands.
struct HlavniOknoStav {
  int VybranaPozice = ZadnaPozice;  // 0..24 the position being edited, 25 nothing selected
  QString EditovanaHodnota;         // the time being typed, six characters
  int PoziceKurzoru = 1;            // 1..6, the character under the cursor
  int FazeBlikani = 0;              // 1 the cursor character is shown, 0 a blank is shown
  bool PotlacitTrideni = false;     // set while the program itself re-selects a sort option
  int KonfiguraceKDispozici = 0;    // 1 when the configuration file is usable and written at exit

  bool editing() const { return VybranaPozice != ZadnaPozice; }
};
