#pragma once

#include <QElapsedTimer>

// A clock that only ever runs forwards, in milliseconds from an arbitrary start. The
// rehearsal's show clock runs on it, so a test can step time by hand.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual qint64 now() const = 0;
};

// The system's monotonic clock, unaffected by changes of the wall-clock time.
class ElapsedMonotonicClock : public MonotonicClock {
 public:
  ElapsedMonotonicClock() { m_timer.start(); }
  qint64 now() const override { return m_timer.elapsed(); }

 private:
  QElapsedTimer m_timer;
};
