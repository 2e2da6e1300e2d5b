/*
 * Exercises KomunikacniOkno, the modal transfer window, for download, verification and upload over
 * a fake serial port answered by TestovaciZarizeni. spustit returns only after the transfer ends.
 * Each test therefore checks the in-progress state inside priRamci, which the port's device hook
 * calls as frames go out, and checks the outcome afterwards. Progress is read from the rectangle's
 * width and pixel colour, the percentage label, the operation text and the hint text the window
 * reports through its callback. Cancelling is driven by queued clicks or key presses, so they run
 * from the event loop between ticks.
 */
#include "device/KomunikacniOkno.h"
#include "device/TestovaciZarizeni.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The real window with its own 10 ms timer, over a fake port whose device answers from
// the event loop.
class KomunikacniOknoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    // configure runs for each port the window opens. The device hook captures that port so it can
    // pass the number of frames written so far before the device answers.
    platform.porty.configure = [this](FakeSerialPort& port) {
      port.autoDeliver = true;
      port.device = [this, &port](const QByteArray& ramec) {
        if (priRamci) priRamci(static_cast<int>(port.written.size()));
        return zarizeni.odpovedet(ramec);
      };
    };
  }

  std::unique_ptr<KomunikacniOkno> vytvorit(int smer) {
    // The direction is put into modul before the window is created, because the captions checked
    // right after creation depend on it.
    modul.SmerPrenosu = smer;
    return std::make_unique<KomunikacniOkno>(
        modul, platform.prostredi(), [this](const QString& text) { napoveda = text; }, nullptr);
  }

  // The port opened last is the one the transfer under test used.
  FakeSerialPort& port() { return *platform.porty.ports.back(); }

  FakePlatform platform;
  HlavniModul modul;
  TestovaciZarizeni zarizeni;
  QString napoveda;
  std::function<void(int)> priRamci;  // runs as the k-th frame goes out, inside a tick
};

QColor barvaObdelniku(KomunikacniOkno& okno) {
  QWidget* obdelnik = okno.ObdelnikPrubeh();
  // The window is rendered to an image and the rectangle's centre is mapped into window
  // coordinates. Scaling by devicePixelRatio picks the same pixel on high-density screens.
  const QImage obraz = okno.grab().toImage();
  const QPoint stred = obdelnik->mapTo(&okno, obdelnik->rect().center());
  return obraz.pixelColor(stred * obraz.devicePixelRatio());
}

TEST_F(KomunikacniOknoTest, LayoutAndCaptionOfADownload) {
  auto okno = vytvorit(SmerNacteni);
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Nahrávání dat z odpalovacího zařízení DVX09"));
  EXPECT_EQ(okno->size(), QSize(449, 138));
  EXPECT_EQ(okno->TextOperace()->geometry(), QRect(8, 8, 433, 17));
  EXPECT_EQ(okno->RamecekPrubehu()->geometry(), QRect(8, 24, 433, 65));
  EXPECT_EQ(okno->ObdelnikPrubeh()->geometry(), QRect(8, 16, 0, 17));
  EXPECT_EQ(okno->TextKompletnost()->geometry(), QRect(192, 40, 57, 17));
  EXPECT_EQ(okno->TlacitkoStorno()->geometry(), QRect(184, 104, 81, 21));
  EXPECT_EQ(okno->TlacitkoStorno()->text(), QStringLiteral("Storno"));
  EXPECT_TRUE(okno->TextOperace()->font().bold());
  EXPECT_TRUE(okno->TextKompletnost()->font().bold());
  EXPECT_EQ(okno->Timer_Komunikace().interval(), 10);
  EXPECT_EQ(okno->Timer_Komunikace().timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(okno->Timer_Komunikace().isActive());
  // 250.2 twips a row at 15 twips a pixel; the 25th row ends inside the frame.
  EXPECT_EQ(SirkaPrubehu(10), 167);
  EXPECT_EQ(SirkaPrubehu(25), 417);
}

TEST_F(KomunikacniOknoTest, DownloadShowsProgressInGreenAndCommits) {
  zarizeni.nastavit(12, "020000");
  std::unique_ptr<KomunikacniOkno> okno = vytvorit(SmerNacteni);
  // The tenth frame is the tenth of 25 rows, so 10 / 25 = 40 % and the width equals
  // SirkaPrubehu(10).
  priRamci = [&](int k) {
    if (k != 10) return;
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->isModal());
    EXPECT_EQ(okno->TextOperace()->text(), QStringLiteral("Načítám odpal číslo 10 z 25 ..."));
    EXPECT_EQ(okno->TextKompletnost()->text(), QStringLiteral("40 %"));
    EXPECT_EQ(okno->ObdelnikPrubeh()->width(), 167);
    EXPECT_EQ(barvaObdelniku(*okno), QColor(0, 255, 0));
    EXPECT_EQ(napoveda, QStringLiteral("Probíhá nahrávání dat z odpalovacího zařízení ..."));
  };
  okno->spustit();
  // After spustit returns, the transfer is complete and committed to modul, the port is closed and
  // the window is hidden.
  EXPECT_EQ(okno->ObdelnikPrubeh()->width(), 417);
  EXPECT_EQ(okno->TextKompletnost()->text(), QStringLiteral("100 %"));
  EXPECT_EQ(napoveda, QStringLiteral("Program byl z odpalovacího zařízení DVX09 úspěšně načten !"));
  EXPECT_EQ(modul.odpaly[12].time.live, QStringLiteral("020000"));
  EXPECT_FALSE(port().isOpen());
  EXPECT_FALSE(okno->isVisible());
  EXPECT_GE(okno->pocetTiku(), 56);
}

TEST_F(KomunikacniOknoTest, VerificationShowsGreenProgressAndLeavesTheTable) {
  zarizeni.nastavit(12, "020000");
  std::unique_ptr<KomunikacniOkno> okno = vytvorit(SmerOvereni);
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Ověřování programu v odpalovacím zařízení DVX09"));
  priRamci = [&](int k) {
    if (k != 10) return;
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->TextOperace()->text(), QStringLiteral("Ověřuji odpal číslo 10 z 25 ..."));
    EXPECT_EQ(okno->TextKompletnost()->text(), QStringLiteral("40 %"));
    EXPECT_EQ(barvaObdelniku(*okno), QColor(0, 255, 0));
    EXPECT_EQ(napoveda, QStringLiteral("Probíhá ověřování programu v odpalovacím zařízení ..."));
  };
  okno->spustit();
  EXPECT_EQ(okno->TextKompletnost()->text(), QStringLiteral("100 %"));
  // Verification keeps what the device sent in prijatyProgram and leaves both the live and the
  // staging values in modul alone.
  ASSERT_TRUE(okno->prijatyProgram());
  EXPECT_EQ((*okno->prijatyProgram())[12], QStringLiteral("020000"));
  EXPECT_EQ(modul.odpaly[12].time.live, QStringLiteral("------"));
  EXPECT_TRUE(modul.odpaly[12].time.staging.isEmpty());
  EXPECT_FALSE(port().isOpen());
  EXPECT_FALSE(okno->isVisible());
}

TEST_F(KomunikacniOknoTest, UploadShowsRedProgressAndStornoCancels) {
  std::unique_ptr<KomunikacniOkno> okno = vytvorit(SmerUlozeni);
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Ukládání dat do odpalovacího zařízení DVX09"));
  priRamci = [&](int k) {
    if (k != 5) return;
    EXPECT_EQ(okno->TextOperace()->text(), QStringLiteral("Posílám odpal číslo 5 z 25 ..."));
    EXPECT_EQ(barvaObdelniku(*okno), QColor(255, 0, 0));
    // The click is queued so it runs after the current tick returns, as an operator's click would.
    QMetaObject::invokeMethod(okno->TlacitkoStorno(), &QPushButton::click, Qt::QueuedConnection);
  };
  platform.zpravy.expectBox(
      QStringLiteral("Komunikace byla přerušena uživatelem, přenos nebyl dokončen !"),
      TitulekZpravy(QStringLiteral(" - komunikace přerušena !")), Answer::Ok);
  okno->spustit();
  EXPECT_EQ(napoveda, QStringLiteral("Komunikace přerušena, přenos nebyl dokončen !"));
  EXPECT_FALSE(port().isOpen());
  EXPECT_FALSE(okno->Timer_Komunikace().isActive());
  // At most six frames went out, so a cancel requested at the fifth stops the transfer within one
  // more frame.
  EXPECT_LE(port().written.size(), 6u);
}

TEST_F(KomunikacniOknoTest, EscapeCancelsLikeStorno) {
  std::unique_ptr<KomunikacniOkno> okno = vytvorit(SmerNacteni);
  priRamci = [&](int k) {
    if (k == 3)
      QMetaObject::invokeMethod(
          okno.get(), [&] { QTest::keyClick(okno.get(), Qt::Key_Escape); }, Qt::QueuedConnection);
  };
  platform.zpravy.expectBox(
      QStringLiteral("Komunikace byla přerušena uživatelem, přenos nebyl dokončen !"),
      TitulekZpravy(QStringLiteral(" - komunikace přerušena !")), Answer::Ok);
  okno->spustit();
  EXPECT_FALSE(port().isOpen());
  // The cancelled download commits nothing, so row 0 keeps its default time.
  EXPECT_EQ(modul.odpaly[0].time.live, QStringLiteral("000000"));
}

TEST_F(KomunikacniOknoTest, PortThatCannotBeOpenedShowsNoWindow) {
  // Opening fails, so the error box is the only visible effect: no window, no ticks and no hint.
  platform.porty.configure = [](FakeSerialPort& port) { port.openSucceeds = false; };
  std::unique_ptr<KomunikacniOkno> okno = vytvorit(SmerUlozeni);
  platform.zpravy.expectBox(QStringLiteral("Při inicializaci sériového portu COM1 došlo k chybě. "
                                           "Vyberte prosím v konfiguraci jiný port !"),
                            TitulekZpravy(QStringLiteral(" - chyba při inicializaci portu !")),
                            Answer::Ok);
  okno->spustit();
  EXPECT_FALSE(okno->isVisible());
  EXPECT_EQ(okno->pocetTiku(), 0);
  EXPECT_TRUE(napoveda.isEmpty());
}

}  // namespace
