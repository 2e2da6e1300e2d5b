// dvx09: the programmer's jobs from the command line, on the same code as its windows.
#include "Argumenty.h"
#include "Prikazy.h"
#include "TiskDoPdf.h"
#include "config/AdresarKonfigurace.h"
#include "platform/CzechQtTexts.h"
#include "platform/FileSystem.h"
#include "platform/QtSerialPort.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

#include <unistd.h>

namespace {

// Standard error carries the tool's own lines, which scripts read; Qt's notes about its
// environment (such as a missing runtime folder for the offscreen platform) would only
// stand between them. Serious failures still get through.
void zpravaQt(QtMsgType typ, const QMessageLogContext&, const QString& zprava) {
  if (typ == QtDebugMsg || typ == QtInfoMsg || typ == QtWarningMsg) return;
  std::fprintf(stderr, "dvx09: %s\n", zprava.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
  FailWritesPastTheFileSizeLimit();
  qInstallMessageHandler(zpravaQt);
  QStringList argumenty;
  for (int i = 1; i < argc; ++i) argumenty.append(QString::fromLocal8Bit(argv[i]));
  const RozborArgumentu rozbor = RozebratArgumenty(argumenty);

  QTextStream vystup(stdout);
  QTextStream chyby(stderr);
  switch (rozbor.druh) {
    case RozborArgumentu::Druh::Napoveda: vystup << TextPouziti() << Qt::flush; return 0;
    case RozborArgumentu::Druh::Verze: vystup << TextVerze() << Qt::endl; return 0;
    case RozborArgumentu::Druh::Chyba:
      chyby << "dvx09: " << rozbor.chyba << "\n\n" << TextPouziti() << Qt::flush;
      return KodUkonceni::ChybnePouziti;
    case RozborArgumentu::Druh::Spustit: break;
  }

  if (rozbor.argumenty.prikaz == Prikaz::Print)
    return SpustitTisk(argc, argv, rozbor.argumenty, chyby);

  const QCoreApplication aplikace(argc, argv);
  QTranslator cestina;
  InstallCzechQtTexts(cestina);
  QtFileSystem soubory;
  // The program's configuration file and COMn links, found as the program finds them; the
  // tool only reads, so a missing per-user folder is not made.
  const ConfigurationDirectory adresar =
      AdresarKonfigurace(QCoreApplication::applicationDirPath(), false);
  QtSerialPortFactory porty;
  ProstrediNastroje prostredi{soubory, adresar, porty, vystup, chyby, isatty(STDERR_FILENO) == 1};
  return SpustitPrikaz(rozbor.argumenty, prostredi);
}
