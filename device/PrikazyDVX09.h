#pragma once

#include "device/OvereniProgramu.h"
#include "platform/Prostredi.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class OknoPrikazu;
class SerialPort;

// The main window's device commands, "Nahrát program z DVX09", "Uložit program do DVX09"
// and "Ověřit program v DVX09", with the main window's own serial port for the port test
// that precedes them.
class PrikazyDVX09 : public QObject {
 public:
  PrikazyDVX09(OknoPrikazu& okno, Prostredi prostredi);
  ~PrikazyDVX09() override;

  void NahratZDVX09();
  void UlozitDoDVX09();
  // Reads the device's program and tells whether it is the one on the screen; the table
  // stays as it is.
  void OveritVDVX09();

  // Opens and closes port number `port` (1 to 9) once, letting pending window events run
  // while it is open. 1 when the port could be opened, 0 when not.
  int TestPortu(int port);

 private:
  // Runs `telo` after the command prologue, unless another device command is running.
  void prikaz(const std::function<void()>& telo);
  // The port test, then the transfer window in direction `smer`. False when the port
  // test failed and no window was shown. `prijatyProgram` receives what a verification
  // read from the device, when it came complete.
  bool prenos(int smer, std::optional<ProgramPodleCisel>* prijatyProgram = nullptr);
  void oznamitVysledekOvereni(const ProgramPodleCisel& zarizeni);

  OknoPrikazu& m_okno;
  Prostredi m_prostredi;
  std::unique_ptr<SerialPort> m_seriovyPort;
  bool m_probiha = false;
};
