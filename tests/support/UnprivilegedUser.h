#pragma once

#include <QString>

#include <sys/types.h>

#include <vector>

// While it lives, a process that runs as root runs as the unprivileged user "nobody"
// (real and effective ids, no supplementary groups), so file and device permissions
// apply as they do to an operator; root keeps only its saved id to come back. Without
// root nothing changes: the permissions apply already.
class UnprivilegedUser {
 public:
  UnprivilegedUser();
  ~UnprivilegedUser();
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

  // Whether the process was root and now runs as "nobody".
  bool dropped() const { return m_dropped; }
  // Why the ids could not be changed; empty when they were (or did not need to be).
  const QString& problem() const { return m_problem; }

 private:
  bool m_dropped = false;
  QString m_problem;
  std::vector<gid_t> m_groups;
};
