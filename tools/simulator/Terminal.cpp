#include "Terminal.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

Terminal::~Terminal() {
  if (!m_odkaz.isEmpty()) QFile::remove(m_odkaz);
  if (m_slave >= 0) ::close(m_slave);
  if (m_master >= 0) ::close(m_master);
}

QString Terminal::otevrit(const QString& odkaz) {
  m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
    return QStringLiteral("nelze vytvořit pseudoterminál");
  m_zarizeni = QString::fromLocal8Bit(::ptsname(m_master));
  m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
  if (m_slave < 0) return QStringLiteral("nelze otevřít ") + m_zarizeni;
  // Raw bytes both ways until the program sets the line up itself.
  termios nastaveni{};
  ::tcgetattr(m_slave, &nastaveni);
  ::cfmakeraw(&nastaveni);
  ::tcsetattr(m_slave, TCSANOW, &nastaveni);
  ::tcgetattr(m_master, &nastaveni);
  ::cfmakeraw(&nastaveni);
  ::tcsetattr(m_master, TCSANOW, &nastaveni);

  // A link left behind by an earlier run is replaced; anything else is not touched.
  const QFileInfo stary(odkaz);
  if (stary.isSymLink())
    QFile::remove(odkaz);
  else if (stary.exists())
    return odkaz + QStringLiteral(" už existuje a není to odkaz");
  if (!QFile::link(m_zarizeni, odkaz)) return QStringLiteral("nelze vytvořit odkaz ") + odkaz;
  m_odkaz = odkaz;
  return {};
}
