#pragma once

#include <QString>

// A pseudo-terminal whose other end the program opens as its serial port, linked as
// "COMn" in a directory. The link is removed when the terminal goes away.
class Terminal {
 public:
  Terminal() = default;
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Opens the terminal and makes the link; an error text when that failed.
  QString otevrit(const QString& odkaz);

  int fd() const { return m_master; }
  QString zarizeni() const { return m_zarizeni; }

 private:
  int m_master = -1;
  // Held open so that the line stays up while the program closes and reopens its end.
  int m_slave = -1;
  QString m_zarizeni;
  QString m_odkaz;
};
