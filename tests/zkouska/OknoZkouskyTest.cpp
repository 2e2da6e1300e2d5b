/*
 * Drives the rehearsal window through the main window's menu. The window runs as a modal dialog,
 * served by a handler that runs while it is open, on a fake platform whose monotonic clock moves
 * only when a test advances it. Tests press keys, click widgets and call obnovit to redraw after
 * moving the clock; before opening the window they queue the expected message boxes and
 * file-dialog answers on the fake platform. A second fixture swaps in the real media player,
 * wrapped to log each position report against a real elapsed clock, so the rehearsal clock can be
 * compared with the music. A last test compares the digit clock's drawing with the display's own
 * character images.
 */
#include "app/HlavniOkno.h"
#include "display/Geometrie.h"
#include "platform/CanvasWidget.h"
#include "platform/MonotonicClock.h"
#include "platform/QtMediaPlayer.h"
#include "zkouska/CasZkousky.h"
#include "zkouska/CiferniHodiny.h"
#include "zkouska/OknoZkousky.h"
#include "zkouska/PasHudby.h"

#include "support/FakePlatform.h"
#include "support/GeneratedWav.h"
#include "support/ModalniOkno.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The question asked on closing once taps have been recorded; its answer decides whether the taps
// enter the program.
const QString kPrevzit = QStringLiteral("Převzít zaznamenané časy do programu?");
const QString kTitulekOtazky = QStringLiteral("Vovidaridid DVX09 - zkouška programu");

// The main window with firings 01 = 00:01:00 (one second) and 02 = 00:00:00; the rehearsal opens
// from its menu and runs on the platform's hand-moved clock.
class OknoZkouskyTest : public ::testing::Test {
 protected:
  OknoZkouskyTest() {
    okno.nacist();
    // "000100" is 01 s and 00 hundredths, so firing 01 is at one second and firing 02 at zero.
    modul.odpaly[1].time.live = QStringLiteral("000100");
    modul.odpaly[2].time.live = QStringLiteral("000000");
  }
  void zkouska(const std::function<void(OknoZkousky&)>& obsluha) {
    // Triggers the menu entry and runs obsluha on the rehearsal window while it is modal. The
    // assertion fails if the window could not be served.
    ASSERT_TRUE(ObslouzitModalniOkno<OknoZkousky>([this] { okno.MenuZkouskaProgramu()->trigger(); },
                                                  obsluha));
  }
  // Column 2 of the table holds a row's state text, such as "vystřeleno".
  QString stavRadku(OknoZkousky& z, int radek) { return z.VolbaOdpaly()->item(radek, 2)->text(); }
  ManualClock& hodiny() { return platform.monotonniHodiny; }

  // platform and modul are declared before okno because okno's initializer uses both, and members
  // are built in declaration order.
  FakePlatform platform;
  HlavniModul modul;
  HlavniOkno okno{modul, platform.prostredi()};
};

TEST_F(OknoZkouskyTest, PolozkaNaKonciNabidkyDVX09) {
  QMenu* dvx = okno.menuBar()->findChild<QMenu*>(QStringLiteral("MenuDVX09"));
  ASSERT_TRUE(dvx);
  EXPECT_EQ(dvx->actions().back(), okno.MenuZkouskaProgramu());
  EXPECT_EQ(okno.MenuZkouskaProgramu()->text(), QStringLiteral("Zkouška programu ..."));
  EXPECT_EQ(okno.MenuZkouskaProgramu()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  // No other entry of the window has the same key.
  for (QAction* a : okno.findChildren<QAction*>()) {
    if (a != okno.MenuZkouskaProgramu()) {
      EXPECT_NE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    }
  }
}

TEST_F(OknoZkouskyTest, HodinyStavyAKlavesyNaKterekolivOvladaci) {
  zkouska([&](OknoZkousky& z) {
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Vovidaridid DVX09 - zkouška programu"));
    ASSERT_EQ(z.VolbaOdpaly()->rowCount(), 2);
    // Firing 02, at zero, is listed first and marked as not firing; 01, at one second, comes next.
    EXPECT_EQ(z.VolbaOdpaly()->item(0, 0)->text(), QStringLiteral("02."));
    EXPECT_EQ(stavRadku(z, 0), QStringLiteral("nevystřelí"));
    EXPECT_EQ(stavRadku(z, 1), QStringLiteral("další, za 00:01:00"));
    // A focused button takes neither Space nor Enter for itself.
    z.TlacitkoZastavit()->setFocus();
    QTest::keyClick(z.TlacitkoZastavit(), Qt::Key_Space);
    EXPECT_TRUE(z.zkouska().hodiny().bezi());
    EXPECT_EQ(z.TlacitkoStart()->text(), QStringLiteral("Pauza"));
    EXPECT_TRUE(z.CasovacSnimku().isActive());
    EXPECT_EQ(stavRadku(z, 1), QStringLiteral("další, za 00:01:00"));
    // At 990 ms the display reads 99 hundredths, and the remaining 10 ms show as one hundredth.
    hodiny().advance(990);
    z.obnovit();
    EXPECT_EQ(z.PlatnoCas()->cas(), QStringLiteral("000099"));
    EXPECT_EQ(stavRadku(z, 1), QStringLiteral("další, za 00:00:01"));
    hodiny().advance(10);
    z.obnovit();
    EXPECT_EQ(stavRadku(z, 1), QStringLiteral("vystřeleno"));
    // The row flashes as it fires.
    EXPECT_EQ(z.VolbaOdpaly()->item(1, 0)->background().color(), QColor(255, 220, 0));
    // Space on the music button pauses the rehearsal, so the frame timer stops.
    QTest::keyClick(z.TlacitkoHudba(), Qt::Key_Space);
    EXPECT_FALSE(z.CasovacSnimku().isActive());
    // From the paused 1000 ms, two steps back and one forward end at 950, which fits 50 ms per
    // arrow. Being 50 ms before the firing reads as 00:00:05.
    QTest::keyClick(z.TlacitkoStart(), Qt::Key_Left);
    QTest::keyClick(z.TlacitkoStart(), Qt::Key_Left);
    QTest::keyClick(z.TlacitkoStart(), Qt::Key_Right);
    EXPECT_EQ(z.zkouska().cas(), 950);
    EXPECT_EQ(stavRadku(z, 1), QStringLiteral("další, za 00:00:05"));
    // The stop button puts the clock back to zero.
    QTest::mouseClick(z.TlacitkoZastavit(), Qt::LeftButton);
    EXPECT_EQ(z.zkouska().cas(), 0);
    EXPECT_EQ(z.PlatnoCas()->cas(), QStringLiteral("000000"));
  });
  // Nothing was tapped: closing asked nothing and the program is as it was.
  EXPECT_TRUE(platform.zpravy.shown().empty());
  EXPECT_EQ(modul.odpaly[1].time.live, QStringLiteral("000100"));
}

TEST_F(OknoZkouskyTest, KlepnutiOdVybranehoOdpaluAPrevzeti) {
  // Firing 03 selected (its edit open, nothing typed) when the window opens.
  QTest::mouseClick(okno.PlatnoHlavni(), Qt::LeftButton, {},
                    Geometrie::bunka(3).center() + okno.PlatnoHlavni()->contentsRect().topLeft());
  // The centre of cell 3, shifted by the canvas's content offset, selects firing 03.
  ASSERT_EQ(okno.stav().VybranaPozice, 3);
  // Queued before the window opens; the Yes answer takes the taps over.
  platform.zpravy.expect(Answer::Yes, [](const MessageBox& b) {
    EXPECT_EQ(b.text, kPrevzit);
    EXPECT_EQ(b.title, kTitulekOtazky);
    EXPECT_EQ(b.buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(b.icon, MessageBox::Icon::Question);
  });
  zkouska([&](OknoZkousky& z) {
    QTest::keyClick(&z, Qt::Key_Space);
    hodiny().advance(1224);
    // Return at 1224 ms while tap mode is off records nothing and only shows the hint.
    QTest::keyClick(z.TlacitkoStart(), Qt::Key_Return);
    EXPECT_EQ(z.TextStav()->text(),
              QStringLiteral("Pro zápis klepáním zapněte volbu „Zápis klepáním“."));
    QTest::keyClick(z.TlacitkoStart(), Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(z.VolbaZapisKlepanim()->isChecked()) << "Alt+Z";
    // The first tap, at 1224 ms, goes to the selected 03 and rounds to 1200, which is 00:01:20.
    QTest::keyClick(z.TlacitkoStart(), Qt::Key_Return);
    hodiny().advance(1000);
    // Keypad Enter taps 04 at 2224 ms, and Backspace takes that tap back, so 04 is free for the
    // late press below.
    QTest::keyClick(z.TlacitkoStart(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(z.TlacitkoStart(), Qt::Key_Backspace);
    // A key press handled 300 ms after it happened counts at its own timestamp, placed
    // on our clock by an event handled at once.
    hodiny().advance(500);
    QKeyEvent hned(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    // The clock stands at 2724 when this release, stamped 100000, is handled, so 100000 is tied to
    // 2724.
    hned.setTimestamp(100000);
    QApplication::sendEvent(z.TlacitkoStart(), &hned);
    hodiny().advance(300);
    QKeyEvent pozde(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    pozde.setTimestamp(100000);
    // The press has the same stamp but is handled at 3024, so it counts at 2724, which rounds to
    // 2700, that is 00:02:70.
    QApplication::sendEvent(z.TlacitkoStart(), &pozde);
    EXPECT_EQ(z.TextStav()->text(), QStringLiteral("Odpal 04 zaznamenán v čase 00:02:70."));
    // Rows 01 and 02 plus the tapped 03 and 04.
    ASSERT_EQ(z.VolbaOdpaly()->rowCount(), 4);
    EXPECT_EQ(z.VolbaOdpaly()->item(2, 1)->text(), QStringLiteral("00:01:20 (klepnuto)"));
    QTest::keyClick(&z, Qt::Key_Escape);
  });
  EXPECT_EQ(modul.odpaly[1].time.live, QStringLiteral("000100"));
  EXPECT_EQ(modul.odpaly[3].time.live, QStringLiteral("000120"));
  EXPECT_EQ(modul.odpaly[4].time.live, QStringLiteral("000270"));
  EXPECT_EQ(modul.odpaly[5].time.live, QStringLiteral("------"));
  // After the taps are taken over, 01 keeps its time, 05 stays unset, and no row is left with a
  // staging value.
  for (const RadekOdpalu& r : modul.odpaly) EXPECT_TRUE(r.time.staging.isEmpty());
}

TEST_F(OknoZkouskyTest, OdmitnutePrevzetiNechaProgramBezeZmeny) {
  // A copy of all rows, taken before the window opens and compared field by field after the No
  // answer.
  const Odpaly pred = modul.odpaly;
  platform.zpravy.expectBox(kPrevzit, kTitulekOtazky, Answer::No);
  zkouska([&](OknoZkousky& z) {
    z.VolbaZapisKlepanim()->setChecked(true);
    QTest::keyClick(&z, Qt::Key_Space);
    hodiny().advance(700);
    QTest::keyClick(&z, Qt::Key_Return);
    // One tap, at 700 ms, is enough to make closing ask the question.
    ASSERT_EQ(z.zkouska().klepnuti().size(), 1u);
    QTest::keyClick(&z, Qt::Key_Escape);
    // Escape closes the window even though the answer was No.
    EXPECT_FALSE(z.isVisible());
  });
  for (int i = 0; i < PocetRadku; ++i) {
    EXPECT_EQ(modul.odpaly[i].number.live, pred[i].number.live);
    EXPECT_EQ(modul.odpaly[i].time.live, pred[i].time.live);
  }
}

TEST_F(OknoZkouskyTest, KlepnutiZa24JeOdmitnuto) {
  // The recorded taps make closing ask, and No leaves the program alone.
  platform.zpravy.expect(Answer::No);
  zkouska([&](OknoZkousky& z) {
    z.VolbaZapisKlepanim()->setChecked(true);
    QTest::keyClick(&z, Qt::Key_Space);
    // 25 taps, 100 ms apart: 24 are recorded, and the last is refused with the message checked
    // below.
    for (int i = 0; i < 25; ++i) {
      hodiny().advance(100);
      QTest::keyClick(&z, Qt::Key_Return);
    }
    EXPECT_EQ(z.zkouska().klepnuti().size(), 24u);
    EXPECT_EQ(z.TextStav()->text(),
              QStringLiteral("Odpal 24 je již zaznamenán, další klepnutí nelze zapsat."));
    QTest::mouseClick(z.TlacitkoZavrit(), Qt::LeftButton);
  });
}

TEST_F(OknoZkouskyTest, HudbaSPrubehemZacatkemAKliknutim) {
  // The fake music dialog answers with this path when the music button asks for a file.
  platform.dialogyHudby.expectOpen(QStringLiteral("/hudba/show.wav"));
  zkouska([&](OknoZkousky& z) {
    QTest::mouseClick(z.TlacitkoHudba(), Qt::LeftButton);
    FakeMediaPlayer* p = platform.hudba.player;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->loads, QStringList{QStringLiteral("/hudba/show.wav")});
    // The player and the decoder both receive the same file.
    EXPECT_EQ(platform.hudba.decoder->paths, QStringList{QStringLiteral("/hudba/show.wav")});
    // Loading finishes with 120000 ms, shown as 02:00:00 in minutes, seconds and hundredths.
    p->finishLoad(120000);
    ASSERT_TRUE(z.maHudbu());
    EXPECT_TRUE(z.TextHudba()->isVisible());
    EXPECT_EQ(z.TextHudba()->text(), QStringLiteral("Hudba: show.wav (délka 02:00:00)"));
    EXPECT_EQ(z.TextZacatekHudby()->text(), QStringLiteral("00:00:00"));
    // The show starts 10 s into the track.
    z.TextZacatekHudby()->setFocus();
    z.TextZacatekHudby()->selectAll();
    QTest::keyClicks(z.TextZacatekHudby(), QStringLiteral("-00:10:00"));
    QTest::keyClick(z.TextZacatekHudby(), Qt::Key_Return);
    EXPECT_FALSE(z.zkouska().hodiny().bezi()) << "Enter in the field is no tap and no start";
    // "-00:10:00" is read as -10000 ms.
    EXPECT_EQ(z.zkouska().hodiny().zacatekHudby(), -10000);
    QTest::keyClick(&z, Qt::Key_Space);
    EXPECT_TRUE(p->playing());
    // With the show's zero 10 s into the track, starting at clock 0 seeks the player to 10000.
    EXPECT_EQ(p->position(), 10000);
    // A click in the strip moves the clock to the clicked place of the track.
    PasHudby* pas = z.PlatnoHudby();
    // The middle of the strip is 60000 ms into the 120000 ms track, which is 50000 on the show
    // clock once the 10 s start is taken off. The 200 ms tolerance covers pixel rounding.
    QTest::mouseClick(pas, Qt::LeftButton, {}, QPoint(pas->width() / 2, pas->height() / 2));
    EXPECT_NEAR(z.zkouska().cas(), 50000, 200);
    EXPECT_NEAR(p->position(), 60000, 200);
  });
}

TEST_F(OknoZkouskyTest, NehratelnaHudbaJednaZpravaAZkouskaBezHudby) {
  platform.dialogyHudby.expectOpen(QStringLiteral("/hudba/zla.mp3"));
  platform.zpravy.expect(Answer::Ok, [](const MessageBox& b) {
    EXPECT_EQ(b.text, QStringLiteral("Hudbu ze souboru \"/hudba/zla.mp3\" nelze přehrát.\r"
                                     "Důvod: Could not determine type of stream.\r"
                                     "Zkouška pokračuje bez hudby."));
    EXPECT_EQ(b.title, QStringLiteral("Vovidaridid DVX09 - hudbu nelze přehrát"));
    EXPECT_EQ(b.icon, MessageBox::Icon::Exclamation);
  });
  zkouska([&](OknoZkousky& z) {
    QTest::mouseClick(z.TlacitkoHudba(), Qt::LeftButton);
    // The player and the decoder both fail with the same reason, yet only one message appears,
    // which is checked after the window closes.
    platform.hudba.player->fail(QStringLiteral("Could not determine type of stream."));
    platform.hudba.decoder->fail(QStringLiteral("Could not determine type of stream."));
    EXPECT_FALSE(z.maHudbu());
    EXPECT_FALSE(z.PlatnoHudby()->isVisible());
    QTest::keyClick(&z, Qt::Key_Space);
    hodiny().advance(1500);
    // Without music the rehearsal time follows the monotonic clock directly: 1500 ms advanced
    // reads as 1500, even without obnovit.
    EXPECT_EQ(z.zkouska().cas(), 1500);
  });
  EXPECT_EQ(platform.zpravy.shown().size(), 1u);
}

// The real player, with each of its position reports noted against the monotonic clock.
class ZaznamovyPrehravac : public MediaPlayer {
 public:
  // Forwards each callback of the real player to the handler set on this object, if one is set.
  // Position reports are first logged with the clock reading at their arrival.
  explicit ZaznamovyPrehravac(const MonotonicClock& hodiny) : m_hodiny(hodiny) {
    m_player.onLoaded = [this](qint64 d) {
      if (onLoaded) onLoaded(d);
    };
    m_player.onFailed = [this](const QString& r) {
      if (onFailed) onFailed(r);
    };
    m_player.onEnded = [this] {
      if (onEnded) onEnded();
    };
    m_player.onPosition = [this](qint64 p) {
      hlaseni.emplace_back(m_hodiny.now(), p);
      if (onPosition) onPosition(p);
    };
  }
  void load(const QString& path) override { m_player.load(path); }
  void play() override { m_player.play(); }
  void pause() override { m_player.pause(); }
  void seek(qint64 ms) override { m_player.seek(ms); }
  // Where the music is now, from its last report.
  qint64 pozice() const { return hlaseni.back().second + (m_hodiny.now() - hlaseni.back().first); }
  // Pairs of (clock reading at arrival, reported position), in arrival order.
  std::vector<std::pair<qint64, qint64>> hlaseni;

 private:
  const MonotonicClock& m_hodiny;
  QtMediaPlayer m_player;
};

class ZaznamovaHudba : public QtMediaBackend {
 public:
  explicit ZaznamovaHudba(const MonotonicClock& hodiny) : m_hodiny(hodiny) {}
  // Hands ownership of each new player to the caller but keeps a plain pointer to the latest one,
  // so the test can read its reports.
  std::unique_ptr<MediaPlayer> createPlayer() override {
    auto p = std::make_unique<ZaznamovyPrehravac>(m_hodiny);
    player = p.get();
    return p;
  }
  ZaznamovyPrehravac* player = nullptr;

 private:
  const MonotonicClock& m_hodiny;
};

// The real media stack through the window: a generated WAV plays (silently, without a
// sound device), the clock follows it and taps land where the music was. A stack that
// cannot play here fails the test.
class SkutecnaHudba : public ::testing::TestWithParam<bool> {
 protected:
  SkutecnaHudba() {
    okno.nacist();
    wav = dir.filePath(QStringLiteral("show.wav"));
    EXPECT_TRUE(ZapsatWav(wav, 4000, [](qint64) { return true; }));
  }
  // The fake platform's environment, except for the music backend and the monotonic clock, which
  // become the logging real player and the elapsed clock. The fields follow Prostredi's member
  // order.
  Prostredi prostredi() {
    Prostredi p = platform.prostredi();
    return Prostredi{p.zpravy,         p.busy,     p.adresar, p.random,   p.clock,   p.soubory,
                     p.dialogySouboru, p.tiskarny, p.porty,   p.adaptery, p.seznamy, hudba,
                     p.dialogyHudby,   hodiny};
  }
  FakePlatform platform;
  // hodiny and hudba are declared before okno, whose initializer calls prostredi() and so needs
  // both built.
  ElapsedMonotonicClock hodiny;
  ZaznamovaHudba hudba{hodiny};
  HlavniModul modul;
  HlavniOkno okno{modul, prostredi()};
  QTemporaryDir dir;
  QString wav;
};

TEST_P(SkutecnaHudba, HodinySledujiSkladbuAKlepnutiSePrevezmou) {
  // true answers Yes to the closing question, and false answers No.
  const bool prevzit = GetParam();
  platform.dialogyHudby.expectOpen(wav);
  platform.zpravy.expectBox(kPrevzit, kTitulekOtazky, prevzit ? Answer::Yes : Answer::No);
  std::vector<qint64> ocekavane;
  ASSERT_TRUE(ObslouzitModalniOkno<OknoZkousky>(
      [this] { okno.MenuZkouskaProgramu()->trigger(); },
      [&](OknoZkousky& z) {
        QTest::mouseClick(z.TlacitkoHudba(), Qt::LeftButton);
        // The real stack loads while events are processed, so the test waits up to 5 s for the
        // window to have music.
        ASSERT_TRUE(QTest::qWaitFor([&] { return z.maHudbu(); }, 5000))
            << "the media stack did not load a plain WAV: " << z.TextStav()->text().toStdString();
        z.VolbaZapisKlepanim()->setChecked(true);
        QTest::keyClick(&z, Qt::Key_Space);
        ZaznamovyPrehravac* p = hudba.player;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !p->hlaseni.empty() && p->pozice() >= 800; }, 3000))
            << "the player does not run here: " << p->hlaseni.size() << " reports";
        for (int i = 0; i < 3; ++i) {
          QTest::qWait(400);
          // The music position just before the tap: the rehearsal clock must be within 30 ms of
          // it, and the tap is expected there.
          const qint64 hudbaTed = p->pozice();
          EXPECT_NEAR(z.zkouska().cas(), hudbaTed, 30) << "the clock follows the music";
          QTest::keyClick(&z, Qt::Key_Return);
          ocekavane.push_back(hudbaTed);
        }
        ASSERT_EQ(z.zkouska().klepnuti().size(), 3u);
        QTest::keyClick(&z, Qt::Key_Escape);
      }));
  // The taps went to firings 01 to 03 in order. When taken over, each must lie within 50 ms of the
  // logged position, which allows for up to 25 ms of rounding to the 50 ms step.
  for (int i = 0; i < 3; ++i) {
    const qint64 zapsano = *CasOdpaluMs(modul.odpaly[i + 1].time.live);
    if (prevzit)
      EXPECT_NEAR(zapsano, ocekavane[i], 50) << "firing " << i + 1;
    else
      EXPECT_EQ(modul.odpaly[i + 1].time.live, QStringLiteral("------"));
  }
}

// Cases are named Ano and Ne after the answer given.
INSTANTIATE_TEST_SUITE_P(AnoNe, SkutecnaHudba, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Ano" : "Ne"; });

}  // namespace

namespace {

// The clock is drawn with the display's own digit images of the style, at twice their size.
TEST(CiferniHodiny, CisliceZnakoveSadyVeDvojnasobneVelikosti) {
  for (Styl styl : {Styl::Segmentovka, Styl::Font, Styl::Matice}) {
    CiferniHodiny hodiny(styl);
    hodiny.resize(hodiny.sizeHint());
    hodiny.nastavitCas(QStringLiteral("120345"));
    const QImage obraz = hodiny.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The character images of the same style, drawn at the clock's scale, to compare with the
    // grab.
    const ZnakovaSada sada = NakreslitZnakovouSadu(styl, CiferniHodiny::Meritko);
    // The third character, after two digits and a colon, is the "0".
    const int x = (2 * Geometrie::SirkaZnaku + Geometrie::SirkaDvojtecky) * CiferniHodiny::Meritko;
    QImage nula = sada.cislice(0).convertToFormat(QImage::Format_RGB32);
    nula.setDevicePixelRatio(1);
    EXPECT_EQ(obraz.copy(x, 0, nula.width(), nula.height()), nula) << static_cast<int>(styl);
    // The first character is a 1, so the same crop at the left edge must differ; this stops an
    // image that matches everywhere from passing.
    EXPECT_NE(obraz.copy(0, 0, nula.width(), nula.height()), nula) << static_cast<int>(styl);
  }
}

}  // namespace
