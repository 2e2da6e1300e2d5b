#include "platform/FileSystem.h"
#include "platform/FileWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <map>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

FileError errorOf(const QFileDevice& file) {
  return FileError{static_cast<int>(file.error()), file.errorString()};
}

bool writeAll(QFileDevice& file, const QByteArray& bytes, FileError& error) {
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) {
      error = errorOf(file);
      return false;
    }
    done += written;
  }
  return true;
}

namespace {

// Some file systems report a lack of space or a failed disk only when the data are synced.
// One that cannot sync at all is no failure.
bool syncToDisk(int handle, FileError& error) {
#ifdef Q_OS_UNIX
  if (::fsync(handle) != 0 && errno != EINVAL && errno != ENOTSUP) {
    error = FileError{static_cast<int>(QFileDevice::WriteError), qt_error_string(errno)};
    return false;
  }
#else
  Q_UNUSED(handle);
  Q_UNUSED(error);
#endif
  return true;
}

class QtFileReader : public FileReader {
 public:
  explicit QtFileReader(const QString& path) : m_file(path) {}
  bool open(FileError& error) {
    if (m_file.open(QIODevice::ReadOnly)) return true;
    error = errorOf(m_file);
    return false;
  }

  // The end of the file is known only when a read returns nothing: a pipe or a FIFO
  // reports its end before its first read, while nothing has arrived yet.
  std::optional<Line> readLine(qint64 keep, FileError& error) override {
    Line line;
    bool anything = false;
    char c = 0;
    while (m_file.getChar(&c)) {
      anything = true;
      if (c == '\r') {
        // A CR LF ends the line as one; a lone CR ends it too.
        char next = 0;
        if (m_file.getChar(&next) && next != '\n') m_file.ungetChar(next);
        return line;
      }
      if (line.length < keep) line.head.append(c);
      ++line.length;
    }
    if (m_file.error() != QFileDevice::NoError) {
      error = errorOf(m_file);
      return std::nullopt;
    }
    if (!anything) {
      error = FileError{FileErrorCode::EndOfFile, QStringLiteral("Čtení za koncem souboru")};
      return std::nullopt;
    }
    return line;  // the last line may end at the end of the file
  }

  qint64 read(char* data, qint64 maxSize, FileError& error) override {
    const qint64 read = m_file.read(data, maxSize);
    if (read < 0) error = errorOf(m_file);
    return read;
  }

  qint64 size() const override { return m_file.isSequential() ? -1 : m_file.size(); }

 private:
  QFile m_file;
};

// Writes over the target itself, for a target in a folder where no temporary file can be
// created or renamed over it. The new content is kept until the commit and then written
// over the old bytes in place; when that fails, the old bytes go back into the blocks they
// held, so even a full disk leaves the previous file as it was.
class InPlaceFileWriter : public FileWriter {
 public:
  explicit InPlaceFileWriter(const QString& path) : m_file(path) {}
  // Never creates the file: in a sticky folder (such as /tmp) the system may refuse to
  // create what is already another user's file, even where it lets him write it.
  bool open() {
    return m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly);
  }

  bool write(const QByteArray& bytes, FileError&) override {
    m_content.append(bytes);
    return true;
  }
  bool commit(FileError& error) override {
    const QByteArray previous = m_file.readAll();
    if (m_file.error() != QFileDevice::NoError) {
      error = errorOf(m_file);
      return false;
    }
    if (replaceContent(m_content, error)) return true;
    FileError ignored;
    replaceContent(previous, ignored);
    return false;
  }

 private:
  bool replaceContent(const QByteArray& content, FileError& error) {
    if (!m_file.seek(0)) {
      error = errorOf(m_file);
      return false;
    }
    if (!writeAll(m_file, content, error)) return false;
    if (!m_file.resize(content.size())) {
      error = errorOf(m_file);
      return false;
    }
    return syncToDisk(m_file.handle(), error);
  }

  QFile m_file;
  QByteArray m_content;
};

// The rename that replaced a file is a change of its folder, which reaches the disk only
// when the folder is synced; until then a power cut can bring the previous file back.
bool syncFolderOf(const QString& path, FileError& error) {
#ifdef Q_OS_UNIX
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return true;  // a folder that cannot be read cannot be synced either
  const bool synced = syncToDisk(handle, error);
  ::close(handle);
  return synced;
#else
  Q_UNUSED(path);
  Q_UNUSED(error);
  return true;
#endif
}

#ifdef Q_OS_UNIX
// Gives a new file the owner and group of the file it replaces, where the system lets the
// operator: root may give both, a member of the group the group. Otherwise it stays his own,
// in his own group.
void giveOwnerAndGroup(int handle, const struct stat& previous) {
  if (::fchown(handle, previous.st_uid, previous.st_gid) == 0) return;
  if (::fchown(handle, static_cast<uid_t>(-1), previous.st_gid) != 0) {
    // not a member of the group: the file stays in the operator's own
  }
}
#endif

// Rewrites the target itself, for a target whose folder refuses a new file beside it or the
// rename over it; should the new content not fit, the previous one goes back in its place.
bool rewriteInPlace(const QString& path, const QByteArray& content, FileError& error) {
  InPlaceFileWriter inPlace(path);
  if (!inPlace.open()) return false;  // the refused rename is the reason to report
  FileError ignored;
  inPlace.write(content, ignored);
  return inPlace.commit(error);
}

// Writes a temporary file beside the target and renames it over the target at the commit.
// Unbuffered, so that every write reaches the system at once and a full disk or a file-size
// limit fails that write: a buffer flushed only at the commit could fail there unnoticed and
// the empty temporary file would still replace the previous file.
class AtomicFileWriter : public FileWriter {
 public:
  explicit AtomicFileWriter(const QString& path) : m_path(path), m_file(path) {}
  bool open(FileError& error) {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      error = errorOf(m_file);
      return false;
    }
    keepOwnership(m_file.handle());
    return true;
  }
  // Whether the temporary file could not be created (rather than the target being unfit).
  bool temporaryFileRefused() const { return m_file.error() == QFileDevice::OpenError; }

  bool write(const QByteArray& bytes, FileError& error) override {
    if (!writeAll(m_file, bytes, error)) return false;
    m_content.append(bytes);
    return true;
  }
  bool sync(FileError& error) override {
    m_synced = syncToDisk(m_file.handle(), error);
    return m_synced;
  }
  bool commit(FileError& error) override {
    // The commit syncs too, but ignores what the sync reports.
    if (!m_synced && !sync(error)) return false;  // the destructor removes the file
    if (m_file.commit()) return syncFolderOf(QFileInfo(m_path).canonicalFilePath(), error);
    error = errorOf(m_file);
    if (m_file.error() != QFileDevice::RenameError) return false;
    // A sticky folder (such as /tmp) lets nobody but its owner replace another user's file,
    // which he may still be allowed to write: then it is written like one in a folder that
    // refuses new files. The temporary file is gone by now.
    return rewriteInPlace(m_path, m_content, error);
  }

 private:
  // The new file is the operator's, in his own group; it gets the previous file's owner
  // and group where the system lets him (root may give both, a member of the group the
  // group), so saving a file shared through its group keeps it shared.
  void keepOwnership(int handle) {
#ifdef Q_OS_UNIX
    struct stat previous {};
    if (::stat(QFile::encodeName(m_path).constData(), &previous) != 0 || !S_ISREG(previous.st_mode))
      return;
    giveOwnerAndGroup(handle, previous);
#else
    Q_UNUSED(handle);
#endif
  }

  QString m_path;
  QSaveFile m_file;
  QByteArray m_content;  // for a rewrite in place
  bool m_synced = false;
};

#ifdef Q_OS_UNIX
// One file of a set committed together, written to a temporary file of its own beside the
// target and renamed over it once every file of the set is on the disk. The temporary file
// is made when the writer is opened, so a folder that refuses it is known before any work;
// the content is held and written whole at the commit, where a full disk or the file-size
// limit fails the set before any target is replaced.
class StagedFileWriter : public FileWriter {
 public:
  explicit StagedFileWriter(const QString& path)
      : m_path(path), m_target(QFile::encodeName(path)) {}
  ~StagedFileWriter() override { drop(); }

  // Makes the temporary file, with the permissions, owner and group of `previous`, the
  // target as it is now, or those of a new file when there is none. False when the folder
  // refuses it.
  bool open(const struct stat* previous) {
    const QFileInfo target(m_path);  // no look at the disk: the names only
    const QByteArray prefix =
        QFile::encodeName(target.path()) + "/." + QFile::encodeName(target.fileName()) + '.';
    for (int attempt = 0; m_handle < 0 && attempt < 100; ++attempt) {
      const QByteArray name =
          prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
      m_handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (m_handle >= 0) m_staged = name;
      if (m_handle < 0 && errno != EEXIST) return false;
    }
    if (m_handle < 0) return false;
    struct stat made {};
    if (::fstat(m_handle, &made) != 0) return false;
    m_disk = made.st_dev;
    if (!previous) return true;
    if (made.st_uid != previous->st_uid || made.st_gid != previous->st_gid)
      giveOwnerAndGroup(m_handle, *previous);
    // After the owner: a change of owner clears the set-id bits.
    if ((made.st_mode & 07777) != (previous->st_mode & 07777))
      ::fchmod(m_handle, previous->st_mode & 07777);
    return true;
  }

  bool write(const QByteArray& bytes, FileError&) override {
    m_content.append(bytes);
    return true;
  }
  bool sync(FileError& error) override {
    m_synced = writeContent(error) && syncToDisk(m_handle, error);
    return m_synced;
  }
  // Alone, as any atomic save: synced, renamed, its folder synced.
  bool commit(FileError& error) override {
    if (m_handle < 0) return false;  // dropped with a set that failed, which reported why
    if (!m_synced && !sync(error)) return false;  // the destructor removes the file
    return replaceTarget(error) && syncFolderOf(m_path, error);
  }

  // The held content into the temporary file, once, not yet synced.
  bool writeContent(FileError& error) {
    if (m_written) return true;
    for (qsizetype done = 0; done < m_content.size();) {
      const ssize_t written =
          ::write(m_handle, m_content.constData() + done, m_content.size() - done);
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) return failedWith(errno, QFileDevice::WriteError, error);
      done += written;
    }
    m_written = true;
    return true;
  }
  // Renames the synced temporary file over the target; where a sticky folder refuses to
  // replace another user's file, the target is rewritten in place as a single save does.
  bool replaceTarget(FileError& error) {
    const bool renamed = ::rename(m_staged.constData(), m_target.constData()) == 0;
    const int reason = errno;
    if (renamed) m_staged.clear();
    drop();
    if (renamed) return true;
    failedWith(reason, QFileDevice::RenameError, error);
    return (reason == EPERM || reason == EACCES) && rewriteInPlace(m_path, m_content, error);
  }
  // Closes and removes the temporary file; a later commit is refused.
  void drop() {
    if (m_handle >= 0) ::close(m_handle);
    m_handle = -1;
    if (!m_staged.isEmpty()) ::unlink(m_staged.constData());
    m_staged.clear();
  }

  int handle() const { return m_handle; }
  dev_t disk() const { return m_disk; }
  // The folder the rename changes, as named: the target is no link.
  QString folder() const { return QFileInfo(m_path).path(); }

 private:
  static bool failedWith(int code, QFileDevice::FileError kind, FileError& error) {
    error = FileError{static_cast<int>(kind), qt_error_string(code)};
    return false;
  }

  QString m_path;
  QByteArray m_target;  // the path in the system's encoding
  QByteArray m_staged;  // the temporary file, until it is renamed or removed
  int m_handle = -1;
  dev_t m_disk = 0;
  QByteArray m_content;
  bool m_written = false;
  bool m_synced = false;
};
#endif

// Writes into a target that is not a regular file: a device, a FIFO, the pipe or terminal
// of /dev/stdout. Such a target cannot be replaced (a device node replaced by a file would
// be gone) nor read back, so what is written goes straight to it.
class StraightFileWriter : public FileWriter {
 public:
  explicit StraightFileWriter(const QString& path) : m_file(path) {}
  // Appending, never truncating: /dev/stdout may be a file the shell opened for appending.
  bool open(FileError& error) {
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered |
                    QIODevice::ExistingOnly))
      return true;
    error = errorOf(m_file);
    return false;
  }
  bool write(const QByteArray& bytes, FileError& error) override {
    return writeAll(m_file, bytes, error);
  }
  bool commit(FileError& error) override {
    if (!syncToDisk(m_file.handle(), error)) return false;
    m_file.close();
    if (m_file.error() == QFileDevice::NoError) return true;
    error = errorOf(m_file);
    return false;
  }

 private:
  QFile m_file;
};

// Whether `path` names something that exists and is not a regular file, or one of the
// process's open files (/dev/stdout, /dev/fd/N), which is the caller's and not to be
// replaced even when it is a regular file.
bool isSpecialTarget(const QString& path) {
#ifdef Q_OS_UNIX
  struct stat target {};
  if (::stat(QFile::encodeName(path).constData(), &target) != 0) return false;
  if (!S_ISREG(target.st_mode)) return true;
  QFileInfo step(path);
  for (int depth = 0; depth < 40 && step.isSymLink(); ++depth) {
    const QString next = step.symLinkTarget();
    if (next.startsWith(QLatin1String("/proc/")) || next.startsWith(QLatin1String("/dev/fd/")))
      return true;
    step.setFile(next);
  }
  return false;
#else
  Q_UNUSED(path);
  return false;
#endif
}

}  // namespace

std::optional<size_t> FileSystem::commitAll(const std::vector<FileWriter*>& writers,
                                            FileError& error) {
  for (size_t i = 0; i < writers.size(); ++i)
    if (!writers[i]->sync(error)) return i;
  for (size_t i = 0; i < writers.size(); ++i)
    if (!writers[i]->commit(error)) return i;
  return std::nullopt;
}

std::optional<size_t> QtFileSystem::commitAll(const std::vector<FileWriter*>& writers,
                                              FileError& error) {
#ifdef Q_OS_UNIX
  std::vector<StagedFileWriter*> staged;
  for (FileWriter* writer : writers) staged.push_back(dynamic_cast<StagedFileWriter*>(writer));
  const auto failed = [&staged](size_t writer) {
    for (StagedFileWriter* each : staged)
      if (each) each->drop();
    return writer;
  };
  // Nothing is replaced before every file of the set is on the disk.
  std::map<dev_t, size_t> disks;  // each with the first file staged on it
  for (size_t i = 0; i < writers.size(); ++i) {
    if (!staged[i]) {
      if (!writers[i]->sync(error)) return failed(i);
      continue;
    }
#ifdef Q_OS_LINUX
    if (!staged[i]->writeContent(error)) return failed(i);
    disks.emplace(staged[i]->disk(), i);
#else
    if (!staged[i]->sync(error)) return failed(i);
#endif
  }
#ifdef Q_OS_LINUX
  // A sync of the whole file system reports what failed to reach it since the file was opened.
  for (const auto& [disk, first] : disks)
    if (::syncfs(staged[first]->handle()) != 0) {
      error = FileError{static_cast<int>(QFileDevice::WriteError), qt_error_string(errno)};
      return failed(first);
    }
#endif
  std::map<QString, size_t> folders;  // each with the first file renamed into it
  std::optional<size_t> failedAt;
  for (size_t i = 0; i < writers.size() && !failedAt; ++i) {
    if (staged[i] ? !staged[i]->replaceTarget(error) : !writers[i]->commit(error))
      failedAt = failed(i);
    else if (staged[i])
      folders.emplace(staged[i]->folder(), i);
  }
  // The files replaced before a failure are made to stay replaced too.
  for (const auto& [folder, first] : folders) {
    FileError folderError;
    if (!syncFolderOf(QDir(folder).filePath(QStringLiteral(".")), folderError) && !failedAt) {
      error = folderError;
      return first;
    }
  }
  return failedAt;
#else
  return FileSystem::commitAll(writers, error);
#endif
}

bool QtFileSystem::exists(const QString& path) { return QFileInfo::exists(path); }

bool QtFileSystem::createFolder(const QString& path, FileError& error) {
#ifdef Q_OS_UNIX
  // Folder by folder, as QDir::mkpath does, but keeping the system's reason when one is in
  // the way or cannot be made.
  QString folder;
  for (const QString& part :
       QDir(path).absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    folder += QLatin1Char('/') + part;
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    int reason = 0;
    if (::stat(name.constData(), &info) == 0)
      reason = S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    else if (errno != ENOENT)
      reason = errno;
    else if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST)
      reason = errno;
    if (reason) {
      error = FileError{static_cast<int>(QFileDevice::OpenError), qt_error_string(reason)};
      return false;
    }
  }
  return true;
#else
  if (QDir().mkpath(path)) return true;
  error = FileError{static_cast<int>(QFileDevice::OpenError), QString()};
  return false;
#endif
}

std::unique_ptr<FileReader> QtFileSystem::openForReading(const QString& path, FileError& error) {
  auto reader = std::make_unique<QtFileReader>(path);
  if (!reader->open(error)) return nullptr;
  return reader;
}

std::unique_ptr<FileWriter> QtFileSystem::openForWriting(const QString& path, FileError& error) {
  if (isSpecialTarget(path)) {
    auto straight = std::make_unique<StraightFileWriter>(path);
    if (!straight->open(error)) return nullptr;
    return straight;
  }
  auto atomic = std::make_unique<AtomicFileWriter>(path);
  if (atomic->open(error)) return atomic;
  // A folder the operator may not write to can still hold a file he may write to.
  if (atomic->temporaryFileRefused() && QFileInfo::exists(path)) {
    auto inPlace = std::make_unique<InPlaceFileWriter>(path);
    if (inPlace->open()) return inPlace;
  }
  return nullptr;  // the reason the temporary file was refused is the one to report
}

std::unique_ptr<FileWriter> QtFileSystem::openForWritingInASet(const QString& path,
                                                               FileError& error) {
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(path);
  struct stat target {};
  const bool exists = ::lstat(name.constData(), &target) == 0;
  // A file the operator may not write is not replaced either, as in a single save.
  if (exists ? S_ISREG(target.st_mode) && ::access(name.constData(), W_OK) == 0 : errno == ENOENT) {
    auto staged = std::make_unique<StagedFileWriter>(path);
    if (staged->open(exists ? &target : nullptr)) return staged;
  }
#endif
  // A link, a device, a file the operator may not write, a folder that refuses a new file:
  // as a single save, which reports or gets round each.
  return openForWriting(path, error);
}

void FailWritesPastTheFileSizeLimit() {
#ifdef Q_OS_UNIX
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}
