/*
 * Checks HolderOf and AccessDeniedTo on a pseudo terminal without opening it. A device counts as
 * held when a running program has it open, here a sleep process given the device as standard
 * input. It also counts as held when a lock file in /run/lock names a running process. A lock
 * naming a process that has ended holds nothing.
 */
#include "platform/SerialPortChecks.h"
#include "support/PseudoTerminal.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The checks that tell the port window who holds a device, without opening it.
class SerialPortChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(terminal.failure().isEmpty()) << qPrintable(terminal.failure());
  }
  void TearDown() override {
    // Removes the lock and ends both sleep processes, so neither outlives the test.
    if (!zamek.isEmpty()) QFile::remove(zamek);
    for (QProcess* p : {&program, &skonceny}) {
      p->kill();
      p->waitForFinished();
    }
  }

  // The lock file serial programs leave in /run/lock, naming process `pid`.
  void zamknout(qint64 pid) {
    // Drops the device path's first five characters and turns the remaining slashes into
    // underscores: a device /dev/pts/3 gives /run/lock/LCK..pts_3.
    zamek = QStringLiteral("/run/lock/LCK..") + terminal.device().mid(5).replace('/', '_');
    QFile soubor(zamek);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly)) << qPrintable(soubor.errorString());
    // The id is right-justified to ten characters and ends with a newline: id 1234 is written as
    // six spaces, 1234 and a newline.
    soubor.write(QByteArray::number(pid).rightJustified(10, ' ') + '\n');
  }

  // A program that runs until the test ends.
  void spustit(QProcess& p) {
    p.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(p.waitForStarted());
  }

  PseudoTerminal terminal;
  QString zamek;
  QProcess program;
  QProcess skonceny;
};

TEST_F(SerialPortChecksTest, AFreeDeviceHasNoHolder) {
  EXPECT_FALSE(HolderOf(terminal.device()));
  EXPECT_FALSE(AccessDeniedTo(terminal.device()));
  // A path with no device behind it has no holder either.
  EXPECT_FALSE(HolderOf(QStringLiteral("/dev/zadny-port")));
}

TEST_F(SerialPortChecksTest, AProgramWithTheDeviceOpenHoldsIt) {
  program.setStandardInputFile(terminal.device());
  ASSERT_NO_FATAL_FAILURE(spustit(program));
  const std::optional<PortBusy> obsazeno = HolderOf(terminal.device());
  ASSERT_TRUE(obsazeno);
  EXPECT_EQ(obsazeno->device, terminal.device());
  // The holder is the program's name, then ", PID " and its id.
  EXPECT_EQ(obsazeno->holder, QStringLiteral("sleep, PID ") + QString::number(program.processId()));
}

TEST_F(SerialPortChecksTest, ALockFileHoldsTheDeviceWhileItsProgramRuns) {
  if (!QFile::exists(QStringLiteral("/run/lock"))) GTEST_SKIP() << "no /run/lock here";
  ASSERT_NO_FATAL_FAILURE(spustit(program));
  ASSERT_NO_FATAL_FAILURE(zamknout(program.processId()));
  const std::optional<PortBusy> obsazeno = HolderOf(terminal.device());
  ASSERT_TRUE(obsazeno);
  EXPECT_EQ(obsazeno->holder, QStringLiteral("sleep, PID ") + QString::number(program.processId()));

  // A lock left behind by a program that has ended locks nothing.
  ASSERT_NO_FATAL_FAILURE(spustit(skonceny));
  const qint64 pid = skonceny.processId();
  // The process is killed and waited for before the lock is written, so the lock names an id that
  // no longer runs.
  skonceny.kill();
  ASSERT_TRUE(skonceny.waitForFinished());
  // Rewrites the same lock file, now naming the ended process.
  ASSERT_NO_FATAL_FAILURE(zamknout(pid));
  EXPECT_FALSE(HolderOf(terminal.device()));
}

}  // namespace
