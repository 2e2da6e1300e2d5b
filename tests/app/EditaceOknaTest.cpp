#include "app/HlavniOkno.h"
#include "display/Geometrie.h"
#include "editor/TextyEditoru.h"
#include "platform/CanvasWidget.h"
#include "support/FakePlatform.h"
#include "support/ObrazNaPlatne.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace {

// The real main window, driven with Qt's own mouse and key events.
class EditaceOkna : public ::testing::Test {
 protected:
  EditaceOkna() {
    okno.nacist();
    okno.show();
  }

  CanvasWidget* platno(int pozice) const {
    return pozice == 0 ? okno.PlatnoSekvence() : okno.PlatnoHlavni();
  }
  void kliknout(int pozice, Qt::MouseButton tlacitko = Qt::LeftButton) {
    CanvasWidget* widget = platno(pozice);
    QTest::mouseClick(widget, tlacitko, {},
                      Geometrie::bunka(pozice).center() + widget->contentsRect().topLeft());
  }
  // One tick of the blink timer, delivered as the timer itself would get it.
  void tik() {
    QTimerEvent udalost(okno.CasovacKurzoru().timerId());
    QCoreApplication::sendEvent(&okno.CasovacKurzoru(), &udalost);
  }
  bool znakUkazuje(int pozice, int k, const QImage& obrazek) {
    const Canvas& canvas =
        pozice == 0 ? okno.displej().PlatnoSekvence() : okno.displej().PlatnoHlavni();
    return platnoUkazuje(
        canvas, Geometrie::zacatekCasu(pozice) + QPoint(Geometrie::posunZnaku(k), 0), obrazek);
  }
  const ZnakovaSada& ikonky() { return okno.displej().PracovniIkonky(); }

  FakePlatform platform;
  HlavniModul modul;
  HlavniOkno okno{modul, platform.prostredi()};
};

TEST_F(EditaceOkna, MouseAndKeysEditAProgramEndToEnd) {
  kliknout(3);
  ASSERT_EQ(okno.stav().VybranaPozice, 3);
  EXPECT_TRUE(okno.CasovacKurzoru().isActive());
  EXPECT_TRUE(okno.nahledKlaves());
  EXPECT_EQ(okno.napoveda(), NapovedaOdpalu(3));

  // The digit row and the keypad both type; the sixth digit commits and moves on.
  QWidget* cil = okno.PlatnoHlavni();
  QTest::keyClick(cil, Qt::Key_0);
  QTest::keyClick(cil, Qt::Key_1, Qt::KeypadModifier);
  QTest::keyClick(cil, Qt::Key_7);  // refused: tens of seconds
  QTest::keyClick(cil, Qt::Key_3, Qt::KeypadModifier);
  QTest::keyClick(cil, Qt::Key_Up);
  QTest::keyClick(cil, Qt::Key_Right);
  QTest::keyClick(cil, Qt::Key_2);
  QTest::keyClick(cil, Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(modul.odpaly[3].time.live, QLatin1String("013025"));
  EXPECT_EQ(okno.stav().VybranaPozice, 4);
  EXPECT_TRUE(znakUkazuje(3, 2, ikonky().cislice(1)));
  EXPECT_TRUE(znakUkazuje(3, 6, ikonky().cislice(5)));

  // The blink draws on the real canvas at the cursor's place.
  if (okno.stav().FazeBlikani == 0) tik();
  tik();
  EXPECT_TRUE(znakUkazuje(4, 1, ikonky().mezera()));

  // Esc with nothing changed ends the edit without a question.
  kliknout(0);
  EXPECT_EQ(okno.stav().VybranaPozice, 0);
  EXPECT_TRUE(znakUkazuje(4, 1, ikonky().pomlcka()));
  QTest::keyClick(okno.PlatnoSekvence(), Qt::Key_Escape);
  EXPECT_EQ(okno.stav().VybranaPozice, ZadnaPozice);
  EXPECT_FALSE(okno.CasovacKurzoru().isActive());
  EXPECT_FALSE(okno.nahledKlaves());
  EXPECT_EQ(okno.napoveda(), NapovedaVyberPozice);

  // Idle, the keys are not the editor's.
  QTest::keyClick(cil, Qt::Key_Delete);
  EXPECT_EQ(modul.odpaly[3].time.live, QLatin1String("013025"));
}

TEST_F(EditaceOkna, ClicksOutsideCellsOrWithOtherButtonsSelectNothing) {
  kliknout(5, Qt::RightButton);
  QTest::mouseClick(okno.PlatnoHlavni(), Qt::LeftButton, {},
                    QPoint(190, 20) + okno.PlatnoHlavni()->contentsRect().topLeft());
  EXPECT_EQ(okno.stav().VybranaPozice, ZadnaPozice);
  EXPECT_FALSE(okno.CasovacKurzoru().isActive());
}

TEST_F(EditaceOkna, KeyPreviewTakesEditingKeysFromEveryControlOfTheWindowOnly) {
  kliknout(2);
  QTest::keyClick(okno.TlacitkoKonec(), Qt::Key_Up);
  EXPECT_EQ(okno.stav().EditovanaHodnota, QLatin1String("0-----"));
  // An arrow on the sort option changes the time, not the option.
  QTest::keyClick(okno.VolbaCisloOdpalu(), Qt::Key_Down);
  EXPECT_EQ(okno.stav().EditovanaHodnota, QLatin1String("9-----"));
  EXPECT_TRUE(okno.VolbaCisloOdpalu()->isChecked());
  // Enter on the exit button is the editor's confirm (refused here), not the button's.
  QTest::keyClick(okno.TlacitkoKonec(), Qt::Key_Return);
  EXPECT_EQ(okno.napoveda(), OdmitnutiPomlcek);
  EXPECT_TRUE(okno.isVisible());

  // Another window keeps its keys.
  QLineEdit jineOkno;
  jineOkno.show();
  QTest::keyClick(&jineOkno, Qt::Key_5);
  EXPECT_EQ(jineOkno.text(), QLatin1String("5"));
  EXPECT_EQ(okno.stav().EditovanaHodnota, QLatin1String("9-----"));

  platform.zpravy.expect(Answer::Yes);  // the partial time is thrown away
  QTest::keyClick(okno.TlacitkoKonec(), Qt::Key_Escape);
  EXPECT_TRUE(okno.isVisible());
  EXPECT_EQ(okno.stav().VybranaPozice, ZadnaPozice);
}

TEST_F(EditaceOkna, ClosingWithAnOpenEditAsksAndNoKeepsEditing) {
  kliknout(7);
  QTest::keyClick(okno.PlatnoHlavni(), Qt::Key_4);
  if (okno.stav().FazeBlikani == 0) tik();
  tik();  // the cursor's character is blank now

  platform.zpravy.expect(
      Answer::No, [](const MessageBox& box) { EXPECT_EQ(box.title, TitulekZahozeniZmen()); });
  EXPECT_FALSE(okno.close());
  EXPECT_TRUE(okno.isVisible());
  EXPECT_EQ(okno.stav().VybranaPozice, 7);
  EXPECT_EQ(okno.stav().EditovanaHodnota, QLatin1String("4-----"));
  EXPECT_TRUE(okno.CasovacKurzoru().isActive());
  EXPECT_TRUE(okno.nahledKlaves());

  platform.zpravy.expect(Answer::Yes);
  EXPECT_TRUE(okno.close());
  EXPECT_EQ(okno.stav().VybranaPozice, ZadnaPozice);
  EXPECT_FALSE(okno.CasovacKurzoru().isActive());
  EXPECT_FALSE(okno.nahledKlaves());
  EXPECT_EQ(modul.odpaly[7].time.live, QLatin1String("------"));
  EXPECT_TRUE(znakUkazuje(7, 2, ikonky().pomlcka())) << "no blank left in the readout";
  EXPECT_TRUE(znakUkazuje(7, 1, ikonky().pomlcka()));
}

TEST_F(EditaceOkna, MenuBarTakesTheKeyboardDuringAnEdit) {
  kliknout(2);
  QTest::keyClick(okno.PlatnoHlavni(), Qt::Key_4);
  ASSERT_EQ(okno.stav().EditovanaHodnota, QLatin1String("4-----"));

  // Keys reach the window as the system delivers them: to the open menu, else to the
  // control with the focus.
  okno.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
  QWindow* system = okno.windowHandle();
  QTest::keyClick(system, Qt::Key_Alt);
  ASSERT_TRUE(okno.menuBar()->hasFocus()) << "Alt gives the menu bar the keyboard";
  QTest::keyClick(system, Qt::Key_Down);
  ASSERT_TRUE(QApplication::activePopupWidget()) << "Down opens the first menu";
  // Enter triggers its first entry, "Nový program", whose prologue asks about the edit.
  platform.zpravy.expect(
      Answer::No, [](const MessageBox& box) { EXPECT_EQ(box.title, TitulekZahozeniZmen()); });
  QTest::keyClick(system, Qt::Key_Return);
  EXPECT_TRUE(platform.zpravy.allAnswered());
  EXPECT_FALSE(QApplication::activePopupWidget());

  // The edit went on untouched, and its keys work again once the menu bar let go.
  EXPECT_EQ(okno.stav().VybranaPozice, 2);
  EXPECT_EQ(okno.stav().EditovanaHodnota, QLatin1String("4-----"));
  EXPECT_EQ(okno.stav().PoziceKurzoru, 2);
  EXPECT_FALSE(okno.menuBar()->hasFocus());
  QTest::keyClick(system, Qt::Key_5);
  EXPECT_EQ(okno.stav().EditovanaHodnota, QLatin1String("45----"));

  // Esc leaves the menu bar without cancelling the edit.
  QTest::keyClick(system, Qt::Key_Alt);
  ASSERT_TRUE(okno.menuBar()->hasFocus());
  QTest::keyClick(system, Qt::Key_Escape);
  EXPECT_FALSE(okno.menuBar()->hasFocus());
  EXPECT_EQ(okno.stav().VybranaPozice, 2);
  QTest::keyClick(system, Qt::Key_Right);
  EXPECT_EQ(okno.stav().PoziceKurzoru, 4);
}

}  // namespace
