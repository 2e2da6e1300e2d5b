/*
 * Table-driven tests of NactiKonfiguraci reading a configuration file built by CitelnySoubor. They
 * cover one row per damaged variant, accepted files, a missing file, and the retry and new-file
 * dialogs. Each test writes bytes to the path from CestaSouboru and queues, in order, the answers
 * the fake message boxes give. It then calls nacist and checks the return value (1 accepted, 0
 * not), the live tables in `modul`, and the file's bytes afterwards. Expected texts are the step's
 * text with PATH replaced by the quoted path, then the error code, then a description that depends
 * on whether the step failed at end of file.
 */
#include "config/CitelnySoubor.h"
#include "config/KonfiguracniSoubor.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Description shown with the reader's own numbered checks (codes 100 and up).
const QString kPopisAplikace = QStringLiteral("Chyba definovaná aplikací nebo objektem");
// Description shown with the end-of-file failures (code 62).
const QString kPopisKonce = QStringLiteral("Čtení za koncem souboru");

class NactiKonfiguraciTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
  }
  QString cesta() const { return CestaSouboru(platform); }
  QString vUvozovkach() const { return QLatin1Char('"') + cesta() + QLatin1Char('"'); }
  int nacist() { return NactiKonfiguraci(modul, platform.prostredi()); }

  // Live values no default file holds, to see whether a failed read touched them.
  void zmenitZiveHodnoty() {
    modul.odpaly[5].time.live = QStringLiteral("123450");
    modul.konfigurace[Polozka::Timeout].current = QStringLiteral("44");
  }
  bool ziveHodnotyBezeZmeny() const {
    return modul.odpaly[5].time.live == QLatin1String("123450") &&
           modul.konfigurace[Polozka::Timeout].current == QLatin1String("44");
  }
  // Builds a fresh module with defaults and compares the number and time live values of all
  // PocetRadku rows and every entry's current value; staging fields are not compared.
  bool vychoziStav() const {
    HlavniModul vychozi;
    NastavitVychoziOdpaly(vychozi.odpaly);
    NastavitVychoziKonfiguraci(vychozi.konfigurace);
    for (int i = 0; i < PocetRadku; ++i)
      if (modul.odpaly[i].number.live != vychozi.odpaly[i].number.live ||
          modul.odpaly[i].time.live != vychozi.odpaly[i].time.live)
        return false;
    for (int i = 0; i < PocetPolozekKonfigurace; ++i)
      if (modul.konfigurace[i].current != vychozi.konfigurace[i].current) return false;
    return true;
  }

  // The operator declines both the retry and the new file.
  void odmitnoutObnovu() {
    // Queues the two boxes that follow a declined retry: the new-file question, answered No, then
    // the information that the file cannot be used, acknowledged with Ok. Callers queue the retry
    // box before calling this.
    platform.zpravy.expect(Answer::No, [](const MessageBox& box) {
      EXPECT_EQ(box.buttons, MessageBox::Buttons::YesNo);
      EXPECT_EQ(box.icon, MessageBox::Icon::Question);
      EXPECT_EQ(box.title,
                QStringLiteral("Vovidaridid DVX09 - vytvoření nového konfiguračního souboru"));
    });
    platform.zpravy.expect(Answer::Ok, [](const MessageBox& box) {
      EXPECT_EQ(box.icon, MessageBox::Icon::Information);
      EXPECT_EQ(box.title, QStringLiteral("Vovidaridid DVX09 - konfigurační soubor nelze použít"));
    });
  }

  FakePlatform platform;
  HlavniModul modul;
};

// ---- Damaged files: one row per check -------------------------------------------------

struct Poskozeni {
  const char* name;
  std::function<void(CitelnySoubor&)> poskodit;
  // Error code shown in the message: 62 for rows cut short, otherwise 100 plus the check's number
  // within its step.
  int kod;
  bool konecSouboru;  // the file system's end-of-file failure, not a check of the reader
  const char* text;   // the step's text; PATH stands for the quoted full path
  // Tail appended to the title; rows with kPriponaStruktury are also the ones expected to reset
  // the tables.
  const char* pripona;
};

// Names the row in a failure report.
void PrintTo(const Poskozeni& row, std::ostream* os) { *os << row.name; }

// Shared by both header rows and the empty file, which all fail at the header step.
const char* const kHlavicka =
    "Hlavičku konfiguračního souboru PATH se nepodařilo ověřit (soubor je zřejmě poškozen) !";
const char* const kPriponaHlavicky = " - chyba při oveřování hlavičky konfiguračního souboru";
const char* const kRidici =
    "Řídící řetězec konfiguračního souboru PATH je neplatný (soubor je zřejmě poškozen) !";
const char* const kPriponaRidici = " - vadný řídící řetězec konfiguračního souboru";
const char* const kPriponaProgramu = " - vadná programová data v konfiguračním souboru";
const char* const kPriponaKonfigurace = " - vadná konfigurační data v konfiguračním souboru";
const char* const kSyntaxe =
    "Chybná syntaxe konfiguračních dat v konfiguračního souboru PATH (soubor je zřejmě poškozen) !";
const char* const kPriponaSyntaxe = " - chybná syntaxe konfiguračních dat v konfiguračním souboru";
const char* const kPriponaStruktury =
    " - chybná struktura programových dat v konfiguračním souboru";

// Damages configuration entry `i`, counted from 0 as in the messages (port is 0, the last switch
// is 12).
std::function<void(CitelnySoubor&)> polozka(int i, const char* hodnota) {
  return [=](CitelnySoubor& s) { s.konfigurace[i] = hodnota; };
}
// Program lines are numbered from 1 as in the messages, so radek(5, ...) writes program[4].
std::function<void(CitelnySoubor&)> radek(int i, const char* obsah) {
  return [=](CitelnySoubor& s) { s.program[i - 1] = obsah; };
}
std::function<void(CitelnySoubor&)> jenRadku(int pocet) {
  return [=](CitelnySoubor& s) { s.pocetRadku = pocet; };
}

// Rows run in step order: header, control line, program lines, configuration characters,
// configuration syntax, program structure. In the syntax rows entry i gives code 100 + i, e.g.
// time_out_61 is entry 5 and gives 105.
const Poskozeni kPoskozeni[] = {
    {"empty_file", jenRadku(0), 62, true, kHlavicka, kPriponaHlavicky},
    {"header_case",
     [](CitelnySoubor& s) { s.hlavicka = "ZEROVADIZUZ DVX09 - konfiguracni soubor"; }, 100, false,
     kHlavicka, kPriponaHlavicky},
    {"header_trailing_space", [](CitelnySoubor& s) { s.hlavicka += ' '; }, 100, false, kHlavicka,
     kPriponaHlavicky},
    {"ends_after_header", jenRadku(1), 62, true, kRidici, kPriponaRidici},
    {"control_line_short", [](CitelnySoubor& s) { s.sekvence = "00000"; }, 100, false, kRidici,
     kPriponaRidici},
    {"control_line_long", [](CitelnySoubor& s) { s.sekvence = "0000000"; }, 100, false, kRidici,
     kPriponaRidici},
    {"shift_negative", [](CitelnySoubor& s) { s.posun = "5-"; }, 101, false, kRidici,
     kPriponaRidici},
    {"sequence_without_time", [](CitelnySoubor& s) { s.sekvence = "------"; }, 102, false, kRidici,
     kPriponaRidici},
    {"sequence_hundredths_3", [](CitelnySoubor& s) { s.sekvence = "000003"; }, 102, false, kRidici,
     kPriponaRidici},
    {"sequence_60_seconds", [](CitelnySoubor& s) { s.sekvence = "006000"; }, 102, false, kRidici,
     kPriponaRidici},
    {"program_line_long", radek(5, "05------0"), 100, false,
     "Programová data (pozice 5) v konfiguračním souboru PATH nejsou validní (soubor je zřejmě "
     "poškozen) !",
     kPriponaProgramu},
    {"program_line_short", radek(1, "01-----"), 100, false,
     "Programová data (pozice 1) v konfiguračním souboru PATH nejsou validní (soubor je zřejmě "
     "poškozen) !",
     kPriponaProgramu},
    {"number_first_character", radek(3, "x3------"), 101, false,
     "Programová data (pozice 3) v konfiguračním souboru PATH nejsou validní (soubor je zřejmě "
     "poškozen) !",
     kPriponaProgramu},
    {"number_second_character", radek(12, "1-------"), 102, false,
     "Programová data (pozice 12) v konfiguračním souboru PATH nejsou validní (soubor je zřejmě "
     "poškozen) !",
     kPriponaProgramu},
    {"program_time", radek(24, "24006000"), 103, false,
     "Programová data (pozice 24) v konfiguračním souboru PATH nejsou validní (soubor je zřejmě "
     "poškozen) !",
     kPriponaProgramu},
    {"ends_in_program", jenRadku(10), 62, true,
     "Programová data (pozice 9) v konfiguračním souboru PATH nejsou validní (soubor je zřejmě "
     "poškozen) !",
     kPriponaProgramu},
    {"configuration_character", polozka(4, "1a"), 100, false,
     "Konfigurační data (pozice 4) v konfiguračním souboru PATH nejsou validní (soubor je zřejmě "
     "poškozen) !",
     kPriponaKonfigurace},
    {"configuration_sign", polozka(0, "-1"), 100, false,
     "Konfigurační data (pozice 0) v konfiguračním souboru PATH nejsou validní (soubor je zřejmě "
     "poškozen) !",
     kPriponaKonfigurace},
    {"ends_in_configuration", jenRadku(38), 62, true,
     "Konfigurační data (pozice 12) v konfiguračním souboru PATH nejsou validní (soubor je "
     "zřejmě poškozen) !",
     kPriponaKonfigurace},
    {"port_0", polozka(0, "0"), 100, false, kSyntaxe, kPriponaSyntaxe},
    {"port_10", polozka(0, "10"), 100, false, kSyntaxe, kPriponaSyntaxe},
    {"baud_9601", polozka(1, "9601"), 101, false, kSyntaxe, kPriponaSyntaxe},
    {"baud_leading_zero", polozka(1, "09600"), 101, false, kSyntaxe, kPriponaSyntaxe},
    {"parity_6", polozka(2, "6"), 102, false, kSyntaxe, kPriponaSyntaxe},
    {"data_bits_3", polozka(3, "3"), 103, false, kSyntaxe, kPriponaSyntaxe},
    {"stop_bits_4", polozka(4, "4"), 104, false, kSyntaxe, kPriponaSyntaxe},
    {"time_out_61", polozka(5, "61"), 105, false, kSyntaxe, kPriponaSyntaxe},
    {"time_out_empty", polozka(5, ""), 105, false, kSyntaxe, kPriponaSyntaxe},
    {"style_4", polozka(6, "4"), 106, false, kSyntaxe, kPriponaSyntaxe},
    {"sort_3", polozka(7, "3"), 107, false, kSyntaxe, kPriponaSyntaxe},
    {"cursor_speed_401", polozka(8, "401"), 108, false, kSyntaxe, kPriponaSyntaxe},
    {"switch_9_is_2", polozka(9, "2"), 109, false, kSyntaxe, kPriponaSyntaxe},
    {"switch_10_is_01", polozka(10, "01"), 110, false, kSyntaxe, kPriponaSyntaxe},
    {"switch_11_empty", polozka(11, ""), 111, false, kSyntaxe, kPriponaSyntaxe},
    {"switch_12_is_2", polozka(12, "2"), 112, false, kSyntaxe, kPriponaSyntaxe},
    {"number_00_twice", radek(3, "00------"), 100, false,
     "Chybná struktura programových dat (0 - 2x) v konfiguračním souboru PATH (soubor je zřejmě "
     "poškozen) !",
     kPriponaStruktury},
    {"number_5_twice", radek(6, "05------"), 100, false,
     "Chybná struktura programových dat (5 - 2x) v konfiguračním souboru PATH (soubor je zřejmě "
     "poškozen) !",
     kPriponaStruktury},
    {"number_7_missing", radek(7, "25------"), 100, false,
     "Chybná struktura programových dat (7 - 0x) v konfiguračním souboru PATH (soubor je zřejmě "
     "poškozen) !",
     kPriponaStruktury},
};

// Runs the fixture once per row of kPoskozeni.
class DamagedFile : public NactiKonfiguraciTest, public ::testing::WithParamInterface<Poskozeni> {};

TEST_P(DamagedFile, IsReportedAtItsStepAndLeavesNothingHalfReplaced) {
  const Poskozeni& p = GetParam();
  CitelnySoubor soubor;
  // Starts from CitelnySoubor's readable default and damages only what the row names.
  p.poskodit(soubor);
  ZapsatSoubor(cesta(), soubor.bytes());
  zmenitZiveHodnoty();

  // For empty_file this gives kHlavicka with the quoted path, then a line with code 62 and the
  // end-of-file description, then the retry question, all joined by \r.
  const QString ocekavany =
      QString::fromUtf8(p.text).replace(QStringLiteral("PATH"), vUvozovkach()) +
      QStringLiteral("\rKód chyby: %1 (\"%2\" v modulu \"ProgramatorDVX09\")\r")
          .arg(p.kod)
          .arg(p.konecSouboru ? kPopisKonce : kPopisAplikace) +
      QStringLiteral("Chcete to zkusit znovu ?");
  // The first box is the retry question; No moves on to the new-file question queued next.
  platform.zpravy.expect(Answer::No, [&](const MessageBox& box) {
    EXPECT_EQ(box.text.toStdString(), ocekavany.toStdString());
    EXPECT_EQ(box.title.toStdString(), "Vovidaridid DVX09" + std::string(p.pripona));
    EXPECT_EQ(box.buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(box.icon, MessageBox::Icon::Exclamation);
  });
  odmitnoutObnovu();

  EXPECT_EQ(nacist(), 0);
  // A structure failure resets the tables to defaults before the new-file question. Every other
  // failure leaves the live values as they were, so nothing read so far has been committed.
  const bool strukturaPoskozena = std::string(p.pripona) == kPriponaStruktury;
  if (strukturaPoskozena)
    EXPECT_TRUE(vychoziStav());  // reset before the operator is asked about a new file
  else
    EXPECT_TRUE(ziveHodnotyBezeZmeny());
  // Declining both questions leaves the file byte for byte as written.
  EXPECT_EQ(PrecistSoubor(cesta()), soubor.bytes());  // declined: the file is not touched
}

// Names each instance after its row, so failures point at the damaged variant.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, ::testing::ValuesIn(kPoskozeni),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Files that are accepted --------------------------------------------------------------

TEST_F(NactiKonfiguraciTest, AcceptedFileBecomesLiveInTheFilesOrder) {
  // Default readable file; only the control sequence, some program lines and three entries differ.
  CitelnySoubor soubor;
  soubor.sekvence = "012345";
  // Firing 24 first, then 01 to 23, some with times.
  soubor.program[0] = "24995995";
  // number(100 + i).mid(1) gives two digits, e.g. i = 1 gives "101" and then "01"; these lines
  // carry no time.
  for (int i = 1; i < 24; ++i) soubor.program[i] = QByteArray::number(100 + i).mid(1) + "------";
  // Overwrites the line for 03 with time 000005.
  soubor.program[3] = "03000005";
  soubor.konfigurace[Polozka::Port] = "05";           // value 5
  soubor.konfigurace[Polozka::RychlostKurzoru] = "";  // an empty speed counts as 0
  soubor.konfigurace[Polozka::Rychlost] = "256000";
  // Bytes after the 39th line are ignored.
  ZapsatSoubor(cesta(), soubor.bytes() + "whatever follows the 39 lines\r\n");

  EXPECT_EQ(nacist(), 1);
  // Row 0 is number 00, whose time comes from the control sequence. The file's lines follow in
  // order, so program[0] (24) lands in odpaly[1] and program[3] (03) in odpaly[4].
  EXPECT_EQ(modul.odpaly[0].number.live, QLatin1String("00"));
  EXPECT_EQ(modul.odpaly[0].time.live, QLatin1String("012345"));
  EXPECT_EQ(modul.odpaly[1].number.live, QLatin1String("24"));
  EXPECT_EQ(modul.odpaly[1].time.live, QLatin1String("995995"));
  EXPECT_EQ(modul.odpaly[2].number.live, QLatin1String("01"));
  EXPECT_EQ(modul.odpaly[4].number.live, QLatin1String("03"));
  EXPECT_EQ(modul.odpaly[4].time.live, QLatin1String("000005"));
  // Entries keep the text as read, so "05" is not rewritten to "5".
  EXPECT_EQ(modul.konfigurace[Polozka::Port].current, QLatin1String("05"));
  EXPECT_EQ(modul.konfigurace[Polozka::RychlostKurzoru].current, QString());
  EXPECT_EQ(modul.konfigurace[Polozka::Rychlost].current, QLatin1String("256000"));
  // After a successful read every staging field is empty again.
  for (const RadekOdpalu& r : modul.odpaly) {
    EXPECT_TRUE(r.number.staging.isEmpty());
    EXPECT_TRUE(r.time.staging.isEmpty());
  }
  for (const PolozkaKonfigurace& p : modul.konfigurace) EXPECT_TRUE(p.staging.isEmpty());
}

TEST_F(NactiKonfiguraciTest, ShiftOfZeroAndTheLargestShiftAreAccepted) {
  // 0 and 99 are the ends of the two-digit shift. Each pass rewrites the file and reads it into
  // the same `modul`.
  for (int posun : {0, 99}) {
    CitelnySoubor soubor;
    soubor.Posun = posun;
    soubor.posun = posun == 0 ? "00" : "99";
    soubor.sekvence = "995995";
    soubor.konfigurace[Polozka::Rychlost] = "19200";
    ZapsatSoubor(cesta(), soubor.bytes());
    EXPECT_EQ(nacist(), 1) << posun;
    EXPECT_EQ(modul.odpaly[0].time.live, QLatin1String("995995")) << posun;
    EXPECT_EQ(modul.konfigurace[Polozka::Rychlost].current, QLatin1String("19200")) << posun;
  }
}

// ---- A missing file and the recovery flows --------------------------------------------

TEST_F(NactiKonfiguraciTest, MissingFileIsCreatedSilentlyAndReadBack) {
  platform.random.values = {0.5};  // shift 50
  // No box is queued, so the file must be created without asking.
  EXPECT_EQ(nacist(), 1);
  EXPECT_TRUE(vychoziStav());
  const QByteArray obsah = PrecistSoubor(cesta());
  // 39 CRLF-ended lines: header, control line, 24 program lines and 13 entries, as in a readable
  // file.
  EXPECT_EQ(obsah.count("\r\n"), 39);
  EXPECT_TRUE(obsah.startsWith("ZEROVADIZUZ DVX09 - Konfiguracni soubor\r\n05bbbbbb\r\n"));
}

TEST_F(NactiKonfiguraciTest, MissingFileInADirectoryThatCannotBeWrittenEndsAfterOneMessage) {
  // With the temp dir removed the file cannot be created. Only one box is queued, so declining its
  // retry must end loading without the new-file question.
  ASSERT_TRUE(platform.tempDir.remove());  // the program directory is gone
  platform.zpravy.expect(Answer::No, [&](const MessageBox& box) {
    EXPECT_TRUE(box.text.startsWith(
        QStringLiteral("Došlo k chybě při pokusu o vytvoření konfiguračního souboru ") +
        vUvozovkach() + QStringLiteral(" !\rKód chyby: ")));
    EXPECT_TRUE(box.text.endsWith(
        QStringLiteral(" v modulu \"ProgramatorDVX09\")\rChcete zkusit vytvořit konfigurační "
                       "soubor znovu ?")));
    EXPECT_EQ(box.title,
              QStringLiteral("Vovidaridid DVX09 - chyba při vytváření konfiguračního souboru"));
    EXPECT_EQ(box.icon, MessageBox::Icon::Exclamation);
  });
  EXPECT_EQ(nacist(), 0);
  // The tables stay at the defaults set in SetUp.
  EXPECT_TRUE(vychoziStav());
}

TEST_F(NactiKonfiguraciTest, FileThatCannotBeOpenedReportsThePlatformsFailure) {
  ZapsatSoubor(cesta(), CitelnySoubor().bytes());
  // Makes the fake refuse to open for reading. The message carries the platform's own code 28 and
  // its description instead of the reader's codes.
  platform.soubory.failOpenForReading = true;
  platform.zpravy.expectBox(
      QStringLiteral("Došlo k chybě při otevírání konfiguračního souboru ") + vUvozovkach() +
          QStringLiteral(" !\rKód chyby: 28 (\"Na zařízení není volné místo\" v modulu "
                         "\"ProgramatorDVX09\")\rChcete to zkusit znovu ?"),
      QStringLiteral("Vovidaridid DVX09 - chyba při otevírání konfiguračního souboru"), Answer::No);
  odmitnoutObnovu();
  EXPECT_EQ(nacist(), 0);
}

TEST_F(NactiKonfiguraciTest, RetryReadsAgainFromTheStart) {
  CitelnySoubor poskozeny;
  poskozeny.hlavicka = "damaged";
  ZapsatSoubor(cesta(), poskozeny.bytes());
  CitelnySoubor opraveny;
  opraveny.sekvence = "010000";
  // The operator repairs the file while the message is open, then retries.
  platform.zpravy.expect(Answer::Yes,
                         [&](const MessageBox&) { ZapsatSoubor(cesta(), opraveny.bytes()); });
  EXPECT_EQ(nacist(), 1);
  EXPECT_EQ(modul.odpaly[0].time.live, QLatin1String("010000"));
}

TEST_F(NactiKonfiguraciTest, DecliningBothQuestionsExplainsThatNothingWillBeRemembered) {
  ZapsatSoubor(cesta(), "damaged");
  // The bytes fail at the header; No declines the retry.
  platform.zpravy.expect(Answer::No);
  platform.zpravy.expectBox(
      QStringLiteral("Vzhledem k tomu, že je konfigurační soubor ") + vUvozovkach() +
          QStringLiteral(" zřejmě poškozen, je třeba vytvořit nový.\rPřejete si přemazat stávající "
                         "konfigurační soubor výchozími hodnotami nastavení konfigurace ?"),
      QStringLiteral("Vovidaridid DVX09 - vytvoření nového konfiguračního souboru"), Answer::No);
  platform.zpravy.expectBox(
      QStringLiteral("Bohužel konfigurační soubor je zřejmě poškozený a není použitelný. Zkuste "
                     "jej odstranit a při příštím spuštění jej program sám vytvoří.\rNyní nebude "
                     "možné uložit konfiguraci, ani si programátor nebude pamatovat poslední "
                     "program !"),
      QStringLiteral("Vovidaridid DVX09 - konfigurační soubor nelze použít"), Answer::Ok);
  EXPECT_EQ(nacist(), 0);
  // Declining every question leaves the damaged bytes in place.
  EXPECT_EQ(PrecistSoubor(cesta()), QByteArray("damaged"));
}

TEST_F(NactiKonfiguraciTest, NewFileReplacesADamagedOne) {
  ZapsatSoubor(cesta(), "damaged");
  zmenitZiveHodnoty();
  platform.zpravy.expect(Answer::No);
  // Yes to the new-file question writes the defaults, and a success box follows.
  platform.zpravy.expect(Answer::Yes);
  platform.zpravy.expectBox(
      QStringLiteral("Konfigurační soubor byl úspěšně vytvořen v adresáři s programem !"),
      QStringLiteral("Vovidaridid DVX09 - konfigurační soubor byl vytvořen"), Answer::Ok);
  EXPECT_EQ(nacist(), 1);
  // The new file holds the defaults and reads back cleanly.
  HlavniModul znovu;
  NastavitVychoziOdpaly(znovu.odpaly);
  NastavitVychoziKonfiguraci(znovu.konfigurace);
  znovu.konfigurace[Polozka::Timeout].current = QStringLiteral("44");
  EXPECT_EQ(NactiKonfiguraci(znovu, platform.prostredi()), 1);
  EXPECT_EQ(znovu.konfigurace[Polozka::Timeout].current, QLatin1String("2"));
}

TEST_F(NactiKonfiguraciTest, NewFileThatCannotBeWrittenIsReported) {
  ZapsatSoubor(cesta(), "damaged");
  // The read fails at the header, and the new file then cannot be opened for writing.
  platform.soubory.failOpenForWriting = true;
  platform.zpravy.expect(Answer::No);   // retry reading
  platform.zpravy.expect(Answer::Yes);  // make a new file
  // The creation error box; No declines another attempt, so the closing box explains the file
  // cannot be recreated.
  platform.zpravy.expect(Answer::No, [](const MessageBox& box) {
    EXPECT_EQ(box.title,
              QStringLiteral("Vovidaridid DVX09 - chyba při vytváření konfiguračního souboru"));
  });
  platform.zpravy.expectBox(
      QStringLiteral("Bohužel nový konfigurační soubor ") + vUvozovkach() +
          QStringLiteral(" se nepodařilo vytvořit.\rZkontrolujte prosím adresář ze kterého "
                         "spouštíte programátor, případně smažte existující konfigurační soubor a "
                         "spusťte programátor znovu.\rNyní nebude možné uložit konfiguraci, ani si "
                         "programátor nebude pamatovat poslední program !"),
      QStringLiteral("Vovidaridid DVX09 - konfigurační soubor nelze znovu vytvořit"), Answer::Ok);
  EXPECT_EQ(nacist(), 0);
  EXPECT_EQ(PrecistSoubor(cesta()), QByteArray("damaged"));
}

TEST_F(NactiKonfiguraciTest, StructureFailureResetsTheTablesBeforeAskingForANewFile) {
  CitelnySoubor soubor;
  soubor.sekvence = "050000";
  soubor.program[0] = "02000100";
  // 02 appears twice and 01 not at all; the message names 1 - 0x rather than 2 - 2x.
  soubor.program[1] = "02000200";  // 02 twice, 01 missing
  soubor.konfigurace[Polozka::Timeout] = "30";
  ZapsatSoubor(cesta(), soubor.bytes());
  zmenitZiveHodnoty();
  platform.zpravy.expect(Answer::No, [](const MessageBox& box) {
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Chybná struktura programových dat (1 - 0x)")));
  });
  // The check runs while the new-file question is shown, proving the reset happened before it.
  platform.zpravy.expect(Answer::No, [this](const MessageBox&) { EXPECT_TRUE(vychoziStav()); });
  platform.zpravy.expect(Answer::Ok);
  EXPECT_EQ(nacist(), 0);
}

}  // namespace
