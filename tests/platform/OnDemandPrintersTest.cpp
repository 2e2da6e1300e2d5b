/*
 * Checks OnDemandPrinters, which looks for the printing module in a list of folders and then
 * answers the same questions as QtPrinters. When the module loads, its printer list, default
 * printer and refusal of unknown names must match a QtPrinters made directly. When it does not
 * load, available() is false and unavailable() carries every module path tried plus the loader's
 * reason, while every query comes back empty or null. Further tests pin the folders
 * moduleDirectories derives from the executable's folder, and which path is reported when a module
 * file exists but is broken.
 */
#include "platform/OnDemandPrinters.h"
#include "platform/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The module as the build produced it, in the folder DVX_MODULE_DIR names; copyModule copies it
// into the folders a test looks in.
const QString kBuiltModule =
    QDir(QStringLiteral(DVX_MODULE_DIR)).filePath(OnDemandPrinters::moduleFileName());

// Uses ASSERT, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test when the folder or
// the copy fails.
void copyModule(const QString& directory) {
  ASSERT_TRUE(QDir().mkpath(directory));
  ASSERT_TRUE(
      QFile::copy(kBuiltModule, QDir(directory).filePath(OnDemandPrinters::moduleFileName())));
}

TEST(OnDemandPrinters, LoadsThePrintingModuleAndListsWhatTheSystemHas) {
  OnDemandPrinters onDemand({QStringLiteral(DVX_MODULE_DIR)}, QStringLiteral("Test"));
  ASSERT_TRUE(onDemand.available());
  EXPECT_FALSE(onDemand.unavailable());
  QtPrinters direct(QStringLiteral("Test"));
  EXPECT_EQ(onDemand.installed(), direct.installed());
  EXPECT_EQ(onDemand.defaultPrinter(), direct.defaultPrinter());
  // A printer that is not installed is refused through the module as directly.
  EXPECT_EQ(onDemand.makeCurrent(QStringLiteral("no such printer")), nullptr);
}

TEST(OnDemandPrinters, MissingModuleNamesEveryPlaceLookedAtAndTheLoadersReason) {
  QTemporaryDir first, second;
  // first.path() is given twice, yet the expected list below has it once: a folder already looked
  // in is not reported again, and the order of first appearance is kept. Both folders are empty,
  // so no module is found.
  OnDemandPrinters onDemand({first.path(), second.path(), first.path()}, QStringLiteral("Test"));
  EXPECT_FALSE(onDemand.available());
  const auto unavailable = onDemand.unavailable();
  ASSERT_TRUE(unavailable);
  EXPECT_EQ(unavailable->modules,
            (QStringList{QDir(first.path()).filePath(OnDemandPrinters::moduleFileName()),
                         QDir(second.path()).filePath(OnDemandPrinters::moduleFileName())}));
  EXPECT_FALSE(unavailable->reason.isEmpty());
  EXPECT_TRUE(onDemand.installed().isEmpty());
  EXPECT_TRUE(onDemand.defaultPrinter().isEmpty());
  EXPECT_EQ(onDemand.makeCurrent(QStringLiteral("any")), nullptr);
}

// A program copied with its module, or unpacked from its package into any folder, finds
// the module beside itself or at the installed place relative to itself.
TEST(OnDemandPrinters, FindsTheModuleBesideTheExecutableOrWhereAnInstallationPutsIt) {
  QTemporaryDir root;
  const QString bin = QDir(root.path()).filePath(QStringLiteral("usr/bin"));
  ASSERT_TRUE(QDir().mkpath(bin));
  const QStringList candidates = OnDemandPrinters::moduleDirectories(bin);
  // The third candidate is only checked to be absolute; the loop below copies the module into the
  // first two places alone.
  ASSERT_EQ(candidates.size(), 3);
  EXPECT_EQ(candidates[0], bin);
  EXPECT_TRUE(candidates[1].startsWith(root.path() + QLatin1Char('/')))
      << candidates[1].toStdString();
  EXPECT_TRUE(candidates[1].endsWith(QStringLiteral("/vovidaridid-dvx09")));
  EXPECT_TRUE(QDir::isAbsolutePath(candidates[2]));

  for (int place : {0, 1}) {
    SCOPED_TRACE(place);
    // Removing root also removes bin, so each pass starts with the module only at
    // candidates[place] and nowhere else.
    QDir(root.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_NO_FATAL_FAILURE(copyModule(candidates[place]));
    OnDemandPrinters onDemand(candidates, QStringLiteral("Test"));
    EXPECT_TRUE(onDemand.available());
  }
}

// A module that is there but will not load is the one to name, unless a later place
// holds one that loads.
TEST(OnDemandPrinters, BrokenModuleIsNamedUnlessAnotherOneLoads) {
  QTemporaryDir broken, good;
  QFile damaged(QDir(broken.path()).filePath(OnDemandPrinters::moduleFileName()));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not a library");
  damaged.close();

  // The good folder is still empty here, so only the damaged file is named and not the path that
  // was missing, and the reason quotes that file.
  OnDemandPrinters alone({broken.path(), good.path()}, QStringLiteral("Test"));
  const auto unavailable = alone.unavailable();
  ASSERT_TRUE(unavailable);
  EXPECT_EQ(unavailable->modules, QStringList{damaged.fileName()});
  EXPECT_TRUE(unavailable->reason.contains(damaged.fileName()))
      << unavailable->reason.toStdString();

  ASSERT_NO_FATAL_FAILURE(copyModule(good.path()));
  OnDemandPrinters withGood({broken.path(), good.path()}, QStringLiteral("Test"));
  EXPECT_TRUE(withGood.available());
}

}  // namespace
