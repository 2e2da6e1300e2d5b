#pragma once

#include "platform/FileSystem.h"

// The real file system with failures injected where a test asks for them: opening for
// reading or writing, the n-th write, the n-th sync, or the commit.
class FaultyFileSystem : public FileSystem {
 public:
  bool failOpenForReading = false;
  bool failOpenForWriting = false;
  int failWriteNumber = 0;  // 1 = the first write fails; 0 = no write fails
  int failSyncNumber = 0;   // 1 = the first sync fails; 0 = no sync fails
  bool failCommit = false;
  FileError injected{28, QStringLiteral("Na zařízení není volné místo")};

  int writesSeen = 0;
  int syncsSeen = 0;

  bool exists(const QString& path) override { return m_real.exists(path); }
  bool createFolder(const QString& path, FileError& error) override {
    return m_real.createFolder(path, error);
  }
  std::unique_ptr<FileReader> openForReading(const QString& path, FileError& error) override;
  std::unique_ptr<FileWriter> openForWriting(const QString& path, FileError& error) override;
  std::unique_ptr<FileWriter> openForWritingInASet(const QString& path, FileError& error) override;

 private:
  QtFileSystem m_real;
};
