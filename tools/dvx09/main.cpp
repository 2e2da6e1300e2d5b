// dvx09: the programmer's jobs from the command line, on the same code as its windows.
#include "AdresarProgramu.h"
#include "Argumenty.h"
#include "Prikazy.h"
#include "TiskDoPdf.h"
#include "Vypis.h"
#include "config/AdresarKonfigurace.h"
#include "config/KonfiguracniSoubor.h"
#include "platform/CzechQtTexts.h"
#include "platform/FileSystem.h"
#include "platform/QtSerialPort.h"
#include "platform/SerialAdapters.h"
#include "platform/StandardStreams.h"

#include <QCoreApplication>
#include <QFile>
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

  QTextStream chyby(stderr);
  if (rozbor.druh == RozborArgumentu::Druh::Spustit && rozbor.argumenty.prikaz == Prikaz::Print)
    return SpustitTisk(argc, argv, rozbor.argumenty, chyby);

  const QCoreApplication aplikace(argc, argv);
  QTranslator cestina;
  InstallCzechQtTexts(cestina);
  // The program's configuration file and COMn links, found as the program finds them. The
  // tool only reads them, so a missing per-user folder is not made, unless a port is bound.
  const bool priraditPort = rozbor.druh == RozborArgumentu::Druh::Spustit &&
                            rozbor.argumenty.prikaz == Prikaz::Ports && rozbor.argumenty.priradit;
  const ConfigurationDirectory adresar = AdresarKonfigurace(AdresarProgramu(argv[0]), priraditPort);
  // Written straight to the descriptor, so that a failed write is known when it fails, with
  // the system's reason, and the data of a program file written to "-" keep their order
  // with the rest.
  QFile standardniVystup;
  standardniVystup.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                        QFileDevice::DontCloseHandle);
  QTextStream vystup(&standardniVystup);

  int kod = KodUkonceni::Uspech;
  switch (rozbor.druh) {
    case RozborArgumentu::Druh::Napoveda:
      vystup << (rozbor.prikaz ? TextPouzitiPrikazu(*rozbor.prikaz)
                               : TextPouziti(CestaKonfigurace(adresar)));
      break;
    case RozborArgumentu::Druh::Verze: vystup << TextVerze() << '\n'; break;
    case RozborArgumentu::Druh::Chyba:
      chyby << "dvx09: " << rozbor.chyba << "\n\n"
            << (rozbor.prikaz ? TextPouzitiPrikazu(*rozbor.prikaz) : TextKratkehoPouziti())
            << Qt::flush;
      return KodUkonceni::ChybnePouziti;
    case RozborArgumentu::Druh::Spustit: {
      QtFileSystem disk;
      StandardStreamFileSystem soubory(disk);
      QtSerialPortFactory porty;
      SystemSerialAdapters adaptery;
      ProstrediNastroje prostredi{
          soubory, adresar, porty, adaptery, vystup, chyby, isatty(STDERR_FILENO) == 1};
      kod = SpustitPrikaz(rozbor.argumenty, prostredi);
      break;
    }
  }

  // Data that never arrived (a full disk, a closed descriptor) are a failure, whatever
  // the command did besides: a script would take the missing lines for an empty result.
  vystup.flush();
  if (standardniVystup.error() == QFileDevice::NoError) return kod;
  chyby << "dvx09: "
        << SelhaniSystemu(QStringLiteral("Došlo k chybě při zápisu na standardní výstup !"),
                          standardniVystup.errorString())
        << Qt::endl;
  return kod == KodUkonceni::Uspech || kod == KodUkonceni::RozdilVZarizeni
             ? KodUkonceni::ChybaSouboru
             : kod;
}
