#include "TiskDoPdf.h"

#include "Prikazy.h"
#include "platform/ModuleDirectories.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTextStream>

#include <cerrno>

namespace {

// The folder of the running executable, without an application object.
QString adresarProgramu(const char* argv0) {
  const QFileInfo spusteny(QStringLiteral("/proc/self/exe"));
  if (spusteny.exists()) return QFileInfo(spusteny.canonicalFilePath()).absolutePath();
  return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

}  // namespace

int SpustitTisk(int& argc, char** argv, const Argumenty& argumenty, QTextStream& chyby) {
  const QString soubor = QStringLiteral(DVX09_MODUL_TISKU);
  QStringList zkousene;
  QString duvod;
  QLibrary modul;
  for (const QString& adresar : ModuleDirectories(adresarProgramu(argv[0]))) {
    const QString cesta = QDir(adresar).filePath(soubor);
    if (zkousene.contains(cesta)) continue;
    zkousene.append(cesta);
    // The loader would try further names for a missing file and report the last of them.
    if (!QFileInfo::exists(cesta)) continue;
    modul.setFileName(cesta);
    if (const auto tisk = reinterpret_cast<TisknoutDoPdf>(modul.resolve(VstupModuluTisku)))
      return tisk(argc, argv, argumenty);
    if (duvod.isEmpty()) duvod = modul.errorString();
  }
  chyby << "dvx09: Tiskovou část programu se nepodařilo načíst, PDF nebylo vytvořeno ("
        << zkousene.join(QStringLiteral(", ")) << ": "
        << (duvod.isEmpty() ? qt_error_string(ENOENT) : duvod) << ") !" << Qt::endl;
  return KodUkonceni::ChybaSouboru;
}
