/*
 * Tests the rehearsal of a firing program on a manual clock: the order and state of each firing,
 * blinking, pausing, nudging and stopping, recording times by tapping with undo, and writing
 * tapped times back into the program. Each test builds a Zkouska from the fixture's rows and moves
 * the clock by hand. The assertions show a time string such as 000100 being reached at 1000 ms.
 */
#include "zkouska/Zkouska.h"

#include "support/FakeMedia.h"

#include <gtest/gtest.h>

namespace {

// A program in display order, as the main window sorted it: firing 05 first.
struct ZkouskaProgramu : ::testing::Test {
  // Starts from the default rows and overwrites six of them. Row 5 gets a dash time, so firing 04
  // has no time and stays out of the rehearsal. Firings 01 and 03 share a time, which tests the
  // order of ties.
  ZkouskaProgramu() {
    NastavitVychoziOdpaly(odpaly);
    nastavit(1, "05", "000150");
    nastavit(2, "01", "000100");
    nastavit(3, "02", "000000");
    nastavit(4, "03", "000100");
    nastavit(5, "04", "------");
    nastavit(24, "24", "000300");
  }
  void nastavit(int radek, const char* cislo, const char* cas) {
    odpaly[radek].number.live = QString::fromLatin1(cislo);
    odpaly[radek].time.live = QString::fromLatin1(cas);
  }
  // Returns the firing numbers in the rehearsal's order. stavy reads every state at one shared
  // moment, so the states it returns fit together.
  std::vector<int> cisla(const Zkouska& z) const {
    std::vector<int> c;
    for (const OdpalZkousky& o : z.odpaly()) c.push_back(o.cislo);
    return c;
  }
  std::vector<StavOdpalu> stavy(Zkouska& z) {
    std::vector<StavOdpalu> s;
    const qint64 t = z.cas();
    for (std::size_t i = 0; i < z.odpaly().size(); ++i) s.push_back(z.stav(i, t));
    return s;
  }

  Odpaly odpaly;
  ManualClock clock;
};

using S = StavOdpalu;

TEST_F(ZkouskaProgramu, OdpalyPodleCasuSeStavyVPoradi) {
  // The third argument is 1 here and 23 in the tap test; the tap tests show the first tap being
  // written to the firing with that number.
  Zkouska z(odpaly, 1, clock);
  // Every firing but those without a time; equal times by number.
  EXPECT_EQ(cisla(z), (std::vector<int>{2, 1, 3, 5, 24}));
  // Both firings at the earliest time are Dalsi together. Firing 02, at zero, is Nevystreli from
  // the start.
  EXPECT_EQ(stavy(z), (std::vector<S>{S::Nevystreli, S::Dalsi, S::Dalsi, S::Ceka, S::Ceka}));
  z.spustitNeboPozastavit();
  clock.advance(999);
  EXPECT_EQ(stavy(z), (std::vector<S>{S::Nevystreli, S::Dalsi, S::Dalsi, S::Ceka, S::Ceka}));
  clock.advance(1);
  // At exactly 1000 ms both firings at 000100 count as fired, and firing 05 becomes the next one.
  EXPECT_EQ(stavy(z),
            (std::vector<S>{S::Nevystreli, S::Vystreleno, S::Vystreleno, S::Dalsi, S::Ceka}));
  // Index 1 is firing 01. It blinks at its firing moment, is dark one DelkaBliknuti later, and is
  // still dark once TrvaniBlikani has also passed.
  EXPECT_TRUE(z.blika(1, z.cas()));
  clock.advance(Zkouska::DelkaBliknuti);
  EXPECT_FALSE(z.blika(1, z.cas()));
  clock.advance(Zkouska::TrvaniBlikani);
  EXPECT_FALSE(z.blika(1, z.cas()));
  clock.advance(10000);
  // The firing at 00:00:00 never fires.
  EXPECT_EQ(stavy(z), (std::vector<S>{S::Nevystreli, S::Vystreleno, S::Vystreleno, S::Vystreleno,
                                      S::Vystreleno}));
  EXPECT_FALSE(z.blika(0, z.cas()));
}

TEST_F(ZkouskaProgramu, PauzaPosunyAZastaveni) {
  Zkouska z(odpaly, 1, clock);
  z.spustitNeboPozastavit();
  clock.advance(1200);
  z.spustitNeboPozastavit();
  clock.advance(5000);
  // The rehearsal is paused at 1200 ms, so five seconds on the clock change nothing. Nudges of
  // +50, +50 and -50 then give 1250.
  EXPECT_EQ(z.cas(), 1200);
  z.posunout(50);
  z.posunout(50);
  z.posunout(-50);
  EXPECT_EQ(z.cas(), 1250);
  z.spustitNeboPozastavit();
  clock.advance(300);
  EXPECT_EQ(z.cas(), 1550);
  // Index 3 is firing 05, at 1500 ms. At 1500 it still counts as fired; at 1450 it is the next one
  // again.
  EXPECT_EQ(z.stav(3, z.cas()), S::Vystreleno);
  z.posunout(-50);
  EXPECT_EQ(z.stav(3, z.cas()), S::Vystreleno);
  z.posunout(-50);
  EXPECT_EQ(z.cas(), 1450);
  EXPECT_EQ(z.stav(3, z.cas()), S::Dalsi);
  z.zastavit();
  clock.advance(1000);
  // Stopping returns the time to zero, stops the clock and resets every state. A nudge below zero
  // leaves the time at zero.
  EXPECT_EQ(z.cas(), 0);
  EXPECT_FALSE(z.hodiny().bezi());
  EXPECT_EQ(stavy(z), (std::vector<S>{S::Nevystreli, S::Dalsi, S::Dalsi, S::Ceka, S::Ceka}));
  z.posunout(-50);
  EXPECT_EQ(z.cas(), 0);
}

TEST_F(ZkouskaProgramu, KlepnutiZapisujeDalsiOdpalyAVraciSe) {
  Zkouska z(odpaly, 23, clock);
  // A tap is refused while tap writing is off (Vypnuto) and while the clock is not running
  // (Nebezi).
  EXPECT_EQ(z.klepnout(clock.now()), Zkouska::Klepnuti::Vypnuto);
  z.nastavitZapisKlepanim(true);
  EXPECT_EQ(z.klepnout(clock.now()), Zkouska::Klepnuti::Nebezi);
  z.spustitNeboPozastavit();
  clock.advance(2024);
  EXPECT_EQ(z.klepnout(clock.now()), Zkouska::Klepnuti::Zapsano);
  // A key press handled 40 ms after it happened counts at its own moment: 3050, not 3090.
  clock.advance(1066);
  EXPECT_EQ(z.klepnout(clock.now() - 40), Zkouska::Klepnuti::Zapsano);
  // The tap at 2024 ms is stored as 000200 and the one at 3050 ms as 000305, for firings 23 and
  // then 24.
  EXPECT_EQ(z.klepnuti(), (std::vector<std::pair<int, QString>>{{23, QStringLiteral("000200")},
                                                                {24, QStringLiteral("000305")}}));
  // The list shows the tapped times at once, in time order.
  EXPECT_EQ(cisla(z), (std::vector<int>{2, 1, 3, 5, 23, 24}));
  EXPECT_TRUE(z.odpaly().back().klepnuto);
  // Firing 24 was the last one to tap, so a further tap gives ZaPoslednim. Each undo returns the
  // number it freed and makes it the next tap. Undoing 24 puts its time back to 3000.
  EXPECT_EQ(z.klepnout(clock.now()), Zkouska::Klepnuti::ZaPoslednim);
  EXPECT_EQ(z.vratitKlepnuti(), 24);
  EXPECT_EQ(z.dalsiKlepnuti(), 24);
  EXPECT_EQ(cisla(z), (std::vector<int>{2, 1, 3, 5, 23, 24}));
  EXPECT_EQ(z.odpaly().back().cas, 3000);
  EXPECT_EQ(z.vratitKlepnuti(), 23);
  // Once both taps are undone there is nothing left to return, and the next tap is 23 again.
  EXPECT_EQ(z.vratitKlepnuti(), std::nullopt);
  EXPECT_EQ(z.dalsiKlepnuti(), 23);
}

TEST_F(ZkouskaProgramu, PrevzetiZapiseJenKlepnuteCasy) {
  Zkouska z(odpaly, 2, clock);
  z.nastavitZapisKlepanim(true);
  z.spustitNeboPozastavit();
  clock.advance(4000);
  // The taps at 4000 ms and 5000 ms go to firings 02 and 03.
  z.klepnout(clock.now());
  clock.advance(1000);
  z.klepnout(clock.now());
  Odpaly pred = odpaly;
  // prevzit writes back only the tapped times. Every number and every other time stays as it was,
  // and every staging field ends up empty.
  z.prevzit(odpaly);
  for (int radek = 0; radek < PocetRadku; ++radek) {
    const QString& cislo = odpaly[radek].number.live;
    EXPECT_EQ(cislo, pred[radek].number.live);
    const QString ocekavany = cislo == QLatin1String("02")   ? QStringLiteral("000400")
                              : cislo == QLatin1String("03") ? QStringLiteral("000500")
                                                             : pred[radek].time.live;
    EXPECT_EQ(odpaly[radek].time.live, ocekavany) << "row " << radek;
    EXPECT_TRUE(odpaly[radek].number.staging.isEmpty());
    EXPECT_TRUE(odpaly[radek].time.staging.isEmpty());
  }
}

}  // namespace
