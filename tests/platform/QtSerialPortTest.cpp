#include "platform/QtSerialPort.h"
#include "support/RootOwnedTerminal.h"
#include "support/UnprivilegedUser.h"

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
    if (!m_terminal.skipReason().isEmpty()) GTEST_SKIP() << qPrintable(m_terminal.skipReason());
    ASSERT_TRUE(m_terminal.failure().isEmpty()) << qPrintable(m_terminal.failure());
    // The program's folder is open to everyone, so the link in it can be followed.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther);
  }
  QString link(const QString& target) {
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
  UnprivilegedUser user;
  if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
  EXPECT_FALSE(port.open());
  const std::optional<PortAccessDenied> odepreno = port.accessDenied();
  ASSERT_TRUE(odepreno);
  EXPECT_EQ(odepreno->device, m_terminal.device());
  EXPECT_EQ(odepreno->group, m_terminal.group());
}

TEST_F(QtSerialPortTest, OnlyARefusedOpenReportsARefusal) {
  QtSerialPort port;
  port.setPortName(m_terminal.device());
  {
    UnprivilegedUser user;
    if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
    ASSERT_FALSE(port.open());
    ASSERT_TRUE(port.accessDenied());
  }
  ASSERT_TRUE(port.open());
  EXPECT_FALSE(port.accessDenied()) << "a successful open forgets the earlier refusal";
  port.close();

  port.setPortName(link(QDir(m_dir.path()).filePath(QStringLiteral("none"))));
  UnprivilegedUser user;
  EXPECT_FALSE(port.open());
  EXPECT_FALSE(port.accessDenied()) << "a missing device is no refusal";
}

}  // namespace
