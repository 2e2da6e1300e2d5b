/*
 * Drives VytisknoutProgram onto a RecordingPrinter and checks what it drew: texts with position,
 * size, font and weight, and line segments, measured against SpocitatGeometrii(kA4). The fixture
 * starts from the default firings and no notes; every vytisknout call makes a new RecordingPrinter
 * that records into the fixture's one PrintRecording, so a second print in a test adds to the
 * first unless the recording is reset. By default the sheet holds 32 texts: title, ČAS, POZNÁMKA,
 * the 26 row labels, date line, checksum line and the sequence interval's 00:00:00.
 */
#include "print/TiskProgramu.h"

#include "files/KontrolniSoucet.h"
#include "print/GeometrieStranky.h"
#include "print/TextyTisku.h"
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// Passed in rather than read from the clock, so the date line is fixed text.
const QString kRadekVytisknuto = QStringLiteral("Vytisknuto 12.12.26, 15:30:00");
// The checksum of a new program's file.
const QString kSoucetNovehoProgramu = QStringLiteral("Kontrolní součet programu: E4C4");
// A4 at 600 dpi. The fixture's g is computed for this size only, so a test printing on another
// size must not measure with g.
const QSize kA4(4960, 7016);

class TiskProgramuTest : public ::testing::Test {
 protected:
  TiskProgramuTest() { NastavitVychoziOdpaly(odpaly); }

  // Prints onto a printer the test set up itself, such as one made to fail.
  VysledekTisku vytisknout(RecordingPrinter& tiskarna) {
    return VytisknoutProgram(tiskarna, odpaly, poznamky, kRadekVytisknuto, chyba);
  }
  // Defaults to A4 and an empty font list; the new printer records into the fixture's recording.
  VysledekTisku vytisknout(QSize plocha = kA4, QStringList pisma = {}) {
    RecordingPrinter tiskarna(recording, plocha, std::move(pisma));
    return vytisknout(tiskarna);
  }

  // Column's left edge plus half its width, row's top plus half of RH. On A4, row 26 of column 1
  // is at x = 359.6 + 296.856 + 890.568 / 2 = 1101.74, y = 816.76 + 26.5 × RH ≈ 6409.71.
  QPointF stredBunky(int radek, int sloupec) const {
    return QPointF(g.levyOkrajSloupce(sloupec) + g.sirkaSloupce(sloupec) / 2,
                   g.horniOkrajRadku(radek) + g.RH / 2);
  }
  // Every text reading `text` must be centred in the cell, so repeated texts such as two times in
  // one row are all checked. On a miss, ASSERT_FALSE ends only this helper and the calling test
  // goes on.
  void expectCentredIn(const QString& text, int radek, int sloupec) const {
    const auto nalezene = recording.textsReading(text);
    ASSERT_FALSE(nalezene.empty()) << text.toStdString();
    for (const PrintRecording::Text& t : nalezene) {
      EXPECT_NEAR(t.centre().x(), stredBunky(radek, sloupec).x(), 1e-6) << text.toStdString();
      EXPECT_NEAR(t.centre().y(), stredBunky(radek, sloupec).y(), 1e-6) << text.toStdString();
    }
  }
  // Returns the first text equal to `text`; it does not itself check that there is no second one.
  const PrintRecording::Text& jediny(const QString& text) const {
    const auto it = std::find_if(recording.texts.begin(), recording.texts.end(),
                                 [&](const auto& t) { return t.text == text; });
    EXPECT_NE(it, recording.texts.end()) << text.toStdString();
    return *it;
  }

  Odpaly odpaly;
  Poznamky poznamky;
  PrintRecording recording;
  PrintError chyba;
  const GeometrieStranky g = SpocitatGeometrii(kA4);
};

// At `size` the text fits within the limit, one point larger it does not.
void expectLargestFit(const PrintRecording::Text& t, const QString& vzor, QSizeF meze) {
  // Measures the sample `vzor` rather than t.text, so every text sized from one sample shares one
  // size.
  const QSizeF pri = RecordingPrinter::extent(vzor, t.size);
  const QSizeF vetsi = RecordingPrinter::extent(vzor, t.size + 1);
  EXPECT_TRUE(pri.width() <= meze.width() && pri.height() <= meze.height()) << t.size;
  EXPECT_TRUE(vetsi.width() > meze.width() || vetsi.height() > meze.height()) << t.size;
}

TEST_F(TiskProgramuTest, NewProgramPrintsTheFormAndOnlyTheSequenceInterval) {
  ASSERT_EQ(vytisknout(), VysledekTisku::Vytisknuto);
  // One job: begun and finished once each.
  EXPECT_EQ(recording.begun, 1);
  EXPECT_EQ(recording.finished, 1);

  QStringList vytistene;
  for (const auto& t : recording.texts) vytistene << t.text;
  QStringList ocekavane{
      NadpisTisku,           "OD.",     "SQ.", "ČAS", "POZNÁMKA", kRadekVytisknuto,
      kSoucetNovehoProgramu, "00:00:00"};
  for (int i = 1; i <= 24; ++i) ocekavane << QString::asprintf("%02d.", i);
  // Sorted so that only the set of strings is compared, not the drawing order.
  vytistene.sort();
  ocekavane.sort();
  // Firings without a time print nothing at all: no "--:--:--", row 25 empty.
  EXPECT_EQ(vytistene, ocekavane);

  for (int radek = 0; radek <= 26; ++radek)
    if (radek != 25) expectCentredIn(PopisekRadku(radek), radek, 0);
  expectCentredIn(QStringLiteral("ČAS"), 0, 1);
  expectCentredIn(QStringLiteral("POZNÁMKA"), 0, 2);
  expectCentredIn(QStringLiteral("00:00:00"), 26, 1);

  const auto& nadpis = jediny(NadpisTisku);
  // Centred on the frame's width and on the band of height HB below T.
  EXPECT_NEAR(nadpis.centre().x(), g.L + g.UW / 2, 1e-6);
  EXPECT_NEAR(nadpis.centre().y(), g.T + g.HB / 2, 1e-6);
  EXPECT_TRUE(nadpis.bold);
  // On A4 the limit is (4464 − 14) × 0.85 = 3782.5 by (316 − 14) × 0.85 = 256.7: the band less the
  // frame stroke's 7 pixels on each side, then 85% of that.
  expectLargestFit(nadpis, NadpisTisku, QSizeF((g.UW - 14) * 0.85, (g.HB - 14) * 0.85));

  for (const auto& t : recording.texts) {
    EXPECT_FALSE(t.italic) << t.text.toStdString();
    EXPECT_FALSE(t.underline) << t.text.toStdString();
  }
}

TEST_F(TiskProgramuTest, TimesGoToTheRowOfTheirFiringNumber) {
  // Display order by time: row 1 holds firing 7, row 7 firing 1.
  odpaly[1].number.live = QStringLiteral("07");
  odpaly[1].time.live = QStringLiteral("012345");
  // Firing 01 has no time, so row 1 stays empty and TextBezCasu is never drawn.
  odpaly[7].number.live = QStringLiteral("01");
  odpaly[7].time.live = QStringLiteral("------");
  // Index 0 is the sequence interval: its time goes to row 26, SQ., in place of the default
  // 00:00:00.
  odpaly[0].time.live = QStringLiteral("001500");
  // Two rows with one number print over each other in that number's cell.
  odpaly[3].number.live = QStringLiteral("05");
  odpaly[3].time.live = QStringLiteral("000100");
  // odpaly[5] keeps number 05, so both times land in row 5.
  odpaly[5].time.live = QStringLiteral("000200");
  // Kept to show at the end that printing leaves the firings untouched.
  const Odpaly predTiskem = odpaly;

  ASSERT_EQ(vytisknout(), VysledekTisku::Vytisknuto);
  expectCentredIn(QStringLiteral("01:23:45"), 7, 1);
  expectCentredIn(QStringLiteral("00:15:00"), 26, 1);
  expectCentredIn(QStringLiteral("00:01:00"), 5, 1);
  expectCentredIn(QStringLiteral("00:02:00"), 5, 1);
  EXPECT_TRUE(recording.textsReading(TextBezCasu).empty());
  EXPECT_TRUE(recording.textsReading(QStringLiteral("00:00:00")).empty());

  const auto& cas = jediny(QStringLiteral("01:23:45"));
  EXPECT_FALSE(cas.bold);
  // On A4 about 753.58 by 176.00: the cell less the 5-pixel grid stroke's 2 pixels on each side,
  // then 85%. Sized on "MM:MM:MM", so every time shares one size.
  expectLargestFit(cas, QStringLiteral("MM:MM:MM"), QSizeF((g.C2 - 4) * 0.85, (g.RH - 4) * 0.85));
  for (int i = 0; i < PocetRadku; ++i) {
    EXPECT_EQ(odpaly[i].number.live, predTiskem[i].number.live);
    EXPECT_EQ(odpaly[i].time.live, predTiskem[i].time.live);
  }
}

TEST_F(TiskProgramuTest, LabelsBoldAndDateAndChecksumLinesAtHalfTheirSizeBelowTheFrame) {
  ASSERT_EQ(vytisknout(), VysledekTisku::Vytisknuto);
  const auto& popisek = jediny(QStringLiteral("01."));
  EXPECT_TRUE(popisek.bold);
  // Sized on "MM." in column 1, so all labels share one size, and POZNÁMKA uses it too.
  expectLargestFit(popisek, QStringLiteral("MM."), QSizeF((g.C1 - 4) * 0.85, (g.RH - 4) * 0.85));
  EXPECT_EQ(jediny(QStringLiteral("POZNÁMKA")).size, popisek.size);

  const auto& datum = jediny(kRadekVytisknuto);
  EXPECT_FALSE(datum.bold);
  // Half the label size, with its right end on the frame's outer edge, R + 7.
  EXPECT_DOUBLE_EQ(datum.size, popisek.size / 2);
  EXPECT_NEAR(datum.topLeft.x() + RecordingPrinter::extent(datum.text, datum.size).width(), g.R + 7,
              1e-6);
  // Seven pixels below the frame stroke's outer edge at B + 7.
  EXPECT_NEAR(datum.topLeft.y(), g.B + 14, 1e-6);

  // Bottom left, in the date line's font and size and at its top, so on its baseline.
  const auto& soucet = jediny(kSoucetNovehoProgramu);
  EXPECT_FALSE(soucet.bold);
  EXPECT_EQ(soucet.font, datum.font);
  EXPECT_DOUBLE_EQ(soucet.size, datum.size);
  // Left end on the frame's outer edge, L − 7, opposite the date line.
  EXPECT_NEAR(soucet.topLeft.x(), g.L - 7, 1e-6);
  EXPECT_DOUBLE_EQ(soucet.topLeft.y(), datum.topLeft.y());
}

// A program that could not be written as a program file has no checksum to print; the
// rest of the sheet is the same.
TEST_F(TiskProgramuTest, ProgramWithoutAChecksumPrintsNoChecksumLine) {
  // With no interval time there is neither a checksum nor a 00:00:00, so the default 32 texts drop
  // to 30.
  odpaly[0].time.live = QStringLiteral("------");
  ASSERT_EQ(vytisknout(), VysledekTisku::Vytisknuto);
  for (const auto& t : recording.texts)
    EXPECT_FALSE(t.text.startsWith(PopisekKontrolnihoSouctu)) << t.text.toStdString();
  EXPECT_EQ(recording.texts.size(), 30u);
  EXPECT_EQ(recording.textsReading(kRadekVytisknuto).size(), 1u);
}

TEST_F(TiskProgramuTest, NotesStandInTheirFiringsRowLeftAlignedInTheTimesFont) {
  // Display order by time: row 1 holds firing 7. The note goes by the firing's number.
  std::swap(odpaly[1], odpaly[7]);
  odpaly[1].time.live = QStringLiteral("000100");
  // Keyed by firing number 7, so it prints in table row 7 beside the 00:01:00 placed there.
  poznamky[7] = QStringLiteral("Red peony 75mm");
  poznamky[9] = QStringLiteral("Finále\r\nkoláč");  // a line break from a spreadsheet cell
  poznamky[0] = QStringLiteral("never printed");    // the sequence interval has no note
  ASSERT_EQ(vytisknout(), VysledekTisku::Vytisknuto);

  const auto& cas = jediny(QStringLiteral("00:01:00"));
  const double levyOkraj = g.levyOkrajSloupce(2);
  // The CR LF pair prints as one space; firing 09 has no time here, yet its note still prints.
  for (const auto& [text, radek] : {std::pair(QStringLiteral("Red peony 75mm"), 7),
                                    std::pair(QStringLiteral("Finále koláč"), 9)}) {
    const auto& poznamka = jediny(text);
    EXPECT_EQ(poznamka.font, cas.font) << text.toStdString();
    EXPECT_EQ(poznamka.size, cas.size) << text.toStdString();
    EXPECT_FALSE(poznamka.bold) << text.toStdString();
    EXPECT_NEAR(poznamka.centre().y(), stredBunky(radek, 2).y(), 1e-6) << text.toStdString();
    // Clear of the 5-pixel grid line, yet close to it.
    EXPECT_GT(poznamka.topLeft.x(), levyOkraj + 10) << text.toStdString();
    // On A4 the start lies between 10 and RH / 2 ≈ 105.5 pixels past the column's left edge.
    EXPECT_LT(poznamka.topLeft.x(), levyOkraj + g.RH / 2) << text.toStdString();
  }
  EXPECT_TRUE(recording.textsReading(QStringLiteral("never printed")).empty());
}

TEST_F(TiskProgramuTest, LongNoteIsCutWithAnEllipsisBeforeTheCellsRightEdge) {
  const QString dlouha =
      QStringLiteral("Kometa stříbrná s praskáním, 30 ran, ") + QString(160, QLatin1Char('x'));
  poznamky[3] = dlouha;
  ASSERT_EQ(vytisknout(), VysledekTisku::Vytisknuto);
  // Found by prefix, since the drawn text is not the note as given.
  const auto it = std::find_if(recording.texts.begin(), recording.texts.end(),
                               [](const auto& t) { return t.text.startsWith("Kometa"); });
  ASSERT_NE(it, recording.texts.end());
  const PrintRecording::Text& poznamka = *it;
  ASSERT_TRUE(poznamka.text.endsWith(QStringLiteral("…"))) << poznamka.text.toStdString();
  // Without its "…" the drawn text is a prefix of the note: cut, not reworded.
  const QString zacatek = poznamka.text.chopped(1);
  EXPECT_TRUE(dlouha.startsWith(zacatek));

  // As far from the right edge as from the left, and not one character more would fit.
  const double okraj = poznamka.topLeft.x() - g.levyOkrajSloupce(2);
  // The right bound mirrors the left gap: column left + C3 − gap.
  const double mez = g.levyOkrajSloupce(2) + g.C3 - okraj;
  EXPECT_LE(poznamka.topLeft.x() + RecordingPrinter::extent(poznamka.text, poznamka.size).width(),
            mez);
  // One more character plus the ellipsis must overrun that bound, so the cut keeps as much as
  // fits.
  const QString delsi = dlouha.left(zacatek.size() + 1) + QStringLiteral("…");
  EXPECT_GT(poznamka.topLeft.x() + RecordingPrinter::extent(delsi, poznamka.size).width(), mez);
}

// The notes are the only additions: the rest of the sheet is drawn by the same calls, so a
// program without notes prints as it always has.
TEST_F(TiskProgramuTest, NotesAddTheirTextsAndChangeNothingElse) {
  odpaly[5].time.live = QStringLiteral("001500");
  ASSERT_EQ(vytisknout(), VysledekTisku::Vytisknuto);
  const PrintRecording bezPoznamek = recording;

  // Reset, or the second printer would add to the first print's records.
  recording = PrintRecording{};
  poznamky[5] = QStringLiteral("Red peony 75mm");
  // 300 Ms overflow the cell and come back ending in "…", which is how the loop below leaves them
  // out.
  poznamky[24] = QString(300, QLatin1Char('M'));
  ASSERT_EQ(vytisknout(), VysledekTisku::Vytisknuto);
  std::vector<PrintRecording::Text> ostatni;
  for (const auto& t : recording.texts)
    if (t.text != poznamky[5] && !t.text.endsWith(QStringLiteral("…"))) ostatni.push_back(t);
  EXPECT_EQ(recording.texts.size(), bezPoznamek.texts.size() + 2);
  ASSERT_EQ(ostatni.size(), bezPoznamek.texts.size());
  // Index by index: the other texts keep their drawing order, place, size and weight.
  for (size_t i = 0; i < ostatni.size(); ++i) {
    EXPECT_EQ(ostatni[i].text, bezPoznamek.texts[i].text) << i;
    EXPECT_EQ(ostatni[i].topLeft, bezPoznamek.texts[i].topLeft) << i;
    EXPECT_EQ(ostatni[i].size, bezPoznamek.texts[i].size) << i;
    EXPECT_EQ(ostatni[i].bold, bezPoznamek.texts[i].bold) << i;
  }
  // The notes draw no lines.
  ASSERT_EQ(recording.lines.size(), bezPoznamek.lines.size());
  for (size_t i = 0; i < recording.lines.size(); ++i) {
    EXPECT_EQ(recording.lines[i].from, bezPoznamek.lines[i].from) << i;
    EXPECT_EQ(recording.lines[i].to, bezPoznamek.lines[i].to) << i;
  }
}

using Usecka = std::tuple<double, double, double, double>;

// Sorted so segments compare as a set, whatever order they were drawn in.
std::vector<Usecka> serazene(std::vector<Usecka> usecky) {
  std::sort(usecky.begin(), usecky.end());
  return usecky;
}

TEST_F(TiskProgramuTest, FrameOfFifteenAndGridOfFivePixelStrokes) {
  ASSERT_EQ(vytisknout(), VysledekTisku::Vytisknuto);
  std::vector<Usecka> ocekavane;
  // The frame is 15 parallel segments per edge, offsets −7 to 7: across the top, under the title
  // band at T + HB and at the bottom, plus the two sides, each running 7 past the corners.
  for (int k = -7; k <= 7; ++k) {
    for (double y : {g.T, g.T + g.HB, g.B}) ocekavane.emplace_back(g.L - 7, y + k, g.R + 7, y + k);
    for (double x : {g.L, g.R}) ocekavane.emplace_back(x + k, g.T - 7, x + k, g.B + 7);
  }
  // The grid is 5 segments per edge, offsets −2 to 2: four column edges and 28 row edges RH apart,
  // each running 2 past the table.
  for (int k = -2; k <= 2; ++k) {
    for (double x : {g.TL, g.TL + g.C1, g.TL + g.C1 + g.C2, g.TL + g.TW})
      ocekavane.emplace_back(x + k, g.TT - 2, x + k, g.TT + g.TH + 2);
    for (int r = 0; r <= 27; ++r) {
      const double y = g.TT + r * g.RH;
      ocekavane.emplace_back(g.TL - 2, y + k, g.TL + g.TW + 2, y + k);
    }
  }
  std::vector<Usecka> nakreslene;
  for (const auto& l : recording.lines)
    nakreslene.emplace_back(l.from.x(), l.from.y(), l.to.x(), l.to.y());

  // 15 × 5 frame edges + 5 × (4 + 28) grid edges = 75 + 160 = 235.
  ASSERT_EQ(nakreslene.size(), 235u);
  const auto a = serazene(ocekavane);
  const auto b = serazene(nakreslene);
  // Both lists hold 235 here, so after sorting they pair up index by index.
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(std::get<0>(a[i]), std::get<0>(b[i]), 1e-6) << i;
    EXPECT_NEAR(std::get<1>(a[i]), std::get<1>(b[i]), 1e-6) << i;
    EXPECT_NEAR(std::get<2>(a[i]), std::get<2>(b[i]), 1e-6) << i;
    EXPECT_NEAR(std::get<3>(a[i]), std::get<3>(b[i]), 1e-6) << i;
  }
}

struct PismaTiskarny {
  const char* name;
  QStringList pisma;
  QString nadpis;   // the font of the title
  QString tabulka;  // the font of labels, date line and times
};
void PrintTo(const PismaTiskarny& p, std::ostream* os) { *os << p.name; }

class PismaTiskuTest : public TiskProgramuTest,
                       public ::testing::WithParamInterface<PismaTiskarny> {};

// Per the cases below, the title takes Times New Roman CE or its base family and the other texts
// Courier New CE or theirs, spelled as the printer lists them; when neither is listed the text
// keeps RecordingPrinter::PocatecniPismo.
TEST_P(PismaTiskuTest, SheetUsesTheFontsFoundElseThePrintersOwn) {
  ASSERT_EQ(vytisknout(kA4, GetParam().pisma), VysledekTisku::Vytisknuto);
  EXPECT_EQ(jediny(NadpisTisku).font, GetParam().nadpis);
  for (const QString& text :
       {QStringLiteral("OD."), QStringLiteral("24."), QStringLiteral("POZNÁMKA"), kRadekVytisknuto,
        kSoucetNovehoProgramu, QStringLiteral("00:00:00")})
    EXPECT_EQ(jediny(text).font, GetParam().tabulka) << text.toStdString();
  // The layout does not depend on the fonts.
  EXPECT_EQ(recording.texts.size(), 32u);
  EXPECT_EQ(recording.lines.size(), 235u);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, PismaTiskuTest,
    ::testing::Values(PismaTiskarny{"CeFonts",
                                    {"Arial", " times new roman ce", "COURIER NEW CE "},
                                    " times new roman ce",
                                    "COURIER NEW CE "},
                      PismaTiskarny{"BaseFamiliesOnly",
                                    {"Courier New", "Times New Roman"},
                                    "Times New Roman",
                                    "Courier New"},
                      PismaTiskarny{"CeFirst",
                                    {"Times New Roman", "Times New Roman CE", "Courier New"},
                                    "Times New Roman CE",
                                    "Courier New"},
                      PismaTiskarny{"FontsMissing",
                                    {"DejaVu Sans", "Liberation Mono"},
                                    RecordingPrinter::PocatecniPismo,
                                    RecordingPrinter::PocatecniPismo}),
    [](const auto& info) { return std::string(info.param.name); });

struct Rozliseni {
  const char* name;
  QSize plocha;
  VysledekTisku vysledek;
};
void PrintTo(const Rozliseni& p, std::ostream* os) { *os << p.name; }

class RozliseniTest : public TiskProgramuTest, public ::testing::WithParamInterface<Rozliseni> {};

// A page narrower or lower than 1000 pixels gives NizkeRozliseni with no job begun, nothing drawn
// and nothing finished; 1000 × 1000 is the smallest accepted.
TEST_P(RozliseniTest, PrintersBelowAThousandPixelsAreRefusedBeforeAnyPage) {
  ASSERT_EQ(vytisknout(GetParam().plocha), GetParam().vysledek);
  const bool vytisknuto = GetParam().vysledek == VysledekTisku::Vytisknuto;
  EXPECT_EQ(recording.begun, vytisknuto ? 1 : 0);
  EXPECT_EQ(recording.finished, vytisknuto ? 1 : 0);
  EXPECT_EQ(recording.texts.empty(), !vytisknuto);
  EXPECT_EQ(recording.lines.empty(), !vytisknuto);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RozliseniTest,
    ::testing::Values(Rozliseni{"NarrowRefused", QSize(999, 7016), VysledekTisku::NizkeRozliseni},
                      Rozliseni{"LowRefused", QSize(4960, 999), VysledekTisku::NizkeRozliseni},
                      Rozliseni{"SmallestAccepted", QSize(1000, 1000), VysledekTisku::Vytisknuto}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TiskProgramuTest, PrinterFailuresComeBackWithTheirCodeAndDescription) {
  RecordingPrinter odmitajici(recording, kA4);
  // A failure at the start of the job returns Chyba with the printer's code and description, and
  // nothing is drawn.
  odmitajici.beginFailure = PrintError{482, QStringLiteral("Tiskárna je offline")};
  ASSERT_EQ(vytisknout(odmitajici), VysledekTisku::Chyba);
  EXPECT_EQ(chyba.code, 482);
  EXPECT_EQ(chyba.description, QStringLiteral("Tiskárna je offline"));
  EXPECT_TRUE(recording.texts.empty());

  RecordingPrinter nedokoncujici(recording, kA4);
  // A failure when finishing also returns Chyba; the reused chyba now holds the second error's
  // code and text.
  nedokoncujici.finishFailure = PrintError{13, QStringLiteral("Fronta odmítla úlohu")};
  ASSERT_EQ(vytisknout(nedokoncujici), VysledekTisku::Chyba);
  EXPECT_EQ(chyba.code, 13);
  EXPECT_EQ(chyba.description, QStringLiteral("Fronta odmítla úlohu"));
}

}  // namespace
