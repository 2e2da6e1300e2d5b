#include "platform/QtSerialPort.h"

#include "platform/SerialPortChecks.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

QtSerialPort::QtSerialPort() {
  connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::received);
  // A vanished device shows as a resource error, or (a hung-up line reading as end of
  // file) as read errors repeated for as long as the port stays open.
  connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
    if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && m_port.isOpen())
      emit lost();
  });
}

void QtSerialPort::setPortName(const QString& name) {
  m_name = name;
  m_port.setPortName(name);
}

void QtSerialPort::setSettings(const LineSettings& settings) {
  m_port.setBaudRate(settings.baudRate);
  m_port.setParity(settings.parity);
  m_port.setDataBits(settings.dataBits);
  m_port.setStopBits(settings.stopBits);
  m_port.setFlowControl(QSerialPort::NoFlowControl);
}

bool QtSerialPort::open() {
  m_accessDenied.reset();
  m_busy.reset();
  const QString name =
      m_name.contains(QLatin1Char('/')) ? m_name : QStringLiteral("/dev/") + m_name;
  // Opened by the device's own path, not through a COMn link, so the lock Qt leaves is
  // the one other serial programs look for.
  const QString device = QFileInfo(name).canonicalFilePath();
  m_port.setPortName(device.isEmpty() ? m_name : device);
  if (m_port.open(QIODevice::ReadWrite)) return true;
  // Qt reports a refused device and a port locked by another program alike, in English;
  // the device's permissions and its holders tell them apart.
  m_accessDenied = AccessDeniedTo(name);
  if (m_accessDenied) return false;
  m_busy = HolderOf(name);
  const QString lockedByAnother =
      QCoreApplication::translate("QSerialPort", "Permission error while locking the device");
  if (!m_busy && !device.isEmpty() &&
      (m_port.errorString() == lockedByAnother || m_port.errorString() == qt_error_string(EBUSY)))
    m_busy = PortBusy{device, QString()};
  return false;
}

bool QtSerialPort::isOpen() const { return m_port.isOpen(); }

void QtSerialPort::close() { m_port.close(); }

void QtSerialPort::discardInput() { m_port.clear(QSerialPort::Input); }

bool QtSerialPort::write(const QByteArray& data) { return m_port.write(data) == data.size(); }

qint64 QtSerialPort::bytesAvailable() const { return m_port.bytesAvailable(); }

std::optional<char> QtSerialPort::readChar() {
  char c = 0;
  if (!m_port.getChar(&c)) return std::nullopt;
  return c;
}

QString QtSerialPort::errorString() const { return m_port.errorString(); }
