#include "files/FormatProgramu.h"

#include <gtest/gtest.h>

namespace {

// For every firing number the first row that carries it, whatever the row's place, with its
// number as stored; a number no row carries is left out, and so is a row whose number is no
// number.
TEST(FormatProgramuTest, EachNumberHasItsFirstRowAsStoredAndAMissingOneIsLeftOut) {
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  odpaly[3].number.live = QStringLiteral("5");
  odpaly[3].time.live = QStringLiteral("010205");
  odpaly[5].time.live = QStringLiteral("020000");
  odpaly[7].number.live = QStringLiteral("x7");
  odpaly[24].number.live = QStringLiteral("09");
  odpaly[24].time.live = QStringLiteral("995995");
  odpaly[9].number.live = QStringLiteral("24");

  QByteArrayList ocekavane;
  for (int k = 0; k < PocetRadku; ++k) {
    const QByteArray cislo = QByteArray::number(k).rightJustified(2, '0');
    if (k == 3 || k == 7) continue;
    if (k == 5)
      ocekavane.append("5:01:02:05\r\n");
    else if (k == 9)
      ocekavane.append("09:99:59:95\r\n");
    else
      ocekavane.append(cislo + (k == 0 ? ":00:00:00\r\n" : ":--:--:--\r\n"));
  }
  EXPECT_EQ(RadkySouboruProgramu(odpaly), ocekavane);
  EXPECT_EQ(ObsahSouboruProgramu(odpaly), ocekavane.join());
}

}  // namespace
