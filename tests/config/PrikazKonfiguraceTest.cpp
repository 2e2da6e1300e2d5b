#include "app/HlavniOkno.h"
#include "config/OknoNastaveni.h"
#include "display/Geometrie.h"
#include "platform/CanvasWidget.h"
#include "support/FakePlatform.h"
#include "support/ModalniOkno.h"
#include "support/ObrazNaPlatne.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The real main window running "Konfigurace..." with its real modal dialog.
class PrikazKonfiguraceTest : public ::testing::Test {
 protected:
  PrikazKonfiguraceTest() {
    okno.nacist();
    okno.show();
  }

  // Runs the command; `obsluha` gets the dialog once it shows. False when none showed.
  bool spustit(const std::function<void(OknoNastaveni&)>& obsluha) {
    return ObslouzitModalniOkno<OknoNastaveni>([this] { okno.MenuKonfigurace()->trigger(); },
                                               [&](OknoNastaveni& dialog) {
                                                 EXPECT_EQ(dialog.parentWidget(), &okno);
                                                 obsluha(dialog);
                                               });
  }

  void upravitOdpal(int pozice) {
    CanvasWidget* platno = okno.PlatnoHlavni();
    QTest::mouseClick(platno, Qt::LeftButton, {},
                      Geometrie::bunka(pozice).center() + platno->contentsRect().topLeft());
    QTest::keyClick(platno, Qt::Key_1);
  }

  bool hlavniUkazuje(int pozice, const QImage& obrazek) {
    const Canvas& canvas =
        pozice == 0 ? okno.displej().PlatnoSekvence() : okno.displej().PlatnoHlavni();
    return platnoUkazuje(canvas, Geometrie::zacatekCasu(pozice), obrazek);
  }

  FakePlatform platform;
  HlavniModul modul;
  HlavniOkno okno{modul, platform.prostredi()};
};

TEST_F(PrikazKonfiguraceTest, OkRedrawsTheMainWindowInTheNewStyle) {
  ASSERT_TRUE(okno.MenuKonfigurace()->isEnabled());
  const ZnakovaSada& matice = okno.displej().sada(Styl::Matice);
  ASSERT_FALSE(hlavniUkazuje(0, matice.cislice(0)));

  EXPECT_TRUE(spustit([](OknoNastaveni& d) {
    d.VolbaMatice()->click();
    d.VolbaRychlostKurzoru()->setValue(400);
    d.TlacitkoOK()->click();
  }));
  EXPECT_EQ(modul.konfigurace[Polozka::ZnakovaSada].current, QLatin1String("3"));
  EXPECT_TRUE(hlavniUkazuje(0, matice.cislice(0)));  // the sequence interval 00:00:00
  EXPECT_TRUE(hlavniUkazuje(1, matice.pomlcka()));   // a firing without a time
  EXPECT_EQ(okno.CasovacKurzoru().interval(), 100);
  EXPECT_FALSE(okno.CasovacKurzoru().isActive());
  EXPECT_EQ(okno.focusWidget(), okno.PlatnoHlavni());
  EXPECT_TRUE(platform.zpravy.shown().empty());
}

TEST_F(PrikazKonfiguraceTest, AfterStornoTheMainWindowStillReappliesTheSettings) {
  // Entries changed behind the window's back show once the dialog has closed, however.
  modul.konfigurace[Polozka::ZnakovaSada].current = QStringLiteral("2");
  modul.konfigurace[Polozka::RychlostKurzoru].current = QStringLiteral("50");
  okno.TlacitkoKonec()->setFocus();
  EXPECT_TRUE(spustit([](OknoNastaveni& d) { d.TlacitkoStorno()->click(); }));
  EXPECT_TRUE(hlavniUkazuje(0, okno.displej().sada(Styl::Font).cislice(0)));
  EXPECT_EQ(okno.CasovacKurzoru().interval(), 450);
  EXPECT_EQ(okno.focusWidget(), okno.PlatnoHlavni());
}

TEST_F(PrikazKonfiguraceTest, AnEditInProgressIsSettledFirst) {
  upravitOdpal(5);
  ASSERT_EQ(okno.stav().VybranaPozice, 5);

  // Staying in editing cancels the command: no dialog, the edit goes on.
  platform.zpravy.expect(Answer::No);
  EXPECT_FALSE(spustit([](OknoNastaveni&) {}));
  EXPECT_EQ(okno.stav().VybranaPozice, 5);
  EXPECT_TRUE(okno.CasovacKurzoru().isActive());

  // Giving the edit up ends it before the dialog opens; the change is thrown away.
  platform.zpravy.expect(Answer::Yes);
  EXPECT_TRUE(spustit([this](OknoNastaveni& d) {
    EXPECT_EQ(okno.stav().VybranaPozice, ZadnaPozice);
    EXPECT_FALSE(okno.CasovacKurzoru().isActive());
    d.TlacitkoOK()->click();
  }));
  EXPECT_EQ(modul.odpaly[5].time.live, QLatin1String("------"));
  EXPECT_TRUE(platform.zpravy.allAnswered());
}

}  // namespace
