#pragma once

#include "platform/FileSystem.h"

// A command line's "-": standard input where a file is read, standard output where one is
// written; every other name goes to the file system underneath.
class StandardStreamFileSystem : public FileSystem {
 public:
  explicit StandardStreamFileSystem(FileSystem& files) : m_files(files) {}
  bool exists(const QString& path) override;
  std::unique_ptr<FileReader> openForReading(const QString& path, FileError& error) override;
  // Standard output is written straight through as the bytes come: it cannot be replaced
  // as a whole, and what a failed write left there is for the caller to report.
  std::unique_ptr<FileWriter> openForWriting(const QString& path, FileError& error) override;
  std::unique_ptr<FileWriter> openForWritingInASet(const QString& path, FileError& error) override;
  bool createFolder(const QString& path, FileError& error) override {
    return m_files.createFolder(path, error);
  }
  std::optional<size_t> commitAll(const std::vector<FileWriter*>& writers,
                                  FileError& error) override {
    return m_files.commitAll(writers, error);
  }

 private:
  FileSystem& m_files;
};

inline const QString StandardStreamName = QStringLiteral("-");
