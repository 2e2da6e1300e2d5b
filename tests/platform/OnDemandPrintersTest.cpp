#include "platform/OnDemandPrinters.h"
#include "platform/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(OnDemandPrinters, LoadsThePrintingModuleAndListsWhatTheSystemHas) {
  OnDemandPrinters onDemand(QStringLiteral(DVX_MODULE_DIR), QStringLiteral("Test"));
  ASSERT_TRUE(onDemand.available());
  QtPrinters direct(QStringLiteral("Test"));
  EXPECT_EQ(onDemand.installed(), direct.installed());
  EXPECT_EQ(onDemand.defaultPrinter(), direct.defaultPrinter());
  // A printer that is not installed is refused through the module as directly.
  EXPECT_EQ(onDemand.makeCurrent(QStringLiteral("no such printer")), nullptr);
}

TEST(OnDemandPrinters, MissingModuleMeansNoPrinterInsteadOfAFailure) {
  QTemporaryDir empty;
  OnDemandPrinters onDemand(empty.path(), QStringLiteral("Test"));
  EXPECT_FALSE(onDemand.available());
  EXPECT_TRUE(onDemand.installed().isEmpty());
  EXPECT_TRUE(onDemand.defaultPrinter().isEmpty());
  EXPECT_EQ(onDemand.makeCurrent(QStringLiteral("any")), nullptr);
}

}  // namespace
