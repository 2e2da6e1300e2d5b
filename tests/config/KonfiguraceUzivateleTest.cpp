/*
 * Checks that loading the configuration, when the per-user folder differs from the program folder,
 * creates the file in the per-user folder and quotes that path in its failure messages. The
 * fixture points both program-folder arguments of ConfigurationDirectory at a fake usr/bin and
 * takes the per-user path from each test. It records the resolved file path in `cesta` and runs
 * NactiKonfiguraci against the fake platform's services. Tests then check the return value (1
 * loaded, 0 not), where the file landed, and that every queued message box was answered.
 */
#include "config/FormatKonfigurace.h"
#include "config/KonfiguracniSoubor.h"
#include "platform/ConfigurationDirectory.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// An installed copy (run from its installation folder) with the real file system: the
// configuration file lives in the per-user folder, and its messages quote that path.
class KonfiguraceUzivateleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    // Only usr/bin is made here; the per-user folder is left absent, so the first-start test shows
    // that loading creates it.
    ASSERT_TRUE(QDir(platform.tempDir.path()).mkpath(QStringLiteral("usr/bin")));
  }
  int nacist(const QString& perUser) {
    // `bin` fills both program-folder slots, so the per-user path is the only other place the file
    // could go.
    const ConfigurationDirectory adresar(bin, bin, perUser, NazevSouboruKonfigurace);
    // Keeps the path the loader will use, so tests can compare it in native separators and check
    // that the file exists there.
    cesta = CestaKonfigurace(adresar);
    const Prostredi prostredi{platform.zpravy,         platform.busy,           adresar,
                              platform.random,         platform.clock,          platform.soubory,
                              platform.dialogySouboru, platform.tiskarny,       platform.porty,
                              platform.adaptery,       platform.seznamy,        platform.hudba,
                              platform.dialogyHudby,   platform.monotonniHodiny};
    return NactiKonfiguraci(modul, prostredi);
  }

  FakePlatform platform;
  HlavniModul modul;
  // Members initialise in declaration order, so `platform` and its temp dir already exist when
  // this path is built.
  const QString bin = QDir(platform.tempDir.path()).filePath(QStringLiteral("usr/bin"));
  QString cesta;
};

TEST_F(KonfiguraceUzivateleTest, FirstStartCreatesTheFileInTheNewPerUserFolder) {
  const QString perUser =
      QDir(platform.tempDir.path()).filePath(QStringLiteral("home/.config/vovidaridid-dvx09"));
  // No message is queued, so creating the file must not show any box.
  EXPECT_EQ(nacist(perUser), 1);
  EXPECT_EQ(cesta, QDir::toNativeSeparators(QDir(perUser).filePath(NazevSouboruKonfigurace)));
  EXPECT_TRUE(QFile::exists(cesta));
  // The file must appear only in the per-user folder, not also beside the program.
  EXPECT_FALSE(QFile::exists(QDir(bin).filePath(NazevSouboruKonfigurace)));
  EXPECT_TRUE(platform.zpravy.allAnswered());
}

TEST_F(KonfiguraceUzivateleTest, PerUserFolderThatCannotBeMadeIsQuotedInTheMessage) {
  // A file where the folder should be: neither the folder nor the file can be made.
  QFile prekazka(QDir(platform.tempDir.path()).filePath(QStringLiteral("home")));
  // A plain file named home makes every folder below it impossible to create.
  ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
  prekazka.close();
  const QString perUser =
      QDir(platform.tempDir.path()).filePath(QStringLiteral("home/.config/vovidaridid-dvx09"));
  const QString ocekavana =
      QLatin1Char('"') + QDir::toNativeSeparators(QDir(perUser).filePath(NazevSouboruKonfigurace)) +
      QLatin1Char('"');
  // Answering No declines the retry, so loading ends and returns 0.
  platform.zpravy.expect(Answer::No, [&](const MessageBox& box) {
    EXPECT_TRUE(box.text.startsWith(
        QStringLiteral("Došlo k chybě při pokusu o vytvoření konfiguračního souboru ") + ocekavana))
        << qPrintable(box.text);
  });
  EXPECT_EQ(nacist(perUser), 0);
  EXPECT_TRUE(platform.zpravy.allAnswered());
}

}  // namespace
