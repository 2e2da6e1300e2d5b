/*
 * Checks Crc16CcittFalse against the standard check value and KontrolniSoucetProgramu on the rows.
 * The program checksum must equal the CRC of the exact bytes ZapsatProgram saves. It must not
 * change when rows are moved in display order, and it must change with any time. A program whose
 * rows would not give a file that reads back has no checksum, and then no checksum line either.
 */
#include "files/KontrolniSoucet.h"
#include "files/ZapisProgramu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(KontrolniSoucetTest, Crc16CcittFalseGivesTheStandardCheckValue) {
  // 0x29B1 is the check value of the string of digits 1 to 9 for this CRC.
  EXPECT_EQ(Crc16CcittFalse("123456789"), 0x29B1);
  EXPECT_EQ(Crc16CcittFalse(""), 0xFFFF);  // the initial value, nothing folded in
  // Four upper-case hexadecimal digits, padded with zeros.
  EXPECT_EQ(TextKontrolnihoSouctu(0x29B1), QStringLiteral("29B1"));
  EXPECT_EQ(TextKontrolnihoSouctu(0x00AF), QStringLiteral("00AF"));
}

// A new program's file: "00:00:00:00" and "01:--:--:--" to "24:--:--:--", each line with
// CR LF, 325 bytes.
TEST(KontrolniSoucetTest, NewProgramHasTheChecksumOfTheFileItIsSavedAs) {
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  // ASSERT, because the file check below only makes sense if the number itself is right.
  ASSERT_EQ(KontrolniSoucetProgramu(odpaly), 0xE4C4);
  EXPECT_EQ(RadekKontrolnihoSouctu(odpaly), QStringLiteral("Kontrolní součet programu: E4C4"));

  // The saved file itself, read back from the disk, gives the same number.
  QTemporaryDir adresar;
  const QString cesta = QDir(adresar.path()).filePath(QStringLiteral("novy.d09"));
  QtFileSystem soubory;
  // A false result means the save went through.
  ASSERT_FALSE(ZapsatProgram(soubory, cesta, odpaly, Poznamky{}));
  QFile soubor(cesta);
  ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
  const QByteArray obsah = soubor.readAll();
  // 25 lines of 13 bytes each.
  EXPECT_EQ(obsah.size(), 325);
  EXPECT_EQ(Crc16CcittFalse(obsah), 0xE4C4);
}

TEST(KontrolniSoucetTest, DisplayOrderDoesNotCountButEveryTimeDoes) {
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  odpaly[3].time.live = QStringLiteral("000500");
  odpaly[9].time.live = QStringLiteral("000500");
  const std::optional<quint16> soucet = KontrolniSoucetProgramu(odpaly);
  ASSERT_TRUE(soucet);

  Odpaly prehozene = odpaly;
  // The swaps move whole rows, numbers included, so every number keeps its time and the sum stays
  // the same.
  std::swap(prehozene[3], prehozene[20]);
  std::swap(prehozene[9], prehozene[1]);
  EXPECT_EQ(KontrolniSoucetProgramu(prehozene), soucet);

  // The smallest step of one firing, and a firing that loses its time, change it.
  Odpaly posunute = odpaly;
  // One step of 0.05 s on a single firing.
  posunute[9].time.live = QStringLiteral("000505");
  EXPECT_NE(KontrolniSoucetProgramu(posunute), soucet);
  Odpaly bezCasu = odpaly;
  bezCasu[3].time.live = QStringLiteral("------");
  EXPECT_NE(KontrolniSoucetProgramu(bezCasu), soucet);
}

// A table whose file would not open again has no checksum.
struct NezapisatelnyCase {
  const char* name;
  int radek;
  const char* cislo;  // nullptr: unchanged
  const char* cas;
};
// Lets gtest print the case by its name instead of its raw bytes.
void PrintTo(const NezapisatelnyCase& c, std::ostream* os) { *os << c.name; }

class NezapisatelnyTest : public ::testing::TestWithParam<NezapisatelnyCase> {};

TEST_P(NezapisatelnyTest, HasNoChecksum) {
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  RadekOdpalu& radek = odpaly[GetParam().radek];
  if (GetParam().cislo) radek.number.live = QString::fromLatin1(GetParam().cislo);
  radek.time.live = QString::fromLatin1(GetParam().cas);
  // Both the number and the line with its text must be absent.
  EXPECT_FALSE(KontrolniSoucetProgramu(odpaly));
  EXPECT_FALSE(RadekKontrolnihoSouctu(odpaly));
}

// The cases are: SQ without a time, seconds of 60, hundredths of 07, a four-character time, and
// row 4 renumbered to 05, which leaves number 04 with no row and 05 on two rows.
INSTANTIATE_TEST_SUITE_P(
    Tabulky, NezapisatelnyTest,
    ::testing::Values(NezapisatelnyCase{"sequence_interval_without_time", 0, nullptr, "------"},
                      NezapisatelnyCase{"seconds_above_59", 4, nullptr, "006000"},
                      NezapisatelnyCase{"hundredths_not_a_step_of_five", 4, nullptr, "000007"},
                      NezapisatelnyCase{"time_too_short", 4, nullptr, "0005"},
                      NezapisatelnyCase{"number_missing", 4, "05", "000100"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
