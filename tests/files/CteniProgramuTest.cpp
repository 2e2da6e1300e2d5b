/*
 * Checks NacistPolozkyProgramu against a table of file contents, each written to a temporary file
 * and read into a default set of rows. In a passing case, all 25 lines must land in the staging
 * number and time of the rows. In a failing case, the stage, item, code and reason of the first
 * fault must match, and the description text is checked as well. In both outcomes, the live number
 * and time of every row must be left exactly as they were, including a row whose live time was
 * changed before the call.
 */
#include "files/CteniProgramu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The 25 lines of a new program, without line ends.
QByteArrayList novyProgram() {
  QByteArrayList radky{"00:00:00:00"};
  for (int k = 1; k < 25; ++k)
    radky.append(QByteArray::number(k).rightJustified(2, '0') + ":--:--:--");
  return radky;
}

QByteArray spojit(const QByteArrayList& radky, const QByteArray& konec = "\r\n") {
  // join only puts the end between lines, so it is added once more to end the last line too; 25
  // lines with CR LF give 25 * 13 = 325 bytes.
  return radky.join(konec) + konec;
}

QByteArray sPolozkou(int k, const QByteArray& radek) {
  QByteArrayList radky = novyProgram();
  // Line k is also item k, so the fault lands on the item number the expectation names.
  radky[k] = radek;
  return spojit(radky);
}

struct Ocekavana {
  FazeCteni faze;
  int polozka;
  int kod;
  // Compared as a std::string against the reason the reader gives; the reading-stage cases expect
  // no reason text.
  const char* duvod;  // checking only
};

struct Pripad {
  const char* name;
  QByteArray obsah;
  std::optional<Ocekavana> chyba;  // nothing: all 25 items staged
};

// The reason shared by every time-syntax fault, code 103.
const char* const kSyntaxe = "syntaxe časového údaje je chybná";

// Reading-stage faults (code 62) name the item where the lines ran out: 24 for a file one line
// short, 0 for an empty file. Checking-stage faults use code 100 for length, 101 for a wrong item
// number, 102 for a separator and 103 for time syntax. A lone CR does end a line, and anything
// after the 25th line is never looked at.
const Pripad kPripady[] = {
    {"NewProgram", spojit(novyProgram()), {}},
    {"TwentyFourLines", spojit(novyProgram().mid(0, 24)),
     Ocekavana{FazeCteni::Nacitani, 24, 62, ""}},
    {"EmptyFile", "", Ocekavana{FazeCteni::Nacitani, 0, 62, ""}},
    {"EmptyLine", sPolozkou(3, ""),
     Ocekavana{FazeCteni::Kontrola, 3, 100, "délka položky je chybná (0 místo 11)"}},
    {"SequenceIntervalWithoutTime", sPolozkou(0, "00:--:--:--"),
     Ocekavana{FazeCteni::Kontrola, 0, 103, kSyntaxe}},
    {"FiringWithoutTimeBesideOneWithTime", sPolozkou(8, "08:01:02:05"), {}},
    {"TensOfSecondsSix", sPolozkou(5, "05:12:60:00"),
     Ocekavana{FazeCteni::Kontrola, 5, 103, kSyntaxe}},
    {"HundredthsNotInStepsOfFive", sPolozkou(5, "05:12:30:07"),
     Ocekavana{FazeCteni::Kontrola, 5, 103, kSyntaxe}},
    {"HalfEmptyTime", sPolozkou(5, "05:12:--:--"),
     Ocekavana{FazeCteni::Kontrola, 5, 103, kSyntaxe}},
    {"LetterInTime", sPolozkou(5, "05:1a:30:00"), Ocekavana{FazeCteni::Kontrola, 5, 103, kSyntaxe}},
    {"LargestTime", sPolozkou(5, "05:99:59:95"), {}},
    {"OneDigitNumber", sPolozkou(5, "5:12:30:00"),
     Ocekavana{FazeCteni::Kontrola, 5, 100, "délka položky je chybná (10 místo 11)"}},
    {"TrailingSpace", sPolozkou(5, "05:12:30:00 "),
     Ocekavana{FazeCteni::Kontrola, 5, 100, "délka položky je chybná (12 místo 11)"}},
    {"NumberOfAnotherItem", sPolozkou(5, "06:01:02:05"),
     Ocekavana{FazeCteni::Kontrola, 5, 101, "číslo položky je neplatné (\"06\" místo \"05\")"}},
    {"WrongSeparator", sPolozkou(5, "05-01:02:05"),
     Ocekavana{FazeCteni::Kontrola, 5, 102,
               "oddělovací znaky jsou chybné (dovolen je pouze znak \":\")"}},
    // A lone LF does not end a line: the whole file is one line of 25 * 12 characters.
    {"LineFeedsOnly", spojit(novyProgram(), "\n"),
     Ocekavana{FazeCteni::Kontrola, 0, 100, "délka položky je chybná (300 místo 11)"}},
    {"LoneCarriageReturns", spojit(novyProgram(), "\r"), {}},
    {"LinesAfterTheLastAreNotRead", spojit(novyProgram()) + "garbage\r\n\r\n\xff", {}},
    {"LastLineWithoutLineEnd", novyProgram().join("\r\n"), {}},
    {"HugeFileWithoutLineEnds", QByteArray(3'000'000, '7'),
     Ocekavana{FazeCteni::Kontrola, 0, 100, "délka položky je chybná (3000000 místo 11)"}},
};

class CteniProgramuTest : public ::testing::TestWithParam<Pripad> {};

TEST_P(CteniProgramuTest, StagesAllItemsOrStopsAtTheFirstFault) {
  const Pripad& pripad = GetParam();
  // The directory and the file in it are removed when dir goes out of scope at the end of the
  // test.
  QTemporaryDir dir;
  const QString cesta = QDir(dir.path()).filePath(QStringLiteral("program.d09"));
  QFile soubor(cesta);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.write(pripad.obsah);
  // Closing before the read makes sure the whole content is on disk.
  soubor.close();

  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  // A live time unlike the default, so the check below can tell a reader that writes live values
  // from one that leaves them alone.
  odpaly[3].time.live = QStringLiteral("112233");
  const Odpaly predtim = odpaly;
  QtFileSystem soubory;
  const std::optional<ChybaCteni> chyba = NacistPolozkyProgramu(soubory, cesta, odpaly);

  for (int i = 0; i < PocetRadku; ++i) {
    EXPECT_EQ(odpaly[i].number.live, predtim[i].number.live);
    EXPECT_EQ(odpaly[i].time.live, predtim[i].time.live);
  }
  if (!pripad.chyba) {
    ASSERT_FALSE(chyba) << chyba->kod << " at item " << chyba->polozka;
    // Splitting on CR and then dropping LF covers both CR LF and lone CR endings; only the first
    // 25 pieces are compared, so trailing garbage does not matter.
    const QByteArrayList radky = pripad.obsah.split('\r');
    for (int k = 0; k < PocetRadku; ++k) {
      const QString radek = QString::fromLatin1(radky[k]).remove(QLatin1Char('\n'));
      EXPECT_EQ(odpaly[k].number.staging, radek.left(2));
      // Characters 3-4, 6-7 and 9-10 are the three time fields without their colons; for example,
      // "08:01:02:05" stages number "08" and time "010205".
      EXPECT_EQ(odpaly[k].time.staging, radek.mid(3, 2) + radek.mid(6, 2) + radek.mid(9, 2));
    }
    return;
  }
  ASSERT_TRUE(chyba);
  EXPECT_EQ(chyba->faze, pripad.chyba->faze);
  EXPECT_EQ(chyba->polozka, pripad.chyba->polozka);
  EXPECT_EQ(chyba->kod, pripad.chyba->kod);
  EXPECT_EQ(chyba->duvod.toStdString(), pripad.chyba->duvod);
  // A checking fault carries one fixed description, while a reading fault only has to carry some
  // description.
  if (chyba->faze == FazeCteni::Kontrola)
    EXPECT_EQ(chyba->popis, QStringLiteral("Chyba definovaná aplikací nebo objektem"));
  else
    EXPECT_FALSE(chyba->popis.isEmpty());
}

// Each case is named after its name field, so a failure shows which file content broke.
INSTANTIATE_TEST_SUITE_P(Soubory, CteniProgramuTest, ::testing::ValuesIn(kPripady),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
