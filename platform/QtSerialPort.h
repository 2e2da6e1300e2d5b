/*
 * Declares the QSerialPort-backed SerialPort and its factory, which makes a fresh port on each
 * create() call; the two failure reasons hold what the last open() found and are returned by
 * value.
 */
#pragma once

#include "platform/SerialPort.h"

#include <QSerialPort>

// SerialPort over QSerialPort: raw bytes, no flow control, no character translation.
class QtSerialPort : public SerialPort {
  Q_OBJECT
 public:
  QtSerialPort();

  void setPortName(const QString& name) override;
  void setSettings(const LineSettings& settings) override;
  bool open() override;
  bool isOpen() const override;
  void close() override;
  void discardInput() override;
  bool write(const QByteArray& data) override;
  qint64 bytesAvailable() const override;
  std::optional<char> readChar() override;
  QString errorString() const override;
  std::optional<PortAccessDenied> accessDenied() const override { return m_accessDenied; }
  std::optional<PortBusy> busy() const override { return m_busy; }

 private:
  QSerialPort m_port;
  // The name as set; each open() resolves it again to a device path and sets that on m_port.
  QString m_name;
  std::optional<PortAccessDenied> m_accessDenied;
  std::optional<PortBusy> m_busy;
};

class QtSerialPortFactory : public SerialPortFactory {
 public:
  std::unique_ptr<SerialPort> create() override { return std::make_unique<QtSerialPort>(); }
};
