/*
 * Tests the firing table's sort. Each case builds a default table, gives some firings a time,
 * sorts in a mode and compares the resulting order of firing numbers with an expected list. After
 * each sort the tests check the table's invariants: row 0 is never moved, every firing keeps its
 * own time and no staging value is left behind.
 */
#include "state/Trideni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A table in the default state with some firings given a time (number -> time).
Odpaly programS(const std::map<int, QString>& casy) {
  // Defaults come first, so firings without a given time keep the value the defaults give them.
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  for (const auto& [cislo, cas] : casy) odpaly[cislo].time.live = cas;
  return odpaly;
}

// Reads rows 1 to PocetRadku-1; row 0 is left out because it is not part of the sort.
std::vector<int> poradiCisel(const Odpaly& odpaly) {
  std::vector<int> cisla;
  for (int i = 1; i < PocetRadku; ++i) cisla.push_back(odpaly[i].number.live.toInt());
  return cisla;
}

// `zacatek`, then every other firing number 1..24 in ascending order.
std::vector<int> zbytekOd(std::vector<int> zacatek) {
  // The search runs over a copy of the start list, so numbers appended in this loop are never
  // matched. Example: {3, 1, 4, 2} gives 3, 1, 4, 2, 5, 6, ..., 24.
  const std::vector<int> uvedena = zacatek;
  for (int i = 1; i <= 24; ++i)
    if (std::find(uvedena.begin(), uvedena.end(), i) == uvedena.end()) zacatek.push_back(i);
  return zacatek;
}

// Checks every row including row 0, since a sort must leave no staging value or "XXXXXX" time
// anywhere.
void ocekavatCistouTabulku(const Odpaly& odpaly) {
  for (int i = 0; i < PocetRadku; ++i) {
    EXPECT_TRUE(odpaly[i].number.staging.isEmpty()) << "row " << i;
    EXPECT_TRUE(odpaly[i].time.staging.isEmpty()) << "row " << i;
    EXPECT_NE(odpaly[i].time.live, QLatin1String("XXXXXX")) << "row " << i;
  }
  EXPECT_EQ(odpaly[0].number.live, QLatin1String("00"));
}

struct SortCase {
  const char* name;
  std::map<int, QString> casy;
  std::vector<int> ocekavanePoradi;
};

// gtest calls this to print a case in failure output, so only its name is shown.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class TrideniDleCasu : public ::testing::TestWithParam<SortCase> {};

TEST_P(TrideniDleCasu, OrdersByTimeStablyWithEmptyFiringsLast) {
  Odpaly odpaly = programS(GetParam().casy);
  // Row 0 gets a non-default time so that the check below can tell whether the sort moved or reset
  // it.
  odpaly[0].time.live = QStringLiteral("001500");
  // Mode "2" sorts by time. Firings with equal times stay in number order, and firings without a
  // time go after all timed ones.
  SetriditOdpaly(odpaly, QStringLiteral("2"));
  EXPECT_EQ(poradiCisel(odpaly), GetParam().ocekavanePoradi);
  EXPECT_EQ(odpaly[0].time.live, QLatin1String("001500"));
  ocekavatCistouTabulku(odpaly);
  // Each firing keeps its own time.
  for (int i = 1; i < PocetRadku; ++i) {
    const int cislo = odpaly[i].number.live.toInt();
    const auto it = GetParam().casy.find(cislo);
    // Firings without a time in the case must still hold the default "------", so rows are moved
    // whole and not rebuilt.
    EXPECT_EQ(odpaly[i].time.live,
              it == GetParam().casy.end() ? QStringLiteral("------") : it->second);
  }
}

// In equal_times_keep_order_and_empty_last, firing 3 (000500) comes first, then 1 and 4 (both
// 001000) in their original order, then 2 and the other untimed firings in ascending order.
INSTANTIATE_TEST_SUITE_P(Cases, TrideniDleCasu,
                         ::testing::Values(SortCase{"all_empty_keep_order", {}, zbytekOd({})},
                                           SortCase{"equal_times_keep_order_and_empty_last",
                                                    {{1, "001000"}, {3, "000500"}, {4, "001000"}},
                                                    zbytekOd({3, 1, 4, 2})},
                                           SortCase{"empty_after_largest_time",
                                                    {{24, "995995"}, {2, "000000"}},
                                                    zbytekOd({2, 24})},
                                           SortCase{"reverse_times",
                                                    {{1, "000300"}, {2, "000200"}, {3, "000100"}},
                                                    zbytekOd({3, 2, 1})}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Trideni, EmptyFiringSortsAfterLargestValidTime) {
  Odpaly odpaly = programS({{1, "------"}, {2, "995995"}});
  SetriditOdpaly(odpaly, QStringLiteral("2"));
  EXPECT_EQ(odpaly[1].number.live, QLatin1String("02"));
  // "------" maps to 1000000, one above the value of "995995", so an empty firing sorts after even
  // the largest time in the table.
  EXPECT_EQ(HodnotaCasuProTrideni(QStringLiteral("------")), 1000000);
  EXPECT_EQ(HodnotaCasuProTrideni(QStringLiteral("995995")), 995995);
}

TEST(Trideni, ByTimeThenByNumberRestoresFiringOrder) {
  Odpaly odpaly = programS({{5, "000100"}, {9, "000050"}, {17, "010000"}});
  SetriditOdpaly(odpaly, QStringLiteral("2"));
  // This assertion makes sure the time sort really changed the order, so the number sort below has
  // something to restore.
  ASSERT_NE(poradiCisel(odpaly), zbytekOd({}));
  SetriditOdpaly(odpaly, QStringLiteral("1"));
  EXPECT_EQ(poradiCisel(odpaly), zbytekOd({}));
  // After sorting back by number, row n again holds firing n, still with the time it was given.
  EXPECT_EQ(odpaly[5].time.live, QLatin1String("000100"));
  EXPECT_EQ(odpaly[9].time.live, QLatin1String("000050"));
  ocekavatCistouTabulku(odpaly);
}

TEST(Trideni, AnyModeOtherThanOneSortsByTime) {
  Odpaly odpaly = programS({{2, "000100"}});
  // Any mode other than "1" sorts by time, so firing 2, the only one with a time, moves to row 1.
  SetriditOdpaly(odpaly, QStringLiteral("7"));
  EXPECT_EQ(odpaly[1].number.live, QLatin1String("02"));
}

TEST(Trideni, DefaultsAreSequenceZeroAndEmptyFirings) {
  Odpaly odpaly;
  // A stray staging value set before the reset checks that NastavitVychoziOdpaly clears staging
  // too.
  odpaly[3].number.staging = QStringLiteral("x");
  NastavitVychoziOdpaly(odpaly);
  EXPECT_EQ(odpaly[0].number.live, QLatin1String("00"));
  EXPECT_EQ(odpaly[0].time.live, QLatin1String("000000"));
  // Firing numbers are two digits wide and zero-padded.
  EXPECT_EQ(odpaly[7].number.live, QLatin1String("07"));
  EXPECT_EQ(odpaly[24].time.live, QLatin1String("------"));
  ocekavatCistouTabulku(odpaly);
}

}  // namespace
