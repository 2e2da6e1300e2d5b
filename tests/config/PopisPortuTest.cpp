#include "config/PopisPortu.h"
#include "platform/ProgramDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program directory and a device directory of our own, so the test knows what exists.
class PopisPortuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.isValid() && zarizeni.isValid());
    vytvorit(zarizeni.filePath(QStringLiteral("ttyUSB0")));
    vytvorit(zarizeni.filePath(QStringLiteral("ttyACM2")));
    vytvorit(zarizeni.filePath(QStringLiteral("ttyS4")));
  }
  static void vytvorit(const QString& cesta) {
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  }
  QString popis(int cislo) const { return PopisPortu(cislo, adresar, zarizeni.path()); }
  QString dev(const char* nazev) const {
    return QDir::toNativeSeparators(zarizeni.filePath(QString::fromLatin1(nazev)));
  }

  QTemporaryDir program;
  QTemporaryDir zarizeni;
  FixedProgramDirectory adresar{program.path()};
};

TEST_F(PopisPortuTest, NamesTheDeviceANumberOpens) {
  EXPECT_EQ(popis(1), QStringLiteral("COM1 → ") + dev("ttyUSB0"));
  EXPECT_EQ(popis(3), QStringLiteral("COM3 → ") + dev("ttyACM2"));
  EXPECT_EQ(popis(5), QStringLiteral("COM5 → ") + dev("ttyS4"));
  EXPECT_EQ(popis(2),
            QStringLiteral("COM2 → ") + dev("ttyS1") + QStringLiteral(" (zařízení nenalezeno)"));
}

TEST_F(PopisPortuTest, FollowsTheOperatorsLinkToItsEnd) {
  // COM3 -> ttyACM -> ttyUSB0: the tooltip shows the link and the device at its end.
  const QString mezilehly = zarizeni.filePath(QStringLiteral("ttyACM"));
  ASSERT_TRUE(QFile::link(zarizeni.filePath(QStringLiteral("ttyUSB0")), mezilehly));
  const QString odkaz = adresar.filePath(QStringLiteral("COM3"));
  ASSERT_TRUE(QFile::link(mezilehly, odkaz));
  EXPECT_EQ(popis(3), QStringLiteral("COM3 → ") + QDir::toNativeSeparators(odkaz) +
                          QStringLiteral(" → ") + dev("ttyUSB0"));

  // A link to nothing is reported as missing, not replaced by another device.
  const QString zlomeny = adresar.filePath(QStringLiteral("COM1"));
  ASSERT_TRUE(QFile::link(zarizeni.filePath(QStringLiteral("nic")), zlomeny));
  EXPECT_EQ(popis(1), QStringLiteral("COM1 → ") + QDir::toNativeSeparators(zlomeny) +
                          QStringLiteral(" → ") + dev("nic") +
                          QStringLiteral(" (zařízení nenalezeno)"));
}

}  // namespace
