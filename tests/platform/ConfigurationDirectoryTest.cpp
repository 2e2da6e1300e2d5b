/*
 * Checks which folder ConfigurationDirectory picks for the configuration file, using real
 * temporary folders and an unprivileged user. Each Pripad sets whether the executable's folder is
 * writable, whether the file already lies beside it, and whether the executable runs from the
 * installation folder. The test builds bin and home under a temporary root, sets their
 * permissions, and constructs the object while UnprivilegedUser is active. It then compares path()
 * with the expected folder.
 */
#include "platform/ConfigurationDirectory.h"
#include "support/UnprivilegedUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSoubor = QStringLiteral("Vovidaridid DVX09.cfg");

struct Pripad {
  const char* name;
  bool folderWritable;
  bool fileBeside;
  bool installationFolder;  // the executable runs from where an installation puts it
  bool perUser;             // expected: the per-user folder, else beside the executable
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const Pripad& c, std::ostream* os) { *os << c.name; }

class ConfigurationDirectoryTest : public ::testing::TestWithParam<Pripad> {};

// On real folders, as an unprivileged user: root could write everywhere.
TEST_P(ConfigurationDirectoryTest, ChoosesTheFolderOfTheConfigurationFile) {
  const Pripad& c = GetParam();
  QTemporaryDir root;
  const QDir dir(root.path());
  ASSERT_TRUE(dir.mkpath(QStringLiteral("bin")));
  ASSERT_TRUE(dir.mkpath(QStringLiteral("home")));
  const QString bin = dir.filePath(QStringLiteral("bin"));
  const QString perUser = dir.filePath(QStringLiteral("home/.config/vovidaridid-dvx09"));
  if (c.fileBeside) {
    QFile soubor(QDir(bin).filePath(kSoubor));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    // Writable by others, so the unprivileged user finds a file it could actually save over.
    soubor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                          QFile::WriteOther);
  }
  const auto all = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                   QFile::ReadOther | QFile::ExeOther;
  const auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  QFile::setPermissions(root.path(), all);
  // Only bin's write bit varies between cases; root and home keep fixed permissions.
  QFile::setPermissions(bin, c.folderWritable ? all | writable : all);
  QFile::setPermissions(dir.filePath(QStringLiteral("home")), all | writable);

  QString chosen;
  {
    UnprivilegedUser user;
    if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
    const ConfigurationDirectory adresar(
        bin, c.installationFolder ? bin : QStringLiteral("/usr/bin"), perUser, kSoubor);
    chosen = adresar.path();
  }
  EXPECT_EQ(chosen, c.perUser ? perUser : bin);
  // Checks that choosing the folder beside the executable creates no per-user folder as a side
  // effect.
  EXPECT_EQ(QFileInfo(perUser).isDir(), c.perUser) << "the per-user folder is made only when used";
  // Gives bin its write bit back so QTemporaryDir can delete the file inside it on cleanup.
  QFile::setPermissions(bin, all | writable);
}

INSTANTIATE_TEST_SUITE_P(
    Pravidlo, ConfigurationDirectoryTest,
    ::testing::Values(Pripad{"WritableFolder", true, false, false, false},
                      Pripad{"ReadOnlyFolderWithFileBeside", false, true, false, false},
                      Pripad{"ReadOnlyFolderWithoutFile", false, false, false, true},
                      Pripad{"InstallationFolderEvenWhenWritableAndWithFile", true, true, true,
                             true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
