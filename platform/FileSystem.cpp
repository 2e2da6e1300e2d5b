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

// Writes a temporary file beside the target and renames it over the target at the commit.
// Unbuffered, so that every write reaches the system at once and a full disk or a file-size
// limit fails that write: a buffer flushed only at the commit could fail there unnoticed and
// the empty temporary file would still replace the previous file.
class AtomicFileWriter : public FileWriter {
 public:
  explicit AtomicFileWriter(const QString& path) : m_path(path) { m_file.emplace(path); }
  ~AtomicFileWriter() override { dropStaged(); }
  bool open(FileError& error) {
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      error = errorOf(*m_file);
      return false;
    }
    keepOwnership(m_file->handle());
    return true;
  }
  // Whether the temporary file could not be created (rather than the target being unfit).
  bool temporaryFileRefused() const { return m_file->error() == QFileDevice::OpenError; }

  bool write(const QByteArray& bytes, FileError& error) override {
    if (!writeAll(*m_file, bytes, error)) return false;
    m_content.append(bytes);
    return true;
  }
  bool sync(FileError& error) override {
    m_synced = syncToDisk(m_file->handle(), error);
    return m_synced;
  }
  bool commit(FileError& error) override {
#ifdef Q_OS_UNIX
    if (m_stagedHandle >= 0) return renameStaged(error);
#endif
    if (!m_file) return false;  // staged for a set that failed, which reported why
    // The commit syncs too, but ignores what the sync reports.
    if (!m_synced && !sync(error)) return false;  // the destructor removes the file
    if (m_file->commit())
      return !m_syncsFolder || syncFolderOf(QFileInfo(m_path).canonicalFilePath(), error);
    error = errorOf(*m_file);
    if (m_file->error() != QFileDevice::RenameError) return false;
    // The temporary file is gone by now.
    return rewriteInPlace(error);
  }

  // For a set of files committed together, whose folders are synced once after all of them.
  QString folderSyncedLater() {
    m_syncsFolder = false;
    // Where the rename lands: the folder of the file a link points to, or of a new file.
    const QFileInfo target(m_path);
    return target.exists() ? QFileInfo(target.canonicalFilePath()).absolutePath()
                           : QFileInfo(target.absolutePath()).canonicalFilePath();
  }

#ifdef Q_OS_UNIX
  // A set of files is synced once for all of them, since every sync of a single file waits
  // for the disk on its own. The save file syncs at its commit, so a file of the set is
  // staged instead: written again to a temporary file of its own beside the target, with the
  // target's permissions, owner and group, to be renamed over it once the set is durable.
  // Only a new file or a regular file that is no link is staged; any other keeps the way of
  // a single save.
  bool stagesTogether() const { struct stat target { };
    if (::lstat(QFile::encodeName(m_path).constData(), &target) != 0) return errno == ENOENT;
    return S_ISREG(target.st_mode);
  }
  bool stage(FileError& error) {
    const QFileInfo target(m_path);
    QString staged;
    for (int attempt = 0; m_stagedHandle < 0 && attempt < 100; ++attempt) {
      staged = QStringLiteral("%1/.%2.%3")
                   .arg(target.absolutePath(), target.fileName(),
                        QString::number(QRandomGenerator::global()->generate(), 36));
      m_stagedHandle = ::open(QFile::encodeName(staged).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (m_stagedHandle < 0 && errno != EEXIST) break;
    }
    if (m_stagedHandle < 0) return failedWith(errno, QFileDevice::OpenError, error);
    m_staged = staged;
    struct stat previous {};
    if (::stat(QFile::encodeName(m_path).constData(), &previous) == 0) {
      keepOwnership(m_stagedHandle);
      ::fchmod(m_stagedHandle, previous.st_mode & 07777);
    }
    for (qsizetype done = 0; done < m_content.size();) {
      const ssize_t written =
          ::write(m_stagedHandle, m_content.constData() + done, m_content.size() - done);
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) return failedWith(errno, QFileDevice::WriteError, error);
      done += written;
    }
    m_file.reset();  // its own temporary file is not needed any more
    return true;
  }
  int stagedHandle() const { return m_stagedHandle; }
#endif
  void dropStaged() {
#ifdef Q_OS_UNIX
    if (m_stagedHandle >= 0) ::close(m_stagedHandle);
    if (!m_staged.isEmpty()) ::unlink(QFile::encodeName(m_staged).constData());
#endif
    m_stagedHandle = -1;
    m_staged.clear();
  }

 private:
  // A sticky folder (such as /tmp) lets nobody but its owner replace another user's file,
  // which he may still be allowed to write: then it is written like one in a folder that
  // refuses new files.
  bool rewriteInPlace(FileError& error) {
    InPlaceFileWriter inPlace(m_path);
    if (!inPlace.open()) return false;  // the refused rename is the reason to report
    FileError ignored;
    inPlace.write(m_content, ignored);
    return inPlace.commit(error);
  }

#ifdef Q_OS_UNIX
  static bool failedWith(int code, QFileDevice::FileError kind, FileError& error) {
    error = FileError{static_cast<int>(kind), qt_error_string(code)};
    return false;
  }
  bool renameStaged(FileError& error) {
    const bool renamed = ::rename(QFile::encodeName(m_staged).constData(),
                                  QFile::encodeName(m_path).constData()) == 0;
    const int reason = errno;
    if (renamed) m_staged.clear();
    dropStaged();
    if (renamed) return true;
    failedWith(reason, QFileDevice::RenameError, error);
    return (reason == EPERM || reason == EACCES) && rewriteInPlace(error);
  }
#endif

  // The new file is the operator's, in his own group; it gets the previous file's owner
  // and group where the system lets him (root may give both, a member of the group the
  // group), so saving a file shared through its group keeps it shared.
  void keepOwnership(int handle) {
#ifdef Q_OS_UNIX
    struct stat previous {};
    if (::stat(QFile::encodeName(m_path).constData(), &previous) != 0 || !S_ISREG(previous.st_mode))
      return;
    if (::fchown(handle, previous.st_uid, previous.st_gid) == 0) return;
    if (::fchown(handle, static_cast<uid_t>(-1), previous.st_gid) != 0) {
      // not a member of the group: the file stays in the operator's own
    }
#else
    Q_UNUSED(handle);
#endif
  }

  QString m_path;
  std::optional<QSaveFile> m_file;  // gone once the content is staged
  QByteArray m_content;             // for a rewrite in place or a staged file
  bool m_synced = false;
  bool m_syncsFolder = true;
  QString m_staged;  // the staged temporary file, until it is renamed or dropped
  int m_stagedHandle = -1;
};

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
  std::map<QString, size_t> folders;  // each with the first writer into it
  const auto failed = [&writers](size_t writer) {
    for (FileWriter* each : writers)
      if (auto* atomic = dynamic_cast<AtomicFileWriter*>(each)) atomic->dropStaged();
    return writer;
  };
#ifdef Q_OS_LINUX
  std::map<dev_t, size_t> disks;  // each with the first file staged on it
#endif
  for (size_t i = 0; i < writers.size(); ++i) {
    auto* atomic = dynamic_cast<AtomicFileWriter*>(writers[i]);
    if (atomic) folders.emplace(atomic->folderSyncedLater(), i);
#ifdef Q_OS_LINUX
    if (atomic && atomic->stagesTogether()) {
      if (!atomic->stage(error)) return failed(i);
      struct stat staged {};
      if (::fstat(atomic->stagedHandle(), &staged) == 0) disks.emplace(staged.st_dev, i);
      continue;
    }
#endif
    if (!writers[i]->sync(error)) return failed(i);
  }
#ifdef Q_OS_LINUX
  // Nothing is renamed before every staged file is on the disk; a sync of the whole file
  // system reports what failed to reach it since the file was opened.
  for (const auto& [disk, first] : disks)
    if (::syncfs(static_cast<AtomicFileWriter*>(writers[first])->stagedHandle()) != 0) {
      error = FileError{static_cast<int>(QFileDevice::WriteError), qt_error_string(errno)};
      return failed(first);
    }
#endif
  std::optional<size_t> failedAt;
  for (size_t i = 0; i < writers.size() && !failedAt; ++i)
    if (!writers[i]->commit(error)) failedAt = failed(i);
  // The files replaced before a failure are made to stay replaced too.
  for (const auto& [folder, first] : folders) {
    FileError folderError;
    if (!syncFolderOf(QDir(folder).filePath(QStringLiteral(".")), folderError) && !failedAt) {
      error = folderError;
      return first;
    }
  }
  return failedAt;
}

bool QtFileSystem::exists(const QString& path) { return QFileInfo::exists(path); }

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

void FailWritesPastTheFileSizeLimit() {
#ifdef Q_OS_UNIX
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}
