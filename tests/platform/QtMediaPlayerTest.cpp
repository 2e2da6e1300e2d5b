/*
 * Runs QtMediaPlayer, QtAudioDecoder and OnDemandMedia on WAV files generated into a temporary
 * folder. The player test loads a 1500 ms tone and waits for its length, then plays it to the end
 * and checks that the reported position advances at the pace of the clock. For a missing file and
 * a damaged one, the failure test expects exactly one reason and no load. The decoder feeds
 * ObalkaZvuku block by block, and its peaks must match where the generated file sounds and where
 * it is silent. OnDemandMedia must create both objects from the build's module folder and refuse
 * with a reason when given an empty folder.
 */
#include "platform/OnDemandMedia.h"
#include "platform/QtMediaPlayer.h"
#include "zkouska/ObalkaZvuku.h"

#include "support/GeneratedWav.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The real media stack on generated WAV files. This machine may have no sound device: the
// player must still load and run its position, and a stack that cannot play at all fails
// here rather than passing.
class SkutecnyPrehravac : public ::testing::Test {
 protected:
  // Writes `name` lasting ms milliseconds into the fixture's folder; zni says for each millisecond
  // whether it sounds, by default all of it.
  QString wav(
      const QString& name, qint64 ms,
      std::function<bool(qint64)> zni = [](qint64) { return true; }) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(ZapsatWav(path, ms, zni));
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(SkutecnyPrehravac, NacteAHrajeSPozicemi) {
  QtMediaPlayer player;
  qint64 delka = -1;
  QString chyba;
  std::vector<std::pair<qint64, qint64>> hlaseni;  // (elapsed, position)
  QElapsedTimer hodiny;
  player.onLoaded = [&](qint64 d) { delka = d; };
  player.onFailed = [&](const QString& r) { chyba = r; };
  player.onPosition = [&](qint64 p) { hlaseni.emplace_back(hodiny.elapsed(), p); };
  bool konec = false;
  player.onEnded = [&] { konec = true; };
  player.load(wav(QStringLiteral("ton.wav"), 1500));
  // Waits for either callback, so a failure ends the wait at once and the next assert prints it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return delka >= 0 || !chyba.isEmpty(); }, 5000));
  ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
  EXPECT_NEAR(delka, 1500, 20);
  hodiny.start();
  player.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return konec; }, 5000)) << "the track never ended";
  // The position runs with the time even without a sound device, reported now and then.
  ASSERT_GE(hlaseni.size(), 8u);
  // Reports a quarter and three quarters of the way through skip the start and the end, where
  // position and clock may differ; with 8 reports these are indexes 2 and 6.
  const auto [t1, p1] = hlaseni[hlaseni.size() / 4];
  const auto [t2, p2] = hlaseni[hlaseni.size() * 3 / 4];
  // Position milliseconds per elapsed milliseconds; 1.0 means the track advances at real time.
  EXPECT_NEAR(static_cast<double>(p2 - p1) / static_cast<double>(t2 - t1), 1.0, 0.1);
  EXPECT_NEAR(hlaseni.back().second, 1500, 30);
}

TEST_F(SkutecnyPrehravac, ChybejiciAPoskozenySouborSelzouSDuvodem) {
  QFile poskozeny(dir.filePath(QStringLiteral("poskozeny.wav")));
  ASSERT_TRUE(poskozeny.open(QIODevice::WriteOnly));
  // The length is given explicitly because the literal holds zero bytes, at which a length found
  // by scanning would stop.
  poskozeny.write("RIFF\x10\0\0\0WAVEfmt garbage garbage garbage", 40);
  poskozeny.close();
  for (const QString& path : {dir.filePath(QStringLiteral("chybi.wav")), poskozeny.fileName()}) {
    QtMediaPlayer player;
    QStringList chyby;
    bool nacteno = false;
    player.onFailed = [&](const QString& r) { chyby << r; };
    player.onLoaded = [&](qint64) { nacteno = true; };
    player.load(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chyby.isEmpty() || nacteno; }, 5000))
        << path.toStdString();
    // A short further wait lets a second failure or a late load arrive, so the checks below see
    // the final counts.
    QTest::qWait(100);
    EXPECT_FALSE(nacteno);
    ASSERT_EQ(chyby.size(), 1) << path.toStdString();
    EXPECT_FALSE(chyby.front().isEmpty());
  }
}

TEST_F(SkutecnyPrehravac, DekoderDodaObalkuNaSvychMistech) {
  QtAudioDecoder decoder;
  ObalkaZvuku obalka;
  bool hotovo = false;
  QString chyba;
  decoder.onBlock = [&](qint64 s, int r, int c, SampleFormat f, const void* d, int n) {
    obalka.pridat(s, r, c, f, d, n);
  };
  decoder.onFinished = [&](qint64 d) {
    obalka.dokoncit(d);
    hotovo = true;
  };
  decoder.onFailed = [&](const QString& r) { chyba = r; };
  decoder.decode(
      wav(QStringLiteral("davky.wav"), 3000, [](qint64 ms) { return ms < 1000 || ms >= 2000; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return hotovo || !chyba.isEmpty(); }, 10000));
  ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
  EXPECT_NEAR(obalka.delkaMs(), 3000, 20);
  // Each window keeps 100 ms away from the edges of the sounding and silent spans.
  EXPECT_GT(obalka.spicka(100, 900), 0.8);
  EXPECT_LT(obalka.spicka(1100, 1900), 0.01);
  EXPECT_GT(obalka.spicka(2100, 2900), 0.8);
}

TEST(OnDemandMedia, ModulSeNacteAzNaPozadaniANeniLiTakRekneProc) {
  OnDemandMedia media({QStringLiteral(DVX_MODULE_DIR)});
  EXPECT_FALSE(media.unavailable());
  EXPECT_TRUE(media.createPlayer());
  EXPECT_TRUE(media.createDecoder());
  QTemporaryDir prazdna;
  OnDemandMedia bez({prazdna.path()});
  ASSERT_TRUE(bez.unavailable());
  // unavailable() here holds the reason text, which must not be empty.
  EXPECT_FALSE(bez.unavailable()->isEmpty());
  EXPECT_FALSE(bez.createPlayer());
}

}  // namespace
