#include "config/PrikazKonfigurace.h"

#include "app/HlavniOkno.h"
#include "config/OknoNastaveni.h"
#include "platform/CanvasWidget.h"

void PrikazKonfigurace(HlavniOkno& okno, const Prostredi& prostredi) {
  if (!okno.prikazovyProlog()) return;
  {
    // Built anew at every opening, so nothing of a previous opening survives.
    OknoNastaveni dialog(okno.modul().konfigurace, okno.displej(), prostredi.zpravy,
                         prostredi.adresar, &okno);
    dialog.exec();
  }
  okno.displej().NastavitZnakovouSadu(okno.modul());
  okno.nastavitIntervalKurzoru();
  okno.PlatnoHlavni()->setFocus();
}
