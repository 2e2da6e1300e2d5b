#include "TiskDoPdf.h"

#include "Prikazy.h"

#include <QDir>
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
  const QString nazev = QString::fromLatin1(NazevModuluTisku);
  QStringList adresare{adresarProgramu(argv[0])};
#ifdef DVX09_ADRESAR_MODULU
  adresare.append(QStringLiteral(DVX09_ADRESAR_MODULU));
#endif
  QLibrary modul;
  QStringList duvody;
  for (const QString& adresar : adresare) {
    modul.setFileName(QDir(adresar).filePath(nazev));
    if (const auto tisk = reinterpret_cast<TisknoutDoPdf>(modul.resolve(VstupModuluTisku)))
      return tisk(argc, argv, argumenty);
    duvody.append(modul.errorString());
  }
  chyby << "dvx09: Tiskovou část programu (modul " << nazev
        << ") se nepodařilo načíst, PDF nebylo vytvořeno: " << duvody.join(QStringLiteral("; "))
        << Qt::endl;
  return KodUkonceni::ChybaSouboru;
}
