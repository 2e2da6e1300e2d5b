/*
 * Tests the two font helpers: NajitPismo, which picks a family from the printer's font list, and
 * NajitVelikostPisma, which finds a point size at which a sample text fits a box on a
 * RecordingPrinter. Each is a table of named cases, one per edge.
 */
#include "print/PismaTisku.h"
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>

namespace {

struct HledanePismo {
  const char* name;
  QStringList pisma;
  QString hledane;
  QString nalezene;
};
void PrintTo(const HledanePismo& p, std::ostream* os) { *os << p.name; }

class NajitPismoTest : public ::testing::TestWithParam<HledanePismo> {};

// The result is the list entry as the printer spells it, blanks and case included, or an empty
// string when nothing matches. A "ce" family wins over its base family wherever either stands in
// the list, and a name must match whole, so "Times" and "Times New Roman CE Bold" do not count.
TEST_P(NajitPismoTest, FindsTheFontAsThePrinterSpellsIt) {
  EXPECT_EQ(NajitPismo(GetParam().pisma, GetParam().hledane), GetParam().nalezene);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, NajitPismoTest,
    ::testing::Values(
        HledanePismo{"CaseAndBlanksIgnored",
                     {"Arial", "  TIMES New Roman ce "},
                     "times new roman ce",
                     "  TIMES New Roman ce "},
        HledanePismo{"CeVariantBeforeBaseFamily",
                     {"Times New Roman", "Times New Roman CE"},
                     "times new roman ce",
                     "Times New Roman CE"},
        HledanePismo{"BaseFamilyWhereCeIsMissing",
                     {"Arial", "courier new"},
                     "courier new ce",
                     "courier new"},
        HledanePismo{
            "NoPartialMatch", {"Times New Roman CE Bold", "Times"}, "times new roman ce", ""},
        HledanePismo{"NeitherOffered", {"DejaVu Sans", "Liberation Serif"}, "courier new ce", ""},
        HledanePismo{"EmptyList", {}, "times new roman ce", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct Velikost {
  const char* name;
  QSizeF meze;
  int od;
  int ocekavana;
};
void PrintTo(const Velikost& p, std::ostream* os) { *os << p.name; }

class NajitVelikostPismaTest : public ::testing::TestWithParam<Velikost> {};

// "MM" on the recording printer is 10 pixels wide and 10 tall per point.
TEST_P(NajitVelikostPismaTest, TakesTheLastSizeThatFits) {
  PrintRecording recording;
  RecordingPrinter tiskarna(recording, QSize(4960, 7016));
  const int velikost =
      NajitVelikostPisma(tiskarna, QStringLiteral("MM"), GetParam().meze, GetParam().od);
  // Worked: a width of 55 allows size 5 (50 px) but not 6 (60 px); sizes stop at 128 even where
  // 5000 px would allow more; when the starting size already fails the result is 1, never 0.
  EXPECT_EQ(velikost, GetParam().ocekavana);
  // The printer is left set to the size returned, not to the first size that failed.
  EXPECT_EQ(tiskarna.fontSize(), GetParam().ocekavana);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NajitVelikostPismaTest,
                         ::testing::Values(Velikost{"WidthLimits", QSizeF(55, 1000), 2, 5},
                                           Velikost{"HeightLimits", QSizeF(1000, 72), 2, 7},
                                           Velikost{"ExactFitStillFits", QSizeF(50, 50), 2, 5},
                                           Velikost{"EverySizeFits", QSizeF(5000, 5000), 2, 128},
                                           Velikost{"FirstSizeTooBig", QSizeF(15, 15), 2, 1},
                                           Velikost{"NothingFitsNeverZero", QSizeF(5, 5), 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
