#include "support/RootOwnedTerminal.h"

#include <cerrno>

#include <grp.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

RootOwnedTerminal::RootOwnedTerminal() {
  if (geteuid() != 0) {
    m_skipReason = QStringLiteral("needs root to make a device an unprivileged user cannot open");
    return;
  }
  char name[256] = {};
  if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
    m_failure = QStringLiteral("no pseudo-terminal: ") + qt_error_string(errno);
    return;
  }
  m_device = QString::fromLocal8Bit(name);
  struct stat info {};
  if (stat(name, &info) != 0) {
    m_failure = m_device + QStringLiteral(": ") + qt_error_string(errno);
    return;
  }
  const struct group* skupina = getgrgid(info.st_gid);
  m_group = skupina ? QString::fromLocal8Bit(skupina->gr_name) : QString::number(info.st_gid);
}

RootOwnedTerminal::~RootOwnedTerminal() {
  if (m_master >= 0) close(m_master);
  if (m_slave >= 0) close(m_slave);
}
