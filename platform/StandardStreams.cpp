/*
 * Gives "-" its meaning for StandardStreamFileSystem. Reading it opens /dev/stdin through the
 * underlying file system, and writing it wraps standard output's descriptor in an unbuffered
 * writer that has nothing to commit. Every other path, and folders and set commits, go to the file
 * system underneath.
 */
#include "platform/StandardStreams.h"
#include "platform/FileWrites.h"

#include <QFile>

#include <cstdio>

namespace {

class StandardOutputWriter : public FileWriter {
 public:
  // The existing descriptor is opened with DontCloseHandle, so destroying the writer leaves
  // standard output open for the rest of the program.
  bool open(FileError& error) {
    // Unbuffered: a failed write is known at once, with its reason.
    if (m_file.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered,
                    QFileDevice::DontCloseHandle))
      return true;
    error = errorOf(m_file);
    return false;
  }
  bool write(const QByteArray& bytes, FileError& error) override {
    return writeAll(m_file, bytes, error);
  }
  // The bytes are already on the stream once written, so commit has nothing left to do and always
  // succeeds.
  bool commit(FileError&) override { return true; }

 private:
  QFile m_file;
};

}  // namespace

bool StandardStreamFileSystem::exists(const QString& path) {
  return path == StandardStreamName || m_files.exists(path);
}

std::unique_ptr<FileReader> StandardStreamFileSystem::openForReading(const QString& path,
                                                                     FileError& error) {
  // The descriptor's own file, so that a pipe and a redirected file read alike.
  return m_files.openForReading(path == StandardStreamName ? QStringLiteral("/dev/stdin") : path,
                                error);
}

std::unique_ptr<FileWriter> StandardStreamFileSystem::openForWriting(const QString& path,
                                                                     FileError& error) {
  if (path != StandardStreamName) return m_files.openForWriting(path, error);
  auto writer = std::make_unique<StandardOutputWriter>();
  if (!writer->open(error)) return nullptr;
  return writer;
}

std::unique_ptr<FileWriter> StandardStreamFileSystem::openForWritingInASet(const QString& path,
                                                                           FileError& error) {
  // Standard output does not join the set to be replaced together; it gets the same direct writer
  // as openForWriting.
  if (path == StandardStreamName) return openForWriting(path, error);
  return m_files.openForWritingInASet(path, error);
}
