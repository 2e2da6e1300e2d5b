#include "zkouska/CasUdalosti.h"

qint64 CasUdalosti::okamzik(quint64 razitko, qint64 now) {
  if (razitko == 0) return now;
  const qint64 posun = now - static_cast<qint64>(razitko);
  // A smaller difference is a quicker handling; a much larger one means the window
  // system's clock restarted or wrapped, and the estimate starts again.
  if (!m_znamy || posun < m_posun || posun > m_posun + 10 * NejvetsiZpozdeni) {
    m_posun = posun;
    m_znamy = true;
  }
  const qint64 kdy = static_cast<qint64>(razitko) + m_posun;
  if (kdy > now || kdy < now - NejvetsiZpozdeni) return now;
  return kdy;
}
