/*
 * Keeps files as byte arrays in a map. Readers work on the contents present when they are opened,
 * and a writer puts its bytes into the map only when it commits. Readers can also be built from
 * raw bytes with an offset at which reading starts to fail.
 */
#include "support/MemoryFileSystem.h"

#include <algorithm>
#include <cstring>

namespace {

class MemoryReader : public FileReader {
 public:
  MemoryReader(QByteArray bytes, qint64 failReadFrom, FileError injected)
      : m_bytes(std::move(bytes)), m_failReadFrom(failReadFrom), m_injected(std::move(injected)) {}

  // Returns one line ending at a carriage return, swallowing a following line feed. A lone line
  // feed stays part of the line. Only the first keep bytes are stored in head, but length counts
  // all of them. Example: "ABCDE\r\n" with keep 3 gives head "ABC", length 5, and the position
  // moves to 7.
  std::optional<Line> readLine(qint64 keep, FileError& error) override {
    // End of file is reported only when a call starts at or past the end. A last line without a
    // terminator is still returned.
    if (m_position >= m_bytes.size()) {
      error = FileError{FileErrorCode::EndOfFile, QStringLiteral("Čtení za koncem souboru")};
      return std::nullopt;
    }
    Line line;
    while (m_position < m_bytes.size()) {
      // The failure is checked before every byte, so a line that reaches failReadFrom fails even
      // after some of its bytes were read.
      if (failsAt(m_position)) {
        error = m_injected;
        return std::nullopt;
      }
      const char c = m_bytes[m_position++];
      if (c == '\r') {
        if (m_position < m_bytes.size() && m_bytes[m_position] == '\n') ++m_position;
        return line;
      }
      if (line.length < keep) line.head.append(c);
      ++line.length;
    }
    return line;
  }

  qint64 read(char* data, qint64 maxSize, FileError& error) override {
    if (failsAt(m_position)) {
      error = m_injected;
      return -1;
    }
    qint64 end = std::min<qint64>(m_bytes.size(), m_position + maxSize);
    // The read is cut at the failure offset, so the next call fails there. Example: 10 bytes,
    // failReadFrom 4, maxSize 8 gives 4 bytes, then -1.
    if (m_failReadFrom >= 0) end = std::min(end, std::max(m_position, m_failReadFrom));
    const qint64 count = end - m_position;
    if (count > 0) std::memcpy(data, m_bytes.constData() + m_position, count);
    m_position = end;
    return count;
  }

  qint64 size() const override { return m_bytes.size(); }

 private:
  // A negative failReadFrom turns the failure off.
  bool failsAt(qint64 position) const { return m_failReadFrom >= 0 && position >= m_failReadFrom; }

  QByteArray m_bytes;
  qint64 m_position = 0;
  qint64 m_failReadFrom;
  FileError m_injected;
};

class MemoryWriter : public FileWriter {
 public:
  MemoryWriter(MemoryFileSystem& owner, QString path) : m_owner(owner), m_path(std::move(path)) {}
  bool write(const QByteArray& bytes, FileError&) override {
    // Bytes are only buffered; a writer that never commits leaves the map unchanged.
    m_bytes += bytes;
    return true;
  }
  bool commit(FileError&) override {
    // Commit replaces any earlier contents stored under the same path.
    m_owner.files.insert(m_path, m_bytes);
    return true;
  }

 private:
  MemoryFileSystem& m_owner;
  QString m_path;
  QByteArray m_bytes;
};

}  // namespace

std::unique_ptr<FileReader> MemoryFileReader(QByteArray bytes, qint64 failReadFrom,
                                             FileError injected) {
  return std::make_unique<MemoryReader>(std::move(bytes), failReadFrom, std::move(injected));
}

std::unique_ptr<FileReader> MemoryFileSystem::openForReading(const QString& path,
                                                             FileError& error) {
  const auto file = files.constFind(path);
  if (file == files.constEnd()) {
    error = FileError{2, QStringLiteral("Soubor nebyl nalezen")};
    return nullptr;
  }
  // The contents are passed by value, so later changes to the map do not affect this reader.
  return MemoryFileReader(*file, failReadFrom, injected);
}

std::unique_ptr<FileWriter> MemoryFileSystem::openForWriting(const QString& path, FileError&) {
  // Opening for writing here never fails.
  return std::make_unique<MemoryWriter>(*this, path);
}
