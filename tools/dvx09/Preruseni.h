#pragma once

#include <QSocketNotifier>

#include <functional>

// Ctrl+C (SIGINT) and SIGTERM while it exists: instead of ending the process at once, they
// call `zrusit` from the event loop, as the transfer window's Storno button would, so the
// port is closed and the operator told. The previous handlers come back when it goes.
class Preruseni {
 public:
  explicit Preruseni(std::function<void()> zrusit);
  ~Preruseni();
  // The signal that came last, or 0.
  int signal() const { return m_signal; }
  Preruseni(const Preruseni&) = delete;
  Preruseni& operator=(const Preruseni&) = delete;

 private:
  std::function<void()> m_zrusit;
  int m_roura[2] = {-1, -1};
  int m_signal = 0;
  std::unique_ptr<QSocketNotifier> m_oznameni;
};
