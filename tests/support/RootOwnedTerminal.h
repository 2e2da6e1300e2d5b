#pragma once

#include <QString>

// A pseudo-terminal made by root: its device belongs to root, so an unprivileged user may
// not open it, as an operator outside the "dialout" group may not open a serial adapter.
class RootOwnedTerminal {
 public:
  // What the device's group may do: read and write (mode 0660, like an adapter of the
  // "dialout" group), or nothing (mode 0600 and root's group, where no group helps).
  enum class GroupAccess { ReadWrite, None };

  explicit RootOwnedTerminal(GroupAccess access = GroupAccess::ReadWrite);
  ~RootOwnedTerminal();
  RootOwnedTerminal(const RootOwnedTerminal&) = delete;
  RootOwnedTerminal& operator=(const RootOwnedTerminal&) = delete;

  // Why no such device can be had here (without root); empty when it can.
  QString skipReason() const { return m_skipReason; }
  // What went wrong making it as root; empty when it was made.
  QString failure() const { return m_failure; }

  QString device() const { return m_device; }
  // The name of the device's group, or its number when the group has no name.
  QString group() const { return m_group; }

 private:
  int m_master = -1;
  int m_slave = -1;
  QString m_skipReason;
  QString m_failure;
  QString m_device;
  QString m_group;
};
