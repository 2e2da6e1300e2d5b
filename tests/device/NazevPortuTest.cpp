/*
 * Tests how UmisteniPortu resolves port number n to a path. An entry named COMn in the program
 * directory wins, even a plain file or a link whose target is missing. Otherwise the device
 * directory is tried for ttyUSB and then ttyACM, each numbered n − 1. ttyS numbered n − 1 is
 * returned last, even when it does not exist. Each case fills two temporary directories and
 * compares the resolved path.
 */
#include "device/NazevPortu.h"
#include "platform/ProgramDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What exists before port n is resolved: names in the program directory (a leading
// '>' makes a symbolic link to the rest of the text) and names in the device directory.
struct PortCase {
  const char* name;
  int cislo;
  // A "DEV" prefix in the target is replaced by the temporary device directory.
  std::vector<std::pair<const char*, const char*>> vProgramu;  // name, link target or ""
  std::vector<const char*> zarizeni;
  const char* ocekavano;  // "program:NAME" or "dev:NAME"
};

class NazevPortuTest : public ::testing::TestWithParam<PortCase> {
 protected:
  QTemporaryDir program;
  QTemporaryDir dev;
};

void vytvorit(const QString& cesta) {
  QFile soubor(cesta);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
}

TEST_P(NazevPortuTest, ResolvesInOrder) {
  const PortCase& c = GetParam();
  for (const auto& [jmeno, cil] : c.vProgramu) {
    const QString cesta = QDir(program.path()).filePath(QString::fromLatin1(jmeno));
    // An empty target makes a plain file instead of a link.
    if (*cil)
      ASSERT_TRUE(
          QFile::link(QString::fromLatin1(cil).replace(QStringLiteral("DEV"), dev.path()), cesta));
    else
      vytvorit(cesta);
  }
  for (const char* jmeno : c.zarizeni)
    vytvorit(QDir(dev.path()).filePath(QString::fromLatin1(jmeno)));

  const QString ocekavano = QString::fromLatin1(c.ocekavano);
  const QString adresar =
      ocekavano.startsWith(QLatin1String("program:")) ? program.path() : dev.path();
  // The part after the colon is the file name, and the prefix chooses which temporary directory it
  // is joined to.
  const QString jmeno = ocekavano.section(QLatin1Char(':'), 1);
  EXPECT_EQ(UmisteniPortu(c.cislo, FixedProgramDirectory(program.path()), dev.path()),
            QDir(adresar).filePath(jmeno));
}

// Port 2 with only ttyACM0 falls through to ttyS1, because adapters numbered for another port
// don't count. Likewise a COM2 link doesn't serve port 1.
INSTANTIATE_TEST_SUITE_P(
    Porty, NazevPortuTest,
    ::testing::Values(
        PortCase{"link_in_program_directory_first",
                 1,
                 {{"COM1", "DEV/ttyACM0"}},
                 {"ttyUSB0", "ttyACM0"},
                 "program:COM1"},
        PortCase{"dangling_link_is_still_the_port",
                 2,
                 {{"COM2", "DEV/nothing"}},
                 {"ttyUSB1"},
                 "program:COM2"},
        PortCase{"plain_entry_counts", 4, {{"COM4", ""}}, {}, "program:COM4"},
        PortCase{
            "usb_adapter_when_no_entry", 3, {}, {"ttyUSB2", "ttyACM2", "ttyS2"}, "dev:ttyUSB2"},
        PortCase{"modem_adapter_when_no_usb_adapter",
                 2,
                 {},
                 {"ttyUSB0", "ttyACM1", "ttyS1"},
                 "dev:ttyACM1"},
        PortCase{"modem_adapter_of_another_number_ignored", 2, {}, {"ttyACM0"}, "dev:ttyS1"},
        PortCase{
            "other_ports_link_ignored", 1, {{"COM2", "DEV/ttyUSB1"}}, {"ttyUSB1"}, "dev:ttyS0"},
        PortCase{"builtin_port_last", 9, {}, {}, "dev:ttyS8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NazevPortu, NameTheOperatorChooses) {
  // NazevPortu only forms the COMn name the operator chooses, with no lookup on disk.
  EXPECT_EQ(NazevPortu(1), QStringLiteral("COM1"));
  EXPECT_EQ(NazevPortu(9), QStringLiteral("COM9"));
}

}  // namespace
