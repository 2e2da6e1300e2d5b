/*
 * Tests the main window's download, upload and verify commands against TestovaciZarizeni, which
 * answers over fake serial ports. SetUp wires every port the platform makes from then on so that
 * each written frame gets the device's reply at once, then builds and loads the window. Tests tell
 * whether a transfer window was opened by counting the ports made, and read the chosen direction
 * from SmerPrenosu. Expected message boxes are queued on platform.zpravy and must all be answered.
 * OvereniTest prepares a time-sorted table in an order no sort gives, so that verification can be
 * shown to leave the screen untouched.
 */
#include "app/HlavniOkno.h"
#include "device/TestovaciZarizeni.h"
#include "platform/CanvasWidget.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The device commands of the main window, over fake ports: the first port made is the
// main window's own (the port test), every further one a transfer window's (gone with it).
class PrikazyDVX09Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the window is built, so the window's own port, made later in SetUp, gets the same
    // wiring as every transfer window's port.
    platform.porty.configure = [this](FakeSerialPort& port) {
      port.autoDeliver = true;
      // Each frame goes to zarizeni.odpovedet, which also counts it in zarizeni.pocet; the tests
      // check that count.
      port.device = [this](const QByteArray& ramec) { return zarizeni.odpovedet(ramec); };
      // Called when each port is made, so a hook a test sets after SetUp reaches only the ports
      // made after that.
      if (nastavitPort) nastavitPort(port);
    };
    okno = std::make_unique<HlavniOkno>(modul, platform.prostredi());
    okno->nacist();
  }

  // The window's own port is not a transfer window: one upload leaves two ports, which gives 1.
  int oken() const { return static_cast<int>(platform.porty.ports.size()) - 1; }
  std::vector<QString> cislaVPoradi() const {
    std::vector<QString> cisla;
    // Numbers in table order, so two calls can be compared to show whether rows moved.
    for (const RadekOdpalu& radek : modul.odpaly) cisla.push_back(radek.number.live);
    return cisla;
  }

  FakePlatform platform;
  HlavniModul modul;
  TestovaciZarizeni zarizeni;
  std::function<void(FakeSerialPort&)> nastavitPort;
  std::unique_ptr<HlavniOkno> okno;
};

TEST_F(PrikazyDVX09Test, PortThatCannotBeOpenedGivesPortMessageAndNoWindow) {
  // The window's own port refuses to open, so every command has to stop at the port check.
  platform.porty.ports.front()->openSucceeds = false;
  // The configured port "3" shows up in the message as COM3.
  modul.konfigurace[Polozka::Port].current = QStringLiteral("3");
  // One message is queued on each pass, so each of the three commands has to show it exactly once.
  for (QAction* prikaz :
       {okno->MenuNahratZDVX09(), okno->MenuUlozitDoDVX09(), okno->MenuOveritVDVX09()}) {
    platform.zpravy.expect(Answer::Ok, [](const MessageBox& box) {
      EXPECT_EQ(box.text, QStringLiteral("Při inicializaci sériového portu COM3 došlo k chybě. "
                                         "Vyberte prosím v konfiguraci jiný port !"));
      EXPECT_EQ(box.title, QStringLiteral("Vovidaridid DVX09 - chyba při inicializaci portu !"));
      EXPECT_EQ(box.icon, MessageBox::Icon::Exclamation);
    });
    prikaz->trigger();
    // No transfer port was made; the command's object name tells which one failed.
    EXPECT_EQ(oken(), 0) << prikaz->objectName().toStdString();
    EXPECT_EQ(modul.SmerPrenosu, 0);
    EXPECT_TRUE(platform.zpravy.allAnswered());
  }
}

TEST_F(PrikazyDVX09Test, PortTestBlocksDeviceCommandsWhileEventsRun) {
  bool povoleno = true;
  FakeSerialPort& vlastni = *platform.porty.ports.front();
  // The timer fires among the pending events that the port test lets run, while the commands
  // should be off.
  vlastni.onOpen = [&] {
    // Runs among the pending events the port test lets in.
    QTimer::singleShot(0, okno.get(), [&] {
      povoleno = okno->TlacitkoNahratZDVX09()->isEnabled() ||
                 okno->MenuUlozitDoDVX09()->isEnabled() || okno->MenuOveritVDVX09()->isEnabled();
      // This second command must be ignored; the single window and the upload direction checked
      // below show that it was.
      okno->MenuNahratZDVX09()->trigger();
    });
  };
  okno->TlacitkoUliozitDoDVX09()->click();
  EXPECT_FALSE(povoleno);
  // Opened and closed once each: the blocked download never reached the port check.
  EXPECT_EQ(vlastni.opened, 1);
  EXPECT_EQ(vlastni.closed, 1);
  EXPECT_EQ(oken(), 1);
  EXPECT_EQ(modul.SmerPrenosu, SmerUlozeni);
  // Once the port test ends, every command is enabled again.
  EXPECT_TRUE(okno->TlacitkoNahratZDVX09()->isEnabled());
  EXPECT_TRUE(okno->MenuUlozitDoDVX09()->isEnabled());
  EXPECT_TRUE(okno->MenuOveritVDVX09()->isEnabled());
}

TEST_F(PrikazyDVX09Test, DownloadResortsByTheCurrentModeAndFocusesTheDisplay) {
  okno->VolbaCas()->click();  // sort by time
  // Device item 9 gets the earliest time and item 2 the next, so a time sort puts 09 before 02.
  zarizeni.nastavit(2, "000500");
  zarizeni.nastavit(9, "000100");
  okno->TlacitkoNahratZDVX09()->click();
  EXPECT_EQ(modul.SmerPrenosu, SmerNacteni);
  EXPECT_EQ(okno->napoveda(),
            QStringLiteral("Program byl z odpalovacího zařízení DVX09 úspěšně načten !"));
  EXPECT_EQ(modul.odpaly[1].number.live, QStringLiteral("09"));
  EXPECT_EQ(modul.odpaly[2].number.live, QStringLiteral("02"));
  EXPECT_EQ(modul.odpaly[3].number.live, QStringLiteral("01"));
  EXPECT_EQ(okno->focusWidget(), okno->PlatnoHlavni());
  // One read frame per device number, 1 to 25.
  EXPECT_EQ(zarizeni.pocet, 25);
}

TEST_F(PrikazyDVX09Test, UploadLeavesTheDisplayOrderAsItWas) {
  // An order that no sort would give, to see that none runs afterwards.
  std::swap(modul.odpaly[1], modul.odpaly[2]);
  const std::vector<QString> pred = cislaVPoradi();
  okno->MenuUlozitDoDVX09()->trigger();
  EXPECT_EQ(okno->napoveda(),
            QStringLiteral("Program byl úspěšně odeslán do odpalovacího zařízení DVX09 !"));
  // The swapped rows are still swapped, so no sort ran after the upload.
  EXPECT_EQ(cislaVPoradi(), pred);
  // One write frame per device item.
  EXPECT_EQ(zarizeni.pocet, 25);
}

// Verification against a device, over a screen sorted by time and then put in an order
// no sort gives: afterwards nothing on the screen has moved or changed.
class OvereniTest : public PrikazyDVX09Test {
 protected:
  void SetUp() override {
    PrikazyDVX09Test::SetUp();
    // The screen gets the same times the device is given below, so verification should find no
    // difference.
    modul.odpaly[2].time.live = QStringLiteral("000500");
    modul.odpaly[9].time.live = QStringLiteral("000100");
    okno->VolbaCas()->click();
    // Rows 5 and 6 are swapped after the sort, which gives an order that no sort produces.
    std::swap(modul.odpaly[5], modul.odpaly[6]);
    zarizeni.nastavit(2, "000500");
    zarizeni.nastavit(9, "000100");
    // The snapshot includes the swapped rows, so any re-sort during verification would fail the
    // comparison.
    pred = modul.odpaly;
  }

  void overit() {
    okno->MenuOveritVDVX09()->trigger();
    EXPECT_TRUE(platform.zpravy.allAnswered());
    EXPECT_EQ(modul.SmerPrenosu, SmerOvereni);
    EXPECT_EQ(zarizeni.pocet, 25);
    for (int i = 0; i < PocetRadku; ++i) {
      EXPECT_EQ(modul.odpaly[i].number.live, pred[i].number.live) << i;
      EXPECT_EQ(modul.odpaly[i].time.live, pred[i].time.live) << i;
      // The staging fields must be empty afterwards, so nothing read from the device is left
      // pending on the rows.
      EXPECT_TRUE(modul.odpaly[i].number.staging.isEmpty()) << i;
      EXPECT_TRUE(modul.odpaly[i].time.staging.isEmpty()) << i;
    }
    EXPECT_EQ(okno->focusWidget(), okno->PlatnoHlavni());
  }

  Odpaly pred;
};

TEST_F(OvereniTest, SameProgramIsConfirmedWithItsChecksum) {
  // The callback runs while the box is open, which lets it check the status line at that moment.
  platform.zpravy.expect(Answer::Ok, [this](const MessageBox& box) {
    EXPECT_EQ(box.text, QStringLiteral("Program v odpalovacím zařízení DVX09 je shodný s programem "
                                       "na obrazovce.\rKontrolní součet programu: 8007"));
    EXPECT_EQ(box.title, QStringLiteral("Vovidaridid DVX09 - ověření programu"));
    EXPECT_EQ(box.icon, MessageBox::Icon::Information);
    EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);
    // The status line says it while the box is open.
    EXPECT_EQ(
        okno->napoveda(),
        QStringLiteral("Program v odpalovacím zařízení DVX09 je shodný s programem na obrazovce."));
  });
  overit();
}

TEST_F(OvereniTest, DifferentProgramListsTheDifferences) {
  // Item 9 now differs from the screen's 00:01:00, and item 17 has a time that the screen lacks.
  zarizeni.nastavit(9, "000105");
  zarizeni.nastavit(17, "100000");
  platform.zpravy.expect(Answer::Ok, [](const MessageBox& box) {
    EXPECT_EQ(box.text,
              QStringLiteral("Program v odpalovacím zařízení DVX09 se liší od programu na "
                             "obrazovce:\r09: obrazovka 00:01:00, zařízení 00:01:05\r17: "
                             "obrazovka --:--:--, zařízení 10:00:00"));
    EXPECT_EQ(box.title, QStringLiteral("Vovidaridid DVX09 - ověření programu"));
    EXPECT_EQ(box.icon, MessageBox::Icon::Exclamation);
    EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);
  });
  overit();
  // Once the box is closed, the status line keeps the difference message, ending in " !".
  EXPECT_EQ(
      okno->napoveda(),
      QStringLiteral("Program v odpalovacím zařízení DVX09 se liší od programu na obrazovce !"));
}

}  // namespace
