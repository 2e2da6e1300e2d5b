/*
 * Tests UlozKonfiguraci, which writes either the default configuration (mode 0) or the module's
 * live program and settings (mode 1), scrambled with a shift drawn from platform.random. Results
 * are compared byte for byte with CitelnySoubor, which builds the expected file content, or are
 * read back with NactiKonfiguraci. The failure cases make the fake file layer fail at opening, at
 * a given write or at the final commit, and answer the error box with No. They then check that the
 * previous file survives and no temporary file remains.
 */
#include "config/CitelnySoubor.h"
#include "config/KonfiguracniSoubor.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class UlozKonfiguraciTest : public ::testing::Test {
 protected:
  // Defaults come first and edits second, so only the listed rows and settings differ from the
  // default content. A mode-0 file that matches the defaults therefore proves the live state was
  // ignored.
  void SetUp() override {
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    // An edited program in display order and changed settings.
    modul.odpaly[0].time.live = QStringLiteral("001050");
    // Swapping the numbers of rows 1 and 24 takes the program out of numeric order, and the file
    // must keep this display order.
    std::swap(modul.odpaly[1].number.live, modul.odpaly[24].number.live);
    modul.odpaly[1].time.live = QStringLiteral("000500");
    modul.odpaly[24].time.live = QStringLiteral("995995");
    modul.konfigurace[Polozka::Rychlost].current = QStringLiteral("19200");
    modul.konfigurace[Polozka::Trideni].current = QStringLiteral("2");
  }
  QString cesta() const { return CestaSouboru(platform); }
  QString vUvozovkach() const { return QLatin1Char('"') + cesta() + QLatin1Char('"'); }
  int ulozit(int rezim) { return UlozKonfiguraci(rezim, modul, platform.prostredi()); }
  QStringList souboryVAdresari() const {
    // QDir::Hidden also lists dot files, so a leftover hidden temporary file would show up in the
    // list.
    return QDir(platform.tempDir.path()).entryList(QDir::Files | QDir::Hidden);
  }

  FakePlatform platform;
  HlavniModul modul;
};

TEST_F(UlozKonfiguraciTest, DefaultsAreWrittenScrambledWithTheDrawnShift) {
  platform.random.values = {0.999};  // shift 99: the digit 9 becomes byte 156
  EXPECT_EQ(ulozit(0), 1);
  CitelnySoubor ocekavany;  // the default content
  ocekavany.Posun = 99;
  ocekavany.posun = "99";
  EXPECT_EQ(PrecistSoubor(cesta()), ocekavany.bytes());
  EXPECT_TRUE(PrecistSoubor(cesta()).contains(static_cast<char>(156)));
}

TEST_F(UlozKonfiguraciTest, LiveStateIsWrittenInDisplayOrderUnitsDigitOfTheShiftFirst) {
  platform.random.values = {0.13};  // int(0.13 * 99) + 1 = 13, stored as "31"
  EXPECT_EQ(ulozit(1), 1);
  CitelnySoubor ocekavany;
  ocekavany.Posun = 13;
  ocekavany.posun = "31";
  ocekavany.sekvence = "001050";
  // program[i] holds odpaly[i+1]. After the swap, row 1 carries number "24" with time "000500",
  // and row 24 carries "01" with "995995".
  ocekavany.program[0] = "24000500";
  ocekavany.program[23] = "01995995";
  ocekavany.konfigurace[Polozka::Rychlost] = "19200";
  ocekavany.konfigurace[Polozka::Trideni] = "2";
  EXPECT_EQ(PrecistSoubor(cesta()), ocekavany.bytes());
}

TEST_F(UlozKonfiguraciTest, EveryWriteDrawsAFreshShiftAndReadsBackTheSameState) {
  // Two values queue two draws, one per write: 0.13 gives shift 13, and 0.5 gives int(49.5) + 1 =
  // 50.
  platform.random.values = {0.13, 0.5};
  ASSERT_EQ(ulozit(1), 1);
  const QByteArray prvni = PrecistSoubor(cesta());
  ASSERT_EQ(ulozit(1), 1);
  const QByteArray druhy = PrecistSoubor(cesta());
  EXPECT_NE(prvni, druhy);
  EXPECT_EQ(druhy.mid(41, 2), QByteArray("05"));  // shift 50, units first

  // Both files, though scrambled differently, must decode to the same module state. Each is put
  // back in place and read into a fresh module that starts from the defaults.
  for (const QByteArray& obsah : {prvni, druhy}) {
    ZapsatSoubor(cesta(), obsah);
    HlavniModul precteny;
    NastavitVychoziOdpaly(precteny.odpaly);
    NastavitVychoziKonfiguraci(precteny.konfigurace);
    ASSERT_EQ(NactiKonfiguraci(precteny, platform.prostredi()), 1);
    for (int i = 0; i < PocetRadku; ++i) {
      EXPECT_EQ(precteny.odpaly[i].number.live, modul.odpaly[i].number.live) << i;
      EXPECT_EQ(precteny.odpaly[i].time.live, modul.odpaly[i].time.live) << i;
    }
    for (int i = 0; i < PocetPolozekKonfigurace; ++i)
      EXPECT_EQ(precteny.konfigurace[i].current, modul.konfigurace[i].current) << i;
  }
}

// ---- Failures: the four messages and the retry -------------------------------------------

enum class Porucha { Otevreni, ZapisVPulce, Potvrzeni };

// One row of the failure table: the mode to save in, where the fake file layer fails, and the
// text, question and title suffix the resulting box must show. PATH in text is replaced by the
// quoted file path.
struct Selhani {
  const char* name;
  int rezim;
  Porucha porucha;
  const char* text;
  const char* otazka;
  const char* pripona;
};

// Names the row in a failure report.
void PrintTo(const Selhani& row, std::ostream* os) { *os << row.name; }

class WriteFailure : public UlozKonfiguraciTest, public ::testing::WithParamInterface<Selhani> {};

TEST_P(WriteFailure, KeepsThePreviousFileAndLeavesNoTemporaryFile) {
  const Selhani& s = GetParam();
  const QByteArray stary = CitelnySoubor().bytes();
  ZapsatSoubor(cesta(), stary);
  platform.soubory.failOpenForWriting = s.porucha == Porucha::Otevreni;
  // 20 makes the twentieth write fail, partway through the file; 0 leaves writes working.
  platform.soubory.failWriteNumber = s.porucha == Porucha::ZapisVPulce ? 20 : 0;
  platform.soubory.failCommit = s.porucha == Porucha::Potvrzeni;
  // The expected box joins the step-specific text, the line with error code 28 and the retry
  // question. Answering No ends the save without a retry.
  platform.zpravy.expectBox(
      QString::fromUtf8(s.text).replace(QStringLiteral("PATH"), vUvozovkach()) +
          QStringLiteral("\rKód chyby: 28 (\"Na zařízení není volné místo\" v modulu "
                         "\"ProgramatorDVX09\")\r") +
          QString::fromUtf8(s.otazka),
      QStringLiteral("Vovidaridid DVX09") + QString::fromUtf8(s.pripona), Answer::No);

  // The live table is copied so the test can check that a failed save leaves the times in modul
  // unchanged.
  const Odpaly pred = modul.odpaly;
  EXPECT_EQ(ulozit(s.rezim), 0);
  EXPECT_EQ(PrecistSoubor(cesta()), stary);
  // Only the original file may remain: the previous content is kept and no temporary file is left
  // behind.
  EXPECT_EQ(souboryVAdresari(), QStringList{QStringLiteral("Vovidaridid DVX09.cfg")});
  for (int i = 0; i < PocetRadku; ++i) EXPECT_EQ(modul.odpaly[i].time.live, pred[i].time.live);
}

// Mode 0 and mode 1 use different texts for opening and for writing. A failed commit in mode 1
// shares the text of a failed write in that mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFailure,
    ::testing::Values(
        Selhani{"create_defaults", 0, Porucha::Otevreni,
                "Došlo k chybě při pokusu o vytvoření konfiguračního souboru PATH !",
                "Chcete zkusit vytvořit konfigurační soubor znovu ?",
                " - chyba při vytváření konfiguračního souboru"},
        Selhani{"open_for_writing", 1, Porucha::Otevreni,
                "Došlo k chybě při pokusu o otevření konfiguračního souboru PATH pro zápis !",
                "Chcete zkusit otevřít konfigurační soubor pro zápis znovu ?",
                " - chyba při otevření konfiguračního souboru"},
        Selhani{"write_defaults", 0, Porucha::ZapisVPulce,
                "Došlo k chybě při ukládání výchozího nastavení do souboru PATH !",
                "Chcete zkusit uložit výchozí nastavení znovu ?",
                " - chyba při ukládání výchozích nastavení"},
        Selhani{"write_configuration", 1, Porucha::ZapisVPulce,
                "Došlo k chybě při ukládání konfigurace do souboru PATH !",
                "Chcete zkusit uložit konfiguraci znovu ?", " - chyba při ukládání konfigurace"},
        Selhani{"replace_configuration", 1, Porucha::Potvrzeni,
                "Došlo k chybě při ukládání konfigurace do souboru PATH !",
                "Chcete zkusit uložit konfiguraci znovu ?", " - chyba při ukládání konfigurace"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UlozKonfiguraciTest, RetryRewritesTheWholeFileWithANewShift) {
  ZapsatSoubor(cesta(), CitelnySoubor().bytes());
  platform.random.values = {0.13, 0.5};
  // The first attempt fails at the twentieth write and the Yes answer retries. The retry takes the
  // second draw, so the final file holds shift 50 as "05" and all 39 line breaks.
  platform.soubory.failWriteNumber = 20;
  platform.zpravy.expect(Answer::Yes);
  EXPECT_EQ(ulozit(1), 1);
  const QByteArray obsah = PrecistSoubor(cesta());
  EXPECT_EQ(obsah.count("\r\n"), 39);
  EXPECT_EQ(obsah.mid(41, 2), QByteArray("05"));  // the second draw, 50
}

}  // namespace
