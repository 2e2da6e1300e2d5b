/*
 * Reads firing programs from CSV tables into the staging fields of Odpaly and checks the staged
 * numbers and times, the list of rounded times, or the error's code, line and reason. One table of
 * cases covers delimiters, encodings, header names, time formats, rounding, effect time less
 * prefire, duplicates and the size limit. Further tests cover file-system failures, files from the
 * test data directory, and scripts of several modules read with PrecistSkriptCsv and staged with
 * SkriptCsv::sestavit or through a chooser given to NacistProgramCsv. Every test fills Odpaly with
 * NastavitVychoziOdpaly before reading, and the live fields must stay as they were.
 */
#include "files/CteniCsv.h"
#include "files/FormatCsv.h"
#include "support/MemoryFileSystem.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// A table read as a file of one module.
std::optional<ChybaCteni> nacist(FileSystem& soubory, const QString& cesta, Odpaly& odpaly,
                                 std::vector<ZaokrouhlenyCas>& zaokrouhlene) {
  // Only the error and the rounded times are passed back. Moving the list replaces whatever the
  // caller's vector held instead of adding to it.
  VysledekCteni vysledek = NacistProgramCsv(soubory, cesta, odpaly);
  zaokrouhlene = std::move(vysledek.zaokrouhlene);
  return vysledek.chyba;
}

// The sequence interval on screen before each read: a file without an SQ row keeps it.
const char* const kSekvenceNaObrazovce = "000500";

// The error a case expects. kod is the reader's number for the fault, radek the file line where
// the faulty row starts (0 for the size limit), and duvod the exact reason text.
struct Ocekavana {
  int kod;
  int radek;
  const char* duvod;
};

// One table case. An empty chyba means the read must succeed. Then every firing not in casy must
// stage "------", except SQ at index 0, which keeps the interval shown on screen.
struct Pripad {
  const char* name;
  QByteArray obsah;
  std::map<int, const char*> casy;  // firing (0 = SQ) -> mmssdd; the rest without a time
  std::optional<Ocekavana> chyba;
  std::vector<const char*> zaokrouhleno = {};  // "number line "in file" mmssdd"
};

// The UTF-8 byte order mark. ByteOrderMark and Utf8WithoutMark must stage the same time.
const QByteArray kBom = "\xEF\xBB\xBF";

// Times are staged as mmssdd. "0:01.00" gives 000100, "2.5" gives 000250, and a decimal comma as
// in "12,5" gives 001250. Of three parts, "00:01:30" is read as minutes, seconds, hundredths
// (000130), but "0:01:30" as hours, minutes, seconds (013000). An effect time less its prefire
// gives the firing time: 0:05.00 − 1,5 stages 000350. The range ends at 99:59:95, so "100:00.00"
// and "-0:01.00" fail with 117.
const Pripad kPripady[] = {
    {"Semicolon", "Odpal;Čas\r\n1;00:01:00\r\n", {{1, "000100"}}, {}},
    {"CommaWithLineFeeds", "Cue,Time\n1,0:01.00\n2,2.5\n", {{1, "000100"}, {2, "000250"}}, {}},
    {"TabWithCarriageReturns", "Kanál\tČas\r2\t1.5\r", {{2, "000150"}}, {}},
    {"SemicolonWinsOverCommaInTimes", "Odpal;Čas\r\n1;1,5\r\n", {{1, "000150"}}, {}},
    {"CommaWhenSemicolonSplitsNoColumns",
     "Popis;x,Pin,Time\r\na;b,3,4.00\r\n",
     {{3, "000400"}},
     {}},
    {"DelimiterNamedBeforeTheHeader", "sep=\t\r\nOdpal\tČas\r\n1\t2,5\r\n", {{1, "000250"}}, {}},
    {"Utf16",
     "\xFF\xFEO\0d\0",
     {},
     Ocekavana{110, 1, "soubor je v kódování UTF-16, uložte jej jako CSV v UTF-8"}},
    {"ByteOrderMark", kBom + "Číslo odpalu;Čas\r\n3;0:02.00\r\n", {{3, "000200"}}, {}},
    {"Utf8WithoutMark", "Číslo odpalu;Čas\r\n3;0:02.00\r\n", {{3, "000200"}}, {}},
    {"Windows1250Header",
     "\xC8\xEDslo odpalu;\xC8"
     "as\r\n4;12,5\r\n",
     {{4, "001250"}},
     {}},
    {"Windows1250LateInTheFile",
     "Pin;Time;Popis\r\n1;1.00;ok\r\n2;2.00;\x9Aplh\xE1k\r\n",
     {{1, "000100"}, {2, "000200"}},
     {}},
    {"Windows1250TextInTheMessage",
     "Pin;Time\r\n1;x\xE8\r\n",
     {},
     Ocekavana{116, 2, "nečitelný časový údaj \"xč\""}},
    {"Utf8TextInTheMessage",
     "Pin;Time\r\n1;xč\r\n",
     {},
     Ocekavana{116, 2, "nečitelný časový údaj \"xč\""}},
    {"QuotedFields",
     "\"Odpal\";\"Čas\";\"Popis\"\r\n\"5\";\"00:10:00\";\"a;b \"\"c\"\"\"\r\n",
     {{5, "001000"}},
     {}},
    {"QuotedDecimalCommaInCommaFile", "Pin,Time\r\n6,\"1,25\"\r\n", {{6, "000125"}}, {}},
    {"HeaderIgnoresCaseAccentsAndBlanks", "  ČÍSLO  ODPALU ; čAs \r\n7;1\r\n", {{7, "000100"}}, {}},
    {"PreferredNumberColumn", "Pin;Cue;Time\r\n1;2;3.00\r\n", {{2, "000300"}}, {}},
    {"PreferredTimeColumn", "Effect Time;Odpal;Event Time\r\n9.00;8;3.00\r\n", {{8, "000300"}}, {}},
    {"OtherColumnsIgnored", "A;Odpal;B;Čas;C\r\nx;9;y;4.00;z\r\n", {{9, "000400"}}, {}},
    {"SequenceInterval", "Odpal;Čas\r\nSQ;0:01.50\r\n1;2\r\n", {{0, "000150"}, {1, "000200"}}, {}},
    {"SequenceIntervalAsZero", "Odpal;Čas\r\n00;0:01.50\r\n", {{0, "000150"}}, {}},
    {"SequenceIntervalAsS", "Odpal;Čas\r\ns;7\r\n", {{0, "000700"}}, {}},
    {"NoSequenceIntervalKeepsTheScreens",
     "Odpal;Čas\r\n24;1\r\n",
     {{0, kSekvenceNaObrazovce}, {24, "000100"}},
     {}},
    {"HeaderOnlyGivesNoFirings", "Odpal;Čas\r\n", {}, {}},
    {"EmptyTimeAndDashesAreNoTime", "Odpal;Čas\r\n1;\r\n2;------\r\n3;--:--:--\r\n", {}, {}},
    {"LeadingZeros", "Odpal;Čas\r\n007;1\r\n", {{7, "000100"}}, {}},
    {"EmptyLinesSkipped", "\r\n \r\nOdpal;Čas\r\n\r\n1;1.00\r\n;;\r\n\r\n", {{1, "000100"}}, {}},
    {"RowsOfOtherColumnsSkipped",
     "Odpal;Čas;Poznámka\r\n;;přestávka\r\n2;3\r\n",
     {{2, "000300"}},
     {}},
    {"LastLineWithoutLineEnd", "Odpal;Čas\r\n1;1.00", {{1, "000100"}}, {}},
    {"SameIgnitionTwice",
     "Odpal;Čas\r\n1;1.00\r\n01;0:01.000\r\n1;00:01:00\r\n",
     {{1, "000100"}},
     {}},
    {"SameFiringTwiceWithoutTime", "Odpal;Čas\r\n1;\r\n1;------\r\n", {}, {}},
    {"Rounding",
     "Odpal;Čas\r\n2;0:12.325\r\n1;0:12.34\r\nSQ;1:00.02\r\n3;0:12.35\r\n1;0:12.34\r\n",
     {{0, "010000"}, {1, "001235"}, {2, "001235"}, {3, "001235"}},
     {},
     {"0 4 \"1:00.02\" 010000", "1 3 \"0:12.34\" 001235", "2 2 \"0:12.325\" 001235"}},
    // The device fires at the ignition time; an effect time is later by the prefire.
    {"EffectTimeAloneRefused",
     "Cue,Effect Time,Effect Name\r\n1,0:05.00,Red peony\r\n",
     {},
     Ocekavana{122, 1,
               "sloupec \"Effect Time\" je čas efektu, ne čas odpalu: zařízení odpaluje v čase "
               "odpalu a čas efektu k němu přidává předstih (dobu výstupu efektu); doplňte "
               "sloupec s časem odpalu nebo s předstihem (\"Prefire\")"}},
    {"EffectTimeLessPrefire",
     "Pin;Break Time;Lift Time\r\n1;0:05.00;1,5\r\n2;0:05.00;0:02.00\r\n3;;\r\n"
     "4;10.33;0\r\n4;10.33;0.0\r\n",
     {{1, "000350"}, {2, "000300"}, {4, "001035"}},
     {},
     {"4 5 \"10.33 − 0\" 001035"}},
    {"IgnitionTimeWinsOverEffectTime",
     "Pin,Effect Time,Prefire,Event Time\r\n1,0:05.00,2.0,0:03.50\r\n",
     {{1, "000350"}},
     {}},
    {"EffectTimeBeforeItsPrefire",
     "Pin;Čas efektu;Předstih\r\n1;0:01.00;1.5\r\n",
     {},
     Ocekavana{117, 2, "čas odpalu (čas efektu \"0:01.00\" minus předstih \"1.5\") je záporný"}},
    {"EffectTimeWithoutItsPrefire",
     "Pin;Effect Time;Prefire\r\n1;0:01.00;\r\n",
     {},
     Ocekavana{116, 2, "chybí předstih k času efektu \"0:01.00\""}},
    {"UnreadablePrefire",
     "Pin;Effect Time;Prefire\r\n1;0:01.00;x\r\n",
     {},
     Ocekavana{116, 2, "nečitelný předstih \"x\""}},
    {"SameEffectTimeOtherPrefire",
     "Pin;Effect Time;Prefire\r\n1;0:05.00;1.0\r\n1;0:05.00;2.0\r\n",
     {},
     Ocekavana{115, 3,
               "odpal 01 má dva různé časy (\"0:05.00 − 2.0\" a na řádku 2 \"0:05.00 − 1.0\")"}},
    // Dialects of show-design exports.
    {"HashHeaderAfterSettingsWithSecondsAndEnd",
     "Show Title,Finale,Frame Rate,30\r\n#Event Time,#Channel,#Cue,#Description\r\n"
     "00:00:01.0s,1,1,Red\r\n00:00:02.5s,1,2,Blue\r\nEND\r\nnot,a,row\r\n",
     {{1, "000100"}, {2, "000250"}},
     {}},
    {"InterchangeExportWithRowType",
     "Row Type,Ignition Event Time,Module Address,Pin Address,Effect Name\r\n"
     "EVENT,0:01.00,10-1,1,Peony\r\nEVENT,0:02.00,10-1,2,Comet\r\n",
     {{1, "000100"}, {2, "000200"}},
     {}},
    {"HoursMinutesSecondsOfASpreadsheet",
     "Odpal;Čas\r\n1;0:01:30\r\n2;00:01:30\r\n",
     {{1, "013000"}, {2, "000130"}},
     {}},
    {"EmptySpreadsheetRowsAndTrailingFields",
     "Odpal;Čas;Popis\r\n;;;\r\n1;1;x;;\r\n",
     {{1, "000100"}},
     {}},
    {"LineBreakInAQuotedCell",
     "Pin;Time;Popis\r\n1;1.00;\"Alt+Enter\r\nin a cell\"\r\n2;2.00;\"\"\"a\"\"\n\n\"\r\n3;x;c\r\n",
     {},
     Ocekavana{116, 7, "nečitelný časový údaj \"x\""}},
    {"RowNamedByTheLineWhereItStarts",
     "Pin;Time\r\n1;\"1.\r\n00\"\r\n",
     {},
     Ocekavana{116, 2, "nečitelný časový údaj \"1. 00\""}},
    {"UnquotedDecimalCommaInCommaFile",
     "Pin,Time\r\n1,1,5\r\n",
     {},
     Ocekavana{121, 2,
               "řádek má více polí než záhlaví (3 místo nejvýše 2); v souboru odděleném čárkami "
               "musí být desetinná čárka v uvozovkách, nebo pište desetinnou tečku"}},
    {"TextBeyondTheHeader",
     "Odpal;Čas\r\n1;1;;x\r\n",
     {},
     Ocekavana{121, 2, "řádek má více polí než záhlaví (4 místo nejvýše 2)"}},
    {"NotUtf8LaterInAUtf8File",
     "Odpal;Čas;Popis\r\n1;1;ok\r\n2;2;\x9A\r\n",
     {},
     Ocekavana{120, 3,
               "řádek není v kódování UTF-8 jako začátek souboru, uložte celý soubor jako CSV v "
               "UTF-8"}},
    {"HeaderWithinTheFirstFiftyLines",
     QByteArray("x\r\n").repeated(48) + "Odpal;Čas\r\n1;1\r\n",
     {{1, "000100"}},
     {}},
    {"NoHeaderInTheFirstFiftyLines",
     QByteArray("x\r\n").repeated(50) + "Odpal;Čas\r\n1;1\r\n",
     {},
     Ocekavana{110, 1, "chybí řádek záhlaví s názvy sloupců (\"Odpal\" a \"Čas\")"}},
    {"PinOutsideTheDeviceInTheOnlyModule",
     "Module;Pin;Time\r\nA;1;1\r\nA;30;2\r\n",
     {},
     Ocekavana{114, 3, "neznámé číslo odpalu \"30\" (dovoleno je 1 až 24 nebo SQ)"}},
    {"EarlierFaultOfTheOnlyModuleFirst",
     "Module;Pin;Time\r\nA;30;1\r\nA;2;x\r\n",
     {},
     Ocekavana{114, 2, "neznámé číslo odpalu \"30\" (dovoleno je 1 až 24 nebo SQ)"}},
    {"EmptyFile", "", {}, Ocekavana{110, 1, "soubor neobsahuje řádek záhlaví s názvy sloupců"}},
    {"OnlyEmptyLines",
     "\r\n\r\n",
     {},
     Ocekavana{110, 2, "soubor neobsahuje řádek záhlaví s názvy sloupců"}},
    {"DataWithoutHeader",
     "\r\n1;00:01:00\r\n",
     {},
     Ocekavana{110, 2, "chybí řádek záhlaví s názvy sloupců (\"Odpal\" a \"Čas\")"}},
    {"NoNumberColumn",
     "Čas;Popis\r\n1;x\r\n",
     {},
     Ocekavana{
         111, 1,
         "záhlaví nemá sloupec s číslem odpalu (\"Odpal\", \"Číslo\", \"Cue\", \"Pin\" ...)"}},
    {"NoTimeColumn",
     "Odpal;Popis\r\n",
     {},
     Ocekavana{112, 1, "záhlaví nemá sloupec s časem odpalu (\"Čas\", \"Time\" ...)"}},
    {"TooFewFields",
     "Odpal;Popis;Čas\r\n1;x\r\n",
     {},
     Ocekavana{113, 2, "řádek má málo polí (2 místo nejméně 3)"}},
    {"UnknownNumber",
     "Odpal;Čas\r\n1;1\r\n25;1\r\n",
     {},
     Ocekavana{114, 3, "neznámé číslo odpalu \"25\" (dovoleno je 1 až 24 nebo SQ)"}},
    {"NumberMissing", "Odpal;Čas\r\n;1.00\r\n", {}, Ocekavana{114, 2, "chybí číslo odpalu"}},
    {"LongValueShortened",
     "Odpal;Čas\r\n" + QByteArray(100, '9') + ";1\r\n",
     {},
     Ocekavana{114, 2,
               "neznámé číslo odpalu \"9999999999999999999999999999999999999999…\" (dovoleno je "
               "1 až 24 nebo SQ)"}},
    {"LongValueShortenedBetweenCharacters",
     "Odpal;Čas\r\n1;" + QByteArray(39, 'x') + "čč\r\n",
     {},
     Ocekavana{116, 2, "nečitelný časový údaj \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\""}},
    {"DifferentTimes",
     "Odpal;Čas\r\n5;1.00\r\n\r\n5;1.05\r\n",
     {},
     Ocekavana{115, 4, "odpal 05 má dva různé časy (\"1.05\" a na řádku 2 \"1.00\")"}},
    // Two times alike in their first 64 bytes are still two times.
    {"DifferentLongTimes",
     "Odpal;Čas\r\n5;" + QByteArray(70, '0') + "1.00\r\n5;" + QByteArray(70, '0') + "1.05\r\n",
     {},
     Ocekavana{
         115, 3,
         "odpal 05 má dva různé časy (\"0000000000000000000000000000000000000000…\" a na řádku 2 "
         "\"0000000000000000000000000000000000000000…\")"}},
    {"TimeAndNoTime",
     "Odpal;Čas\r\n5;1.00\r\n5;\r\n",
     {},
     Ocekavana{115, 3, "odpal 05 má dva různé časy (žádný a na řádku 2 \"1.00\")"}},
    {"DifferentTimesRoundingAlike",
     "Odpal;Čas\r\nSQ;0:12.34\r\n0;0:12.35\r\n",
     {},
     Ocekavana{115, 3,
               "interval sekvence (SQ) má dva různé časy (\"0:12.35\" a na řádku 2 \"0:12.34\")"}},
    {"UnreadableTime",
     "Odpal;Čas\r\n1;1:60.00\r\n",
     {},
     Ocekavana{116, 2, "nečitelný časový údaj \"1:60.00\""}},
    {"TimeOutOfRange",
     "Odpal;Čas\r\n1;100:00.00\r\n",
     {},
     Ocekavana{117, 2, "časový údaj \"100:00.00\" je mimo rozsah 00:00:00 až 99:59:95"}},
    {"NegativeTime",
     "Odpal;Čas\r\n1;-0:01.00\r\n",
     {},
     Ocekavana{117, 2, "časový údaj \"-0:01.00\" je mimo rozsah 00:00:00 až 99:59:95"}},
    {"SequenceIntervalWithoutTime",
     "Odpal;Čas\r\nSQ;\r\n",
     {},
     Ocekavana{118, 2, "interval sekvence (SQ) musí mít čas"}},
    {"FirstErrorWins",
     "Odpal;Čas\r\n1;x\r\n25;1\r\n",
     {},
     Ocekavana{116, 2, "nečitelný časový údaj \"x\""}},
    {"LargerThanOneMebibyte",
     "Odpal;Čas\r\n" + QByteArray(1024 * 1024, '\n'),
     {},
     Ocekavana{119, 0, "soubor je větší než 1 MiB, program DVX09 to být nemůže"}},
    {"ExactlyOneMebibyte", "Odpal;Čas\r\n" + QByteArray(1024 * 1024 - 12, '\n'), {}, {}},
};

class CteniCsvTest : public ::testing::TestWithParam<Pripad> {};

// Each case is put in a file system held in memory under one file name. A read either stages the
// whole program or stages nothing and names the line.
TEST_P(CteniCsvTest, StagesTheWholeProgramOrNamesTheLine) {
  const Pripad& pripad = GetParam();
  MemoryFileSystem soubory;
  const QString cesta = QStringLiteral("ohnostroj.csv");
  soubory.files.insert(cesta, pripad.obsah);
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  // With the SQ live time seeded, NoSequenceIntervalKeepsTheScreens can check that a file without
  // an SQ row stages this value.
  odpaly[0].time.live = QLatin1String(kSekvenceNaObrazovce);
  // Row 3 gets a live time unlike any expected one, so a live value leaking into staging fails the
  // "------" check for firing 3.
  odpaly[3].time.live = QStringLiteral("112233");
  const Odpaly predtim = odpaly;
  // Seeded with one empty entry. The helper replaces the vector, so an expected empty list shows
  // that the old entry did not survive the read.
  std::vector<ZaokrouhlenyCas> zaokrouhlene{ZaokrouhlenyCas{}};

  const auto chyba = nacist(soubory, cesta, odpaly, zaokrouhlene);

  // The live fields match the copy on success and on failure alike: reading writes only staging.
  for (int i = 0; i < PocetRadku; ++i) {
    EXPECT_EQ(odpaly[i].number.live, predtim[i].number.live);
    EXPECT_EQ(odpaly[i].time.live, predtim[i].time.live);
  }
  if (pripad.chyba) {
    ASSERT_TRUE(chyba);
    EXPECT_EQ(chyba->format, FormatSouboru::Csv);
    EXPECT_EQ(chyba->faze, FazeCteni::Kontrola);
    EXPECT_EQ(chyba->kod, pripad.chyba->kod);
    EXPECT_EQ(chyba->radek, pripad.chyba->radek);
    EXPECT_EQ(chyba->duvod.toStdString(), pripad.chyba->duvod);
    // Every error in this table has the same general description; what varies is the code, line
    // and reason.
    EXPECT_EQ(chyba->popis, QStringLiteral("Chyba definovaná aplikací nebo objektem"));
    return;
  }
  // If a read fails where it should succeed, the line and reason go into the failure message.
  ASSERT_FALSE(chyba) << chyba->radek << ": " << chyba->duvod.toStdString();
  for (int k = 0; k < PocetRadku; ++k) {
    SCOPED_TRACE(k);
    // Each row's staged number is CisloOdpalu of its own index, for SQ as well.
    EXPECT_EQ(odpaly[k].number.staging, CisloOdpalu(k));
    const auto cas = pripad.casy.find(k);
    const char* ocekavany = cas != pripad.casy.end() ? cas->second
                            : k == 0                 ? kSekvenceNaObrazovce
                                                     : "------";
    EXPECT_EQ(odpaly[k].time.staging, QLatin1String(ocekavany));
  }
  std::vector<std::string> seznam;
  // Each rounded time becomes "number line "text in file" mmssdd", the form of the table's
  // zaokrouhleno lists. The two-argument arg fills both %3 and %4.
  for (const ZaokrouhlenyCas& z : zaokrouhlene)
    seznam.push_back(QStringLiteral("%1 %2 \"%3\" %4")
                         .arg(z.cislo)
                         .arg(z.radek)
                         .arg(z.vSouboru, z.cas)
                         .toStdString());
  // The device keeps times in steps of 0.05 s. In the Rounding case, 0:12.325 and 0:12.34 stage
  // 001235 and 1:00.02 stages 010000. Firing 3's exact 0:12.35 is not listed, nor is the second
  // row of firing 1. The list runs by firing number (0, 1, 2), not by line.
  EXPECT_EQ(seznam,
            std::vector<std::string>(pripad.zaokrouhleno.begin(), pripad.zaokrouhleno.end()));
}

INSTANTIATE_TEST_SUITE_P(Tabulky, CteniCsvTest, ::testing::ValuesIn(kPripady),
                         [](const auto& info) { return std::string(info.param.name); });

// All 63 pairs of the 7 number names and 9 time names are tried. Each file's row "12;0:03.00" must
// stage 000300 for firing 12.
TEST(CteniCsvSynonymaTest, EveryColumnNameIsFound) {
  const char* const cisla[] = {"Odpal", "Číslo odpalu", "Číslo", "Cue", "Pin", "Channel", "Kanál"};
  const char* const casy[] = {"Čas odpalu", "Čas",           "Time",
                              "Event Time", "Ignition time", "Ignition Event Time",
                              "Shot Time",  "FIRE TIME",     "FT"};
  MemoryFileSystem soubory;
  for (const char* cislo : cisla)
    for (const char* cas : casy) {
      SCOPED_TRACE(std::string(cislo) + " / " + cas);
      // Each pass replaces the same file, so every read sees only the current pair.
      soubory.files.insert(QStringLiteral("s.csv"),
                           QByteArray(cislo) + ';' + cas + "\r\n12;0:03.00\r\n");
      Odpaly odpaly;
      NastavitVychoziOdpaly(odpaly);
      std::vector<ZaokrouhlenyCas> zaokrouhlene;
      ASSERT_FALSE(nacist(soubory, QStringLiteral("s.csv"), odpaly, zaokrouhlene));
      EXPECT_EQ(odpaly[12].time.staging, QStringLiteral("000300"));
    }
}

// A missing file fails while opening, with code 2. A read failure fails while loading, with code
// 5, and names the line it reached.
TEST(CteniCsvTest, FileSystemFailuresNameTheirStage) {
  MemoryFileSystem soubory;
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  std::vector<ZaokrouhlenyCas> zaokrouhlene;
  auto chyba = nacist(soubory, QStringLiteral("chybi.csv"), odpaly, zaokrouhlene);
  ASSERT_TRUE(chyba);
  EXPECT_EQ(chyba->faze, FazeCteni::Otevirani);
  EXPECT_EQ(chyba->kod, 2);

  QByteArray obsah = "Odpal;Čas\r\n";
  for (int i = 0; i < 10000; ++i) obsah += "1;1.00\r\n";
  soubory.files.insert(QStringLiteral("p.csv"), obsah);
  soubory.failReadFrom = 70'000;  // past the first block
  chyba = nacist(soubory, QStringLiteral("p.csv"), odpaly, zaokrouhlene);
  ASSERT_TRUE(chyba);
  EXPECT_EQ(chyba->faze, FazeCteni::Nacitani);
  EXPECT_EQ(chyba->kod, 5);
  // The header "Odpal;Čas\r\n" is 12 bytes (Č takes two) and each row 8. Data row 8749 starts at
  // 12 + 8748 · 8 = 69 996 and holds byte 70 000, which makes it file line (70 000 − 12) / 8 + 2 =
  // 8750.
  EXPECT_EQ(chyba->radek, (70'000 - 12) / 8 + 2);
  // The loading message names the file and the line from the error.
  EXPECT_EQ(CoSeStaloPriCteni(*chyba, QStringLiteral("p.csv")),
            QStringLiteral("Došlo k chybě při načítání souboru \"p.csv\" na řádku %1 - soubor se "
                           "nepodařilo dočíst !")
                .arg(chyba->radek));
}

// A script as show-design software exports it for a firing system: comma-separated, one
// row per ignition, more columns than the device needs, a chain named twice.
TEST(CteniCsvTest, ShowDesignScriptExport) {
  // QtFileSystem reads the disk; DVX_TEST_DATA gives the test data directory.
  QtFileSystem soubory;
  const QString cesta = QStringLiteral(DVX_TEST_DATA "/skript_navrh_ohnostroje.csv");
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  // The first expected time below equals this seeded SQ time.
  odpaly[0].time.live = QStringLiteral("000100");
  std::vector<ZaokrouhlenyCas> zaokrouhlene;
  const auto chyba = nacist(soubory, cesta, odpaly, zaokrouhlene);
  ASSERT_FALSE(chyba) << chyba->duvod.toStdString();
  // After PotvrditPripraveneRadky the test reads the live fields, so the check covers that step
  // too.
  PotvrditPripraveneRadky(odpaly);
  QStringList casy;
  for (const RadekOdpalu& r : odpaly) casy.append(r.time.live);
  // SQ and firings 1 to 4 are listed first. Every later row is "------" up to the last row, which
  // expects 010525.
  QStringList ocekavane{"000100", "000250", "000250", "000535", "001000"};
  while (ocekavane.size() < PocetRadku - 1) ocekavane.append(QStringLiteral("------"));
  ocekavane.append(QStringLiteral("010525"));
  EXPECT_EQ(casy, ocekavane);
  ASSERT_EQ(zaokrouhlene.size(), 1u);
  EXPECT_EQ(zaokrouhlene[0].cislo, 3);
  EXPECT_EQ(zaokrouhlene[0].radek, 4);
  EXPECT_EQ(zaokrouhlene[0].vSouboru, QStringLiteral("0:05.33"));
}

// An early fault in the file (firing 25, time "x") must not be reported: a file over
// NejvetsiSouborCsv bytes is refused by its size first.
TEST(CteniCsvTest, RealFileLargerThanTheLimitIsRefusedBeforeReading) {
  QTemporaryDir dir;
  const QString cesta = dir.filePath(QStringLiteral("velky.CSV"));
  QFile soubor(cesta);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.write("Odpal;Čas\r\n25;x\r\n");  // an error early in the file does not matter
  soubor.write(QByteArray(NejvetsiSouborCsv, ';'));
  soubor.close();
  QtFileSystem soubory;
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  std::vector<ZaokrouhlenyCas> zaokrouhlene;
  const auto chyba = nacist(soubory, cesta, odpaly, zaokrouhlene);
  ASSERT_TRUE(chyba);
  EXPECT_EQ(chyba->kod, KodChybyCsv::PrilisVelkySoubor);
  EXPECT_EQ(CoSeStaloPriCteni(*chyba, cesta),
            QStringLiteral("Došlo k chybě při načítání souboru \"") + cesta +
                QStringLiteral("\" - soubor je větší než 1 MiB, program DVX09 to být nemůže !"));
}

}  // namespace

namespace {

// A show on three modules, as show-design software exports it: an event and an effect time,
// the prefire, the module, the pin and the effect. The sequence interval holds for all.
class SkriptVicModuluTest : public ::testing::Test {
 protected:
  // Every test starts from the default rows.
  void SetUp() override { NastavitVychoziOdpaly(odpaly); }
  // Each test reads the three-module data file itself; SkriptCsv is a value the test keeps.
  SkriptCsv precist() {
    return PrecistSkriptCsv(soubory, QStringLiteral(DVX_TEST_DATA "/ohnostroj_vice_modulu.csv"));
  }
  QtFileSystem soubory;
  Odpaly odpaly;
  std::vector<ZaokrouhlenyCas> zaokrouhlene;
  Poznamky poznamky;
};

// The modules come in the order of each one's first row. Each is described by its number of
// firings and its earliest and latest time.
TEST_F(SkriptVicModuluTest, ListsEachModuleInTheOrderOfItsFirstRow) {
  const SkriptCsv skript = precist();
  ASSERT_FALSE(skript.chyba());
  EXPECT_TRUE(skript.maSloupecModulu());
  QStringList popisy;
  for (const ModulSkriptu& modul : skript.moduly()) popisy.append(PopisModulu(modul));
  EXPECT_EQ(popisy, (QStringList{QStringLiteral("Modul 1: 3 odpaly, 00:01:00 až 00:05:25"),
                                 QStringLiteral("Modul 2: 2 odpaly, 00:01:00 až 00:04:00"),
                                 QStringLiteral("Modul 10-1: 1 odpal, 00:03:00 až 00:03:00")}));
}

// Staging module 0 sets its firing times and its notes. The sequence interval 000250 holds for
// every module, and no time there needed rounding.
TEST_F(SkriptVicModuluTest, ChosenModuleGivesItsIgnitionTimesAndNotes) {
  const SkriptCsv skript = precist();
  ASSERT_FALSE(skript.sestavit(0, odpaly, zaokrouhlene, poznamky));
  EXPECT_EQ(odpaly[0].time.staging, QStringLiteral("000250"));
  EXPECT_EQ(odpaly[1].time.staging, QStringLiteral("000100"));
  EXPECT_EQ(odpaly[2].time.staging, QStringLiteral("000250"));
  EXPECT_EQ(odpaly[3].time.staging, QStringLiteral("000525"));
  for (int k = 4; k < PocetRadku; ++k) EXPECT_EQ(odpaly[k].time.staging, QStringLiteral("------"));
  Poznamky ocekavane;
  ocekavane[1] = QStringLiteral("75mm Red Peony");
  ocekavane[2] = QStringLiteral("100mm Blue Chrysanthemum + 100mm White Strobe");
  ocekavane[3] = QStringLiteral("Salute, \"big\"");
  EXPECT_EQ(poznamky, ocekavane);
  EXPECT_TRUE(zaokrouhlene.empty());

  // Staging another module into the same rows replaces the first one. Firing 1 goes back to
  // "------" and its note to empty, while SQ keeps 000250.
  ASSERT_FALSE(skript.sestavit(2, odpaly, zaokrouhlene, poznamky));
  EXPECT_EQ(odpaly[0].time.staging, QStringLiteral("000250"));
  EXPECT_EQ(odpaly[1].time.staging, QStringLiteral("------"));
  EXPECT_EQ(odpaly[24].time.staging, QStringLiteral("000300"));
  EXPECT_EQ(poznamky[24], QStringLiteral("Comet"));
  EXPECT_EQ(poznamky[1], QString());
}

// Pin 30 of another controller's module is no fault of the others, only of its own program.
TEST_F(SkriptVicModuluTest, PinOutsideTheDeviceRefusesOnlyItsModule) {
  const SkriptCsv skript = precist();
  const auto chyba = skript.sestavit(1, odpaly, zaokrouhlene, poznamky);
  ASSERT_TRUE(chyba);
  EXPECT_EQ(chyba->kod, KodChybyCsv::NezmameCislo);
  EXPECT_EQ(chyba->radek, 9);
  EXPECT_EQ(chyba->duvod,
            QStringLiteral("neznámé číslo odpalu \"30\" (dovoleno je 1 až 24 nebo SQ)"));
}

// A module of another controller may name more pins than any device has: tens of thousands
// of them once crashed the reader and took it seconds.
TEST(SkriptCsvTest, ManyPinsOutsideTheDeviceAreFoundAtOnce) {
  // Module "2" has the first row, so it is index 0 and module "1" is index 1. Module 1 has 40 000
  // pins from 25 to 40 024, then pin 1, pin 25 again and pin 1 with another time.
  QByteArray obsah = "Module;Pin;Time\r\n2;1;0:01.00\r\n";
  for (int pin = 25; pin < 40025; ++pin) obsah += "1;" + QByteArray::number(pin) + ";1\r\n";
  obsah += "1;1;1\r\n1;25;1\r\n1;1;2\r\n";
  MemoryFileSystem soubory;
  soubory.files.insert(QStringLiteral("s.csv"), obsah);
  const SkriptCsv skript = PrecistSkriptCsv(soubory, QStringLiteral("s.csv"));
  ASSERT_FALSE(skript.chyba());
  ASSERT_EQ(skript.moduly().size(), 2u);
  // 40 001 is the 40 000 pins from 25 to 40 024 plus pin 1; the repeated pins add nothing.
  EXPECT_EQ(skript.moduly()[1].pocetOdpalu, 40001);
  Odpaly odpaly;
  NastavitVychoziOdpaly(odpaly);
  std::vector<ZaokrouhlenyCas> zaokrouhlene;
  Poznamky poznamky;
  const auto chyba = skript.sestavit(1, odpaly, zaokrouhlene, poznamky);
  ASSERT_TRUE(chyba);
  EXPECT_EQ(chyba->radek, 3);
  EXPECT_EQ(chyba->duvod,
            QStringLiteral("neznámé číslo odpalu \"25\" (dovoleno je 1 až 24 nebo SQ)"));
  // Module "2" on the same file still stages its pin 1.
  ASSERT_FALSE(skript.sestavit(0, odpaly, zaokrouhlene, poznamky));
  EXPECT_EQ(odpaly[1].time.staging, QStringLiteral("000100"));
}

// The chooser gets the modules in file order and returns an index. Returning nothing cancels the
// read. Without a chooser, a file of several modules fails with VicModulu and names them all.
TEST_F(SkriptVicModuluTest, FrontEndsChooseOrCancel) {
  const QString cesta = QStringLiteral(DVX_TEST_DATA "/ohnostroj_vice_modulu.csv");
  std::vector<QString> nabidnute;
  VysledekCteni vysledek = NacistProgramCsv(soubory, cesta, odpaly, [&](const auto& moduly) {
    for (const ModulSkriptu& m : moduly) nabidnute.push_back(m.nazev);
    return std::optional<int>(2);
  });
  EXPECT_EQ(nabidnute, (std::vector<QString>{"1", "2", "10-1"}));
  ASSERT_FALSE(vysledek.chyba);
  EXPECT_EQ(odpaly[24].time.staging, QStringLiteral("000300"));
  EXPECT_EQ(vysledek.poznamky[24], QStringLiteral("Comet"));

  // Cleared, so that a cancelled read which staged anything would fail the check below.
  odpaly[24].time.staging.clear();
  vysledek = NacistProgramCsv(soubory, cesta, odpaly, [](const auto&) { return std::nullopt; });
  // A cancelled read is neither an error nor a staging.
  EXPECT_TRUE(vysledek.zruseno);
  EXPECT_FALSE(vysledek.chyba);
  EXPECT_EQ(odpaly[24].time.staging, QString());

  vysledek = NacistProgramCsv(soubory, cesta, odpaly);
  ASSERT_TRUE(vysledek.chyba);
  EXPECT_EQ(vysledek.chyba->kod, KodChybyCsv::VicModulu);
  EXPECT_EQ(vysledek.chyba->duvod,
            QStringLiteral("soubor obsahuje více modulů (1, 2, 10-1), vyberte jeden"));
}

// A module is its text, trimmed; "Channel" names the module only beside "Cue".
TEST(SkriptCsvTest, ModulesAreToldApartByTheirText) {
  MemoryFileSystem soubory;
  // Reads the file now in m.csv and returns the module labels in order of their first rows.
  const auto moduly = [&](const QByteArray& obsah) {
    soubory.files.insert(QStringLiteral("m.csv"), obsah);
    const SkriptCsv skript = PrecistSkriptCsv(soubory, QStringLiteral("m.csv"));
    EXPECT_FALSE(skript.chyba()) << skript.chyba()->duvod.toStdString();
    QStringList nazvy;
    for (const ModulSkriptu& m : skript.moduly()) nazvy.append(OznaceniModulu(m));
    return nazvy;
  };
  // " 10-1 " is trimmed to "10-1", and a row with an empty module gets the label "(bez označení)".
  EXPECT_EQ(moduly("Unit;Pin;Time\r\n 10-1 ;1;1\r\n10-1;2;2\r\n10-2;1;1\r\n;3;1\r\n"),
            (QStringList{"10-1", "10-2", "(bez označení)"}));
  // Numbered modules: "01" is not "1", and numbers come back to the module already seen.
  EXPECT_EQ(moduly("Unit;Pin;Time\r\n1;1;1\r\n01;1;1\r\n 1 ;2;2\r\n0;1;1\r\n00;1;1\r\n"
                   "999;1;1\r\n1000;1;1\r\n0999;1;1\r\n999;2;1\r\n01;2;1\r\n"),
            (QStringList{"1", "01", "0", "00", "999", "1000", "0999"}));
  // Beside a Cue column, Channel is the module: 3 and 4 are two modules.
  EXPECT_EQ(moduly("Channel;Cue;Time\r\n3;1;1\r\n4;1;2\r\n"), (QStringList{"3", "4"}));
  // Without a cue column the channel is the firing: one module without a name.
  EXPECT_EQ(moduly("Channel;Time\r\n3;1\r\n4;2\r\n"), QStringList{"(bez označení)"});
  // The file still in m.csv is the last one, Channel;Time, which has no module column.
  EXPECT_FALSE(PrecistSkriptCsv(soubory, QStringLiteral("m.csv")).maSloupecModulu());
}

// What a script says of each firing becomes its note: the first note column of these
// names, the text trimmed, a chain's distinct texts joined, at most 200 characters.
TEST(PoznamkyCsvTest, NoteColumnsAndChains) {
  // A null poznamka1 marks the two length cases, which the loop checks by their names.
  struct Pripad {
    const char* name;
    QByteArray obsah;
    const char* poznamka1;
  };
  // 198 characters, so the chain "x…x + yy" would be 198 + 3 + 2 = 203 characters and must be cut.
  const QString dlouha = QString(198, QLatin1Char('x'));
  const Pripad pripady[] = {
      {"EffectName", "Pin;Time;Effect Name\r\n1;1; Red peony \r\n", "Red peony"},
      {"HashDescription", "#Cue;#Time;#Description\r\n1;1;Red peony\r\n", "Red peony"},
      {"Popis", "Pin;Time;Popis\r\n1;1;Red peony\r\n", "Red peony"},
      {"Poznamka", "Pin;Time;Poznámka\r\n1;1;Red peony\r\n", "Red peony"},
      {"Efekt", "Pin;Time;Efekt\r\n1;1;Red peony\r\n", "Red peony"},
      {"NazevEfektu", "Pin;Time;Název efektu\r\n1;1;Red peony\r\n", "Red peony"},
      {"Notes", "Pin;Time;Notes\r\n1;1;Red peony\r\n", "Red peony"},
      {"ItemName", "Pin;Time;Item Name\r\n1;1;Red peony\r\n", "Red peony"},
      {"FirstNameInTheOrder", "Pin;Time;Notes;Effect Name\r\n1;1;b;a\r\n", "a"},
      {"NoNoteColumn", "Pin;Time;Effect Description\r\n1;1;Red peony\r\n", ""},
      {"EmptyFieldNoNote", "Pin;Time;Notes\r\n1;1;  \r\n", ""},
      {"ChainDistinctInFileOrder",
       "Pin;Time;Notes\r\n1;1;b\r\n1;1.00;a\r\n1;1;b\r\n1;1;\r\n1;0:01.00; a \r\n", "b + a"},
      {"LongCut", "Pin;Time;Notes\r\n1;1;" + dlouha.toUtf8() + "\r\n1;1;yy\r\n", nullptr},
      {"ExactlyTwoHundred", "Pin;Time;Notes\r\n1;1;" + QByteArray(200, 'z') + "\r\n", nullptr},
  };
  MemoryFileSystem soubory;
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.name);
    // Each file also gets an SQ row with a third field, so the check below shows that SQ gets no
    // note.
    soubory.files.insert(QStringLiteral("p.csv"), p.obsah + "SQ;1;Sequence\r\n");
    Odpaly odpaly;
    NastavitVychoziOdpaly(odpaly);
    const VysledekCteni vysledek = NacistProgramCsv(soubory, QStringLiteral("p.csv"), odpaly);
    ASSERT_FALSE(vysledek.chyba) << vysledek.chyba->duvod.toStdString();
    EXPECT_EQ(vysledek.poznamky[0], QString());  // the sequence interval has none
    for (int k = 2; k < PocetRadku; ++k) EXPECT_EQ(vysledek.poznamky[k], QString());
    // ChainDistinctInFileOrder trims the texts "b", "a", "b", "" and " a ". Empty ones are dropped
    // and repeats are kept once, which leaves "b + a".
    if (p.poznamka1) {
      EXPECT_EQ(vysledek.poznamky[1], QString::fromUtf8(p.poznamka1));
    } else if (QByteArray(p.name) == "LongCut") {
      // The cut keeps the 198 characters and adds " …", 200 characters in all.
      EXPECT_EQ(vysledek.poznamky[1], dlouha + QStringLiteral(" …"));
      EXPECT_EQ(vysledek.poznamky[1].size(), 200);
    } else {
      // A note of exactly 200 characters is kept whole.
      EXPECT_EQ(vysledek.poznamky[1], QString(200, QLatin1Char('z')));
    }
  }
}

}  // namespace
