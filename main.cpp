#include "app/HlavniOkno.h"
#include "config/AdresarKonfigurace.h"
#include "platform/CzechQtTexts.h"
#include "platform/FileSystem.h"
#include "platform/ModuleDirectories.h"
#include "platform/MonotonicClock.h"
#include "platform/OnDemandMedia.h"
#include "platform/OnDemandPrinters.h"
#include "platform/QtBusyPointer.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtListDialogs.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtSerialPort.h"
#include "platform/Random.h"
#include "platform/SerialAdapters.h"
#include "state/Aplikace.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <QTranslator>

int main(int argc, char* argv[]) {
  FailWritesPastTheFileSizeLimit();
  QApplication app(argc, argv);
  // The command's name, which the per-user configuration folder of an installed copy
  // carries too (~/.config/vovidaridid-dvx09); the desktop entry lets the desktop show the
  // program's icon with its window.
  QCoreApplication::setApplicationName(QStringLiteral("vovidaridid-dvx09"));
  QGuiApplication::setDesktopFileName(QStringLiteral(DVX_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(DVX_APP_ID)));

  // Qt's own dialogs (file dialogs, the print dialog) speak Czech like the rest.
  QTranslator qtCzech;
  InstallCzechQtTexts(qtCzech);

  HlavniModul modul;
  QtMessageBoxes zpravy;
  QtBusyPointer busy;
  const ConfigurationDirectory adresar =
      AdresarKonfigurace(QCoreApplication::applicationDirPath(), true);
  QtRandom random;
  SystemClock clock;
  QtFileSystem soubory;
  QtFileDialogs dialogySouboru;
  OnDemandPrinters tiskarny(ModuleDirectories(QCoreApplication::applicationDirPath()),
                            NazevProduktu);
  QtSerialPortFactory porty;
  SystemSerialAdapters adaptery;
  QtListDialogs seznamy;
  OnDemandMedia hudba(ModuleDirectories(QCoreApplication::applicationDirPath()));
  QtFileDialogs dialogyHudby;
  ElapsedMonotonicClock monotonniHodiny;

  HlavniOkno okno(modul,
                  Prostredi{zpravy, busy, adresar, random, clock, soubory, dialogySouboru, tiskarny,
                            porty, adaptery, seznamy, hudba, dialogyHudby, monotonniHodiny},
                  app.devicePixelRatio());
  zpravy.setOwner(&okno);
  dialogySouboru.setOwner(&okno);
  seznamy.setOwner(&okno);
  dialogyHudby.setOwner(&okno);
  okno.nacist();
  okno.show();
  // A file given on the command line (a *.d09 opened from the file manager) is opened once
  // the window is up, with the same checks and messages as one chosen in the open dialog.
  const QStringList argumenty = QCoreApplication::arguments();
  if (argumenty.size() == 2) {
    const QString soubor = QFileInfo(argumenty[1]).absoluteFilePath();
    QTimer::singleShot(0, &okno, [&okno, soubor] { okno.otevritProgram(soubor); });
  }
  return app.exec();
}
