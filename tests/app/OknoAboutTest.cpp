/*
 * Tests the About window and its credits text: how the '#'-separated credit string becomes lines,
 * how the scroll position steps and wraps, the fixed layout, the pixel movement of the credits on
 * each tick, closing with OK, and that opening it from the menu leaves an edit in the main window
 * untouched. The scroll tests call tik() themselves instead of waiting on the 25 ms timer, so
 * every position they check is exact.
 */
#include "app/HlavniOkno.h"
#include "app/OknoAbout.h"
#include "app/TitulkyAbout.h"
#include "display/Geometrie.h"
#include "platform/CanvasWidget.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"
#include "support/ModalniOkno.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every '#' becomes exactly one line break, so the leading '#' yields an empty first line and each
// '##' an empty line between paragraphs.
TEST(TitulkyAbout, TextIsBuiltFromItsPartsWithLineBreaksForHashes) {
  // The three numbers show up in the text as version 2.0.17.
  const QString sKrizky = TitulkySKrizky(2, 0, 17);
  EXPECT_TRUE(sKrizky.startsWith(
      QStringLiteral("#VOVIDARIDID DVX09#Verze 2.0.17#(komunikační protokol 3.0)##"
                     "Program pro programování odpalovacího zařízení DVX09R pomocí PC.###")));

  const QString text = ZlomitRadky(sKrizky);
  EXPECT_FALSE(text.contains(QLatin1Char('#')));
  EXPECT_EQ(text.count(QLatin1Char('\n')), sKrizky.count(QLatin1Char('#')));
  const QStringList radky = text.split(QLatin1Char('\n'));
  ASSERT_GT(radky.size(), 6);
  EXPECT_TRUE(radky[0].isEmpty());
  EXPECT_EQ(radky[1], QStringLiteral("VOVIDARIDID DVX09"));
  EXPECT_EQ(radky[2], QStringLiteral("Verze 2.0.17"));
  EXPECT_EQ(radky[3], QStringLiteral("(komunikační protokol 3.0)"));
  EXPECT_TRUE(radky[4].isEmpty());
  EXPECT_TRUE(radky[5].startsWith(QStringLiteral("Program pro programování")));
  // The credits end with the rights notice of the licence the program ships under.
  QString jednimRadkem = text;
  jednimRadkem.replace(QLatin1Char('\n'), QLatin1Char(' '));
  EXPECT_TRUE(
      jednimRadkem.contains(QStringLiteral("Copyright (c) 2026 The Vovidaridid DVX09 developers")));
  EXPECT_TRUE(jednimRadkem.contains(QStringLiteral("licencí MIT")));
  EXPECT_TRUE(jednimRadkem.contains(QStringLiteral("týmu, který program udržuje")));

  // A trailing '#' leaves a trailing line break, and two in a row leave an empty line.
  EXPECT_EQ(ZlomitRadky(QStringLiteral("a##b#")), QStringLiteral("a\n\nb\n"));
}

// Each step takes 15 from the top edge, so 2640 becomes 2625. The end is -13200: a step landing on
// it keeps that value, and only the step from -13200, which would give -13215, wraps back to the
// start at 2640.
TEST(TitulkyAbout, ScrollStartsAgainOnlyBelowTheEnd) {
  EXPECT_EQ(PosunoutTitulky(2640), 2625);
  EXPECT_EQ(PosunoutTitulky(-13185), -13200);  // exactly at the end: still on screen
  EXPECT_EQ(PosunoutTitulky(-13200), 2640);    // -13215 would be past it
}

class OknoAboutTest : public ::testing::Test {
 protected:
  // The window as the operator sees it, in window pixels.
  QImage obraz() { return okno.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The inner frame's content area in window coordinates, the only region where the credits may
  // change pixels.
  QRect vyrez() const {
    const QRect obsah = okno.RamecekVnitrni()->contentsRect();
    return QRect(okno.RamecekVnitrni()->mapTo(&okno, obsah.topLeft()), obsah.size());
  }
  // Each call moves the credits one step, 15 twips, independent of the timer.
  void tikat(int kolikrat) {
    for (int i = 0; i < kolikrat; ++i) okno.tik();
  }

  OknoAbout okno;
};

// Widget geometry is in pixels while horniOkraj is in twips, 15 to a pixel: the start 2640 puts
// the label's top at 2640 / 15 = 176 px, just inside the bottom of the 185-pixel inner frame.
TEST_F(OknoAboutTest, LayoutInTwips) {
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("O programu ..."));
  EXPECT_EQ(okno.size(), QSize(505, 231));
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(okno.minimumSize(), okno.maximumSize());
  EXPECT_EQ(okno.findChild<QWidget*>(QStringLiteral("RamecekVnejsi"))->geometry(),
            QRect(8, 8, 369, 209));
  EXPECT_EQ(okno.RamecekVnitrni()->geometry(), QRect(8, 16, 353, 185));
  EXPECT_EQ(okno.TextTitulky()->mapTo(okno.RamecekVnitrni(), QPoint(0, 0)), QPoint(0, 176));
  EXPECT_EQ(okno.TextTitulky()->size(), QSize(353, 933));
  EXPECT_EQ(okno.TextTitulky()->font().pixelSize(), 16);
  EXPECT_EQ(okno.TlacitkoOK()->geometry(), QRect(392, 184, 97, 33));
  EXPECT_EQ(okno.TlacitkoOK()->text(), QStringLiteral("OK"));
  EXPECT_EQ(okno.CasovacTitulku().interval(), 25);
  EXPECT_TRUE(okno.CasovacTitulku().isActive());
  EXPECT_EQ(okno.horniOkraj(), 2640);
  EXPECT_EQ(okno.TextTitulky()->text(),
            ZlomitRadky(TitulkySKrizky(VerzeHlavni, VerzeVedlejsi, VerzeRevize)));

  // The falcon stands beside the frame, above the button, and is really drawn.
  const QRect sokol = okno.ObrazekSokol()->geometry();
  EXPECT_TRUE(okno.rect().contains(sokol));
  EXPECT_FALSE(
      sokol.intersects(okno.findChild<QWidget*>(QStringLiteral("RamecekVnejsi"))->geometry()));
  EXPECT_FALSE(sokol.intersects(okno.TlacitkoOK()->geometry()));
  // Requiring more than a fifth of the falcon's pixels to be fully opaque tells a real drawing
  // from a blank or transparent pixmap.
  const QImage kresba = okno.ObrazekSokol()->pixmap().toImage();
  int plnych = 0;
  for (int y = 0; y < kresba.height(); ++y)
    for (int x = 0; x < kresba.width(); ++x) plnych += qAlpha(kresba.pixel(x, y)) == 255;
  EXPECT_GT(plnych, kresba.width() * kresba.height() / 5);
}

TEST_F(OknoAboutTest, CreditsRiseAPixelEachTickAndStartAgainFromBelow) {
  tikat(100);  // the title lines are in view now
  // 100 ticks of 15 twips each take 1500 off the start.
  EXPECT_EQ(okno.horniOkraj(), 2640 - 1500);
  const QImage pred = obraz();
  okno.tik();
  const QImage po = obraz();

  // Inside the inner frame everything moved up by one pixel, and something is visible.
  const QRect v = vyrez();
  bool videt = false;
  // Row y after the tick must equal row y + 1 before it; the loop stops short of the frame's last
  // row, whose row below lies outside the frame.
  for (int y = v.top(); y < v.bottom(); ++y) {
    for (int x = v.left(); x <= v.right(); ++x) {
      ASSERT_EQ(po.pixel(x, y), pred.pixel(x, y + 1)) << x << "," << y;
      // Any pixel differing from the frame's top-left one proves text is in view, so a blank frame
      // cannot pass the shift check trivially.
      videt |= pred.pixel(x, y) != pred.pixel(v.left(), v.top());
    }
  }
  EXPECT_TRUE(videt);
  EXPECT_NE(pred, po);
  // Outside it nothing changed: the frames clip the credits.
  int zmenenoVenku = 0;
  // Every pixel outside the frame's content area must be unchanged by the tick.
  for (int y = 0; y < po.height(); ++y)
    for (int x = 0; x < po.width(); ++x)
      zmenenoVenku += !v.contains(x, y) && po.pixel(x, y) != pred.pixel(x, y);
  EXPECT_EQ(zmenenoVenku, 0);

  // From 2640 the top reaches -13200 after 1056 ticks and starts again at the next.
  tikat(1056 - 101);
  EXPECT_EQ(okno.horniOkraj(), -13200);
  EXPECT_EQ(okno.TextTitulky()->mapTo(okno.RamecekVnitrni(), QPoint(0, 0)), QPoint(0, -880));
  // The next step would give -13215, past the end, so the position returns to 2640 and the label
  // to 176 px.
  okno.tik();
  EXPECT_EQ(okno.horniOkraj(), 2640);
  EXPECT_EQ(okno.TextTitulky()->mapTo(okno.RamecekVnitrni(), QPoint(0, 0)), QPoint(0, 176));
}

// OK both ends the dialog as Accepted and stops the timer, so the hidden window no longer ticks.
TEST_F(OknoAboutTest, OkStopsTheTimerAndCloses) {
  okno.show();
  okno.TlacitkoOK()->click();
  EXPECT_FALSE(okno.isVisible());
  EXPECT_FALSE(okno.CasovacTitulku().isActive());
  EXPECT_EQ(okno.result(), QDialog::Accepted);
}

// Unlike the program commands, the About entry runs no prologue: no question appears and the edit
// survives the modal window.
TEST(PrikazOProgramu, AnEditInProgressGoesOnBehindTheWindow) {
  FakePlatform platform;
  HlavniModul modul;
  HlavniOkno okno(modul, platform.prostredi());
  okno.nacist();
  okno.show();
  CanvasWidget* platno = okno.PlatnoHlavni();
  QTest::mouseClick(platno, Qt::LeftButton, {},
                    Geometrie::bunka(2).center() + platno->contentsRect().topLeft());
  QTest::keyClick(platno, Qt::Key_1);
  ASSERT_EQ(okno.stav().VybranaPozice, 2);
  // Kept to show that the edit is unchanged once the About window closes and that the next key
  // still types into it.
  const QString rozepsano = okno.stav().EditovanaHodnota;

  ASSERT_TRUE(okno.MenuOProgramu()->isEnabled());
  // The second lambda runs while the modal About window is open; it checks the main window behind
  // it and then clicks OK so the modal call can return.
  EXPECT_TRUE(ObslouzitModalniOkno<OknoAbout>([&] { okno.MenuOProgramu()->trigger(); },
                                              [&](OknoAbout& about) {
                                                EXPECT_EQ(about.parentWidget(), &okno);
                                                // Behind it the edit keeps its cursor blinking.
                                                EXPECT_EQ(okno.stav().VybranaPozice, 2);
                                                EXPECT_TRUE(okno.CasovacKurzoru().isActive());
                                                about.TlacitkoOK()->click();
                                              }));
  EXPECT_TRUE(platform.zpravy.shown().empty());  // no prologue, no question
  EXPECT_EQ(okno.stav().VybranaPozice, 2);
  EXPECT_EQ(okno.stav().EditovanaHodnota, rozepsano);
  EXPECT_TRUE(okno.CasovacKurzoru().isActive());

  // The operator types on where the edit stood.
  QTest::keyClick(platno, Qt::Key_2);
  EXPECT_NE(okno.stav().EditovanaHodnota, rozepsano);
  EXPECT_EQ(okno.stav().VybranaPozice, 2);
}

}  // namespace
