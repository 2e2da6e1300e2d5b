/*
 * Runs the built command-line tool as a separate process from a private copy in a temporary
 * folder, and checks its exit codes, standard output, standard error and the files it leaves. Beh
 * holds one run's result. spustit and spustitZRoury start the tool. spustitSimulator puts the
 * device simulator on a pseudo-terminal linked as COM3 in the same folder, and zapsatKonfiguraci
 * writes the configuration file that copy reads. Each test gets a fresh folder from SetUp. Tests
 * that need root-made devices or the user "nobody" skip, with the helper's reason, where those
 * cannot be had.
 */
#include "config/FormatKonfigurace.h"
#include "files/KontrolniSoucet.h"
#include "platform/QtSerialPort.h"
#include "print/TextyTisku.h"
#include "state/HlavniModul.h"
#include "support/PseudoTerminal.h"
#include "support/RootOwnedTerminal.h"
#include "support/SimulatorProcess.h"
#include "support/UnprivilegedUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <utility>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one run of the tool gave: its exit code, standard output and standard error as text, and
// standard output's raw bytes.
struct Beh {
  // Stays -1 when the process did not exit normally, a code no test expects, so a crash never
  // passes.
  int kod = -1;
  QString vystup;
  QString chyby;
  QByteArray data;  // standard output as it came
};

// dvx09 as a process, copied into a folder of its own, where it looks for the configuration
// file and the COMn links as the installed program does beside its executable.
class Dvx09Test : public ::testing::Test {
 protected:
  // Copies the tool, its PDF module under the module's own file name, and the sample program into
  // the fixture folder. The tool then finds them beside itself as an installed copy does, and the
  // sample is read from the copy in ukazka.
  void SetUp() override {
    ASSERT_TRUE(adresar.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(DVX09), cesta(QStringLiteral("dvx09"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DVX09_PDF),
                            cesta(QFileInfo(QStringLiteral(DVX09_PDF)).fileName())));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DVX09_UKAZKA), ukazka));
  }

  QString cesta(const QString& jmeno) const { return QDir(adresar.path()).filePath(jmeno); }

  // `vstup` and `vystup` name files for standard input and output, empty for pipes;
  // `priprava` runs in the child between its fork and dvx09's start (say, to lower a limit).
  Beh spustit(const QStringList& argumenty, const QString& vstup = {}, const QString& vystup = {},
              const std::function<void()>& priprava = {}) {
    // Output is read only after the process ends. data keeps the raw bytes for comparing with a
    // file byte for byte, CR LF included; vystup holds the same decoded as UTF-8.
    QProcess proces;
    // setChildProcessModifier runs priprava in the forked child before the tool starts, so a limit
    // or a change of ids applies to the tool alone and never to the test.
    if (priprava) proces.setChildProcessModifier(priprava);
    proces.setWorkingDirectory(adresar.path());
    if (!vstup.isEmpty()) proces.setStandardInputFile(vstup);
    if (!vystup.isEmpty()) proces.setStandardOutputFile(vystup);
    proces.start(cesta(QStringLiteral("dvx09")), argumenty);
    EXPECT_TRUE(proces.waitForFinished(60000)) << argumenty.join(' ').toStdString();
    const QByteArray data = proces.readAllStandardOutput();
    // A crash or kill gives kod -1, and no test expects -1.
    return Beh{proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
               QString::fromUtf8(data), QString::fromUtf8(proces.readAllStandardError()), data};
  }

  // With `data` on standard input through a pipe, written once the tool runs.
  Beh spustitZRoury(const QStringList& argumenty, const QByteArray& data) {
    // Writes only after the start, so the tool reads a real pipe rather than a redirected file;
    // closing the write channel gives it the end of its input.
    QProcess proces;
    proces.setWorkingDirectory(adresar.path());
    proces.start(cesta(QStringLiteral("dvx09")), argumenty);
    EXPECT_TRUE(proces.waitForStarted(60000));
    proces.write(data);
    proces.closeWriteChannel();
    EXPECT_TRUE(proces.waitForFinished(60000)) << argumenty.join(' ').toStdString();
    return Beh{proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
               QString::fromUtf8(proces.readAllStandardOutput()),
               QString::fromUtf8(proces.readAllStandardError()),
               {}};
  }

  // The device on a pseudo-terminal, linked as COM3 in the tool's folder.
  void spustitSimulator(const QStringList& volby = {}) {
    // The simulator makes its COM3 link in the fixture folder, which is where the copied tool
    // looks for COMn links.
    simulator.start(adresar.path(), QStringLiteral("3"), volby);
  }

  // The program's configuration file with serial port `port` and the reply time-out.
  void zapsatKonfiguraci(const QString& port, const QString& timeout) {
    // Starts from the defaults for both the firings and the settings and changes only the port and
    // the time-out; the lines ObsahKonfigurace returns are written as they come.
    Odpaly odpaly;
    NastavitVychoziOdpaly(odpaly);
    Konfigurace konfigurace;
    NastavitVychoziKonfiguraci(konfigurace);
    konfigurace[Polozka::Port].current = port;
    konfigurace[Polozka::Timeout].current = timeout;
    QFile soubor(cesta(NazevSouboruKonfigurace));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    for (const QByteArray& radek : ObsahKonfigurace(1, odpaly, konfigurace, 37))
      soubor.write(radek);
  }

  // A missing or unreadable file reads as empty, so a comparison with it fails instead of stopping
  // the test.
  static QByteArray obsah(const QString& soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The fixture as the simulator prints a program.
  QStringList radkyUkazky() const {
    // Splits the sample at CR LF, dropping the empty part after the last line, to compare with the
    // lines SimulatorProcess::stop returns.
    return QString::fromLatin1(obsah(ukazka)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }

  QTemporaryDir adresar;
  // Initialised after adresar, which is declared before it, so the path already lies in the
  // fixture folder.
  const QString ukazka = cesta(QStringLiteral("ukazka.d09"));
  SimulatorProcess simulator{QStringLiteral(DVX_SIMULATOR)};
};

TEST_F(Dvx09Test, ShowPrintsTheProgramInFiringNumberOrder) {
  const Beh beh = spustit({QStringLiteral("show"), ukazka});
  EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
  EXPECT_EQ(beh.chyby, QString());
  // SQ and firings 1 to 3 have times. Of firings 4 to 24 only 7, 12 and 24 do. The checksum line
  // follows, which makes 26 lines in all.
  QStringList ocekavane{QStringLiteral("SQ 00:02:50"), QStringLiteral("01 00:00:05"),
                        QStringLiteral("02 00:10:00"), QStringLiteral("03 01:02:05")};
  for (int k = 4; k <= 24; ++k) {
    const char* cas = k == 7    ? "12:34:55"
                      : k == 12 ? "00:59:95"
                      : k == 24 ? "99:59:95"
                                : "--:--:--";
    ocekavane.append(CisloOdpalu(k) + QLatin1Char(' ') + QLatin1String(cas));
  }
  // The checksum of the program is that of its file's bytes.
  ocekavane.append(QStringLiteral("Kontrolní součet: ") +
                   TextKontrolnihoSouctu(Crc16CcittFalse(obsah(ukazka))));
  // Empty parts are dropped, so the final newline does not add an empty line to the comparison.
  EXPECT_EQ(beh.vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts), ocekavane);
}

// *.d09 to a table and back, by the names' suffixes, gives the same bytes; a table's
// times off the 0.05 s grid are rounded and listed, as the windows list them.
TEST_F(Dvx09Test, ConvertToATableAndBackKeepsEveryByte) {
  const QString tabulka = cesta(QStringLiteral("ukazka.CSV"));
  const QString zpet = cesta(QStringLiteral("zpet.d09"));
  const Beh tam = spustit({QStringLiteral("convert"), ukazka, tabulka});
  EXPECT_EQ(tam.kod, 0) << tam.chyby.toStdString();
  // The table begins with its header and then the SQ row, 00:02.50 with a dot before the
  // hundredths, in CR LF lines.
  EXPECT_TRUE(
      obsah(tabulka).startsWith("\xEF\xBB\xBFOdpal;\xC4\x8C"
                                "as\r\nSQ;00:02.50\r\n"));
  // The direction of each convert comes from the names' suffixes, and the upper-case .CSV above
  // still counts as a table.
  const Beh zpatky = spustit({QStringLiteral("convert"), tabulka, zpet});
  EXPECT_EQ(zpatky.kod, 0) << zpatky.chyby.toStdString();
  EXPECT_EQ(obsah(zpet), obsah(ukazka));

  const QString export_ = cesta(QStringLiteral("export.csv"));
  QFile soubor(export_);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  // A foreign table with a comma separator and English headers. Firing 7 at 1.07 s is off the 0.05
  // s grid, while SQ at 2.5 s is on it.
  soubor.write("Cue,Event Time\r\n7,1.07\r\nSQ,2.5\r\n");
  soubor.close();
  const Beh zaokrouhleny = spustit({QStringLiteral("show"), export_});
  EXPECT_EQ(zaokrouhleny.kod, 0) << zaokrouhleny.chyby.toStdString();
  // Firing 1 has no row, so it shows without a time; SQ at 2.5 s reads 00:02:50.
  EXPECT_TRUE(zaokrouhleny.vystup.startsWith(QStringLiteral("SQ 00:02:50\n01 --:--:--\n")));
  EXPECT_TRUE(zaokrouhleny.vystup.contains(QStringLiteral("\n07 00:01:05\n")));
  // Exactly two lines of report, one of them naming how 1.07 was rounded to 00:01:05.
  EXPECT_EQ(zaokrouhleny.chyby.count(QLatin1Char('\n')), 2) << zaokrouhleny.chyby.toStdString();
  EXPECT_TRUE(zaokrouhleny.chyby.contains(QStringLiteral("\"1.07\" → 00:01:05")));
}

// A file that fails its checks stops every command before anything is written or sent:
// one line names the file, the item and the reason.
TEST_F(Dvx09Test, DamagedFileEndsWithCode2AndWritesNothing) {
  const QString vadny = cesta(QStringLiteral("vadny.d09"));
  QByteArray bajty = obsah(ukazka);
  // Shortens item 5 by one character, which the message below gives as a length of 10 instead of
  // 11.
  bajty.replace("05:--:--:--", "05:--:--:-");
  QFile soubor(vadny);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.write(bajty);
  soubor.close();
  const QString stary = cesta(QStringLiteral("stary.d09"));
  // stary.d09 is a valid copy that the convert case would overwrite; it must still equal the
  // sample afterwards.
  ASSERT_TRUE(QFile::copy(ukazka, stary));

  const QString novy = cesta(QStringLiteral("novy.pdf"));
  // A missing port gives code 3 in another test, so code 2 for upload here shows the file was
  // checked before the port.
  for (const QStringList& argumenty :
       {QStringList{QStringLiteral("show"), vadny},
        QStringList{QStringLiteral("convert"), vadny, stary},
        QStringList{QStringLiteral("print"), vadny, QStringLiteral("-o"), novy},
        QStringList{QStringLiteral("upload"), vadny, QStringLiteral("-p"),
                    cesta(QStringLiteral("zadny-port"))}}) {
    const Beh beh = spustit(argumenty);
    EXPECT_EQ(beh.kod, 2) << argumenty.join(' ').toStdString();
    EXPECT_EQ(beh.vystup, QString());
    EXPECT_EQ(beh.chyby, QStringLiteral("dvx09: \"") + vadny +
                             QStringLiteral("\": Došlo k chybě při načítání položky číslo 5 - "
                                            "délka položky je chybná (10 místo 11) !\n"));
  }
  EXPECT_EQ(obsah(stary), obsah(ukazka));
  EXPECT_FALSE(QFile::exists(novy));
  // Five files: the tool, its PDF module, the sample, vadny.d09 and stary.d09. novy.pdf or a
  // leftover temporary file would make six.
  EXPECT_EQ(QDir(adresar.path()).entryList(QDir::Files).size(), 5) << "no stray file";

  const QString vadnaTabulka = cesta(QStringLiteral("vadna.csv"));
  QFile tabulka(vadnaTabulka);
  ASSERT_TRUE(tabulka.open(QIODevice::WriteOnly));
  // The third line of this table names firing 30, outside 1 to 24, and the message must give that
  // line number.
  tabulka.write("Cue;Time\r\n1;1.00\r\n30;3\r\n");
  tabulka.close();
  const Beh radek = spustit({QStringLiteral("convert"), vadnaTabulka, stary});
  EXPECT_EQ(radek.kod, 2);
  EXPECT_EQ(radek.chyby, QStringLiteral("dvx09: Došlo k chybě při načítání souboru \"") +
                             vadnaTabulka +
                             QStringLiteral("\" na řádku 3 - neznámé číslo odpalu \"30\" (dovoleno "
                                            "je 1 až 24 nebo SQ) !\n"));
  EXPECT_EQ(obsah(stary), obsah(ukazka));

  // A file that does not exist also ends with code 2, the message starting with its path.
  const Beh chybi = spustit({QStringLiteral("show"), cesta(QStringLiteral("zadny.d09"))});
  EXPECT_EQ(chybi.kod, 2);
  EXPECT_TRUE(
      chybi.chyby.startsWith(QStringLiteral("dvx09: Došlo k chybě při otevírání souboru \"") +
                             cesta(QStringLiteral("zadny.d09"))))
      << chybi.chyby.toStdString();
}

TEST_F(Dvx09Test, WrongUsageEndsWithCode1AndTheUsage) {
  // Each case pairs the arguments with the start of the reason that must follow "dvx09: "; every
  // case ends with code 1 and an empty standard output.
  const struct {
    QStringList argumenty;
    const char* duvod;
  } pripady[] = {
      {{}, "chybí příkaz"},
      {{QStringLiteral("nahraj")}, "neznámý příkaz nahraj"},
      {{QStringLiteral("show")}, "příkaz show očekává jeden soubor, zadáno: 0"},
      {{QStringLiteral("convert"), QStringLiteral("a.d09")}, "příkaz convert očekává dva soubory"},
      {{QStringLiteral("download")}, "příkaz download potřebuje volbu -o"},
      {{QStringLiteral("print"), QStringLiteral("a.d09")}, "příkaz print potřebuje volbu -o"},
      {{QStringLiteral("show"), QStringLiteral("a.d09"), QStringLiteral("-p"),
        QStringLiteral("COM1")},
       "volba -p nemá smysl u příkazu show"},
      {{QStringLiteral("verify"), QStringLiteral("a.d09"), QStringLiteral("--verify")},
       "volba --verify nemá smysl u příkazu verify"},
      {{QStringLiteral("upload"), QStringLiteral("a.d09"), QStringLiteral("-p"),
        QStringLiteral("COM12")},
       "port COM12 neexistuje (COM1 až COM9)"},
      {{QStringLiteral("upload"), QStringLiteral("a.d09"), QStringLiteral("--cas-limit"),
        QStringLiteral("0")},
       "časový limit musí být 1 až 60 sekund, zadáno: 0"},
      {{QStringLiteral("show"), QStringLiteral("--barva")}, "neznámá volba --barva"},
      {{QStringLiteral("download"), QStringLiteral("-o")}, "za volbou -o chybí hodnota"},
      {{QStringLiteral("show"), QStringLiteral("a.d09"), QStringLiteral("--timeout"),
        QStringLiteral("5")},
       "volba --timeout nemá smysl u příkazu show"},
      // The version never stands in for a command, which would then do nothing and succeed.
      {{QStringLiteral("-v")}, "neznámá volba -v"},
      {{QStringLiteral("upload"), QStringLiteral("-v"), QStringLiteral("a.d09")},
       "neznámá volba -v"},
      {{QStringLiteral("upload"), QStringLiteral("--version"), QStringLiteral("a.d09")},
       "volba --version se zadává samotná"},
      {{QStringLiteral("show"), QStringLiteral("-"), QStringLiteral("--format"),
        QStringLiteral("pdf")},
       "neznámý formát pdf (d09 nebo csv)"},
      {{QStringLiteral("show"), QStringLiteral("a.csv"), QStringLiteral("--format"),
        QStringLiteral("d09")},
       "volba --format platí jen pro program na standardním vstupu nebo výstupu (-)"},
  };
  for (const auto& pripad : pripady) {
    const Beh beh = spustit(pripad.argumenty);
    const std::string jak = pripad.argumenty.join(' ').toStdString();
    EXPECT_EQ(beh.kod, 1) << jak;
    EXPECT_EQ(beh.vystup, QString()) << jak;
    EXPECT_TRUE(beh.chyby.startsWith(QStringLiteral("dvx09: ") + QString::fromUtf8(pripad.duvod)))
        << jak << ": " << beh.chyby.toStdString();
    // The usage of the command named, else a pointer to the whole help.
    EXPECT_TRUE(beh.chyby.contains(QStringLiteral("\n\nPoužití: dvx09 ") +
                                   (pripad.argumenty.isEmpty() ||
                                            pripad.argumenty[0].startsWith(QLatin1Char('-')) ||
                                            pripad.argumenty[0] == QLatin1String("nahraj")
                                        ? QStringLiteral("PŘÍKAZ")
                                        : pripad.argumenty[0])))
        << jak << ": " << beh.chyby.toStdString();
  }

  // --version given alone is the one accepted way to ask for the version, and it succeeds with
  // code 0.
  const Beh verze = spustit({QStringLiteral("--version")});
  EXPECT_EQ(verze.kod, 0);
  EXPECT_TRUE(verze.vystup.startsWith(QStringLiteral("dvx09 (Vovidaridid DVX09) verze 2.0.")));
}

// --help tells what an operator needs without the manual: every option with its long name,
// where this copy looks for the configuration file, how COMn finds its device, and why a
// firing at 00:00:00 always differs; COMMAND --help gives that command's usage alone.
TEST_F(Dvx09Test, HelpNamesEveryOptionTheConfigurationAndThePorts) {
  const Beh napoveda = spustit({QStringLiteral("--help")});
  EXPECT_EQ(napoveda.kod, 0);
  EXPECT_TRUE(napoveda.vystup.startsWith(QStringLiteral("Použití: dvx09 PŘÍKAZ")));
  // 130 and 143 are 128 plus the numbers of SIGINT and SIGTERM, the exit codes
  // InterruptCancelsTheTransfer expects.
  for (const char* text :
       {"--port", "--output", "--vystup", "--timeout", "--cas-limit", "--verify", "--format",
        "-q, --quiet", "-h, --help", "--version", "/dev/ttyUSB(n-1)", "/dev/ttyACM(n-1)",
        "/dev/ttyS(n-1)", "~/.config/vovidaridid-dvx09", "00:00:00", "130", "143"})
    EXPECT_TRUE(napoveda.vystup.contains(QString::fromUtf8(text))) << text;
  // The help names the configuration file of this very copy, on a line of its own indented by two
  // spaces.
  EXPECT_TRUE(napoveda.vystup.contains(QStringLiteral("\n  ") + cesta(NazevSouboruKonfigurace) +
                                       QLatin1Char('\n')))
      << napoveda.vystup.toStdString();
  // Every line, the empty one after the last newline included, must stay within 79 characters.
  for (const QString& radek : napoveda.vystup.split(QLatin1Char('\n')))
    EXPECT_LE(radek.size(), 79) << radek.toStdString();

  const Beh upload = spustit({QStringLiteral("upload"), QStringLiteral("--help")});
  EXPECT_EQ(upload.kod, 0);
  EXPECT_EQ(upload.chyby, QString());
  EXPECT_TRUE(upload.vystup.startsWith(QStringLiteral("Použití: dvx09 upload ")));
  EXPECT_TRUE(upload.vystup.contains(QStringLiteral("--verify")));
  // The upload usage names --verify but not --output, which belongs to other commands.
  EXPECT_FALSE(upload.vystup.contains(QStringLiteral("--output")));
  const Beh verify = spustit({QStringLiteral("verify"), QStringLiteral("-h")});
  EXPECT_TRUE(verify.vystup.contains(QStringLiteral("00:00:00"))) << verify.vystup.toStdString();

  // The manual page lists the same options by the same long names.
  const QString manual = QString::fromUtf8(obsah(QStringLiteral(DVX09_MANUAL)));
  ASSERT_FALSE(manual.isEmpty());
  // Every long option the help names.
  QRegularExpressionMatchIterator volby =
      QRegularExpression(QStringLiteral("--([a-z][a-z-]*)")).globalMatch(napoveda.vystup);
  QStringList nazvy;
  while (volby.hasNext()) nazvy.append(volby.next().captured(1));
  nazvy.removeDuplicates();
  // At least ten distinct long options, so a pattern that matched almost nothing cannot pass.
  EXPECT_GE(nazvy.size(), 10) << nazvy.join(' ').toStdString();
  // The manual page's source writes each hyphen as \-, so --verify must appear there as
  // \-\-verify.
  for (const QString& volba : nazvy)
    EXPECT_TRUE(manual.contains(QStringLiteral("\\-\\-") +
                                QString(volba).replace(QStringLiteral("-"), QStringLiteral("\\-"))))
        << volba.toStdString();
  for (const char* text :
       {"/dev/ttyUSB(", "/dev/ttyACM(", "/dev/ttyS(", "00:00:00", "XDG_CONFIG_HOME"})
    EXPECT_TRUE(manual.contains(QString::fromUtf8(text))) << text;
}

// An output that is the input itself, by its name or through a link, would replace the
// program with what is made of it.
TEST_F(Dvx09Test, OutputThatIsTheInputIsRefused) {
  const QString odkaz = cesta(QStringLiteral("odkaz.d09"));
  // A symbolic link to the sample: the tool must see through it to the same file.
  ASSERT_TRUE(QFile::link(ukazka, odkaz));
  const QByteArray puvodni = obsah(ukazka);
  for (const QStringList& argumenty :
       {QStringList{QStringLiteral("print"), ukazka, QStringLiteral("-o"), ukazka},
        QStringList{QStringLiteral("print"), ukazka, QStringLiteral("--output"), odkaz},
        QStringList{QStringLiteral("convert"), odkaz, ukazka}}) {
    const Beh beh = spustit(argumenty);
    // Code 1, as for wrong usage, not code 2 as for a file that failed.
    EXPECT_EQ(beh.kod, 1) << argumenty.join(' ').toStdString();
    EXPECT_TRUE(beh.chyby.startsWith(QStringLiteral("dvx09: výstup \"")))
        << beh.chyby.toStdString();
    EXPECT_TRUE(beh.chyby.contains(QStringLiteral("je týž soubor jako vstup")));
  }
  EXPECT_EQ(obsah(ukazka), puvodni);
}

// Without -p the port and the line come from the program's configuration file.
TEST_F(Dvx09Test, DownloadReadsTheDeviceOnTheConfiguredPortIntoAFile) {
  // Port 3 and a time-out of 2 reach the tool only through the configuration file, since the run
  // below has no -p.
  zapsatKonfiguraci(QStringLiteral("3"), QStringLiteral("2"));
  spustitSimulator({QStringLiteral("--program"), ukazka});
  const QString stazeny = cesta(QStringLiteral("stazeny.d09"));
  const Beh beh = spustit({QStringLiteral("download"), QStringLiteral("--output"), stazeny});
  // The success is reported on standard error, which leaves standard output empty.
  EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
  EXPECT_EQ(beh.chyby,
            QStringLiteral("dvx09: Program byl z odpalovacího zařízení DVX09 úspěšně načten !\n"));
  EXPECT_EQ(beh.vystup, QString());
  EXPECT_EQ(obsah(stazeny), obsah(ukazka));
  simulator.stop();
  // 25 reads: SQ and the 24 firings, each asked for once.
  EXPECT_EQ(simulator.log().count(QStringLiteral("<- 02 ")), 25);
}

// A reply that came after an earlier transfer had given up, still waiting in the port, is
// not taken for the first row's reply.
TEST_F(Dvx09Test, LateReplyOfAnEarlierTransferIsDiscarded) {
  // The simulator is started with a reply already waiting in the port; the download must still
  // match the sample.
  spustitSimulator({QStringLiteral("--program"), ukazka, QStringLiteral("--opozdena-odpoved"),
                    QStringLiteral("02190030004b")});
  const QString stazeny = cesta(QStringLiteral("stazeny.d09"));
  const Beh beh = spustit({QStringLiteral("download"), QStringLiteral("-p"), QStringLiteral("COM3"),
                           QStringLiteral("-o"), stazeny});
  EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
  EXPECT_EQ(obsah(stazeny), obsah(ukazka));
}

// A configuration file the program could not use gives the defaults; the tool says so and
// leaves the file as it is, as it leaves a missing one missing.
TEST_F(Dvx09Test, UploadStoresTheFileInTheDevice) {
  const QString konfigurace = cesta(NazevSouboruKonfigurace);
  QFile poskozena(konfigurace);
  ASSERT_TRUE(poskozena.open(QIODevice::WriteOnly));
  // Content that cannot be a configuration file, so its header check fails.
  poskozena.write("zcela jiny soubor\r\n");
  poskozena.close();
  spustitSimulator();
  const Beh beh =
      spustit({QStringLiteral("upload"), QStringLiteral("-p"), QStringLiteral("com3"), ukazka});
  EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
  EXPECT_EQ(
      beh.chyby,
      QStringLiteral("dvx09: Hlavičku konfiguračního souboru \"") + konfigurace +
          QStringLiteral("\" se nepodařilo ověřit (soubor je zřejmě poškozen) ! Platí výchozí "
                         "nastavení.\n"
                         "dvx09: Program byl úspěšně odeslán do odpalovacího zařízení DVX09 !\n"));
  EXPECT_EQ(simulator.stop(), radkyUkazky());
  EXPECT_EQ(obsah(konfigurace), QByteArray("zcela jiny soubor\r\n"));

  // --quiet leaves nothing to say after a success.
  ASSERT_TRUE(QFile::remove(konfigurace));
  spustitSimulator({QStringLiteral("--program"), ukazka});
  const Beh tichy =
      spustit({QStringLiteral("download"), QStringLiteral("-p"), QStringLiteral("COM3"),
               QStringLiteral("-q"), QStringLiteral("-o"), cesta(QStringLiteral("zpet.d09"))});
  EXPECT_EQ(tichy.kod, 0);
  EXPECT_EQ(tichy.chyby, QString());
  EXPECT_EQ(obsah(cesta(QStringLiteral("zpet.d09"))), obsah(ukazka));
  // A run without a configuration file does not write one.
  EXPECT_FALSE(QFile::exists(konfigurace));
}

// verify lists on standard output every item the device holds otherwise and ends with 4.
TEST_F(Dvx09Test, VerifyComparesTheDeviceWithTheFile) {
  spustitSimulator({QStringLiteral("--program"), ukazka});
  const Beh stejny =
      spustit({QStringLiteral("verify"), QStringLiteral("-p"), QStringLiteral("COM3"), ukazka});
  // A device that matches the file gives code 0 and prints nothing on either stream.
  EXPECT_EQ(stejny.kod, 0) << stejny.chyby.toStdString();
  EXPECT_EQ(stejny.vystup, QString());
  EXPECT_EQ(stejny.chyby, QString());

  const QString jiny = cesta(QStringLiteral("jiny.d09"));
  QByteArray bajty = obsah(ukazka);
  // Three differences: SQ moved to 00:03:00, firing 7 cleared, and firing 9 given 0.10 s. They are
  // listed in firing order, the file's time first.
  bajty.replace("00:00:02:50", "00:00:03:00").replace("07:12:34:55", "07:--:--:--");
  bajty.replace("09:--:--:--", "09:00:00:10");
  QFile soubor(jiny);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.write(bajty);
  soubor.close();
  const Beh rozdil =
      spustit({QStringLiteral("verify"), QStringLiteral("-p"), QStringLiteral("COM3"), jiny});
  EXPECT_EQ(rozdil.kod, 4) << rozdil.chyby.toStdString();
  EXPECT_EQ(rozdil.vystup, QStringLiteral("SQ: soubor 00:03:00, zařízení 00:02:50\n"
                                          "07: soubor --:--:--, zařízení 12:34:55\n"
                                          "09: soubor 00:00:10, zařízení --:--:--\n"));
  EXPECT_EQ(rozdil.chyby, QString());
  simulator.stop();
  // Rows marked "<- 01 " are what a writing transfer sends, as the upload test below counts them.
  EXPECT_EQ(simulator.log().count(QStringLiteral("<- 01 ")), 0)
      << "verify never writes to the device";
}

// upload --verify reads the device back: a firing at 00:00:00 is kept by the device as one
// without a time, which will not fire, and so shows as a difference.
TEST_F(Dvx09Test, UploadWithVerifyReadsTheDeviceBack) {
  spustitSimulator();
  const Beh shodny = spustit({QStringLiteral("upload"), QStringLiteral("-p"),
                              QStringLiteral("COM3"), ukazka, QStringLiteral("--verify")});
  EXPECT_EQ(shodny.kod, 0) << shodny.chyby.toStdString();
  EXPECT_EQ(shodny.vystup, QString());

  const QString nulovy = cesta(QStringLiteral("nulovy.d09"));
  QByteArray bajty = obsah(ukazka);
  bajty.replace("05:--:--:--", "05:00:00:00");
  QFile soubor(nulovy);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.write(bajty);
  soubor.close();
  const Beh rozdil = spustit({QStringLiteral("upload"), QStringLiteral("-p"),
                              QStringLiteral("COM3"), nulovy, QStringLiteral("--verify")});
  // The upload itself succeeds, as standard error says; code 4 comes from the read-back difference
  // alone.
  EXPECT_EQ(rozdil.kod, 4);
  EXPECT_EQ(rozdil.vystup, QStringLiteral("05: soubor 00:00:00, zařízení --:--:--\n"));
  EXPECT_EQ(
      rozdil.chyby,
      QStringLiteral("dvx09: Program byl úspěšně odeslán do odpalovacího zařízení DVX09 !\n"));
  simulator.stop();
  // Two uploads of 25 rows each give 50 writes; each upload read back once gives 50 reads.
  EXPECT_EQ(simulator.log().count(QStringLiteral("<- 01 ")), 50);
  EXPECT_EQ(simulator.log().count(QStringLiteral("<- 02 ")), 50) << "each upload read back once";
}

// A device that fails ends the transfer with code 3 and its one reason; the file that was
// to receive the program is never created.
TEST_F(Dvx09Test, DeviceFailureEndsWithCode3AndNoFile) {
  // Each case passes either --cas-limit or --timeout with the value 1, with a simulator option
  // that makes it fail.
  const struct {
    QStringList volby;
    const char* limit;
    const char* chyba;
  } pripady[] = {
      {{QStringLiteral("--ticho"), QStringLiteral("1")},
       "--cas-limit",
       "dvx09: Při načítání dat s odpaly vypršel časový limit a program nedostal od zařízení "
       "požadovanou odpověď !\n"},
      {{QStringLiteral("--spatny-soucet"), QStringLiteral("4")},
       "--timeout",
       "dvx09: Při načítání dat s odpaly došlo k chybě - byl vrácen řetězec s neplatným "
       "kontrolním součtem !\n"},
  };
  for (const auto& pripad : pripady) {
    spustitSimulator(pripad.volby);
    const QString stazeny = cesta(QStringLiteral("stazeny.d09"));
    const Beh beh = spustit({QStringLiteral("download"), QStringLiteral("-p"),
                             cesta(QStringLiteral("COM3")), QString::fromUtf8(pripad.limit),
                             QStringLiteral("1"), QStringLiteral("-o"), stazeny});
    EXPECT_EQ(beh.kod, 3);
    EXPECT_EQ(beh.chyby, QString::fromUtf8(pripad.chyba));
    EXPECT_FALSE(QFile::exists(stazeny));
    // Stopped in each round, so the next start makes a fresh simulator with a fresh log.
    simulator.stop();
  }
}

// Ctrl+C or SIGTERM in the middle of a transfer cancels it like the window's Storno: the
// port is closed, the operator told, nothing written, and the exit code is the shell's for
// the signal.
TEST_F(Dvx09Test, InterruptCancelsTheTransfer) {
  const QString stazeny = cesta(QStringLiteral("stazeny.d09"));
  const QStringList predtim = QDir(adresar.path()).entryList(QDir::Files);
  // Each signal's exit code is 128 plus its number: 130 for SIGINT and 143 for SIGTERM.
  for (const auto& [signal, kod] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
    spustitSimulator({QStringLiteral("--zpozdeni"), QStringLiteral("300")});
    QProcess dvx09;
    dvx09.start(cesta(QStringLiteral("dvx09")),
                {QStringLiteral("download"), QStringLiteral("-p"), QStringLiteral("COM3"),
                 QStringLiteral("-o"), stazeny});
    // Waiting until the second row is asked for puts the signal in the middle of the transfer.
    ASSERT_NO_FATAL_FAILURE(simulator.readUntil(QStringLiteral("<- 02 02 ")));
    ASSERT_EQ(::kill(static_cast<pid_t>(dvx09.processId()), signal), 0);
    ASSERT_TRUE(dvx09.waitForFinished(10000));
    // A normal exit with that code, not a death by the signal: the tool handles the signal and
    // ends itself.
    EXPECT_EQ(dvx09.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(dvx09.exitCode(), kod);
    EXPECT_EQ(
        QString::fromUtf8(dvx09.readAllStandardError()),
        QStringLiteral("dvx09: Komunikace byla přerušena uživatelem, přenos nebyl dokončen !\n"));
    simulator.stop();
  }
  EXPECT_FALSE(QFile::exists(stazeny));
  // The folder lists the same files as before the transfers, so no partial output or temporary
  // file remained.
  EXPECT_EQ(QDir(adresar.path()).entryList(QDir::Files), predtim) << "no stray file";
}

// The file of a download is found unfit before the device is asked for anything.
TEST_F(Dvx09Test, DownloadChecksItsFileBeforeTheTransfer) {
  spustitSimulator({QStringLiteral("--program"), ukazka});
  // The output lies in a folder that does not exist, so its file cannot be created.
  const QString stazeny = cesta(QStringLiteral("zadna-slozka/stazeny.d09"));
  const Beh beh = spustit({QStringLiteral("download"), QStringLiteral("-p"), QStringLiteral("COM3"),
                           QStringLiteral("-o"), stazeny});
  EXPECT_EQ(beh.kod, 2);
  EXPECT_TRUE(beh.chyby.startsWith(QStringLiteral("dvx09: Došlo k chybě při vytváření souboru \"") +
                                   stazeny + QStringLiteral("\" ! Hlášení systému: \"")))
      << beh.chyby.toStdString();
  // One line of report and no more.
  EXPECT_EQ(beh.chyby.count(QLatin1Char('\n')), 1);
  simulator.stop();
  EXPECT_FALSE(simulator.log().contains(QStringLiteral("<- 02 "))) << "the device was not read";
}

// A port that is not COMn is a path where the shell would find it, not under /dev.
TEST_F(Dvx09Test, PortPathIsRelativeToTheCurrentFolder) {
  spustitSimulator();
  ASSERT_TRUE(QDir(adresar.path()).mkdir(QStringLiteral("bin")));
  // bin/COM3 links straight to the simulator's pseudo-terminal, which is the target of the COM3
  // link it made.
  ASSERT_TRUE(QFile::link(QFile::symLinkTarget(cesta(QStringLiteral("COM3"))),
                          cesta(QStringLiteral("bin/COM3"))));
  // A port with a folder in it is taken relative to the working folder, here the fixture folder,
  // and not as a COMn number.
  const Beh beh =
      spustit({QStringLiteral("upload"), QStringLiteral("-p"), QStringLiteral("bin/COM3"), ukazka});
  EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
  EXPECT_EQ(simulator.stop(), radkyUkazky());

  const Beh chybi =
      spustit({QStringLiteral("verify"), QStringLiteral("-p"), QStringLiteral("bin/COM4"), ukazka});
  EXPECT_EQ(chybi.kod, 3);
  // The message shows the port as given and, in parentheses, the absolute path it resolved to.
  EXPECT_TRUE(chybi.chyby.startsWith(QStringLiteral("dvx09: Při inicializaci sériového portu "
                                                    "bin/COM4 (") +
                                     cesta(QStringLiteral("bin/COM4")) + QLatin1Char(')')))
      << chybi.chyby.toStdString();
}

// "-" is standard input or output, in the format of --format (*.d09 without it); a file
// redirected or a pipe read alike.
TEST_F(Dvx09Test, DashIsStandardInputAndOutput) {
  const QString tabulka = cesta(QStringLiteral("ukazka.csv"));
  // The table made from the sample is the reference for the table outputs below.
  ASSERT_EQ(spustit({QStringLiteral("convert"), ukazka, tabulka}).kod, 0);

  const Beh naVystup = spustit({QStringLiteral("convert"), ukazka, QStringLiteral("-"),
                                QStringLiteral("--format"), QStringLiteral("csv")});
  EXPECT_EQ(naVystup.kod, 0) << naVystup.chyby.toStdString();
  EXPECT_EQ(naVystup.data, obsah(tabulka));
  // Without --format, the output on "-" is a *.d09 program, even when the input is a table.
  EXPECT_EQ(spustit({QStringLiteral("convert"), tabulka, QStringLiteral("-")}).data, obsah(ukazka));

  const QString vypis = spustit({QStringLiteral("show"), ukazka}).vystup;
  // First with standard input redirected from the sample file, then with the same bytes through a
  // pipe; both must list what the file itself lists.
  const Beh zeVstupu = spustit({QStringLiteral("show"), QStringLiteral("-")}, ukazka);
  EXPECT_EQ(zeVstupu.kod, 0) << zeVstupu.chyby.toStdString();
  EXPECT_EQ(zeVstupu.vystup, vypis);
  const Beh zRoury = spustitZRoury({QStringLiteral("show"), QStringLiteral("-")}, obsah(ukazka));
  EXPECT_EQ(zRoury.kod, 0) << zRoury.chyby.toStdString();
  EXPECT_EQ(zRoury.vystup, vypis);
  const QString zpet = cesta(QStringLiteral("zpet.d09"));
  // --format takes CSV in upper case, and the table then comes from standard input.
  const Beh tabulkaZeVstupu = spustit({QStringLiteral("convert"), QStringLiteral("--format"),
                                       QStringLiteral("CSV"), QStringLiteral("-"), zpet},
                                      tabulka);
  EXPECT_EQ(tabulkaZeVstupu.kod, 0) << tabulkaZeVstupu.chyby.toStdString();
  EXPECT_EQ(obsah(zpet), obsah(ukazka));
  // A table read as a *.d09 file names the stream in its message.
  const Beh spatnyFormat = spustit({QStringLiteral("show"), QStringLiteral("-")}, tabulka);
  EXPECT_EQ(spatnyFormat.kod, 2);
  EXPECT_TRUE(spatnyFormat.chyby.startsWith(QStringLiteral("dvx09: \"-\": Došlo k chybě")))
      << spatnyFormat.chyby.toStdString();

  const Beh pdf =
      spustit({QStringLiteral("print"), ukazka, QStringLiteral("-o"), QStringLiteral("-")});
  EXPECT_EQ(pdf.kod, 0) << pdf.chyby.toStdString();
  // print -o - writes the PDF itself to standard output.
  EXPECT_TRUE(pdf.vystup.startsWith(QStringLiteral("%PDF-")));

  spustitSimulator();
  // upload takes the program from standard input, and the device then holds the sample.
  const Beh upload =
      spustit({QStringLiteral("upload"), QStringLiteral("-p"), QStringLiteral("COM3"),
               QStringLiteral("-"), QStringLiteral("--verify")},
              ukazka);
  EXPECT_EQ(upload.kod, 0) << upload.chyby.toStdString();
  EXPECT_EQ(simulator.stop(), radkyUkazky());

  spustitSimulator({QStringLiteral("--program"), ukazka});
  // download with -o - and --format csv writes the same table that convert made from the sample.
  const Beh download = spustit({QStringLiteral("download"), QStringLiteral("-p"),
                                QStringLiteral("COM3"), QStringLiteral("-o"), QStringLiteral("-"),
                                QStringLiteral("--format"), QStringLiteral("csv")});
  EXPECT_EQ(download.kod, 0) << download.chyby.toStdString();
  EXPECT_EQ(download.data, obsah(tabulka));
  simulator.stop();
}

// Data that never reached standard output are a failure, said on standard error.
TEST_F(Dvx09Test, FailedWriteToStandardOutputEndsWithCode2) {
  for (const QStringList& argumenty :
       {QStringList{QStringLiteral("show"), ukazka},
        QStringList{QStringLiteral("convert"), ukazka, QStringLiteral("-")},
        QStringList{QStringLiteral("--help")}}) {
    // Standard output goes to /dev/full, where every write fails as on a full disk.
    const Beh beh = spustit(argumenty, {}, QStringLiteral("/dev/full"));
    EXPECT_EQ(beh.kod, 2) << argumenty.join(' ').toStdString();
    // One line of report with the system's reason, whether listing, converting or printing the
    // help.
    EXPECT_EQ(beh.chyby.count(QLatin1Char('\n')), 1) << beh.chyby.toStdString();
    EXPECT_TRUE(beh.chyby.startsWith(QStringLiteral("dvx09: Došlo k chybě ")))
        << beh.chyby.toStdString();
    EXPECT_TRUE(beh.chyby.contains(QStringLiteral(" ! Hlášení systému: \"")))
        << beh.chyby.toStdString();
  }
}

TEST_F(Dvx09Test, PortThatDoesNotExistEndsWithCode3) {
  // COM4 links to a path where nothing exists, so the binding is there but its device is not.
  ASSERT_TRUE(QFile::link(cesta(QStringLiteral("zadne-zarizeni")), cesta(QStringLiteral("COM4"))));
  const Beh com =
      spustit({QStringLiteral("upload"), QStringLiteral("-p"), QStringLiteral("COM4"), ukazka});
  EXPECT_EQ(com.kod, 3);
  EXPECT_TRUE(
      com.chyby.startsWith(QStringLiteral("dvx09: Při inicializaci sériového portu COM4 (") +
                           cesta(QStringLiteral("COM4")) + QStringLiteral(") došlo k chybě")))
      << com.chyby.toStdString();
  // A port that fails to open is reported on one line.
  EXPECT_EQ(com.chyby.count(QLatin1Char('\n')), 1);

  const Beh soubor = spustit(
      {QStringLiteral("verify"), QStringLiteral("-p"), QStringLiteral("/dev/zadny-port"), ukazka});
  EXPECT_EQ(soubor.kod, 3);
  // A port given as a path outside the COMn names is shown as given, with no resolved path in
  // parentheses.
  EXPECT_TRUE(soubor.chyby.startsWith(
      QStringLiteral("dvx09: Při inicializaci sériového portu /dev/zadny-port došlo k chybě")))
      << soubor.chyby.toStdString();
}

// An operator outside the device's group learns why the port would not open, and what to do.
TEST_F(Dvx09Test, PortDeniedToTheOperatorNamesItsGroup) {
  // Made as root before the rights are dropped: the device belongs to root, with the adapters'
  // group and mode 0660.
  const RootOwnedTerminal terminal;
  if (!terminal.skipReason().isEmpty()) GTEST_SKIP() << qPrintable(terminal.skipReason());
  ASSERT_TRUE(terminal.failure().isEmpty()) << qPrintable(terminal.failure());
  // The fixture folder is opened to others for reading and entering, so "nobody" can run the
  // copied tool and read the sample.
  QFile::setPermissions(adresar.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther);

  // The tool started as "nobody", without supplementary groups, keeps no way back to root.
  QProcess proces;
  {
    // The tool starts while the ids are dropped, so it runs as "nobody" from its start. The scope
    // gives root back before the checks, and a skip or failed assertion leaves through the
    // destructor too.
    const UnprivilegedUser operatorUser;
    if (!operatorUser.active()) GTEST_SKIP() << qPrintable(operatorUser.skipReason());
    proces.start(cesta(QStringLiteral("dvx09")),
                 {QStringLiteral("upload"), QStringLiteral("-p"), terminal.device(), ukazka});
    ASSERT_TRUE(proces.waitForFinished(60000));
  }
  const QString chyby = QString::fromUtf8(proces.readAllStandardError());
  EXPECT_EQ(proces.exitCode(), 3) << chyby.toStdString();
  EXPECT_TRUE(chyby.startsWith(QStringLiteral("dvx09: Při inicializaci sériového portu ") +
                               terminal.device()))
      << chyby.toStdString();
  // The message must name the group read back from the device, the one the operator would have to
  // join.
  EXPECT_TRUE(chyby.contains(QStringLiteral("uživatel musí být členem skupiny \"") +
                             terminal.group() + QLatin1Char('"')))
      << chyby.toStdString();
  EXPECT_EQ(chyby.count(QLatin1Char('\n')), 1);
}

// A port another program holds (here the test, by the port's lock) is said to be held, in
// Czech, not with Qt's English permission error.
TEST_F(Dvx09Test, PortHeldByAnotherProgramSaysWho) {
  const PseudoTerminal terminal;
  ASSERT_TRUE(terminal.failure().isEmpty()) << qPrintable(terminal.failure());
  // The test opens the port first, so the tool finds it held and must name this test program and
  // its process id.
  QtSerialPort drzitel;
  drzitel.setPortName(terminal.device());
  ASSERT_TRUE(drzitel.open()) << qPrintable(drzitel.errorString());
  const Beh beh =
      spustit({QStringLiteral("upload"), QStringLiteral("-p"), terminal.device(), ukazka});
  EXPECT_EQ(beh.kod, 3);
  EXPECT_EQ(beh.chyby, QStringLiteral("dvx09: Při inicializaci sériového portu ") +
                           terminal.device() + QStringLiteral(" došlo k chybě - Zařízení \"") +
                           terminal.device() +
                           QStringLiteral("\" právě používá jiný program (test_dvx09, PID ") +
                           QString::number(QCoreApplication::applicationPid()) +
                           QStringLiteral(") - ukončete ho nebo v něm port zavřete a zkuste to "
                                          "znovu !\n"));
}

// ports lists what the system reports, then every number and what it opens; a binding whose
// adapter is gone shows as unplugged.
TEST_F(Dvx09Test, PortsListsTheAdaptersThenTheNumbers) {
  const QString chybejici = cesta(QStringLiteral("ttyUSB-odpojeny"));
  // COM7 links to a missing device. It shows once after the adapters as unplugged, and again among
  // the numbers as not found.
  ASSERT_TRUE(QFile::link(chybejici, cesta(QStringLiteral("COM7"))));
  zapsatKonfiguraci(QStringLiteral("2"), QStringLiteral("2"));
  const Beh beh = spustit({QStringLiteral("ports")});
  EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
  EXPECT_EQ(beh.chyby, QString());
  const QStringList radky = beh.vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const qsizetype adapteru = QSerialPortInfo::availablePorts().size();
  // One line per adapter the system reports, one for the unplugged binding, and one each for COM1
  // to COM9.
  ASSERT_EQ(radky.size(), adapteru + 1 + 9) << beh.vystup.toStdString();
  for (qsizetype i = 0; i < adapteru; ++i)
    EXPECT_GE(radky[i].count(QLatin1Char('\t')), 7) << radky[i].toStdString();
  EXPECT_EQ(radky[adapteru], chybejici + QStringLiteral("\todpojen\t-\t-\t-\t-\t-\tCOM7"));
  // radky[adapteru + 1] is COM1. COM2, the configured port, is therefore at + 2, and COM7 at + 7.
  EXPECT_TRUE(radky[adapteru + 2].startsWith(QStringLiteral("COM2 → ")));
  EXPECT_TRUE(radky[adapteru + 2].endsWith(QStringLiteral("   (port zvolený v konfiguraci)")))
      << "the configured port is marked";
  // COM7 shows its link in the fixture folder, then the missing target it points to.
  EXPECT_EQ(radky[adapteru + 7], QStringLiteral("COM7 → ") + cesta(QStringLiteral("COM7")) +
                                     QStringLiteral(" → ") + chybejici +
                                     QStringLiteral(" (zařízení nenalezeno)"));
}

// The binding that the port window makes, from a terminal: a transfer on COM3 then reaches
// the device on the pseudo-terminal it was bound to.
TEST_F(Dvx09Test, PortsBindsANumberThatATransferThenUses) {
  // The simulator links its COM3 in another folder, so the fixture folder's COM3 comes only from
  // the bind below.
  QTemporaryDir jinde;
  simulator.start(jinde.path(), QStringLiteral("3"));
  const QString terminal =
      QFileInfo(QDir(jinde.path()).filePath(QStringLiteral("COM3"))).symLinkTarget();
  ASSERT_FALSE(terminal.isEmpty());

  const Beh prirazeni = spustit(
      {QStringLiteral("ports"), QStringLiteral("--bind"), QStringLiteral("COM3"), terminal});
  EXPECT_EQ(prirazeni.kod, 0) << prirazeni.chyby.toStdString();
  // The bind reports on standard error which device COM3 now leads to.
  EXPECT_EQ(prirazeni.chyby, QStringLiteral("dvx09: Port COM3 je přiřazen k zařízení \"") +
                                 terminal + QStringLiteral("\".\n"));
  // COM3 in the fixture folder now links to the simulator's terminal.
  EXPECT_EQ(QFileInfo(cesta(QStringLiteral("COM3"))).symLinkTarget(), terminal);

  const Beh prenos =
      spustit({QStringLiteral("upload"), QStringLiteral("-p"), QStringLiteral("COM3"), ukazka});
  // The upload through the new binding reaches the simulator.
  EXPECT_EQ(prenos.kod, 0) << prenos.chyby.toStdString();
  EXPECT_EQ(simulator.stop(), radkyUkazky());

  // Unbind accepts the lower-case name, and with -q it prints nothing.
  const Beh zruseni = spustit({QStringLiteral("ports"), QStringLiteral("--unbind"),
                               QStringLiteral("com3"), QStringLiteral("-q")});
  EXPECT_EQ(zruseni.kod, 0) << zruseni.chyby.toStdString();
  EXPECT_EQ(zruseni.chyby, QString());
  EXPECT_FALSE(QFileInfo(cesta(QStringLiteral("COM3"))).isSymLink());
}

// The window's refusals: a wrong argument ends with 1, an entry that is not a link and a
// folder the operator may not write with 2.
TEST_F(Dvx09Test, PortsRefusesWhatTheWindowRefuses) {
  // ttyACM0 is an empty ordinary file in the fixture folder, the target the cases below name.
  const QString zarizeni = cesta(QStringLiteral("ttyACM0"));
  QFile soubor(zarizeni);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.close();
  const QString ports = QStringLiteral("ports");
  const QString bind = QStringLiteral("--bind");
  // Six wrong uses: COM0, a target that does not exist, no target, bind and unbind together, a
  // path instead of a COMn name, and no option at all. Each ends with code 1 and the ports usage.
  for (const QStringList& argumenty :
       {QStringList{ports, bind, QStringLiteral("COM0"), zarizeni},
        QStringList{ports, bind, QStringLiteral("COM3"), cesta(QStringLiteral("nic"))},
        QStringList{ports, bind, QStringLiteral("COM3")},
        QStringList{ports, bind, QStringLiteral("COM3"), zarizeni, QStringLiteral("--unbind"),
                    QStringLiteral("COM3")},
        QStringList{ports, QStringLiteral("--unbind"), QStringLiteral("/dev/ttyS0")},
        QStringList{ports, zarizeni}}) {
    const Beh beh = spustit(argumenty);
    EXPECT_EQ(beh.kod, 1) << argumenty.join(' ').toStdString();
    EXPECT_TRUE(beh.chyby.contains(QStringLiteral("Použití: dvx09 ports")))
        << beh.chyby.toStdString();
  }
  // None of those runs left a COM3 link behind.
  EXPECT_FALSE(QFileInfo::exists(cesta(QStringLiteral("COM3"))));

  // COM4 is an ordinary file, not a link, so bind and unbind must both refuse to replace or delete
  // it.
  QFile vlastni(cesta(QStringLiteral("COM4")));
  ASSERT_TRUE(vlastni.open(QIODevice::WriteOnly));
  vlastni.close();
  for (const QStringList& argumenty :
       {QStringList{ports, bind, QStringLiteral("COM4"), zarizeni},
        QStringList{ports, QStringLiteral("--unbind"), QStringLiteral("COM4")}}) {
    const Beh beh = spustit(argumenty);
    EXPECT_EQ(beh.kod, 2) << argumenty.join(' ').toStdString();
    EXPECT_EQ(beh.chyby, QStringLiteral("dvx09: V adresáři nastavení je \"") +
                             cesta(QStringLiteral("COM4")) +
                             QStringLiteral("\", které není odkazem na zařízení - program je "
                                            "nenahradí ani nesmaže !\n"));
  }
  EXPECT_FALSE(QFileInfo(cesta(QStringLiteral("COM4"))).isSymLink());

  // A portable copy whose folder the operator may not write.
  zapsatKonfiguraci(QStringLiteral("1"), QStringLiteral("2"));
  // Only the owner may write the fixture folder, so "nobody" can read and run the tool there but
  // cannot create the COM5 link.
  QFile::setPermissions(adresar.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther);
  QProcess proces;
  {
    // The scope restores root's ids before the checks; a skip or failed assertion inside it leaves
    // through the destructor as well.
    const UnprivilegedUser operatorUser;
    if (!operatorUser.active()) GTEST_SKIP() << qPrintable(operatorUser.skipReason());
    proces.start(cesta(QStringLiteral("dvx09")), {ports, bind, QStringLiteral("COM5"), zarizeni});
    ASSERT_TRUE(proces.waitForFinished(60000));
  }
  const QString chyby = QString::fromUtf8(proces.readAllStandardError());
  // The link cannot be made in that folder, hence code 2 and the system's reason.
  EXPECT_EQ(proces.exitCode(), 2) << chyby.toStdString();
  EXPECT_TRUE(
      chyby.startsWith(QStringLiteral("dvx09: Port COM5 se nepodařilo přiřadit k zařízení \"") +
                       zarizeni + QStringLiteral("\" (odkaz \"") + cesta(QStringLiteral("COM5")) +
                       QStringLiteral("\") ! Hlášení systému: \"")))
      << chyby.toStdString();
  EXPECT_FALSE(QFileInfo(cesta(QStringLiteral("COM5"))).isSymLink());
}

// The system's reason in a file message is Qt's, which the window shows in Czech; the tool
// must give the operator the same words, whether the file is read, written or printed.
TEST_F(Dvx09Test, TheSystemsReasonReadsAsInTheWindow) {
  // Where Qt's translations are not installed, both speak Qt's English.
  QTranslator cestina;
  // The expected reason is Qt's message for a missing file, in the Czech qtbase translation where
  // one loads and in English otherwise.
  const bool cesky =
      cestina.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  const QString duvod = cesky ? cestina.translate("QIODevice", "No such file or directory")
                              : QStringLiteral("No such file or directory");
  // An empty reason would let the checks below match almost any message.
  ASSERT_FALSE(duvod.isEmpty());
  const QString chybi = QStringLiteral("\"") + duvod + QStringLiteral("\"");

  const QString zadnyAdresar = cesta(QStringLiteral("zadny/program"));
  // A missing input, and outputs in a missing folder for convert and print: all must end with the
  // same reason.
  for (const QStringList& argumenty :
       {QStringList{QStringLiteral("show"), cesta(QStringLiteral("zadny.d09"))},
        QStringList{QStringLiteral("convert"), ukazka, zadnyAdresar + QStringLiteral(".csv")},
        QStringList{QStringLiteral("print"), ukazka, QStringLiteral("-o"),
                    zadnyAdresar + QStringLiteral(".pdf")}}) {
    const Beh beh = spustit(argumenty);
    EXPECT_EQ(beh.kod, 2) << argumenty.join(' ').toStdString();
    // One form for every failure of the system, without the window's module and code.
    EXPECT_TRUE(
        beh.chyby.endsWith(QStringLiteral(" ! Hlášení systému: ") + chybi + QLatin1Char('\n')))
        << beh.chyby.toStdString();
  }
  const Beh port = spustit(
      {QStringLiteral("verify"), QStringLiteral("-p"), QStringLiteral("/dev/zadny-port"), ukazka});
  EXPECT_EQ(port.kod, 3);
  // A port that does not exist gives that reason in the same form, with code 3.
  EXPECT_EQ(port.chyby, QStringLiteral("dvx09: Při inicializaci sériového portu /dev/zadny-port "
                                       "došlo k chybě ! Hlášení systému: ") +
                            chybi + QLatin1Char('\n'));
}

// Runs an external tool and returns its standard output. A time-out or a non-zero exit fails the
// test and returns an empty string, which the checks on its content then also fail.
QString spustitNastroj(const QString& program, const QStringList& argumenty) {
  QProcess proces;
  proces.start(program, argumenty);
  if (!proces.waitForFinished(60000) || proces.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed";
    return {};
  }
  return QString::fromUtf8(proces.readAllStandardOutput());
}

TEST_F(Dvx09Test, PrintWritesTheSheetAsAPdf) {
  const QString pdf = cesta(QStringLiteral("program.pdf"));
  const Beh beh = spustit({QStringLiteral("print"), ukazka, QStringLiteral("-o"), pdf});
  EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
  // The PDF's text must hold the title, three times, the print date's label and the checksum line.
  const QString text = spustitNastroj(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  for (const QString& ocekavany :
       {NadpisTisku, QStringLiteral("00:02:50"), QStringLiteral("12:34:55"),
        QStringLiteral("99:59:95"), QStringLiteral("Vytisknuto "),
        QStringLiteral("Kontrolní součet programu: ") +
            TextKontrolnihoSouctu(Crc16CcittFalse(obsah(ukazka)))})
    EXPECT_TRUE(text.contains(ocekavany)) << ocekavany.toStdString() << " in\n"
                                          << text.toStdString();
  // pdfinfo must report an A4 page.
  EXPECT_TRUE(spustitNastroj(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("A4")));

  // Without its module beside it (and none installed) the tool says so and writes nothing.
  ASSERT_TRUE(QFile::remove(cesta(QFileInfo(QStringLiteral(DVX09_PDF)).fileName())));
  const QString druhe = cesta(QStringLiteral("druhe.pdf"));
  const Beh bezModulu = spustit({QStringLiteral("print"), ukazka, QStringLiteral("-o"), druhe});
  // Without the module, print ends with code 2 and names the path where it looked for the module.
  EXPECT_EQ(bezModulu.kod, 2);
  EXPECT_TRUE(bezModulu.chyby.startsWith(QStringLiteral("dvx09: Tiskovou část programu (") +
                                         cesta(QFileInfo(QStringLiteral(DVX09_PDF)).fileName())))
      << bezModulu.chyby.toStdString();
  EXPECT_EQ(bezModulu.chyby.count(QLatin1Char('\n')), 1);
  EXPECT_FALSE(QFile::exists(druhe));
}

// A file-size limit fails the write as a full disk does, with a line and code 2, and leaves
// the previous file as it was, whether it is replaced or (its folder read-only) rewritten
// in place. Run as "nobody" when run as root, for whom the folder's mode means nothing.
TEST_F(Dvx09Test, FileSizeLimitFailsTheWriteAndKeepsThePreviousFile) {
  // In the 0777 folder the tool may replace the file; in the 0555 folder only the existing file
  // itself can be written.
  const struct {
    const char* nazev;
    mode_t slozka;
  } pripady[] = {{"replaced", 0777}, {"rewritten in place", 0555}};
  const passwd* nobody = getpwnam("nobody");
  // As root the folder modes would not bind, so the tool runs as "nobody"; without root it runs as
  // the test's own user.
  if (geteuid() == 0 && !nobody) GTEST_SKIP() << "there is no user \"nobody\" to run as";
  const uid_t uzivatel = nobody ? nobody->pw_uid : 0;
  const gid_t skupina = nobody ? nobody->pw_gid : 0;
  ::chmod(QFile::encodeName(adresar.path()).constData(), 0755);
  for (const auto& pripad : pripady) {
    SCOPED_TRACE(pripad.nazev);
    const QString slozka = cesta(QString::fromLatin1(pripad.nazev).replace(' ', '-'));
    ASSERT_TRUE(QDir().mkdir(slozka));
    const QString cil = QDir(slozka).filePath(QStringLiteral("stary.d09"));
    // 200 bytes that the limited write must leave untouched.
    const QByteArray pred(200, 'o');
    QFile soubor(cil);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(pred);
    soubor.close();
    ::chmod(QFile::encodeName(cil).constData(), 0666);
    ::chmod(QFile::encodeName(slozka).constData(), pripad.slozka);

    // Runs in the forked child before the tool. The order is groups, then group, then user,
    // because after setuid the others could no longer be changed. Codes 120 and 121 mark a failed
    // setup, apart from the tool's own codes.
    const Beh beh = spustit({QStringLiteral("convert"), ukazka, cil}, {}, {}, [=] {
      if (geteuid() == 0 &&
          (setgroups(0, nullptr) != 0 || setgid(skupina) != 0 || setuid(uzivatel) != 0))
        _exit(120);
      // 25 lines of 13 bytes each, 11 characters and CR LF; 100 bytes hold seven whole lines and 9
      // bytes of the eighth.
      const rlimit limit{100, 100};  // the program's 325 bytes stop in its eighth line
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(121);
    });
    ::chmod(QFile::encodeName(slozka).constData(), 0755);
    EXPECT_EQ(beh.kod, 2) << beh.chyby.toStdString();
    EXPECT_TRUE(beh.chyby.startsWith(QStringLiteral("dvx09: "))) << beh.chyby.toStdString();
    EXPECT_EQ(obsah(cil), pred);
    // Hidden files are listed too, so a leftover temporary file from a replacing write is caught.
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("stary.d09")});
  }
}

// A pipe is read to its end and written straight into: /dev/stdin and /dev/stdout name the
// pipes a shell gives the tool, which are neither replaced nor read back.
TEST_F(Dvx09Test, ProgramThroughPipesOfTheShell) {
  // Written through /dev/stdout, the program must reach the pipe with exactly the sample's bytes.
  const Beh zapis = spustit({QStringLiteral("convert"), ukazka, QStringLiteral("/dev/stdout")});
  EXPECT_EQ(zapis.kod, 0) << zapis.chyby.toStdString();
  EXPECT_EQ(zapis.vystup.toLatin1(), obsah(ukazka));

  QProcess proces;
  proces.setWorkingDirectory(adresar.path());
  // /dev/stdin names the pipe QProcess gives the tool, which must read it to its end.
  proces.start(cesta(QStringLiteral("dvx09")),
               {QStringLiteral("show"), QStringLiteral("/dev/stdin")});
  ASSERT_TRUE(proces.waitForStarted());
  proces.write(obsah(ukazka));
  proces.closeWriteChannel();
  ASSERT_TRUE(proces.waitForFinished(60000));
  EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(proces.readAllStandardOutput()),
            spustit({QStringLiteral("show"), ukazka}).vystup);
}

// A script's effect names: listed after their times, printed in the note column, kept by a
// table written from it; a *.d09 file holds times only.
TEST_F(Dvx09Test, NotesOfAScriptAreListedPrintedAndKeptInATable) {
  const QString skript = cesta(QStringLiteral("show.csv"));
  QFile soubor(skript);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  // Three rows with English headers. The second note is quoted because it holds a comma-free text
  // with a semicolon, and the third row has no note.
  soubor.write(
      "Event Time,Cue,Effect Name\r\n"
      "0:01.00,1,Red peony 75mm\r\n"
      "0:02.00,2,\"Kometa; zelen\xC3\xA1\"\r\n"
      "0:03.00,3,\r\n");
  soubor.close();
  const QStringList ocekavane{QStringLiteral("01 00:01:00  Red peony 75mm"),
                              QStringLiteral("02 00:02:00  Kometa; zelená"),
                              QStringLiteral("03 00:03:00"), QStringLiteral("04 --:--:--")};
  const auto vypis = [&](const QString& soubor) {
    const Beh beh = spustit({QStringLiteral("show"), soubor});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    return beh.vystup.split(QLatin1Char('\n')).mid(1, 4);
  };
  // The listing shows each note two spaces after the time.
  EXPECT_EQ(vypis(skript), ocekavane);

  const QString tabulka = cesta(QStringLiteral("kopie.csv"));
  const Beh prevod = spustit({QStringLiteral("convert"), skript, tabulka});
  EXPECT_EQ(prevod.kod, 0) << prevod.chyby.toStdString();
  // The written table quotes the note that holds a semicolon, since semicolons separate its
  // columns.
  EXPECT_TRUE(obsah(tabulka).startsWith(QStringLiteral("\uFEFFOdpal;Čas;Poznámka\r\n"
                                                       "SQ;00:00.00;\r\n"
                                                       "01;00:01.00;Red peony 75mm\r\n"
                                                       "02;00:02.00;\"Kometa; zelená\"\r\n"
                                                       "03;00:03.00;\r\n")
                                            .toUtf8()));
  // Read back, the table lists the same, notes included.
  EXPECT_EQ(vypis(tabulka), ocekavane);

  const QString program = cesta(QStringLiteral("kopie.d09"));
  // A *.d09 program made from the script lists the same times without notes.
  EXPECT_EQ(spustit({QStringLiteral("convert"), skript, program}).kod, 0);
  EXPECT_EQ(vypis(program),
            QStringList({QStringLiteral("01 00:01:00"), QStringLiteral("02 00:02:00"),
                         QStringLiteral("03 00:03:00"), QStringLiteral("04 --:--:--")}));

  const QString pdf = cesta(QStringLiteral("show.pdf"));
  const Beh tisk = spustit({QStringLiteral("print"), skript, QStringLiteral("-o"), pdf});
  EXPECT_EQ(tisk.kod, 0) << tisk.chyby.toStdString();
  const QString text = spustitNastroj(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  // "01 00:01:00  " is 13 characters, so mid(13) leaves the note; each note must appear exactly
  // once in the PDF's text.
  for (const QString& poznamka : {ocekavane[0].mid(13), ocekavane[1].mid(13)})
    EXPECT_EQ(text.count(poznamka), 1) << poznamka.toStdString() << " in\n" << text.toStdString();
}

// A show for three devices: the program of a module is chosen with --modul, by its text.
const QByteArray kSkript =
    "Event Time,Module,Pin,Effect Time,Prefire,Effect Name\r\n"
    "0:02.50,,SQ,,,\r\n"
    "0:01.00,1,1,0:03.00,2.00,Peony\r\n"
    "0:01.00,10-1,1,0:01.50,0.50,Cake\r\n"
    "0:02.50,10-1,2,0:04.50,2.00,Comet\r\n"
    "0:04.00,a/b,24,0:04.00,0,Mine\r\n";

TEST_F(Dvx09Test, ScriptOfSeveralModulesNeedsTheModule) {
  const QString skript = cesta(QStringLiteral("show.csv"));
  QFile soubor(skript);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.write(kSkript);
  soubor.close();

  // The script has three modules, so show without --modul is wrong usage, with code 1 and the
  // modules listed.
  const Beh bez = spustit({QStringLiteral("show"), skript});
  EXPECT_EQ(bez.kod, 1);
  EXPECT_EQ(bez.vystup, QString());
  EXPECT_EQ(bez.chyby, QStringLiteral("dvx09: \"") + skript +
                           QStringLiteral("\": skript obsahuje programy více modulů (1, 10-1, "
                                          "a/b), vyberte jeden volbou --modul\n"));

  const Beh s =
      spustit({QStringLiteral("show"), QStringLiteral("--modul"), QStringLiteral("10-1"), skript});
  EXPECT_EQ(s.kod, 0) << s.chyby.toStdString();
  const QStringList radky = s.vystup.split(QLatin1Char('\n'));
  // Module 10-1 keeps SQ from the row without a module, Cake and Comet at their event times, and
  // no firing 3.
  EXPECT_EQ(radky.mid(0, 4),
            (QStringList{"SQ 00:02:50", "01 00:01:00  Cake", "02 00:02:50  Comet", "03 --:--:--"}));
  // Index 0 is SQ, so index 24 is firing 24.
  EXPECT_EQ(radky[24], QStringLiteral("24 --:--:--"));

  const Beh neznamy = spustit({QStringLiteral("convert"), QStringLiteral("--modul"),
                               QStringLiteral("7"), skript, cesta(QStringLiteral("x.d09"))});
  EXPECT_EQ(neznamy.kod, 1);
  EXPECT_EQ(neznamy.chyby, QStringLiteral("dvx09: \"") + skript +
                               QStringLiteral("\": modul \"7\" ve skriptu není (moduly: 1, 10-1, "
                                              "a/b)\n"));
  EXPECT_FALSE(QFile::exists(cesta(QStringLiteral("x.d09"))));
  // --modul on a *.d09 program, which has no module column, is wrong usage too.
  const Beh bezModulu =
      spustit({QStringLiteral("show"), QStringLiteral("--modul"), QStringLiteral("1"), ukazka});
  EXPECT_EQ(bezModulu.kod, 1);
  EXPECT_TRUE(bezModulu.chyby.contains(QStringLiteral("nemá sloupec modulu")));
  // download rejects --modul with code 1.
  EXPECT_EQ(spustit({QStringLiteral("download"), QStringLiteral("--modul"), QStringLiteral("1"),
                     QStringLiteral("-o"), cesta(QStringLiteral("d.d09"))})
                .kod,
            1);

  // The module's program is what goes into the device.
  spustitSimulator();
  const Beh nahrani = spustit({QStringLiteral("upload"), QStringLiteral("-p"),
                               QStringLiteral("COM3"), QStringLiteral("--modul"),
                               QStringLiteral("a/b"), skript, QStringLiteral("--verify")});
  EXPECT_EQ(nahrani.kod, 0) << nahrani.chyby.toStdString();
  const QStringList vZarizeni = simulator.stop();
  // The device holds module a/b: firing 24 at 00:04:00, firing 1 without a time, and the shared SQ
  // at 00:02:50.
  EXPECT_TRUE(vZarizeni.contains(QStringLiteral("24:00:04:00")))
      << vZarizeni.join(' ').toStdString();
  EXPECT_TRUE(vZarizeni.contains(QStringLiteral("01:--:--:--")));
  EXPECT_TRUE(vZarizeni.contains(QStringLiteral("00:00:02:50")));

  const QString pdf = cesta(QStringLiteral("modul.pdf"));
  // print without --modul fails with code 1, as show did.
  EXPECT_EQ(spustit({QStringLiteral("print"), skript, QStringLiteral("-o"), pdf}).kod, 1);
  const Beh tisk = spustit({QStringLiteral("print"), QStringLiteral("--modul"),
                            QStringLiteral("10-1"), skript, QStringLiteral("-o"), pdf});
  EXPECT_EQ(tisk.kod, 0) << tisk.chyby.toStdString();
  const QString text = spustitNastroj(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("00:02:50")));
  // The module's notes, not another module's.
  EXPECT_TRUE(text.contains(QStringLiteral("Cake")) && text.contains(QStringLiteral("Comet")))
      << text.toStdString();
  // Peony and Mine belong to modules 1 and a/b, so they must not be printed.
  EXPECT_FALSE(text.contains(QStringLiteral("Peony")) || text.contains(QStringLiteral("Mine")));
}

// One program per module, named by the module, or none at all when one is not valid.
TEST_F(Dvx09Test, SplitWritesEveryModulesProgramOrNone) {
  const QString skript = cesta(QStringLiteral("show.csv"));
  const auto zapsatSkript = [&](const QByteArray& bajty) {
    QFile soubor(skript);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(bajty);
  };
  zapsatSkript(kSkript);
  const QString slozka = cesta(QStringLiteral("moduly"));
  const Beh beh = spustit({QStringLiteral("split"), skript, QStringLiteral("-o"), slozka});
  EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
  EXPECT_EQ(beh.chyby, QString());
  // One line per module with its count of firings, its first and last time, and its file. A '/' in
  // a module's name becomes '_' in the file name.
  EXPECT_EQ(beh.vystup,
            QStringLiteral("Modul 1: 1 odpal, 00:01:00 až 00:01:00 -> %1/modul-1.d09\n"
                           "Modul 10-1: 2 odpaly, 00:01:00 až 00:02:50 -> %1/modul-10-1.d09\n"
                           "Modul a/b: 1 odpal, 00:04:00 až 00:04:00 -> %1/modul-a_b.d09\n")
                .arg(slozka));
  EXPECT_EQ(QDir(slozka).entryList(QDir::Files),
            (QStringList{"modul-1.d09", "modul-10-1.d09", "modul-a_b.d09"}));
  const QByteArray modul10 = obsah(QDir(slozka).filePath(QStringLiteral("modul-10-1.d09")));
  // The module's own program: SQ, firings 1 and 2 from Cake and Comet, and firing 3 empty, in CR
  // LF lines.
  EXPECT_TRUE(modul10.startsWith("00:00:02:50\r\n01:00:01:00\r\n02:00:02:50\r\n03:--:--:--\r\n"))
      << modul10.toStdString();

  const QString tabulky = cesta(QStringLiteral("tabulky"));
  EXPECT_EQ(spustit({QStringLiteral("split"), QStringLiteral("--csv"), skript, QStringLiteral("-o"),
                     tabulky})
                .kod,
            0);
  // A module's table keeps its notes.
  EXPECT_TRUE(obsah(QDir(tabulky).filePath(QStringLiteral("modul-a_b.csv")))
                  .contains("24;00:04.00;Mine\r\n"));

  // A folder that cannot be made: the system says why.
  const QString podSouborem = skript + QStringLiteral("/moduly");
  // The folder would lie under the script, which is a file, so creating it fails with ENOTDIR,
  // whose system text ends the message.
  const Beh bezSlozky =
      spustit({QStringLiteral("split"), skript, QStringLiteral("-o"), podSouborem});
  EXPECT_EQ(bezSlozky.kod, 2);
  EXPECT_EQ(bezSlozky.chyby, QStringLiteral("dvx09: Složku \"") + podSouborem +
                                 QStringLiteral("\" se nepodařilo vytvořit, programy modulů nebyly "
                                                "zapsány. Hlášení systému: \"") +
                                 qt_error_string(ENOTDIR) + QStringLiteral("\"\n"));

  // A pin this device does not have: no module is written.
  zapsatSkript(kSkript + "0:05.00,1,30,0:05.00,0,Mine\r\n");
  const QString zadne = cesta(QStringLiteral("zadne"));
  const Beh chybny = spustit({QStringLiteral("split"), skript, QStringLiteral("-o"), zadne});
  EXPECT_EQ(chybny.kod, 2);
  EXPECT_EQ(chybny.vystup, QString());
  EXPECT_EQ(chybny.chyby,
            QStringLiteral("dvx09: modul 1: Došlo k chybě při načítání souboru \"") + skript +
                QStringLiteral("\" na řádku 7 - neznámé číslo odpalu \"30\" (dovoleno je 1 až 24 "
                               "nebo SQ) !\ndvx09: Programy modulů nebyly zapsány.\n"));
  // Not even the output folder was created.
  EXPECT_FALSE(QFileInfo::exists(zadne));

  // Two modules that would share a file.
  zapsatSkript(kSkript + "0:05.00,a_b,3,0:05.00,0,Mine\r\n");
  // Module a_b would be written to modul-a_b.d09, as a/b is, so no file at all is written.
  const Beh stejne = spustit({QStringLiteral("split"), skript, QStringLiteral("-o"), zadne});
  EXPECT_EQ(stejne.kod, 2);
  EXPECT_TRUE(stejne.chyby.contains(QStringLiteral("by se zapsaly do téhož souboru")));
  EXPECT_FALSE(QFileInfo::exists(zadne));
}

}  // namespace
