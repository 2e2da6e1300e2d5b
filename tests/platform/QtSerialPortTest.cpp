/*
 * Checks how QtSerialPort tells a refused open from a busy one. The fixture makes a root-owned
 * terminal device and, through link(), a symlink COM1 to it in a folder others may enter. Tests
 * open the port while an UnprivilegedUser is in scope and expect accessDenied() to name the real
 * device, its group and whether that group may use it. A successful open, or a failure for a
 * missing device, leaves no refusal. A port held by another QtSerialPort of this process is
 * reported busy, with that holder, until it is closed.
 */
#include "platform/QtSerialPort.h"
#include "support/PseudoTerminal.h"
#include "support/RootOwnedTerminal.h"
#include "support/UnprivilegedUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The port over a device an unprivileged user may not open.
class QtSerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skips when the root-owned device cannot be made here at all, but fails when making it went
    // wrong for another reason.
    if (!m_terminal.skipReason().isEmpty()) GTEST_SKIP() << qPrintable(m_terminal.skipReason());
    ASSERT_TRUE(m_terminal.failure().isEmpty()) << qPrintable(m_terminal.failure());
    // The program's folder is open to everyone, so the link in it can be followed.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther);
  }
  QString link(const QString& target) {
    // Each test makes at most one link, so the fixed name COM1 never collides.
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("COM1"));
    EXPECT_TRUE(QFile::link(target, path));
    return path;
  }

  RootOwnedTerminal m_terminal;
  QTemporaryDir m_dir;
};

TEST_F(QtSerialPortTest, RefusedDeviceIsReportedWithItsGroupThroughTheLink) {
  QtSerialPort port;
  port.setPortName(link(m_terminal.device()));
  // The open and its checks run while this user is in scope; the test is skipped when the user
  // cannot become active.
  UnprivilegedUser user;
  if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
  EXPECT_FALSE(port.open());
  const std::optional<PortAccessDenied> odepreno = port.accessDenied();
  ASSERT_TRUE(odepreno);
  // The reported device is the link's target, not the COM1 path the port was given.
  EXPECT_EQ(odepreno->device, m_terminal.device());
  EXPECT_EQ(odepreno->group, m_terminal.group());
  EXPECT_TRUE(odepreno->groupMayUse);
  EXPECT_FALSE(port.busy());
}

// A device of mode 0600 and root's group: joining its group would not help.
TEST_F(QtSerialPortTest, RefusedDeviceNoGroupMayUseSaysSo) {
  const RootOwnedTerminal jenVlastnik(RootOwnedTerminal::GroupAccess::None);
  ASSERT_TRUE(jenVlastnik.failure().isEmpty()) << qPrintable(jenVlastnik.failure());
  QtSerialPort port;
  port.setPortName(jenVlastnik.device());
  UnprivilegedUser user;
  if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
  EXPECT_FALSE(port.open());
  const std::optional<PortAccessDenied> odepreno = port.accessDenied();
  ASSERT_TRUE(odepreno);
  EXPECT_EQ(odepreno->group, QStringLiteral("root"));
  EXPECT_FALSE(odepreno->groupMayUse);
}

TEST_F(QtSerialPortTest, OnlyARefusedOpenReportsARefusal) {
  QtSerialPort port;
  port.setPortName(m_terminal.device());
  {
    // This user's scope ends with the block, so the open after it runs without it.
    UnprivilegedUser user;
    if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
    ASSERT_FALSE(port.open());
    ASSERT_TRUE(port.accessDenied());
  }
  // Outside the user's scope the same device opens.
  ASSERT_TRUE(port.open());
  EXPECT_FALSE(port.accessDenied()) << "a successful open forgets the earlier refusal";
  port.close();

  // The link's target is never created, so the device is missing rather than refused.
  port.setPortName(link(QDir(m_dir.path()).filePath(QStringLiteral("none"))));
  UnprivilegedUser user;
  EXPECT_FALSE(port.open());
  EXPECT_FALSE(port.accessDenied()) << "a missing device is no refusal";
}

}  // namespace

namespace {

// Another program holds the port: here another port of this process, whose lock refuses
// every other opener (root included, whom the device itself would let in).
TEST(QtSerialPortBusyTest, PortHeldElsewhereIsBusyUntilReleased) {
  // drzitel opens the device first; the second port's open then fails because drzitel holds it.
  const PseudoTerminal terminal;
  ASSERT_TRUE(terminal.failure().isEmpty()) << qPrintable(terminal.failure());
  QtSerialPort drzitel;
  drzitel.setPortName(terminal.device());
  ASSERT_TRUE(drzitel.open());

  QtSerialPort port;
  port.setPortName(terminal.device());
  EXPECT_FALSE(port.open());
  const std::optional<PortBusy> obsazeno = port.busy();
  ASSERT_TRUE(obsazeno);
  EXPECT_EQ(obsazeno->device, terminal.device());
  // The holder text ends with ", PID " and this process's id, since drzitel lives in this process.
  EXPECT_TRUE(obsazeno->holder.endsWith(QStringLiteral(", PID ") +
                                        QString::number(QCoreApplication::applicationPid())))
      << qPrintable(obsazeno->holder);
  // A busy port is not also reported as a refusal.
  EXPECT_FALSE(port.accessDenied());

  drzitel.close();
  ASSERT_TRUE(port.open()) << qPrintable(port.errorString());
  EXPECT_FALSE(port.busy()) << "a successful open forgets the earlier holder";
  port.close();
}

}  // namespace
