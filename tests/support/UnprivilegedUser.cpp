#include "support/UnprivilegedUser.h"

#include <cerrno>
#include <cstring>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

UnprivilegedUser::UnprivilegedUser() {
  if (geteuid() != 0) return;
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) {
    m_problem = QStringLiteral("there is no user \"nobody\" to run as");
    return;
  }
  m_groups.resize(getgroups(0, nullptr));
  m_groups.resize(getgroups(static_cast<int>(m_groups.size()), m_groups.data()));
  // Groups first: once the user ids are dropped, they can no longer be changed.
  if (setgroups(0, nullptr) != 0 || setresgid(nobody->pw_gid, nobody->pw_gid, 0) != 0 ||
      setresuid(nobody->pw_uid, nobody->pw_uid, 0) != 0) {
    m_problem =
        QStringLiteral("cannot run as \"nobody\": ") + QString::fromLocal8Bit(strerror(errno));
    setresuid(0, 0, 0);
    setresgid(0, 0, 0);
    setgroups(m_groups.size(), m_groups.data());
    return;
  }
  m_dropped = true;
}

UnprivilegedUser::~UnprivilegedUser() {
  if (!m_dropped) return;
  setresuid(0, 0, 0);
  setresgid(0, 0, 0);
  setgroups(m_groups.size(), m_groups.data());
}
