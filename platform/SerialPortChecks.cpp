/*
 * Inspects a serial device without opening it. AccessDeniedTo tests read and write permission for
 * the effective user and, when refused, names the owning group and whether that group may use the
 * device. HolderOf looks for a live process named in a lock file of the device, then, on Linux,
 * for a process with the device open among the descriptors in /proc, and names it. Both follow
 * links first and report nothing for a device that does not exist or on a system without Unix
 * calls.
 */
#include "platform/SerialPortChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX

// "LCK..ttyUSB0" for /dev/ttyUSB0, "LCK..pts_3" for /dev/pts/3: the name serial programs
// (Qt's own port among them) give the lock of a device.
QString lockFileName(const QString& device) {
  QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
  name.replace(QLatin1Char('/'), QLatin1Char('_'));
  return QStringLiteral("LCK..") + name;
}

// Signal 0 is never sent, only checked; EPERM means the process exists but belongs to another
// user, so it still counts as alive.
bool alive(qint64 pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// The process that a lock file of the device names, when it still runs. A lock left by a
// program that ended locks nothing.
std::optional<qint64> lockingProcess(const QString& device) {
  // Folders are tried in this order and the first live PID wins; a missing or unreadable lock, or
  // one naming no live process, is passed over.
  static const char* const folders[] = {"/var/lock",        "/run/lock",       "/etc/locks",
                                        "/var/spool/locks", "/var/spool/uucp", "/tmp"};
  for (const char* folder : folders) {
    QFile lock(QDir(QString::fromLatin1(folder)).filePath(lockFileName(device)));
    if (!lock.open(QIODevice::ReadOnly)) continue;
    // The PID is read as decimal text from the first line; anything else converts to 0 and is
    // skipped.
    const qint64 pid = QString::fromLatin1(lock.readLine(64)).trimmed().toLongLong();
    if (pid > 0 && alive(pid)) return pid;
  }
  return std::nullopt;
}

// A process with the device open, among those whose descriptors may be read.
std::optional<qint64> openingProcess(const QString& device) {
#ifdef Q_OS_LINUX
  const QByteArray target = QFile::encodeName(device);
  DIR* processes = opendir("/proc");
  if (!processes) return std::nullopt;
  std::optional<qint64> found;
  // The scan stops at the first match; entries of /proc that are not numbers, such as "self", are
  // skipped below.
  while (!found) {
    const dirent* process = readdir(processes);
    if (!process) break;
    bool number = false;
    const qint64 pid = QByteArray(process->d_name).toLongLong(&number);
    if (!number) continue;
    const QByteArray folder = QByteArray("/proc/") + process->d_name + "/fd";
    DIR* descriptors = opendir(folder.constData());
    // A process whose descriptor folder cannot be opened, another user's or one that ended
    // meanwhile, is skipped.
    if (!descriptors) continue;
    while (const dirent* descriptor = readdir(descriptors)) {
      char link[512];
      const QByteArray path = folder + '/' + descriptor->d_name;
      // readlink writes no terminator, so the link is compared by length and then by bytes; a
      // failed readlink returns -1, which no target size equals.
      const ssize_t length = readlink(path.constData(), link, sizeof link);
      if (length == target.size() && target == QByteArray(link, static_cast<int>(length))) {
        found = pid;
        break;
      }
    }
    closedir(descriptors);
  }
  closedir(processes);
  return found;
#else
  Q_UNUSED(device);
  return std::nullopt;
#endif
}

// The kernel's short command name; empty when the file cannot be read, and the caller then shows
// only the PID.
QString processName(qint64 pid) {
  QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
  return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readLine(64)).trimmed()
                                        : QString();
}

#endif

}  // namespace

std::optional<PortAccessDenied> AccessDeniedTo(const QString& device) {
#ifdef Q_OS_UNIX
  // canonicalFilePath follows links and is empty for a missing device, so a device that is not
  // there is never reported as refused.
  const QString path = QFileInfo(device).canonicalFilePath();
  if (path.isEmpty()) return std::nullopt;
  const QByteArray native = QFile::encodeName(path);
  // AT_EACCESS checks with the effective ids, as an open would; any failure other than EACCES is
  // not a refusal and reports nothing.
  if (faccessat(AT_FDCWD, native.constData(), R_OK | W_OK, AT_EACCESS) == 0 || errno != EACCES)
    return std::nullopt;
  struct stat info {};
  if (stat(native.constData(), &info) != 0) return std::nullopt;
  // The group's name when the system knows it, else its number as text.
  const struct group* owner = getgrgid(info.st_gid);
  PortAccessDenied denied{
      path, owner ? QString::fromLocal8Bit(owner->gr_name) : QString::number(info.st_gid)};
  // Root's group is no group to put an operator in.
  denied.groupMayUse =
      info.st_gid != 0 && (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
  return denied;
#else
  Q_UNUSED(device);
  return std::nullopt;
#endif
}

std::optional<PortBusy> HolderOf(const QString& device) {
#ifdef Q_OS_UNIX
  const QString path = QFileInfo(device).canonicalFilePath();
  if (path.isEmpty()) return std::nullopt;
  // The lock comes first because it names the holder even when that process's descriptors are
  // hidden from this user; /proc is scanned only when no live lock is found.
  std::optional<qint64> pid = lockingProcess(path);
  if (!pid) pid = openingProcess(path);
  if (!pid) return std::nullopt;
  const QString name = processName(*pid);
  const QString number = QStringLiteral("PID ") + QString::number(*pid);
  return PortBusy{path, name.isEmpty() ? number : name + QStringLiteral(", ") + number};
#else
  Q_UNUSED(device);
  return std::nullopt;
#endif
}
