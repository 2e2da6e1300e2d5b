#pragma once

#include "app/Prostredi.h"

#include <QObject>

#include <memory>

class HlavniOkno;
class SerialPort;

// The main window's two device commands, "Nahrát program z DVX09" and "Uložit program do
// DVX09", with the main window's own serial port for the port test that precedes them.
class PrikazyDVX09 : public QObject {
 public:
  PrikazyDVX09(HlavniOkno& okno, Prostredi prostredi);
  ~PrikazyDVX09() override;

  void NahratZDVX09();
  void UlozitDoDVX09();

  // Opens and closes port number `port` (1 to 9) once, letting pending window events run
  // while it is open. 1 when the port could be opened, 0 when not.
  int TestPortu(int port);

 private:
  void prenos(int smer);
  void povolitPrikazy(bool povolit);

  HlavniOkno& m_okno;
  Prostredi m_prostredi;
  std::unique_ptr<SerialPort> m_seriovyPort;
  bool m_probiha = false;
};
