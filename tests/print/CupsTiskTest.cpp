/*
 * Prints through the real QtPrinters on queues of a private CUPS server, pressing the main
 * window's print button and working the FormTisk dialog it opens. The helper records the dialog's
 * printer list and preselection, then picks the queue and presses Tisk, closing the dialog if it
 * stayed open. Each test then checks the status hint and any message shown. One queue must print
 * with no message. The other refuses jobs and must produce the error box with the system's code
 * and text.
 */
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

// Run by cups_print_test.sh, which starts a private cupsd with its queues, names them in
// the environment and checks what arrives where.
class CupsTiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("DVX_CUPS_QUEUE"))
      GTEST_SKIP() << "needs the print system that cups_print_test.sh starts";
    // The platform's printers pass through to the real print system.
    platform.tiskarny.system = &system;
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    modul.odpaly[1].time.live = QStringLiteral("012345");
  }

  // Runs the print command as the operator does and prints on `fronta` in FormTisk.
  void vytisknoutNa(const QString& fronta) {
    // Fires inside the modal loop that the main window's print button starts.
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<FormTisk*>(QApplication::activeModalWidget());
      ASSERT_NE(form, nullptr);
      QComboBox* volba = form->VolbaTiskarna();
      for (int i = 0; i < volba->count(); ++i) seznam << volba->itemText(i);
      predvolena = volba->currentText();
      volba->setCurrentIndex(volba->findText(fronta));
      form->TlacitkoTisk()->click();
      zustalOtevreny = form->isVisible();
      // A dialog still open after Tisk would keep the modal loop running, so Storno closes it.
      if (zustalOtevreny) form->TlacitkoStorno()->click();
    });
    okno.TlacitkoTisk()->click();
    EXPECT_EQ(seznam, system.installed());
    EXPECT_TRUE(seznam.contains(fronta));
    // The preselected queue must be the default the script names.
    EXPECT_EQ(predvolena, qEnvironmentVariable("DVX_CUPS_DEFAULT"));
    EXPECT_EQ(modul.VybranaTiskarna, fronta);
  }

  FakePlatform platform;
  // Members are built in declaration order, and okno takes both modul and the platform's
  // environment, so it comes after them.
  QtPrinters system{NazevProduktu};
  HlavniModul modul;
  HlavniOkno okno{modul, platform.prostredi()};
  QStringList seznam;
  QString predvolena;
  // True when the dialog was still open after Tisk, which happens when the job failed.
  bool zustalOtevreny = false;
};

TEST_F(CupsTiskTest, OperatorPrintsOnAQueueChosenInFormTisk) {
  vytisknoutNa(qEnvironmentVariable("DVX_CUPS_QUEUE"));
  EXPECT_FALSE(zustalOtevreny);
  EXPECT_EQ(okno.napoveda(), QStringLiteral("Tisk úspěšně dokončen !"));
  EXPECT_TRUE(platform.zpravy.shown().empty());
}

// CUPS answers a job for a queue that does not accept jobs with
// client-error-not-accepting-jobs (0x0506).
TEST_F(CupsTiskTest, QueueRefusingTheJobIsReportedNotPassedForPrinted) {
  const QString fronta = qEnvironmentVariable("DVX_CUPS_REJECTING");
  // 0x0506 is 1286 in decimal, the code the message is expected to show.
  platform.zpravy.expect(Answer::Ok, [&](const MessageBox& box) {
    EXPECT_TRUE(box.text.startsWith(
        QStringLiteral("Při tisku došlo k neočekávané chybě (kód 1286) - hlášení systému: \"")))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(fronta)) << box.text.toStdString();
    EXPECT_EQ(box.title, QStringLiteral("Vovidaridid DVX09 - chyba při tisku !"));
  });
  vytisknoutNa(fronta);
  EXPECT_TRUE(platform.zpravy.allAnswered());
  EXPECT_TRUE(zustalOtevreny);
  EXPECT_EQ(okno.napoveda(), QStringLiteral("Při tisku došlo k neočekávané chybě !"));
}

}  // namespace
