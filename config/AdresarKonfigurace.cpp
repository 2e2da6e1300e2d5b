#include "config/AdresarKonfigurace.h"

#include "config/FormatKonfigurace.h"

#include <QDir>
#include <QStandardPaths>

ConfigurationDirectory AdresarKonfigurace(const QString& adresarProgramu, bool vytvorit) {
  // The command's name, as the application's own configuration folder would be named.
  const QString uzivatele =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
          .filePath(QStringLiteral("vovidaridid-dvx09"));
  return ConfigurationDirectory(adresarProgramu, QStringLiteral(DVX_INSTALL_BINDIR), uzivatele,
                                NazevSouboruKonfigurace, vytvorit);
}
