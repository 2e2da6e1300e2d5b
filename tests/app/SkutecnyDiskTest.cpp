// The program's own saving on real disks: a tmpfs filled to the last block, and a folder
// the operator may not write to. The commands and the closing request run as the operator
// uses them; only the dialogs are answered by a script.
#include "app/HlavniOkno.h"
#include "config/KonfiguracniSoubor.h"
#include "files/ZapisProgramu.h"
#include "platform/FileSystem.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"
#include "support/RealResources.h"
#include "support/UnprivilegedUser.h"

#include <QAction>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

namespace {

std::string contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
}

void setMode(const QString& path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// A box with this title suffix whose text holds each of `parts`.
std::function<void(const MessageBox&)> box(const QString& titleSuffix, QStringList parts = {}) {
  return [titleSuffix, parts](const MessageBox& shown) {
    EXPECT_EQ(shown.title, TitulekZpravy(titleSuffix));
    for (const QString& part : parts)
      EXPECT_TRUE(shown.text.contains(part)) << shown.text.toStdString();
  };
}

// The main window over the real file system in `folder`, with a configuration file of
// default values and a program file "old.d09" written there, and a program in memory that
// differs from both.
class SkutecnyDisk : public ::testing::Test {
 protected:
  void start(const QString& folder) {
    adresar = std::make_unique<FixedProgramDirectory>(folder);
    okno = std::make_unique<HlavniOkno>(
        modul, Prostredi{platform.zpravy, platform.busy, *adresar, platform.random, platform.clock,
                         soubory, platform.dialogySouboru, platform.tiskarny, platform.porty,
                         platform.adaptery, platform.seznamy, platform.hudba, platform.dialogyHudby,
                         platform.monotonniHodiny});
    okno->nacist();  // creates the missing configuration file without a word
    okno->show();
    ASSERT_TRUE(okno->stav().KonfiguraceKDispozici);
    konfigurace = CestaKonfigurace(*adresar);
    program = adresar->filePath(QStringLiteral("old.d09"));
    ASSERT_FALSE(ZapsatProgram(soubory, program, modul.odpaly, modul.poznamky));
    konfiguracePred = contentOf(konfigurace);
    programPred = contentOf(program);
    modul.odpaly[5].time.live = QStringLiteral("012345");
  }
  // Both files get `fileMode` and their folder only read and search rights, and the test
  // goes on as an operator, who may not write the folder. The reason when it cannot.
  std::optional<std::string> asOperatorInReadOnlyFolder(mode_t fileMode) {
    setMode(konfigurace, fileMode);
    setMode(program, fileMode);
    setMode(adresar->path(), 0555);
    operatorUser.emplace();
    if (operatorUser->active()) return std::nullopt;
    const std::string reason = operatorUser->skipReason().toStdString();
    backToRoot();
    return reason;
  }
  // Root again, with its folder writable.
  void backToRoot() {
    if (!operatorUser) return;
    operatorUser.reset();
    setMode(adresar->path(), 0755);
  }
  void TearDown() override { backToRoot(); }
  void expectOverwrite() {
    platform.dialogySouboru.expectSave(program);
    platform.zpravy.expect(Answer::Yes, box(QStringLiteral(" - přepsat existující soubor ?")));
  }

  FakePlatform platform;
  QtFileSystem soubory;
  std::unique_ptr<FixedProgramDirectory> adresar;
  HlavniModul modul;
  std::unique_ptr<HlavniOkno> okno;
  QString konfigurace, program;
  std::string konfiguracePred, programPred;
  QTemporaryDir tempFolder;                      // for the tests that need no tmpfs
  std::optional<UnprivilegedUser> operatorUser;  // goes first: root removes the folder
};

TEST_F(SkutecnyDisk, FullDiskKeepsTheProgramFileAndTheConfiguration) {
  SmallTmpfs disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  ASSERT_NO_FATAL_FAILURE(start(disk.path()));
  QString error;
  ASSERT_TRUE(disk.fill(QStringLiteral("filler"), error)) << error.toStdString();
  const QString plno = QStringLiteral("No space left on device");

  // "Uložit program na disk ...", over the old file; the retry fails the same way.
  expectOverwrite();
  const auto chybaZapisu = box(QStringLiteral(" - chyba při vytváření souboru"),
                               {QStringLiteral("Došlo k chybě při ukládání dat do souboru"), plno});
  platform.zpravy.expect(Answer::Yes, chybaZapisu);
  platform.zpravy.expect(Answer::No, chybaZapisu);
  platform.zpravy.expect(Answer::Ok, box(QStringLiteral(" - program nebyl uložen")));
  okno->MenuUlozitNaDisk()->trigger();
  EXPECT_TRUE(platform.zpravy.allAnswered());

  // The closing request cannot keep the configuration; the operator closes anyway.
  platform.zpravy.expect(
      Answer::No, box(QStringLiteral(" - chyba při ukládání konfigurace"),
                      {QStringLiteral("Došlo k chybě při ukládání konfigurace do souboru"), plno}));
  platform.zpravy.expect(Answer::Yes, box(QStringLiteral(" - konfiguraci se nepodařilo uložit")));
  EXPECT_TRUE(okno->close());
  EXPECT_TRUE(platform.zpravy.allAnswered());

  EXPECT_EQ(contentOf(program), programPred);
  EXPECT_EQ(contentOf(konfigurace), konfiguracePred);
  EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{QStringLiteral("Vovidaridid DVX09.cfg"), QStringLiteral("filler"),
                         QStringLiteral("old.d09")}))
      << "a temporary file was left";
}

// The operator may write both files but not their folder: both are saved.
TEST_F(SkutecnyDisk, ReadOnlyFolderSavesWritableFiles) {
  ASSERT_NO_FATAL_FAILURE(start(tempFolder.path()));
  if (const auto reason = asOperatorInReadOnlyFolder(0666)) GTEST_SKIP() << *reason;
  expectOverwrite();
  okno->MenuUlozitNaDisk()->trigger();
  EXPECT_TRUE(okno->close());
  EXPECT_TRUE(platform.zpravy.allAnswered());
  backToRoot();

  EXPECT_NE(contentOf(program), programPred);
  EXPECT_NE(contentOf(konfigurace), konfiguracePred);
  // Both read back to the program in memory.
  FakePlatform znovu;
  HlavniModul nacteny;
  Prostredi prostredi{
      znovu.zpravy,  znovu.busy,           *adresar,           znovu.random,         znovu.clock,
      soubory,       znovu.dialogySouboru, znovu.tiskarny,     znovu.porty,          znovu.adaptery,
      znovu.seznamy, znovu.hudba,          znovu.dialogyHudby, znovu.monotonniHodiny};
  ASSERT_EQ(NactiKonfiguraci(nacteny, prostredi), 1);
  EXPECT_EQ(nacteny.odpaly[5].time.live, QLatin1String("012345"));
  EXPECT_NE(contentOf(program).find("05:01:23:45\r\n"), std::string::npos);
  EXPECT_EQ(QDir(tempFolder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{QStringLiteral("Vovidaridid DVX09.cfg"), QStringLiteral("old.d09")}));
}

// Neither the files nor the folder may be written: the messages as ever, nothing changed.
TEST_F(SkutecnyDisk, ReadOnlyFolderAndFilesGiveTheFailureMessages) {
  ASSERT_NO_FATAL_FAILURE(start(tempFolder.path()));
  if (const auto reason = asOperatorInReadOnlyFolder(0444)) GTEST_SKIP() << *reason;
  expectOverwrite();
  platform.zpravy.expect(Answer::No, box(QStringLiteral(" - chyba při vytváření souboru"),
                                         {QStringLiteral("Došlo k chybě při vytváření souboru")}));
  platform.zpravy.expect(Answer::Ok, box(QStringLiteral(" - program nebyl uložen")));
  okno->MenuUlozitNaDisk()->trigger();

  platform.zpravy.expect(
      Answer::No,
      box(QStringLiteral(" - chyba při otevření konfiguračního souboru"),
          {QStringLiteral("Došlo k chybě při pokusu o otevření konfiguračního souboru")}));
  platform.zpravy.expect(Answer::No, box(QStringLiteral(" - konfiguraci se nepodařilo uložit")));
  EXPECT_FALSE(okno->close()) << "No keeps the program open";
  EXPECT_TRUE(platform.zpravy.allAnswered());
  backToRoot();
  EXPECT_EQ(contentOf(program), programPred);
  EXPECT_EQ(contentOf(konfigurace), konfiguracePred);
}

}  // namespace
