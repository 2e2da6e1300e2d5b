/*
 * Joins a name to the program directory, with native separators.
 */
#include "platform/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>

QString ProgramDirectory::filePath(const QString& name) const {
  return QDir::toNativeSeparators(QDir(path()).filePath(name));
}

QString ExecutableDirectory::path() const { return QCoreApplication::applicationDirPath(); }
