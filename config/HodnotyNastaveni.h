#pragma once

#include "display/ZnakovaSada.h"
#include "state/HlavniModul.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the settings dialog shows, as plain values: the dialog converts between its
// controls and this struct, and everything that decides something lives here, where a
// test reaches it without a window.
struct HodnotyNastaveni {
  // The selected item of each list; empty when the stored value matches no item.
  QString port;
  QString rychlost;
  QString parita;
  QString datoveBity;
  QString stopBity;
  QString timeout;                  // the time-out text exactly as in the box
  std::optional<Styl> znakovaSada;  // none for a stored style other than "1", "2", "3"
  int rychlostKurzoru = 0;          // the scroll bar, 0..400
  // The editing switches; a stored value other than "1" leaves the box empty.
  bool poEnteruDalsi = false;
  bool poDopsaniEnter = false;
  bool poDeleteEnter = false;
  bool rusitZmeny = false;
};

// The items of the five lists, in the order the lists show them.
QStringList PolozkySeriovehoPortu();
QStringList PolozkyRychlosti();
QStringList PolozkyParity();
QStringList PolozkyDatovychBitu();
QStringList PolozkyStopBitu();

// The scroll bar of the cursor speed.
inline constexpr int NejmensiRychlostKurzoru = 0;
inline constexpr int NejvetsiRychlostKurzoru = 400;

// The blink interval of a cursor speed, in milliseconds: 500 - speed.
int IntervalBlikani(int rychlostKurzoru);

// The dialog's view of the current configuration.
HodnotyNastaveni NacistHodnotyNastaveni(const Konfigurace& konfigurace);

// Writes every shown setting into the current values. A list without a selection, or a
// style without a chosen option, keeps the entry's previous value: the configuration
// reader refuses empty values at the next start. Entry 7 (sort mode) is never touched.
void ZapsatHodnotyNastaveni(const HodnotyNastaveni& hodnoty, Konfigurace& konfigurace);

// The check of the time-out text under OK.
enum class KontrolaTimeoutu { Spravny, Prazdny, MimoRozsah };
KontrolaTimeoutu ZkontrolovatTimeout(const QString& text);

// The message a refused time-out shows: a bare title, no product name.
struct ZpravaTimeoutu {
  QString text;
  QString titulek;
};
ZpravaTimeoutu ZpravaOTimeoutu(KontrolaTimeoutu kontrola, const QString& text);

// The time-out box accepts at most two digits.
inline constexpr int NejdelsiTimeout = 2;

// The time-out box after a change: only the digits stay, and of them only as many as fit.
// Digits beyond the limit are dropped just before the caret, where a typed or pasted text
// went in, so a third digit cannot be typed. The caret keeps its place among the
// characters that stayed.
struct FiltrovanyTimeout {
  QString text;
  int kurzor = 0;
};
FiltrovanyTimeout FiltrovatTimeout(const QString& text, int kurzor);
