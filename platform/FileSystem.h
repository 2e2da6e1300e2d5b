#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Files as the program needs them: raw bytes without any character-set conversion, read
// line by line, and written atomically so a failed save never damages the previous file.

// A failure of the file system: its code and description as the platform gives them.
struct FileError {
  int code = 0;
  QString description;
};

// One line as read: its first bytes and its full length. A line can be longer than the
// program is willing to hold (a file without line ends); only the head is kept.
struct Line {
  QByteArray head;
  qint64 length = 0;
};

class FileReader {
 public:
  virtual ~FileReader() = default;
  // Reads the next line, up to and excluding its end: a CR LF or a lone CR (a lone LF is
  // part of the line). Keeps at most `keep` bytes of it. At the end of the file, or on a
  // read failure, returns nothing and sets `error`.
  virtual std::optional<Line> readLine(qint64 keep, FileError& error) = 0;
  // Reads up to `maxSize` raw bytes from where the last read stopped, for readers that
  // find their own line ends. Returns how many were read, 0 at the end of the file, or -1
  // on a read failure, which sets `error`.
  virtual qint64 read(char* data, qint64 maxSize, FileError& error) = 0;
  // The size of the open file in bytes, or -1 when it has none (a device or a pipe).
  virtual qint64 size() const = 0;
};

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  virtual bool write(const QByteArray& bytes, FileError& error) = 0;
  // Makes everything written durable on the disk without replacing the target yet. A writer
  // that holds its content until the commit has nothing to sync.
  virtual bool sync(FileError&) { return true; }
  // Replaces the target with everything written. Until then the previous file is intact;
  // a writer destroyed without a commit leaves no trace.
  virtual bool commit(FileError& error) = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool exists(const QString& path) = 0;
  virtual std::unique_ptr<FileReader> openForReading(const QString& path, FileError& error) = 0;
  virtual std::unique_ptr<FileWriter> openForWriting(const QString& path, FileError& error) = 0;
  // Makes the folder `path` with any folders above it that are missing. False with the
  // reason when one cannot be made.
  virtual bool createFolder(const QString& path, FileError& error) = 0;
  // Opens a file to be committed with others by `commitAll`. A file system that writes the
  // files of a set as any other opens it as any other.
  virtual std::unique_ptr<FileWriter> openForWritingInASet(const QString& path, FileError& error) {
    return openForWriting(path, error);
  }
  // Commits several writers as one set: every file is synced before the first target is
  // replaced, so a failed sync replaces none of them. Returns the index of the writer that
  // failed, with `error`, or nothing.
  virtual std::optional<size_t> commitAll(const std::vector<FileWriter*>& writers,
                                          FileError& error);
};

// The real file system through QFile and QSaveFile. A new file is written beside the target
// and renamed over it, with the previous file's group where the operator may give it; where
// the folder refuses the new file or its rename but the target may be written, the target
// is rewritten in place and, should that fail, given back its previous bytes. A target that
// is not a regular file (a device, a FIFO, /dev/stdout) is written straight through.
// A line is read until a read returns nothing, so pipes and FIFOs read to their end.
class QtFileSystem : public FileSystem {
 public:
  bool exists(const QString& path) override;
  std::unique_ptr<FileReader> openForReading(const QString& path, FileError& error) override;
  std::unique_ptr<FileWriter> openForWriting(const QString& path, FileError& error) override;
  bool createFolder(const QString& path, FileError& error) override;
  // Where the platform can, a new target or a regular file that is no link gets a temporary
  // file of its own beside it at once (so a folder that refuses it is known before anything
  // is written), with the previous file's permissions, owner and group; what is written is
  // held and written whole at the commit. Any other target is opened as for a single save.
  std::unique_ptr<FileWriter> openForWritingInASet(const QString& path, FileError& error) override;
  // Writes every file of the set opened by `openForWritingInASet` and syncs the whole file
  // system once, so that the files are not each waited for in turn; then renames them and
  // syncs each of their folders once. Any other writer is synced on its own before the
  // first rename and committed in its turn.
  std::optional<size_t> commitAll(const std::vector<FileWriter*>& writers,
                                  FileError& error) override;
};

// A write past the file-size limit (ulimit -f) would end the process by a signal, in the
// middle of a save; ignored, the write fails like one on a full disk, and the save is
// reported and undone. Called first thing in main().
void FailWritesPastTheFileSizeLimit();

// Codes for failures the file system reports without a code of its own.
namespace FileErrorCode {
inline constexpr int EndOfFile = 62;  // a line was asked for past the end of the file
}
