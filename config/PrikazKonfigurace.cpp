#include "config/PrikazKonfigurace.h"

#include "config/OknoNastaveni.h"
#include "display/Displej.h"
#include "state/OknoPrikazu.h"

void PrikazKonfigurace(OknoPrikazu& okno, const Prostredi& prostredi) {
  if (!okno.prikazovyProlog()) return;
  {
    // Built anew at every opening, so nothing of a previous opening survives.
    OknoNastaveni dialog(okno.modul().konfigurace, okno.displej(), prostredi.zpravy,
                         prostredi.adresar, okno.vlastnikOken());
    dialog.exec();
  }
  okno.displej().NastavitZnakovouSadu(okno.modul());
  okno.nastavitIntervalKurzoru();
  okno.zaostritPlatnoHlavni();
}
