#include "zkouska/CasZkousky.h"
#include "zkouska/HodinyPredstaveni.h"
#include "zkouska/SledovaniPozice.h"

#include "support/FakeMedia.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A player on the fake clock reports its position every 50 to 100 ms at random; the
// shown time is sampled every millisecond.
struct HudbaNaHodinach : ::testing::Test {
  ManualClock clock;
  FakeMediaPlayer prehravac{clock};
  HodinyPredstaveni hodiny{clock};
  std::mt19937 nahoda{2026};
  qint64 predchozi = -1;
  qint64 nejvetsiOdchylka = 0;

  // Runs `ms` milliseconds; checks that the shown time never steps back and records how
  // far it strays from the show time of the music's position.
  void hrat(qint64 ms) {
    std::uniform_int_distribution<int> interval(50, 100);
    qint64 dalsiHlaseni = clock.now() + interval(nahoda);
    for (qint64 i = 0; i < ms; ++i) {
      clock.advance(1);
      if (clock.now() >= dalsiHlaseni) {
        prehravac.report();
        dalsiHlaseni = clock.now() + interval(nahoda);
      }
      const qint64 t = hodiny.cas();
      ASSERT_GE(t, predchozi) << "at " << clock.now();
      predchozi = t;
      if (prehravac.playing())
        nejvetsiOdchylka = std::max(nejvetsiOdchylka,
                                    std::abs(t - (hodiny.zacatekHudby() + prehravac.position())));
    }
  }
};

TEST_F(HudbaNaHodinach, CasSledujePoziciBezKrokuZpet) {
  prehravac.finishLoad(60000);
  hodiny.pripojitHudbu(&prehravac, 60000);
  hodiny.spustit();
  ASSERT_TRUE(prehravac.playing());
  hrat(5000);
  EXPECT_LE(nejvetsiOdchylka, 10);
  EXPECT_NEAR(hodiny.cas(), 5000, 10);
}

TEST_F(HudbaNaHodinach, PrehravacKteryZaostavaHodinyPocka) {
  prehravac.finishLoad(60000);
  hodiny.pripojitHudbu(&prehravac, 60000);
  hodiny.spustit();
  hrat(1000);
  // The player stalls for 200 ms (a slow disk); the clock holds until it catches up
  // instead of running away from the music or stepping back.
  prehravac.pause();
  clock.advance(200);
  prehravac.report();
  const qint64 zastaveno = hodiny.cas();
  prehravac.play();
  predchozi = zastaveno;
  nejvetsiOdchylka = 0;
  hrat(400);
  EXPECT_NEAR(hodiny.cas(), prehravac.position(), 10);
}

TEST_F(HudbaNaHodinach, SkokNeniVracenStarymHlasenim) {
  prehravac.finishLoad(60000);
  hodiny.pripojitHudbu(&prehravac, 60000);
  hodiny.spustit();
  hrat(1000);
  const qint64 predSkokem = prehravac.position();
  hodiny.nastavit(20000);
  EXPECT_TRUE(prehravac.calls.contains(QStringLiteral("seek 20000")));
  // A report that left the player before the jump arrives after it.
  prehravac.reportAt(predSkokem);
  EXPECT_GE(hodiny.cas(), 20000);
  predchozi = hodiny.cas();
  nejvetsiOdchylka = 0;
  hrat(2000);
  EXPECT_LE(nejvetsiOdchylka, 10);
  // A jump back is the operator's own and is shown at once.
  hodiny.nastavit(3000);
  EXPECT_EQ(hodiny.cas(), 3000);
}

TEST_F(HudbaNaHodinach, PredHudbouAPoNiBeziHodinySamy) {
  prehravac.finishLoad(2000);
  hodiny.nastavitZacatekHudby(1000);
  hodiny.pripojitHudbu(&prehravac, 2000);
  hodiny.spustit();
  EXPECT_FALSE(prehravac.playing());
  hrat(999);
  EXPECT_EQ(hodiny.cas(), 999);
  EXPECT_FALSE(prehravac.playing());
  hrat(1);
  // The clock reached the track's start: the music starts from its beginning.
  EXPECT_TRUE(prehravac.playing());
  EXPECT_EQ(prehravac.position(), 0);
  hrat(1500);
  EXPECT_NEAR(hodiny.cas(), 2500, 10);
  EXPECT_NEAR(prehravac.position(), 1500, 10);
  // The track ends at 3000; the show goes on on the monotonic clock.
  hrat(2000);
  EXPECT_NEAR(hodiny.cas(), 4500, 10);
}

TEST_F(HudbaNaHodinach, ShowZacinaUvnitrSkladby) {
  prehravac.finishLoad(10000);
  hodiny.nastavitZacatekHudby(-4000);
  hodiny.pripojitHudbu(&prehravac, 10000);
  hodiny.spustit();
  EXPECT_TRUE(prehravac.playing());
  EXPECT_EQ(prehravac.position(), 4000);
  hrat(1000);
  EXPECT_NEAR(hodiny.cas(), 1000, 10);
  hodiny.pozastavit();
  EXPECT_FALSE(prehravac.playing());
  const qint64 t = hodiny.cas();
  clock.advance(5000);
  EXPECT_EQ(hodiny.cas(), t);
}

TEST(SledovaniPozice, BezHlaseniBeziSMonotonnimiHodinami) {
  SledovaniPozice s;
  s.spustit(100);
  EXPECT_EQ(s.cas(350), 250);
  s.zastavit(400);
  EXPECT_EQ(s.cas(9000), 300);
  s.spustit(9000);
  EXPECT_EQ(s.cas(9010), 310);
  // A report behind the shown time holds it; one ahead moves it on.
  s.hlaseni(290, 9010);
  EXPECT_EQ(s.cas(9025), 310);
  EXPECT_EQ(s.cas(9030), 310);
  EXPECT_EQ(s.cas(9040), 320);
  s.hlaseni(400, 9040);
  EXPECT_EQ(s.cas(9041), 401);
}

}  // namespace
