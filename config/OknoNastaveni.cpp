/*
 * Builds the settings dialog by hand with fixed geometry, fills its lists and shows the stored
 * configuration through HodnotyNastaveni, then keeps a change flag that decides whether Storno
 * must ask. The change handlers are connected before the values are loaded, so nacist clears what
 * loading set off. A repeating timer makes the "3" of the five-image preview alternate with a
 * blank, at an interval taken from the cursor-speed scroll bar. OK checks the time-out text and
 * only then writes the controls back into Konfigurace; potvrdit, zrusit and reject all close
 * through zavrit, which stops the timer.
 */
#include "config/OknoNastaveni.h"
#include "platform/PismoOvladacu.h"

#include "config/PopisPortu.h"
#include "display/Displej.h"
#include "platform/MessageBoxes.h"
#include "platform/SystemColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// One of the two rectangles around the preview: the outer an outline, the inner a filled
// block, like the cells of the main display.
class Obdelnik : public QWidget {
 public:
  Obdelnik(bool vyplneny, QWidget* parent) : QWidget(parent), m_vyplneny(vyplneny) {}

 protected:
  // The colour is read from the palette at each paint, so the preview frame follows the system
  // colours.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor barva = SystemColors::fromPalette().buttonText;
    if (m_vyplneny) {
      painter.fillRect(rect(), barva);
    } else {
      painter.setPen(barva);
      // A one-pixel pen draws a QRect one pixel wider and taller than the rect, so shrinking it by
      // one on the right and bottom keeps the outline inside the widget: an 89×39 widget gets its
      // outline on columns 0..88 and rows 0..38.
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 private:
  bool m_vyplneny;
};

// The label sits 2 pixels below the given y, beside the 21-pixel list or 19-pixel box that the
// caller places at y itself.
QLabel* napis(const char* nazev, const QString& text, int x, int y, int sirka, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(nazev));
  label->setGeometry(x, y + 2, sirka, 17);
  return label;
}

QComboBox* seznam(const char* nazev, int y, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(nazev));
  combo->setGeometry(96, y, 65, 21);
  return combo;
}

QCheckBox* zaskrtavaciPole(const char* nazev, const QString& text, int y, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(nazev));
  box->setGeometry(16, y, 321, 17);
  return box;
}

// findText gives -1 when the stored value is not among the items, and setCurrentIndex(-1) clears
// the selection: the list then shows nothing and hodnoty() reads an empty text for it.
void vybrat(QComboBox* combo, const QString& polozka) {
  combo->setCurrentIndex(combo->findText(polozka));
}

}  // namespace

// The order matters: the timer and the change handlers are connected before nacist loads the
// values, so loading fires those handlers and nacist must reset their traces afterwards.
OknoNastaveni::OknoNastaveni(Konfigurace& konfigurace, const Displej& displej, MessageBoxes& zpravy,
                             const ProgramDirectory& adresar, QWidget* owner)
    : QDialog(owner),
      m_konfigurace(konfigurace),
      m_displej(displej),
      m_zpravy(zpravy),
      m_adresar(adresar) {
  setObjectName(QStringLiteral("OknoNastaveni"));
  setWindowTitle(QStringLiteral("Nastavení konfigurace"));
  setFixedSize(364, 382);
  setFont(PismoOvladacu());
  m_casovacKurzoru.setSingleShot(false);
  connect(&m_casovacKurzoru, &QTimer::timeout, this, &OknoNastaveni::tikNahledu);
  vytvoritOvladaci();
  pripojitZmeny();
  nacist();
}

void OknoNastaveni::vytvoritOvladaci() {
  auto* komunikace = new QGroupBox(QStringLiteral("Komunikace"), this);
  komunikace->setObjectName(QStringLiteral("RamecekKomunikace"));
  komunikace->setGeometry(8, 8, 185, 177);
  napis("NapisSeriovyPort", QStringLiteral("Sériový port:"), 8, 24, 86, komunikace);
  m_volbaSeriovyPort = seznam("VolbaSeriovyPort", 24, komunikace);
  napis("NapisRychlost", QStringLiteral("Rychlost (baud.):"), 8, 48, 86, komunikace);
  m_volbaRychlost = seznam("VolbaRychlost", 48, komunikace);
  napis("NapisParita", QStringLiteral("Parita:"), 8, 72, 86, komunikace);
  m_volbaParita = seznam("VolbaParita", 72, komunikace);
  napis("NapisDatoveBity", QStringLiteral("Datové bity:"), 8, 96, 86, komunikace);
  m_volbaDatoveBity = seznam("VolbaDatoveBity", 96, komunikace);
  napis("NapisStopBity", QStringLiteral("Stop bity:"), 8, 120, 86, komunikace);
  m_volbaStopBity = seznam("VolbaStopBity", 120, komunikace);
  napis("NapisTimeout", QStringLiteral("Timeout (sek.):"), 8, 144, 86, komunikace);
  m_textTimeout = new QLineEdit(komunikace);
  m_textTimeout->setObjectName(QStringLiteral("TextTimeout"));
  m_textTimeout->setGeometry(96, 144, 25, 19);

  auto* sada = new QGroupBox(QStringLiteral("Znaková sada"), this);
  sada->setObjectName(QStringLiteral("RamecekZnakovaSada"));
  sada->setGeometry(200, 8, 153, 177);
  // Pairs of references to the member pointers: assigning to .first below stores each new button
  // straight into its member. The three buttons share the group box as parent, which makes them
  // mutually exclusive.
  const std::pair<QRadioButton*&, const char*> volby[] = {{m_volbaSegmentovka, "VolbaSegmentovka"},
                                                          {m_volbaFont, "VolbaFont"},
                                                          {m_volbaMatice, "VolbaMatice"}};
  const QString popisky[] = {QStringLiteral("Digitální (segmentovka)"),
                             QStringLiteral("Textový font"), QStringLiteral("Digitální (matice)")};
  for (int i = 0; i < 3; ++i) {
    volby[i].first = new QRadioButton(popisky[i], sada);
    volby[i].first->setObjectName(QString::fromLatin1(volby[i].second));
    volby[i].first->setGeometry(8, 24 + 24 * i, 141, 17);
  }
  napis("NapisRychlostKurzoru", QStringLiteral("Rychlost:"), 8, 102, 48, sada);
  m_volbaRychlostKurzoru = new QScrollBar(Qt::Horizontal, sada);
  m_volbaRychlostKurzoru->setObjectName(QStringLiteral("VolbaRychlostKurzoru"));
  m_volbaRychlostKurzoru->setGeometry(56, 104, 89, 17);
  m_volbaRychlostKurzoru->setRange(NejmensiRychlostKurzoru, NejvetsiRychlostKurzoru);
  m_volbaRychlostKurzoru->setSingleStep(5);
  m_volbaRychlostKurzoru->setPageStep(20);

  auto* vnejsi = new Obdelnik(false, sada);
  vnejsi->setObjectName(QStringLiteral("RamVnejsi"));
  vnejsi->setGeometry(31, 129, 89, 39);
  auto* vnitrni = new Obdelnik(true, sada);
  vnitrni->setObjectName(QStringLiteral("RamVnitrni"));
  vnitrni->setGeometry(34, 132, 84, 34);
  // The five images stand in one row with no gaps: each is 18 px wide except the third, the colon,
  // at 9 px, so 35+18=53, 53+18=71, 71+9=80, 80+18=98.
  const int leve[] = {35, 53, 71, 80, 98};
  for (int i = 0; i < 5; ++i) {
    QLabel* ikonka = new QLabel(sada);
    ikonka->setObjectName(QStringLiteral("Ikonka%1").arg(i + 1));
    ikonka->setGeometry(leve[i], 133, i == 2 ? 9 : 18, 31);
    ikonka->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // m_ikonky[i] is what Ikonka(i + 1) returns, so Ikonka(4) is the label at x 80.
    m_ikonky[i] = ikonka;
  }

  auto* editace = new QGroupBox(QStringLiteral("Editace"), this);
  editace->setObjectName(QStringLiteral("RamecekEditace"));
  editace->setGeometry(8, 192, 345, 121);
  m_volbaPoEnteruDalsi = zaskrtavaciPole(
      "VolbaPoEnteruDalsi", QStringLiteral("Po Enteru přejít na následující pozici"), 24, editace);
  m_volbaPoDopsaniPosledniEnter =
      zaskrtavaciPole("VolbaPoDopsaniPosledniEnter",
                      QStringLiteral("Po dopsání poslední číslice emulovat Enter"), 48, editace);
  m_volbaPoDeleteEnter =
      zaskrtavaciPole("VolbaPoDeleteEnter",
                      QStringLiteral("Po stisknutí klávesy Delete emulovat Enter"), 64, editace);
  m_volbaRusitZmeny = zaskrtavaciPole(
      "VolbaRusitZmeny", QStringLiteral("Automaticky rušit změny (nevyžadovat potvrzení)"), 88,
      editace);

  m_tlacitkoOK = new QPushButton(QStringLiteral("OK"), this);
  m_tlacitkoOK->setObjectName(QStringLiteral("TlacitkoOK"));
  m_tlacitkoOK->setGeometry(80, 336, 73, 25);
  // OK is the default button and Storno is kept from becoming an auto-default one, so Enter ends
  // at potvrdit with its time-out check.
  m_tlacitkoOK->setDefault(true);
  m_tlacitkoStorno = new QPushButton(QStringLiteral("Storno"), this);
  m_tlacitkoStorno->setObjectName(QStringLiteral("TlacitkoStorno"));
  m_tlacitkoStorno->setGeometry(208, 336, 73, 25);
  m_tlacitkoStorno->setAutoDefault(false);
}

void OknoNastaveni::pripojitZmeny() {
  // Every handler below only raises the flag; nacist lowers it once loading is done.
  auto zmena = [this] { ProvedenaZmena = 1; };
  for (QComboBox* combo :
       {m_volbaSeriovyPort, m_volbaRychlost, m_volbaParita, m_volbaDatoveBity, m_volbaStopBity}) {
    // A pick of the item already selected counts as a change too.
    connect(combo, &QComboBox::activated, this, zmena);
    connect(combo, &QComboBox::currentIndexChanged, this, zmena);
  }
  for (QRadioButton* volba : {m_volbaSegmentovka, m_volbaFont, m_volbaMatice}) {
    // clicked also covers a click on the button already checked, which fires no toggled.
    connect(volba, &QRadioButton::clicked, this, zmena);
    // toggled fires for the button turned off as well as for the one turned on; only the latter
    // counts, so the preview is redrawn once per change of style.
    connect(volba, &QRadioButton::toggled, this, [this](bool zapnuta) {
      if (!zapnuta) return;
      ProvedenaZmena = 1;
      NastavitNahled();
    });
  }
  for (QCheckBox* box : {m_volbaPoEnteruDalsi, m_volbaPoDopsaniPosledniEnter, m_volbaPoDeleteEnter,
                         m_volbaRusitZmeny})
    connect(box, &QCheckBox::toggled, this, zmena);
  connect(m_volbaRychlostKurzoru, &QScrollBar::valueChanged, this, [this](int hodnota) {
    ProvedenaZmena = 1;
    m_casovacKurzoru.setInterval(IntervalBlikani(hodnota));
  });
  // textChanged, unlike textEdited, also fires for setText, which is why zmenaTimeoutu needs its
  // UpravaTextu guard.
  connect(m_textTimeout, &QLineEdit::textChanged, this, &OknoNastaveni::zmenaTimeoutu);
  connect(m_tlacitkoOK, &QPushButton::clicked, this, &OknoNastaveni::potvrdit);
  connect(m_tlacitkoStorno, &QPushButton::clicked, this, &OknoNastaveni::zrusit);
}

void OknoNastaveni::nacist() {
  m_volbaSeriovyPort->addItems(PolozkySeriovehoPortu());
  m_volbaRychlost->addItems(PolozkyRychlosti());
  m_volbaParita->addItems(PolozkyParity());
  m_volbaDatoveBity->addItems(PolozkyDatovychBitu());
  m_volbaStopBity->addItems(PolozkyStopBitu());
  // Runs after the items exist and before zobrazit selects the stored port, so the selection made
  // there already updates the list's tooltip.
  popsatPorty();
  // Filling a list selects its first item; the stored values decide below.
  zobrazit(NacistHodnotyNastaveni(m_konfigurace));
  // Setting the controls fired their change handlers: a fresh dialog counts as unchanged.
  FazeNahledu = 0;
  ProvedenaZmena = 0;
  UpravaTextu = false;
  // Started only now, with the values shown; zavrit stops it again.
  m_casovacKurzoru.start();
}

void OknoNastaveni::popsatPorty() {
  // Item i describes port number i + 1.
  for (int i = 0; i < m_volbaSeriovyPort->count(); ++i)
    m_volbaSeriovyPort->setItemData(i, PopisPortu(i + 1, m_adresar), Qt::ToolTipRole);
  // The closed list tells about the port it shows.
  auto popsatVybrany = [this](int i) {
    // With no selection i is -1, itemData then holds no value and the tooltip becomes empty.
    m_volbaSeriovyPort->setToolTip(m_volbaSeriovyPort->itemData(i, Qt::ToolTipRole).toString());
  };
  connect(m_volbaSeriovyPort, &QComboBox::currentIndexChanged, this, popsatVybrany);
  popsatVybrany(m_volbaSeriovyPort->currentIndex());
}

void OknoNastaveni::zobrazit(const HodnotyNastaveni& h) {
  vybrat(m_volbaSeriovyPort, h.port);
  vybrat(m_volbaRychlost, h.rychlost);
  vybrat(m_volbaParita, h.parita);
  vybrat(m_volbaDatoveBity, h.datoveBity);
  vybrat(m_volbaStopBity, h.stopBity);
  m_textTimeout->setText(h.timeout);
  // With no matching style all three buttons stay unchecked and NastavitNahled leaves the labels
  // without images.
  if (h.znakovaSada == Styl::Segmentovka) m_volbaSegmentovka->setChecked(true);
  if (h.znakovaSada == Styl::Font) m_volbaFont->setChecked(true);
  if (h.znakovaSada == Styl::Matice) m_volbaMatice->setChecked(true);
  NastavitNahled();
  // setValue clamps into 0..400, so the interval below comes from the clamped value, not from
  // h.rychlostKurzoru.
  m_volbaRychlostKurzoru->setValue(h.rychlostKurzoru);
  // Set here as well: an unchanged value fires no change.
  m_casovacKurzoru.setInterval(IntervalBlikani(m_volbaRychlostKurzoru->value()));
  m_volbaPoEnteruDalsi->setChecked(h.poEnteruDalsi);
  m_volbaPoDopsaniPosledniEnter->setChecked(h.poDopsaniEnter);
  m_volbaPoDeleteEnter->setChecked(h.poDeleteEnter);
  m_volbaRusitZmeny->setChecked(h.rusitZmeny);
}

HodnotyNastaveni OknoNastaveni::hodnoty() const {
  HodnotyNastaveni h;
  h.port = m_volbaSeriovyPort->currentText();
  h.rychlost = m_volbaRychlost->currentText();
  h.parita = m_volbaParita->currentText();
  h.datoveBity = m_volbaDatoveBity->currentText();
  h.stopBity = m_volbaStopBity->currentText();
  h.timeout = m_textTimeout->text();
  h.znakovaSada = zvolenyStyl();
  h.rychlostKurzoru = m_volbaRychlostKurzoru->value();
  h.poEnteruDalsi = m_volbaPoEnteruDalsi->isChecked();
  h.poDopsaniEnter = m_volbaPoDopsaniPosledniEnter->isChecked();
  h.poDeleteEnter = m_volbaPoDeleteEnter->isChecked();
  h.rusitZmeny = m_volbaRusitZmeny->isChecked();
  return h;
}

std::optional<Styl> OknoNastaveni::zvolenyStyl() const {
  if (m_volbaSegmentovka->isChecked()) return Styl::Segmentovka;
  if (m_volbaFont->isChecked()) return Styl::Font;
  if (m_volbaMatice->isChecked()) return Styl::Matice;
  return std::nullopt;
}

void OknoNastaveni::NastavitNahled() {
  const std::optional<Styl> styl = zvolenyStyl();
  if (!styl) return;
  const ZnakovaSada& s = m_displej.sada(*styl);
  // The labels hold "1", "2", colon, "3", "4" in this order; tikNahledu relies on the "3" being
  // the fourth.
  const QImage* obrazky[] = {&s.cislice(1), &s.cislice(2), &s.dvojtecka(), &s.cislice(3),
                             &s.cislice(4)};
  for (int i = 0; i < 5; ++i) m_ikonky[i]->setPixmap(QPixmap::fromImage(*obrazky[i]));
}

void OknoNastaveni::tikNahledu() {
  const std::optional<Styl> styl = zvolenyStyl();
  // The phase flips on every tick, even with no style chosen: phase 0 shows the "3" and moves to
  // 1, phase 1 shows the blank and moves back to 0.
  const bool cislice = FazeNahledu == 0;
  FazeNahledu = cislice ? 1 : 0;
  if (!styl) return;
  const ZnakovaSada& s = m_displej.sada(*styl);
  Ikonka(4)->setPixmap(QPixmap::fromImage(cislice ? s.cislice(3) : s.mezera()));
}

void OknoNastaveni::zmenaTimeoutu() {
  // Writing the filtered text back comes here again; that nested call has nothing to do.
  if (UpravaTextu) return;
  ProvedenaZmena = 1;
  const QString text = m_textTimeout->text();
  const FiltrovanyTimeout f = FiltrovatTimeout(text, m_textTimeout->cursorPosition());
  if (f.text != text) {
    UpravaTextu = true;
    m_textTimeout->setText(f.text);
    UpravaTextu = false;
  }
  // setText puts the caret at the end, so the filter's position is restored here; when nothing was
  // dropped it is simply set again.
  m_textTimeout->setCursorPosition(f.kurzor);
}

void OknoNastaveni::potvrdit() {
  const QString timeout = m_textTimeout->text();
  const KontrolaTimeoutu kontrola = ZkontrolovatTimeout(timeout);
  // A refused time-out leaves the dialog open with the focus in the box, and nothing is written to
  // Konfigurace.
  if (kontrola != KontrolaTimeoutu::Spravny) {
    const ZpravaTimeoutu zprava = ZpravaOTimeoutu(kontrola, timeout);
    m_zpravy.info(zprava.text, zprava.titulek);
    m_textTimeout->setFocus();
    return;
  }
  // Writes only the values held in memory, then closes as Accepted.
  ZapsatHodnotyNastaveni(hodnoty(), m_konfigurace);
  zavrit(Accepted);
}

void OknoNastaveni::zrusit() {
  // Asks only when some control changed since loading; answering No keeps the dialog open.
  if (ProvedenaZmena == 1 &&
      !m_zpravy.askYesNo(QStringLiteral("Přejete si zrušit provedené změny v konfiguraci a zavřít "
                                        "konfigurační okno ?"),
                         QStringLiteral("Zrušit provedené změny ?")))
    return;
  zavrit(Rejected);
}

void OknoNastaveni::zavrit(DialogCode vysledek) {
  // Stopped before done() so no preview tick runs after the dialog has closed.
  m_casovacKurzoru.stop();
  done(vysledek);
}

void OknoNastaveni::keyPressEvent(QKeyEvent* event) {
  // Only a bare Esc becomes Storno with its question; QDialog's own handling of Esc would end in
  // reject(), which closes without asking.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    zrusit();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Closes as Rejected with no question, whatever ProvedenaZmena holds.
void OknoNastaveni::reject() { zavrit(Rejected); }
