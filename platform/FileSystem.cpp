#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace {

FileError errorOf(const QFileDevice& file) {
  return FileError{static_cast<int>(file.error()), file.errorString()};
}

// A write the system cut short (the disk filled up, the file reached its size limit) is
// continued, so the failure that stopped it is the one reported.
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

  std::optional<Line> readLine(qint64 keep, FileError& error) override {
    if (m_file.atEnd()) {
      error = FileError{FileErrorCode::EndOfFile, QStringLiteral("Čtení za koncem souboru")};
      return std::nullopt;
    }
    Line line;
    char c = 0;
    while (m_file.getChar(&c)) {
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

// Writes a temporary file beside the target and renames it over the target at the commit.
// Unbuffered, so that every write reaches the system at once and a full disk or a file-size
// limit fails that write: a buffer flushed only at the commit could fail there unnoticed and
// the empty temporary file would still replace the previous file.
class AtomicFileWriter : public FileWriter {
 public:
  explicit AtomicFileWriter(const QString& path) : m_file(path) {}
  bool open(FileError& error) {
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return true;
    error = errorOf(m_file);
    return false;
  }
  // Whether the temporary file could not be created (rather than the target being unfit).
  bool temporaryFileRefused() const { return m_file.error() == QFileDevice::OpenError; }

  bool write(const QByteArray& bytes, FileError& error) override {
    return writeAll(m_file, bytes, error);
  }
  bool commit(FileError& error) override {
    // The commit syncs too, but ignores what the sync reports.
    if (!syncToDisk(m_file.handle(), error)) return false;  // the destructor removes the file
    if (m_file.commit()) return true;
    error = errorOf(m_file);
    return false;
  }

 private:
  QSaveFile m_file;
};

// Writes over the target itself, for a target in a folder where no temporary file can be
// created. The new content is kept until the commit and then written over the old bytes in
// place; when that fails, the old bytes go back into the blocks they held, so even a full
// disk leaves the previous file as it was.
class InPlaceFileWriter : public FileWriter {
 public:
  explicit InPlaceFileWriter(const QString& path) : m_file(path) {}
  bool open() { return m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered); }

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

}  // namespace

bool QtFileSystem::exists(const QString& path) { return QFileInfo::exists(path); }

std::unique_ptr<FileReader> QtFileSystem::openForReading(const QString& path, FileError& error) {
  auto reader = std::make_unique<QtFileReader>(path);
  if (!reader->open(error)) return nullptr;
  return reader;
}

std::unique_ptr<FileWriter> QtFileSystem::openForWriting(const QString& path, FileError& error) {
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
