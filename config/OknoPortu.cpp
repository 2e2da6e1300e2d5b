/*
 * Shows the serial adapters of the computer in a table and the port numbers COM1 to COM9 in a list
 * with what each opens, and lets the operator bind the selected adapter to the selected number or
 * remove a binding. A one-second timer calls obnovit, which rereads adapters and bindings,
 * rebuilds the table only when a row changed, highlights adapters that appeared while the window
 * was open and keeps the operator's selections. Binding and unbinding go through provest, which
 * stops the timer, offers a retry or reports a failure, then refreshes once and restarts the
 * timer.
 */
#include "config/OknoPortu.h"

#include "device/NazevPortu.h"
#include "files/ZpravaOSelhani.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramDirectory.h"
#include "state/Aplikace.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The background of an adapter plugged in while the window is open.
const QColor kBarvaNoveho(255, 240, 150);

// The texts of one table row in column order; obnovit also compares these lists between two reads
// to decide whether the table must be rebuilt.
QStringList bunkyRadku(const RadekPortu& radek) {
  return QStringList{radek.adapter.device} + PopisAdapteru(radek.adapter) +
         QStringList{StavSDuvodem(radek), radek.porty.join(QStringLiteral(", "))};
}

}  // namespace

OknoPortu::OknoPortu(SerialAdapters& adaptery, const ProgramDirectory& adresar,
                     MessageBoxes& zpravy, int vybranyPort, QWidget* owner, QString adresarZarizeni)
    : QDialog(owner),
      m_adaptery(adaptery),
      m_adresar(adresar),
      m_zpravy(zpravy),
      m_vybranyPort(vybranyPort),
      m_adresarZarizeni(std::move(adresarZarizeni)) {
  setWindowTitle(TitulekZpravy(QStringLiteral(" - sériové porty")));
  vytvoritOvladace();
  // One refresh before the timer starts, so the window opens already filled, with the configured
  // port's adapter selected.
  obnovit();
  // Plugging an adapter in or out shows within a second; nothing is opened to look.
  m_casovacObnovy.setInterval(1000);
  connect(&m_casovacObnovy, &QTimer::timeout, this, &OknoPortu::obnovit);
  m_casovacObnovy.start();
}

void OknoPortu::vytvoritOvladace() {
  auto* rozvrzeni = new QVBoxLayout(this);
  rozvrzeni->addWidget(new QLabel(QStringLiteral("Sériové adaptéry tohoto počítače:"), this));

  m_tabulkaPortu = new QTableWidget(0, 8, this);
  m_tabulkaPortu->setObjectName(QStringLiteral("TabulkaPortu"));
  m_tabulkaPortu->setHorizontalHeaderLabels(
      {QStringLiteral("Zařízení"), QStringLiteral("Stálá cesta"), QStringLiteral("Popis"),
       QStringLiteral("Výrobce"), QStringLiteral("Sériové číslo"), QStringLiteral("USB"),
       QStringLiteral("Stav"), QStringLiteral("Porty")});
  m_tabulkaPortu->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_tabulkaPortu->setSelectionMode(QAbstractItemView::SingleSelection);
  m_tabulkaPortu->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_tabulkaPortu->verticalHeader()->hide();
  m_tabulkaPortu->horizontalHeader()->setStretchLastSection(true);
  m_tabulkaPortu->setMinimumSize(760, 180);
  rozvrzeni->addWidget(m_tabulkaPortu);

  m_textVysvetleni = new QLabel(this);
  m_textVysvetleni->setObjectName(QStringLiteral("TextVysvetleni"));
  m_textVysvetleni->setWordWrap(true);
  rozvrzeni->addWidget(m_textVysvetleni);

  auto* dole = new QHBoxLayout;
  auto* porty = new QVBoxLayout;
  porty->addWidget(
      new QLabel(QStringLiteral("Porty COM1 až COM9 a zařízení, která otevírají:"), this));
  m_seznamPrirazeni = new QListWidget(this);
  m_seznamPrirazeni->setObjectName(QStringLiteral("SeznamPrirazeni"));
  m_seznamPrirazeni->setMinimumHeight(170);
  porty->addWidget(m_seznamPrirazeni);
  dole->addLayout(porty, 1);

  auto* tlacitka = new QVBoxLayout;
  m_tlacitkoPriradit = new QPushButton(this);
  m_tlacitkoPriradit->setObjectName(QStringLiteral("TlacitkoPriradit"));
  m_tlacitkoZrusitPrirazeni = new QPushButton(QStringLiteral("Zrušit přiřazení"), this);
  m_tlacitkoZrusitPrirazeni->setObjectName(QStringLiteral("TlacitkoZrusitPrirazeni"));
  m_tlacitkoZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  m_tlacitkoZavrit->setObjectName(QStringLiteral("TlacitkoZavrit"));
  tlacitka->addWidget(m_tlacitkoPriradit);
  tlacitka->addWidget(m_tlacitkoZrusitPrirazeni);
  tlacitka->addStretch();
  tlacitka->addWidget(m_tlacitkoZavrit);
  dole->addLayout(tlacitka);
  rozvrzeni->addLayout(dole);

#ifdef Q_OS_WIN
  // There the numbers are the system's own ports: nothing to bind.
  m_tlacitkoPriradit->hide();
  m_tlacitkoZrusitPrirazeni->hide();
#endif

  connect(m_tabulkaPortu, &QTableWidget::itemSelectionChanged, this, &OknoPortu::zmenaVyberu);
  connect(m_seznamPrirazeni, &QListWidget::currentRowChanged, this, &OknoPortu::zmenaVyberu);
  connect(m_tlacitkoPriradit, &QPushButton::clicked, this, &OknoPortu::priradit);
  connect(m_tlacitkoZrusitPrirazeni, &QPushButton::clicked, this, &OknoPortu::zrusitPrirazeni);
  // Zavřít just accepts: bindings are made at once by the two buttons, so closing has nothing left
  // to write.
  connect(m_tlacitkoZavrit, &QPushButton::clicked, this, &QDialog::accept);
}

void OknoPortu::obnovit() {
  // The selection is taken by device name and port number before m_radky is replaced, since the
  // row pointer refers to the old read.
  const RadekPortu* vybrany = vybranyRadek();
  QString vybraneZarizeni = vybrany ? vybrany->adapter.device : QString();
  const int cislo = vybraneCislo();

  std::vector<RadekPortu> radky = SeznamPortu(m_adaptery, m_adresar, m_adresarZarizeni);
  // At first the adapter that the configured port opens is selected.
  if (m_prvniPohled)
    for (const RadekPortu& radek : radky)
      if (radek.porty.contains(NazevPortu(m_vybranyPort))) vybraneZarizeni = radek.adapter.device;
  // Only adapters not in the Odpojen state count as present; an unplugged one can stay in the
  // table but not in this set.
  QSet<QString> pritomna;
  for (const RadekPortu& radek : radky)
    if (radek.stav != StavPortu::Odpojen) pritomna.insert(radek.adapter.device);
  // Rows are compared by position, so a changed order counts as a change as well.
  bool zmena = m_prvniPohled || radky.size() != m_radky.size();
  for (std::size_t i = 0; !zmena && i < radky.size(); ++i)
    zmena = bunkyRadku(radky[i]) != bunkyRadku(m_radky[i]) ||
            radky[i].vysvetleni != m_radky[i].vysvetleni;
  if (!m_prvniPohled) {
    for (const QString& zarizeni : pritomna)
      if (!m_pritomna.contains(zarizeni)) {
        // An adapter absent from the previous tick is marked new and selected; with several in one
        // tick, the last one the set yields wins.
        m_nove.insert(zarizeni);
        // The adapter just plugged in is most likely the one the operator is after.
        vybraneZarizeni = zarizeni;
        zmena = true;
      }
  }
  // An adapter no longer present loses its mark, so one plugged in again is highlighted anew.
  m_nove.intersect(pritomna);
  m_pritomna = pritomna;
  m_prvniPohled = false;
  m_radky = std::move(radky);

  // Rebuilt only when something changed, so the operator's scrolling and the tooltips stay.
  if (zmena) {
    // Signals are blocked during the rebuild so clearing and selecting do not call zmenaVyberu on
    // a half-filled table; it is called once at the end instead.
    const QSignalBlocker ticho(m_tabulkaPortu);
    m_tabulkaPortu->clearContents();
    m_tabulkaPortu->setRowCount(static_cast<int>(m_radky.size()));
    for (int r = 0; r < static_cast<int>(m_radky.size()); ++r) {
      const RadekPortu& radek = m_radky[r];
      const QStringList bunky = bunkyRadku(radek);
      const bool novy = m_nove.contains(radek.adapter.device);
      for (int s = 0; s < bunky.size(); ++s) {
        auto* bunka = new QTableWidgetItem(bunky[s]);
        if (novy) {
          bunka->setBackground(kBarvaNoveho);
          QFont pismo = bunka->font();
          pismo.setBold(true);
          bunka->setFont(pismo);
        }
        if (s == Stav && !radek.vysvetleni.isEmpty()) bunka->setToolTip(radek.vysvetleni);
        if (s == Zarizeni && novy) bunka->setToolTip(QStringLiteral("Právě připojený adaptér"));
        m_tabulkaPortu->setItem(r, s, bunka);
      }
      // When the remembered device is gone, no row is selected and the assign button ends up
      // disabled.
      if (radek.adapter.device == vybraneZarizeni) m_tabulkaPortu->selectRow(r);
    }
    m_tabulkaPortu->resizeColumnsToContents();
  }

  m_prirazeni = PrirazeniPortu(m_adresar, m_vybranyPort, m_adresarZarizeni);
  {
    const QSignalBlocker ticho(m_seznamPrirazeni);
    for (const PrirazeniCom& com : m_prirazeni) {
      const int r = com.cislo - 1;
      // Rows are appended, never removed, so a refresh rewrites the texts in place; the appended
      // row is row r only when the numbers arrive as 1, 2, 3 in order.
      if (m_seznamPrirazeni->count() <= r) m_seznamPrirazeni->addItem(QString());
      QListWidgetItem* polozka = m_seznamPrirazeni->item(r);
      polozka->setText(TextPrirazeni(com));
      QFont pismo = polozka->font();
      pismo.setBold(com.vybrany);
      polozka->setFont(pismo);
    }
    // Keeps the operator's choice; with none yet it picks the configured port, or COM1 when that
    // number is below 1: m_vybranyPort 3 gives row 2, 0 gives row 0.
    m_seznamPrirazeni->setCurrentRow(cislo > 0 ? cislo - 1 : std::max(m_vybranyPort, 1) - 1);
  }
  zmenaVyberu();
}

// The pointer points into m_radky and stays valid only until the next obnovit replaces it.
const RadekPortu* OknoPortu::vybranyRadek() const {
  const QList<QTableWidgetItem*> vybrane = m_tabulkaPortu->selectedItems();
  if (vybrane.isEmpty()) return nullptr;
  const int r = vybrane.constFirst()->row();
  return r >= 0 && r < static_cast<int>(m_radky.size()) ? &m_radky[r] : nullptr;
}

// currentRow is -1 with no current row, so 0 means no port is chosen.
int OknoPortu::vybraneCislo() const { return m_seznamPrirazeni->currentRow() + 1; }

void OknoPortu::zmenaVyberu() {
  const RadekPortu* radek = vybranyRadek();
  const int cislo = vybraneCislo();
  m_textVysvetleni->setText(radek ? radek->vysvetleni : QString());
  m_tlacitkoPriradit->setText(QStringLiteral("Přiřadit k ") +
                              (cislo > 0 ? NazevPortu(cislo) : QStringLiteral("COMn")));
  // An unplugged adapter has no device to bind to.
  m_tlacitkoPriradit->setEnabled(radek && radek->stav != StavPortu::Odpojen && cislo > 0);
  // Indexes m_prirazeni by the list row, which holds because obnovit builds the rows from it.
  m_tlacitkoZrusitPrirazeni->setEnabled(cislo > 0 && m_prirazeni[cislo - 1].odkaz);
}

void OknoPortu::priradit() {
  const RadekPortu* radek = vybranyRadek();
  const int cislo = vybraneCislo();
  if (!radek || cislo < 1) return;
  // The target is worked out before provest, whose closing obnovit replaces the row that radek
  // points to.
  const QString cil = CilPrirazeni(m_adaptery, radek->adapter.device);
  provest([&] { return PriraditPort(m_adresar, cislo, cil); },
          QStringLiteral("Port ") + NazevPortu(cislo) + QStringLiteral(" nebyl přiřazen."));
}

void OknoPortu::zrusitPrirazeni() {
  const int cislo = vybraneCislo();
  if (cislo < 1) return;
  provest(
      [&] { return ZrusitPrirazeni(m_adresar, cislo); },
      QStringLiteral("Přiřazení portu ") + NazevPortu(cislo) + QStringLiteral(" nebylo zrušeno."));
}

void OknoPortu::provest(const std::function<std::optional<ChybaPrirazeni>()>& krok,
                        const QString& zaver) {
  // No look at the system while a message waits for the operator.
  m_casovacObnovy.stop();
  for (;;) {
    const std::optional<ChybaPrirazeni> chyba = krok();
    if (!chyba) break;
    // A failure whose chyba flag is false is shown once, with no retry.
    if (!chyba->chyba) {
      m_zpravy.exclamation(TextChybyPrirazeni(*chyba), TitulekZpravy(chyba->pripona));
      break;
    }
    // Yes runs the same step again; No ends with the final notice saying what was not done.
    if (m_zpravy.show(MessageBox{TextChybyPrirazeni(*chyba), TitulekZpravy(chyba->pripona),
                                 MessageBox::Buttons::YesNo, MessageBox::Icon::Exclamation}) ==
        Answer::Yes)
      continue;
    m_zpravy.show(KonecneOznameni(chyba->pripona, zaver));
    break;
  }
  // Refreshed once whatever the outcome, so table and list show the bindings as they now are
  // before the timer resumes.
  obnovit();
  m_casovacObnovy.start();
}
