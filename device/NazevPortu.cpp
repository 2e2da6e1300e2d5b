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
  const QDir zarizeni(adresarZarizeni);
  const QString usb = zarizeni.filePath(QStringLiteral("ttyUSB") + QString::number(cislo - 1));
  if (QFileInfo::exists(usb)) return usb;
  return zarizeni.filePath(QStringLiteral("ttyS") + QString::number(cislo - 1));
#endif
}
