#include "support/PseudoTerminal.h"

#include <cerrno>

#include <pty.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal() {
  char name[256] = {};
  if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
    m_failure = QStringLiteral("no pseudo-terminal: ") + qt_error_string(errno);
    return;
  }
  m_device = QString::fromLocal8Bit(name);
  // Only the master keeps the terminal: a test that holds the device open itself would
  // show as the program holding it.
  close(m_slave);
  m_slave = -1;
}

PseudoTerminal::~PseudoTerminal() {
  if (m_master >= 0) close(m_master);
  if (m_slave >= 0) close(m_slave);
}
