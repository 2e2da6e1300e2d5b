#pragma once

#include "state/HlavniModul.h"
#include "zkouska/HodinyPredstaveni.h"

#include <map>
#include <optional>
#include <vector>

class MonotonicClock;

// A firing as the rehearsal shows it: its number (1..24), its time in milliseconds (the
// tapped one when it was tapped) and whether it was tapped.
struct OdpalZkousky {
  int cislo = 0;
  qint64 cas = 0;
  bool klepnuto = false;
};

enum class StavOdpalu {
  Ceka,        // its time lies ahead
  Dalsi,       // the next to fire (all firings of the nearest time ahead)
  Vystreleno,  // the clock has passed its time
  Nevystreli,  // 00:00:00: the device keeps such a firing as one without a time
};

// The rehearsal of the program: the show clock, the firings that have a time in time
// order with their states, and the firing times recorded by tapping. It reads the program
// once, when it is made, and writes it only in prevzit(). No window: a test steps it on a
// fake clock.
class Zkouska {
 public:
  // How long a firing's row flashes once the clock has passed its time, and the length of
  // one flash.
  static constexpr qint64 TrvaniBlikani = 600;
  static constexpr qint64 DelkaBliknuti = 150;

  // `prvniKlepnuti` is the firing number the first tap records (1..24).
  Zkouska(const Odpaly& odpaly, int prvniKlepnuti, const MonotonicClock& hodiny);

  HodinyPredstaveni& hodiny() { return m_hodiny; }
  qint64 cas() { return m_hodiny.cas(); }

  // Start, pause, the two nudges and the stop of the window's buttons.
  void spustitNeboPozastavit();
  void posunout(qint64 ms);
  void zastavit();

  // The firings that have a time, by time, then by number.
  const std::vector<OdpalZkousky>& odpaly() const { return m_odpaly; }
  static StavOdpalu stav(const std::vector<OdpalZkousky>& odpaly, std::size_t index, qint64 cas);
  StavOdpalu stav(std::size_t index, qint64 cas) const { return stav(m_odpaly, index, cas); }
  // Whether the row is lit at `cas` in its flash after firing.
  bool blika(std::size_t index, qint64 cas) const;

  // Tapping ("Zápis klepáním").
  bool zapisKlepanim() const { return m_zapis; }
  void nastavitZapisKlepanim(bool zapnuto) { m_zapis = zapnuto; }
  enum class Klepnuti { Zapsano, Vypnuto, Nebezi, ZaPoslednim };
  // A tap at `okamzik` (the monotonic clock's reading of the key press): records the show
  // time of that moment, rounded to 0.05 s, as the time of the next firing in number
  // order. Refused when tapping is off, the clock stands, or firing 24 was the last.
  Klepnuti klepnout(qint64 okamzik);
  // Takes the last tap back; the firing it recorded, if any.
  std::optional<int> vratitKlepnuti();
  // The number the next tap records; 25 when firing 24 has been tapped.
  int dalsiKlepnuti() const { return m_dalsi; }
  // The tapped firings in tap order, with their times "mmssdd".
  const std::vector<std::pair<int, QString>>& klepnuti() const { return m_klepnuti; }

  // Writes the tapped times into the staging strings of `odpaly` and commits all 25 rows;
  // every other value stays as it is. The caller sorts and redraws.
  void prevzit(Odpaly& odpaly) const;

 private:
  void seradit();

  HodinyPredstaveni m_hodiny;
  std::map<int, qint64> m_programu;  // the program's firing times by number
  std::vector<OdpalZkousky> m_odpaly;
  std::vector<std::pair<int, QString>> m_klepnuti;
  int m_prvni;
  int m_dalsi;
  bool m_zapis = false;
};
