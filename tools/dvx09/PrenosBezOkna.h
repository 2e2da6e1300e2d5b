#pragma once

#include "device/PrenosDat.h"
#include "platform/MessageBoxes.h"

#include <QEventLoop>
#include <QTimer>

class QTextStream;
class SerialPort;

// One transfer of the transfer window's state machine without a window: the same 10 ms
// timer, driven by the event loop of the command-line application. The progress goes to
// standard error when that is a terminal; the outcome, or the one failure, as one line.
class PrenosBezOkna : private OknoPrenosu, private MessageBoxes {
 public:
  PrenosBezOkna(HlavniModul& modul, SerialPort& port, QTextStream& chyby, bool ukazovatPrubeh);

  // Runs the transfer in the direction of SmerPrenosu on the port at `umisteniPortu` until it
  // has ended. True when it completed; false after a port that would not open, a rejected
  // reply, the retry limit, a time-out or Ctrl+C, each already reported.
  bool spustit(const QString& umisteniPortu);

  // The signal (SIGINT, SIGTERM) that cancelled the transfer, or 0.
  int prerusenoSignalem() const { return m_signal; }
  // Timer ticks the transfer took.
  int pocetTiku() const { return m_pocetTiku; }
  // The last status line the transfer set, such as its message of success.
  QString napoveda() const { return m_napoveda; }
  // The device's program, after a verification that received all 25 rows.
  const std::optional<ProgramPodleCisel>& prijatyProgram() const {
    return m_prenos.prijatyProgram();
  }

 private:
  void zobrazitPrubeh(int radek, const QString& textOperace,
                      const QString& textKompletnost) override;
  void nastavitNapovedu(const QString& text) override;
  void nastavitCasovac(bool bezi) override;
  void zpracovatUdalosti() override;
  void zavrit() override;
  Answer show(const MessageBox& box) override;
  void smazatPrubeh();

  QTextStream& m_chyby;
  bool m_ukazovatPrubeh;
  PrenosDat m_prenos;
  QTimer m_casovac;
  QEventLoop m_smycka;
  int m_pocetTiku = 0;
  bool m_zavreno = false;
  bool m_selhal = false;
  bool m_radekPrubehu = false;
  int m_signal = 0;
  QString m_napoveda;
};
