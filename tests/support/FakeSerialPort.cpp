/*
 * Simulates a port whose device answers each written frame. The answers wait in a pending buffer
 * until deliver() moves them into the input buffer byte by byte, emitting received each time.
 */
#include "support/FakeSerialPort.h"

bool FakeSerialPort::open() {
  // Every open attempt is counted, including failed ones.
  ++opened;
  if (!openSucceeds) return false;
  m_open = true;
  // onOpen runs after the port is marked open, so the callback sees an open port.
  if (onOpen) onOpen();
  return true;
}

void FakeSerialPort::close() {
  // Only closing an open port is counted, so repeated close calls add nothing.
  if (m_open) ++closed;
  m_open = false;
}

bool FakeSerialPort::write(const QByteArray& data) {
  if (!m_open) return false;
  written.push_back(data);
  if (device) m_pending.append(device(data));
  // The queued call delivers the answer only after write returns and control is back in the event
  // loop.
  if (autoDeliver) QMetaObject::invokeMethod(this, &FakeSerialPort::deliver, Qt::QueuedConnection);
  return true;
}

std::optional<char> FakeSerialPort::readChar() {
  if (m_input.isEmpty()) return std::nullopt;
  const char c = m_input.at(0);
  m_input.remove(0, 1);
  return c;
}

void FakeSerialPort::feed(const QByteArray& bytes) {
  for (char c : bytes) {
    m_input.append(c);
    emit received();
  }
}

void FakeSerialPort::deliver() {
  // Pending is cleared before feeding, so answers to writes made by received handlers are queued
  // again and not lost.
  const QByteArray bytes = m_pending;
  m_pending.clear();
  feed(bytes);
}

void FakeSerialPort::unplug() {
  // Without a device, later writes get no answer.
  device = nullptr;
  m_pending.clear();
  emit lost();
}

std::unique_ptr<SerialPort> FakeSerialPortFactory::create() {
  // Real ports skip configure and are not added to ports.
  if (real) return real->create();
  auto port = std::make_unique<FakeSerialPort>();
  if (configure) configure(*port);
  ports.emplace_back(port.get());
  return port;
}
