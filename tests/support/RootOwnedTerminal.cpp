/*
 * Makes a pseudo-terminal as root and gives its device to root, either with the adapters' group
 * and mode 0660, or with root's group and mode 0600. It then reads back the group the device ended
 * with. Both ends it opened stay open until the object goes.
 */
#include "support/RootOwnedTerminal.h"

#include <cerrno>

#include <grp.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

RootOwnedTerminal::RootOwnedTerminal(GroupAccess access) {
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
  // The group of serial adapters, or that of terminals: a pseudo-terminal's own group may
  // be root's in a container.
  const struct group* adapters = getgrnam("dialout");
  if (!adapters) adapters = getgrnam("tty");
  if (access == GroupAccess::ReadWrite && !adapters) {
    m_failure = QStringLiteral("no group \"dialout\" or \"tty\" to give the device to");
    return;
  }
  // With GroupAccess::None the group is 0, so adapters is never used and may be missing.
  const gid_t gid = access == GroupAccess::ReadWrite ? adapters->gr_gid : 0;
  const bool owned =
      chown(name, 0, gid) == 0 && chmod(name, access == GroupAccess::ReadWrite ? 0660 : 0600) == 0;
  if (!owned) {
    m_failure = m_device + QStringLiteral(": ") + qt_error_string(errno);
    return;
  }
  struct stat info {};
  // Read back from the device, so group() names what was set, not what was asked for.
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
