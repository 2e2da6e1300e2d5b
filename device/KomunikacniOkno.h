#pragma once

#include "device/PrenosDat.h"
#include "platform/Prostredi.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class SerialPort;

// The modal window of one transfer between Odpaly and the device, in the direction of
// SmerPrenosu (a verification reads like a download). It owns its serial port while it is open and
// drives the transfer from a 10 ms timer; the outcome goes to the main window's status line.
class KomunikacniOkno : public QDialog, private OknoPrenosu {
  Q_OBJECT
 public:
  KomunikacniOkno(HlavniModul& modul, Prostredi prostredi,
                  std::function<void(const QString&)> napoveda, QWidget* vlastnik);
  ~KomunikacniOkno() override;

  // Loads the window and runs the transfer modally until the window unloads itself. When
  // the port cannot be opened, reports it and returns without showing the window.
  void spustit();

  // The device's program by firing number after a verification that received all rows.
  const std::optional<ProgramPodleCisel>& prijatyProgram() const {
    return m_prenos->prijatyProgram();
  }

  // Ticks the transfer has taken so far.
  int pocetTiku() const { return m_pocetTiku; }

  QLabel* TextOperace() const { return m_textOperace; }
  QGroupBox* RamecekPrubehu() const { return m_ramecekPrubehu; }
  QWidget* ObdelnikPrubeh() const { return m_obdelnikPrubeh; }
  QLabel* TextKompletnost() const { return m_textKompletnost; }
  QPushButton* TlacitkoStorno() const { return m_tlacitkoStorno; }
  QTimer& Timer_Komunikace() { return m_timer; }

 public slots:
  // Escape and the close box cancel like TlacitkoStorno.
  void reject() override;

 private:
  void zobrazitPrubeh(int radek, const QString& textOperace,
                      const QString& textKompletnost) override;
  void nastavitNapovedu(const QString& text) override;
  void nastavitCasovac(bool bezi) override;
  void zpracovatUdalosti() override;
  void zavrit() override;

  Prostredi m_prostredi;
  std::function<void(const QString&)> m_napoveda;
  std::unique_ptr<SerialPort> m_seriovyPort;
  std::unique_ptr<PrenosDat> m_prenos;
  QTimer m_timer;
  int m_pocetTiku = 0;

  QLabel* m_textOperace = nullptr;
  QGroupBox* m_ramecekPrubehu = nullptr;
  QWidget* m_obdelnikPrubeh = nullptr;
  QLabel* m_textKompletnost = nullptr;
  QPushButton* m_tlacitkoStorno = nullptr;
};

// The width of the progress rectangle after `radek` rows, in pixels: 250.2 twips per row,
// 15 twips to a pixel.
int SirkaPrubehu(int radek);
