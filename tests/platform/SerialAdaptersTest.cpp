/*
 * Checks SystemSerialAdapters against the system's own port list, using a temporary folder laid
 * out as by-id links. One link points at the first system port and another dangles. The list must
 * have exactly one entry per system port, and only the linked device gets the link's path as its
 * stable name.
 */
#include "platform/SerialAdapters.h"

#include <QDir>
#include <QFile>
#include <QSerialPortInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The system's own ports, with stable names from a folder laid out as /dev/serial/by-id.
TEST(SystemSerialAdaptersTest, ListsTheSystemsPortsWithTheirStableNames) {
  const QList<QSerialPortInfo> system = QSerialPortInfo::availablePorts();
  if (system.isEmpty()) GTEST_SKIP() << "the system reports no serial port here";
  QTemporaryDir byId;
  const QString device = system.constFirst().systemLocation();
  const QString stable = QDir(byId.path()).filePath(QStringLiteral("usb-Maker_Adapter_42-if00"));
  ASSERT_TRUE(QFile::link(device, stable));
  // A link to a path that does not exist; it must add no entry and give no device a stable name.
  ASSERT_TRUE(QFile::link(QDir(byId.path()).filePath(QStringLiteral("none")),
                          QDir(byId.path()).filePath(QStringLiteral("usb-unplugged-if00"))));

  SystemSerialAdapters adapters(byId.path());
  const std::vector<SerialAdapter> list = adapters.list();
  ASSERT_EQ(list.size(), static_cast<std::size_t>(system.size()));
  for (const SerialAdapter& adapter : list) {
    EXPECT_TRUE(QFile::exists(adapter.device)) << qPrintable(adapter.device);
    // Every device other than the linked one has an empty stable path.
    EXPECT_EQ(adapter.stablePath, adapter.device == device ? stable : QString());
  }
}

}  // namespace
