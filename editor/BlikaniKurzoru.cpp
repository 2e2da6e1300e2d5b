#include "editor/BlikaniKurzoru.h"

#include "display/Displej.h"
#include "state/HlavniOknoStav.h"

void BliknoutKurzorem(HlavniOknoStav& stav, Displej& displej) {
  // A tick already queued when the edit ended must not draw over the restored readout.
  if (!stav.editing()) return;
  const int k = stav.PoziceKurzoru;
  if (stav.FazeBlikani == 1) {
    stav.FazeBlikani = 0;
    displej.VykreslitMezeru(stav.VybranaPozice, k);
  } else {
    stav.FazeBlikani = 1;
    const QChar znak =
        k <= stav.EditovanaHodnota.size() ? stav.EditovanaHodnota.at(k - 1) : QChar();
    displej.VykreslitZnak(stav.VybranaPozice, k, znak);
  }
}
