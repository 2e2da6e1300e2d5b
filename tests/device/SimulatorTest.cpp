/*
 * Runs the real main window end to end over QSerialPort, with a simulator process on the other
 * side of the line. SetUp sends port creation to QtSerialPortFactory and selects port 3, which is
 * the name spustitSimulator starts the simulator under. Each test gives the simulator its options
 * (a program file, a late reply, a bad checksum, silence), triggers one menu command and checks
 * the status line, the queued message boxes and the table. stop() returns the program the
 * simulator holds, one "kk:mm:ss:dd" line per item, and its log has "<- 02 " and "<- 01 " entries
 * for the read and write frames it received.
 */
#include "app/HlavniOkno.h"
#include "platform/QtSerialPort.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"
#include "support/SimulatorProcess.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// End to end: the real main window, transfer window and QSerialPort over a pseudo-terminal,
// with the device simulator at the other end, linked as COM3 in the program directory.
class SimulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ports made from now on are real serial ports, not fakes.
    platform.porty.real = &qtPorty;
    okno = std::make_unique<HlavniOkno>(modul, platform.prostredi());
    okno->nacist();
    // Matches the "3" the simulator is started with, so the window opens the linked COM3.
    modul.konfigurace[Polozka::Port].current = QStringLiteral("3");
  }

  void spustitSimulator(const QStringList& volby = {}) {
    simulator.start(platform.tempDir.path(), QStringLiteral("3"), volby);
  }

  // A program file for the simulator: item k at `casy[k]` ("mm:ss:dd"), else without a time.
  QString programZarizeni(const std::map<int, const char*>& casy) {
    // Created in the temporary directory that the simulator also runs in; the path is handed over
    // after "--program".
    QFile soubor(cesta(QStringLiteral("zarizeni.d09")));
    EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
    // All 25 lines are written, items 0 to 24, with "--:--:--" for any item not given.
    for (int k = 0; k < 25; ++k) {
      const auto cas = casy.find(k);
      // Item number then time, e.g. item 0 at "00:30:00" writes "00:00:30:00".
      soubor.write(QStringLiteral("%1:%2\r\n")
                       .arg(k, 2, 10, QLatin1Char('0'))
                       .arg(QLatin1String(cas != casy.end() ? cas->second : "--:--:--"))
                       .toLatin1());
    }
    return soubor.fileName();
  }

  // Runs "Ověřit program v DVX09" and checks that the table on the screen is as before.
  void overit() {
    // Snapshot taken before the command, so any change made during verification shows up per row.
    const Odpaly pred = modul.odpaly;
    okno->MenuOveritVDVX09()->trigger();
    EXPECT_TRUE(platform.zpravy.allAnswered());
    for (int i = 0; i < PocetRadku; ++i) {
      EXPECT_EQ(modul.odpaly[i].number.live, pred[i].number.live) << i;
      EXPECT_EQ(modul.odpaly[i].time.live, pred[i].time.live) << i;
    }
  }

  QString cesta(const QString& jmeno) const {
    return QDir(platform.tempDir.path()).filePath(jmeno);
  }

  FakePlatform platform;
  QtSerialPortFactory qtPorty;
  HlavniModul modul;
  std::unique_ptr<HlavniOkno> okno;
  SimulatorProcess simulator{QStringLiteral(DVX_SIMULATOR)};
};

TEST_F(SimulatorTest, DownloadReadsTheDevicesProgram) {
  QFile soubor(cesta(QStringLiteral("zarizeni.d09")));
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  for (int k = 0; k < 25; ++k) {
    // Only items 0, 2 and 17 have times; every other line has no time.
    const char* cas = k == 0 ? "00:30:00" : k == 2 ? "01:02:05" : k == 17 ? "00:00:45" : "--:--:--";
    soubor.write(QStringLiteral("%1:%2\r\n")
                     .arg(k, 2, 10, QLatin1Char('0'))
                     .arg(QLatin1String(cas))
                     .toLatin1());
  }
  soubor.close();
  spustitSimulator({QStringLiteral("--program"), soubor.fileName()});

  okno->MenuNahratZDVX09()->trigger();
  EXPECT_EQ(okno->napoveda(),
            QStringLiteral("Program byl z odpalovacího zařízení DVX09 úspěšně načten !"));
  // The device's "00:30:00" arrives on the screen as "003000".
  EXPECT_EQ(modul.odpaly[0].time.live, QStringLiteral("003000"));
  EXPECT_EQ(modul.odpaly[2].time.live, QStringLiteral("010205"));
  EXPECT_EQ(modul.odpaly[17].time.live, QStringLiteral("000045"));
  // An item without a time reads back as "------".
  EXPECT_EQ(modul.odpaly[5].time.live, QStringLiteral("------"));
  const QStringList program = simulator.stop();
  // Exactly one read request for each of the 25 items.
  EXPECT_EQ(simulator.log().count(QStringLiteral("<- 02 ")), 25);
  EXPECT_EQ(program.size(), 25);
}

// A reply that came after an earlier transfer had given up still waits in the port; the
// device speaks only when asked, so it is dropped, not taken for the first row's reply.
TEST_F(SimulatorTest, LateReplyOfAnEarlierTransferIsDiscarded) {
  // The late frame is a valid read reply for device item 25 (row 0): 02+19+30 = 4B. It matches the
  // program, so the request count below is what shows it was not taken as an answer.
  spustitSimulator({QStringLiteral("--program"),
                    programZarizeni({{0, "00:30:00"}, {7, "01:02:05"}}),
                    QStringLiteral("--opozdena-odpoved"), QStringLiteral("02190030004b")});
  okno->MenuNahratZDVX09()->trigger();
  EXPECT_EQ(okno->napoveda(),
            QStringLiteral("Program byl z odpalovacího zařízení DVX09 úspěšně načten !"));
  EXPECT_EQ(modul.odpaly[0].time.live, QStringLiteral("003000"));
  EXPECT_EQ(modul.odpaly[7].time.live, QStringLiteral("010205"));
  simulator.stop();
  // 25 requests, not 24: row 0 was asked for again, not answered by the stale frame.
  EXPECT_EQ(simulator.log().count(QStringLiteral("<- 02 ")), 25);
}

TEST_F(SimulatorTest, UploadStoresTheProgramInTheDevice) {
  spustitSimulator();
  modul.odpaly[0].time.live = QStringLiteral("001500");
  modul.odpaly[7].time.live = QStringLiteral("123455");
  // Row 24 has a zero time, which has to reach the device as no time.
  modul.odpaly[24].time.live = QStringLiteral("000000");  // a zero time is no time

  okno->MenuUlozitDoDVX09()->trigger();
  EXPECT_EQ(okno->napoveda(),
            QStringLiteral("Program byl úspěšně odeslán do odpalovacího zařízení DVX09 !"));
  const QStringList program = simulator.stop();
  ASSERT_EQ(program.size(), 25) << simulator.log().toStdString();
  // Row 0 is stored under item 00 with the time split as "00:15:00".
  EXPECT_EQ(program[0], QStringLiteral("00:00:15:00"));
  EXPECT_EQ(program[7], QStringLiteral("07:12:34:55"));
  // Row 8 was never given a time and stays empty in the device.
  EXPECT_EQ(program[8], QStringLiteral("08:--:--:--"));
  EXPECT_EQ(program[24], QStringLiteral("24:--:--:--"));
}

TEST_F(SimulatorTest, CorruptedReplyFromTheDeviceIsReported) {
  spustitSimulator({QStringLiteral("--spatny-soucet"), QStringLiteral("10")});
  const Odpaly pred = modul.odpaly;
  // The title is built by TitulekZpravy from its suffix, so it carries the same prefix as the
  // window's other titles.
  platform.zpravy.expectBox(QStringLiteral("Při načítání dat s odpaly došlo k chybě - byl vrácen "
                                           "řetězec s neplatným kontrolním součtem !"),
                            TitulekZpravy(QStringLiteral(" - došlo k chybě při komunikaci !")),
                            Answer::Ok);
  okno->MenuNahratZDVX09()->trigger();
  EXPECT_EQ(okno->napoveda(), QStringLiteral("Při komunikaci došlo k neočekávané chybě !"));
  // A download that fails leaves every row's time as it was.
  for (int i = 0; i < PocetRadku; ++i) EXPECT_EQ(modul.odpaly[i].time.live, pred[i].time.live);
}

// The device vanishing in mid-transfer (here the simulator killed, which hangs the line up
// as an unplugged adapter does) ends in one time-out message, the port closed.
TEST_F(SimulatorTest, VanishedDeviceEndsInOneTimeOut) {
  // The shortest time-out keeps the wait after the kill short.
  modul.konfigurace[Polozka::Timeout].current = QStringLiteral("1");
  spustitSimulator();
  // Reads the simulator's output as it comes and kills it after five received frames, part way
  // through the 25 reads.
  QObject::connect(&simulator.process(), &QProcess::readyReadStandardOutput, [this] {
    simulator.readAvailable();
    if (simulator.log().count(QStringLiteral("<- ")) >= 5) simulator.process().kill();
  });
  const Odpaly pred = modul.odpaly;
  platform.zpravy.expectBox(QStringLiteral("Při načítání dat s odpaly vypršel časový limit a "
                                           "program nedostal od zařízení požadovanou odpověď !"),
                            TitulekZpravy(QStringLiteral(" - časový limit vypršel !")), Answer::Ok);
  okno->MenuNahratZDVX09()->trigger();
  // Only one message shows, even though later reads never got an answer.
  EXPECT_EQ(platform.zpravy.shown().size(), 1u);
  EXPECT_EQ(okno->napoveda(), QStringLiteral("Časový limit vypršel !"));
  for (int i = 0; i < PocetRadku; ++i) EXPECT_EQ(modul.odpaly[i].time.live, pred[i].time.live);
}

TEST_F(SimulatorTest, PortThatDoesNotExistGivesThePortMessage) {
  modul.konfigurace[Polozka::Port].current = QStringLiteral("4");
  // COM4 is a link to a file that does not exist, so opening the port fails.
  ASSERT_TRUE(QFile::link(cesta(QStringLiteral("zadne-zarizeni")), cesta(QStringLiteral("COM4"))));
  platform.zpravy.expectBox(QStringLiteral("Při inicializaci sériového portu COM4 došlo k chybě. "
                                           "Vyberte prosím v konfiguraci jiný port !"),
                            TitulekZpravy(QStringLiteral(" - chyba při inicializaci portu !")),
                            Answer::Ok);
  okno->TlacitkoNahratZDVX09()->click();
  EXPECT_TRUE(platform.zpravy.allAnswered());
  // No direction is set when the port cannot be opened.
  EXPECT_EQ(modul.SmerPrenosu, 0);
}

// Verification end to end: the screen sorted by time, the device answering in number
// order. Only read requests go out, so the device's program is as before.
TEST_F(SimulatorTest, VerificationConfirmsTheSameProgram) {
  spustitSimulator({QStringLiteral("--program"),
                    programZarizeni({{0, "00:30:00"}, {4, "01:00:00"}, {11, "00:10:05"}})});
  modul.odpaly[0].time.live = QStringLiteral("003000");
  modul.odpaly[4].time.live = QStringLiteral("010000");
  modul.odpaly[11].time.live = QStringLiteral("001005");
  okno->VolbaCas()->click();
  // Item 11 has the earliest time, so the sort has moved it to row 1 before verification starts.
  ASSERT_EQ(modul.odpaly[1].number.live, QStringLiteral("11"));

  platform.zpravy.expect(Answer::Ok, [](const MessageBox& box) {
    // Only the start of the text is checked; the checksum that follows depends on the program.
    EXPECT_TRUE(box.text.startsWith(
        QStringLiteral("Program v odpalovacím zařízení DVX09 je shodný s programem na obrazovce.\r"
                       "Kontrolní součet programu: ")))
        << box.text.toStdString();
    EXPECT_EQ(box.icon, MessageBox::Icon::Information);
  });
  overit();
  EXPECT_EQ(
      okno->napoveda(),
      QStringLiteral("Program v odpalovacím zařízení DVX09 je shodný s programem na obrazovce."));
  simulator.stop();
  EXPECT_EQ(simulator.log().count(QStringLiteral("<- 02 ")), 25);
  // Verification sent no write frames, so the device's program is untouched.
  EXPECT_EQ(simulator.log().count(QStringLiteral("<- 01 ")), 0);
}

TEST_F(SimulatorTest, VerificationListsWhatTheDeviceHoldsOtherwise) {
  spustitSimulator({QStringLiteral("--program"),
                    programZarizeni({{0, "00:30:00"}, {4, "01:00:05"}, {20, "00:00:50"}})});
  modul.odpaly[0].time.live = QStringLiteral("003000");
  modul.odpaly[4].time.live = QStringLiteral("010000");
  // A zero time on the screen is listed as differing from the device's empty item.
  modul.odpaly[7].time.live = QStringLiteral("000000");

  platform.zpravy.expect(Answer::Ok, [](const MessageBox& box) {
    EXPECT_EQ(box.text,
              QStringLiteral("Program v odpalovacím zařízení DVX09 se liší od programu na "
                             "obrazovce:\r04: obrazovka 01:00:00, zařízení 01:00:05\r07: "
                             "obrazovka 00:00:00, zařízení --:--:--\r20: obrazovka --:--:--, "
                             "zařízení 00:00:50"));
    EXPECT_EQ(box.icon, MessageBox::Icon::Exclamation);
  });
  overit();
  EXPECT_EQ(
      okno->napoveda(),
      QStringLiteral("Program v odpalovacím zařízení DVX09 se liší od programu na obrazovce !"));
}

TEST_F(SimulatorTest, VerificationWithASilentDeviceEndsInTheTimeOut) {
  modul.konfigurace[Polozka::Timeout].current = QStringLiteral("1");
  spustitSimulator({QStringLiteral("--ticho"), QStringLiteral("3")});
  modul.odpaly[4].time.live = QStringLiteral("010000");
  // Verification has its own time-out text, separate from the one for downloading.
  platform.zpravy.expectBox(QStringLiteral("Při ověřování dat s odpaly vypršel časový limit a "
                                           "program nedostal od zařízení požadovanou odpověď !"),
                            TitulekZpravy(QStringLiteral(" - časový limit vypršel !")), Answer::Ok);
  overit();
  // Exactly one message for the whole failed verification.
  EXPECT_EQ(platform.zpravy.shown().size(), 1u);
  EXPECT_EQ(okno->napoveda(), QStringLiteral("Časový limit vypršel !"));
}

}  // namespace
