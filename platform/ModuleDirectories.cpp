#include "platform/ModuleDirectories.h"

#include <QDir>

QStringList ModuleDirectories(const QString& executableDirectory) {
  return {
      QDir::cleanPath(executableDirectory),
      QDir::cleanPath(QDir(executableDirectory).filePath(QStringLiteral(DVX_MODULY_OD_PROGRAMU))),
      QDir::cleanPath(QStringLiteral(DVX_MODULY_INSTALOVANE))};
}
