/*
 * Checks SpocitatGeometrii against hand-worked page layouts, one named gtest parameter per page
 * size, comparing every expected value within 1e-6. The expected numbers follow one pattern: UW
 * and UH are 90% of the page sides, L and T 5%, R = L + UW and B = T + UH, HB is 5% of UH rounded,
 * TW is 95% of UW and TH 95% of UH − HB, each centred in its space, and C1, C2, C3 are 7%, 21% and
 * 72% of TW.
 */
#include "print/GeometrieStranky.h"

#include <gtest/gtest.h>

namespace {

struct OcekavanaGeometrie {
  const char* name;
  QSize page;
  // Worked for A4 at 600 dpi: TL = 248 + (4464 − 4240.8) / 2 = 359.6, and TT = 350.8 + 316 +
  // (5998.4 − 5698.48) / 2 = 816.76.
  double UW, UH, L, T, R, B, HB, TW, TH, TL, TT, C1, C2, C3;
};
void PrintTo(const OcekavanaGeometrie& p, std::ostream* os) { *os << p.name; }

class GeometrieStrankyTest : public ::testing::TestWithParam<OcekavanaGeometrie> {};

TEST_P(GeometrieStrankyTest, FramesNinetyPercentAndCentresTheTable) {
  const OcekavanaGeometrie& e = GetParam();
  const GeometrieStranky g = SpocitatGeometrii(e.page);
  EXPECT_NEAR(g.UW, e.UW, 1e-6);
  EXPECT_NEAR(g.UH, e.UH, 1e-6);
  EXPECT_NEAR(g.L, e.L, 1e-6);
  EXPECT_NEAR(g.T, e.T, 1e-6);
  EXPECT_NEAR(g.R, e.R, 1e-6);
  EXPECT_NEAR(g.B, e.B, 1e-6);
  EXPECT_NEAR(g.HB, e.HB, 1e-6);
  EXPECT_NEAR(g.TW, e.TW, 1e-6);
  EXPECT_NEAR(g.TH, e.TH, 1e-6);
  EXPECT_NEAR(g.TL, e.TL, 1e-6);
  EXPECT_NEAR(g.TT, e.TT, 1e-6);
  // RH is not in the table: 27 equal rows fill TH, so on A4 it is 5698.48 / 27 ≈ 211.05.
  EXPECT_NEAR(g.RH, e.TH / 27, 1e-6);
  EXPECT_NEAR(g.C1, e.C1, 1e-6);
  EXPECT_NEAR(g.C2, e.C2, 1e-6);
  EXPECT_NEAR(g.C3, e.C3, 1e-6);

  // Columns follow each other and the last row ends at the table's bottom edge.
  EXPECT_NEAR(g.levyOkrajSloupce(2) + g.sirkaSloupce(2), g.TL + g.TW, 1e-6);
  // Row index 27 is one past the last row, 26.
  EXPECT_NEAR(g.horniOkrajRadku(27), g.TT + g.TH, 1e-6);
}

// A4 at 600 dpi; title bands of 315.72 and 90.18 pixels are rounded to whole pixels.
INSTANTIATE_TEST_SUITE_P(
    Pages, GeometrieStrankyTest,
    ::testing::Values(
        OcekavanaGeometrie{"A4At600Dpi", QSize(4960, 7016), 4464, 6314.4, 248, 350.8, 4712, 6665.2,
                           316, 4240.8, 5698.48, 359.6, 816.76, 296.856, 890.568, 3053.376},
        OcekavanaGeometrie{"SmallestAccepted", QSize(1000, 1000), 900, 900, 50, 50, 950, 950, 45,
                           855, 812.25, 72.5, 116.375, 59.85, 179.55, 615.6},
        OcekavanaGeometrie{"TitleBandRoundedDown", QSize(1000, 2004), 900, 1803.6, 50, 100.2, 950,
                           1903.8, 90, 855, 1627.92, 72.5, 233.04, 59.85, 179.55, 615.6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
