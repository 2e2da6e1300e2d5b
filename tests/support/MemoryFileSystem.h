#pragma once

#include "platform/FileSystem.h"

#include <QHash>

// Files held in memory, read exactly as the real file system reads them (lines end at
// CR LF or a lone CR), so a fuzzer or a test reaches the readers without a disk: no
// temporary file per input. A read can be made to fail from a given byte on.
class MemoryFileSystem : public FileSystem {
 public:
  QHash<QString, QByteArray> files;
  qint64 failReadFrom = -1;  // reads that reach this byte fail; -1: none fail
  FileError injected{5, QStringLiteral("Chyba vstupu/výstupu")};

  bool exists(const QString& path) override { return files.contains(path); }
  // Files are known by their whole paths: every folder is there.
  bool createFolder(const QString&, FileError&) override { return true; }
  std::unique_ptr<FileReader> openForReading(const QString& path, FileError& error) override;
  std::unique_ptr<FileWriter> openForWriting(const QString& path, FileError& error) override;
};

// A reader over bytes in memory, for code that takes a FileReader directly.
std::unique_ptr<FileReader> MemoryFileReader(QByteArray bytes, qint64 failReadFrom = -1,
                                             FileError injected = {});
