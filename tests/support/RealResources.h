#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>

// Real resources for the tests of the adapters, where a double cannot show what the system
// does: a really full disk, a file-size limit (a folder an unprivileged user may not write
// is UnprivilegedUser's). Each says why it cannot be had (skipReason), so the test can skip
// with that reason.

// A tmpfs of a few KiB mounted on a fresh folder for the life of the object, unmounted
// again however the test ends. Mounting needs root.
class SmallTmpfs {
 public:
  explicit SmallTmpfs(int kibibytes = 64);
  ~SmallTmpfs();
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool mounted() const { return m_mounted; }
  QString skipReason() const { return m_skipReason; }
  QString path() const { return m_dir.path(); }
  QString filePath(const QString& name) const { return m_dir.filePath(name); }

  // Fills the remaining space with the file `name`, to the last byte the file system
  // takes. False (and the reason in `error`) when the disk did not end up full.
  bool fill(const QString& name, QString& error);

 private:
  QTemporaryDir m_dir;
  bool m_mounted = false;
  QString m_skipReason;
};

// Runs `body` in a forked child process after `prepare` has run there (say, to lower a
// resource limit for the child alone) and returns what `body` returned; nothing when the
// child did not finish normally.
std::optional<QByteArray> runInChildProcess(const std::function<void()>& prepare,
                                            const std::function<QByteArray()>& body);

// Runs `body` in a child process whose files may not grow beyond `bytes` (RLIMIT_FSIZE),
// with SIGXFSZ ignored there so an oversized write fails instead of ending the child.
std::optional<QByteArray> runWithFileSizeLimit(qint64 bytes,
                                               const std::function<QByteArray()>& body);
