#pragma once

#include "platform/SerialPort.h"

#include <QPointer>

#include <functional>
#include <vector>

// A serial port with a scripted device at the other end. What the program writes is
// recorded; the device's answers are queued and reach the program only when the test
// delivers them, one byte and one notification at a time.
class FakeSerialPort : public SerialPort {
  Q_OBJECT
 public:
  void setPortName(const QString& name) override { portName = name; }
  void setSettings(const LineSettings& value) override { settings = value; }
  bool open() override;
  bool isOpen() const override { return m_open; }
  void close() override;
  void discardInput() override {
    m_input.clear();
    ++discarded;
  }
  bool write(const QByteArray& data) override;
  qint64 bytesAvailable() const override { return m_input.size(); }
  std::optional<char> readChar() override;
  QString errorString() const override { return QStringLiteral("fake port"); }
  std::optional<PortAccessDenied> accessDenied() const override {
    return openSucceeds ? std::nullopt : denied;
  }
  std::optional<PortBusy> busy() const override { return openSucceeds ? std::nullopt : heldBy; }

  // Test side.
  // Puts bytes on the line now, each followed by the received notification.
  void feed(const QByteArray& bytes);
  // Puts everything the device has answered so far on the line.
  void deliver();
  // Puts bytes into the port's buffer without a notification (they arrived while the
  // program was not listening).
  void preload(const QByteArray& bytes) { m_input.append(bytes); }
  // The adapter is pulled out: the port reports itself lost.
  void unplug();

  bool openSucceeds = true;
  // What a failed open reports as the reason, when it is a refused device.
  std::optional<PortAccessDenied> denied;
  // What a failed open reports as the reason, when another program holds the device.
  std::optional<PortBusy> heldBy;
  std::function<void()> onOpen;  // runs while the port is being opened
  // The device: the answer to one written frame (empty: silence).
  std::function<QByteArray(const QByteArray&)> device;
  // Delivers each answer from the event loop, for a window whose own timer drives it.
  bool autoDeliver = false;

  QString portName;
  LineSettings settings;
  std::vector<QByteArray> written;
  int opened = 0;
  int closed = 0;
  int discarded = 0;

 private:
  bool m_open = false;
  QByteArray m_input;
  QByteArray m_pending;
};

// Creates FakeSerialPorts and remembers them, so a test reaches the port a window made.
class FakeSerialPortFactory : public SerialPortFactory {
 public:
  std::unique_ptr<SerialPort> create() override;

  // Applied to every port as it is created.
  std::function<void(FakeSerialPort&)> configure;
  // When set, real ports are handed out instead (end-to-end tests over a pseudo-terminal).
  SerialPortFactory* real = nullptr;
  std::vector<QPointer<FakeSerialPort>> ports;
};
