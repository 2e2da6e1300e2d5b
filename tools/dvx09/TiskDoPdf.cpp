#include "TiskDoPdf.h"

#include "Prikazy.h"
#include "platform/ModuleDirectories.h"

#include <QFileInfo>
#include <QLibrary>
#include <QTextStream>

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
  QLibrary modul;
  ModuleNotLoaded chyba;
  if (const auto tisk = reinterpret_cast<TisknoutDoPdf>(LoadModule(
          modul, ModuleDirectories(adresarProgramu(argv[0])), soubor, VstupModuluTisku, chyba)))
    return tisk(argc, argv, argumenty);
  chyby << "dvx09: Tiskovou část programu se nepodařilo načíst, PDF nebylo vytvořeno ("
        << chyba.modules.join(QStringLiteral(", ")) << ": " << chyba.reason << ") !" << Qt::endl;
  return KodUkonceni::ChybaSouboru;
}
