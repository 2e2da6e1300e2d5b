#pragma once

#include "display/Displej.h"
#include "editor/OknoEditoru.h"
#include "platform/Prostredi.h"
#include "state/HlavniModul.h"
#include "state/HlavniOknoStav.h"
#include "state/OknoPrikazu.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

class CanvasWidget;
class Editor;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The program's main window: the digit display, the sort options, the command buttons,
// the menu bar and the hint line. The program ends when it closes.
class HlavniOkno : public QMainWindow, public OknoPrikazu, private OknoEditoru {
  Q_OBJECT
 public:
  HlavniOkno(HlavniModul& modul, Prostredi prostredi, qreal devicePixelRatio = 1.0);
  ~HlavniOkno() override;

  // Start-up: builds the shared state, reads the configuration, draws the display and
  // shows the start-up hint. Runs once, before the window is first shown.
  void nacist();
  // The program started with a file (as the file manager starts it): opens it after
  // start-up as "Otevřít program z disku ..." opens a file chosen in its dialog.
  void otevritProgram(const QString& cesta);

  HlavniModul& modul() override { return m_modul; }
  HlavniOknoStav& stav() { return m_stav; }
  Displej& displej() override { return *m_displej; }
  Editor& editor() { return *m_editor; }
  // Whether key presses meant for this window go to the editor first.
  bool nahledKlaves() const { return m_nahledKlaves; }
  QString napoveda() const override;
  void nastavitNapovedu(const QString& text) override;

  void SetriditAPrekreslit() override;
  // The command prologue every command but the About window and the exit runs first:
  // settles an open edit. False when the operator chose to go on editing; the command
  // then ends at once.
  bool prikazovyProlog() override;
  // Enables a command's menu entry and button (either may be null) and runs `prikaz`
  // when either is used. Each subsystem wires its commands through this.
  void pripojitPrikaz(QAction* menu, QPushButton* tlacitko, std::function<void()> prikaz);
  // 500 - entry 8 milliseconds, rounded; the timer stays stopped until an edit starts.
  void nastavitIntervalKurzoru() override;
  void zaostritPlatnoHlavni() override;
  void povolitPrikazyZarizeni(bool povolit) override;
  QWidget* vlastnikOken() override { return this; }

  // Controls, named as the operator knows them; tests drive them directly.
  CanvasWidget* PlatnoHlavni() const { return m_platnoHlavni; }
  CanvasWidget* PlatnoSekvence() const { return m_platnoSekvence; }
  QRadioButton* VolbaCas() const { return m_volbaCas; }
  QRadioButton* VolbaCisloOdpalu() const { return m_volbaCisloOdpalu; }
  QLabel* TextNapoveda() const { return m_textNapoveda; }
  QTimer& CasovacKurzoru() { return m_casovacKurzoru; }

  QAction* MenuNovyProgram() const { return m_menuNovyProgram; }
  QAction* MenuOtevritZDisku() const { return m_menuOtevritZDisku; }
  QAction* MenuUlozitNaDisk() const { return m_menuUlozitNaDisk; }
  QAction* MenuTiskProgramu() const { return m_menuTiskProgramu; }
  QAction* MenuKonec() const { return m_menuKonec; }
  QAction* MenuNahratZDVX09() const { return m_menuNahratZDVX09; }
  QAction* MenuUlozitDoDVX09() const { return m_menuUlozitDoDVX09; }
  QAction* MenuOveritVDVX09() const { return m_menuOveritVDVX09; }
  QAction* MenuZkouskaProgramu() const { return m_menuZkouskaProgramu; }
  QAction* MenuKonfigurace() const { return m_menuKonfigurace; }
  QAction* MenuSeriovePorty() const { return m_menuSeriovePorty; }
  QAction* MenuOProgramu() const { return m_menuOProgramu; }

  QPushButton* TlacitkoNahratZDVX09() const { return m_tlacitkoNahratZDVX09; }
  QPushButton* TlacitkoUliozitDoDVX09() const { return m_tlacitkoUliozitDoDVX09; }
  QPushButton* TlacitkoNahratZDisku() const { return m_tlacitkoNahratZDisku; }
  QPushButton* TlacitkoUlozitNaDisk() const { return m_tlacitkoUlozitNaDisk; }
  QPushButton* TlacitkoTisk() const { return m_tlacitkoTisk; }
  QPushButton* TlacitkoKonec() const { return m_tlacitkoKonec; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* cil, QEvent* udalost) override;

 private:
  void vytvoritOvladaci();
  void vytvoritMenu();
  void pripojitEditor();
  void spustitCasovacKurzoru() override;
  void zastavitCasovacKurzoru() override;
  void nastavitNahledKlaves(bool zapnuto) override;
  void pripojitVolbyTrideni();
  void vybratUlozeneTrideni();
  // The option button of the sort mode in Konfigurace entry 7.
  QRadioButton* volbaUlozenehoTrideni() const;
  void kliknutiNaVolbuTrideni(QRadioButton* volba);
  void NovyProgram();
  // The firing number of the selected position, 1 when none or the sequence interval is.
  int vybranyOdpal() const;
  // The closing request: true when the window may close.
  bool pozadavekNaZavreni();

  HlavniModul& m_modul;
  Prostredi m_prostredi;
  HlavniOknoStav m_stav;
  std::unique_ptr<Displej> m_displej;
  QTimer m_casovacKurzoru;
  std::unique_ptr<Editor> m_editor;
  bool m_nahledKlaves = false;

  CanvasWidget* m_platnoHlavni = nullptr;
  CanvasWidget* m_platnoSekvence = nullptr;
  QGroupBox* m_ramecekTrideni = nullptr;
  QRadioButton* m_volbaCas = nullptr;
  QRadioButton* m_volbaCisloOdpalu = nullptr;
  QLabel* m_textNapoveda = nullptr;

  QAction* m_menuNovyProgram = nullptr;
  QAction* m_menuOtevritZDisku = nullptr;
  QAction* m_menuUlozitNaDisk = nullptr;
  QAction* m_menuTiskProgramu = nullptr;
  QAction* m_menuKonec = nullptr;
  QAction* m_menuNahratZDVX09 = nullptr;
  QAction* m_menuUlozitDoDVX09 = nullptr;
  QAction* m_menuOveritVDVX09 = nullptr;
  QAction* m_menuZkouskaProgramu = nullptr;
  QAction* m_menuKonfigurace = nullptr;
  QAction* m_menuSeriovePorty = nullptr;
  QAction* m_menuOProgramu = nullptr;

  QPushButton* m_tlacitkoNahratZDVX09 = nullptr;
  QPushButton* m_tlacitkoUliozitDoDVX09 = nullptr;
  QPushButton* m_tlacitkoNahratZDisku = nullptr;
  QPushButton* m_tlacitkoUlozitNaDisk = nullptr;
  QPushButton* m_tlacitkoTisk = nullptr;
  QPushButton* m_tlacitkoKonec = nullptr;
};
