/*
 * Tests the CSV side of the program files. PrecistCasCsv reads one time cell in any of several
 * notations into a kind, an mmssdd text, a nanosecond value and a rounding flag. PrecistCisloCsv
 * reads the number cell. PoleRadkuCsv splits a line into fields, and KonciVUvozovkach tells
 * whether a quoted cell runs on into the next line. The column-name normalization and the synonym
 * lookups are checked next. RadkySouboruCsv must produce exact bytes, and a table it writes must
 * read back through NacistProgramCsv, over an in-memory file system, with the same notes.
 */
#include "files/FormatCsv.h"

#include "files/CteniCsv.h"
#include "support/MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace {

using Druh = CasCsv::Druh;

// cas and zaokrouhlen are only checked for the Cas and BezCasu kinds, so the other cases leave
// them at their defaults.
struct PripadCasu {
  const char* name;
  const char* pole;
  Druh druh;
  const char* cas = "";  // mmssdd when read
  bool zaokrouhlen = false;
};

// The cases show how a cell is read. Two-digit outer fields in three parts mean mm:ss:dd
// ("01:02:05" gives 010205). A one-digit first field, or a trailing s mark, means h:mm:ss
// ("0:01:30" gives 013000). "1:02:03.50" is 62 minutes, giving 620350, and plain "83.45" is
// 1:23.45, giving 012345. Times round half up to 0.05 s: 12.325 becomes 12.35, and 12.3249 becomes
// 12.30. Rounding past 99:59.95 is out of range, and ten decimals is unreadable.
const PripadCasu kCasy[] = {
    {"OwnNotation", "00:12:35", Druh::Cas, "001235"},
    {"OwnNotationTwoDigitMinutes", "01:02:05", Druh::Cas, "010205"},
    {"SpreadsheetHoursMinutesSeconds", "0:01:30", Druh::Cas, "013000"},
    {"SpreadsheetHoursPastTheLargest", "2:00:00", Druh::MimoRozsah},
    {"SpreadsheetSixtySeconds", "0:01:60", Druh::Necitelny},
    {"SecondsMarked", "12.5s", Druh::Cas, "001250"},
    {"HoursMinutesSecondsMarked", "00:00:01.0s", Druh::Cas, "000100"},
    {"MarkAfterABlank", "3 S", Druh::Cas, "000300"},
    {"OnlyTheMark", "s", Druh::Necitelny},
    {"ThreeDecimals", "1.500", Druh::Cas, "000150"},
    {"OwnNotationOffGrid", "00:12:33", Druh::Cas, "001235", true},
    {"MinutesSeconds", "1:02.50", Druh::Cas, "010250"},
    {"TwoDigitMinutesSeconds", "01:02.5", Druh::Cas, "010250"},
    {"MinutesSecondsDecimalComma", "01:02,55", Druh::Cas, "010255"},
    {"MinutesWholeSeconds", "3:07", Druh::Cas, "030700"},
    {"HoursMinutesSeconds", "1:02:03.50", Druh::Cas, "620350"},
    {"PlainSeconds", "83.45", Druh::Cas, "012345"},
    {"PlainSecondsDecimalComma", "83,45", Druh::Cas, "012345"},
    {"PlainWholeSeconds", "83", Druh::Cas, "012300"},
    {"BlanksAround", " \t1.5 ", Druh::Cas, "000150"},
    {"Zero", "0", Druh::Cas, "000000"},
    {"Largest", "99:59.95", Druh::Cas, "995995"},
    {"RoundedUpHalfStep", "0:12.325", Druh::Cas, "001235", true},
    {"RoundedDownBelowHalf", "0:12.3249", Druh::Cas, "001230", true},
    {"RoundedToNearest", "0:12.34", Druh::Cas, "001235", true},
    {"RoundedIntoTheNextMinute", "0:59.99", Druh::Cas, "010000", true},
    {"RoundedDownToTheLargest", "99:59.974", Druh::Cas, "995995", true},
    {"NineDecimals", "1.000000001", Druh::Cas, "000100", true},
    {"Empty", "", Druh::BezCasu, "------"},
    {"Blanks", "   ", Druh::BezCasu, "------"},
    {"Dashes", "------", Druh::BezCasu, "------"},
    {"DashesWithColons", "--:--:--", Druh::BezCasu, "------"},
    {"RoundedPastTheLargest", "99:59.975", Druh::MimoRozsah},
    {"HundredMinutes", "100:00.00", Druh::MimoRozsah},
    {"HundredMinutesInHours", "1:40:00.00", Druh::MimoRozsah},
    {"Negative", "-0:01.00", Druh::MimoRozsah},
    {"HugeSeconds", "999999999999999999999", Druh::MimoRozsah},
    {"HugeHours", "999999999999:00:00.5", Druh::MimoRozsah},
    {"Letters", "abc", Druh::Necitelny},
    {"OneDigitSeconds", "1:5.00", Druh::Necitelny},
    {"SixtySeconds", "1:60.00", Druh::Necitelny},
    {"OneDigitHundredths", "00:12:3", Druh::Necitelny},
    {"ThreeDigitHundredths", "00:12:345", Druh::Necitelny},
    {"TwoDecimalPoints", "1.2.3", Druh::Necitelny},
    {"FourParts", "1:02:03:04", Druh::Necitelny},
    {"TrailingPoint", "12.", Druh::Necitelny},
    {"LeadingPoint", ".5", Druh::Necitelny},
    {"TenDecimals", "1.0000000001", Druh::Necitelny},
    {"Exponent", "1e3", Druh::Necitelny},
    {"HalfDashes", "--:12:00", Druh::Necitelny},
    {"OnlyMinus", "-", Druh::Necitelny},
};

class CasCsvTest : public ::testing::TestWithParam<PripadCasu> {};

TEST_P(CasCsvTest, ReadsEachNotationOnTheGrid) {
  const PripadCasu& p = GetParam();
  // One cell at a time, with no line or column around it.
  const CasCsv cas = PrecistCasCsv(p.pole);
  EXPECT_EQ(cas.druh, p.druh);
  // An unreadable or out-of-range cell has no time text to compare.
  if (p.druh == Druh::Cas || p.druh == Druh::BezCasu) {
    EXPECT_EQ(cas.cas(), QLatin1String(p.cas));
    EXPECT_EQ(cas.zaokrouhlen, p.zaokrouhlen);
  }
}

INSTANTIATE_TEST_SUITE_P(Notace, CasCsvTest, ::testing::ValuesIn(kCasy),
                         [](const auto& info) { return std::string(info.param.name); });

// Any case of SQ or S, and zero with any number of leading zeros, give 0. The numbers 1 to 24 are
// accepted with blanks around them and with any leading zeros, even nine of them. Numbers of 25 or
// more, negatives, decimals, an empty cell and letters give no number.
TEST(CisloCsvTest, SequenceIntervalAndFiringsOneToTwentyFour) {
  // An empty optional in the second member means the cell must be refused.
  const std::pair<const char*, std::optional<int>> pripady[] = {
      {"SQ", 0},  {"sq", 0},   {"S", 0},   {"0", 0},   {"00", 0},   {"000", 0},
      {"1", 1},   {"01", 1},   {"001", 1}, {" 7 ", 7}, {"24", 24},  {"25", {}},
      {"-1", {}}, {"1.0", {}}, {"", {}},   {"A1", {}}, {"SQ1", {}}, {"0000000001", 1},
  };
  for (const auto& [pole, cislo] : pripady) EXPECT_EQ(PrecistCisloCsv(pole), cislo) << pole;
}

TEST(CasCsvTest, SameValueInAnyNotationIsTheSameIgnition) {
  // Nanoseconds are compared before any rounding, so the same instant written in two notations
  // must give one value.
  EXPECT_EQ(PrecistCasCsv("0:12.30").nanosekundy, PrecistCasCsv("12.3").nanosekundy);
  EXPECT_EQ(PrecistCasCsv("00:12:30").nanosekundy, PrecistCasCsv("0:00:12,300").nanosekundy);
  // Both round to 00:12:35, yet the file names two different moments.
  EXPECT_NE(PrecistCasCsv("0:12.34").nanosekundy, PrecistCasCsv("0:12.35").nanosekundy);
}

TEST(PoleRadkuCsvTest, SplitsOutsideQuotes) {
  // Collects every field the reader yields until dalsi returns false.
  const auto pole = [](QByteArrayView radek, char oddelovac) {
    PoleRadkuCsv cteni(radek, oddelovac);
    std::vector<std::string> vysledek;
    std::string jedno;
    while (cteni.dalsi(jedno)) vysledek.push_back(jedno);
    return vysledek;
  };
  using V = std::vector<std::string>;
  // A trailing delimiter yields a last, empty field, and an empty line still yields one empty
  // field.
  EXPECT_EQ(pole("a;b;;c;", ';'), (V{"a", "b", "", "c", ""}));
  EXPECT_EQ(pole("", ';'), (V{""}));
  // A quoted cell keeps its delimiters, and a doubled quote inside it becomes one quote.
  EXPECT_EQ(pole("\"a;b\";\"say \"\"hi\"\"\";c", ';'), (V{"a;b", "say \"hi\"", "c"}));
  // Blanks before an opening quote are dropped, but text after the closing quote stays in the
  // field: " \"x\" " gives "x ".
  EXPECT_EQ(pole(" \"x\" ,y", ','), (V{"x ", "y"}));
  EXPECT_EQ(pole("1\t\"2\t3\"\t4", '\t'), (V{"1", "2\t3", "4"}));
  // A quote that never closes runs to the end of the line and swallows the delimiter.
  EXPECT_EQ(pole("\"never closed;1", ';'), (V{"never closed;1"}));
  // A quote that does not start a field is an ordinary character.
  EXPECT_EQ(pole("12\" shell;1", ';'), (V{"12\" shell", "1"}));
  // A cell with a line break goes on in the next line.
  EXPECT_TRUE(KonciVUvozovkach("1;\"Alt+Enter", ';'));
  // The doubled quote after a stays inside the cell, so ";b" is still quoted at the end of the
  // line.
  EXPECT_TRUE(KonciVUvozovkach("1;\"a\"\";b", ';'));
  // Here the third quote closes the cell, so nothing is left open.
  EXPECT_FALSE(KonciVUvozovkach("1;\"a\"\"\";b", ';'));
  EXPECT_FALSE(KonciVUvozovkach("12\" shell;1", ';'));
  // The cell closes after a, and the later quote is not at a field start, so it counts as text.
  EXPECT_FALSE(KonciVUvozovkach("\"a\" x \";1", ';'));
}

TEST(NazevSloupceTest, IgnoresCaseAccentsAndBlanks) {
  // Normalization lowercases, drops accents, trims, collapses runs of blanks to one, and (as the
  // later case shows) drops a leading '#' and quotes.
  EXPECT_EQ(NormalizovanyNazevSloupce(QStringLiteral("  ČÍSLO   odpalu\t")),
            QStringLiteral("cislo odpalu"));
  EXPECT_EQ(NormalizovanyNazevSloupce(QStringLiteral("Kanál")), QStringLiteral("kanal"));
  // Each synonym lookup gives a non-negative value for a name it knows and -1 otherwise; "times"
  // shows that a name must match whole.
  EXPECT_EQ(SynonymumCisla(QStringLiteral("odpal")), 0);
  EXPECT_EQ(SynonymumCisla(QStringLiteral("kanal")), 10);
  EXPECT_EQ(NormalizovanyNazevSloupce(QStringLiteral(" # \"Event Time\" ")),
            QStringLiteral("event time"));
  EXPECT_EQ(SynonymumCisla(QStringLiteral("cas")), -1);
  EXPECT_EQ(SynonymumCasu(QStringLiteral("cas odpalu")), 0);
  // "effect time" belongs only to SynonymumCasuEfektu, not to SynonymumCasu.
  EXPECT_EQ(SynonymumCasu(QStringLiteral("effect time")), -1);
  EXPECT_EQ(SynonymumCasuEfektu(QStringLiteral("effect time")), 0);
  EXPECT_EQ(SynonymumPredstihu(QStringLiteral("predstih")), 4);
  EXPECT_EQ(SynonymumCasu(QStringLiteral("times")), -1);
}

TEST(ZapisCsvTest, WritesTheExactBytes) {
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  // The time is written as mm:ss.dd, so 013000 becomes "01:30.00".
  odpaly[0].time.live = QStringLiteral("013000");
  // Display order by time: the file still goes by number.
  std::swap(odpaly[1], odpaly[3]);
  odpaly[1].time.live = QStringLiteral("000505");
  odpaly[24].time.live = QStringLiteral("995995");
  // The expected content is compared byte for byte, header and CR LF endings included; a line
  // without a time has an empty second cell.
  QByteArray ocekavany =
      "\xEF\xBB\xBFOdpal;\xC4\x8C"
      "as\r\nSQ;01:30.00\r\n01;\r\n02;\r\n03;00:05.05\r\n";
  for (int k = 4; k < 24; ++k) ocekavany += QByteArray::number(k).rightJustified(2, '0') + ";\r\n";
  ocekavany += "24;99:59.95\r\n";
  // join with no separator, since each line already ends with CR LF.
  EXPECT_EQ(RadkySouboruCsv(odpaly, Poznamky{}).join(), ocekavany);
}

// With a note anywhere every line gets the third column; a note with the delimiter, a
// quote or a line break is quoted as spreadsheets quote it.
TEST(ZapisCsvTest, NotesMakeAThirdColumnQuotedWhereNeeded) {
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  // Row 1 now holds number 02; notes are indexed by number, so poznamky[2] lands on the line for
  // 02 next to that row's time.
  std::swap(odpaly[1], odpaly[2]);
  odpaly[1].time.live = QStringLiteral("000100");
  Poznamky poznamky;
  poznamky[2] = QStringLiteral("Červená pivoňka 75mm");
  poznamky[3] = QStringLiteral("Kometa; 30 ran");
  poznamky[4] = QStringLiteral("Koláč \"Finále\"");
  // A note with CR LF is quoted, and the line break stays inside the quotes.
  poznamky[5] = QStringLiteral("dva\r\nřádky");
  QByteArray ocekavany = QStringLiteral(
                             "\uFEFFOdpal;Čas;Poznámka\r\n"
                             "SQ;00:00.00;\r\n"
                             "01;;\r\n"
                             "02;00:01.00;Červená pivoňka 75mm\r\n"
                             "03;;\"Kometa; 30 ran\"\r\n"
                             "04;;\"Koláč \"\"Finále\"\"\"\r\n"
                             "05;;\"dva\r\nřádky\"\r\n")
                             .toUtf8();
  for (int k = 6; k < PocetRadku; ++k)
    ocekavany += QByteArray::number(k).rightJustified(2, '0') + ";;\r\n";
  // Every line then has three cells, even where the note is empty.
  EXPECT_EQ(RadkySouboruCsv(odpaly, poznamky).join(), ocekavany);
}

// Whatever a note read from a table holds, the table the program writes reads back with
// the same notes.
TEST(ZapisCsvTest, NotesReadBackAsWritten) {
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  Poznamky poznamky;
  poznamky[1] = QStringLiteral("Kometa; zelená");
  poznamky[2] = QStringLiteral("\"Finále\" koláč");
  poznamky[3] = QStringLiteral("\"");
  poznamky[4] = QStringLiteral("dva\nřádky");  // a cell over two lines, as the reader gives it
  poznamky[6] = QStringLiteral("a\tb , c");
  poznamky[7] = QStringLiteral("end");
  poznamky[8] = QStringLiteral("Red peony + Gold willow");
  // 199 copies of a letter outside Latin-1 plus an ellipsis, 200 characters in all.
  poznamky[9] = QString(199, QChar(0x0160)) + QStringLiteral("…");
  poznamky[10] = QStringLiteral("x\nend;y");  // not the last line of the file
  // A note that starts with '#' on the last line must still read as a note.
  poznamky[24] = QStringLiteral("#Notes");
  MemoryFileSystem soubory;
  soubory.files.insert(QStringLiteral("p.csv"), RadkySouboruCsv(odpaly, poznamky).join());
  Odpaly znovu;
  NastavitVychoziOdpaly(znovu);
  // The written bytes are read back from memory, with no disk involved.
  const VysledekCteni vysledek = NacistProgramCsv(soubory, QStringLiteral("p.csv"), znovu);
  ASSERT_FALSE(vysledek.chyba) << vysledek.chyba->duvod.toStdString();
  // Every index is compared, so empty notes must also stay empty.
  for (int k = 0; k < PocetRadku; ++k) EXPECT_EQ(vysledek.poznamky[k], poznamky[k]) << k;
}

}  // namespace
