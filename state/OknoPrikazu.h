#pragma once

#include "state/HlavniModul.h"

#include <QString>

class Displej;
class QWidget;

// What the commands of the menu bar and the button bar (program files, settings, device,
// printing) ask of the main window: the shared tables, the command prologue, the sort and
// redraw, the hint line, the display, the keyboard focus and the owner of their modal
// windows. The main window implements it; a command sees nothing else of the window, so
// the command folders do not depend on it.
class OknoPrikazu {
 public:
  virtual ~OknoPrikazu() = default;

  virtual HlavniModul& modul() = 0;
  // Settles an open edit. False when the operator chose to go on editing; the command
  // then ends at once.
  virtual bool prikazovyProlog() = 0;
  virtual void SetriditAPrekreslit() = 0;
  // The hint line TextNapoveda.
  virtual QString napoveda() const = 0;
  virtual void nastavitNapovedu(const QString& text) = 0;
  // The digit display, for the digit style after a settings change.
  virtual Displej& displej() = 0;
  // The blink interval from Konfigurace entry 8.
  virtual void nastavitIntervalKurzoru() = 0;
  // Gives the keyboard to PlatnoHlavni.
  virtual void zaostritPlatnoHlavni() = 0;
  // The device commands' menu entries and buttons on or off, while a port test lets
  // window events in.
  virtual void povolitPrikazyZarizeni(bool povolit) = 0;
  // The owner of the commands' modal windows.
  virtual QWidget* vlastnikOken() = 0;
};
