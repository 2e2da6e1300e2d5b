#pragma once

#include "device/OvereniProgramu.h"
#include "platform/SerialPort.h"
#include "state/HlavniModul.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class MessageBoxes;
class ProgramDirectory;
class SerialPort;

// What the transfer asks of the window that shows it.
class OknoPrenosu {
 public:
  virtual ~OknoPrenosu() = default;
  // The progress after `radek` of 25 rows: the rectangle's width, TextOperace and
  // TextKompletnost.
  virtual void zobrazitPrubeh(int radek, const QString& textOperace,
                              const QString& textKompletnost) = 0;
  // The main window's status line.
  virtual void nastavitNapovedu(const QString& text) = 0;
  // Timer_Komunikace on or off.
  virtual void nastavitCasovac(bool bezi) = 0;
  // Lets pending window events run (between the two attempts to close the port).
  virtual void zpracovatUdalosti() = 0;
  // Unloads the window.
  virtual void zavrit() = 0;
};

// One complete transfer of the 25 rows of Odpaly to or from the device, as a state machine
// advanced one state per tick of the window's 10 ms timer. Received characters come in
// through the port's notification and are examined only at the next tick.
//
// A verification (SmerOvereni) reads the device like a download but never touches the
// live values: the received rows stay staged until the transfer ends, then the staging
// values are emptied; the complete program received is kept in prijatyProgram().
class PrenosDat : public QObject {
 public:
  PrenosDat(HlavniModul& modul, SerialPort& port, MessageBoxes& zpravy, OknoPrenosu& okno);

  // Loading the window: opens the configured port with the configured line settings and
  // starts the timer in state 0. When the port cannot be opened (another program may have
  // taken it since the port test), says so like the port test and returns false; the
  // window then closes without a transfer.
  bool zahajit(const ProgramDirectory& adresar);
  // The same on a port given by its location (a device path, or what UmisteniPortu gives).
  bool zahajit(const QString& umisteniPortu);

  // One tick of Timer_Komunikace: one state's action, then the time-out check.
  void tik();
  // The port's notification that received characters are waiting.
  void prijato();
  // TlacitkoStorno, or closing the window.
  void storno();

  // The device's program by firing number, once a verification has received all 25 rows;
  // nothing before that and after any other ending.
  const std::optional<ProgramPodleCisel>& prijatyProgram() const { return m_prijatyProgram; }

  int StavPrenosu() const { return m_stavPrenosu; }
  bool casovacBezi() const { return m_casovacBezi; }
  bool ukonceno() const { return m_ukonceno; }

 private:
  void dalsiRadekNacteni();      // D1 to D3
  void zkontrolovatCteni();      // D4
  void dalsiRadekZapisu();       // U1 to U3
  void zkontrolovatPotvrzeni();  // U4
  void zobrazitRadek(const QString& sloveso);
  void odeslat(const QByteArray& pozadavek, int stavOdpovedi);
  void dokoncit(const std::optional<QString>& napoveda);
  void prevzitOverenyProgram();
  void nahlasitChybu();  // state 50
  void vyprselCasovyLimit();
  void zavritPort();
  void ukoncit();
  // Unloads the window; a verification leaves no staged rows behind.
  void zavritOkno();
  bool cteniZeZarizeni() const;
  void nastavitCasovac(bool bezi);
  void portZtracen();
  QString smer() const;

  HlavniModul& m_modul;
  SerialPort& m_port;
  MessageBoxes& m_zpravy;
  OknoPrenosu& m_okno;

  int m_stavPrenosu = 0;
  int m_poradiOdpalu = -1;
  QByteArray m_prijimaciBuffer;
  QByteArray m_prijataOdpoved;
  QByteArray m_ocekavanaOdpoved;
  int m_limitTiku = 0;
  int m_pocitadloTiku = -1;
  int m_limitOpakovani = 10;
  int m_opakovaniOdpalu = 0;
  int m_opakovaniCelkem = 0;
  QString m_stavChyby;
  std::optional<ProgramPodleCisel> m_prijatyProgram;

  bool m_casovacBezi = false;
  bool m_ukonceno = false;
  bool m_portZtracen = false;
};
