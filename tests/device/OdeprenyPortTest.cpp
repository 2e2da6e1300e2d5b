/*
 * Checks the message shown when the real serial port cannot be opened before a transfer. The
 * fixture links the COM1 name in the fake platform's temp directory to a device and loads the main
 * window with a real serial-port factory. Each test then triggers a transfer menu item and expects
 * exactly one box: the common port message, extended by the cause when one is known. The refusal
 * tests use a root-owned terminal and switch to an unprivileged user before triggering. The
 * busy-port test instead holds a pseudo-terminal open in this very process.
 */
#include "app/HlavniOkno.h"
#include "platform/QtSerialPort.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"
#include "support/PseudoTerminal.h"
#include "support/RootOwnedTerminal.h"
#include "support/UnprivilegedUser.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every case's box starts with this text, and any known cause follows after a carriage return.
const QString kZpravaPortu = QStringLiteral(
    "Při inicializaci sériového portu COM1 došlo k chybě. Vyberte prosím v konfiguraci jiný "
    "port !");

// The port test before a transfer, on the real serial port as an operator without the
// right to the device: a pseudo-terminal made by root stands for an adapter of the
// "dialout" group.
class OdeprenyPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A terminal that cannot be made here skips the whole suite, but one that was attempted and
    // failed is an error.
    if (!m_terminal.skipReason().isEmpty()) GTEST_SKIP() << qPrintable(m_terminal.skipReason());
    ASSERT_TRUE(m_terminal.failure().isEmpty()) << qPrintable(m_terminal.failure());

    // The owner gets full rights and others get read and search, so a user other than the owner
    // can still reach the COM1 link inside the directory.
    QFile::setPermissions(platform.tempDir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther);
    // Plugging the real factory into the fake platform makes the window open actual devices
    // instead of fakes.
    platform.porty.real = &m_real;
    okno = std::make_unique<HlavniOkno>(modul, platform.prostredi());
    okno->nacist();
  }
  // The window is dropped here, before members are destroyed in reverse order, so it goes while
  // the terminal it may have opened still exists.
  void TearDown() override { okno.reset(); }
  // The window resolves COM1 to this link, so the link's target decides which device is opened.
  void linkCom1(const QString& target) {
    ASSERT_TRUE(
        QFile::link(target, QDir(platform.tempDir.path()).filePath(QStringLiteral("COM1"))));
  }

  FakePlatform platform;
  HlavniModul modul;
  QtSerialPortFactory m_real;
  std::unique_ptr<HlavniOkno> okno;
  RootOwnedTerminal m_terminal;
};

TEST_F(OdeprenyPortTest, RefusedDeviceNamesItsGroupAndAskToLogInAgain) {
  linkCom1(m_terminal.device());
  platform.zpravy.expectBox(
      kZpravaPortu + QStringLiteral("\rPřístup k zařízení \"") + m_terminal.device() +
          QStringLiteral("\" byl odepřen - uživatel musí být členem skupiny \"") +
          m_terminal.group() +
          QStringLiteral("\", které zařízení patří, a po přidání do skupiny se musí odhlásit a "
                         "znovu přihlásit !"),
      TitulekZpravy(QStringLiteral(" - chyba při inicializaci portu !")), Answer::Ok);
  // The identity switch comes after the link and the expected box are set up; where no
  // unprivileged identity is available, the test is skipped rather than failed.
  UnprivilegedUser user;
  if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
  okno->MenuNahratZDVX09()->trigger();
  EXPECT_TRUE(platform.zpravy.allAnswered());
}

TEST_F(OdeprenyPortTest, MissingDeviceKeepsThePortMessageAlone) {
  // A target that does not exist yields no known cause, so the box holds the port message alone.
  linkCom1(QDir(platform.tempDir.path()).filePath(QStringLiteral("ttyUSB-none")));
  platform.zpravy.expectBox(
      kZpravaPortu, TitulekZpravy(QStringLiteral(" - chyba při inicializaci portu !")), Answer::Ok);
  UnprivilegedUser user;
  if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
  okno->MenuUlozitDoDVX09()->trigger();
  EXPECT_TRUE(platform.zpravy.allAnswered());
}

// A device of mode 0600 and root's group: no group to join, the administrator must act.
TEST_F(OdeprenyPortTest, DeviceNoGroupMayUseAsksForAnAdministrator) {
  // Unlike the fixture's terminal, this one grants its group nothing, so the cause names the root
  // group and sends the operator to an administrator.
  const RootOwnedTerminal jenVlastnik(RootOwnedTerminal::GroupAccess::None);
  ASSERT_TRUE(jenVlastnik.failure().isEmpty()) << qPrintable(jenVlastnik.failure());
  linkCom1(jenVlastnik.device());
  platform.zpravy.expectBox(
      kZpravaPortu + QStringLiteral("\rPřístup k zařízení \"") + jenVlastnik.device() +
          QStringLiteral("\" byl odepřen a členství v jeho skupině \"root\" nepomůže - správce "
                         "počítače musí změnit oprávnění zařízení (pravidlem udev) !"),
      TitulekZpravy(QStringLiteral(" - chyba při inicializaci portu !")), Answer::Ok);
  UnprivilegedUser user;
  if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
  okno->MenuNahratZDVX09()->trigger();
  EXPECT_TRUE(platform.zpravy.allAnswered());
}

// Another program holds the port (here a port of this very process, by its lock): the
// operator reads who, in Czech, instead of Qt's English permission error.
TEST(ObsazenyPortTest, PortHeldByAnotherProgramSaysWhoHoldsIt) {
  const PseudoTerminal terminal;
  ASSERT_TRUE(terminal.failure().isEmpty()) << qPrintable(terminal.failure());
  // Opening the device here holds its lock for the rest of the test, so the window's own open
  // through COM1 fails as busy.
  QtSerialPort drzitel;
  drzitel.setPortName(terminal.device());
  ASSERT_TRUE(drzitel.open()) << qPrintable(drzitel.errorString());

  FakePlatform platform;
  QtSerialPortFactory real;
  platform.porty.real = &real;
  ASSERT_TRUE(QFile::link(terminal.device(),
                          QDir(platform.tempDir.path()).filePath(QStringLiteral("COM1"))));
  HlavniModul modul;
  HlavniOkno okno(modul, platform.prostredi());
  okno.nacist();
  // The holder is named by program name and by this process's PID, because the holder is the test
  // process itself.
  platform.zpravy.expectBox(
      kZpravaPortu + QStringLiteral("\rZařízení \"") + terminal.device() +
          QStringLiteral("\" právě používá jiný program (test_device, PID ") +
          QString::number(QCoreApplication::applicationPid()) +
          QStringLiteral(") - ukončete ho nebo v něm port zavřete a zkuste to znovu !"),
      TitulekZpravy(QStringLiteral(" - chyba při inicializaci portu !")), Answer::Ok);
  okno.MenuUlozitDoDVX09()->trigger();
  EXPECT_TRUE(platform.zpravy.allAnswered());
}

}  // namespace
