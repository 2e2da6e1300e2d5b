/*
 * Tests OknoPortu against a FakePlatform with a scripted adapter list and scripted message boxes.
 * The adapters' device files and stable-name symlinks are created in a QTemporaryDir, so existence
 * and link checks run against a real filesystem. Each test opens the window through the fixture,
 * then reads table cells and number-list items through the window's accessors. The tests click its
 * buttons and call obnovit directly instead of waiting for the refresh timer. They then inspect
 * the COMn links in the fake platform's settings folder. A final test opens the window modally
 * from the main window's menu.
 */
#include "app/HlavniOkno.h"
#include "config/OknoPortu.h"
#include "device/ChybaPortu.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"
#include "support/ModalniOkno.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The port window offscreen over a scripted set of adapters, a device folder of our own and
// the settings folder of the fake platform.
class OknoPortuTest : public ::testing::Test {
 protected:
  // Push order sets the row order: ttyUSB0 is row 0 and ttyACM1 is row 1, which COM1 and COM2
  // reach in the first test. The denied entry is keyed by the same absolute path that pripojit
  // stores as the device, so the window's lookup matches ttyACM1.
  OknoPortuTest() {
    pripojit(QStringLiteral("ttyUSB0"), QStringLiteral("usb-FTDI_FT232R_A1-if00-port0"));
    pripojit(QStringLiteral("ttyACM1"));
    platform.adaptery.denied.insert(
        dev(QStringLiteral("ttyACM1")),
        PortAccessDenied{dev(QStringLiteral("ttyACM1")), QStringLiteral("dialout")});
  }

  // Every device path, stable path and denied key is built here, so they compare equal as strings.
  QString dev(const QString& nazev) const { return QDir(zarizeni.path()).filePath(nazev); }
  // Creates an empty device file so the adapter counts as present, then registers it. With a
  // stable name, it also makes a symlink from that name to the device.
  void pripojit(const QString& nazev, const QString& stabilni = {}) {
    QFile soubor(dev(nazev));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    SerialAdapter adapter;
    adapter.device = dev(nazev);
    adapter.description = QStringLiteral("Popis ") + nazev;
    if (!stabilni.isEmpty()) {
      adapter.stablePath = dev(stabilni);
      // QFile::link(target, linkName): the link is created at stablePath and points at the device.
      ASSERT_TRUE(QFile::link(adapter.device, adapter.stablePath));
    }
    platform.adaptery.adapters.push_back(adapter);
  }
  // vybranyPort is the configured COM number. Passing zarizeni.path() makes the window resolve
  // device names in the test's folder. The window is shown so that selection and enabled states
  // update as they would on screen.
  std::unique_ptr<OknoPortu> otevrit(int vybranyPort = 1) {
    auto okno = std::make_unique<OknoPortu>(platform.adaptery, platform.adresar, platform.zpravy,
                                            vybranyPort, nullptr, zarizeni.path());
    okno->show();
    return okno;
  }
  // Returns an empty string for a cell without an item, so a missing cell fails the comparison
  // instead of dereferencing null.
  static QString bunka(const OknoPortu& okno, int radek, int sloupec) {
    const QTableWidgetItem* polozka = okno.TabulkaPortu()->item(radek, sloupec);
    return polozka ? polozka->text() : QString();
  }
  // cislo is the 1-based COM number; the list row is cislo - 1, so COM5 is row 4, as the next test
  // checks.
  static void vybrat(OknoPortu& okno, int radek, int cislo) {
    okno.TabulkaPortu()->selectRow(radek);
    okno.SeznamPrirazeni()->setCurrentRow(cislo - 1);
  }
  // Path of the COMn link in the fake platform's settings folder, e.g. com(5) ends in "COM5".
  QString com(int cislo) const {
    return platform.adresar.filePath(QStringLiteral("COM") + QString::number(cislo));
  }

  FakePlatform platform;
  // Removes the devices and stable links when the fixture is destroyed.
  QTemporaryDir zarizeni;
};

TEST_F(OknoPortuTest, ListsTheAdaptersAndTheNumbersWithTheChosenOneMarked) {
  // With port 2 configured, table row 1 (ttyACM1) and list row 1 start selected. The explanation
  // label shows the same denied text as row 1's state tooltip.
  const auto okno = otevrit(2);
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Vovidaridid DVX09 - sériové porty"));
  QTableWidget* tabulka = okno->TabulkaPortu();
  ASSERT_EQ(tabulka->rowCount(), 2);
  EXPECT_EQ(bunka(*okno, 0, OknoPortu::Zarizeni), dev(QStringLiteral("ttyUSB0")));
  EXPECT_EQ(bunka(*okno, 0, OknoPortu::StabilniCesta),
            dev(QStringLiteral("usb-FTDI_FT232R_A1-if00-port0")));
  EXPECT_EQ(bunka(*okno, 0, OknoPortu::Popis), QStringLiteral("Popis ttyUSB0"));
  EXPECT_EQ(bunka(*okno, 0, OknoPortu::Stav), QStringLiteral("připraven"));
  // No link exists in the settings folder yet, yet COM1 and COM2 already reach these adapters.
  EXPECT_EQ(bunka(*okno, 0, OknoPortu::Porty), QStringLiteral("COM1"));
  EXPECT_EQ(bunka(*okno, 1, OknoPortu::Stav),
            QStringLiteral("bez oprávnění (skupina \"dialout\")"));
  EXPECT_EQ(bunka(*okno, 1, OknoPortu::Porty), QStringLiteral("COM2"));
  const QString odepreno = TextOdeprenehoPristupu(
      PortAccessDenied{dev(QStringLiteral("ttyACM1")), QStringLiteral("dialout")});
  EXPECT_EQ(tabulka->item(1, OknoPortu::Stav)->toolTip(), odepreno);
  EXPECT_EQ(tabulka->currentRow(), 1) << "the adapter of the configured port is selected";
  EXPECT_EQ(okno->TextVysvetleni()->text(), odepreno);

  QListWidget* cisla = okno->SeznamPrirazeni();
  // Nine entries, one per number starting at COM1.
  ASSERT_EQ(cisla->count(), 9);
  EXPECT_EQ(cisla->currentRow(), 1) << "the configured port is selected at first";
  EXPECT_TRUE(cisla->item(1)->text().endsWith(QStringLiteral("(port zvolený v konfiguraci)")));
  EXPECT_TRUE(cisla->item(1)->font().bold());
  EXPECT_FALSE(cisla->item(0)->font().bold());
  EXPECT_TRUE(cisla->item(0)->text().startsWith(QStringLiteral("COM1 → ") +
                                                QDir::toNativeSeparators(dev("ttyUSB0"))));
  EXPECT_EQ(okno->TlacitkoPriradit()->text(), QStringLiteral("Přiřadit k COM2"));
  EXPECT_TRUE(okno->TlacitkoPriradit()->isEnabled());
  EXPECT_FALSE(okno->TlacitkoZrusitPrirazeni()->isEnabled()) << "COM2 has no link to remove";
  EXPECT_TRUE(platform.zpravy.shown().empty());
}

TEST_F(OknoPortuTest, TheButtonsBindAndUnbindTheSelectedNumber) {
  const auto okno = otevrit();
  // Selects ttyUSB0 and COM5, so the bind button names COM5.
  vybrat(*okno, 0, 5);
  ASSERT_EQ(okno->TlacitkoPriradit()->text(), QStringLiteral("Přiřadit k COM5"));
  QTest::mouseClick(okno->TlacitkoPriradit(), Qt::LeftButton);
  // The link targets the stable name rather than ttyUSB0 itself, so the binding survives a
  // different plugging order.
  EXPECT_EQ(QFileInfo(com(5)).symLinkTarget(),
            dev(QStringLiteral("usb-FTDI_FT232R_A1-if00-port0")));
  EXPECT_EQ(bunka(*okno, 0, OknoPortu::Porty), QStringLiteral("COM1, COM5"));
  EXPECT_EQ(okno->SeznamPrirazeni()->currentRow(), 4) << "the selections stay";
  // With a link present, the entry shows the link path and then the device at the end of the
  // chain.
  EXPECT_EQ(okno->SeznamPrirazeni()->item(4)->text(),
            QStringLiteral("COM5 → ") + QDir::toNativeSeparators(com(5)) + QStringLiteral(" → ") +
                dev(QStringLiteral("ttyUSB0")));
  ASSERT_TRUE(okno->TlacitkoZrusitPrirazeni()->isEnabled());

  // Unbinding removes the link; Porty falls back to COM1 only, and the unbind button is disabled
  // again.
  QTest::mouseClick(okno->TlacitkoZrusitPrirazeni(), Qt::LeftButton);
  EXPECT_FALSE(QFileInfo(com(5)).isSymLink());
  EXPECT_EQ(bunka(*okno, 0, OknoPortu::Porty), QStringLiteral("COM1"));
  EXPECT_FALSE(okno->TlacitkoZrusitPrirazeni()->isEnabled());
  EXPECT_TRUE(platform.zpravy.shown().empty());
}

TEST_F(OknoPortuTest, AnEntryThatIsNotALinkIsRefusedWithAMessage) {
  // A regular file named COM3 stands where the link would go.
  QFile soubor(com(3));
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.close();
  const auto okno = otevrit();
  vybrat(*okno, 0, 3);
  // The box is modal, so its text, title and Ok answer are scripted before the click. allAnswered
  // then confirms that it appeared.
  platform.zpravy.expectBox(QStringLiteral("V adresáři nastavení je \"") + com(3) +
                                QStringLiteral("\", které není odkazem na zařízení - program je "
                                               "nenahradí ani nesmaže !"),
                            TitulekZpravy(QStringLiteral(" - chyba při přiřazení portu")),
                            Answer::Ok);
  QTest::mouseClick(okno->TlacitkoPriradit(), Qt::LeftButton);
  EXPECT_TRUE(platform.zpravy.allAnswered());
  EXPECT_FALSE(QFileInfo(com(3)).isSymLink());
  // The refused bind leaves the file in place and does not stop the refresh timer.
  EXPECT_TRUE(okno->CasovacObnovy().isActive()) << "the refresh goes on after the message";
}

// Plugging in and out while the window is open: the new adapter is highlighted and selected;
// a bound adapter pulled out stays as "odpojen".
TEST_F(OknoPortuTest, FollowsAdaptersPluggedInAndOut) {
  // obnovit is called directly rather than waiting for the 1000 ms timer, so each step is
  // deterministic.
  const auto okno = otevrit();
  EXPECT_EQ(okno->CasovacObnovy().interval(), 1000);
  EXPECT_TRUE(okno->CasovacObnovy().isActive());
  okno->TabulkaPortu()->selectRow(1);
  okno->obnovit();
  // An adapter present when the window opened is never reported as new.
  EXPECT_FALSE(okno->novy(dev(QStringLiteral("ttyUSB0")))) << "there from the start";
  EXPECT_EQ(okno->TabulkaPortu()->currentRow(), 1) << "an unchanged look keeps the selection";

  // A new file plus a new entry in the fake list is what a plug-in looks like to the window.
  pripojit(QStringLiteral("ttyUSB3"));
  okno->obnovit();
  ASSERT_EQ(okno->TabulkaPortu()->rowCount(), 3);
  EXPECT_EQ(bunka(*okno, 2, OknoPortu::Zarizeni), dev(QStringLiteral("ttyUSB3")));
  EXPECT_TRUE(okno->novy(dev(QStringLiteral("ttyUSB3"))));
  EXPECT_EQ(okno->TabulkaPortu()->item(2, OknoPortu::Zarizeni)->background().color(),
            QColor(255, 240, 150));
  EXPECT_TRUE(okno->TabulkaPortu()->item(2, OknoPortu::Popis)->font().bold());
  EXPECT_FALSE(okno->TabulkaPortu()->item(0, OknoPortu::Popis)->font().bold());
  // Eight selected cells, the first on row 2: the new adapter's row is selected.
  ASSERT_EQ(okno->TabulkaPortu()->selectedItems().size(), 8);
  EXPECT_EQ(okno->TabulkaPortu()->selectedItems().constFirst()->row(), 2);

  // Bound, then pulled out.
  QTest::mouseClick(okno->TlacitkoPriradit(), Qt::LeftButton);
  // With row 2 and the default COM1 selected, the bind creates COM1 pointing at ttyUSB3.
  ASSERT_TRUE(QFileInfo(com(1)).isSymLink());
  // pop_back removes ttyUSB3, the last adapter pushed; deleting its file makes it absent.
  platform.adaptery.adapters.pop_back();
  ASSERT_TRUE(QFile::remove(dev(QStringLiteral("ttyUSB3"))));
  okno->obnovit();
  // The row stays because the COM1 link still targets the missing device; it shows as odpojen with
  // COM1.
  ASSERT_EQ(okno->TabulkaPortu()->rowCount(), 3);
  EXPECT_EQ(bunka(*okno, 2, OknoPortu::Zarizeni), dev(QStringLiteral("ttyUSB3")));
  EXPECT_EQ(bunka(*okno, 2, OknoPortu::Stav), QStringLiteral("odpojen"));
  EXPECT_EQ(bunka(*okno, 2, OknoPortu::Porty), QStringLiteral("COM1"));
  EXPECT_FALSE(okno->novy(dev(QStringLiteral("ttyUSB3"))));
  okno->TabulkaPortu()->selectRow(2);
  // Binding is disabled for a row whose device is absent.
  EXPECT_FALSE(okno->TlacitkoPriradit()->isEnabled()) << "nothing to bind an unplugged adapter to";

  // Plugged in again: the binding holds and the adapter is new once more.
  pripojit(QStringLiteral("ttyUSB3"));
  // Replugging brings the state back while the COM1 link is kept, and the adapter counts as new
  // again.
  okno->obnovit();
  EXPECT_EQ(bunka(*okno, 2, OknoPortu::Stav), QStringLiteral("připraven"));
  EXPECT_TRUE(okno->novy(dev(QStringLiteral("ttyUSB3"))));
}

// "Sériové porty ..." at the end of "Nastavení", no key, after the command prologue.
TEST(PrikazPortuTest, TheSettingsMenuOpensTheWindowOnTheConfiguredPort) {
  // This uses the real main window, so the menu action and its modal dialog are under test
  // together.
  FakePlatform platform;
  HlavniModul modul;
  HlavniOkno okno(modul, platform.prostredi());
  okno.nacist();
  okno.show();
  QMenu* nastaveni = okno.menuBar()->findChild<QMenu*>(QStringLiteral("MenuNastaveni"));
  ASSERT_TRUE(nastaveni);
  // The action must be the last entry of the settings menu.
  ASSERT_EQ(nastaveni->actions().constLast(), okno.MenuSeriovePorty());
  EXPECT_EQ(okno.MenuSeriovePorty()->text(), QStringLiteral("Sériové porty ..."));
  EXPECT_TRUE(okno.MenuSeriovePorty()->shortcut().isEmpty());

  // The port is set after nacist and before triggering, so the expected row 3 (COM4) shows that
  // the command reads the configuration when it runs.
  modul.konfigurace[Polozka::Port].current = QStringLiteral("4");
  EXPECT_TRUE(ObslouzitModalniOkno<OknoPortu>([&] { okno.MenuSeriovePorty()->trigger(); },
                                              [&](OknoPortu& porty) {
                                                EXPECT_EQ(porty.parentWidget(), &okno);
                                                EXPECT_EQ(porty.SeznamPrirazeni()->currentRow(), 3);
                                                porty.TlacitkoZavrit()->click();
                                              }));
  // Clicking Zavrit closed the dialog; no modal widget remains.
  EXPECT_FALSE(QApplication::activeModalWidget());
}

}  // namespace
