#pragma once

#include "platform/SerialPort.h"

#include <QString>

#include <optional>
#include <vector>

// One serial port the system reports, as the operator tells adapters apart.
struct SerialAdapter {
  QString device;  // "/dev/ttyUSB0"; on Windows the port's name, "COM3"
  // The path that names this very adapter whatever the plugging order,
  // "/dev/serial/by-id/usb-...-if00-port0"; empty when the system gives none.
  QString stablePath;
  QString description;
  QString manufacturer;
  QString serialNumber;
  std::optional<quint16> vendorId;
  std::optional<quint16> productId;
};

// The computer's serial ports and what may be known of them without opening them. The port
// window and dvx09 get one, so a test can put any set of adapters on the machine.
class SerialAdapters {
 public:
  virtual ~SerialAdapters() = default;
  virtual std::vector<SerialAdapter> list() = 0;
  // As SerialPort reports a failed open, found out without opening (SerialPortChecks).
  virtual std::optional<PortAccessDenied> accessDenied(const QString& device) = 0;
  virtual std::optional<PortBusy> holder(const QString& device) = 0;
};

// The system's ports as Qt lists them, with their stable names from /dev/serial/by-id.
class SystemSerialAdapters : public SerialAdapters {
 public:
  // `stableFolder` is where the system keeps the stable names.
  explicit SystemSerialAdapters(QString stableFolder = QStringLiteral("/dev/serial/by-id"))
      : m_stableFolder(std::move(stableFolder)) {}
  std::vector<SerialAdapter> list() override;
  std::optional<PortAccessDenied> accessDenied(const QString& device) override;
  std::optional<PortBusy> holder(const QString& device) override;

 private:
  QString m_stableFolder;
};
