/*
 * Widget tests for OknoNastaveni, the configuration dialog. It is built over a Konfigurace table,
 * a Displej supplying preview glyphs, fake message boxes and a fixed program directory in a temp
 * folder. Tests check the fixed layout, how stored values load into the controls, the preview and
 * its blinking through tikNahledu, and how cursor speed maps to the timer interval. They also
 * cover Storno, Esc and close-box handling, time-out input filtering, port tooltips, and what OK
 * rejects or writes back. Each test sets `konfigurace` before calling otevrit, since the dialog is
 * built from it.
 */
#include "config/OknoNastaveni.h"
#include "config/PopisPortu.h"
#include "display/Displej.h"
#include "platform/ProgramDirectory.h"
#include "support/FakeMessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class OknoNastaveniTest : public ::testing::Test {
 protected:
  OknoNastaveniTest() { NastavitVychoziKonfiguraci(konfigurace); }

  // The dialog reads the table when constructed, so values must be set before this call; a second
  // call replaces the first dialog.
  OknoNastaveni& otevrit() {
    okno = std::make_unique<OknoNastaveni>(konfigurace, displej, zpravy, adresar);
    return *okno;
  }
  // Types into the time-out box with the caret at `kurzor`, as the operator would.
  void napsat(int kurzor, const QString& text) {
    okno->TextTimeout()->setCursorPosition(kurzor);
    QTest::keyClicks(okno->TextTimeout(), text);
  }
  // What the preview image shows on the dialog's pixels.
  QImage nahled(int i) const {
    // grab() renders the label as shown on screen; both sides go through RGB32 so differing pixel
    // formats cannot cause a mismatch.
    return okno->Ikonka(i)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  QImage obrazek(const QImage& image) const { return image.convertToFormat(QImage::Format_RGB32); }

  Konfigurace konfigurace;
  Displej displej{SystemColors::classic()};
  FakeMessageBoxes zpravy;
  QTemporaryDir tempDir;
  // Declared after tempDir, so its path exists when this member is built.
  FixedProgramDirectory adresar{tempDir.path()};
  std::unique_ptr<OknoNastaveni> okno;
};

TEST_F(OknoNastaveniTest, LayoutAndCaptions) {
  OknoNastaveni& o = otevrit();
  EXPECT_EQ(o.windowTitle(), QStringLiteral("Nastavení konfigurace"));
  EXPECT_EQ(o.size(), QSize(364, 382));
  // Equal minimum and maximum sizes keep the dialog at 364 by 382.
  EXPECT_EQ(o.minimumSize(), o.maximumSize());
  EXPECT_EQ(o.findChild<QGroupBox*>(QStringLiteral("RamecekKomunikace"))->geometry(),
            QRect(8, 8, 185, 177));
  EXPECT_EQ(o.findChild<QGroupBox*>(QStringLiteral("RamecekZnakovaSada"))->title(),
            QStringLiteral("Znaková sada"));
  EXPECT_EQ(o.findChild<QGroupBox*>(QStringLiteral("RamecekEditace"))->geometry(),
            QRect(8, 192, 345, 121));
  EXPECT_EQ(o.VolbaSeriovyPort()->geometry(), QRect(96, 24, 65, 21));
  EXPECT_EQ(o.VolbaStopBity()->geometry(), QRect(96, 120, 65, 21));
  EXPECT_EQ(o.TextTimeout()->geometry(), QRect(96, 144, 25, 19));
  EXPECT_EQ(o.findChild<QLabel*>(QStringLiteral("NapisTimeout"))->text(),
            QStringLiteral("Timeout (sek.):"));
  EXPECT_EQ(o.findChild<QLabel*>(QStringLiteral("NapisRychlost"))->text(),
            QStringLiteral("Rychlost (baud.):"));
  EXPECT_EQ(o.VolbaMatice()->text(), QStringLiteral("Digitální (matice)"));
  EXPECT_EQ(o.VolbaMatice()->pos(), QPoint(8, 72));
  EXPECT_EQ(o.VolbaRychlostKurzoru()->geometry(), QRect(56, 104, 89, 17));
  EXPECT_EQ(o.VolbaRychlostKurzoru()->minimum(), 0);
  EXPECT_EQ(o.VolbaRychlostKurzoru()->maximum(), 400);
  EXPECT_EQ(o.VolbaRychlostKurzoru()->singleStep(), 5);
  EXPECT_EQ(o.VolbaRychlostKurzoru()->pageStep(), 20);
  EXPECT_EQ(o.findChild<QWidget*>(QStringLiteral("RamVnejsi"))->geometry(), QRect(31, 129, 89, 39));
  EXPECT_EQ(o.findChild<QWidget*>(QStringLiteral("RamVnitrni"))->geometry(),
            QRect(34, 132, 84, 34));
  // Four digit cells 18 wide around a 9-wide colon cell at position 3.
  const QRect ikonky[] = {
      {35, 133, 18, 31}, {53, 133, 18, 31}, {71, 133, 9, 31}, {80, 133, 18, 31}, {98, 133, 18, 31}};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(o.Ikonka(i)->geometry(), ikonky[i - 1]) << i;
  EXPECT_EQ(o.VolbaRusitZmeny()->text(),
            QStringLiteral("Automaticky rušit změny (nevyžadovat potvrzení)"));
  EXPECT_EQ(o.VolbaPoDeleteEnter()->pos(), QPoint(16, 64));
  EXPECT_EQ(o.TlacitkoOK()->geometry(), QRect(80, 336, 73, 25));
  EXPECT_EQ(o.TlacitkoStorno()->geometry(), QRect(208, 336, 73, 25));
  EXPECT_EQ(o.TlacitkoStorno()->text(), QStringLiteral("Storno"));

  // The lists offer exactly their items and take no typed text.
  EXPECT_EQ(o.VolbaSeriovyPort()->count(), 9);
  EXPECT_EQ(o.VolbaSeriovyPort()->itemText(8), QStringLiteral("COM9"));
  EXPECT_EQ(o.VolbaParita()->count(), 1);
  EXPECT_EQ(o.VolbaParita()->itemText(0), QStringLiteral("žádná"));
  for (QComboBox* combo : {o.VolbaSeriovyPort(), o.VolbaRychlost(), o.VolbaParita(),
                           o.VolbaDatoveBity(), o.VolbaStopBity()})
    EXPECT_FALSE(combo->isEditable());
}

TEST_F(OknoNastaveniTest, LoadsStoredSettingsAndCountsAsUnchanged) {
  // Parity "5" has no item, so the list shows index -1. Style "3" selects Matice, and speed 400
  // gives a 100 ms interval.
  konfigurace[Polozka::Port].current = QStringLiteral("3");
  konfigurace[Polozka::Parita].current = QStringLiteral("5");
  konfigurace[Polozka::Timeout].current = QStringLiteral("05");
  konfigurace[Polozka::ZnakovaSada].current = QStringLiteral("3");
  konfigurace[Polozka::RychlostKurzoru].current = QStringLiteral("400");
  konfigurace[Polozka::PoDopsaniEnter].current = QStringLiteral("0");
  OknoNastaveni& o = otevrit();

  EXPECT_EQ(o.VolbaSeriovyPort()->currentText(), QStringLiteral("COM3"));
  EXPECT_EQ(o.VolbaRychlost()->currentText(), QStringLiteral("9600"));
  EXPECT_EQ(o.VolbaParita()->currentIndex(), -1);
  EXPECT_EQ(o.TextTimeout()->text(), QStringLiteral("05"));
  EXPECT_TRUE(o.VolbaMatice()->isChecked());
  EXPECT_EQ(o.VolbaRychlostKurzoru()->value(), 400);
  EXPECT_TRUE(o.VolbaPoEnteruDalsi()->isChecked());
  EXPECT_FALSE(o.VolbaPoDopsaniPosledniEnter()->isChecked());
  // Loading the stored values does not count as a change.
  EXPECT_EQ(o.ProvedenaZmena, 0);
  EXPECT_EQ(o.FazeNahledu, 0);
  EXPECT_FALSE(o.UpravaTextu);
  EXPECT_TRUE(o.CasovacKurzoru().isActive());
  EXPECT_EQ(o.CasovacKurzoru().interval(), 100);

  const ZnakovaSada& matice = displej.sada(Styl::Matice);
  const QImage ocekavane[] = {matice.cislice(1), matice.cislice(2), matice.dvojtecka(),
                              matice.cislice(3), matice.cislice(4)};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(nahled(i), obrazek(ocekavane[i - 1])) << i;
}

// Only a hand-edited file holds a longer time-out than the box takes ("060" is 60 s): it
// must not be cut to another value, which OK would then store.
TEST_F(OknoNastaveniTest, StoredTimeoutLongerThanTheBoxKeepsItsValue) {
  konfigurace[Polozka::Timeout].current = QStringLiteral("060");
  OknoNastaveni& o = otevrit();
  // The box shows "60", and since loading is not a change, OK stores "60".
  EXPECT_EQ(o.TextTimeout()->text(), QStringLiteral("60"));
  EXPECT_EQ(o.ProvedenaZmena, 0);
  o.TlacitkoOK()->click();
  EXPECT_EQ(konfigurace[Polozka::Timeout].current, QStringLiteral("60"));
}

TEST_F(OknoNastaveniTest, UnknownStyleChoosesNoOptionAndLeavesThePreviewEmpty) {
  // "7" matches none of the three style options.
  konfigurace[Polozka::ZnakovaSada].current = QStringLiteral("7");
  OknoNastaveni& o = otevrit();
  EXPECT_FALSE(o.VolbaSegmentovka()->isChecked() || o.VolbaFont()->isChecked() ||
               o.VolbaMatice()->isChecked());
  EXPECT_TRUE(o.Ikonka(4)->pixmap().isNull());
  o.tikNahledu();
  EXPECT_TRUE(o.Ikonka(4)->pixmap().isNull());

  // OK keeps the stored style.
  o.TlacitkoOK()->click();
  EXPECT_EQ(konfigurace[Polozka::ZnakovaSada].current, QStringLiteral("7"));
}

TEST_F(OknoNastaveniTest, PreviewFollowsTheStyleAndBlinksTheThree) {
  OknoNastaveni& o = otevrit();
  const ZnakovaSada& segmentovka = displej.sada(Styl::Segmentovka);
  EXPECT_EQ(nahled(4), obrazek(segmentovka.cislice(3)));

  o.tikNahledu();  // the first tick shows the digit again
  EXPECT_EQ(nahled(4), obrazek(segmentovka.cislice(3)));
  o.tikNahledu();
  // The second tick replaces the blinking 3 with the blank glyph.
  EXPECT_EQ(nahled(4), obrazek(segmentovka.mezera()));

  o.VolbaFont()->click();
  const ZnakovaSada& font = displej.sada(Styl::Font);
  // Choosing another style counts as a change and redraws all five cells in that style.
  EXPECT_EQ(o.ProvedenaZmena, 1);
  EXPECT_EQ(nahled(1), obrazek(font.cislice(1)));
  EXPECT_EQ(nahled(3), obrazek(font.dvojtecka()));
  EXPECT_EQ(nahled(4), obrazek(font.cislice(3)));
  EXPECT_NE(nahled(1), obrazek(segmentovka.cislice(1)));
  o.tikNahledu();
  EXPECT_EQ(nahled(4), obrazek(font.cislice(3)));
  o.tikNahledu();
  EXPECT_EQ(nahled(4), obrazek(font.mezera()));
}

TEST_F(OknoNastaveniTest, ScrollBarSetsTheBlinkInterval) {
  OknoNastaveni& o = otevrit();
  // Interval is 500 minus the bar value: the default 200 gives 300, one step of 5 gives 295, 400
  // gives 100 and 0 gives 500.
  EXPECT_EQ(o.CasovacKurzoru().interval(), 300);
  o.VolbaRychlostKurzoru()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(o.CasovacKurzoru().interval(), 295);
  EXPECT_EQ(o.ProvedenaZmena, 1);
  o.VolbaRychlostKurzoru()->setValue(400);
  EXPECT_EQ(o.CasovacKurzoru().interval(), 100);
  o.VolbaRychlostKurzoru()->setValue(0);
  EXPECT_EQ(o.CasovacKurzoru().interval(), 500);
}

TEST_F(OknoNastaveniTest, StornoWithoutChangeClosesWithoutAsking) {
  OknoNastaveni& o = otevrit();
  // With nothing changed no box is shown, and closing stops the blink timer.
  o.TlacitkoStorno()->click();
  EXPECT_EQ(o.result(), QDialog::Rejected);
  EXPECT_FALSE(o.CasovacKurzoru().isActive());
  EXPECT_TRUE(zpravy.shown().empty());
}

TEST_F(OknoNastaveniTest, StornoAfterAChangeAsksEvenWhenChangedBack) {
  OknoNastaveni& o = otevrit();
  // Two clicks put the box back, yet the dialog still counts as changed.
  o.VolbaRusitZmeny()->click();
  o.VolbaRusitZmeny()->click();
  o.TextTimeout()->setText(QStringLiteral("45"));
  zpravy.expect(Answer::No, [](const MessageBox& box) {
    EXPECT_EQ(box.title, QStringLiteral("Zrušit provedené změny ?"));
    EXPECT_EQ(box.text, QStringLiteral("Přejete si zrušit provedené změny v konfiguraci a "
                                       "zavřít konfigurační okno ?"));
    EXPECT_EQ(box.buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(box.icon, MessageBox::Icon::Question);
  });
  // Shown so visibility can be checked; No keeps the dialog open with its timer running.
  o.show();
  o.TlacitkoStorno()->click();
  EXPECT_TRUE(o.isVisible());
  EXPECT_TRUE(o.CasovacKurzoru().isActive());

  zpravy.expect(Answer::Yes);
  QTest::keyClick(&o, Qt::Key_Escape);  // Esc is Storno
  EXPECT_FALSE(o.isVisible());
  EXPECT_EQ(o.result(), QDialog::Rejected);
  // Discarding leaves the stored time-out at its default "2".
  EXPECT_EQ(konfigurace[Polozka::Timeout].current, QStringLiteral("2"));
  EXPECT_TRUE(zpravy.allAnswered());
}

TEST_F(OknoNastaveniTest, CloseBoxDiscardsWithoutAsking) {
  OknoNastaveni& o = otevrit();
  o.VolbaMatice()->click();
  o.show();
  // The close box discards the style change without a question; the stored style stays "1".
  EXPECT_TRUE(o.close());
  EXPECT_FALSE(o.CasovacKurzoru().isActive());
  EXPECT_EQ(konfigurace[Polozka::ZnakovaSada].current, QStringLiteral("1"));
  EXPECT_TRUE(zpravy.shown().empty());
}

TEST_F(OknoNastaveniTest, TimeoutBoxTakesOnlyTwoDigitsAndKeepsTheCaret) {
  OknoNastaveni& o = otevrit();
  QLineEdit* box = o.TextTimeout();
  EXPECT_EQ(box->text(), QStringLiteral("2"));

  // A letter is refused and the caret does not move, yet the keystroke still counts as a change.
  napsat(0, QStringLiteral("a"));
  EXPECT_EQ(box->text(), QStringLiteral("2"));
  EXPECT_EQ(box->cursorPosition(), 0);
  EXPECT_EQ(o.ProvedenaZmena, 1);

  napsat(1, QStringLiteral("x"));
  EXPECT_EQ(box->text(), QStringLiteral("2"));
  EXPECT_EQ(box->cursorPosition(), 1);

  napsat(0, QStringLiteral("1"));
  EXPECT_EQ(box->text(), QStringLiteral("12"));
  EXPECT_EQ(box->cursorPosition(), 1);

  // A third digit does not go in, wherever the caret stands.
  napsat(1, QStringLiteral("5"));
  EXPECT_EQ(box->text(), QStringLiteral("12"));
  EXPECT_EQ(box->cursorPosition(), 1);
  napsat(2, QStringLiteral("5"));
  EXPECT_EQ(box->text(), QStringLiteral("12"));
  EXPECT_EQ(box->cursorPosition(), 2);

  box->clear();
  // Pasting drops the non-digits, so "1x2" becomes "12" with the caret at the end.
  QApplication::clipboard()->setText(QStringLiteral("1x2"));
  box->paste();
  EXPECT_EQ(box->text(), QStringLiteral("12"));
  EXPECT_EQ(box->cursorPosition(), 2);
  EXPECT_FALSE(o.UpravaTextu);
}

TEST_F(OknoNastaveniTest, PortListTellsWhichDeviceEachNumberOpens) {
  // COM4 in the program folder is a link to /dev/null, so its tooltip ends with the link's target.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), adresar.filePath(QStringLiteral("COM4"))));
  konfigurace[Polozka::Port].current = QStringLiteral("4");
  OknoNastaveni& o = otevrit();
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(o.VolbaSeriovyPort()->itemData(i, Qt::ToolTipRole).toString(),
              PopisPortu(i + 1, adresar));
  EXPECT_TRUE(o.VolbaSeriovyPort()->toolTip().endsWith(QStringLiteral(" → /dev/null")))
      << o.VolbaSeriovyPort()->toolTip().toStdString();
  // The list's own tooltip follows the current item.
  o.VolbaSeriovyPort()->setCurrentIndex(0);
  EXPECT_EQ(o.VolbaSeriovyPort()->toolTip(), PopisPortu(1, adresar));
}

struct OkCase {
  const char* name;
  const char* timeout;
  const char* title;  // empty when OK accepts
};

class OkTest : public OknoNastaveniTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkTest, ChecksTheTimeout) {
  const OkCase& c = GetParam();
  OknoNastaveni& o = otevrit();
  o.show();
  // Focus is moved to Storno first, so a rejection must move it back to the time-out box.
  o.TextTimeout()->setText(QString::fromLatin1(c.timeout));
  o.TlacitkoStorno()->setFocus();
  // An empty title means OK must accept.
  const bool odmitnuto = *c.title != '\0';
  if (odmitnuto) {
    zpravy.expect(Answer::Ok, [&c](const MessageBox& box) {
      EXPECT_EQ(box.title, QString::fromUtf8(c.title));
      EXPECT_EQ(box.icon, MessageBox::Icon::Information);
      EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);
      // The message quotes the typed value in parentheses; the empty case has none to quote.
      if (*c.timeout) {
        EXPECT_TRUE(box.text.contains(QStringLiteral("(%1)").arg(QString::fromLatin1(c.timeout))));
      }
    });
  }
  o.TlacitkoOK()->click();
  EXPECT_TRUE(zpravy.allAnswered());
  if (odmitnuto) {
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(o.focusWidget(), o.TextTimeout());
    EXPECT_EQ(o.TextTimeout()->text(), QString::fromLatin1(c.timeout));
    // A rejected OK stores nothing and keeps the default "2".
    EXPECT_EQ(konfigurace[Polozka::Timeout].current, QStringLiteral("2"));
  } else {
    EXPECT_FALSE(o.isVisible());
    EXPECT_EQ(o.result(), QDialog::Accepted);
    EXPECT_FALSE(o.CasovacKurzoru().isActive());
    EXPECT_EQ(konfigurace[Polozka::Timeout].current, QString::fromLatin1(c.timeout));
  }
}

// Empty, 0, 00 and 61 are refused; 60 and 05 are accepted, and 05 is stored as typed.
INSTANTIATE_TEST_SUITE_P(Cases, OkTest,
                         ::testing::Values(OkCase{"empty", "", "Zadejte hodnotu Timeoutu"},
                                           OkCase{"zero", "0", "Špatná hodnota Timeoutu"},
                                           OkCase{"double_zero", "00", "Špatná hodnota Timeoutu"},
                                           OkCase{"sixty", "60", ""},
                                           OkCase{"sixty_one", "61", "Špatná hodnota Timeoutu"},
                                           OkCase{"leading_zero_kept", "05", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OknoNastaveniTest, OkWritesWhatTheControlsShow) {
  konfigurace[Polozka::Parita].current = QStringLiteral("2");
  konfigurace[Polozka::Trideni].current = QStringLiteral("2");
  OknoNastaveni& o = otevrit();
  o.VolbaSeriovyPort()->setCurrentIndex(4);
  o.VolbaFont()->click();
  o.VolbaRychlostKurzoru()->setValue(135);
  o.VolbaPoEnteruDalsi()->click();
  o.VolbaRusitZmeny()->click();
  o.TlacitkoOK()->click();

  // Thirteen entries in Polozka order: port index 4 is stored as "5", Font as "2", speed as "135",
  // and parity and sort stay "2" as loaded.
  const char* ocekavano[] = {"5", "9600", "2", "8", "1", "2", "2", "2", "135", "0", "1", "1", "1"};
  for (int i = 0; i < PocetPolozekKonfigurace; ++i)
    EXPECT_EQ(konfigurace[i].current, QString::fromLatin1(ocekavano[i])) << "entry " << i;
}

}  // namespace
