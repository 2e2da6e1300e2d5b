#include "platform/ConfigurationDirectory.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool portable(const QString& executableDirectory, const QString& installationDirectory,
              const QString& configurationFileName) {
  const QFileInfo folder(executableDirectory);
  // Compared without links: /bin and /usr/bin are one folder on most systems.
  const QString installed = QFileInfo(installationDirectory).canonicalFilePath();
  if (!installed.isEmpty() && folder.canonicalFilePath() == installed) return false;
  // A copy that carries its configuration keeps using it, even in a folder it cannot
  // write: the file itself may still be writable.
  return QFileInfo::exists(QDir(executableDirectory).filePath(configurationFileName)) ||
         folder.isWritable();
}

}  // namespace

ConfigurationDirectory::ConfigurationDirectory(const QString& executableDirectory,
                                               const QString& installationDirectory,
                                               const QString& perUserDirectory,
                                               const QString& configurationFileName,
                                               bool createPerUser) {
  if (portable(executableDirectory, installationDirectory, configurationFileName)) {
    m_path = executableDirectory;
    return;
  }
  // A folder that cannot be made shows up as the writer's message when the file is created.
  if (createPerUser) QDir().mkpath(perUserDirectory);
  m_path = perUserDirectory;
}
