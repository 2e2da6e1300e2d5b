/*
 * Builds the fixed-size main window, its menu bar and its command buttons, and routes their
 * commands through pripojitPrikaz, so a menu entry and its button run the same lambda. The
 * constructor only creates and wires controls. nacist must run afterwards: it resets the firings,
 * notes and configuration, reads the configuration file, and sets the cursor interval and the
 * hint. The Editor shares m_modul, m_stav and the Displej with the window. It receives canvas
 * clicks, cursor timer ticks and, while key preview is on, key presses taken by an
 * application-wide event filter. Closing passes through pozadavekNaZavreni, which settles an open
 * edit and may store the configuration.
 */
#include "app/HlavniOkno.h"
#include "platform/PismoOvladacu.h"

#include "app/Obrazky.h"
#include "app/OknoAbout.h"
#include "app/TlacitkoPrikazu.h"
#include "config/KonfiguracniSoubor.h"
#include "config/PrikazKonfigurace.h"
#include "config/PrikazPortu.h"
#include "device/PrikazyDVX09.h"
#include "display/Geometrie.h"
#include "editor/BlikaniKurzoru.h"
#include "editor/Editor.h"
#include "editor/KodKlavesy.h"
#include "files/PrikazyProgramu.h"
#include "platform/BusyPointer.h"
#include "platform/CanvasWidget.h"
#include "platform/CisliceHorniRady.h"
#include "platform/MessageBoxes.h"
#include "platform/Random.h"
#include "platform/SystemColors.h"
#include "print/FormTisk.h"
#include "state/Aplikace.h"
#include "state/SetriditAPrekreslit.h"
#include "zkouska/OknoZkousky.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {
// Hint that nacist shows when KonfiguraceKDispozici comes back 0.
const QString kNapovedaBezKonfigurace = QStringLiteral(
    "CFG soubor není k dispozici - konfiguraci nebude možné uložit. Vyberte požadovanou pozici "
    "odpalu kliknutím myší na jeho hodnotu.");
// Hint for any other result of reading the configuration.
const QString kNapovedaSKonfiguraci = QStringLiteral(
    "Konfigurace byla úspěšně načtena, nyní vyberte požadovanou pozici odpalu kliknutím myší na "
    "jeho hodnotu.");
}  // namespace

HlavniOkno::HlavniOkno(HlavniModul& modul, Prostredi prostredi, qreal devicePixelRatio)
    : m_modul(modul),
      m_prostredi(prostredi),
      m_displej(std::make_unique<Displej>(SystemColors::fromPalette(), devicePixelRatio)) {
  // Repeating timer: every timeout blinks the cursor once, as connected in pripojitEditor. It is
  // started and stopped through spustitCasovacKurzoru and zastavitCasovacKurzoru.
  m_casovacKurzoru.setSingleShot(false);
  // Controls and menu must exist before the wiring below. pripojitEditor connects to the two
  // canvases, and pripojitPrikaz enables the actions and buttons these calls fill in.
  vytvoritOvladaci();
  vytvoritMenu();
  pripojitEditor();
  pripojitVolbyTrideni();
  // A null button leaves the command on the menu only.
  pripojitPrikaz(m_menuNovyProgram, nullptr, [this] { NovyProgram(); });
  pripojitPrikaz(m_menuOtevritZDisku, m_tlacitkoNahratZDisku,
                 [this] { OtevritProgramZDisku(*this, m_prostredi); });
  pripojitPrikaz(m_menuUlozitNaDisk, m_tlacitkoUlozitNaDisk,
                 [this] { UlozitProgramNaDisk(*this, m_prostredi); });
  pripojitPrikaz(m_menuTiskProgramu, m_tlacitkoTisk, [this] { TiskProgramu(*this, m_prostredi); });
  pripojitPrikaz(m_menuKonfigurace, nullptr, [this] { PrikazKonfigurace(*this, m_prostredi); });
  pripojitPrikaz(m_menuSeriovePorty, nullptr, [this] { PrikazPortu(*this, m_prostredi); });
  // The About window runs no prologue: an edit in progress goes on behind it.
  pripojitPrikaz(m_menuOProgramu, nullptr, [this] { OknoAbout(this).exec(); });
  // The device commands keep the main window's own port for the port test; a child object.
  auto* dvx09 = new PrikazyDVX09(*this, m_prostredi);
  // Loading and storing get both a menu entry and a button; verifying below gets only a menu
  // entry.
  pripojitPrikaz(m_menuNahratZDVX09, m_tlacitkoNahratZDVX09, [dvx09] { dvx09->NahratZDVX09(); });
  pripojitPrikaz(m_menuUlozitDoDVX09, m_tlacitkoUliozitDoDVX09,
                 [dvx09] { dvx09->UlozitDoDVX09(); });
  pripojitPrikaz(m_menuOveritVDVX09, nullptr, [dvx09] { dvx09->OveritVDVX09(); });
  // The first tap records the firing selected before the prologue ends its edit.
  pripojitPrikaz(m_menuZkouskaProgramu, nullptr,
                 [this] { ZkouskaProgramu(*this, m_prostredi, vybranyOdpal()); });
}

// Positions below 1, or at PocetRadku and above, fall back to 1; ZadnaPozice is one of these.
// Otherwise the row's live firing number text is parsed. For example, VybranaPozice 3 with live
// text "12" gives 12, and text that is not an integer gives 0 through QString::toInt.
int HlavniOkno::vybranyOdpal() const {
  const int pozice = m_stav.VybranaPozice;
  if (pozice < 1 || pozice >= PocetRadku) return 1;
  return m_modul.odpaly[pozice].number.live.toInt();
}

HlavniOkno::~HlavniOkno() = default;

// Every control sits at fixed pixel coordinates inside a client area of fixed size 659 x 489. The
// frames are the parents of their canvases and options, so those coordinates are relative to the
// frame.
void HlavniOkno::vytvoritOvladaci() {
  auto* klient = new QWidget(this);
  klient->setFixedSize(659, 489);
  klient->setFont(PismoOvladacu());
  setCentralWidget(klient);

  auto* ramecekHlavni =
      new QGroupBox(QStringLiteral("Naprogramované časy jednotlivých odpalů"), klient);
  ramecekHlavni->setObjectName(QStringLiteral("RamecekPlatnoHlavni"));
  ramecekHlavni->setGeometry(8, 8, 545, 369);
  // This canvas shows the surface the Displej draws the firing times on; clicks on it reach the
  // Editor through pripojitEditor.
  m_platnoHlavni = new CanvasWidget(m_displej->PlatnoHlavni(), ramecekHlavni);
  m_platnoHlavni->setObjectName(QStringLiteral("PlatnoHlavni"));
  m_platnoHlavni->setGeometry(8, 16, 529, 345);
  // A readout whose firing has a note from a show script names it when the pointer rests
  // on it; the display itself stays as it is.
  m_platnoHlavni->setToolTipAt([this](QPoint bod) {
    // A point outside every readout cell gives an empty tool tip; otherwise the note text is shown
    // for the whole cell's rectangle.
    const std::optional<int> pozice = Geometrie::zasahHlavni(bod.x(), bod.y());
    if (!pozice) return CanvasToolTip{};
    return CanvasToolTip{PoznamkaNaPozici(m_modul, *pozice), Geometrie::bunka(*pozice)};
  });

  auto* ramecekSekvence = new QGroupBox(QStringLiteral("Sekvenční interval"), klient);
  ramecekSekvence->setObjectName(QStringLiteral("RamecekPlatnoSekvence"));
  ramecekSekvence->setGeometry(8, 384, 193, 73);
  m_platnoSekvence = new CanvasWidget(m_displej->PlatnoSekvence(), ramecekSekvence);
  m_platnoSekvence->setObjectName(QStringLiteral("PlatnoSekvence"));
  m_platnoSekvence->setGeometry(8, 16, 177, 51);

  m_ramecekTrideni = new QGroupBox(QStringLiteral("Třídění"), klient);
  m_ramecekTrideni->setObjectName(QStringLiteral("RamecekTrideni"));
  m_ramecekTrideni->setGeometry(216, 384, 145, 73);
  m_volbaCisloOdpalu =
      new QRadioButton(QStringLiteral("Třídit dle čísla odpalu"), m_ramecekTrideni);
  m_volbaCisloOdpalu->setObjectName(QStringLiteral("VolbaCisloOdpalu"));
  m_volbaCisloOdpalu->setGeometry(8, 24, 129, 17);
  m_volbaCas = new QRadioButton(QStringLiteral("Třídit dle času"), m_ramecekTrideni);
  m_volbaCas->setObjectName(QStringLiteral("VolbaCas"));
  m_volbaCas->setGeometry(8, 48, 113, 17);

  // Holding a reference to the member pointer lets the loop store each new button straight into
  // its field.
  struct Tlacitko {
    QPushButton*& button;
    const char* name;
    QString caption;
    IkonaTlacitka icon;
    int y;
  };
  // Six buttons in one column. The larger steps (72 to 144 and 200 to 272) leave gaps that
  // separate the device pair, the disk pair and the last two commands.
  const Tlacitko tlacitka[] = {
      {m_tlacitkoNahratZDVX09, "TlacitkoNahratZDVX09", QStringLiteral("Nahrát z DVX09"),
       IkonaTlacitka::NahratZDVX09, 16},
      {m_tlacitkoUliozitDoDVX09, "TlacitkoUliozitDoDVX09", QStringLiteral("Uložit do DVX09"),
       IkonaTlacitka::UlozitDoDVX09, 72},
      {m_tlacitkoNahratZDisku, "TlacitkoNahratZDisku", QStringLiteral("Nahrát z disku"),
       IkonaTlacitka::NahratZDisku, 144},
      {m_tlacitkoUlozitNaDisk, "TlacitkoUlozitNaDisk", QStringLiteral("Uložit na disk"),
       IkonaTlacitka::UlozitNaDisk, 200},
      {m_tlacitkoTisk, "TlacitkoTisk", QStringLiteral("Tisk"), IkonaTlacitka::Tisk, 272},
      {m_tlacitkoKonec, "TlacitkoKonec", QStringLiteral("Konec programu"), IkonaTlacitka::Konec,
       328},
  };
  // Each button is 89 x 49 at x 560. TabFocus keeps a mouse click from taking the keyboard focus
  // away from the canvas, while Tab still reaches the button.
  for (const Tlacitko& t : tlacitka) {
    t.button = new TlacitkoPrikazu(IkonaPrikazu(t.icon), t.caption, klient);
    t.button->setObjectName(QString::fromLatin1(t.name));
    t.button->setGeometry(560, t.y, 89, 49);
    t.button->setFocusPolicy(Qt::TabFocus);
  }

  auto* obrazek = new QLabel(klient);
  obrazek->setObjectName(QStringLiteral("ObrazekLogo"));
  obrazek->setGeometry(376, 400, 262, 46);
  // Drawn at the window's own pixel density so it stays sharp.
  obrazek->setPixmap(DekorativniObrazek(devicePixelRatioF()));

  m_textNapoveda = new QLabel(klient);
  m_textNapoveda->setObjectName(QStringLiteral("TextNapoveda"));
  m_textNapoveda->setGeometry(8, 464, 641, 17);

  // Konec is not wired through pripojitPrikaz: closing runs closeEvent, whose close request
  // settles the edit itself.
  connect(m_tlacitkoKonec, &QPushButton::clicked, this, &QWidget::close);
}

void HlavniOkno::vytvoritMenu() {
  // Adds an action with an object name to find it by, and sets a shortcut only when one is given;
  // the serial ports and About entries pass an empty sequence.
  auto pridat = [this](QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
  };
  QMenu* soubor = menuBar()->addMenu(QStringLiteral("Soubor"));
  soubor->setObjectName(QStringLiteral("MenuSoubor"));
  // Shortcuts are spelled out rather than taken from QKeySequence's standard keys, so
  // they are the same on every platform.
  m_menuNovyProgram = pridat(soubor, "MenuNovyProgram", QStringLiteral("Nový program"),
                             QKeySequence(Qt::CTRL | Qt::Key_N));
  m_menuOtevritZDisku =
      pridat(soubor, "MenuOtevritZDisku", QStringLiteral("Otevřít program z disku ..."),
             QKeySequence(Qt::CTRL | Qt::Key_O));
  m_menuUlozitNaDisk =
      pridat(soubor, "MenuUlozitNaDisk", QStringLiteral("Uložit program na disk ..."),
             QKeySequence(Qt::CTRL | Qt::Key_S));
  m_menuTiskProgramu = pridat(soubor, "MenuTiskProgramu", QStringLiteral("Tisk programu ..."),
                              QKeySequence(Qt::CTRL | Qt::Key_P));
  m_menuKonec =
      pridat(soubor, "MenuKonec", QStringLiteral("Konec"), QKeySequence(Qt::CTRL | Qt::Key_X));

  QMenu* dvx = menuBar()->addMenu(QStringLiteral("DVX09"));
  dvx->setObjectName(QStringLiteral("MenuDVX09"));
  m_menuNahratZDVX09 = pridat(dvx, "MenuNahratZDVX09", QStringLiteral("Nahrát program z DVX09"),
                              QKeySequence(Qt::CTRL | Qt::Key_L));
  m_menuUlozitDoDVX09 = pridat(dvx, "MenuUlozitDoDVX09", QStringLiteral("Uložit program do DVX09"),
                               QKeySequence(Qt::CTRL | Qt::Key_T));
  m_menuOveritVDVX09 = pridat(dvx, "MenuOveritVDVX09", QStringLiteral("Ověřit program v DVX09"),
                              QKeySequence(Qt::CTRL | Qt::Key_K));
  m_menuZkouskaProgramu = pridat(dvx, "MenuZkouskaProgramu", QStringLiteral("Zkouška programu ..."),
                                 QKeySequence(Qt::CTRL | Qt::Key_R));

  QMenu* nastaveni = menuBar()->addMenu(QStringLiteral("Nastavení"));
  nastaveni->setObjectName(QStringLiteral("MenuNastaveni"));
  m_menuKonfigurace = pridat(nastaveni, "MenuKonfigurace", QStringLiteral("Konfigurace..."),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
  m_menuSeriovePorty =
      pridat(nastaveni, "MenuSeriovePorty", QStringLiteral("Sériové porty ..."), {});

  QMenu* napoveda = menuBar()->addMenu(QStringLiteral("Nápověda"));
  napoveda->setObjectName(QStringLiteral("MenuNapoveda"));
  m_menuOProgramu = pridat(napoveda, "MenuOProgramu", QStringLiteral("O programu ..."), {});

  // The Konec entry closes the window just as the Konec button does.
  connect(m_menuKonec, &QAction::triggered, this, &QWidget::close);
}

// A file given at start-up is opened only if the prologue allows it; if the operator stays in
// editing, nothing is opened.
void HlavniOkno::otevritProgram(const QString& cesta) {
  if (!prikazovyProlog()) return;
  OtevritProgramZeSouboru(*this, m_prostredi, cesta);
}

void HlavniOkno::nacist() {
  setWindowTitle(TitulekHlavnihoOkna());
  // The clock's millisecond count is cut to its low 32 bits for the seed.
  m_prostredi.random.seed(static_cast<quint32>(m_prostredi.clock.now().toMSecsSinceEpoch()));
  NastavitVychoziOdpaly(m_modul.odpaly);
  // Notes are not stored anywhere: a new start has none.
  m_modul.poznamky = {};
  NastavitVychoziKonfiguraci(m_modul.konfigurace);
  // The result steers two later steps: 0 picks the no-configuration hint, and only 1 lets the
  // close request store the configuration.
  m_stav.KonfiguraceKDispozici = NactiKonfiguraci(m_modul, m_prostredi);
  m_modul.VybranaTiskarna = QStringLiteral("[NIC]");
  m_displej->VykreslitMrizku();
  m_displej->NastavitZnakovouSadu(m_modul);
  m_stav.FazeBlikani = 0;
  // No position is selected, so vybranyOdpal returns 1 until the operator picks one.
  m_stav.VybranaPozice = ZadnaPozice;
  // This must follow reading the configuration, since the interval comes from its cursor speed
  // entry.
  nastavitIntervalKurzoru();
  m_stav.PotlacitTrideni = false;
  vybratUlozeneTrideni();
  nastavitNapovedu(m_stav.KonfiguraceKDispozici == 0 ? kNapovedaBezKonfigurace
                                                     : kNapovedaSKonfiguraci);
}

// The interval is 500 minus the cursor speed entry, rounded half away from zero by std::lround.
// Speed 150 gives 350 ms; speed 120.5 gives 379.5 and so 380 ms.
void HlavniOkno::nastavitIntervalKurzoru() {
  const double rychlost = m_modul.konfigurace[Polozka::RychlostKurzoru].current.toDouble();
  m_casovacKurzoru.setInterval(static_cast<int>(std::lround(500.0 - rychlost)));
}

QString HlavniOkno::napoveda() const { return m_textNapoveda->text(); }

void HlavniOkno::nastavitNapovedu(const QString& text) { m_textNapoveda->setText(text); }

// The global scope operator reaches the free function that this member's name hides. It sorts and
// redraws with the window's model, display and busy pointer.
void HlavniOkno::SetriditAPrekreslit() {
  ::SetriditAPrekreslit(m_modul, *m_displej, m_prostredi.busy);
}

bool HlavniOkno::prikazovyProlog() {
  // Asks before an open edit is thrown away; the command does not run if the operator
  // stays in editing.
  return m_editor->zrusitEditaci();
}

// Each signal runs its own lambda holding a copy of prikaz, so the menu entry and the button
// behave alike. Both are enabled here, and povolitPrikazyZarizeni may later disable the device
// ones.
void HlavniOkno::pripojitPrikaz(QAction* menu, QPushButton* tlacitko,
                                std::function<void()> prikaz) {
  if (menu) {
    menu->setEnabled(true);
    connect(menu, &QAction::triggered, this, [prikaz] { prikaz(); });
  }
  if (tlacitko) {
    tlacitko->setEnabled(true);
    connect(tlacitko, &QPushButton::clicked, this, [prikaz] { prikaz(); });
  }
}

bool HlavniOkno::pozadavekNaZavreni() {
  // An open edit is settled first (the operator may stay in it); this also stops the
  // blink timer before anything is stored.
  if (!m_editor->zrusitEditaci()) return false;

  // The file is stored only when it was usable at start-up; a failed save lets the
  // operator keep the program open and try closing again.
  if (m_stav.KonfiguraceKDispozici == 1 && UlozKonfiguraci(1, m_modul, m_prostredi) == 0) {
    const MessageBox otazka{
        QStringLiteral("Konfiguraci a editovaný program se bohužel nepodařilo uložit !") +
            QLatin1Char('\r') + QStringLiteral("Chcete program přesto ukočit ?"),
        TitulekZpravy(QStringLiteral(" - konfiguraci se nepodařilo uložit")),
        MessageBox::Buttons::YesNo, MessageBox::Icon::Exclamation};
    // Yes closes even though the configuration was not stored; No keeps the window open.
    return m_prostredi.zpravy.show(otazka) == Answer::Yes;
  }
  return true;
}

// Ignoring the event keeps the window, and with it the program, running.
void HlavniOkno::closeEvent(QCloseEvent* event) {
  if (pozadavekNaZavreni())
    event->accept();
  else
    event->ignore();
}

void HlavniOkno::pripojitEditor() {
  // OknoEditoru is a private base, so this conversion is only possible inside the class.
  OknoEditoru& okno = *this;
  m_editor = std::make_unique<Editor>(m_modul, m_stav, *m_displej, m_prostredi.zpravy, okno);
  // Both canvases forward presses with a tag that tells the Editor which surface was hit.
  connect(m_platnoHlavni, &CanvasWidget::mousePressed, this,
          [this](Qt::MouseButton tlacitko, QPoint bod) {
            m_editor->kliknuti(PlatnoEditoru::Hlavni, tlacitko, bod);
          });
  connect(m_platnoSekvence, &CanvasWidget::mousePressed, this,
          [this](Qt::MouseButton tlacitko, QPoint bod) {
            m_editor->kliknuti(PlatnoEditoru::Sekvence, tlacitko, bod);
          });
  connect(&m_casovacKurzoru, &QTimer::timeout, this,
          [this] { BliknoutKurzorem(m_stav, *m_displej); });
}

void HlavniOkno::spustitCasovacKurzoru() { m_casovacKurzoru.start(); }

void HlavniOkno::zastavitCasovacKurzoru() { m_casovacKurzoru.stop(); }

void HlavniOkno::nastavitNahledKlaves(bool zapnuto) {
  // A repeated call with the same value returns early, so the filter is never installed twice nor
  // removed when absent.
  if (zapnuto == m_nahledKlaves) return;
  m_nahledKlaves = zapnuto;
  // Filtering the whole application sees a key press before the focused control does,
  // whichever control of this window has the focus.
  if (zapnuto)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

void HlavniOkno::zaostritPlatnoHlavni() { m_platnoHlavni->setFocus(Qt::OtherFocusReason); }

// Covers the three device menu entries and both device buttons; the program test entry keeps its
// state.
void HlavniOkno::povolitPrikazyZarizeni(bool povolit) {
  for (QAction* menu : {m_menuNahratZDVX09, m_menuUlozitDoDVX09, m_menuOveritVDVX09})
    menu->setEnabled(povolit);
  for (QPushButton* tlacitko : {m_tlacitkoNahratZDVX09, m_tlacitkoUliozitDoDVX09})
    tlacitko->setEnabled(povolit);
}

namespace {
// Whether the menu bar (or a menu of it) works the keyboard at the moment: after Alt it
// takes the focus, and its arrows, Enter and Esc are its own until it lets go.
bool patriNabidce(const QWidget* widget) {
  // Walks up the parent chain, so a widget inside a menu counts as part of that menu.
  for (; widget; widget = widget->parentWidget())
    if (qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget)) return true;
  return false;
}
}  // namespace

bool HlavniOkno::eventFilter(QObject* cil, QEvent* udalost) {
  // The filter sees events for every object of the application, so it takes only key presses for
  // widgets of this window. Dialogs and other windows get their keys untouched.
  if (m_nahledKlaves && udalost->type() == QEvent::KeyPress && cil->isWidgetType() &&
      static_cast<QWidget*>(cil)->window() == this && !patriNabidce(static_cast<QWidget*>(cil))) {
    const auto* klavesa = static_cast<QKeyEvent*>(udalost);
    // kodKlavesy maps the key, its modifiers and the top-row digit to an editor code; 0 means the
    // editor does not take the key.
    const int kod = kodKlavesy(klavesa->key(), klavesa->modifiers(), cisliceHorniRady(*klavesa));
    // Keys the editor handles are its alone: Enter must not also press a focused button,
    // nor an arrow move the sort option. Other keys reach the controls as usual.
    if (kod != 0) {
      m_editor->klavesa(kod);
      return true;
    }
  }
  // Everything not consumed goes on to its target as usual.
  return QMainWindow::eventFilter(cil, udalost);
}
