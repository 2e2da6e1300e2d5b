/*
 * Gets real system resources for tests: a tiny tmpfs that can be filled to its last byte, and a
 * forked child that confines a resource limit or other process-wide change. SmallTmpfs mounts in
 * its constructor and detaches in its destructor. runInChildProcess returns the child's result
 * through a pipe, and the child's exit status decides whether there is one.
 */
#include "support/RealResources.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Reads errno as it stands, so it must be called right after the failing call.
QString systemError() { return qt_error_string(errno); }
}  // namespace

SmallTmpfs::SmallTmpfs(int kibibytes) {
  if (!m_dir.isValid()) {
    m_skipReason = QStringLiteral("no temporary folder for the mount point");
    return;
  }
  const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
  if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              options.constData()) != 0) {
    m_skipReason =
        QStringLiteral("a tmpfs cannot be mounted here (%1); that needs root").arg(systemError());
    return;
  }
  m_mounted = true;
}

SmallTmpfs::~SmallTmpfs() {
  // Detached, so a file a failed test left open cannot keep the mount alive.
  if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallTmpfs::fill(const QString& name, QString& error) {
  const QByteArray path = QFile::encodeName(filePath(name));
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    error = systemError();
    return false;
  }
  // Whole blocks first, then single bytes into the last block the file got.
  static const char zeros[4096] = {};
  // The first loop ends when a whole 4096-byte block no longer fits. The second then adds single
  // bytes until even one is refused.
  while (::write(fd, zeros, sizeof zeros) > 0) {
  }
  while (::write(fd, zeros, 1) > 0) {
  }
  // Saved before close, which may set errno itself.
  const int stoppedBy = errno;
  ::close(fd);
  struct statvfs space = {};
  // Full means the last write stopped with ENOSPC and statvfs reports no block left for
  // unprivileged writers.
  if (stoppedBy != ENOSPC || ::statvfs(path.constData(), &space) != 0 || space.f_bavail != 0) {
    error = QStringLiteral("the disk is not full: %1").arg(qt_error_string(stoppedBy));
    return false;
  }
  return true;
}

std::optional<QByteArray> runInChildProcess(const std::function<void()>& prepare,
                                            const std::function<QByteArray()>& body) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(channel[0]);
    ::close(channel[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(channel[0]);
    prepare();
    const QByteArray result = body();
    for (qint64 done = 0; done < result.size();) {
      const ssize_t written = ::write(channel[1], result.constData() + done, result.size() - done);
      // A failed write ends the child with code 2, which the parent turns into no result.
      if (written <= 0) ::_exit(2);
      done += written;
    }
    // No destructors, no test framework at exit: the parent owns all of that.
    ::_exit(0);
  }
  ::close(channel[1]);
  QByteArray result;
  char buffer[4096];
  // The parent closed its write end, so read returns 0 once the child's end closes. Interrupted
  // reads are retried.
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    result.append(buffer, got);
  }
  ::close(channel[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Death by a signal, or any non-zero code, gives no result even when bytes arrived.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return result;
}

std::optional<QByteArray> runWithFileSizeLimit(qint64 bytes,
                                               const std::function<QByteArray()>& body) {
  return runInChildProcess(
      [bytes] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Hard limit equal to soft, so the child cannot raise it again; code 3 marks a failed
        // setrlimit.
        const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
      },
      body);
}
