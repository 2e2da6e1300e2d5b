#include "platform/SerialAdapters.h"

#include "platform/SerialPortChecks.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>

#include <algorithm>

std::vector<SerialAdapter> SystemSerialAdapters::list() {
  // Each stable name is a link to the device it names; read once for all ports.
  QHash<QString, QString> stable;
  const QFileInfoList links =
      QDir(m_stableFolder).entryInfoList(QDir::System | QDir::Files, QDir::Name);
  for (const QFileInfo& link : links) {
    const QString device = link.canonicalFilePath();
    if (!device.isEmpty() && !stable.contains(device)) stable.insert(device, link.filePath());
  }

  std::vector<SerialAdapter> adapters;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    SerialAdapter adapter;
#ifdef Q_OS_WIN
    // There a port is opened, and chosen in the settings, by its name ("COM3").
    adapter.device = info.portName();
#else
    adapter.device = info.systemLocation();
#endif
    adapter.stablePath = stable.value(QFileInfo(adapter.device).canonicalFilePath());
    adapter.description = info.description();
    adapter.manufacturer = info.manufacturer();
    adapter.serialNumber = info.serialNumber();
    if (info.hasVendorIdentifier()) adapter.vendorId = info.vendorIdentifier();
    if (info.hasProductIdentifier()) adapter.productId = info.productIdentifier();
    adapters.push_back(adapter);
  }
  // ttyS2 before ttyS10, as the operator counts.
  QCollator order;
  order.setNumericMode(true);
  std::sort(adapters.begin(), adapters.end(), [&](const SerialAdapter& a, const SerialAdapter& b) {
    return order.compare(a.device, b.device) < 0;
  });
  return adapters;
}

std::optional<PortAccessDenied> SystemSerialAdapters::accessDenied(const QString& device) {
  return AccessDeniedTo(device);
}

std::optional<PortBusy> SystemSerialAdapters::holder(const QString& device) {
  return HolderOf(device);
}
