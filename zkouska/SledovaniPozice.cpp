/*
 * Moves its shown time by the monotonic clock between a source's position reports and takes each
 * report as the new anchor.
 */
#include "zkouska/SledovaniPozice.h"

#include <algorithm>

void SledovaniPozice::spustit(qint64 now) {
  if (m_bezi) return;
  m_bezi = true;
  m_kotvaCas = m_zobrazeno;
  m_kotvaNow = now;
}

void SledovaniPozice::zastavit(qint64 now) {
  if (!m_bezi) return;
  cas(now);
  m_bezi = false;
}

void SledovaniPozice::nastavit(qint64 cas, qint64 now) {
  m_zobrazeno = cas;
  m_kotvaCas = cas;
  m_kotvaNow = now;
  m_skokNow = now;
  m_poSkoku = true;
}

void SledovaniPozice::hlaseni(qint64 pozice, qint64 now) {
  if (!m_bezi) return;
  if (m_poSkoku) {
    // Shortly after a jump, a report far from the estimate is skipped: jump to 30000 at now 1000,
    // report 12000 at now 1080 (estimate 30080) is ignored.
    if (now - m_skokNow < TrvaniSkoku && std::abs(pozice - odhad(now)) > OdchylkaPoSkoku) return;
    m_poSkoku = false;
  }
  m_kotvaCas = pozice;
  m_kotvaNow = now;
}

qint64 SledovaniPozice::cas(qint64 now) {
  if (m_bezi) m_zobrazeno = std::max(m_zobrazeno, odhad(now));
  return m_zobrazeno;
}
