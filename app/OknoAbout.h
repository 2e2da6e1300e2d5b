#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

// "O programu ...": the name, the version and credits that rise through a framed window
// like film credits until the operator presses OK. It opens over anything, an edit in
// progress included, and changes nothing.
class OknoAbout : public QDialog {
  Q_OBJECT
 public:
  explicit OknoAbout(QWidget* owner = nullptr);

  // One tick of CasovacTitulku: the credits move up by 15 twips.
  void tik();
  // The top of TextTitulky inside the inner frame, in twips.
  int horniOkraj() const { return m_horniOkraj; }
  // OK, Esc and the close box all end here.
  void done(int vysledek) override;

  QLabel* TextTitulky() const { return m_textTitulky; }
  QLabel* ObrazekSokol() const { return m_obrazekSokol; }
  QPushButton* TlacitkoOK() const { return m_tlacitkoOK; }
  QWidget* RamecekVnitrni() const { return m_ramecekVnitrni; }
  QTimer& CasovacTitulku() { return m_casovacTitulku; }

 private:
  void umistitTitulky();

  int m_horniOkraj;
  QTimer m_casovacTitulku;
  QWidget* m_ramecekVnitrni = nullptr;
  QWidget* m_vyrez = nullptr;
  QLabel* m_textTitulky = nullptr;
  QLabel* m_obrazekSokol = nullptr;
  QPushButton* m_tlacitkoOK = nullptr;
};
