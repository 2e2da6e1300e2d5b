/*
 * Drives the main window through start-up and closing against a fake platform. Each test first
 * writes, damages or leaves out the configuration file, then calls nacist and checks the load
 * state, the help text, the controls and the drawn display. It may then edit the module and close
 * the window. Closing saves through the same file, so reading it back into a fresh module with
 * NactiKonfiguraci shows what reached the disk. Message-box answers are queued on platform.zpravy
 * before the call that raises the boxes, in the order the boxes appear.
 */
#include "app/HlavniOkno.h"
#include "config/CitelnySoubor.h"
#include "config/KonfiguracniSoubor.h"
#include "display/Displej.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Expected help text once a configuration is available, either loaded or freshly created.
// kNapovedaBezSouboru is expected instead when the operator declines both the retry and a new
// file.
const QString kNapovedaNactena = QStringLiteral(
    "Konfigurace byla úspěšně načtena, nyní vyberte požadovanou pozici odpalu kliknutím myší na "
    "jeho hodnotu.");
const QString kNapovedaBezSouboru = QStringLiteral(
    "CFG soubor není k dispozici - konfiguraci nebude možné uložit. Vyberte požadovanou pozici "
    "odpalu kliknutím myší na jeho hodnotu.");

// A program sorted by time, shown in dot-matrix digits with a faster cursor.
CitelnySoubor UlozenyProgram() {
  CitelnySoubor soubor;
  // Each program row is two digits of number followed by six digits of time, and it lands one
  // entry below its index. For example, program[0] "03000100" becomes odpaly[1] with number "03"
  // and time "000100". The sequence fills odpaly[0].time.
  soubor.sekvence = "001500";
  soubor.program[0] = "03000100";
  soubor.program[1] = "01000250";
  // Dashes leave the time at its default, so only the number "02" is expected on odpaly[3].
  soubor.program[2] = "02------";
  soubor.konfigurace[Polozka::ZnakovaSada] = "3";
  soubor.konfigurace[Polozka::Trideni] = "2";
  soubor.konfigurace[Polozka::RychlostKurzoru] = "100";
  return soubor;
}

class StartAUkonceniTest : public ::testing::Test {
 protected:
  // Queues a failed save at closing. First comes the open-error box, answered No so no retry
  // happens. Then comes the question whether to quit anyway, answered with odpoved, and close()
  // follows that answer.
  void ocekavatNeulozeni(Answer odpoved) {
    platform.zpravy.expect(Answer::No, [](const MessageBox& box) {
      EXPECT_EQ(box.title,
                QStringLiteral("Vovidaridid DVX09 - chyba při otevření konfiguračního souboru"));
    });
    platform.zpravy.expectBox(
        QStringLiteral("Konfiguraci a editovaný program se bohužel nepodařilo uložit !\rChcete "
                       "program přesto ukočit ?"),
        QStringLiteral("Vovidaridid DVX09 - konfiguraci se nepodařilo uložit"), odpoved);
  }

  FakePlatform platform;
  HlavniModul modul;
  // okno is built from modul and the fake environment, so these members must stay declared in this
  // order.
  HlavniOkno okno{modul, platform.prostredi()};
};

TEST_F(StartAUkonceniTest, StoredProgramIsShownAndWrittenBackAtClosing) {
  ZapsatSoubor(CestaSouboru(platform), UlozenyProgram().bytes());
  okno.nacist();

  EXPECT_EQ(okno.stav().KonfiguraceKDispozici, 1);
  EXPECT_EQ(okno.TextNapoveda()->text(), kNapovedaNactena);
  // Trideni "2" is expected to check the time-sorting option, and RychlostKurzoru "100" to give a
  // 400 ms cursor timer.
  EXPECT_TRUE(okno.VolbaCas()->isChecked());
  EXPECT_EQ(okno.CasovacKurzoru().interval(), 400);
  EXPECT_EQ(modul.odpaly[1].number.live, QLatin1String("03"));
  EXPECT_EQ(modul.odpaly[2].number.live, QLatin1String("01"));

  // What the display shows is the stored program in the stored style.
  HlavniModul ocekavany;
  // The expected module starts from the defaults and gets only the stored values. A separate
  // Displej then draws it, so both canvases can be compared image for image.
  NastavitVychoziOdpaly(ocekavany.odpaly);
  NastavitVychoziKonfiguraci(ocekavany.konfigurace);
  ocekavany.odpaly[0].time.live = QStringLiteral("001500");
  ocekavany.odpaly[1].number.live = QStringLiteral("03");
  ocekavany.odpaly[1].time.live = QStringLiteral("000100");
  ocekavany.odpaly[2].number.live = QStringLiteral("01");
  ocekavany.odpaly[2].time.live = QStringLiteral("000250");
  ocekavany.odpaly[3].number.live = QStringLiteral("02");
  ocekavany.konfigurace[Polozka::ZnakovaSada].current = QStringLiteral("3");
  Displej vzor(SystemColors::fromPalette());
  vzor.VykreslitMrizku();
  vzor.NastavitZnakovouSadu(ocekavany);
  EXPECT_EQ(okno.displej().PlatnoHlavni().image(), vzor.PlatnoHlavni().image());
  EXPECT_EQ(okno.displej().PlatnoSekvence().image(), vzor.PlatnoSekvence().image());

  // The operator's changes reach the file when the window closes.
  modul.odpaly[3].time.live = QStringLiteral("002000");
  modul.konfigurace[Polozka::Timeout].current = QStringLiteral("9");
  EXPECT_TRUE(okno.close());

  HlavniModul precteny;
  NastavitVychoziOdpaly(precteny.odpaly);
  NastavitVychoziKonfiguraci(precteny.konfigurace);
  // Reading into a fresh module proves the edits were written. The unchanged Trideni shows that
  // untouched settings are rewritten rather than lost.
  ASSERT_EQ(NactiKonfiguraci(precteny, platform.prostredi()), 1);
  EXPECT_EQ(precteny.odpaly[3].number.live, QLatin1String("02"));
  EXPECT_EQ(precteny.odpaly[3].time.live, QLatin1String("002000"));
  EXPECT_EQ(precteny.konfigurace[Polozka::Timeout].current, QLatin1String("9"));
  EXPECT_EQ(precteny.konfigurace[Polozka::Trideni].current, QLatin1String("2"));
}

TEST_F(StartAUkonceniTest, FirstStartCreatesTheFileSilently) {
  okno.nacist();
  EXPECT_EQ(okno.stav().KonfiguraceKDispozici, 1);
  EXPECT_EQ(okno.TextNapoveda()->text(), kNapovedaNactena);
  // With no file present, nacist creates one without any box, since none is queued. The new file
  // is expected to hold 39 CR-LF line breaks.
  EXPECT_EQ(PrecistSoubor(CestaSouboru(platform)).count("\r\n"), 39);
}

TEST_F(StartAUkonceniTest, FailedSaveAtClosingLetsTheOperatorStay) {
  okno.nacist();
  // From here on every open for writing fails, so both close() attempts hit the same failure, and
  // only the operator's answer differs.
  platform.soubory.failOpenForWriting = true;
  ocekavatNeulozeni(Answer::No);
  EXPECT_FALSE(okno.close());
  ocekavatNeulozeni(Answer::Yes);
  EXPECT_TRUE(okno.close());
}

TEST_F(StartAUkonceniTest, UnusableFileIsNeitherWrittenNorAskedAboutAtClosing) {
  ZapsatSoubor(CestaSouboru(platform), "damaged");
  platform.zpravy.expect(Answer::No);  // retry
  platform.zpravy.expect(Answer::No);  // new file
  platform.zpravy.expect(Answer::Ok);
  okno.nacist();
  // Declining both the retry and a new file leaves no usable configuration. Closing then neither
  // saves nor asks, and the damaged bytes stay as they were.
  EXPECT_EQ(okno.stav().KonfiguraceKDispozici, 0);
  EXPECT_EQ(okno.TextNapoveda()->text(), kNapovedaBezSouboru);
  EXPECT_TRUE(okno.close());
  EXPECT_EQ(PrecistSoubor(CestaSouboru(platform)), QByteArray("damaged"));
}

}  // namespace
