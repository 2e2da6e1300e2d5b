/*
 * Builds a fixed-size print dialog and fills its printer list, preselecting the saved choice.
 * Prints when the Tisk button or Enter is used. vytisknout sets m_tiskne, disables both buttons,
 * shows the busy pointer and a hint, and then hands the chosen printer to VytisknoutProgram.
 * Success accepts the dialog. Any other result puts the buttons, pointer and flag back and shows a
 * message, so the operator can try again. While m_tiskne is set, reject, closeEvent and vytisknout
 * itself do nothing. TiskProgramu runs the command prolog and checks that printing is available
 * and a printer is installed before it runs the dialog modally.
 */
#include "print/FormTisk.h"
#include "platform/PismoOvladacu.h"

#include "platform/BusyPointer.h"
#include "platform/MessageBoxes.h"
#include "platform/Printers.h"
#include "platform/Random.h"
#include "print/TextyTisku.h"
#include "print/TiskProgramu.h"
#include "state/Aplikace.h"
#include "state/OknoPrikazu.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>

namespace {

// Same literal as the default of HlavniModul::VybranaTiskarna, meaning no printer has been chosen
// yet.
const QString kNicNevybrano = QStringLiteral("[NIC]");
const QString kTitulekChyby = QStringLiteral(" - chyba !");

}  // namespace

// The dialog's parent is the owner's vlastnikOken(). The environment is held by value in
// m_prostredi.
FormTisk::FormTisk(OknoPrikazu& vlastnik, Prostredi prostredi)
    : QDialog(vlastnik.vlastnikOken()), m_vlastnik(vlastnik), m_prostredi(prostredi) {
  setObjectName(QStringLiteral("FormTisk"));
  setWindowTitle(QStringLiteral("Tisk programu"));
  // The controls must exist before naplnitSeznamTiskaren fills the combo box.
  vytvoritOvladaci();
  naplnitSeznamTiskaren();
}

void FormTisk::vytvoritOvladaci() {
  // Every control is placed by absolute geometry with no layout, so the size must stay fixed for
  // them to fit.
  setFixedSize(372, 126);
  setFont(PismoOvladacu());

  m_ramecekTiskarna = new QGroupBox(QStringLiteral("Tiskárna"), this);
  m_ramecekTiskarna->setObjectName(QStringLiteral("RamecekTiskarna"));
  m_ramecekTiskarna->setGeometry(8, 8, 353, 65);
  m_volbaTiskarna = new QComboBox(m_ramecekTiskarna);
  m_volbaTiskarna->setObjectName(QStringLiteral("VolbaTiskarna"));
  m_volbaTiskarna->setGeometry(16, 24, 321, 21);

  m_tlacitkoTisk = new QPushButton(QStringLiteral("Tisk"), this);
  m_tlacitkoTisk->setObjectName(QStringLiteral("TlacitkoTisk"));
  m_tlacitkoTisk->setGeometry(104, 88, 65, 25);
  m_tlacitkoStorno = new QPushButton(QStringLiteral("Storno"), this);
  m_tlacitkoStorno->setObjectName(QStringLiteral("TlacitkoStorno"));
  m_tlacitkoStorno->setGeometry(200, 88, 65, 25);

  // Enter prints and Esc closes wherever the focus is, so the buttons must not take
  // Enter as a click of their own first.
  for (QPushButton* tlacitko : {m_tlacitkoTisk, m_tlacitkoStorno}) {
    tlacitko->setAutoDefault(false);
    // The filter sees each key press before the button does, so zpracovatKlavesu decides what
    // Enter and Esc mean.
    tlacitko->installEventFilter(this);
  }
  // Keys typed while the combo box has focus also go to zpracovatKlavesu first.
  m_volbaTiskarna->installEventFilter(this);

  connect(m_tlacitkoTisk, &QPushButton::clicked, this, &FormTisk::vytisknout);
  // Storno goes through the overridden reject, which does nothing while m_tiskne is set.
  connect(m_tlacitkoStorno, &QPushButton::clicked, this, &FormTisk::reject);
}

void FormTisk::naplnitSeznamTiskaren() {
  QString hledana = m_vlastnik.modul().VybranaTiskarna;
  const QString vychozi = m_prostredi.tiskarny.defaultPrinter();
  // Example: saved "[NIC]" with a system default printer "X" makes "X" the name searched for. With
  // no default, the name stays "[NIC]".
  if (hledana == kNicNevybrano && !vychozi.isEmpty()) hledana = vychozi;

  m_volbaTiskarna->addItems(m_prostredi.tiskarny.installed());
  // The last entry of that name wins, as the list is filled from the top.
  int vybrana = -1;
  for (int i = 0; i < m_volbaTiskarna->count(); ++i)
    if (m_volbaTiskarna->itemText(i) == hledana) vybrana = i;
  // With nothing chosen and no default, the first printer is taken. A saved name that is no longer
  // installed leaves the index at -1, so currentText() is empty.
  if (hledana == kNicNevybrano && m_volbaTiskarna->count() > 0) vybrana = 0;
  m_volbaTiskarna->setCurrentIndex(vybrana);
}

void FormTisk::vytisknout() {
  // Guards against re-entry: processEvents below can deliver a second Enter while this call is
  // still running.
  if (m_tiskne) return;
  m_tiskne = true;
  // Kept so that odmitnout can restore the hint after a refusal.
  const QString predchoziNapoveda = m_vlastnik.napoveda();
  povolitTlacitka(false);
  m_vlastnik.nastavitNapovedu(QStringLiteral("Probíhá tisk programu ..."));
  m_prostredi.busy.show();
  // The operator sees the disabled buttons and the hint before the printer is busy;
  // m_tiskne keeps Enter, Esc and the close box away meanwhile.
  repaint();
  QCoreApplication::processEvents();

  HlavniModul& modul = m_vlastnik.modul();
  // The choice is stored before the outcome is known, so the next dialog preselects it even after
  // a failure.
  modul.VybranaTiskarna = m_volbaTiskarna->currentText();
  std::unique_ptr<Printer> tiskarna = m_prostredi.tiskarny.makeCurrent(modul.VybranaTiskarna);
  // A null printer means it could not be made current; nothing has been sent to it.
  if (!tiskarna) {
    odmitnout(QStringLiteral("Při tisku došlo k chybě - tiskárnu se nepodařilo inicializovat !"),
              predchoziNapoveda);
    return;
  }

  PrintError chyba;
  const VysledekTisku vysledek =
      VytisknoutProgram(*tiskarna, modul.odpaly, modul.poznamky,
                        TextVytisknuto(m_prostredi.clock.now(), QLocale::system()), chyba);
  // Releases the printer before any dialog closes or message box is shown.
  tiskarna.reset();

  switch (vysledek) {
    case VysledekTisku::Vytisknuto:
      povolitTlacitka(true);
      m_prostredi.busy.restore();
      m_vlastnik.nastavitNapovedu(QStringLiteral("Tisk úspěšně dokončen !"));
      m_tiskne = false;
      // accept() ends exec() in TiskProgramu with the success hint left in place.
      accept();
      return;
    case VysledekTisku::NizkeRozliseni: odmitnout(ZpravaNizkeRozliseni, predchoziNapoveda); return;
    // Unlike odmitnout, the hint is not restored, because the failure came from begin or finish.
    // The busy pointer is restored before the modal message box appears.
    case VysledekTisku::Chyba:
      m_vlastnik.nastavitNapovedu(QStringLiteral("Při tisku došlo k neočekávané chybě !"));
      m_prostredi.busy.restore();
      m_prostredi.zpravy.exclamation(ZpravaChybyTisku(chyba),
                                     TitulekZpravy(QStringLiteral(" - chyba při tisku !")));
      povolitTlacitka(true);
      m_tiskne = false;
      return;
  }
}

// Shared by the failed printer initialisation and the too-low resolution, which both stop before
// the printer's begin.
void FormTisk::odmitnout(const QString& zprava, const QString& predchoziNapoveda) {
  // Nothing was printed, so the hint must not go on claiming that printing runs.
  m_vlastnik.nastavitNapovedu(predchoziNapoveda);
  m_prostredi.busy.restore();
  m_prostredi.zpravy.exclamation(zprava, TitulekZpravy(kTitulekChyby));
  povolitTlacitka(true);
  // The flag is cleared last, after the message box closes, so Enter or Esc pressed during the box
  // cannot act on the dialog.
  m_tiskne = false;
}

void FormTisk::povolitTlacitka(bool povolit) {
  m_tlacitkoTisk->setEnabled(povolit);
  m_tlacitkoStorno->setEnabled(povolit);
}

// Returns true when the key was consumed. Return and the keypad Enter both print. Esc goes through
// reject, so it is ignored while printing.
bool FormTisk::zpracovatKlavesu(QKeyEvent* udalost) {
  switch (udalost->key()) {
    case Qt::Key_Escape: reject(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: vytisknout(); return true;
    default: return false;
  }
}

// Installed on both buttons and the combo box. Events other than handled key presses go on as
// usual.
bool FormTisk::eventFilter(QObject* cil, QEvent* udalost) {
  if (udalost->type() == QEvent::KeyPress && zpracovatKlavesu(static_cast<QKeyEvent*>(udalost)))
    return true;
  return QDialog::eventFilter(cil, udalost);
}

void FormTisk::keyPressEvent(QKeyEvent* udalost) {
  // Covers keys that reach the dialog itself rather than a filtered control.
  if (!zpracovatKlavesu(udalost)) QDialog::keyPressEvent(udalost);
}

void FormTisk::reject() {
  // Also catches QDialog's own Esc handling and the Storno button while printing.
  if (!m_tiskne) QDialog::reject();
}

void FormTisk::closeEvent(QCloseEvent* udalost) {
  // Ignoring the event keeps the window open while a print is running.
  if (m_tiskne)
    udalost->ignore();
  else
    QDialog::closeEvent(udalost);
}

namespace {
// The printing part of the program is missing or broken: printers may well be installed.
QString TextNenactenehoTisku(const PrintingUnavailable& chyba) {
  QStringList moduly;
  // Each module name is quoted, and the names are joined with ", ".
  for (const QString& modul : chyba.modules) moduly << VUvozovkach(modul);
  return QStringLiteral("Tiskovou část programu se nepodařilo načíst (modul ") +
         moduly.join(QStringLiteral(", ")) + QStringLiteral(") - hlášení systému: ") +
         VUvozovkach(chyba.reason) + QStringLiteral(" !");
}
}  // namespace

void TiskProgramu(OknoPrikazu& okno, Prostredi prostredi) {
  // A false prolog ends the command without any message.
  if (!okno.prikazovyProlog()) return;
  // A reason present here means the printing part could not be loaded, whatever printers exist.
  if (const std::optional<PrintingUnavailable> chyba = prostredi.tiskarny.unavailable()) {
    prostredi.zpravy.exclamation(TextNenactenehoTisku(*chyba), TitulekZpravy(kTitulekChyby));
    return;
  }
  // The dialog is shown only when at least one printer is listed.
  if (prostredi.tiskarny.installed().isEmpty()) {
    prostredi.zpravy.exclamation(
        QStringLiteral("V tomto počítači nebyla nalezena žádná nainstalovaná tiskárna !"),
        TitulekZpravy(kTitulekChyby));
    return;
  }
  FormTisk form(okno, prostredi);
  // exec() blocks until accept or reject. The dialog lives on the stack, so it ends with this
  // call.
  form.exec();
}
