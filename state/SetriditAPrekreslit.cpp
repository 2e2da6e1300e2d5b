/*
 * Sorts rows 1..24 and commits them before redrawing, so the readout loop reads the new live times
 * rather than the sort's pass markers.
 */
#include "state/SetriditAPrekreslit.h"

#include "display/Displej.h"
#include "platform/BusyPointer.h"
#include "state/Trideni.h"

void SetriditAPrekreslit(HlavniModul& modul, Displej& displej, BusyPointer& busy) {
  BusyPointerGuard guard(busy);
  SetriditOdpaly(modul.odpaly, modul.konfigurace[Polozka::Trideni].current);
  for (int i = 0; i < PocetRadku; ++i) displej.VykreslitCas(modul.odpaly[i].time.live, i);
  displej.VykreslitCislaOdpalu(modul.odpaly);
}
