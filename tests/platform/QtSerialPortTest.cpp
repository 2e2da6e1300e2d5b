#include "platform/QtSerialPort.h"
#include "support/UnprivilegedUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A pseudo-terminal made by root: its device belongs to root, so an unprivileged user may
// not open it, as an operator outside the "dialout" group may not open a serial adapter.
class QtSerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0)
      GTEST_SKIP() << "needs root to make a device an unprivileged user cannot open";
    char name[256] = {};
    ASSERT_EQ(openpty(&m_master, &m_slave, name, nullptr, nullptr), 0);
    m_device = QString::fromLocal8Bit(name);
    struct stat info {};
    ASSERT_EQ(stat(name, &info), 0);
    const group* skupina = getgrgid(info.st_gid);
    m_group = skupina ? QString::fromLocal8Bit(skupina->gr_name) : QString::number(info.st_gid);
    // The program's folder is open to everyone, so the link in it can be followed.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther);
  }
  void TearDown() override {
    if (m_master >= 0) close(m_master);
    if (m_slave >= 0) close(m_slave);
  }
  QString link(const QString& target) {
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("COM1"));
    EXPECT_TRUE(QFile::link(target, path));
    return path;
  }

  int m_master = -1;
  int m_slave = -1;
  QString m_device;
  QString m_group;
  QTemporaryDir m_dir;
};

TEST_F(QtSerialPortTest, RefusedDeviceIsReportedWithItsGroupThroughTheLink) {
  QtSerialPort port;
  port.setPortName(link(m_device));
  UnprivilegedUser user;
  if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
  EXPECT_FALSE(port.open());
  const std::optional<PortAccessDenied> odepreno = port.accessDenied();
  ASSERT_TRUE(odepreno);
  EXPECT_EQ(odepreno->device, m_device);
  EXPECT_EQ(odepreno->group, m_group);
}

TEST_F(QtSerialPortTest, OnlyARefusedOpenReportsARefusal) {
  QtSerialPort port;
  port.setPortName(m_device);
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
