/*
 * Checks NastaveniLinky, which turns the rate, parity, data-bit and stop-bit items of a
 * configuration into comma-separated line text. It also checks PrevestNastaveniLinky, which parses
 * that text into LineSettings for QSerialPort. A case table fixes the expected text and parsed
 * settings for each parity and stop-bit code, odd data-bit counts and rates, and codes written
 * with leading zeros. Two further tests sweep every combination the configuration accepts and show
 * that an unknown code leaves its field empty, which makes the parser reject the text.
 */
#include "device/NastaveniLinky.h"

#include <gtest/gtest.h>

namespace {

// One table row: the four configuration values as text, the line text expected from them, and the
// settings expected from parsing that text.
struct LinkaCase {
  const char* name;
  const char* rychlost;
  const char* parita;
  const char* datoveBity;
  const char* stopBity;
  const char* text;
  LineSettings settings;
};

class NastaveniLinkyTest : public ::testing::TestWithParam<LinkaCase> {};

// Starts from the defaults so the items not under test stay valid, then overwrites only the four
// line items.
Konfigurace konfiguraceLinky(const LinkaCase& c) {
  Konfigurace konfigurace;
  NastavitVychoziKonfiguraci(konfigurace);
  konfigurace[Polozka::Rychlost].current = QString::fromLatin1(c.rychlost);
  konfigurace[Polozka::Parita].current = QString::fromLatin1(c.parita);
  konfigurace[Polozka::DatoveBity].current = QString::fromLatin1(c.datoveBity);
  konfigurace[Polozka::StopBity].current = QString::fromLatin1(c.stopBity);
  return konfigurace;
}

TEST_P(NastaveniLinkyTest, TextAndPortSettings) {
  const QString text = NastaveniLinky(konfiguraceLinky(GetParam()));
  EXPECT_EQ(text, QString::fromLatin1(GetParam().text));
  // The parser reads the produced text, not the configuration, so each row tests the whole chain
  // from configuration to port settings.
  const std::optional<LineSettings> settings = PrevestNastaveniLinky(text);
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->baudRate, GetParam().settings.baudRate);
  EXPECT_EQ(settings->parity, GetParam().settings.parity);
  EXPECT_EQ(settings->dataBits, GetParam().settings.dataBits);
  EXPECT_EQ(settings->stopBits, GetParam().settings.stopBits);
}

using L = LinkaCase;
using P = QSerialPort;

// Parity codes map 1 to E, 2 to M, 3 to N, 4 to O and 5 to S. Stop codes map 1 to 1, 2 to 1.5 and
// 3 to 2. QSerialPort names no four-bit value, so that row casts 4. Leading zeros vanish from the
// parity and stop codes but stay in the data-bit text "08", which still parses as Data8.
INSTANTIATE_TEST_SUITE_P(Linky, NastaveniLinkyTest,
                         ::testing::Values(L{"defaults",
                                             "9600",
                                             "3",
                                             "8",
                                             "1",
                                             "9600,N,8,1",
                                             {9600, P::NoParity, P::Data8, P::OneStop}},
                                           L{"code_1_even",
                                             "19200",
                                             "1",
                                             "7",
                                             "1",
                                             "19200,E,7,1",
                                             {19200, P::EvenParity, P::Data7, P::OneStop}},
                                           L{"code_2_mark",
                                             "1200",
                                             "2",
                                             "8",
                                             "1",
                                             "1200,M,8,1",
                                             {1200, P::MarkParity, P::Data8, P::OneStop}},
                                           L{"code_4_odd",
                                             "2400",
                                             "4",
                                             "7",
                                             "3",
                                             "2400,O,7,2",
                                             {2400, P::OddParity, P::Data7, P::TwoStop}},
                                           L{"code_5_space",
                                             "110",
                                             "5",
                                             "5",
                                             "1",
                                             "110,S,5,1",
                                             {110, P::SpaceParity, P::Data5, P::OneStop}},
                                           L{"stop_code_2_one_and_half",
                                             "9600",
                                             "3",
                                             "6",
                                             "2",
                                             "9600,N,6,1.5",
                                             {9600, P::NoParity, P::Data6, P::OneAndHalfStop}},
                                           L{"four_data_bits",
                                             "300",
                                             "3",
                                             "4",
                                             "1",
                                             "300,N,4,1",
                                             {300, P::NoParity, static_cast<P::DataBits>(4),
                                              P::OneStop}},
                                           L{"nonstandard_baud",
                                             "256000",
                                             "3",
                                             "8",
                                             "1",
                                             "256000,N,8,1",
                                             {256000, P::NoParity, P::Data8, P::OneStop}},
                                           L{"leading_zeros_kept_in_text",
                                             "9600",
                                             "03",
                                             "08",
                                             "01",
                                             "9600,N,08,1",
                                             {9600, P::NoParity, P::Data8, P::OneStop}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the configuration reader lets through opens the line with some settings.
TEST(NastaveniLinky, EverySettingTheConfigurationAcceptsTranslates) {
  // 13 rates × 5 parity codes × 5 data-bit counts × 3 stop codes give 975 combinations, and every
  // one must parse.
  const char* rychlosti[] = {"110",   "300",   "600",   "1200",  "2400",   "9600",  "14400",
                             "19200", "28800", "38400", "56000", "128000", "256000"};
  Konfigurace konfigurace;
  NastavitVychoziKonfiguraci(konfigurace);
  for (const char* rychlost : rychlosti)
    for (int parita = 1; parita <= 5; ++parita)
      for (int bity = 4; bity <= 8; ++bity)
        for (int stop = 1; stop <= 3; ++stop) {
          konfigurace[Polozka::Rychlost].current = QString::fromLatin1(rychlost);
          konfigurace[Polozka::Parita].current = QString::number(parita);
          konfigurace[Polozka::DatoveBity].current = QString::number(bity);
          konfigurace[Polozka::StopBity].current = QString::number(stop);
          const QString text = NastaveniLinky(konfigurace);
          // ASSERT stops at the first failing combination and prints its text.
          ASSERT_TRUE(PrevestNastaveniLinky(text).has_value()) << text.toStdString();
        }
}

TEST(NastaveniLinky, UnknownCodeLeavesItsPartOutAndIsNotOpened) {
  Konfigurace konfigurace;
  NastavitVychoziKonfiguraci(konfigurace);
  // Parity 7 has no letter, so its field stays empty and the whole text is rejected.
  konfigurace[Polozka::Parita].current = QStringLiteral("7");
  EXPECT_EQ(NastaveniLinky(konfigurace), QStringLiteral("9600,,8,1"));
  EXPECT_FALSE(PrevestNastaveniLinky(NastaveniLinky(konfigurace)).has_value());
  // Parity is restored first, so only the stop field is wrong in the second check.
  konfigurace[Polozka::Parita].current = QStringLiteral("3");
  konfigurace[Polozka::StopBity].current = QStringLiteral("0");
  EXPECT_EQ(NastaveniLinky(konfigurace), QStringLiteral("9600,N,8,"));
  EXPECT_FALSE(PrevestNastaveniLinky(NastaveniLinky(konfigurace)).has_value());
}

}  // namespace
