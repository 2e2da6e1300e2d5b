#include "device/PrikazyDVX09.h"

#include "app/HlavniOkno.h"
#include "device/KomunikacniOkno.h"
#include "device/NazevPortu.h"
#include "platform/CanvasWidget.h"
#include "platform/SerialPort.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QScopedValueRollback>

PrikazyDVX09::PrikazyDVX09(HlavniOkno& okno, Prostredi prostredi)
    : QObject(&okno),
      m_okno(okno),
      m_prostredi(prostredi),
      m_seriovyPort(prostredi.porty.create()) {}

PrikazyDVX09::~PrikazyDVX09() = default;

void PrikazyDVX09::NahratZDVX09() { prenos(SmerNacteni); }

void PrikazyDVX09::UlozitDoDVX09() { prenos(SmerUlozeni); }

void PrikazyDVX09::prenos(int smer) {
  // A device command never runs inside another one (the port test lets events in).
  if (m_probiha) return;
  const QScopedValueRollback probiha(m_probiha, true);

  if (!m_okno.prikazovyProlog()) return;
  HlavniModul& modul = m_okno.modul();
  if (TestPortu(modul.konfigurace[Polozka::Port].current.toInt()) == 0) {
    OznamitChybuPortu(m_prostredi.zpravy, modul.konfigurace, m_seriovyPort->accessDenied());
    return;
  }
  modul.SmerPrenosu = smer;
  {
    KomunikacniOkno okno(
        modul, m_prostredi, [this](const QString& text) { m_okno.nastavitNapovedu(text); },
        &m_okno);
    okno.spustit();
  }
  if (smer == SmerNacteni) {
    m_okno.SetriditAPrekreslit();
    m_okno.PlatnoHlavni()->setFocus(Qt::OtherFocusReason);
  }
}

int PrikazyDVX09::TestPortu(int port) {
  m_seriovyPort->setPortName(UmisteniPortu(port, m_prostredi.adresar));
  if (m_seriovyPort->isOpen()) m_seriovyPort->close();
  if (!m_seriovyPort->open()) return 0;
  // Pending events run while the port is open; the operator's clicks and keys wait until
  // the command has gone on, and the device commands stay disabled meanwhile.
  povolitPrikazy(false);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  povolitPrikazy(true);
  m_seriovyPort->close();
  return 1;
}

void PrikazyDVX09::povolitPrikazy(bool povolit) {
  m_okno.MenuNahratZDVX09()->setEnabled(povolit);
  m_okno.MenuUlozitDoDVX09()->setEnabled(povolit);
  m_okno.TlacitkoNahratZDVX09()->setEnabled(povolit);
  m_okno.TlacitkoUliozitDoDVX09()->setEnabled(povolit);
}
