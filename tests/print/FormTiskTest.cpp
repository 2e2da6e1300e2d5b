/*
 * Tests the FormTisk print dialog and the main window's print command against FakePlatform's
 * printers, message boxes, busy indicator and clock. The fixture offers three printers with Laser
 * as default and sets a known status hint, so each test can see whether printing changed it. The
 * tests pin the layout and which printer is preselected. They check that printing disables the
 * buttons and shows the busy state only while it runs, and which keys print or close the dialog.
 * They cover how each failure is reported while the dialog stays open for another try, and when
 * the command opens no dialog at all.
 */
#include "print/FormTisk.h"

#include "app/HlavniOkno.h"
#include "platform/OnDemandPrinters.h"
#include "print/TextyTisku.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Tests expect this hint back after Storno and after the printer-gone and low-resolution failures.
const QString kPredchoziNapoveda = QStringLiteral("Vyberte požadovanou pozici odpalu.");
const QString kProbihaTisk = QStringLiteral("Probíhá tisk programu ...");
const QString kTiskDokoncen = QStringLiteral("Tisk úspěšně dokončen !");

class FormTiskTest : public ::testing::Test {
 protected:
  FormTiskTest() {
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    platform.tiskarny.names = {QStringLiteral("Kancelář"), QStringLiteral("Laser"),
                               QStringLiteral("PDF")};
    platform.tiskarny.defaultName = QStringLiteral("Laser");
    okno.nastavitNapovedu(kPredchoziNapoveda);
  }

  // Runs `akce` on the modal dialog once the command has opened it.
  void priOtevreni(std::function<void(FormTisk&)> akce) {
    // The zero-delay timer runs inside the modal loop of the dialog the command opens; if no
    // dialog is modal by then, otevreny stays null, which is how tests show that none was opened.
    QTimer::singleShot(0, [this, akce] {
      auto* form = qobject_cast<FormTisk*>(QApplication::activeModalWidget());
      otevreny = form;
      if (!form) return;
      modalni = form->isModal();
      akce(*form);
      // Rejecting a dialog the action left open lets its modal loop end, so the test does not
      // hang.
      if (form->isVisible()) form->reject();
    });
  }

  FakePlatform platform;
  HlavniModul modul;
  HlavniOkno okno{modul, platform.prostredi()};
  FormTisk* otevreny = nullptr;
  bool modalni = false;
};

TEST_F(FormTiskTest, CaptionLayoutAndPrintersInTheSystemsOrder) {
  FormTisk form(okno, platform.prostredi());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Tisk programu"));
  EXPECT_EQ(form.size(), QSize(372, 126));
  EXPECT_EQ(form.parentWidget(), &okno);
  EXPECT_EQ(form.RamecekTiskarna()->title(), QStringLiteral("Tiskárna"));
  EXPECT_EQ(form.RamecekTiskarna()->geometry(), QRect(8, 8, 353, 65));
  EXPECT_EQ(form.VolbaTiskarna()->parentWidget(), form.RamecekTiskarna());
  EXPECT_EQ(form.VolbaTiskarna()->geometry(), QRect(16, 24, 321, 21));
  EXPECT_EQ(form.TlacitkoTisk()->text(), QStringLiteral("Tisk"));
  EXPECT_EQ(form.TlacitkoTisk()->geometry(), QRect(104, 88, 65, 25));
  EXPECT_EQ(form.TlacitkoStorno()->text(), QStringLiteral("Storno"));
  EXPECT_EQ(form.TlacitkoStorno()->geometry(), QRect(200, 88, 65, 25));

  QStringList polozky;
  for (int i = 0; i < form.VolbaTiskarna()->count(); ++i)
    polozky << form.VolbaTiskarna()->itemText(i);
  // The list keeps the system's order, unsorted.
  EXPECT_EQ(polozky, platform.tiskarny.names);
}

struct Predvolba {
  const char* name;
  QStringList tiskarny;
  QString vychozi;
  QString vybrana;  // VybranaTiskarna when the dialog opens
  int index;
};
void PrintTo(const Predvolba& p, std::ostream* os) { *os << p.name; }

class PredvolbaTest : public FormTiskTest, public ::testing::WithParamInterface<Predvolba> {};

TEST_P(PredvolbaTest, PreselectsTheLastChoiceElseTheDefaultElseTheFirst) {
  platform.tiskarny.names = GetParam().tiskarny;
  platform.tiskarny.defaultName = GetParam().vychozi;
  modul.VybranaTiskarna = GetParam().vybrana;
  FormTisk form(okno, platform.prostredi());
  EXPECT_EQ(form.VolbaTiskarna()->currentIndex(), GetParam().index);
}

// "[NIC]" counts as no earlier choice and falls back to the default or else the first printer,
// while an unknown name such as "Z" selects nothing (-1). With {"A","X","A"} and last choice A,
// the later A at index 2 wins over the default X.
INSTANTIATE_TEST_SUITE_P(
    Rules, PredvolbaTest,
    ::testing::Values(Predvolba{"DefaultWhenNoneChosen", {"A", "B", "C"}, "B", "[NIC]", 1},
                      Predvolba{"FirstWithoutDefault", {"A", "B", "C"}, "", "[NIC]", 0},
                      Predvolba{"LastChoiceBeatsDefault", {"A", "B", "C"}, "B", "C", 2},
                      Predvolba{"LastOfEqualNames", {"A", "X", "A"}, "X", "A", 2},
                      Predvolba{"NothingForAVanishedChoice", {"A", "B"}, "B", "Z", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTiskTest, PrintsOnTheChosenPrinterAndCloses) {
  FormTisk form(okno, platform.prostredi());
  form.show();
  // Index 2 is PDF in the fixture's list.
  form.VolbaTiskarna()->setCurrentIndex(2);
  bool behemTisku = false;
  // Runs when the job begins and checks the dialog mid-print: both buttons disabled, the printing
  // hint shown and the busy indicator entered once.
  platform.tiskarny.recording.onBegin = [&] {
    behemTisku = true;
    EXPECT_FALSE(form.TlacitkoTisk()->isEnabled());
    EXPECT_FALSE(form.TlacitkoStorno()->isEnabled());
    EXPECT_EQ(okno.napoveda(), kProbihaTisk);
    EXPECT_EQ(platform.busy.depth, 1);
  };

  form.TlacitkoTisk()->click();

  EXPECT_TRUE(behemTisku);
  EXPECT_EQ(platform.tiskarny.madeCurrent, QStringList{QStringLiteral("PDF")});
  EXPECT_EQ(modul.VybranaTiskarna, QStringLiteral("PDF"));
  EXPECT_EQ(platform.tiskarny.recording.finished, 1);
  // The printed page carries the TextVytisknuto line for the clock's time exactly once.
  EXPECT_EQ(platform.tiskarny.recording
                .textsReading(TextVytisknuto(platform.clock.time, QLocale::system()))
                .size(),
            1u);
  EXPECT_EQ(okno.napoveda(), kTiskDokoncen);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_TRUE(form.TlacitkoTisk()->isEnabled());
  EXPECT_TRUE(form.TlacitkoStorno()->isEnabled());
  // The busy indicator was shown once and fully released.
  EXPECT_EQ(platform.busy.shown, 1);
  EXPECT_EQ(platform.busy.depth, 0);
}

struct Klavesa {
  const char* name;
  Qt::Key key;
  bool naStorno;  // the key goes to the focused Storno button, else to the printer list
  bool tiskne;
};
void PrintTo(const Klavesa& p, std::ostream* os) { *os << p.name; }

class KlavesyTest : public FormTiskTest, public ::testing::WithParamInterface<Klavesa> {};

TEST_P(KlavesyTest, DialogReadsKeysBeforeItsControls) {
  FormTisk form(okno, platform.prostredi());
  form.show();
  QWidget* cil = GetParam().naStorno ? static_cast<QWidget*>(form.TlacitkoStorno())
                                     : static_cast<QWidget*>(form.VolbaTiskarna());
  // Enter on the focused Storno still prints, because the dialog handles keys before the button
  // sees them.
  QTest::keyClick(cil, GetParam().key);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(platform.tiskarny.recording.finished, GetParam().tiskne ? 1 : 0);
  EXPECT_EQ(form.result(), GetParam().tiskne ? QDialog::Accepted : QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KlavesyTest,
    ::testing::Values(Klavesa{"EnterPrints", Qt::Key_Return, false, true},
                      Klavesa{"KeypadEnterPrints", Qt::Key_Enter, false, true},
                      Klavesa{"EnterOnStornoPrints", Qt::Key_Return, true, true},
                      Klavesa{"EscCloses", Qt::Key_Escape, false, false},
                      Klavesa{"EscOnStornoCloses", Qt::Key_Escape, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTiskTest, StornoClosesWithoutPrinting) {
  FormTisk form(okno, platform.prostredi());
  form.show();
  form.TlacitkoStorno()->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(platform.tiskarny.madeCurrent.isEmpty());
  // Storno makes no printer current and leaves the hint as the fixture set it.
  EXPECT_EQ(okno.napoveda(), kPredchoziNapoveda);
}

TEST_F(FormTiskTest, KeysAndTheCloseBoxWaitWhilePrintingRuns) {
  FormTisk form(okno, platform.prostredi());
  form.show();
  platform.tiskarny.recording.onBegin = [&] {
    // Esc, Enter and the close box are all ignored during the job: the dialog stays visible, and
    // afterwards one job ran with the result Accepted.
    QTest::keyClick(form.VolbaTiskarna(), Qt::Key_Escape);
    QTest::keyClick(form.VolbaTiskarna(), Qt::Key_Return);
    form.close();
    EXPECT_TRUE(form.isVisible());
  };
  form.TlacitkoTisk()->click();
  EXPECT_EQ(platform.tiskarny.madeCurrent.size(), 1);
  EXPECT_EQ(platform.tiskarny.recording.finished, 1);
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

struct Selhani {
  const char* name;
  std::function<void(FakePrinters&)> pripravit;
  QString zprava;
  QString titulek;
  QString napoveda;  // the hint while the message shows and afterwards
};
void PrintTo(const Selhani& p, std::ostream* os) { *os << p.name; }

class SelhaniTest : public FormTiskTest, public ::testing::WithParamInterface<Selhani> {};

TEST_P(SelhaniTest, FailureIsReportedAndTheDialogStaysForAnotherTry) {
  FormTisk form(okno, platform.prostredi());
  form.show();
  // pripravit runs after the dialog was built, so the list still shows Laser even when the case
  // removes it from the system.
  GetParam().pripravit(platform.tiskarny);
  platform.zpravy.expect(Answer::Ok, [&](const MessageBox& box) {
    EXPECT_EQ(box.text, GetParam().zprava);
    EXPECT_EQ(box.title, GetParam().titulek);
    EXPECT_EQ(box.icon, MessageBox::Icon::Exclamation);
    EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);
    // The busy indicator is already released while the message shows.
    EXPECT_EQ(platform.busy.depth, 0);
    EXPECT_EQ(okno.napoveda(), GetParam().napoveda);
  });

  form.TlacitkoTisk()->click();

  EXPECT_TRUE(platform.zpravy.allAnswered());
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.TlacitkoTisk()->isEnabled());
  EXPECT_TRUE(form.TlacitkoStorno()->isEnabled());
  EXPECT_EQ(platform.busy.shown, 1);
  EXPECT_EQ(platform.busy.depth, 0);
  EXPECT_EQ(okno.napoveda(), GetParam().napoveda);
  // Laser is the fixture's default, preselected when the dialog opened.
  EXPECT_EQ(modul.VybranaTiskarna, QStringLiteral("Laser"));
  EXPECT_EQ(platform.tiskarny.recording.finished, 0);

  // Another try once the cause is gone.
  platform.tiskarny = FakePrinters{};
  // The fresh FakePrinters above has none of the case's failures, and the same open dialog must
  // print with only Laser offered.
  platform.tiskarny.names = {QStringLiteral("Laser")};
  form.TlacitkoTisk()->click();
  EXPECT_EQ(platform.tiskarny.recording.finished, 1);
  EXPECT_EQ(okno.napoveda(), kTiskDokoncen);
}

// Each case breaks the printers after the dialog opened: Laser removed, a page size reported as
// too low a resolution, or a begin error with code 482 and the system's text. The first two keep
// the earlier hint and use the general error title; the begin error replaces the hint and uses the
// print-error title.
INSTANTIATE_TEST_SUITE_P(
    Failures, SelhaniTest,
    ::testing::Values(
        Selhani{"PrinterGone", [](FakePrinters& t) { t.names.removeAll(QStringLiteral("Laser")); },
                "Při tisku došlo k chybě - tiskárnu se nepodařilo inicializovat !",
                "Vovidaridid DVX09 - chyba !", kPredchoziNapoveda},
        Selhani{"ResolutionTooLow", [](FakePrinters& t) { t.pageSize = QSize(999, 7016); },
                "Tiskárna má příliš nízké rozlišení, program na ní nelze vytisknout !",
                "Vovidaridid DVX09 - chyba !", kPredchoziNapoveda},
        Selhani{"PrinterFailed",
                [](FakePrinters& t) {
                  t.beginFailure = PrintError{482, QStringLiteral("Tiskárna je offline")};
                },
                "Při tisku došlo k neočekávané chybě (kód 482) - hlášení systému: \"Tiskárna je "
                "offline\" !",
                "Vovidaridid DVX09 - chyba při tisku !", "Při tisku došlo k neočekávané chybě !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTiskTest, CommandWithoutPrintersOnlyTellsSo) {
  // With no printers at all, only the message appears and no dialog opens.
  platform.tiskarny.names.clear();
  platform.zpravy.expectBox(
      QStringLiteral("V tomto počítači nebyla nalezena žádná nainstalovaná tiskárna !"),
      QStringLiteral("Vovidaridid DVX09 - chyba !"), Answer::Ok);
  priOtevreni([](FormTisk&) {});
  okno.MenuTiskProgramu()->trigger();
  // Runs the pending timer; with no modal dialog active it leaves otevreny null.
  QCoreApplication::processEvents();
  EXPECT_TRUE(platform.zpravy.allAnswered());
  EXPECT_EQ(platform.zpravy.shown().at(0).icon, MessageBox::Icon::Exclamation);
  EXPECT_EQ(otevreny, nullptr);
}

TEST_F(FormTiskTest, CommandOpensTheDialogModallyOverTheMainWindow) {
  ASSERT_TRUE(okno.TlacitkoTisk()->isEnabled());
  ASSERT_TRUE(okno.MenuTiskProgramu()->isEnabled());
  priOtevreni([](FormTisk& form) { form.TlacitkoTisk()->click(); });
  okno.TlacitkoTisk()->click();
  ASSERT_NE(otevreny, nullptr);
  EXPECT_TRUE(modalni);
  EXPECT_EQ(platform.tiskarny.madeCurrent, QStringList{QStringLiteral("Laser")});
  EXPECT_EQ(okno.napoveda(), kTiskDokoncen);
}

TEST_F(FormTiskTest, CommandEndsWhenTheOperatorStaysInTheEdit) {
  // Position 3 is being edited with a value, and the expected message is answered No, which ends
  // the command before any dialog.
  okno.stav().VybranaPozice = 3;
  okno.stav().EditovanaHodnota = QStringLiteral("010000");
  platform.zpravy.expect(Answer::No);
  priOtevreni([](FormTisk&) {});
  okno.MenuTiskProgramu()->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(platform.zpravy.allAnswered());
  EXPECT_EQ(otevreny, nullptr);
  // The selected position is left as it was.
  EXPECT_EQ(okno.stav().VybranaPozice, 3);
}

// The program copied without its printing module: printers may well be installed, so the
// operator is told what is missing, where it was looked for and why it did not load.
TEST_F(FormTiskTest, CommandWithoutThePrintingModuleNamesItAndOpensNoDialog) {
  QTemporaryDir slozkaProgramu;
  // The folder is empty, so the module is missing.
  OnDemandPrinters tiskarny({slozkaProgramu.path()}, NazevProduktu);
  FakePlatform& p = platform;
  // A second main window that differs from okno only in the printers it uses.
  HlavniOkno bezModulu(modul, Prostredi{p.zpravy, p.busy, p.adresar, p.random, p.clock, p.soubory,
                                        p.dialogySouboru, tiskarny, p.porty, p.adaptery, p.seznamy,
                                        p.hudba, p.dialogyHudby, p.monotonniHodiny});
  const QString modulTisku =
      QDir(slozkaProgramu.path()).filePath(OnDemandPrinters::moduleFileName());
  // qt_error_string(ENOENT) is the system's text for a missing file, the reason the loader gives
  // here.
  platform.zpravy.expectBox(
      QStringLiteral("Tiskovou část programu se nepodařilo načíst (modul \"") + modulTisku +
          QStringLiteral("\") - hlášení systému: \"") + qt_error_string(ENOENT) +
          QStringLiteral("\" !"),
      QStringLiteral("Vovidaridid DVX09 - chyba !"), Answer::Ok);
  priOtevreni([](FormTisk&) {});
  bezModulu.TlacitkoTisk()->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(platform.zpravy.allAnswered());
  EXPECT_EQ(platform.zpravy.shown().at(0).icon, MessageBox::Icon::Exclamation);
  EXPECT_EQ(otevreny, nullptr);
}

}  // namespace
