#pragma once

#include <QString>

// A pseudo-terminal for the life of the object: its device stands for a serial adapter
// that any program of this user may open.
class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // What went wrong making it; empty when it was made.
  QString failure() const { return m_failure; }
  QString device() const { return m_device; }
  // The controlling side, where a test reads what was written to the device.
  int master() const { return m_master; }

 private:
  int m_master = -1;
  int m_slave = -1;
  QString m_device;
  QString m_failure;
};
