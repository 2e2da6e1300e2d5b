/*
 * Loads the print module at run time and hands it the whole command, or reports that the module
 * could not be loaded.
 */
#include "TiskDoPdf.h"

#include "AdresarProgramu.h"
#include "Prikazy.h"
#include "Vypis.h"
#include "platform/ModuleDirectories.h"

#include <QLibrary>
#include <QTextStream>

int SpustitTisk(int& argc, char** argv, const Argumenty& argumenty, QTextStream& chyby) {
  const QString soubor = QStringLiteral(DVX09_MODUL_TISKU);
  QLibrary modul;
  ModuleNotLoaded chyba;
  // Looked for in the ModuleDirectories of the folder found from argv[0]; the module's own exit
  // code is returned as it is. On failure, `chyba` names the modules tried and the system's
  // reason.
  if (const auto tisk = reinterpret_cast<TisknoutDoPdf>(LoadModule(
          modul, ModuleDirectories(AdresarProgramu(argv[0])), soubor, VstupModuluTisku, chyba)))
    return tisk(argc, argv, argumenty);
  chyby << "dvx09: "
        << SelhaniSystemu(QStringLiteral("Tiskovou část programu (") +
                              chyba.modules.join(QStringLiteral(", ")) +
                              QStringLiteral(") se nepodařilo načíst, PDF nebylo vytvořeno !"),
                          chyba.reason)
        << Qt::endl;
  return KodUkonceni::ChybaSouboru;
}
