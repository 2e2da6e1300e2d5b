#pragma once

#include <QSerialPort>

// The line parameters a serial port is opened with.
struct LineSettings {
  qint32 baudRate = 9600;
  QSerialPort::Parity parity = QSerialPort::NoParity;
  // 4 data bits, which the configuration allows, has no name of its own in the port's
  // enumeration; it is carried as the plain number and left to the port to accept or refuse.
  QSerialPort::DataBits dataBits = QSerialPort::Data8;
  QSerialPort::StopBits stopBits = QSerialPort::OneStop;

  bool operator==(const LineSettings&) const = default;
};
