#include "platform/QtSerialPort.h"

QtSerialPort::QtSerialPort() {
  connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::received);
  // A vanished device shows as a resource error, or (a hung-up line reading as end of
  // file) as read errors repeated for as long as the port stays open.
  connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
    if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && m_port.isOpen())
      emit lost();
  });
}

void QtSerialPort::setPortName(const QString& name) { m_port.setPortName(name); }

void QtSerialPort::setSettings(const LineSettings& settings) {
  m_port.setBaudRate(settings.baudRate);
  m_port.setParity(settings.parity);
  m_port.setDataBits(settings.dataBits);
  m_port.setStopBits(settings.stopBits);
  m_port.setFlowControl(QSerialPort::NoFlowControl);
}

bool QtSerialPort::open() { return m_port.open(QIODevice::ReadWrite); }

bool QtSerialPort::isOpen() const { return m_port.isOpen(); }

void QtSerialPort::close() { m_port.close(); }

bool QtSerialPort::write(const QByteArray& data) { return m_port.write(data) == data.size(); }

qint64 QtSerialPort::bytesAvailable() const { return m_port.bytesAvailable(); }

std::optional<char> QtSerialPort::readChar() {
  char c = 0;
  if (!m_port.getChar(&c)) return std::nullopt;
  return c;
}

QString QtSerialPort::errorString() const { return m_port.errorString(); }
