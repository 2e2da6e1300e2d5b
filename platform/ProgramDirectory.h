#pragma once

#include <QString>

// The directory of the running program, where the configuration file and the COMn port
// links live. Injected so tests can point it at a temporary directory.
class ProgramDirectory {
 public:
  virtual ~ProgramDirectory() = default;
  virtual QString path() const = 0;
  // `name` inside the program directory, with a native separator between them.
  QString filePath(const QString& name) const;
};

class FixedProgramDirectory : public ProgramDirectory {
 public:
  explicit FixedProgramDirectory(QString path) : m_path(std::move(path)) {}
  QString path() const override { return m_path; }

 private:
  QString m_path;
};

// The directory of the executable (QCoreApplication::applicationDirPath()).
class ExecutableDirectory : public ProgramDirectory {
 public:
  QString path() const override;
};
