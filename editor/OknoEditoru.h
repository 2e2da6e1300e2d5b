#pragma once

#include <QString>

// What only the main window can do for the editor: its timer, its key routing, its hint
// line, its keyboard focus and the sort-and-redraw that runs under its busy pointer.
class OknoEditoru {
 public:
  virtual ~OknoEditoru() = default;
  virtual void spustitCasovacKurzoru() = 0;
  virtual void zastavitCasovacKurzoru() = 0;
  // Key preview: while on, the window hands every key press to the editor before any
  // of its controls sees it.
  virtual void nastavitNahledKlaves(bool zapnuto) = 0;
  virtual void nastavitNapovedu(const QString& text) = 0;
  virtual void zaostritPlatnoHlavni() = 0;
  virtual void SetriditAPrekreslit() = 0;
};
