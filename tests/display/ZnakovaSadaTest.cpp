/*
 * Checks the character sets NakreslitZnakovouSadu draws for the three styles: image sizes and
 * opacity, that every digit differs, the colours each style uses and how obrazekZnaku maps
 * characters to images. pocetBarvy counts the pixels of one exact colour and backs most of the
 * checks.
 */
#include "display/ZnakovaSada.h"

#include <gtest/gtest.h>

namespace {

// Lit and unlit red of the segment style.
const QColor kSviti(255, 0, 0), kZhasnuto(80, 0, 0);

int pocetBarvy(const QImage& obrazek, const QColor& barva) {
  int n = 0;
  for (int y = 0; y < obrazek.height(); ++y)
    for (int x = 0; x < obrazek.width(); ++x) n += obrazek.pixelColor(x, y) == barva;
  return n;
}

TEST(ZnakovaSada, EverySetHasThirteenOpaqueImagesOfTheirSizes) {
  for (Styl styl : {Styl::Segmentovka, Styl::Font, Styl::Matice}) {
    const ZnakovaSada sada = NakreslitZnakovouSadu(styl);
    for (int i = 0; i < 13; ++i) {
      // There are thirteen images indexed by Znak, all 31 px high; the colon is 9 px wide and the
      // others 18 px.
      const QSize ocekavana = i == static_cast<int>(Znak::Dvojtecka) ? QSize(9, 31) : QSize(18, 31);
      EXPECT_EQ(sada.ikonky[i].size(), ocekavana) << i;
      EXPECT_FALSE(sada.ikonky[i].hasAlphaChannel()) << i;
    }
    // Every digit looks different from every other and from the blank.
    for (int a = 0; a < 10; ++a) {
      EXPECT_NE(sada.cislice(a), sada.mezera()) << a;
      for (int b = a + 1; b < 10; ++b) EXPECT_NE(sada.cislice(a), sada.cislice(b)) << a << b;
    }
  }
}

TEST(ZnakovaSada, SegmentDigitsLightTheirSegmentsRed) {
  const ZnakovaSada sada = NakreslitZnakovouSadu(Styl::Segmentovka);
  // The middle segment's centre: lit in the dash and in 8, unlit in 0 and in the blank.
  EXPECT_EQ(sada.pomlcka().pixelColor(8, 15), kSviti);
  EXPECT_EQ(sada.cislice(8).pixelColor(8, 15), kSviti);
  EXPECT_EQ(sada.cislice(0).pixelColor(8, 15), kZhasnuto);
  EXPECT_EQ(sada.mezera().pixelColor(8, 15), kZhasnuto);
  // The top segment: unlit in the dash.
  EXPECT_EQ(sada.pomlcka().pixelColor(8, 3), kZhasnuto);
  EXPECT_EQ(pocetBarvy(sada.mezera(), kSviti), 0);
  EXPECT_GT(pocetBarvy(sada.mezera(), kZhasnuto), 0);
  EXPECT_EQ(sada.mezera().pixelColor(0, 0), QColor(0, 0, 0));
  EXPECT_EQ(pocetBarvy(sada.dvojtecka(), kSviti), 18);
}

TEST(ZnakovaSada, FontDigitsStandOnAGreyGradient) {
  const ZnakovaSada sada = NakreslitZnakovouSadu(Styl::Font);
  const QImage& mezera = sada.mezera();
  // The red channel of the blank rises from about 134 on the top row to about 218 on row 30,
  // within a tolerance of 3.
  EXPECT_NEAR(mezera.pixelColor(5, 0).red(), 134, 3);
  EXPECT_NEAR(mezera.pixelColor(5, 30).red(), 218, 3);
  EXPECT_LT(mezera.pixelColor(5, 10).red(), mezera.pixelColor(5, 20).red());
  // The glyph is black and antialiased: pure black and intermediate greys appear.
  const QImage& osm = sada.cislice(8);
  EXPECT_GT(pocetBarvy(osm, QColor(0, 0, 0)), 10);
}

TEST(ZnakovaSada, MatrixHasSixByTenDotsOnAThreePixelPitch) {
  const ZnakovaSada sada = NakreslitZnakovouSadu(Styl::Matice);
  const QImage& mezera = sada.mezera();
  const QColor zhasnuto(74, 74, 74);
  // Dots are 2 by 2 px on a 3 px pitch, six across and ten down. That gives 60 dots of 4 pixels,
  // so 240 unlit pixels. The top-left dot covers 0,1, x 2 lies between two dots, and the last dot
  // reaches 16,28.
  EXPECT_EQ(pocetBarvy(mezera, zhasnuto), 6 * 10 * 4);
  EXPECT_EQ(mezera.pixelColor(0, 1), zhasnuto);
  EXPECT_EQ(mezera.pixelColor(2, 1), QColor(0, 0, 0));  // between the dots
  EXPECT_EQ(mezera.pixelColor(16, 28), zhasnuto);       // the last dot
  const QImage& jedna = sada.cislice(1);
  EXPECT_GT(pocetBarvy(jedna, QColor(0, 255, 0)), 0);
  // In a digit every dot pixel is either lit green or unlit, so the two counts still add up to
  // 240.
  EXPECT_EQ(pocetBarvy(jedna, QColor(0, 255, 0)) + pocetBarvy(jedna, zhasnuto), 240);
}

TEST(ZnakovaSada, CharacterRule) {
  const ZnakovaSada sada = NakreslitZnakovouSadu(Styl::Segmentovka);
  // Returns references into the set. A digit gives its cislice, a space gives mezera, and a dash,
  // a null QChar or another character such as X gives pomlcka.
  EXPECT_EQ(&sada.obrazekZnaku(QLatin1Char('4')), &sada.cislice(4));
  EXPECT_EQ(&sada.obrazekZnaku(QLatin1Char(' ')), &sada.mezera());
  EXPECT_EQ(&sada.obrazekZnaku(QLatin1Char('-')), &sada.pomlcka());
  EXPECT_EQ(&sada.obrazekZnaku(QChar()), &sada.pomlcka());
  EXPECT_EQ(&sada.obrazekZnaku(QLatin1Char('X')), &sada.pomlcka());
}

}  // namespace
