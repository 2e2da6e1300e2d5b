/*
 * Drops root to "nobody" with ids that keep 0 saved, then confirms with a probe that root's rights
 * are really gone; restore gives everything back.
 */
#include "support/UnprivilegedUser.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

UnprivilegedUser::UnprivilegedUser(const std::vector<gid_t>& groups) {
  if (geteuid() != 0) return;
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) {
    m_skipReason = QStringLiteral("there is no user \"nobody\" to run as");
    return;
  }
  const QByteArray probeFile = QFile::encodeName(m_probe.filePath(QStringLiteral("probe")));
  // Read-only for all, so only a process that keeps root's override can create a file in it.
  chmod(QFile::encodeName(m_probe.path()).constData(), 0555);

  // Root's own groups, saved for restore.
  m_groups.resize(getgroups(0, nullptr));
  m_groups.resize(getgroups(static_cast<int>(m_groups.size()), m_groups.data()));
  // Set before the first change, so restore also undoes a drop that failed halfway.
  m_dropped = true;
  // Groups first: once the user ids are dropped, they can no longer be changed.
  if (setgroups(groups.size(), groups.data()) != 0 ||
      setresgid(nobody->pw_gid, nobody->pw_gid, 0) != 0 ||
      setresuid(nobody->pw_uid, nobody->pw_uid, 0) != 0) {
    m_skipReason = QStringLiteral("cannot run as \"nobody\": ") + qt_error_string(errno);
    restore();
    return;
  }
  const int fd = open(probeFile.constData(), O_WRONLY | O_CREAT, 0644);
  if (fd >= 0) {
    close(fd);
    m_skipReason = QStringLiteral("root keeps its rights over files as \"nobody\" here");
  } else if (errno != EACCES) {
    m_skipReason = QStringLiteral("the permission probe failed: ") + qt_error_string(errno);
  }
  if (!active()) restore();
}

UnprivilegedUser::~UnprivilegedUser() { restore(); }

void UnprivilegedUser::restore() {
  if (!m_dropped) return;
  m_dropped = false;
  // User ids first: only once root again may the group ids and groups be set back.
  setresuid(0, 0, 0);
  setresgid(0, 0, 0);
  setgroups(m_groups.size(), m_groups.data());
}
