#pragma once

#include "platform/Prostredi.h"

#include <QDialog>

class OknoPrikazu;
class QComboBox;
class QGroupBox;
class QPushButton;

// The print dialog: the operator picks one of the installed printers and prints the
// program on one sheet. It reads keys before its controls: Esc closes it, Enter prints.
class FormTisk : public QDialog {
  Q_OBJECT
 public:
  // Fills the printer list and preselects the printer chosen last, else the default one.
  FormTisk(OknoPrikazu& vlastnik, Prostredi prostredi);

  // Prints on the printer shown in VolbaTiskarna and closes the dialog when it worked;
  // after a failure the dialog stays open for another try.
  void vytisknout();

  QGroupBox* RamecekTiskarna() const { return m_ramecekTiskarna; }
  QComboBox* VolbaTiskarna() const { return m_volbaTiskarna; }
  QPushButton* TlacitkoTisk() const { return m_tlacitkoTisk; }
  QPushButton* TlacitkoStorno() const { return m_tlacitkoStorno; }

  void reject() override;

 protected:
  bool eventFilter(QObject* cil, QEvent* udalost) override;
  void keyPressEvent(QKeyEvent* udalost) override;
  void closeEvent(QCloseEvent* udalost) override;

 private:
  void vytvoritOvladaci();
  void naplnitSeznamTiskaren();
  bool zpracovatKlavesu(QKeyEvent* udalost);
  void povolitTlacitka(bool povolit);
  // A print-out refused before anything reached the printer.
  void odmitnout(const QString& zprava, const QString& predchoziNapoveda);

  OknoPrikazu& m_vlastnik;
  Prostredi m_prostredi;
  bool m_tiskne = false;

  QGroupBox* m_ramecekTiskarna = nullptr;
  QComboBox* m_volbaTiskarna = nullptr;
  QPushButton* m_tlacitkoTisk = nullptr;
  QPushButton* m_tlacitkoStorno = nullptr;
};

// The command "Tisk programu ...": settles an open edit, makes sure a printer is
// installed and shows FormTisk modally over the main window.
void TiskProgramu(OknoPrikazu& okno, Prostredi prostredi);
