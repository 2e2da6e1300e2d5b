/*
 * Runs PlatnyCas, which returns 1 or 0, on each named six-character time text: all dashes or
 * digits within range are accepted. Texts of the wrong length, partial dashes, letters or spaces
 * are refused.
 */
#include "config/PlatnyCas.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* name;
  const char* text;
  int expected;
};

class PlatnyCasTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlatnyCasTest, ChecksEveryPlace) {
  EXPECT_EQ(PlatnyCas(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// The fourth argument names each instance after its case, so a failure reports e.g. hundredths_7.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatnyCasTest,
    ::testing::Values(Case{"no_time", "------", 1}, Case{"zero", "000000", 1},
                      Case{"largest", "995995", 1}, Case{"tens_of_seconds_6", "006000", 0},
                      Case{"hundredths_7", "000007", 0}, Case{"hundredths_5", "000005", 1},
                      Case{"short", "00000", 0}, Case{"long", "0000000", 0}, Case{"empty", "", 0},
                      Case{"partial_dashes", "00--00", 0}, Case{"five_dashes", "-----", 0},
                      Case{"letter", "0a0000", 0}, Case{"space", " 00000", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
