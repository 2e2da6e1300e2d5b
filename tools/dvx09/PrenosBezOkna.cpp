#include "PrenosBezOkna.h"

#include "Preruseni.h"

#include <QCoreApplication>
#include <QTextStream>

PrenosBezOkna::PrenosBezOkna(HlavniModul& modul, SerialPort& port, QTextStream& chyby,
                             bool ukazovatPrubeh)
    : m_chyby(chyby),
      m_ukazovatPrubeh(ukazovatPrubeh),
      m_prenos(modul, port, static_cast<MessageBoxes&>(*this), static_cast<OknoPrenosu&>(*this)) {
  // As in the transfer window: the time-out is counted in ticks, so they should come as
  // close to every 10 ms as the system allows.
  m_casovac.setTimerType(Qt::PreciseTimer);
  m_casovac.setInterval(10);
  QObject::connect(&m_casovac, &QTimer::timeout, [this] {
    ++m_pocetTiku;
    m_prenos.tik();
  });
}

bool PrenosBezOkna::spustit(const QString& umisteniPortu) {
  if (!m_prenos.zahajit(umisteniPortu)) return false;
  {
    const Preruseni preruseni([this] { m_prenos.storno(); });
    if (!m_zavreno) m_smycka.exec();
    if (m_selhal) m_signal = preruseni.signal();
  }
  smazatPrubeh();
  return !m_selhal;
}

void PrenosBezOkna::zobrazitPrubeh(int radek, const QString& textOperace,
                                   const QString& textKompletnost) {
  Q_UNUSED(radek);
  if (!m_ukazovatPrubeh) return;
  // One line, rewritten in place.
  m_chyby << '\r' << textOperace << ' ' << textKompletnost << "   " << Qt::flush;
  m_radekPrubehu = true;
}

void PrenosBezOkna::smazatPrubeh() {
  if (!m_radekPrubehu) return;
  m_chyby << "\r\x1b[K" << Qt::flush;
  m_radekPrubehu = false;
}

void PrenosBezOkna::nastavitNapovedu(const QString& text) { m_napoveda = text; }

void PrenosBezOkna::nastavitCasovac(bool bezi) {
  if (bezi)
    m_casovac.start();
  else
    m_casovac.stop();
}

void PrenosBezOkna::zpracovatUdalosti() { QCoreApplication::processEvents(); }

void PrenosBezOkna::zavrit() {
  m_zavreno = true;
  m_casovac.stop();
  m_smycka.quit();
}

Answer PrenosBezOkna::show(const MessageBox& box) {
  // Every box the transfer shows reports why it did not complete.
  m_selhal = true;
  smazatPrubeh();
  m_chyby << "dvx09: " << box.text << Qt::endl;
  return Answer::Ok;
}
