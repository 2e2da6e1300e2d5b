/*
 * Makes and removes symbolic links on Unix with errno-based FileErrors, and refuses to touch an
 * existing entry that is not a link; on other systems both calls fail with ENOSYS.
 */
#include "platform/SymbolicLinks.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <cstdio>

#include <unistd.h>
#endif

namespace {

bool failed(int code, FileError& error) {
  error = FileError{code, qt_error_string(code)};
  return false;
}

// True only for an existing entry that is not a link; a missing path and a dangling link both give
// false.
bool notALink(const QString& path) {
  const QFileInfo entry(path);
  return !entry.isSymLink() && entry.exists();
}

}  // namespace

bool ReplaceLink(const QString& path, const QString& target, FileError& error) {
#ifdef Q_OS_UNIX
  if (notALink(path)) return failed(EEXIST, error);
  // Made beside the final name and renamed over it: a rename replaces a link atomically.
  const QString temporary =
      path + QStringLiteral(".%1~").arg(QRandomGenerator::global()->generate());
  const QByteArray nativeTemporary = QFile::encodeName(temporary);
  if (symlink(QFile::encodeName(target).constData(), nativeTemporary.constData()) != 0)
    return failed(errno, error);
  if (std::rename(nativeTemporary.constData(), QFile::encodeName(path).constData()) != 0) {
    // errno is saved first because the cleanup unlink may overwrite it.
    const int code = errno;
    unlink(nativeTemporary.constData());
    return failed(code, error);
  }
  return true;
#else
  Q_UNUSED(path);
  Q_UNUSED(target);
  return failed(ENOSYS, error);
#endif
}

bool RemoveLink(const QString& path, FileError& error) {
#ifdef Q_OS_UNIX
  if (notALink(path)) return failed(EEXIST, error);
  if (unlink(QFile::encodeName(path).constData()) != 0) return failed(errno, error);
  return true;
#else
  Q_UNUSED(path);
  return failed(ENOSYS, error);
#endif
}
