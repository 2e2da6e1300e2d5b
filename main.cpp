#include "app/HlavniOkno.h"
#include "config/FormatKonfigurace.h"
#include "platform/ConfigurationDirectory.h"
#include "platform/FileSystem.h"
#include "platform/OnDemandPrinters.h"
#include "platform/QtBusyPointer.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtSerialPort.h"
#include "platform/Random.h"
#include "state/Aplikace.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The command's name: it names the per-user configuration folder of an installed copy
  // (~/.config/vovidaridid-dvx09); the desktop entry lets the desktop show the
  // program's icon with its window.
  QCoreApplication::setApplicationName(QStringLiteral("vovidaridid-dvx09"));
  QGuiApplication::setDesktopFileName(QStringLiteral(DVX_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(DVX_APP_ID)));

  // Qt's own dialogs (file dialogs, the print dialog) speak Czech like the rest.
  QTranslator qtCzech;
  if (qtCzech.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtCzech);

  HlavniModul modul;
  QtMessageBoxes zpravy;
  QtBusyPointer busy;
  ConfigurationDirectory adresar(
      QCoreApplication::applicationDirPath(), QStringLiteral(DVX_INSTALL_BINDIR),
      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), NazevSouboruKonfigurace);
  QtRandom random;
  SystemClock clock;
  QtFileSystem soubory;
  QtFileDialogs dialogySouboru;
  OnDemandPrinters tiskarny(
      OnDemandPrinters::moduleDirectories(QCoreApplication::applicationDirPath()), NazevProduktu);
  QtSerialPortFactory porty;

  HlavniOkno okno(
      modul,
      Prostredi{zpravy, busy, adresar, random, clock, soubory, dialogySouboru, tiskarny, porty},
      app.devicePixelRatio());
  zpravy.setOwner(&okno);
  dialogySouboru.setOwner(&okno);
  okno.nacist();
  okno.show();
  return app.exec();
}
