#pragma once

#include "zkouska/SledovaniPozice.h"

#include <QtGlobal>

class MediaPlayer;
class MonotonicClock;

// The show clock of the rehearsal, from 00:00:00 to 99:59:95. Without music it runs on
// the monotonic clock. With music, the track starts at the show time zacatekHudby() (negative
// when the show starts inside the track): while the show time lies inside the track the
// clock follows the player's position, smoothed between its reports; before the track and
// after its end it runs on the monotonic clock again. The player is started, paused and
// moved from here only.
class HodinyPredstaveni {
 public:
  explicit HodinyPredstaveni(const MonotonicClock& hodiny);
  ~HodinyPredstaveni();
  HodinyPredstaveni(const HodinyPredstaveni&) = delete;
  HodinyPredstaveni& operator=(const HodinyPredstaveni&) = delete;

  // A loaded player of `delkaMs` milliseconds of music; null removes the music. The
  // player must outlive its connection to the clock.
  void pripojitHudbu(MediaPlayer* prehravac, qint64 delkaMs);
  bool maHudbu() const { return m_prehravac != nullptr; }
  qint64 delkaHudby() const { return m_delka; }
  qint64 zacatekHudby() const { return m_zacatek; }
  void nastavitZacatekHudby(qint64 ms);

  bool bezi() const { return m_sledovani.bezi(); }
  void spustit();
  void pozastavit();
  // Moves the clock to `ms` (kept within the show's range), running or paused.
  void nastavit(qint64 ms);
  // The show time now. Also starts the music when the clock has reached its start.
  qint64 cas();
  // The show time at `okamzik`, a reading of the monotonic clock not later than now
  // (the moment of a key press handled a little later).
  qint64 casV(qint64 okamzik);

 private:
  bool vHudbe(qint64 cas) const { return cas >= m_zacatek && cas < m_zacatek + m_delka; }
  // Puts the player where the show time `cas` wants it: playing inside the track while
  // the clock runs, paused otherwise.
  void srovnatPrehravac(qint64 cas);
  void hlaseniPrehravace(qint64 pozice);

  const MonotonicClock& m_hodiny;
  SledovaniPozice m_sledovani;
  MediaPlayer* m_prehravac = nullptr;
  qint64 m_delka = 0;
  qint64 m_zacatek = 0;
  bool m_hraje = false;
};
