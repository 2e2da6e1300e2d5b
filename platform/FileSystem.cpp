#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

FileError errorOf(const QFileDevice& file) {
  return FileError{static_cast<int>(file.error()), file.errorString()};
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

class QtFileWriter : public FileWriter {
 public:
  explicit QtFileWriter(const QString& path) : m_file(path) {}
  bool open(FileError& error) {
    if (m_file.open(QIODevice::WriteOnly)) return true;
    error = errorOf(m_file);
    return false;
  }
  bool write(const QByteArray& bytes, FileError& error) override {
    if (m_file.write(bytes) == bytes.size()) return true;
    error = errorOf(m_file);
    return false;
  }
  bool commit(FileError& error) override {
    if (m_file.commit()) return true;
    error = errorOf(m_file);
    return false;
  }

 private:
  QSaveFile m_file;
};

}  // namespace

bool QtFileSystem::exists(const QString& path) { return QFileInfo::exists(path); }

std::unique_ptr<FileReader> QtFileSystem::openForReading(const QString& path, FileError& error) {
  auto reader = std::make_unique<QtFileReader>(path);
  if (!reader->open(error)) return nullptr;
  return reader;
}

std::unique_ptr<FileWriter> QtFileSystem::openForWriting(const QString& path, FileError& error) {
  auto writer = std::make_unique<QtFileWriter>(path);
  if (!writer->open(error)) return nullptr;
  return writer;
}
