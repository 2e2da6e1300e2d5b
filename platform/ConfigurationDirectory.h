#pragma once

#include "platform/ProgramDirectory.h"

// Where the configuration file and the COMn port links live. A portable copy keeps them
// beside its executable, as it always has: when that folder can be written, or when it
// already holds the configuration file. An installed program keeps them in the per-user
// configuration folder instead, which is created when it is missing: its folder (/usr/bin)
// cannot be written by the operator, and even when it can (the program run as root) the
// settings of one user do not belong there. Chosen once, so a run reads and writes the
// same file.
class ConfigurationDirectory : public ProgramDirectory {
 public:
  // `installationDirectory` is where an installation puts the executable.
  // `createPerUser` false leaves a missing per-user folder missing, for a reader that never
  // writes there.
  ConfigurationDirectory(const QString& executableDirectory, const QString& installationDirectory,
                         const QString& perUserDirectory, const QString& configurationFileName,
                         bool createPerUser = true);
  QString path() const override { return m_path; }

 private:
  QString m_path;
};
