/*
 * Pins the texts of the printed sheet: six time digits become three pairs joined by colons and
 * "------" becomes TextBezCasu; rows are labelled OD., 01. to 24., nothing for 25 and SQ. for 26;
 * firing number "00" maps to row 26 and anything outside 00 to 24, or empty, to −1.
 */
#include "print/TextyTisku.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(TextyTiskuTest, TimesPrintAsMinutesSecondsHundredths) {
  EXPECT_EQ(TextCasu(QStringLiteral("012345")), QStringLiteral("01:23:45"));
  EXPECT_EQ(TextCasu(QStringLiteral("000000")), QStringLiteral("00:00:00"));
  EXPECT_EQ(TextCasu(QStringLiteral("------")), TextBezCasu);
}

TEST(TextyTiskuTest, LabelsOfTheTableRows) {
  EXPECT_EQ(PopisekRadku(0), QStringLiteral("OD."));
  EXPECT_EQ(PopisekRadku(1), QStringLiteral("01."));
  EXPECT_EQ(PopisekRadku(9), QStringLiteral("09."));
  EXPECT_EQ(PopisekRadku(10), QStringLiteral("10."));
  EXPECT_EQ(PopisekRadku(24), QStringLiteral("24."));
  EXPECT_EQ(PopisekRadku(25), QString());
  EXPECT_EQ(PopisekRadku(26), QStringLiteral("SQ."));
}

TEST(TextyTiskuTest, FiringNumberChoosesTheTableRow) {
  EXPECT_EQ(RadekTabulky(QStringLiteral("00")), 26);
  EXPECT_EQ(RadekTabulky(QStringLiteral("01")), 1);
  EXPECT_EQ(RadekTabulky(QStringLiteral("24")), 24);
  // Never outside the table, whatever a damaged table holds.
  EXPECT_EQ(RadekTabulky(QStringLiteral("25")), -1);
  EXPECT_EQ(RadekTabulky(QStringLiteral("-1")), -1);
  EXPECT_EQ(RadekTabulky(QString()), -1);
}

TEST(TextyTiskuTest, PrintingDateInTheLocalesFormatsWithSeconds) {
  // The date line follows the locale's short date and its time with seconds: the same moment reads
  // 15:30:05 in Czech and 3:30:05 PM in US English.
  const QDateTime kdy(QDate(2026, 12, 12), QTime(15, 30, 5));
  EXPECT_EQ(TextVytisknuto(kdy, QLocale(QLocale::Czech, QLocale::CzechRepublic)),
            QStringLiteral("Vytisknuto 12.12.26, 15:30:05"));
  EXPECT_EQ(TextVytisknuto(kdy, QLocale(QLocale::English, QLocale::UnitedStates)),
            QStringLiteral("Vytisknuto 12/12/26, 3:30:05 PM"));
}

}  // namespace
