#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

#include <vector>

// While it lives, a process that runs as root runs as the unprivileged user "nobody"
// (real and effective ids, no supplementary groups), so file and device permissions apply
// as they do to an operator: to opening files and devices, and to the access checks of the
// real user that Qt's file information makes. Root keeps only its saved id to come back.
// Without root nothing changes: the permissions apply already. `groups` are supplementary
// groups to keep, as an operator is a member of some.
class UnprivilegedUser {
 public:
  explicit UnprivilegedUser(const std::vector<gid_t>& groups = {});
  ~UnprivilegedUser();
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

  // Whether the permissions of an unprivileged user apply now.
  bool active() const { return m_skipReason.isEmpty(); }
  // Why root could not become "nobody" here; empty when active.
  QString skipReason() const { return m_skipReason; }

 private:
  void restore();

  // A folder root owns and may not write: the probe of whether root's rights are gone.
  // Removed by root again: the members go after the destructor gave root's ids back.
  QTemporaryDir m_probe;
  bool m_dropped = false;
  QString m_skipReason;
  std::vector<gid_t> m_groups;
};
