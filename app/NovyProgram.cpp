/*
 * New program: after the prologue and a yes/no question, resets every firing to its default, drops
 * the notes, re-sorts and redraws, then focuses the main canvas.
 */
#include "app/HlavniOkno.h"
#include "platform/MessageBoxes.h"
#include "state/Aplikace.h"

void HlavniOkno::NovyProgram() {
  if (!prikazovyProlog()) return;
  if (!m_prostredi.zpravy.askYesNo(
          QStringLiteral("Přejete si vymazat program a nastavit odpaly a jejich časy do výchozího "
                         "stavu?"),
          TitulekZpravy(QStringLiteral(" - vymazat program ?"))))
    return;
  NastavitVychoziOdpaly(m_modul.odpaly);
  m_modul.poznamky = {};
  SetriditAPrekreslit();
  zaostritPlatnoHlavni();
}
