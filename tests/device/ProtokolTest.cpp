/*
 * Checks the frame functions of Protokol against bytes written out by hand. A parameterised table
 * covers read requests, read replies (accepted with their number and time, or rejected with a
 * reason) and write requests with the acknowledgement each expects, and each row's druh picks the
 * function under test. Separate tests cover the mapping of row numbers to device numbers,
 * packed-decimal conversion and checksum appending, and sweep decimal times through the reply
 * parser. Every frame has six bytes: a command byte, the device number, minutes, seconds and
 * hundredths in packed decimal, and the low byte of the sum of the first five.
 */
#include "device/Protokol.h"

#include <gtest/gtest.h>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaced strings in the table
// parse as bytes.
QByteArray bajty(const char* hex) { return QByteArray::fromHex(QByteArray(hex)); }

// One row of the frame table. `ramec` is the read request expected for `radek`, or the
// read reply checked against `radek`, or the write request expected for `cislo`/`cas`.
struct RamecCase {
  const char* name;
  // Selects which function the row exercises and which of the optional fields it uses.
  enum Druh { Pozadavek, Odpoved, Zapis } druh;
  // Read only by requests and replies; write rows pass 0 because SestavitZapis takes the number as
  // text.
  int radek;
  // Spaced hex, except for a reply beginning with '[', which is fed in as raw text.
  const char* ramec;
  const char* cislo = nullptr;      // reply: the accepted number; write: the row's number
  const char* cas = nullptr;        // reply: the accepted time; write: the row's time
  const QString* duvod = nullptr;   // reply: the reason it is rejected for
  const char* potvrzeni = nullptr;  // write: the acknowledgement expected
};

class RamecTest : public ::testing::TestWithParam<RamecCase> {};

TEST_P(RamecTest, MatchesTheWire) {
  const RamecCase& c = GetParam();
  switch (c.druh) {
    case RamecCase::Pozadavek:
      // Both sides are compared as spaced hex, so a failing row prints readable bytes.
      EXPECT_EQ(PozadavekCteni(c.radek).toHex(' '), bajty(c.ramec).toHex(' '));
      break;
    case RamecCase::Odpoved: {
      // An empty string has '\0' first and goes through bajty, which gives an empty frame.
      const QByteArray odpoved = c.ramec[0] == '[' ? QByteArray(c.ramec) : bajty(c.ramec);
      const OdpovedCteni vysledek = ZkontrolovatOdpovedCteni(odpoved, c.radek);
      if (c.duvod) {
        EXPECT_FALSE(vysledek.prijata);
        EXPECT_EQ(vysledek.duvod, *c.duvod);
      } else {
        // ASSERT stops the row here, so a rejected reply prints its reason instead of comparing
        // null number and time fields.
        ASSERT_TRUE(vysledek.prijata) << vysledek.duvod.toStdString();
        EXPECT_EQ(vysledek.cislo, QString::fromLatin1(c.cislo));
        EXPECT_EQ(vysledek.cas, QString::fromLatin1(c.cas));
      }
      break;
    }
    case RamecCase::Zapis: {
      const ZapisOdpalu zapis =
          SestavitZapis(QString::fromLatin1(c.cislo), QString::fromLatin1(c.cas));
      EXPECT_EQ(zapis.pozadavek.toHex(' '), bajty(c.ramec).toHex(' '));
      EXPECT_EQ(zapis.ocekavanaOdpoved.toHex(' '), bajty(c.potvrzeni).toHex(' '));
      break;
    }
  }
}

using R = RamecCase;
namespace D = DuvodOdmitnuti;

// Worked cases: 02+03+01+23+45 = 0x6E closes "reply_item_3". Row 0 travels as device number 0x19
// (25). Hundredths fall to a multiple of five (07 to 05, 94 to 90, 99 to 95). FF minutes with
// other bytes that are not FF read as "------" for row 5, but FF FF FF is rejected for row 0. When
// the checksum and the item are both wrong, the checksum is reported. Minutes are checked before
// seconds. A write with no time or a zero time sends zeros; an item then expects FF FF FF back,
// while the sequence expects zeros.
INSTANTIATE_TEST_SUITE_P(
    Ramce, RamecTest,
    ::testing::Values(
        R{"request_row_0_as_25", R::Pozadavek, 0, "02 19 00 00 00 1B"},
        R{"request_row_3", R::Pozadavek, 3, "02 03 00 00 00 05"},
        R{"request_row_24", R::Pozadavek, 24, "02 18 00 00 00 1A"},
        R{"reply_item_3_at_012345", R::Odpoved, 3, "02 03 01 23 45 6E", "03", "012345"},
        R{"reply_25_is_row_0", R::Odpoved, 0, "02 19 00 10 00 2B", "00", "001000"},
        R{"reply_row_0_without_time", R::Odpoved, 0, "02 19 FF FF FF 18", {}, {}, &D::Minuty},
        R{"reply_ff_minutes_others_not_ff", R::Odpoved, 5, "02 05 FF 12 34 4C", "05", "------"},
        R{"reply_minutes_and_hundredths_99", R::Odpoved, 3, "02 03 99 00 99 37", "03", "990095"},
        R{"reply_hundredths_05_stay", R::Odpoved, 3, "02 03 00 00 05 0A", "03", "000005"},
        R{"reply_hundredths_07_become_05", R::Odpoved, 3, "02 03 00 00 07 0C", "03", "000005"},
        R{"reply_hundredths_94_become_90", R::Odpoved, 3, "02 03 00 00 94 99", "03", "000090"},
        R{"reply_seconds_60", R::Odpoved, 3, "02 03 00 60 00 65", {}, {}, &D::Sekundy},
        R{"reply_minutes_9A", R::Odpoved, 3, "02 03 9A 00 00 9F", {}, {}, &D::Minuty},
        R{"reply_minutes_A0", R::Odpoved, 3, "02 03 A0 00 00 A5", {}, {}, &D::Minuty},
        R{"reply_hundredths_9A", R::Odpoved, 3, "02 03 00 00 9A 9F", {}, {}, &D::Setiny},
        R{"reply_wrong_item_right_checksum",
          R::Odpoved,
          4,
          "02 03 01 00 00 06",
          {},
          {},
          &D::CisloOdpalu},
        R{"reply_wrong_checksum_wrong_item",
          R::Odpoved,
          4,
          "02 03 01 00 00 07",
          {},
          {},
          &D::KontrolniSoucet},
        R{"reply_wrong_code", R::Odpoved, 3, "01 03 01 23 45 6D", {}, {}, &D::Prikaz},
        R{"reply_chyba_text", R::Odpoved, 3, "[CHYBA]", {}, {}, &D::Delka},
        R{"reply_five_bytes", R::Odpoved, 3, "02 03 01 23 45", {}, {}, &D::Delka},
        R{"reply_empty", R::Odpoved, 3, "", {}, {}, &D::Delka},
        // Nibbles above 9 would put letters into the table; each is the fault of its field.
        R{"nibble_minutes_1A", R::Odpoved, 3, "02 03 1A 00 00 1F", {}, {}, &D::Minuty},
        R{"nibble_seconds_0F", R::Odpoved, 3, "02 03 00 0F 00 14", {}, {}, &D::Sekundy},
        R{"nibble_hundredths_0A", R::Odpoved, 3, "02 03 00 00 0A 0F", {}, {}, &D::Setiny},
        R{"nibble_hundredths_4B", R::Odpoved, 3, "02 03 00 00 4B 50", {}, {}, &D::Setiny},
        R{"nibble_minutes_before_seconds_range",
          R::Odpoved,
          3,
          "02 03 1A 60 00 7F",
          {},
          {},
          &D::Minuty},
        R{"write_item_3_at_012345",
          R::Zapis,
          0,
          "01 03 01 23 45 6D",
          "03",
          "012345",
          {},
          "C1 03 01 23 45 2D"},
        R{"write_item_7_without_time",
          R::Zapis,
          0,
          "01 07 00 00 00 08",
          "07",
          "------",
          {},
          "C1 07 FF FF FF C5"},
        R{"write_item_7_zero_time",
          R::Zapis,
          0,
          "01 07 00 00 00 08",
          "07",
          "000000",
          {},
          "C1 07 FF FF FF C5"},
        R{"write_sequence_without_time",
          R::Zapis,
          0,
          "01 19 00 00 00 1A",
          "00",
          "------",
          {},
          "C1 19 00 00 00 DA"},
        R{"write_sequence_zero_time",
          R::Zapis,
          0,
          "01 19 00 00 00 1A",
          "00",
          "000000",
          {},
          "C1 19 00 00 00 DA"},
        R{"write_wrapping_checksum",
          R::Zapis,
          0,
          "01 19 99 59 99 A5",
          "00",
          "995999",
          {},
          "C1 19 99 59 99 65"},
        R{"write_item_24_hundredths_only",
          R::Zapis,
          0,
          "01 18 00 00 05 1E",
          "24",
          "000005",
          {},
          "C1 18 00 00 05 DE"}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 0 maps to device number 25 and back, and rows 1 to 24 keep their numbers.
TEST(Protokol, DeviceNumbersAndPackedDecimal) {
  EXPECT_EQ(CisloNaZarizeni(0), 25);
  EXPECT_EQ(CisloZeZarizeni(25), 0);
  for (int i = 1; i <= 24; ++i) {
    EXPECT_EQ(CisloNaZarizeni(i), i);
    EXPECT_EQ(CisloZeZarizeni(i), i);
  }
  EXPECT_EQ(PrevodNaBCD(0), 0x00);
  EXPECT_EQ(PrevodNaBCD(7), 0x07);
  // Each decimal digit fills one nibble, so 45 becomes 0x45.
  EXPECT_EQ(PrevodNaBCD(45), 0x45);
  EXPECT_EQ(PrevodNaBCD(99), 0x99);
  // 0xC1+0x19+0x99+0x59+0x99 = 0x265, and only the low byte 0x65 is appended.
  EXPECT_EQ(PridejKontrolniSoucet(bajty("C1 19 99 59 99")), bajty("C1 19 99 59 99 65"));
}

// Every decimal reply the device can send is accepted and converted exactly: the digits
// are kept and the hundredths fall to the step of five below.
TEST(Protokol, EveryDecimalTimeIsAcceptedAsItsDigits) {
  // Minutes go in steps of 11 (0, 11, …, 99), which keeps the sweep to 10×60×100 = 60,000 replies.
  for (int m = 0; m <= 99; m += 11)
    for (int s = 0; s <= 59; ++s)
      for (int d = 0; d <= 99; ++d) {
        // Device item 12 is also row 12, which matches the row passed to the parser below.
        QByteArray ramec = bajty("02 0C");
        ramec.append(char(PrevodNaBCD(m)))
            .append(char(PrevodNaBCD(s)))
            .append(char(PrevodNaBCD(d)));
        // A correct checksum is appended, so only the time fields decide acceptance.
        const OdpovedCteni vysledek = ZkontrolovatOdpovedCteni(PridejKontrolniSoucet(ramec), 12);
        ASSERT_TRUE(vysledek.prijata);
        // Hundredths drop to the step of five below: 37 is expected as "35".
        ASSERT_EQ(vysledek.cas, QStringLiteral("%1%2%3")
                                    .arg(m, 2, 10, QLatin1Char('0'))
                                    .arg(s, 2, 10, QLatin1Char('0'))
                                    .arg(d - d % 5, 2, 10, QLatin1Char('0')));
      }
}

}  // namespace
