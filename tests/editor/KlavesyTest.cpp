/*
 * Checks how a Qt key and its modifiers become the editor's numeric key codes, and how a code
 * becomes a digit again. A table of cases runs through one parameterized test of kodKlavesy. The
 * optional top-row position lets a key that Qt names by an accented character count as a digit. A
 * separate test checks that cisliceKodu accepts only the two digit ranges.
 */
#include "editor/KodKlavesy.h"

#include <gtest/gtest.h>

namespace {

// Qt names a key by its character: the top row's "ě" of a Czech layout.
constexpr int kKlavesaECarka = 0x011A;

// One row of the key table. Its name becomes the test's name, and kod is the expected code, 0
// where the key has no code (Backspace, a letter, Tab).
struct KlavesaPripad {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifikatory;
  // The key's place in the top row when the layout tells it. The key named 0x011A gives 50 with
  // place 2 but 0 without one.
  std::optional<int> horniRada;
  int kod;
};

// Lets gtest print a failing case by its name instead of by its raw bytes.
std::ostream& operator<<(std::ostream& os, const KlavesaPripad& p) { return os << p.name; }

// clang-format off
const KlavesaPripad kKlavesy[] = {
  {"DigitRowZero",        Qt::Key_0, Qt::NoModifier, std::nullopt, 48},
  {"DigitRowNine",        Qt::Key_9, Qt::NoModifier, std::nullopt, 57},
  {"ShiftIsIgnored",      Qt::Key_7, Qt::ShiftModifier, std::nullopt, 55},
  {"KeypadZero",          Qt::Key_0, Qt::KeypadModifier, std::nullopt, 96},
  {"KeypadNine",          Qt::Key_9, Qt::KeypadModifier, std::nullopt, 105},
  {"Return",              Qt::Key_Return, Qt::NoModifier, std::nullopt, 13},
  {"KeypadEnter",         Qt::Key_Enter, Qt::KeypadModifier, std::nullopt, 13},
  {"Escape",              Qt::Key_Escape, Qt::NoModifier, std::nullopt, 27},
  {"Delete",              Qt::Key_Delete, Qt::NoModifier, std::nullopt, 46},
  {"KeypadDelete",        Qt::Key_Delete, Qt::KeypadModifier, std::nullopt, 46},
  {"Left",                Qt::Key_Left, Qt::NoModifier, std::nullopt, 37},
  {"Up",                  Qt::Key_Up, Qt::NoModifier, std::nullopt, 38},
  {"Right",               Qt::Key_Right, Qt::NoModifier, std::nullopt, 39},
  {"Down",                Qt::Key_Down, Qt::NoModifier, std::nullopt, 40},
  {"KeypadArrowWithoutNumLock", Qt::Key_Left, Qt::KeypadModifier, std::nullopt, 37},
  {"Backspace",           Qt::Key_Backspace, Qt::NoModifier, std::nullopt, 0},
  {"Letter",              Qt::Key_A, Qt::NoModifier, std::nullopt, 0},
  {"Tab",                 Qt::Key_Tab, Qt::NoModifier, std::nullopt, 0},
  {"CzechTopRowTwo",      kKlavesaECarka, Qt::NoModifier, 2, 50},
  {"CzechTopRowZero",     Qt::Key_Eacute, Qt::NoModifier, 0, 48},
  {"AccentWithoutKnownKey", kKlavesaECarka, Qt::NoModifier, std::nullopt, 0},
};
// clang-format on

class Klavesy : public ::testing::TestWithParam<KlavesaPripad> {};

TEST_P(Klavesy, MapToTheEditorsCodes) {
  const KlavesaPripad& p = GetParam();
  EXPECT_EQ(kodKlavesy(p.qtKey, p.modifikatory, p.horniRada), p.kod);
}

// The generator takes each row's name as the test's suffix, so every name in the table must be
// unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Editor, Klavesy, ::testing::ValuesIn(kKlavesy),
                         [](const auto& info) { return std::string(info.param.name); });

// Top-row digits have codes 48 to 57 and keypad digits 96 to 105, so 105 gives 105 − 96 = 9. The
// codes just outside each range (47, 58, 95, 106), Return's 13 and 0 give no digit.
TEST(KodKlavesy, DigitCodesOfBothRowsAndNothingElse) {
  EXPECT_EQ(cisliceKodu(48), 0);
  EXPECT_EQ(cisliceKodu(57), 9);
  EXPECT_EQ(cisliceKodu(96), 0);
  EXPECT_EQ(cisliceKodu(105), 9);
  for (int kod : {47, 58, 95, 106, 13, 0}) EXPECT_FALSE(cisliceKodu(kod)) << kod;
}

}  // namespace
