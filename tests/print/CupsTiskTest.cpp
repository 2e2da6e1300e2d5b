#include "app/HlavniOkno.h"
#include "platform/QtPrinters.h"
#include "print/FormTisk.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Run by cups_print_test.sh, which starts a private cupsd with its queues and checks
// what arrives in the queue chosen here.
TEST(CupsTiskTest, OperatorPrintsOnAQueueChosenInFormTisk) {
  const QString fronta = qEnvironmentVariable("DVX_CUPS_QUEUE");
  if (fronta.isEmpty()) GTEST_SKIP() << "needs the print system that cups_print_test.sh starts";

  FakePlatform platform;
  QtPrinters system(NazevProduktu);
  platform.tiskarny.system = &system;
  HlavniModul modul;
  NastavitVychoziOdpaly(modul.odpaly);
  NastavitVychoziKonfiguraci(modul.konfigurace);
  modul.odpaly[1].time.live = QStringLiteral("012345");
  HlavniOkno okno(modul, platform.prostredi());

  QStringList seznam;
  QString predvolena;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<FormTisk*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    QComboBox* volba = form->VolbaTiskarna();
    for (int i = 0; i < volba->count(); ++i) seznam << volba->itemText(i);
    predvolena = volba->currentText();
    volba->setCurrentIndex(volba->findText(fronta));
    form->TlacitkoTisk()->click();
    if (form->isVisible()) form->reject();
  });
  okno.TlacitkoTisk()->click();

  EXPECT_EQ(seznam, system.installed());
  EXPECT_TRUE(seznam.contains(fronta));
  EXPECT_EQ(predvolena, qEnvironmentVariable("DVX_CUPS_DEFAULT"));
  EXPECT_EQ(modul.VybranaTiskarna, fronta);
  EXPECT_EQ(okno.napoveda(), QStringLiteral("Tisk úspěšně dokončen !"));
  EXPECT_TRUE(platform.zpravy.shown().empty());
}

}  // namespace
