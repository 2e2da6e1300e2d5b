/*
 * Checks what the display draws on its two canvases: the sequence canvas for position 0 and the
 * main canvas for positions 1 to 24. The fixture fills the table and configuration with defaults,
 * draws the grid and then calls NastavitZnakovouSadu, which picks the style from the configuration
 * and draws every readout from the table. readoutShows compares a whole readout, six characters
 * and two colons, pixel by pixel with the working set. The other tests probe single pixels of
 * cells, labels and selection rings.
 */
#include "display/Displej.h"
#include "display/Geometrie.h"

#include <gtest/gtest.h>

namespace {

// Pure black: the colour of cell outlines, of the inner block of a cell and of the rings drawn in
// these tests.
const QColor kCerna(0, 0, 0);

class DisplejTest : public ::testing::Test {
 protected:
  // NastavitZnakovouSadu reads the style entry and the live times, so the defaults must be in
  // modul before it runs. The grid drawn here is what the style-change test expects to survive
  // unchanged.
  void SetUp() override {
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    displej.VykreslitMrizku();
    displej.NastavitZnakovouSadu(modul);
  }

  // Whether the canvas area of character k of a readout at `pozice` shows `obrazek`.
  static bool ukazuje(const Canvas& canvas, QPoint kde, const QImage& obrazek) {
    // Compares every pixel of the image with the canvas pixel offset by kde and returns false at
    // the first difference, so an image of size zero always matches.
    for (int y = 0; y < obrazek.height(); ++y)
      for (int x = 0; x < obrazek.width(); ++x)
        if (canvas.pixel(kde.x() + x, kde.y() + y) != obrazek.pixelColor(x, y)) return false;
    return true;
  }

  // Checks places 1 to 6 at posunZnaku(k) from the readout start, then the two colons. A place
  // past the end of text is compared with the image for a null QChar, which obrazekZnaku gives as
  // the dash, so "12" is checked as 1, 2 and four dashes.
  bool readoutShows(int pozice, const QString& text) {
    const Canvas& canvas = pozice == 0 ? displej.PlatnoSekvence() : displej.PlatnoHlavni();
    const ZnakovaSada& sada = displej.PracovniIkonky();
    const QPoint zacatek = Geometrie::zacatekCasu(pozice);
    for (int k = 1; k <= 6; ++k) {
      const QPoint kde = zacatek + QPoint(Geometrie::posunZnaku(k), 0);
      const QChar znak = k <= text.size() ? text.at(k - 1) : QChar();
      if (!ukazuje(canvas, kde, sada.obrazekZnaku(znak))) return false;
    }
    // The colons sit at 36 and 81 px. Being 9 px wide, they end exactly where character 3 (45 px)
    // and character 5 (90 px) begin.
    return ukazuje(canvas, zacatek + QPoint(36, 0), sada.dvojtecka()) &&
           ukazuje(canvas, zacatek + QPoint(81, 0), sada.dvojtecka());
  }

  HlavniModul modul;
  Displej displej{SystemColors::classic()};
};

// Positions run down a column of eight and then on to the next column. Lines step 42 px (5, 47, up
// to 299) and columns 175 px (35, 210, 385), and each cell spans 133 by 38 px, so cell 24 ends at
// 518, 337.
TEST_F(DisplejTest, PositionsRunDownTheColumns) {
  EXPECT_EQ(Geometrie::bunka(1).topLeft(), QPoint(35, 5));
  EXPECT_EQ(Geometrie::bunka(8).topLeft(), QPoint(35, 299));
  EXPECT_EQ(Geometrie::bunka(9).topLeft(), QPoint(210, 5));
  EXPECT_EQ(Geometrie::bunka(24).bottomRight(), QPoint(385 + 133, 299 + 38));
  // Position 0 is on the sequence canvas and starts at y 4, one pixel higher than cell 1.
  EXPECT_EQ(Geometrie::bunka(0), QRect(QPoint(35, 4), QPoint(168, 42)));
}

// Each cell has an outer black line, then a one-pixel gap in the background colour, then a black
// block from two pixels in; the pixel just outside the outline is background.
TEST_F(DisplejTest, CellsAreBlackBlocksWithAGapInsideTheirBorder) {
  const QColor pozadi = displej.barvaPozadi();
  for (int pozice : {0, 1, 8, 9, 24}) {
    const Canvas& canvas = pozice == 0 ? displej.PlatnoSekvence() : displej.PlatnoHlavni();
    const QRect b = Geometrie::bunka(pozice);
    EXPECT_EQ(canvas.pixel(b.left(), b.top()), kCerna) << pozice;
    EXPECT_EQ(canvas.pixel(b.right(), b.bottom()), kCerna) << pozice;
    EXPECT_EQ(canvas.pixel(b.left() + 1, b.top() + 1), pozadi) << pozice;
    EXPECT_EQ(canvas.pixel(b.right() - 1, b.bottom() - 1), pozadi) << pozice;
    EXPECT_EQ(canvas.pixel(b.left() + 2, b.top() + 2), kCerna) << pozice;
    EXPECT_EQ(canvas.pixel(b.right() - 2, b.bottom() - 2), kCerna) << pozice;
    EXPECT_EQ(canvas.pixel(b.left() - 1, b.top()), pozadi) << pozice;
  }
}

struct StyleCase {
  const char* name;
  const char* konfigurace;
  Styl styl;
};

class DisplejStyly : public DisplejTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(DisplejStyly, ReadoutsShowTheImagesOfTheChosenStyle) {
  // NastavitZnakovouSadu both switches the working set and redraws the readouts from the table, so
  // the style entry and the live times are set before it runs.
  modul.konfigurace[Polozka::ZnakovaSada].current = QString::fromLatin1(GetParam().konfigurace);
  modul.odpaly[5].time.live = QStringLiteral("123455");
  modul.odpaly[0].time.live = QStringLiteral("987650");
  displej.NastavitZnakovouSadu(modul);
  EXPECT_TRUE(displej.PracovniIkonky().cislice(7) == displej.sada(GetParam().styl).cislice(7));
  EXPECT_TRUE(readoutShows(5, QStringLiteral("123455")));
  EXPECT_TRUE(readoutShows(0, QStringLiteral("987650")));
  // Position 6 keeps its default time and shows six dashes; the 000000 check shows that the
  // comparison can fail.
  EXPECT_TRUE(readoutShows(6, QStringLiteral("------")));
  EXPECT_FALSE(readoutShows(6, QStringLiteral("000000")));
}

// A value outside 1, 2 and 3, here 7, falls back to the matrix style.
INSTANTIATE_TEST_SUITE_P(Cases, DisplejStyly,
                         ::testing::Values(StyleCase{"segments", "1", Styl::Segmentovka},
                                           StyleCase{"font", "2", Styl::Font},
                                           StyleCase{"matrix", "3", Styl::Matice},
                                           StyleCase{"other_is_matrix", "7", Styl::Matice}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplejTest, ShortTextShowsDashesInTheMissingPlaces) {
  // Text shorter than six characters leaves dashes in the places it does not reach.
  displej.VykreslitCas(QStringLiteral("12"), 3);
  EXPECT_TRUE(readoutShows(3, QStringLiteral("12----")));
  // A space inside the text draws the set's blank at its place, here character 2.
  displej.VykreslitCas(QStringLiteral("1 3"), 3);
  const QPoint druhy = Geometrie::zacatekCasu(3) + QPoint(Geometrie::posunZnaku(2), 0);
  EXPECT_TRUE(ukazuje(displej.PlatnoHlavni(), druhy, displej.PracovniIkonky().mezera()));
}

TEST_F(DisplejTest, StyleChangeRedrawsReadoutsButNotLabelsOrCells) {
  modul.odpaly[2].time.live = QStringLiteral("000105");
  displej.NastavitZnakovouSadu(modul);
  // The snapshot is taken under the default style. Switching back to "1" must reproduce it
  // exactly, so the default configuration draws the same image as style 1.
  const QImage pred = displej.PlatnoHlavni().image();
  modul.konfigurace[Polozka::ZnakovaSada].current = QStringLiteral("3");
  displej.NastavitZnakovouSadu(modul);
  for (int p = 1; p <= 24; ++p) EXPECT_TRUE(readoutShows(p, modul.odpaly[p].time.live)) << p;
  const QImage po = displej.PlatnoHlavni().image();
  // Outside the readouts nothing changed: the cells' borders and the labels.
  for (int p = 1; p <= 24; ++p) {
    const QRect b = Geometrie::bunka(p);
    EXPECT_EQ(po.pixelColor(b.topLeft()), pred.pixelColor(b.topLeft()));
    const QPoint s = Geometrie::stitek(p);
    EXPECT_EQ(po.copy(QRect(s - QPoint(2, 2), s + QPoint(22, 18))),
              pred.copy(QRect(s - QPoint(2, 2), s + QPoint(22, 18))));
  }
  modul.konfigurace[Polozka::ZnakovaSada].current = QStringLiteral("1");
  displej.NastavitZnakovouSadu(modul);
  EXPECT_EQ(displej.PlatnoHlavni().image(), pred);
}

TEST_F(DisplejTest, NarrowerLabelFullyReplacesAWiderOne) {
  // What the label area looks like when only "11." was ever drawn there.
  Displej cisty{SystemColors::classic()};
  HlavniModul jiny = modul;
  jiny.odpaly[4].number.live = QStringLiteral("11");
  cisty.VykreslitCislaOdpalu(jiny.odpaly);

  modul.odpaly[4].number.live = QStringLiteral("00");
  // Drawing "00" and then "11" must leave nothing of the earlier label behind, compared with a
  // fresh display that only ever drew "11".
  displej.VykreslitCislaOdpalu(modul.odpaly);
  modul.odpaly[4].number.live = QStringLiteral("11");
  displej.VykreslitCislaOdpalu(modul.odpaly);

  const QPoint s = Geometrie::stitek(4);
  const QRect oblast(s - QPoint(2, 2), s + QPoint(22, 18));
  EXPECT_EQ(displej.PlatnoHlavni().image().copy(oblast), cisty.PlatnoHlavni().image().copy(oblast));
  // And the label is really there: some foreground pixels inside the area.
  const QImage stitek = cisty.PlatnoHlavni().image().copy(oblast);
  int tmavych = 0;
  for (int y = 0; y < stitek.height(); ++y)
    for (int x = 0; x < stitek.width(); ++x) tmavych += qGray(stitek.pixel(x, y)) < 100;
  EXPECT_GT(tmavych, 10);
}

TEST_F(DisplejTest, SequenceRingIsDrawnOnTheSequenceCanvasOnly) {
  const QImage hlavniPred = displej.PlatnoHlavni().image();
  // The ring lies one and two pixels outside the cell. With the sequence cell at 35, 4 to 168, 42,
  // the ring covers x 33 and 34, y 2 and 3, and 169, 170 and 43, 44 at the bottom right, while x
  // 32 stays background.
  displej.VykreslitRamecek(0, kCerna);
  EXPECT_EQ(displej.PlatnoHlavni().image(), hlavniPred);
  for (int k = 2; k <= 3; ++k) {
    EXPECT_EQ(displej.PlatnoSekvence().pixel(31 + k, 20), kCerna);
    EXPECT_EQ(displej.PlatnoSekvence().pixel(100, k), kCerna);
    EXPECT_EQ(displej.PlatnoSekvence().pixel(172 - k, 46 - k), kCerna);
  }
  EXPECT_EQ(displej.PlatnoSekvence().pixel(31 + 4, 20), kCerna);  // the cell's own outline
  EXPECT_EQ(displej.PlatnoSekvence().pixel(31 + 1, 20), displej.barvaPozadi());

  // Drawing the ring in the background colour erases it.
  displej.VykreslitRamecek(0, displej.barvaPozadi());
  EXPECT_EQ(displej.PlatnoSekvence().pixel(33, 20), displej.barvaPozadi());
}

TEST_F(DisplejTest, RingOfAFiringSurroundsItsCell) {
  displej.VykreslitRamecek(10, kCerna);  // column 2, line 2
  const QRect b = Geometrie::bunka(10);
  EXPECT_EQ(displej.PlatnoHlavni().pixel(b.left() - 2, b.top() + 10), kCerna);
  EXPECT_EQ(displej.PlatnoHlavni().pixel(b.left() - 1, b.top() + 10), kCerna);
  EXPECT_EQ(displej.PlatnoHlavni().pixel(b.right() + 2, b.bottom() + 2), kCerna);
  EXPECT_EQ(displej.PlatnoHlavni().pixel(b.left() - 3, b.top() + 10), displej.barvaPozadi());
}

TEST_F(DisplejTest, HighDensityCanvasKeepsLogicalLayout) {
  // At density 2.0 the backing image is 1050 by 682 pixels, yet pixel() still takes the logical
  // coordinates from Geometrie.
  Displej ostry{SystemColors::classic(), 2.0};
  ostry.VykreslitMrizku();
  ostry.NastavitZnakovouSadu(modul);
  EXPECT_EQ(ostry.PlatnoHlavni().image().size(), QSize(1050, 682));
  const QRect b = Geometrie::bunka(1);
  EXPECT_EQ(ostry.PlatnoHlavni().pixel(b.left(), b.top()), kCerna);
  EXPECT_EQ(ostry.PlatnoHlavni().pixel(b.left() + 1, b.top() + 1), ostry.barvaPozadi());
}

}  // namespace
