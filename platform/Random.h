#pragma once

#include <QDateTime>
#include <QRandomGenerator>

// Pseudo-random numbers for the configuration writer's shift amount; seeded once per run.
class Random {
 public:
  virtual ~Random() = default;
  virtual void seed(quint32 value) = 0;
  // A number from 0 (inclusive) to 1 (exclusive).
  virtual double next() = 0;
};

class QtRandom : public Random {
 public:
  void seed(quint32 value) override { m_generator.seed(value); }
  double next() override { return m_generator.generateDouble(); }

 private:
  QRandomGenerator m_generator;
};

// The clock: seeds the random generator at start-up and dates the print-out.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};
