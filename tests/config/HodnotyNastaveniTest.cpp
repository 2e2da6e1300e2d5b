/*
 * Tests the conversion between the stored configuration, whose entries indexed by Polozka hold
 * string values in current, and the values the settings dialog shows. NacistHodnotyNastaveni turns
 * stored values into shown ones and ZapsatHodnotyNastaveni writes them back; ZkontrolovatTimeout,
 * ZpravaOTimeoutu and FiltrovatTimeout handle the time-out box. The parametrized suites name each
 * generated test after its case's name field.
 */
#include "config/HodnotyNastaveni.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each case starts from the defaults and changes one entry, so the check sees only that entry's
// effect.
Konfigurace vychozi() {
  Konfigurace k;
  NastavitVychoziKonfiguraci(k);
  return k;
}

// --- Loading: what the dialog shows for a stored configuration. ---

struct LoadCase {
  const char* name;
  int polozka;
  const char* ulozeno;
  // Receives the shown values and checks the one field its case is about.
  std::function<void(const HodnotyNastaveni&)> check;
};

class LoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, ShowsStoredValue) {
  Konfigurace k = vychozi();
  k[GetParam().polozka].current = QString::fromUtf8(GetParam().ulozeno);
  GetParam().check(NacistHodnotyNastaveni(k));
}

// Stored values with no matching list item load as an empty text or no option: port 10, baud
// 19200, parity 1 or 2, stop bits 2, style 4. Speed 450 shows as 400 and only "1" ticks a switch.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadTest,
    ::testing::Values(
        LoadCase{"port_3", Polozka::Port, "3",
                 [](auto& h) { EXPECT_EQ(h.port, QStringLiteral("COM3")); }},
        LoadCase{"port_10_no_item", Polozka::Port, "10",
                 [](auto& h) { EXPECT_TRUE(h.port.isEmpty()); }},
        LoadCase{"port_empty", Polozka::Port, "", [](auto& h) { EXPECT_TRUE(h.port.isEmpty()); }},
        LoadCase{"baud_19200", Polozka::Rychlost, "19200",
                 [](auto& h) { EXPECT_TRUE(h.rychlost.isEmpty()); }},
        LoadCase{"parity_3_none", Polozka::Parita, "3",
                 [](auto& h) { EXPECT_EQ(h.parita, QStringLiteral("žádná")); }},
        LoadCase{"parity_2_mark_not_offered", Polozka::Parita, "2",
                 [](auto& h) { EXPECT_TRUE(h.parita.isEmpty()); }},
        LoadCase{"parity_1", Polozka::Parita, "1",
                 [](auto& h) { EXPECT_TRUE(h.parita.isEmpty()); }},
        LoadCase{"stop_bits_2_is_1_5", Polozka::StopBity, "2",
                 [](auto& h) { EXPECT_TRUE(h.stopBity.isEmpty()); }},
        LoadCase{"timeout_as_stored", Polozka::Timeout, "05",
                 [](auto& h) { EXPECT_EQ(h.timeout, QStringLiteral("05")); }},
        LoadCase{"style_2", Polozka::ZnakovaSada, "2",
                 [](auto& h) { EXPECT_EQ(h.znakovaSada, Styl::Font); }},
        LoadCase{"style_3", Polozka::ZnakovaSada, "3",
                 [](auto& h) { EXPECT_EQ(h.znakovaSada, Styl::Matice); }},
        LoadCase{"style_4_no_option", Polozka::ZnakovaSada, "4",
                 [](auto& h) { EXPECT_FALSE(h.znakovaSada.has_value()); }},
        LoadCase{"speed_0", Polozka::RychlostKurzoru, "0",
                 [](auto& h) { EXPECT_EQ(h.rychlostKurzoru, 0); }},
        LoadCase{"speed_beyond_bar", Polozka::RychlostKurzoru, "450",
                 [](auto& h) { EXPECT_EQ(h.rychlostKurzoru, 400); }},
        LoadCase{"switch_0", Polozka::PoEnteruDalsi, "0",
                 [](auto& h) { EXPECT_FALSE(h.poEnteruDalsi); }},
        LoadCase{"switch_2_is_not_ticked", Polozka::PoDeleteEnter, "2",
                 [](auto& h) { EXPECT_FALSE(h.poDeleteEnter); }},
        LoadCase{"switch_1", Polozka::RusitZmeny, "1", [](auto& h) { EXPECT_TRUE(h.rusitZmeny); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Defaults show port COM1, 9600, no parity, 8 data bits, 1 stop bit, time-out 2, speed 200, three
// switches ticked and rusitZmeny clear.
TEST(HodnotyNastaveni, DefaultsShowEverySetting) {
  const HodnotyNastaveni h = NacistHodnotyNastaveni(vychozi());
  EXPECT_EQ(h.port, QStringLiteral("COM1"));
  EXPECT_EQ(h.rychlost, QStringLiteral("9600"));
  EXPECT_EQ(h.parita, QStringLiteral("žádná"));
  EXPECT_EQ(h.datoveBity, QStringLiteral("8"));
  EXPECT_EQ(h.stopBity, QStringLiteral("1"));
  EXPECT_EQ(h.timeout, QStringLiteral("2"));
  EXPECT_EQ(h.znakovaSada, Styl::Segmentovka);
  EXPECT_EQ(h.rychlostKurzoru, 200);
  EXPECT_TRUE(h.poEnteruDalsi && h.poDopsaniEnter && h.poDeleteEnter);
  EXPECT_FALSE(h.rusitZmeny);
}

// --- Writing under OK. ---

TEST(HodnotyNastaveni, WritesEveryShownSetting) {
  Konfigurace k = vychozi();
  HodnotyNastaveni h = NacistHodnotyNastaveni(k);
  h.port = QStringLiteral("COM7");
  h.timeout = QStringLiteral("05");
  h.znakovaSada = Styl::Matice;
  h.rychlostKurzoru = 385;
  h.poEnteruDalsi = false;
  h.rusitZmeny = true;
  // Trideni is not among the dialog's values; setting it before the write shows that the write
  // leaves it as "2".
  k[Polozka::Trideni].current = QStringLiteral("2");
  ZapsatHodnotyNastaveni(h, k);

  // Worked result in entry order: COM7 is stored as "7", the time-out as typed ("05"), Matice as
  // "3", speed 385, an unticked switch as "0" and a ticked one as "1".
  const char* ocekavano[] = {"7", "9600", "3", "8", "1", "05", "3", "2", "385", "0", "1", "1", "1"};
  for (int i = 0; i < PocetPolozekKonfigurace; ++i)
    EXPECT_EQ(k[i].current, QString::fromLatin1(ocekavano[i])) << "entry " << i;
}

// Every list value here loads as empty or no option, and writing that back keeps each stored value
// unchanged.
TEST(HodnotyNastaveni, ListWithoutSelectionKeepsThePreviousValue) {
  Konfigurace k = vychozi();
  k[Polozka::Port].current = QStringLiteral("12");
  k[Polozka::Rychlost].current = QStringLiteral("4800");
  k[Polozka::Parita].current = QStringLiteral("2");
  k[Polozka::DatoveBity].current = QStringLiteral("7");
  k[Polozka::StopBity].current = QStringLiteral("3");
  k[Polozka::ZnakovaSada].current = QStringLiteral("9");
  const Konfigurace pred = k;
  ZapsatHodnotyNastaveni(NacistHodnotyNastaveni(k), k);
  for (int i = 0; i < PocetPolozekKonfigurace; ++i)
    EXPECT_EQ(k[i].current, pred[i].current) << "entry " << i;
}

// --- The time-out under OK. ---

struct TimeoutCase {
  const char* name;
  const char* text;
  KontrolaTimeoutu expected;
};

class TimeoutTest : public ::testing::TestWithParam<TimeoutCase> {};

TEST_P(TimeoutTest, Checks) {
  EXPECT_EQ(ZkontrolovatTimeout(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

// Accepted range is 1 to 60; empty text is its own case, and a leading zero is accepted ("05").
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeoutTest,
    ::testing::Values(TimeoutCase{"empty", "", KontrolaTimeoutu::Prazdny},
                      TimeoutCase{"zero", "0", KontrolaTimeoutu::MimoRozsah},
                      TimeoutCase{"double_zero", "00", KontrolaTimeoutu::MimoRozsah},
                      TimeoutCase{"one", "1", KontrolaTimeoutu::Spravny},
                      TimeoutCase{"leading_zero", "05", KontrolaTimeoutu::Spravny},
                      TimeoutCase{"sixty", "60", KontrolaTimeoutu::Spravny},
                      TimeoutCase{"sixty_one", "61", KontrolaTimeoutu::MimoRozsah}),
    [](const auto& info) { return std::string(info.param.name); });

// The range message quotes the text as typed, so "00" appears as (00) and is not turned into 0.
TEST(HodnotyNastaveni, TimeoutMessagesQuoteTheTextAsEntered) {
  const ZpravaTimeoutu prazdny = ZpravaOTimeoutu(KontrolaTimeoutu::Prazdny, QString());
  EXPECT_EQ(prazdny.titulek, QStringLiteral("Zadejte hodnotu Timeoutu"));
  EXPECT_EQ(
      prazdny.text,
      QStringLiteral("Zadejte prosím do políčka \"Timeout\" hodnotu v rozsahu 1 - 60 sekund !"));
  const ZpravaTimeoutu mimo = ZpravaOTimeoutu(KontrolaTimeoutu::MimoRozsah, QStringLiteral("00"));
  EXPECT_EQ(mimo.titulek, QStringLiteral("Špatná hodnota Timeoutu"));
  EXPECT_EQ(mimo.text,
            QStringLiteral("Hodnota v políčku \"Timeout\" (00) není v rozsahu 1 - 60 sekund !"));
}

// --- The time-out filter: text and caret after a change. ---

struct FilterCase {
  const char* name;
  const char* text;
  int kurzor;
  const char* expectedText;
  int expectedKurzor;
};

class FilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterTest, KeepsDigitsAndCaret) {
  const FilterCase& c = GetParam();
  const FiltrovanyTimeout f = FiltrovatTimeout(QString::fromUtf8(c.text), c.kurzor);
  EXPECT_EQ(f.text, QString::fromLatin1(c.expectedText));
  EXPECT_EQ(f.kurzor, c.expectedKurzor);
}

// The filter keeps at most two ASCII digits and moves the caret left by each removed character
// that stood before it: "x1x2" with caret 3 gives "12" and caret 1. Extra digits are removed at
// the caret, so "132" with caret 2 loses the 3, and a caret past the end is clamped to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterTest,
    ::testing::Values(FilterCase{"digits_unchanged", "12", 1, "12", 1},
                      FilterCase{"empty", "", 0, "", 0}, FilterCase{"letter_alone", "x", 1, "", 0},
                      FilterCase{"letter_typed_at_end", "1a", 2, "1", 1},
                      FilterCase{"letter_typed_at_start", "a1", 1, "1", 0},
                      FilterCase{"letter_typed_between", "1a2", 2, "12", 1},
                      FilterCase{"pasted_1x2", "1x2", 3, "12", 2},
                      FilterCase{"pasted_before_a_digit", "x1x2", 3, "12", 1},
                      FilterCase{"third_digit_at_end", "123", 3, "12", 2},
                      FilterCase{"third_digit_between", "132", 2, "12", 1},
                      FilterCase{"third_digit_at_start", "312", 1, "12", 0},
                      FilterCase{"long_paste_cut_at_its_end", "1345", 4, "13", 2},
                      FilterCase{"long_text_caret_at_start", "123", 0, "12", 0},
                      FilterCase{"caret_beyond_text", "12", 9, "12", 2},
                      FilterCase{"non_ascii_digit", "1\xd9\xa3", 2, "1", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
