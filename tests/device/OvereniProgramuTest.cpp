/*
 * Tests the comparison of the on-screen firing table with a program read from the device, which is
 * indexed by firing number. Each parameterized case fills the screen rows and device slots it
 * names. It then checks the difference texts from PorovnatProgramy, that VyhodnotitOvereni agrees
 * on sameness and count, and that neither call alters the table. Two plain tests pin the hint and
 * the full message for an identical and a differing program.
 */
#include "device/OvereniProgramu.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// A new program on both sides, changed as each case says. The screen is given in display
// order (number and time per row), the device by firing number.
struct SrovnaniCase {
  const char* name;
  // The row is the display position, so a case can put any number on any row.
  std::vector<std::tuple<int, const char*, const char*>> obrazovka;  // row, number, time
  std::vector<std::pair<int, const char*>> zarizeni;                 // number, time
  QStringList rozdily;
};
void PrintTo(const SrovnaniCase& c, std::ostream* os) { *os << c.name; }

class SrovnaniTest : public ::testing::TestWithParam<SrovnaniCase> {};

TEST_P(SrovnaniTest, ListsTheDifferingItemsByFiringNumber) {
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  // Only the listed rows change; every other row keeps what NastavitVychoziOdpaly gave it.
  for (const auto& [radek, cislo, cas] : GetParam().obrazovka) {
    odpaly[radek].number.live = QString::fromLatin1(cislo);
    odpaly[radek].time.live = QString::fromLatin1(cas);
  }
  ProgramPodleCisel zarizeni;
  // Every number starts with no time, and index 0, the sequence interval, starts at zero. Cases
  // that touch neither side report no difference for them, so these starting values agree with the
  // default screen.
  zarizeni.fill(QStringLiteral("------"));
  zarizeni[0] = QStringLiteral("000000");
  for (const auto& [cislo, cas] : GetParam().zarizeni) zarizeni[cislo] = QString::fromLatin1(cas);
  // This copy is kept to prove afterwards that neither comparison changed the live table.
  const Odpaly pred = odpaly;

  QStringList rozdily;
  // Differences come out ordered by firing number, with the sequence interval first as SQ.
  for (const RozdilOdpalu& rozdil : PorovnatProgramy(ProgramNaObrazovce(odpaly), zarizeni))
    rozdily << TextRozdilu(rozdil);
  EXPECT_EQ(rozdily, GetParam().rozdily);

  const VysledekOvereni vysledek = VyhodnotitOvereni(odpaly, zarizeni);
  // The program counts as the same exactly when the case expects no difference lines.
  EXPECT_EQ(vysledek.shodny, GetParam().rozdily.isEmpty());
  EXPECT_EQ(vysledek.rozdily.size(), static_cast<size_t>(GetParam().rozdily.size()));
  for (int i = 0; i < PocetRadku; ++i) {
    EXPECT_EQ(odpaly[i].number.live, pred[i].number.live);
    EXPECT_EQ(odpaly[i].time.live, pred[i].time.live);
  }
}

// Screen rows sorted by time: 05 at 00:01:00, 03 at 00:02:00, 17 at 00:03:00, the rest in
// number order behind them.
std::vector<std::tuple<int, const char*, const char*>> serazenaDleCasu() {
  // Row 17 takes number 04, so the untimed rows still run in number order after the three timed
  // ones.
  std::vector<std::tuple<int, const char*, const char*>> radky = {
      {1, "05", "000100"}, {2, "03", "000200"}, {3, "17", "000300"},
      {4, "01", "------"}, {5, "02", "------"}, {17, "04", "------"}};
  return radky;
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, SrovnaniTest,
    ::testing::Values(SrovnaniCase{"identical",
                                   {{0, "00", "001500"}, {7, "07", "012345"}},
                                   {{0, "001500"}, {7, "012345"}},
                                   {}},
                      SrovnaniCase{"one_firing_differs",
                                   {{7, "07", "012345"}},
                                   {{7, "012340"}},
                                   {QStringLiteral("07: obrazovka 01:23:45, zařízení 01:23:40")}},
                      SrovnaniCase{"time_on_one_side_only",
                                   {{3, "03", "000500"}},
                                   {{12, "100000"}},
                                   {QStringLiteral("03: obrazovka 00:05:00, zařízení --:--:--"),
                                    QStringLiteral("12: obrazovka --:--:--, zařízení 10:00:00")}},
                      // The device keeps a firing uploaded at 00:00:00 as one without a time.
                      SrovnaniCase{"zero_time_after_an_upload",
                                   {{24, "24", "000000"}},
                                   {{24, "------"}},
                                   {QStringLiteral("24: obrazovka 00:00:00, zařízení --:--:--")}},
                      SrovnaniCase{"sequence_interval_differs",
                                   {{0, "00", "001000"}},
                                   {{0, "000500"}},
                                   {QStringLiteral("SQ: obrazovka 00:10:00, zařízení 00:05:00")}},
                      SrovnaniCase{"screen_sorted_by_time",
                                   serazenaDleCasu(),
                                   {{5, "000100"}, {3, "000200"}, {17, "000300"}},
                                   {}},
                      SrovnaniCase{"differences_in_number_order_whatever_the_screen_order",
                                   [] {
                                     // Adding row 0's interval makes the SQ line the first
                                     // difference, even though row 0 is listed last here.
                                     auto radky = serazenaDleCasu();
                                     radky.emplace_back(0, "00", "000005");
                                     return radky;
                                   }(),
                                   {{5, "000100"}, {3, "000205"}, {17, "000300"}, {2, "000100"}},
                                   {QStringLiteral("SQ: obrazovka 00:00:05, zařízení 00:00:00"),
                                    QStringLiteral("02: obrazovka --:--:--, zařízení 00:01:00"),
                                    QStringLiteral("03: obrazovka 00:02:00, zařízení 00:02:05")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OvereniProgramuTest, SameProgramNamesItsChecksum) {
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  // Comparing the default table with its own export must report a match.
  const VysledekOvereni vysledek = VyhodnotitOvereni(odpaly, ProgramNaObrazovce(odpaly));
  EXPECT_TRUE(vysledek.shodny);
  EXPECT_EQ(
      vysledek.napoveda,
      QStringLiteral("Program v odpalovacím zařízení DVX09 je shodný s programem na obrazovce."));
  // The message is the hint, then a carriage return, then the checksum line.
  EXPECT_EQ(vysledek.zprava,
            QStringLiteral("Program v odpalovacím zařízení DVX09 je shodný s programem na "
                           "obrazovce.\rKontrolní součet programu: E4C4"));
}

TEST(OvereniProgramuTest, DifferentProgramListsEveryDifferenceOnItsOwnLine) {
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  // A screen time of 00:00:00 against no time on the device mirrors what the device keeps after
  // uploading a zero time.
  odpaly[9].time.live = QStringLiteral("000000");
  ProgramPodleCisel zarizeni = ProgramNaObrazovce(odpaly);
  zarizeni[0] = QStringLiteral("000100");
  zarizeni[9] = QStringLiteral("------");
  const VysledekOvereni vysledek = VyhodnotitOvereni(odpaly, zarizeni);
  EXPECT_FALSE(vysledek.shodny);
  EXPECT_EQ(
      vysledek.napoveda,
      QStringLiteral("Program v odpalovacím zařízení DVX09 se liší od programu na obrazovce !"));
  // A differing program ends the first sentence with a colon and puts each difference on its own
  // carriage-return line, SQ before 09.
  EXPECT_EQ(vysledek.zprava,
            QStringLiteral("Program v odpalovacím zařízení DVX09 se liší od programu na "
                           "obrazovce:\rSQ: obrazovka 00:00:00, zařízení 00:01:00\r09: obrazovka "
                           "00:00:00, zařízení --:--:--"));
}

}  // namespace
