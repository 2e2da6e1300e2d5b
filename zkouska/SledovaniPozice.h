#pragma once

#include <QtGlobal>

// The shown time of a clock that follows a source reporting its position only now and
// then (a media player, every 50 to 100 ms). Between reports the time runs on with the
// monotonic clock; a report re-anchors it. The shown time never steps back: when a report
// lies behind what was shown, the shown time waits until the source has caught up. Only
// an explicit jump (nastavit) moves it back. Times in milliseconds; `now` is the
// monotonic clock's reading.
class SledovaniPozice {
 public:
  // Reports this far from the expected position, shortly after a jump, still describe the
  // source before the jump and are ignored.
  static constexpr qint64 OdchylkaPoSkoku = 250;
  static constexpr qint64 TrvaniSkoku = 1000;

  bool bezi() const { return m_bezi; }
  void spustit(qint64 now);
  void zastavit(qint64 now);
  // Jumps to `cas`, forwards or back; running or not.
  void nastavit(qint64 cas, qint64 now);
  void hlaseni(qint64 pozice, qint64 now);
  qint64 cas(qint64 now);

 private:
  qint64 odhad(qint64 now) const { return m_kotvaCas + (now - m_kotvaNow); }

  bool m_bezi = false;
  qint64 m_kotvaCas = 0;
  qint64 m_kotvaNow = 0;
  qint64 m_zobrazeno = 0;
  qint64 m_skokNow = 0;
  bool m_poSkoku = false;
};
