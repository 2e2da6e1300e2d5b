#include "platform/QtSerialPort.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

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
  if (m_port.open(QIODevice::ReadWrite)) return true;
  // Qt reports a refused device and a port locked by another program alike; only the
  // device's own permissions tell them apart. Checked with the effective user and its
  // groups, as the open itself was.
  const QString name =
      m_name.contains(QLatin1Char('/')) ? m_name : QStringLiteral("/dev/") + m_name;
  const QFileInfo device(QFileInfo(name).canonicalFilePath());
  if (!device.filePath().isEmpty() &&
      faccessat(AT_FDCWD, QFile::encodeName(device.filePath()).constData(), R_OK | W_OK,
                AT_EACCESS) != 0 &&
      errno == EACCES) {
    const QString group = device.group();
    m_accessDenied = PortAccessDenied{device.filePath(),
                                      group.isEmpty() ? QString::number(device.groupId()) : group};
  }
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
