#include "zkouska/HodinyPredstaveni.h"

#include "platform/MediaPlayer.h"
#include "platform/MonotonicClock.h"
#include "zkouska/CasZkousky.h"

#include <algorithm>

HodinyPredstaveni::HodinyPredstaveni(const MonotonicClock& hodiny) : m_hodiny(hodiny) {}

HodinyPredstaveni::~HodinyPredstaveni() {
  if (m_prehravac) {
    m_prehravac->onPosition = nullptr;
    m_prehravac->onEnded = nullptr;
  }
}

void HodinyPredstaveni::pripojitHudbu(MediaPlayer* prehravac, qint64 delkaMs) {
  if (m_prehravac) {
    m_prehravac->onPosition = nullptr;
    m_prehravac->onEnded = nullptr;
    if (m_hraje) m_prehravac->pause();
  }
  m_hraje = false;
  m_prehravac = prehravac;
  m_delka = prehravac ? delkaMs : 0;
  if (!m_prehravac) return;
  m_prehravac->onPosition = [this](qint64 pozice) { hlaseniPrehravace(pozice); };
  // A track that ends by itself leaves the clock on the monotonic clock.
  m_prehravac->onEnded = [this] { m_hraje = false; };
  srovnatPrehravac(cas());
}

void HodinyPredstaveni::nastavitZacatekHudby(qint64 ms) {
  m_zacatek = ms;
  if (m_prehravac) srovnatPrehravac(cas());
}

void HodinyPredstaveni::spustit() {
  if (bezi()) return;
  m_sledovani.spustit(m_hodiny.now());
  srovnatPrehravac(cas());
}

void HodinyPredstaveni::pozastavit() {
  m_sledovani.zastavit(m_hodiny.now());
  if (m_hraje) m_prehravac->pause();
  m_hraje = false;
}

void HodinyPredstaveni::nastavit(qint64 ms) {
  const qint64 cil = std::clamp<qint64>(ms, 0, NejvetsiCasMs);
  m_sledovani.nastavit(cil, m_hodiny.now());
  if (!m_prehravac) return;
  // A jump within the track moves the playing player without stopping it.
  if (m_hraje && bezi() && vHudbe(cil)) {
    m_prehravac->seek(cil - m_zacatek);
    return;
  }
  srovnatPrehravac(cil);
}

qint64 HodinyPredstaveni::cas() {
  qint64 t = m_sledovani.cas(m_hodiny.now());
  if (t >= NejvetsiCasMs) {
    // The end of the show's range: the clock stops there.
    pozastavit();
    m_sledovani.nastavit(NejvetsiCasMs, m_hodiny.now());
    return NejvetsiCasMs;
  }
  if (m_prehravac && bezi() && !m_hraje && vHudbe(t)) srovnatPrehravac(t);
  // Past the track's end the player has nothing more to say; the monotonic clock goes on.
  if (m_hraje && t >= m_zacatek + m_delka) m_hraje = false;
  return t;
}

qint64 HodinyPredstaveni::casV(qint64 okamzik) {
  const qint64 now = m_hodiny.now();
  const qint64 t = cas();
  if (!bezi()) return t;
  return std::max<qint64>(0, t - std::max<qint64>(0, now - okamzik));
}

void HodinyPredstaveni::srovnatPrehravac(qint64 t) {
  if (!m_prehravac) return;
  if (bezi() && vHudbe(t)) {
    if (m_hraje) return;
    m_prehravac->seek(t - m_zacatek);
    m_prehravac->play();
    m_hraje = true;
    return;
  }
  if (m_hraje) m_prehravac->pause();
  m_hraje = false;
  // Paused where the clock will meet the track: its start when the clock lies before it.
  m_prehravac->seek(std::clamp<qint64>(t - m_zacatek, 0, m_delka));
}

void HodinyPredstaveni::hlaseniPrehravace(qint64 pozice) {
  if (m_hraje) m_sledovani.hlaseni(m_zacatek + pozice, m_hodiny.now());
}
