#pragma once

#include <QtGlobal>

// Turns the timestamps of input events (milliseconds on the window system's own clock)
// into readings of our monotonic clock. An event is always handled after it happened, so
// the smallest difference seen between the moment of handling and the timestamp is the
// best estimate of the offset between the two clocks; each event refines it. A timestamp
// that does not fit (none at all, one from the future, or one older than a second) gives
// the moment of handling.
class CasUdalosti {
 public:
  static constexpr qint64 NejvetsiZpozdeni = 1000;

  // `razitko` is the event's timestamp, `now` the monotonic clock while handling it.
  qint64 okamzik(quint64 razitko, qint64 now);

 private:
  bool m_znamy = false;
  qint64 m_posun = 0;
};
