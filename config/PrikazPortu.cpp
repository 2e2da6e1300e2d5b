/*
 * Shows the port window marked with the configured port number, if the prologue allows it, then
 * gives the keyboard back to the main display.
 */
#include "config/PrikazPortu.h"

#include "config/OknoPortu.h"
#include "state/OknoPrikazu.h"

void PrikazPortu(OknoPrikazu& okno, const Prostredi& prostredi) {
  if (!okno.prikazovyProlog()) return;
  {
    OknoPortu dialog(prostredi.adaptery, prostredi.adresar, prostredi.zpravy,
                     okno.modul().konfigurace[Polozka::Port].current.toInt(), okno.vlastnikOken());
    dialog.exec();
  }
  okno.zaostritPlatnoHlavni();
}
