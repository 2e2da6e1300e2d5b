/*
 * Wraps the real file system and fails the operations a test names with the injected error.
 * Writers returned by the opening calls are wrapped too, so their writes, syncs and commits can
 * fail. Readers are not wrapped: once a file is open for reading, its reads are real.
 */
#include "support/FaultyFileSystem.h"

namespace {
class FaultyWriter : public FileWriter {
 public:
  FaultyWriter(std::unique_ptr<FileWriter> real, FaultyFileSystem& owner)
      : m_real(std::move(real)), m_owner(owner) {}
  bool write(const QByteArray& bytes, FileError& error) override {
    // writesSeen belongs to the file system and is shared by all writers, so failWriteNumber
    // counts writes across every file. Incrementing first makes 1 mean the first write; 0 never
    // matches.
    if (++m_owner.writesSeen == m_owner.failWriteNumber) {
      error = m_owner.injected;
      return false;
    }
    return m_real->write(bytes, error);
  }
  bool sync(FileError& error) override {
    // Counted the same way as writes: across all writers, with 1 meaning the first sync.
    if (++m_owner.syncsSeen == m_owner.failSyncNumber) {
      error = m_owner.injected;
      return false;
    }
    return m_real->sync(error);
  }
  bool commit(FileError& error) override {
    // While the flag is set, every commit fails and nothing reaches the real commit.
    if (m_owner.failCommit) {
      error = m_owner.injected;
      return false;
    }
    return m_real->commit(error);
  }

 private:
  std::unique_ptr<FileWriter> m_real;
  FaultyFileSystem& m_owner;
};
}  // namespace

std::unique_ptr<FileReader> FaultyFileSystem::openForReading(const QString& path,
                                                             FileError& error) {
  if (failOpenForReading) {
    error = injected;
    return nullptr;
  }
  return m_real.openForReading(path, error);
}

std::unique_ptr<FileWriter> FaultyFileSystem::openForWriting(const QString& path,
                                                             FileError& error) {
  if (failOpenForWriting) {
    error = injected;
    return nullptr;
  }
  auto real = m_real.openForWriting(path, error);
  // When the real open fails, the real error is kept and nothing is wrapped.
  if (!real) return nullptr;
  return std::make_unique<FaultyWriter>(std::move(real), *this);
}

std::unique_ptr<FileWriter> FaultyFileSystem::openForWritingInASet(const QString& path,
                                                                   FileError& error) {
  if (failOpenForWriting) {
    error = injected;
    return nullptr;
  }
  // Files opened as part of a set get the same write, sync and commit failures as single files.
  auto real = m_real.openForWritingInASet(path, error);
  if (!real) return nullptr;
  return std::make_unique<FaultyWriter>(std::move(real), *this);
}
