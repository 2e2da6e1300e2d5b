#pragma once

#include "config/HodnotyNastaveni.h"

#include <QDialog>
#include <QTimer>

#include <array>

class Displej;
class MessageBoxes;
class ProgramDirectory;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The settings dialog: the serial line, the reply time-out, the digit style with a live
// preview, the cursor speed and the editing switches. It is built and loaded anew at
// every opening; OK writes the current values of Konfigurace, nothing reaches the disk
// before exit. The preview shows the main window's own digit images.
class OknoNastaveni : public QDialog {
  Q_OBJECT
 public:
  // `adresar` is where the port links live, for the port list's tooltips.
  OknoNastaveni(Konfigurace& konfigurace, const Displej& displej, MessageBoxes& zpravy,
                const ProgramDirectory& adresar, QWidget* owner = nullptr);

  // What the controls show now, as plain values.
  HodnotyNastaveni hodnoty() const;

  // Shows the chosen style's "1", "2", colon, "3" and "4"; with no style chosen it
  // changes nothing.
  void NastavitNahled();
  // One tick of the preview timer: the "3" and the blank take turns.
  void tikNahledu();

  // 1 once any control has been changed since the dialog loaded.
  int ProvedenaZmena = 0;
  // The next tick shows the digit when 0, the blank when 1.
  int FazeNahledu = 0;
  // Set only while the time-out filter writes the filtered text back.
  bool UpravaTextu = false;

  QComboBox* VolbaSeriovyPort() const { return m_volbaSeriovyPort; }
  QComboBox* VolbaRychlost() const { return m_volbaRychlost; }
  QComboBox* VolbaParita() const { return m_volbaParita; }
  QComboBox* VolbaDatoveBity() const { return m_volbaDatoveBity; }
  QComboBox* VolbaStopBity() const { return m_volbaStopBity; }
  QLineEdit* TextTimeout() const { return m_textTimeout; }
  QRadioButton* VolbaSegmentovka() const { return m_volbaSegmentovka; }
  QRadioButton* VolbaFont() const { return m_volbaFont; }
  QRadioButton* VolbaMatice() const { return m_volbaMatice; }
  QScrollBar* VolbaRychlostKurzoru() const { return m_volbaRychlostKurzoru; }
  // The preview images, 1..5.
  QLabel* Ikonka(int i) const { return m_ikonky.at(i - 1); }
  QCheckBox* VolbaPoEnteruDalsi() const { return m_volbaPoEnteruDalsi; }
  QCheckBox* VolbaPoDopsaniPosledniEnter() const { return m_volbaPoDopsaniPosledniEnter; }
  QCheckBox* VolbaPoDeleteEnter() const { return m_volbaPoDeleteEnter; }
  QCheckBox* VolbaRusitZmeny() const { return m_volbaRusitZmeny; }
  QPushButton* TlacitkoOK() const { return m_tlacitkoOK; }
  QPushButton* TlacitkoStorno() const { return m_tlacitkoStorno; }
  QTimer& CasovacKurzoru() { return m_casovacKurzoru; }

 protected:
  // Esc is Storno, with its question; the close box discards without asking.
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void vytvoritOvladaci();
  void pripojitZmeny();
  void nacist();
  void popsatPorty();
  void zobrazit(const HodnotyNastaveni& h);
  void zmenaTimeoutu();
  void potvrdit();
  void zrusit();
  void zavrit(DialogCode vysledek);
  std::optional<Styl> zvolenyStyl() const;

  Konfigurace& m_konfigurace;
  const Displej& m_displej;
  MessageBoxes& m_zpravy;
  const ProgramDirectory& m_adresar;
  QTimer m_casovacKurzoru;

  QComboBox* m_volbaSeriovyPort = nullptr;
  QComboBox* m_volbaRychlost = nullptr;
  QComboBox* m_volbaParita = nullptr;
  QComboBox* m_volbaDatoveBity = nullptr;
  QComboBox* m_volbaStopBity = nullptr;
  QLineEdit* m_textTimeout = nullptr;
  QRadioButton* m_volbaSegmentovka = nullptr;
  QRadioButton* m_volbaFont = nullptr;
  QRadioButton* m_volbaMatice = nullptr;
  QScrollBar* m_volbaRychlostKurzoru = nullptr;
  std::array<QLabel*, 5> m_ikonky{};
  QCheckBox* m_volbaPoEnteruDalsi = nullptr;
  QCheckBox* m_volbaPoDopsaniPosledniEnter = nullptr;
  QCheckBox* m_volbaPoDeleteEnter = nullptr;
  QCheckBox* m_volbaRusitZmeny = nullptr;
  QPushButton* m_tlacitkoOK = nullptr;
  QPushButton* m_tlacitkoStorno = nullptr;
};
