/*
 * Checks the time helpers of the rehearsal: rounding of milliseconds to 50 ms steps, the six-digit
 * firing time "mmssdd" read both ways, the signed "mm:ss:hh" text, and the mapping of
 * window-system event timestamps onto the program's clock. The rounding cases run as one
 * parameterized test over a table, and each row is named by its own field so that a failure names
 * its case.
 */
#include "zkouska/CasUdalosti.h"
#include "zkouska/CasZkousky.h"

#include <gtest/gtest.h>

namespace {

// One rounding case holds a name for the test and for printing, an input in milliseconds, and the
// expected six digits for minutes, seconds and hundredths.
struct Zaokrouhleni {
  const char* nazev;
  qint64 ms;
  const char* cas;  // "mmssdd", or "" when refused
};

// Makes gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const Zaokrouhleni& c, std::ostream* os) { *os << c.nazev; }

class ZaokrouhleniKlepnuti : public ::testing::TestWithParam<Zaokrouhleni> {};

TEST_P(ZaokrouhleniKlepnuti, NaNejblizsichPetSetin) {
  const Zaokrouhleni& p = GetParam();
  // A refused time has no value, so value_or gives an empty string, which is compared with the
  // table's empty entry.
  const auto cas = CasOdpaluZMs(p.ms);
  EXPECT_EQ(cas.value_or(QString()), QString::fromLatin1(p.cas));
}

// Rounding goes to the nearest 50 ms, with halves going up: 24 gives 0, 25 gives 50 (05
// hundredths), and 1075 gives 1100. Minutes are not folded into hours: 3723456 rounds to 3723450,
// which is 62 min 03.45 s, "620345". NejvetsiCasMs + 24 still rounds down to the largest text,
// 99:59.95, and one millisecond more is refused.
INSTANTIATE_TEST_SUITE_P(Tabulka, ZaokrouhleniKlepnuti,
                         ::testing::Values(Zaokrouhleni{"nula", 0, "000000"},
                                           Zaokrouhleni{"pod_polovinou", 24, "000000"},
                                           Zaokrouhleni{"polovina_nahoru", 25, "000005"},
                                           Zaokrouhleni{"presne_krok", 50, "000005"},
                                           Zaokrouhleni{"pod_polovinou_kroku", 1074, "000105"},
                                           Zaokrouhleni{"polovina_kroku", 1075, "000110"},
                                           Zaokrouhleni{"pres_minutu", 59990, "010000"},
                                           Zaokrouhleni{"dlouha_show", 3723456, "620345"},
                                           Zaokrouhleni{"nejvetsi", NejvetsiCasMs + 24, "995995"},
                                           Zaokrouhleni{"za_nejvetsim", NejvetsiCasMs + 25, ""},
                                           Zaokrouhleni{"zaporna_polovina", -25, ""}),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(CasZkousky, ZaokrouhleniOdNulyNaObeStrany) {
  // Halves round away from zero on both sides: -1075 becomes -1100, while -1074, only 24 ms from
  // -1050, becomes -1050.
  EXPECT_EQ(ZaokrouhlitNaKrok(-1075), -1100);
  EXPECT_EQ(ZaokrouhlitNaKrok(-1074), -1050);
  EXPECT_EQ(ZaokrouhlitNaKrok(1075), 1100);
}

TEST(CasZkousky, CasOdpaluVMilisekundach) {
  // 01 min, 23 s and 45 hundredths give 60000 + 23000 + 450 = 83450 ms. The dashes, 60 seconds and
  // a four-digit string all give no value.
  EXPECT_EQ(CasOdpaluMs(QStringLiteral("012345")), 83450);
  EXPECT_EQ(CasOdpaluMs(QStringLiteral("000000")), 0);
  EXPECT_FALSE(CasOdpaluMs(QStringLiteral("------")));
  EXPECT_FALSE(CasOdpaluMs(QStringLiteral("006000")));
  EXPECT_FALSE(CasOdpaluMs(QStringLiteral("0100")));
}

TEST(CasZkousky, TextHodinATamZpet) {
  // The text keeps only whole hundredths, so the last 9 ms of 83459 are dropped, not rounded.
  // Parsing allows surrounding spaces and a leading minus, but it needs two digits in each of the
  // three fields and seconds below 60.
  EXPECT_EQ(TextCasu(83459), QStringLiteral("01:23:45"));
  EXPECT_EQ(TextCasu(-5000), QStringLiteral("-00:05:00"));
  EXPECT_EQ(CasZTextu(QStringLiteral("01:23:45")), 83450);
  EXPECT_EQ(CasZTextu(QStringLiteral(" -00:05:00 ")), -5000);
  for (const char* spatne : {"1:23:45", "01:63:45", "01:23", "01:23:4x", ""})
    EXPECT_FALSE(CasZTextu(QString::fromLatin1(spatne))) << spatne;
}

TEST(CasUdalosti, RazitkoUdalostiNaHodinachProgramu) {
  CasUdalosti cas;
  // The window system's clock is 5000 ms behind ours; the first event was handled after
  // 30 ms, the second after 2 ms: the offset learns the quicker one.
  EXPECT_EQ(cas.okamzik(10000, 15030), 15030);
  EXPECT_EQ(cas.okamzik(10500, 15502), 15502);
  // The offset so far is min(5030, 5002) = 5002, so 11000 lands at 16002 rather than at its
  // handling time of 16040, and 12000 lands at 17002.
  EXPECT_EQ(cas.okamzik(11000, 16040), 16000 + 2);
  // A key press handled 300 ms late is placed at its own moment.
  EXPECT_EQ(cas.okamzik(12000, 17302), 17002);
  // No timestamp, or a clock that restarted: the moment of handling.
  EXPECT_EQ(cas.okamzik(0, 18000), 18000);
  // Timestamp 5 lies below the earlier 12000, and the result is the handling moment 19000, not 5
  // plus the learned offset.
  EXPECT_EQ(cas.okamzik(5, 19000), 19000);
}

}  // namespace
