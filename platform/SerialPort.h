#pragma once

#include "platform/LineSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// Why opening a port failed when this user may not use its device: the device (links
// followed) and the group that owns it, as the system names it.
struct PortAccessDenied {
  QString device;
  QString group;
  // Whether the members of `group` may read and write the device. When not (a device of
  // mode 0600, or of root's group), joining the group cannot help: only an administrator
  // can change the device's permissions.
  bool groupMayUse = true;
};

// Why opening a port failed when another program holds its device: the device (links
// followed) and, where the system tells, that program ("minicom, PID 1234").
struct PortBusy {
  QString device;
  QString holder;
};

// A serial line with exactly what the device transfer and the port test need. The windows
// get one from a SerialPortFactory, so a test can put a scripted device at the other end.
class SerialPort : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // A short name or the full path of the device (see UmisteniPortu).
  virtual void setPortName(const QString& name) = 0;
  // Takes effect when the port is opened.
  virtual void setSettings(const LineSettings& settings) = 0;
  virtual bool open() = 0;
  virtual bool isOpen() const = 0;
  virtual void close() = 0;
  // Drops every received character not yet read, in the system's buffers as well. The
  // device speaks only when asked, so whatever waits before a request is a late reply of
  // an earlier exchange.
  virtual void discardInput() = 0;
  // False when the bytes could not be handed to the line.
  virtual bool write(const QByteArray& data) = 0;
  virtual qint64 bytesAvailable() const = 0;
  // One received character, or nothing when none is waiting.
  virtual std::optional<char> readChar() = 0;
  virtual QString errorString() const = 0;
  // Set when the last open() failed because the device refused this user; empty for
  // every other failure and after a successful open.
  virtual std::optional<PortAccessDenied> accessDenied() const = 0;
  // Set when the last open() failed because another program holds the device; empty for
  // every other failure and after a successful open.
  virtual std::optional<PortBusy> busy() const = 0;

 signals:
  // Received characters are waiting to be read.
  void received();
  // The device vanished while the port was open (an adapter unplugged).
  void lost();
};

class SerialPortFactory {
 public:
  virtual ~SerialPortFactory() = default;
  virtual std::unique_ptr<SerialPort> create() = 0;
};
