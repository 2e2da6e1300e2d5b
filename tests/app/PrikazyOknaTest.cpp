/*
 * Drives the main window HlavniOkno through its commands as an operator would, over a FakePlatform
 * whose zpravy script answers each dialog in the order answers were queued and whose busy counter
 * grows once per sort. The fixture loads the window, and rozepsat leaves an unconfirmed edit so
 * that prikazovyProlog must ask about discarding it before a command goes on. The tests cover that
 * prologue, the new-program command, the two sort options with their stored Trideni entry, opening
 * a program file, captions, shortcuts and the exit button. The window and the test share modul, so
 * tests set and read odpaly directly.
 */
#include "app/HlavniOkno.h"
#include "display/Geometrie.h"
#include "editor/TextyEditoru.h"
#include "platform/CanvasWidget.h"
#include "support/FakePlatform.h"
#include "support/ObrazNaPlatne.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Hint that napoveda must show after VolbaCas sorts; kDleCisel below is the one for
// VolbaCisloOdpalu.
const QString kDleCasu = QStringLiteral("Odpaly byly setříděny dle času jednotlivých odpalů ...");
const QString kDleCisel = QStringLiteral("Odpaly byly setříděny dle jejich čísel ...");
// Text and title of the new-program question; expectBox matches both exactly.
const QString kVymazatText = QStringLiteral(
    "Přejete si vymazat program a nastavit odpaly a jejich časy do výchozího stavu?");
const QString kVymazatTitulek = QStringLiteral("Vovidaridid DVX09 - vymazat program ?");

class PrikazyOkna : public ::testing::Test {
 protected:
  // Loading in the constructor means every test starts from a loaded configuration and a drawn
  // display.
  PrikazyOkna() { okno.nacist(); }

  // Starts editing `pozice` and types one digit, so the edit has unconfirmed changes.
  void rozepsat(int pozice) {
    // Position 0 is drawn on the sequence canvas and every other position on the main canvas.
    CanvasWidget* platno = pozice == 0 ? okno.PlatnoSekvence() : okno.PlatnoHlavni();
    // Cell geometry is relative to the canvas contents, so the contents' top-left offset is added
    // to hit the cell centre in widget coordinates.
    QTest::mouseClick(platno, Qt::LeftButton, {},
                      Geometrie::bunka(pozice).center() + platno->contentsRect().topLeft());
    // A failed ASSERT here returns only from this helper, so the calling test goes on and reports
    // the later mismatches too.
    ASSERT_EQ(okno.stav().VybranaPozice, pozice);
    // Tests rely on this digit: the edit then reads "5-----".
    QTest::keyClick(platno, Qt::Key_5);
  }
  // Number column of rows 1 onward, top to bottom; row 0 is left out because the sort tests
  // compare only these rows.
  QStringList poradi() const {
    QStringList cisla;
    for (int i = 1; i < PocetRadku; ++i) cisla << modul.odpaly[i].number.live;
    return cisla;
  }
  void kliknout(QRadioButton* volba) { QTest::mouseClick(volba, Qt::LeftButton); }

  FakePlatform platform;
  HlavniModul modul;
  // Declared after platform and modul on purpose: members are built in declaration order and the
  // window takes both in its initializer.
  HlavniOkno okno{modul, platform.prostredi()};
};

// With no edit open the prologue lets the command run, sorts nothing and shows no message.
TEST_F(PrikazyOkna, PrologueDoesNothingWhenIdle) {
  const int busy = platform.busy.shown;
  EXPECT_TRUE(okno.prikazovyProlog());
  EXPECT_EQ(platform.busy.shown, busy) << "no sort without an edit";
  EXPECT_TRUE(platform.zpravy.shown().empty());
}

// No to the discard question keeps the edit whole: value, cursor, blinking timer and key preview.
TEST_F(PrikazyOkna, PrologueAnsweredNoLeavesTheEditUntouched) {
  rozepsat(4);
  platform.zpravy.expect(Answer::No);
  EXPECT_FALSE(okno.prikazovyProlog());
  EXPECT_EQ(okno.stav().VybranaPozice, 4);
  EXPECT_EQ(okno.stav().EditovanaHodnota, QLatin1String("5-----"));
  EXPECT_EQ(okno.stav().PoziceKurzoru, 2);
  EXPECT_TRUE(okno.CasovacKurzoru().isActive());
  EXPECT_TRUE(okno.nahledKlaves());
}

// Yes drops the typed digit, so row 4 keeps its "------" time, one sort runs and the main canvas
// is redrawn without the selection ring.
TEST_F(PrikazyOkna, PrologueAnsweredYesEndsTheEditAndSorts) {
  rozepsat(4);
  const int busy = platform.busy.shown;
  platform.zpravy.expect(
      Answer::Yes, [](const MessageBox& box) { EXPECT_EQ(box.title, TitulekZahozeniZmen()); });
  EXPECT_TRUE(okno.prikazovyProlog());
  EXPECT_EQ(okno.stav().VybranaPozice, ZadnaPozice);
  EXPECT_FALSE(okno.CasovacKurzoru().isActive());
  EXPECT_FALSE(okno.nahledKlaves());
  EXPECT_EQ(okno.napoveda(), NapovedaVyberPozice);
  EXPECT_EQ(platform.busy.shown, busy + 1);
  EXPECT_EQ(modul.odpaly[4].time.live, QLatin1String("------"));
  const Canvas& platno = okno.displej().PlatnoHlavni();
  EXPECT_TRUE(
      platnoUkazuje(platno, Geometrie::zacatekCasu(4), okno.displej().PracovniIkonky().pomlcka()));
  // A pixel two to the left of and above cell 4 lies on the selection ring when one is drawn; it
  // must now be background.
  EXPECT_EQ(platno.pixel(Geometrie::bunka(4).left() - 2, Geometrie::bunka(4).top() - 2),
            okno.displej().barvaPozadi())
      << "the selection ring is erased";
}

// No leaves row 3's time as set; the question is asked with the Question icon.
TEST_F(PrikazyOkna, NewProgramAnsweredNoChangesNothing) {
  modul.odpaly[3].time.live = QStringLiteral("001000");
  platform.zpravy.expectBox(kVymazatText, kVymazatTitulek, Answer::No);
  okno.MenuNovyProgram()->trigger();
  EXPECT_EQ(modul.odpaly[3].time.live, QLatin1String("001000"));
  EXPECT_EQ(platform.zpravy.shown().back().icon, MessageBox::Icon::Question);
}

// Row 3 holds the only set time among rows 1 onward, so sorting by time puts "03" into row 1,
// which the ASSERT checks before the reset.
TEST_F(PrikazyOkna, NewProgramAnsweredYesResetsAndRedraws) {
  modul.odpaly[0].time.live = QStringLiteral("020000");
  modul.odpaly[3].time.live = QStringLiteral("001000");
  kliknout(okno.VolbaCas());
  ASSERT_EQ(modul.odpaly[1].number.live, QLatin1String("03"));

  platform.zpravy.expectBox(kVymazatText, kVymazatTitulek, Answer::Yes);
  okno.MenuNovyProgram()->trigger();
  // The reset gives row 0 "000000" and every other row "------", and puts the numbers back in
  // CisloOdpalu order.
  EXPECT_EQ(modul.odpaly[0].time.live, QLatin1String("000000"));
  QStringList vychozi;
  for (int i = 1; i < PocetRadku; ++i) {
    EXPECT_EQ(modul.odpaly[i].time.live, QLatin1String("------")) << i;
    vychozi << CisloOdpalu(i);
  }
  EXPECT_EQ(poradi(), vychozi);
  const ZnakovaSada& ikonky = okno.displej().PracovniIkonky();
  // Row 0 is redrawn on the sequence canvas: its third time character shows digit 0.
  EXPECT_TRUE(platnoUkazuje(okno.displej().PlatnoSekvence(),
                            Geometrie::zacatekCasu(0) + QPoint(Geometrie::posunZnaku(2), 0),
                            ikonky.cislice(0)));
}

// No to the discard question ends the command before its own erase question, so only one answer is
// queued.
TEST_F(PrikazyOkna, NewProgramStopsWhenTheOperatorStaysInEditing) {
  modul.odpaly[3].time.live = QStringLiteral("001000");
  rozepsat(3);
  platform.zpravy.expect(Answer::No);  // the discard question; no second question follows
  okno.MenuNovyProgram()->trigger();
  EXPECT_EQ(okno.stav().VybranaPozice, 3);
  EXPECT_EQ(modul.odpaly[3].time.live, QLatin1String("001000"));
}

// Worked example: rows 1, 3 and 4 get 001000, 000500 and 001000. By time the order starts 03
// (earliest), then 01 and 04, which tie and keep number order, then 02 and every row without a
// time in number order.
TEST_F(PrikazyOkna, SortOptionsOrderByTimeAndByNumber) {
  modul.odpaly[1].time.live = QStringLiteral("001000");
  modul.odpaly[3].time.live = QStringLiteral("000500");
  modul.odpaly[4].time.live = QStringLiteral("001000");
  kliknout(okno.VolbaCas());
  QStringList ocekavane = {QStringLiteral("03"), QStringLiteral("01"), QStringLiteral("04"),
                           QStringLiteral("02")};
  for (int i = 5; i < PocetRadku; ++i) ocekavane << CisloOdpalu(i);
  EXPECT_EQ(poradi(), ocekavane);
  // The sort mode is stored as "2" for time and "1" for numbers.
  EXPECT_EQ(modul.konfigurace[Polozka::Trideni].current, QLatin1String("2"));
  EXPECT_EQ(okno.napoveda(), kDleCasu);
  EXPECT_TRUE(okno.VolbaCas()->isChecked());

  kliknout(okno.VolbaCisloOdpalu());
  // Sorting back by number restores CisloOdpalu order, and each time moves with its row, so row 1
  // still holds 001000.
  for (int i = 1; i < PocetRadku; ++i) EXPECT_EQ(modul.odpaly[i].number.live, CisloOdpalu(i));
  EXPECT_EQ(modul.odpaly[1].time.live, QLatin1String("001000"));
  EXPECT_EQ(modul.konfigurace[Polozka::Trideni].current, QLatin1String("1"));
  EXPECT_EQ(okno.napoveda(), kDleCisel);
}

// No to the discard question undoes the click: the number option stays checked, the mode stays "1"
// and the edit and its hint stay.
TEST_F(PrikazyOkna, NoToTheDiscardQuestionKeepsTheOptionTheModeAndTheEdit) {
  rozepsat(6);
  platform.zpravy.expect(Answer::No);
  kliknout(okno.VolbaCas());
  EXPECT_TRUE(okno.VolbaCisloOdpalu()->isChecked());
  EXPECT_FALSE(okno.VolbaCas()->isChecked());
  EXPECT_EQ(modul.konfigurace[Polozka::Trideni].current, QLatin1String("1"));
  EXPECT_EQ(okno.stav().VybranaPozice, 6);
  EXPECT_EQ(okno.stav().EditovanaHodnota, QLatin1String("5-----"));
  EXPECT_TRUE(okno.CasovacKurzoru().isActive());
  EXPECT_FALSE(okno.stav().PotlacitTrideni);
  EXPECT_EQ(okno.napoveda(), NapovedaOdpalu(6));

  // Yes to the same question switches the option, ends the edit without keeping the digit and
  // shows the time-sort hint.
  platform.zpravy.expect(Answer::Yes);
  kliknout(okno.VolbaCas());
  EXPECT_TRUE(okno.VolbaCas()->isChecked());
  EXPECT_EQ(modul.konfigurace[Polozka::Trideni].current, QLatin1String("2"));
  EXPECT_EQ(okno.stav().VybranaPozice, ZadnaPozice);
  EXPECT_FALSE(okno.CasovacKurzoru().isActive());
  EXPECT_FALSE(okno.nahledKlaves());
  EXPECT_EQ(okno.napoveda(), kDleCasu);
  EXPECT_EQ(modul.odpaly[6].time.live, QLatin1String("------"));
}

// Closing saves the configuration, and a fresh module and window on the same platform load it
// back.
TEST_F(PrikazyOkna, RestartKeepsTheSortModeAndStartsSortedByIt) {
  modul.odpaly[9].time.live = QStringLiteral("000100");
  kliknout(okno.VolbaCas());
  ASSERT_TRUE(okno.close());

  HlavniModul znovu;
  HlavniOkno dalsi(znovu, platform.prostredi());
  dalsi.nacist();
  EXPECT_TRUE(dalsi.VolbaCas()->isChecked());
  EXPECT_EQ(znovu.konfigurace[Polozka::Trideni].current, QLatin1String("2"));
  // Row 9 holds the only time, so a start sorted by time puts "09" first.
  EXPECT_EQ(znovu.odpaly[1].number.live, QLatin1String("09"));
  // The start-up hint replaces the option's own.
  EXPECT_EQ(dalsi.napoveda(),
            QStringLiteral("Konfigurace byla úspěšně načtena, nyní vyberte požadovanou pozici "
                           "odpalu kliknutím myší na jeho hodnotu."));
}

// Started with a file, the program opens it as the open command opens a chosen one; a file
// it refuses is reported the same way and leaves the program of the configuration file.
TEST_F(PrikazyOkna, StartedWithAFileOpensItAsTheOpenCommandDoes) {
  // Program file: first line "00:00:30:00", then one line per row numbered with two digits, where
  // row 3 carries 01:02:05 and the others dashes.
  QByteArray obsah = "00:00:30:00\r\n";
  for (int k = 1; k < PocetRadku; ++k)
    obsah +=
        QByteArray::number(k).rightJustified(2, '0') + (k == 3 ? ":01:02:05\r\n" : ":--:--:--\r\n");
  const QString dobry = QDir(platform.tempDir.path()).filePath(QStringLiteral("dobry.d09"));
  const QString vadny = QDir(platform.tempDir.path()).filePath(QStringLiteral("vadny.d09"));
  // replace changes only row 5's line ("05:--" turns into "5:--"), making it one byte short, as
  // the expected message says: length 10 instead of 11.
  for (const auto& [cesta, bajty] :
       {std::pair{dobry, obsah}, std::pair{vadny, QByteArray(obsah).replace("05:--", "5:--")}}) {
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(bajty);
  }
  // Copy taken before either file is opened, to show the refused file changes no time.
  const Odpaly zKonfigurace = modul.odpaly;

  // The refused file brings two boxes in this order: the item error, answered No, then the
  // not-loaded notice, answered Ok.
  platform.zpravy.expect(Answer::No, [&](const MessageBox& box) {
    EXPECT_TRUE(box.text.startsWith(QStringLiteral(
        "Došlo k chybě při načítání položky číslo 5 - délka položky je chybná (10 místo 11) !")))
        << box.text.toStdString();
    EXPECT_EQ(box.title, QStringLiteral("Vovidaridid DVX09 - chyba při načítání souboru"));
  });
  platform.zpravy.expectBox(
      QStringLiteral("Při načítání programu došlo k chybě a program nebyl načten !"),
      QStringLiteral("Vovidaridid DVX09 - program nebyl načten"), Answer::Ok);
  okno.otevritProgram(vadny);
  EXPECT_TRUE(platform.zpravy.allAnswered());
  for (int i = 0; i < PocetRadku; ++i)
    EXPECT_EQ(modul.odpaly[i].time.live, zKonfigurace[i].time.live);

  okno.otevritProgram(dobry);
  // Still the two boxes from the refused file, so the good file added none.
  EXPECT_EQ(platform.zpravy.shown().size(), 2u) << "the good file brings no message";
  // The file's "00:00:30:00" is held as "003000" and row 3's "01:02:05" as "010205".
  EXPECT_EQ(modul.odpaly[0].time.live, QStringLiteral("003000"));
  EXPECT_EQ(modul.odpaly[3].time.live, QStringLiteral("010205"));
}

TEST_F(PrikazyOkna, MenusButtonsAndOptionsCarryTheirCaptions) {
  QStringList menu;
  // Each top menu is listed as objectName=text, followed by its entries in order, so the check
  // also covers where each entry sits.
  for (QAction* hlavni : okno.menuBar()->actions()) {
    menu << hlavni->menu()->objectName() + QLatin1Char('=') + hlavni->text();
    for (QAction* polozka : hlavni->menu()->actions())
      menu << polozka->objectName() + QLatin1Char('=') + polozka->text();
  }
  EXPECT_EQ(menu, QStringList({
                      QStringLiteral("MenuSoubor=Soubor"),
                      QStringLiteral("MenuNovyProgram=Nový program"),
                      QStringLiteral("MenuOtevritZDisku=Otevřít program z disku ..."),
                      QStringLiteral("MenuUlozitNaDisk=Uložit program na disk ..."),
                      QStringLiteral("MenuTiskProgramu=Tisk programu ..."),
                      QStringLiteral("MenuKonec=Konec"),
                      QStringLiteral("MenuDVX09=DVX09"),
                      QStringLiteral("MenuNahratZDVX09=Nahrát program z DVX09"),
                      QStringLiteral("MenuUlozitDoDVX09=Uložit program do DVX09"),
                      QStringLiteral("MenuOveritVDVX09=Ověřit program v DVX09"),
                      QStringLiteral("MenuZkouskaProgramu=Zkouška programu ..."),
                      QStringLiteral("MenuNastaveni=Nastavení"),
                      QStringLiteral("MenuKonfigurace=Konfigurace..."),
                      QStringLiteral("MenuSeriovePorty=Sériové porty ..."),
                      QStringLiteral("MenuNapoveda=Nápověda"),
                      QStringLiteral("MenuOProgramu=O programu ..."),
                  }));
  // Buttons and sort options, checked by their text; the object name in the failure message tells
  // which one failed.
  const std::pair<QAbstractButton*, const char*> popisky[] = {
      {okno.TlacitkoNahratZDisku(), "Nahrát z disku"},
      {okno.TlacitkoUlozitNaDisk(), "Uložit na disk"},
      {okno.TlacitkoNahratZDVX09(), "Nahrát z DVX09"},
      {okno.TlacitkoUliozitDoDVX09(), "Uložit do DVX09"},
      {okno.TlacitkoTisk(), "Tisk"},
      {okno.TlacitkoKonec(), "Konec programu"},
      {okno.VolbaCas(), "Třídit dle času"},
      {okno.VolbaCisloOdpalu(), "Třídit dle čísla odpalu"},
  };
  for (const auto& [ovladac, popisek] : popisky)
    EXPECT_EQ(ovladac->text(), QString::fromUtf8(popisek)) << ovladac->objectName().toStdString();
}

// QAction shortcuts fire only while the window is active, hence show, activate and the ASSERT.
TEST_F(PrikazyOkna, EveryShortcutReachesItsCommandInTheRealWindow) {
  okno.show();
  okno.activateWindow();
  QApplication::setActiveWindow(&okno);
  ASSERT_TRUE(okno.isActiveWindow());

  // Commands of other subsystems: the key must trigger the entry that runs them.
  const struct {
    const char* name;
    QAction* akce;
    Qt::Key klavesa;
  } zkratky[] = {
      {"MenuOtevritZDisku", okno.MenuOtevritZDisku(), Qt::Key_O},
      {"MenuUlozitNaDisk", okno.MenuUlozitNaDisk(), Qt::Key_S},
      {"MenuTiskProgramu", okno.MenuTiskProgramu(), Qt::Key_P},
      {"MenuNahratZDVX09", okno.MenuNahratZDVX09(), Qt::Key_L},
      {"MenuUlozitDoDVX09", okno.MenuUlozitDoDVX09(), Qt::Key_T},
      {"MenuOveritVDVX09", okno.MenuOveritVDVX09(), Qt::Key_K},
      {"MenuKonfigurace", okno.MenuKonfigurace(), Qt::Key_C},
      {"MenuZkouskaProgramu", okno.MenuZkouskaProgramu(), Qt::Key_R},
  };
  for (const auto& z : zkratky) {
    EXPECT_EQ(z.akce->shortcut(), QKeySequence(Qt::CTRL | z.klavesa)) << z.name;
    // The command's own handlers are disconnected so the key only feeds the spy and opens none of
    // their dialogs; the action is enabled because a disabled action does not fire.
    QObject::disconnect(z.akce, &QAction::triggered, nullptr, nullptr);
    z.akce->setEnabled(true);
    QSignalSpy spusteni(z.akce, &QAction::triggered);
    QTest::keyClick(&okno, z.klavesa, Qt::ControlModifier);
    EXPECT_EQ(spusteni.count(), 1) << z.name;
  }
  // O programu must have no shortcut.
  EXPECT_TRUE(okno.MenuOProgramu()->shortcut().isEmpty());

  // Ctrl+N runs "Nový program", also from inside an edit (its prologue asks first).
  rozepsat(2);
  // First Ctrl+N is answered No at the discard question, so the edit at position 2 remains.
  platform.zpravy.expect(Answer::No);
  QTest::keyClick(okno.PlatnoHlavni(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(okno.stav().VybranaPozice, 2);
  // Second Ctrl+N: Yes to discarding, then Yes to erasing; afterwards the main canvas has focus.
  platform.zpravy.expect(Answer::Yes);
  platform.zpravy.expectBox(kVymazatText, kVymazatTitulek, Answer::Yes);
  QTest::keyClick(okno.PlatnoHlavni(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(okno.stav().VybranaPozice, ZadnaPozice);
  EXPECT_TRUE(okno.PlatnoHlavni()->hasFocus());

  // Ctrl+X ends the program.
  QTest::keyClick(&okno, Qt::Key_X, Qt::ControlModifier);
  // No edit is open any more, so Ctrl+X closes the window without a question.
  EXPECT_FALSE(okno.isVisible());
}

// The button asks the window to close; No to the discard question keeps it open, Yes lets it
// close.
TEST_F(PrikazyOkna, ExitButtonAsksTheWindowToClose) {
  okno.show();
  rozepsat(1);
  platform.zpravy.expect(Answer::No);  // the closing request settles the edit first
  QTest::mouseClick(okno.TlacitkoKonec(), Qt::LeftButton);
  EXPECT_TRUE(okno.isVisible());
  platform.zpravy.expect(Answer::Yes);
  QTest::mouseClick(okno.TlacitkoKonec(), Qt::LeftButton);
  EXPECT_FALSE(okno.isVisible());
}

}  // namespace
