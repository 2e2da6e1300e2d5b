/*
 * Uses /proc/self/exe with links resolved when it exists; otherwise uses the folder of argv0.
 */
#include "AdresarProgramu.h"

#include <QFileInfo>

QString AdresarProgramu(const char* argv0) {
  const QFileInfo spusteny(QStringLiteral("/proc/self/exe"));
  if (spusteny.exists()) return QFileInfo(spusteny.canonicalFilePath()).absolutePath();
  return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}
