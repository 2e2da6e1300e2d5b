/*
 * The three device commands share one path. prikaz refuses re-entry and runs the window's command
 * prologue. prenos tests the configured port on this object's own serial port, stores the
 * direction in the module and runs a KomunikacniOkno until it closes. The caller then acts on the
 * outcome: a download calls SetriditAPrekreslit and focuses the main canvas, a save does nothing
 * more, and a verification compares the received program with the table and reports the result.
 */
#include "device/PrikazyDVX09.h"

#include "device/ChybaPortu.h"
#include "device/KomunikacniOkno.h"
#include "device/NazevPortu.h"
#include "platform/MessageBoxes.h"
#include "platform/SerialPort.h"
#include "state/Aplikace.h"
#include "state/OknoPrikazu.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

// The object is parented to the window owner, so Qt deletes it with that owner; the serial port is
// created once here from the port factory and reused by every port test.
PrikazyDVX09::PrikazyDVX09(OknoPrikazu& okno, Prostredi prostredi)
    : QObject(okno.vlastnikOken()),
      m_okno(okno),
      m_prostredi(prostredi),
      m_seriovyPort(prostredi.porty.create()) {}

PrikazyDVX09::~PrikazyDVX09() = default;

void PrikazyDVX09::NahratZDVX09() {
  prikaz([this] {
    // A failed port test has already been reported and no window was shown, so nothing is redrawn
    // or focused.
    if (!prenos(SmerNacteni)) return;
    m_okno.SetriditAPrekreslit();
    m_okno.zaostritPlatnoHlavni();
  });
}

void PrikazyDVX09::UlozitDoDVX09() {
  prikaz([this] { prenos(SmerUlozeni); });
}

void PrikazyDVX09::OveritVDVX09() {
  prikaz([this] {
    std::optional<ProgramPodleCisel> zarizeni;
    if (!prenos(SmerOvereni, &zarizeni)) return;
    // No result is announced when the window handed back no program, but focus still returns to
    // the main canvas.
    if (zarizeni) oznamitVysledekOvereni(*zarizeni);
    // No re-sort: the table stays exactly as it was compared.
    m_okno.zaostritPlatnoHlavni();
  });
}

void PrikazyDVX09::prikaz(const std::function<void()>& telo) {
  // A device command never runs inside another one (the port test lets events in).
  if (m_probiha) return;
  // The rollback clears m_probiha however prikaz returns, also when the prologue refuses, so a
  // refused command does not block later ones.
  const QScopedValueRollback probiha(m_probiha, true);
  if (!m_okno.prikazovyProlog()) return;
  telo();
}

bool PrikazyDVX09::prenos(int smer, std::optional<ProgramPodleCisel>* prijatyProgram) {
  HlavniModul& modul = m_okno.modul();
  if (TestPortu(modul.konfigurace[Polozka::Port].current.toInt()) == 0) {
    // The explanation is read from the same port object right after its open failed.
    OznamitChybuPortu(m_prostredi.zpravy, modul.konfigurace, VysvetleniChybyPortu(*m_seriovyPort));
    return false;
  }
  modul.SmerPrenosu = smer;
  KomunikacniOkno okno(
      modul, m_prostredi, [this](const QString& text) { m_okno.nastavitNapovedu(text); },
      m_okno.vlastnikOken());
  okno.spustit();
  // The received program is copied out only when the caller passed somewhere to put it.
  if (prijatyProgram) *prijatyProgram = okno.prijatyProgram();
  return true;
}

void PrikazyDVX09::oznamitVysledekOvereni(const ProgramPodleCisel& zarizeni) {
  const VysledekOvereni vysledek = VyhodnotitOvereni(m_okno.modul().odpaly, zarizeni);
  m_okno.nastavitNapovedu(vysledek.napoveda);
  m_prostredi.zpravy.show(
      MessageBox{vysledek.zprava, TitulekZpravy(PriponaTitulkuOvereni), MessageBox::Buttons::Ok,
                 vysledek.shodny ? MessageBox::Icon::Information : MessageBox::Icon::Exclamation});
}

int PrikazyDVX09::TestPortu(int port) {
  m_seriovyPort->setPortName(UmisteniPortu(port, m_prostredi.adresar));
  // A port left open is closed first so the new name takes effect on a fresh open; stale input is
  // then discarded.
  if (m_seriovyPort->isOpen()) m_seriovyPort->close();
  if (!m_seriovyPort->open()) return 0;
  m_seriovyPort->discardInput();
  // Pending events run while the port is open; the operator's clicks and keys wait until
  // the command has gone on, and the device commands stay disabled meanwhile.
  m_okno.povolitPrikazyZarizeni(false);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  m_okno.povolitPrikazyZarizeni(true);
  // The port is closed before 1 is returned; a failed open returns 0 without touching the enable
  // state.
  m_seriovyPort->close();
  return 1;
}
