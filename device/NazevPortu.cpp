#include "device/NazevPortu.h"

#include "platform/ProgramDirectory.h"

#include <QDir>
#include <QFileInfo>

QString NazevPortu(int cislo) { return QStringLiteral("COM") + QString::number(cislo); }

QString UmisteniPortu(int cislo, const ProgramDirectory& adresar, const QString& adresarZarizeni) {
#ifdef Q_OS_WIN
  Q_UNUSED(adresar);
  Q_UNUSED(adresarZarizeni);
  return NazevPortu(cislo);
#else
  // A link that points nowhere still counts: the operator made it, so the port is reported
  // as missing instead of silently opening some other device.
  const QFileInfo odkaz(adresar.filePath(NazevPortu(cislo)));
  if (odkaz.exists() || odkaz.isSymLink()) return odkaz.filePath();
  // USB serial adapters first, then USB modem adapters (most small boards), then the
  // computer's own ports, which exist whether or not anything is connected.
  const QDir zarizeni(adresarZarizeni);
  for (const char* druh : {"ttyUSB", "ttyACM"}) {
    const QString cesta = zarizeni.filePath(QLatin1String(druh) + QString::number(cislo - 1));
    if (QFileInfo::exists(cesta)) return cesta;
  }
  return zarizeni.filePath(QStringLiteral("ttyS") + QString::number(cislo - 1));
#endif
}
