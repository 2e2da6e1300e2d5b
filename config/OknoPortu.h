#pragma once

#include "config/PriraditPort.h"
#include "config/SeznamPortu.h"

#include <QDialog>
#include <QSet>
#include <QTimer>

#include <functional>

class MessageBoxes;
class ProgramDirectory;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// "Vovidaridid DVX09 - sériové porty": the computer's serial adapters with their state and
// the numbers COM1 to COM9 with what each opens, so the operator finds which adapter is the
// device's and binds it to a number. The window looks at the system again every second;
// an adapter plugged in meanwhile is highlighted and selected.
class OknoPortu : public QDialog {
  Q_OBJECT
 public:
  // `vybranyPort` is the configured port number, marked in the list of numbers and
  // selected at first. `adresarZarizeni` is the device directory ("/dev").
  OknoPortu(SerialAdapters& adaptery, const ProgramDirectory& adresar, MessageBoxes& zpravy,
            int vybranyPort, QWidget* owner = nullptr,
            QString adresarZarizeni = QStringLiteral("/dev"));

  // One look at the system: the table and the numbers anew, the selections kept.
  void obnovit();
  // Whether the adapter `zarizeni` came while the window was open.
  bool novy(const QString& zarizeni) const { return m_nove.contains(zarizeni); }

  QTableWidget* TabulkaPortu() const { return m_tabulkaPortu; }
  QListWidget* SeznamPrirazeni() const { return m_seznamPrirazeni; }
  QLabel* TextVysvetleni() const { return m_textVysvetleni; }
  QPushButton* TlacitkoPriradit() const { return m_tlacitkoPriradit; }
  QPushButton* TlacitkoZrusitPrirazeni() const { return m_tlacitkoZrusitPrirazeni; }
  QPushButton* TlacitkoZavrit() const { return m_tlacitkoZavrit; }
  QTimer& CasovacObnovy() { return m_casovacObnovy; }

  // The columns of the table.
  enum Sloupec { Zarizeni, StabilniCesta, Popis, Vyrobce, SerioveCislo, Usb, Stav, Porty };

 private:
  void vytvoritOvladace();
  void zmenaVyberu();
  void priradit();
  void zrusitPrirazeni();
  // Runs `krok` until it succeeds or the operator gives up; says why it did not.
  void provest(const std::function<std::optional<ChybaPrirazeni>()>& krok, const QString& zaver);
  // The selected adapter's row, or null.
  const RadekPortu* vybranyRadek() const;
  int vybraneCislo() const;

  SerialAdapters& m_adaptery;
  const ProgramDirectory& m_adresar;
  MessageBoxes& m_zpravy;
  int m_vybranyPort;
  QString m_adresarZarizeni;
  QTimer m_casovacObnovy;

  std::vector<RadekPortu> m_radky;
  std::vector<PrirazeniCom> m_prirazeni;
  QSet<QString> m_pritomna;  // the adapters of the last look
  QSet<QString> m_nove;      // those plugged in since the window opened
  bool m_prvniPohled = true;

  QTableWidget* m_tabulkaPortu = nullptr;
  QListWidget* m_seznamPrirazeni = nullptr;
  QLabel* m_textVysvetleni = nullptr;
  QPushButton* m_tlacitkoPriradit = nullptr;
  QPushButton* m_tlacitkoZrusitPrirazeni = nullptr;
  QPushButton* m_tlacitkoZavrit = nullptr;
};
