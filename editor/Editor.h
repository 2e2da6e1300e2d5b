#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class Displej;
class MessageBoxes;
class OknoEditoru;
struct HlavniModul;
struct HlavniOknoStav;

// The canvas a mouse press landed on.
enum class PlatnoEditoru { Hlavni, Sekvence };

// Editing the program on the digit display: a left click selects a position, keys type
// its time into the working copy EditovanaHodnota, and Enter (or the last digit) commits
// it into Odpaly. Works on the shared tables and the main window's state; what only a
// window can do goes through OknoEditoru.
class Editor {
 public:
  Editor(HlavniModul& modul, HlavniOknoStav& stav, Displej& displej, MessageBoxes& zpravy,
         OknoEditoru& okno);

  // A mouse button went down at `bod` (canvas pixels) on one of the two canvases.
  void kliknuti(PlatnoEditoru platno, Qt::MouseButton tlacitko, QPoint bod);
  // A key went down while a position is selected; `kod` as kodKlavesy gives it.
  void klavesa(int kod);

  // Whether the uncommitted edit may be thrown away: 1 go on, 0 stay in editing. Asks
  // only when the working copy differs and discarding without asking is off. Changes
  // neither the edit nor Odpaly; always leaves the keyboard focus on PlatnoHlavni.
  int PotvrditZahozeniZmen();

  // Settles an open edit before a command or closing: asks, and on consent throws the
  // working copy away, shows the idle hint and re-sorts. False when the operator chose
  // to go on editing. True at once when nothing is selected.
  bool zrusitEditaci();
  // Ends the edit without committing, asking nothing: the ring erased, the timer and key
  // preview off and the live time shown again. No hint, no sort; the caller does those.
  void opustitPozici();

 private:
  void zacitEditaci(int pozice);
  // Commits `cas` as the live time of the selected row and leaves it; returns the row.
  int ulozitAOpustit(const QString& cas);
  void pokracovat(int pozice);
  void potvrdit();
  void smazat();
  void napsatCislici(int cislice);
  void krokovat(int smer);
  void posunoutKurzor(int smer);
  void ukoncitNaNecinnost();
  bool volba(int polozka) const;

  HlavniModul& m_modul;
  HlavniOknoStav& m_stav;
  Displej& m_displej;
  MessageBoxes& m_zpravy;
  OknoEditoru& m_okno;
};
