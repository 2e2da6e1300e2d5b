/*
 * A modal dialog that runs the program's firings against a show clock, optionally with music, and
 * lets the user record firing times by tapping. Key presses are caught by an application-wide
 * event filter, timed through CasUdalosti, and turned into start/pause, step, tap or undo actions
 * on m_zkouska. Each action then calls obnovit, which reads the clock once and updates the digit
 * clock, the music strip and the changed table rows; a frame timer repeats this only while the
 * clock runs. Loading music creates a player and a decoder whose callbacks fill the envelope and
 * attach the player to the clock. odebratHudbu detaches them and defers their deletion. On close,
 * any taps can be taken over into the program.
 */
#include "zkouska/OknoZkousky.h"

#include "platform/FileDialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageBoxes.h"
#include "platform/MonotonicClock.h"
#include "platform/PismoOvladacu.h"
#include "state/Aplikace.h"
#include "state/OknoPrikazu.h"
#include "zkouska/CasZkousky.h"
#include "zkouska/CiferniHodiny.h"
#include "zkouska/PasHudby.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace {
const QString kTitulek = QStringLiteral("Vovidaridid DVX09 - zkouška programu");
// Pairs of a description and semicolon-separated patterns, all joined by '|'.
const QString kFiltrHudby = QStringLiteral(
    "Hudba (*.wav, *.flac, *.ogg, *.mp3) |*.wav;*.flac;*.ogg;*.mp3|"
    "Všechny soubory (*.*) |*.*");

// The next firing shows its countdown, e.g. 1230 ms gives "další, za 00:01:23".
QString TextStavu(StavOdpalu stav, qint64 odpocet) {
  switch (stav) {
    case StavOdpalu::Ceka: return QStringLiteral("čeká");
    case StavOdpalu::Dalsi: return QStringLiteral("další, za ") + TextCasu(odpocet);
    case StavOdpalu::Vystreleno: return QStringLiteral("vystřeleno");
    case StavOdpalu::Nevystreli: return QStringLiteral("nevystřelí");
  }
  return {};
}

// Blinking overrides the colour of every state.
QColor BarvaRadku(StavOdpalu stav, bool blika) {
  if (blika) return QColor(255, 220, 0);
  switch (stav) {
    case StavOdpalu::Dalsi: return QColor(200, 240, 200);
    case StavOdpalu::Vystreleno: return QColor(215, 215, 215);
    case StavOdpalu::Nevystreli: return QColor(250, 210, 210);
    default: return QColor(255, 255, 255);
  }
}
}  // namespace

// The rehearsal is built from the program's firings, the number of the first firing to tap and the
// monotonic clock. The filter is installed before the first refresh, and the table is filled
// before obnovit indexes its rows.
OknoZkousky::OknoZkousky(OknoPrikazu& vlastnik, Prostredi prostredi, int prvniKlepnuti)
    : QDialog(vlastnik.vlastnikOken()),
      m_vlastnik(vlastnik),
      m_prostredi(prostredi),
      m_zkouska(vlastnik.modul().odpaly, prvniKlepnuti, prostredi.monotonniHodiny) {
  setWindowTitle(kTitulek);
  setModal(true);
  vytvoritOvladaci();
  m_snimky.setTimerType(Qt::PreciseTimer);
  // Frame interval from the screen's refresh rate: 60 Hz gives 17 ms and 144 Hz gives 7 ms,
  // clamped to 5 to 50 ms. With no screen or a rate of 0, 60 Hz is assumed.
  const qreal obnova = screen() ? screen()->refreshRate() : 60.0;
  m_snimky.setInterval(std::clamp(qRound(1000.0 / (obnova > 0 ? obnova : 60.0)), 5, 50));
  connect(&m_snimky, &QTimer::timeout, this, &OknoZkousky::obnovit);
  // The rehearsal's keys reach it whichever control has the focus.
  qApp->installEventFilter(this);
  prekreslitSeznam();
  obnovit();
}

OknoZkousky::~OknoZkousky() {
  // The filter is application-wide, so it must go with the window.
  qApp->removeEventFilter(this);
  // Detaching clears the clock's callbacks on the player, which point at the clock.
  m_zkouska.hodiny().pripojitHudbu(nullptr, 0);
}

void OknoZkousky::vytvoritOvladaci() {
  setFont(PismoOvladacu());
  setFixedSize(620, 582);

  // The digit images follow the display style chosen in the module's configuration.
  m_platnoCas = new CiferniHodiny(
      StylZKonfigurace(m_vlastnik.modul().konfigurace[Polozka::ZnakovaSada].current), this);
  m_platnoCas->setObjectName(QStringLiteral("PlatnoCas"));
  m_platnoCas->setGeometry(8, 8, 604, 78);

  auto tlacitko = [this](const QString& text, const char* jmeno, int x) {
    auto* t = new QPushButton(text, this);
    t->setObjectName(QString::fromLatin1(jmeno));
    t->setGeometry(x, 94, 81, 25);
    // Enter is the tap, not a press of the default button.
    t->setAutoDefault(false);
    return t;
  };
  m_tlacitkoStart = tlacitko(QStringLiteral("Start"), "TlacitkoStart", 8);
  m_tlacitkoZastavit = tlacitko(QStringLiteral("Zastavit"), "TlacitkoZastavit", 96);
  m_tlacitkoMinus = tlacitko(QStringLiteral("−0,05 s"), "TlacitkoMinus", 184);
  m_tlacitkoPlus = tlacitko(QStringLiteral("+0,05 s"), "TlacitkoPlus", 272);
  m_tlacitkoHudba = tlacitko(QStringLiteral("Hudba ..."), "TlacitkoHudba", 360);
  m_volbaZapis = new QCheckBox(QStringLiteral("&Zápis klepáním"), this);
  m_volbaZapis->setObjectName(QStringLiteral("VolbaZapisKlepanim"));
  m_volbaZapis->setGeometry(456, 98, 156, 17);

  m_textHudba = new QLabel(this);
  m_textHudba->setObjectName(QStringLiteral("TextHudba"));
  m_textHudba->setGeometry(8, 128, 604, 17);
  m_napisZacatek = new QLabel(QStringLiteral("Hudba začíná v čase"), this);
  m_napisZacatek->setObjectName(QStringLiteral("NapisZacatekHudby"));
  m_napisZacatek->setGeometry(8, 152, 120, 17);
  m_textZacatek = new QLineEdit(TextCasu(0), this);
  m_textZacatek->setObjectName(QStringLiteral("TextZacatekHudby"));
  m_textZacatek->setGeometry(130, 149, 80, 21);
  m_platnoHudby = new PasHudby(this);
  m_platnoHudby->setObjectName(QStringLiteral("PlatnoHudby"));
  m_platnoHudby->setGeometry(8, 176, 604, 60);
  ukazatHudbu(false);

  m_volbaOdpaly = new QTableWidget(0, 3, this);
  m_volbaOdpaly->setObjectName(QStringLiteral("VolbaOdpaly"));
  m_volbaOdpaly->setGeometry(8, 244, 604, 298);
  m_volbaOdpaly->setHorizontalHeaderLabels(
      {QStringLiteral("Odpal"), QStringLiteral("Čas"), QStringLiteral("Stav")});
  m_volbaOdpaly->verticalHeader()->setVisible(false);
  m_volbaOdpaly->horizontalHeader()->setStretchLastSection(true);
  m_volbaOdpaly->setColumnWidth(0, 70);
  m_volbaOdpaly->setColumnWidth(1, 110);
  m_volbaOdpaly->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_volbaOdpaly->setSelectionMode(QAbstractItemView::NoSelection);
  m_volbaOdpaly->setFocusPolicy(Qt::NoFocus);

  m_textStav = new QLabel(this);
  m_textStav->setObjectName(QStringLiteral("TextStav"));
  m_textStav->setGeometry(8, 552, 510, 17);
  m_tlacitkoZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  m_tlacitkoZavrit->setObjectName(QStringLiteral("TlacitkoZavrit"));
  m_tlacitkoZavrit->setGeometry(531, 548, 81, 25);
  m_tlacitkoZavrit->setAutoDefault(false);

  connect(m_tlacitkoStart, &QPushButton::clicked, this, &OknoZkousky::spustitNeboPozastavit);
  connect(m_tlacitkoZastavit, &QPushButton::clicked, this, &OknoZkousky::zastavit);
  connect(m_tlacitkoMinus, &QPushButton::clicked, this, [this] { posunout(-KrokCasuMs); });
  connect(m_tlacitkoPlus, &QPushButton::clicked, this, [this] { posunout(KrokCasuMs); });
  connect(m_tlacitkoHudba, &QPushButton::clicked, this, &OknoZkousky::vybratHudbu);
  connect(m_volbaZapis, &QCheckBox::toggled, this,
          [this](bool zapnuto) { m_zkouska.nastavitZapisKlepanim(zapnuto); });
  connect(m_tlacitkoZavrit, &QPushButton::clicked, this, &OknoZkousky::reject);
  connect(m_textZacatek, &QLineEdit::editingFinished, this, &OknoZkousky::zacatekHudbyZadan);
  // A click on the strip moves the clock to the clicked show time; obnovit is called at once
  // because the frame timer may be stopped.
  m_platnoHudby->kliknuti = [this](qint64 cas) {
    m_zkouska.hodiny().nastavit(cas);
    obnovit();
  };
}

// True only between a player's load report and the next failure or removal.
bool OknoZkousky::maHudbu() const { return m_hudbaNactena; }

void OknoZkousky::obnovit() {
  // The clock is read once per refresh, so the clock, the strip and every row show the same
  // moment.
  const qint64 t = m_zkouska.cas();
  m_platnoCas->nastavitCas(TextCasu(t).remove(QLatin1Char(':')));
  m_platnoHudby->nastavitCas(t);
  const auto& odpaly = m_zkouska.odpaly();
  for (std::size_t i = 0; i < odpaly.size(); ++i) {
    const StavOdpalu stav = m_zkouska.stav(i, t);
    const bool blika = m_zkouska.blika(i, t);
    const int radek = static_cast<int>(i);
    // The next firing's countdown changes every frame, so its text is rewritten each time; e.g. a
    // firing at 10 s and t = 8.5 s gives "další, za 00:01:50". Other rows change only when their
    // state or blinking does.
    if (stav == StavOdpalu::Dalsi)
      m_volbaOdpaly->item(radek, 2)->setText(TextStavu(stav, odpaly[i].cas - t));
    if (m_zobrazeneStavy[i] == std::make_pair(stav, blika)) continue;
    m_zobrazeneStavy[i] = {stav, blika};
    m_volbaOdpaly->item(radek, 2)->setText(TextStavu(stav, odpaly[i].cas - t));
    for (int sloupec = 0; sloupec < 3; ++sloupec)
      m_volbaOdpaly->item(radek, sloupec)->setBackground(BarvaRadku(stav, blika));
  }
  // The clock may have stopped by itself at the end of the show's range.
  if (!m_zkouska.hodiny().bezi() && m_snimky.isActive()) nastavitBeh();
}

void OknoZkousky::prekreslitSeznam() {
  const auto& odpaly = m_zkouska.odpaly();
  m_volbaOdpaly->setRowCount(static_cast<int>(odpaly.size()));
  // The rows were just recreated, so the cache of shown states starts again with one entry per
  // firing for obnovit to compare against.
  m_zobrazeneStavy.assign(odpaly.size(), {StavOdpalu::Ceka, true});
  std::vector<qint64> znacky;
  for (std::size_t i = 0; i < odpaly.size(); ++i) {
    const int radek = static_cast<int>(i);
    const OdpalZkousky& odpal = odpaly[i];
    auto bunka = [&](int sloupec, const QString& text) {
      auto* polozka = new QTableWidgetItem(text);
      QFont pismo = polozka->font();
      // Tapped firings are bold in all three columns.
      pismo.setBold(odpal.klepnuto);
      polozka->setFont(pismo);
      m_volbaOdpaly->setItem(radek, sloupec, polozka);
    };
    bunka(0, CisloOdpalu(odpal.cislo) + QLatin1Char('.'));
    bunka(1, TextCasu(odpal.cas) + (odpal.klepnuto ? QStringLiteral(" (klepnuto)") : QString()));
    bunka(2, QString());
    znacky.push_back(odpal.cas);
  }
  // The firing times become the markers on the music strip.
  m_platnoHudby->nastavitZnacky(std::move(znacky));
}

// Returns whether the key was used; both Enter keys tap at the moment the key was pressed, not
// when it is handled.
bool OknoZkousky::klavesa(int key, qint64 okamzik) {
  switch (key) {
    case Qt::Key_Space: spustitNeboPozastavit(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: klepnout(okamzik); return true;
    case Qt::Key_Backspace: vratitKlepnuti(); return true;
    case Qt::Key_Left: posunout(-KrokCasuMs); return true;
    case Qt::Key_Right: posunout(KrokCasuMs); return true;
    default: return false;
  }
}

// The filter sees events for every object in the application; only key events aimed at widgets
// inside this dialog are handled.
bool OknoZkousky::eventFilter(QObject* cil, QEvent* udalost) {
  const bool stisk = udalost->type() == QEvent::KeyPress;
  if ((stisk || udalost->type() == QEvent::KeyRelease) && cil->isWidgetType() &&
      static_cast<QWidget*>(cil)->window() == this) {
    auto* klavesa = static_cast<QKeyEvent*>(udalost);
    // Every key event teaches the offset between the event timestamps and our clock.
    const qint64 okamzik =
        m_casUdalosti.okamzik(klavesa->timestamp(), m_prostredi.monotonniHodiny.now());
    // Releases only refine the offset of the event clock; they trigger no action.
    if (!stisk) return QDialog::eventFilter(cil, udalost);
    // The start of the music is typed in its field: there the editing keys are the
    // field's own and Enter confirms the time.
    if (cil == m_textZacatek && klavesa->key() != Qt::Key_Space) {
      if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
        zacatekHudbyZadan();
        // The focus leaves the field so that the next Enter taps again.
        setFocus(Qt::OtherFocusReason);
        return true;
      }
      return QDialog::eventFilter(cil, udalost);
    }
    // Alt+Z is the check box's mnemonic; taken here too where the window system does not
    // deliver it as a shortcut.
    if (klavesa->key() == Qt::Key_Z && klavesa->modifiers() == Qt::AltModifier) {
      m_volbaZapis->toggle();
      return true;
    }
    // Any modifier other than Shift or the keypad, such as Ctrl or Alt, leaves the key to normal
    // handling, e.g. Ctrl+Left.
    if (klavesa->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
      return QDialog::eventFilter(cil, udalost);
    // this-> is needed because the local event pointer klavesa hides the method of the same name.
    if (this->klavesa(klavesa->key(), okamzik)) return true;
  }
  return QDialog::eventFilter(cil, udalost);
}

void OknoZkousky::spustitNeboPozastavit() {
  m_zkouska.spustitNeboPozastavit();
  // The button label and frame timer follow the clock's new running state.
  nastavitBeh();
  obnovit();
}

void OknoZkousky::posunout(qint64 ms) {
  m_zkouska.posunout(ms);
  obnovit();
}

void OknoZkousky::zastavit() {
  m_zkouska.zastavit();
  nastavitBeh();
  obnovit();
}

void OknoZkousky::nastavitBeh() {
  const bool bezi = m_zkouska.hodiny().bezi();
  m_tlacitkoStart->setText(bezi ? QStringLiteral("Pauza") : QStringLiteral("Start"));
  // The display is redrawn at the screen's rate only while the clock runs.
  if (bezi)
    m_snimky.start();
  else
    m_snimky.stop();
}

// The moment of the key press is passed on, and the outcome chooses the message. For a recorded
// tap, the last entry gives the firing number and its "mmssdd" time, shown as mm:ss:dd.
void OknoZkousky::klepnout(qint64 okamzik) {
  switch (m_zkouska.klepnout(okamzik)) {
    case Zkouska::Klepnuti::Zapsano: {
      const auto& [cislo, cas] = m_zkouska.klepnuti().back();
      prekreslitSeznam();
      obnovit();
      zobrazitStav(QStringLiteral("Odpal %1 zaznamenán v čase %2.")
                       .arg(CisloOdpalu(cislo), TextCasu(*CasOdpaluMs(cas))));
      break;
    }
    case Zkouska::Klepnuti::Vypnuto:
      zobrazitStav(QStringLiteral("Pro zápis klepáním zapněte volbu „Zápis klepáním“."));
      break;
    case Zkouska::Klepnuti::Nebezi:
      zobrazitStav(QStringLiteral("Klepnutí se zapisují jen za běhu hodin."));
      break;
    case Zkouska::Klepnuti::ZaPoslednim:
      zobrazitStav(QStringLiteral("Odpal 24 je již zaznamenán, další klepnutí nelze zapsat."));
      break;
  }
}

void OknoZkousky::vratitKlepnuti() {
  // Nothing happens when there was no tap to undo; otherwise the list is rebuilt with that
  // firing's old time.
  if (const auto cislo = m_zkouska.vratitKlepnuti()) {
    prekreslitSeznam();
    obnovit();
    zobrazitStav(QStringLiteral("Klepnutí odpalu %1 bylo vráceno.").arg(CisloOdpalu(*cislo)));
  }
}

void OknoZkousky::zobrazitStav(const QString& text) { m_textStav->setText(text); }

void OknoZkousky::vybratHudbu() {
  const auto cesta =
      m_prostredi.dialogyHudby.open(QStringLiteral("Hudba ke zkoušce programu"), kFiltrHudby);
  if (cesta) nacistHudbu(*cesta);
}

void OknoZkousky::nacistHudbu(const QString& cesta) {
  // The old music goes first. The failure flag is cleared so that this file's failure is reported
  // once.
  odebratHudbu();
  m_souborHudby = cesta;
  m_chybaHudbyOznamena = false;
  // A reason here means no music backend is available; no player is created.
  if (const auto proc = m_prostredi.hudba.unavailable()) {
    hudbaSelhala(cesta, *proc);
    return;
  }
  m_prehravac = m_prostredi.hudba.createPlayer();
  m_dekoder = m_prostredi.hudba.createDecoder();
  if (!m_prehravac || !m_dekoder) {
    hudbaSelhala(cesta, QStringLiteral("přehrávač není k dispozici"));
    return;
  }
  m_prehravac->onLoaded = [this](qint64 delka) { hudbaNactena(delka); };
  // cesta is captured by value, so the message names the file this player was loading.
  m_prehravac->onFailed = [this, cesta](const QString& duvod) { hudbaSelhala(cesta, duvod); };
  m_dekoder->onBlock = [this](qint64 start, int rate, int kanaly, SampleFormat format,
                              const void* data, int snimky) {
    m_obalka.pridat(start, rate, kanaly, format, data, snimky);
  };
  // The decoder's final length fixes the envelope's length, and the strip redraws the finished
  // waveform.
  m_dekoder->onFinished = [this](qint64 delka) {
    m_obalka.dokoncit(delka);
    m_platnoHudby->obalkaZmenena();
  };
  // A waveform that cannot be drawn is no reason to rehearse without the music; the
  // player's own failure is the one reported.
  m_dekoder->onFailed = [this](const QString& duvod) {
    if (!m_chybaHudbyOznamena)
      zobrazitStav(QStringLiteral("Průběh hudby nelze zobrazit: ") + duvod);
  };
  zobrazitStav(QStringLiteral("Načítá se hudba ") + QFileInfo(cesta).fileName() +
               QStringLiteral(" ..."));
  // Player and decoder read the same file separately; their results arrive later through the
  // handlers set above.
  m_prehravac->load(cesta);
  m_dekoder->decode(cesta);
}

void OknoZkousky::hudbaNactena(qint64 delka) {
  // A load report that arrives after a failure was announced is ignored, so the music stays off.
  if (m_chybaHudbyOznamena) return;
  m_hudbaNactena = true;
  // The clock takes over the player, which now plays, pauses and seeks from the clock; the music's
  // start stays at the clock's existing value.
  m_zkouska.hodiny().pripojitHudbu(m_prehravac.get(), delka);
  m_textHudba->setText(QStringLiteral("Hudba: ") + QFileInfo(m_souborHudby).fileName() +
                       QStringLiteral(" (délka ") + TextCasu(delka) + QLatin1Char(')'));
  m_platnoHudby->nastavitHudbu(&m_obalka, delka, m_zkouska.hodiny().zacatekHudby());
  ukazatHudbu(true);
  zobrazitStav(QString());
  obnovit();
}

// The music's name, its start field and its waveform show only while a track is loaded.
void OknoZkousky::ukazatHudbu(bool ukazat) {
  for (QWidget* w : {static_cast<QWidget*>(m_textHudba), static_cast<QWidget*>(m_napisZacatek),
                     static_cast<QWidget*>(m_textZacatek), static_cast<QWidget*>(m_platnoHudby)})
    w->setVisible(ukazat);
}

void OknoZkousky::hudbaSelhala(const QString& cesta, const QString& duvod) {
  // One box for one file, whatever reports the failure first; the rehearsal goes on
  // without music.
  if (m_chybaHudbyOznamena) return;
  m_chybaHudbyOznamena = true;
  m_hudbaNactena = false;
  // The clock loses the music. The player and decoder remain until odebratHudbu or the dialog
  // closes.
  m_zkouska.hodiny().pripojitHudbu(nullptr, 0);
  ukazatHudbu(false);
  zobrazitStav(QStringLiteral("Zkouška pokračuje bez hudby."));
  m_prostredi.zpravy.exclamation(QStringLiteral("Hudbu ze souboru ") + VUvozovkach(cesta) +
                                     QStringLiteral(" nelze přehrát.") + QLatin1Char('\r') +
                                     QStringLiteral("Důvod: ") + duvod + QLatin1Char('\r') +
                                     QStringLiteral("Zkouška pokračuje bez hudby."),
                                 TitulekZpravy(QStringLiteral(" - hudbu nelze přehrát")));
}

void OknoZkousky::odebratHudbu() {
  m_zkouska.hodiny().pripojitHudbu(nullptr, 0);
  // A player or decoder may be in the middle of calling us: they go once control is back
  // in the event loop.
  if (m_prehravac) {
    m_prehravac->onLoaded = nullptr;
    m_prehravac->onFailed = nullptr;
    m_prehravac->pause();
  }
  if (m_dekoder) {
    m_dekoder->onBlock = nullptr;
    m_dekoder->onFinished = nullptr;
    m_dekoder->onFailed = nullptr;
  }
  // Ownership passes to the queued lambda, which deletes both once control returns to the event
  // loop; null pointers are deleted harmlessly.
  auto* prehravac = m_prehravac.release();
  auto* dekoder = m_dekoder.release();
  QMetaObject::invokeMethod(
      qApp,
      [prehravac, dekoder] {
        delete prehravac;
        delete dekoder;
      },
      Qt::QueuedConnection);
  // The envelope is emptied because the decoder that filled it is detached.
  m_obalka = ObalkaZvuku();
  m_hudbaNactena = false;
  m_platnoHudby->nastavitHudbu(nullptr, 0, 0);
}

void OknoZkousky::zacatekHudbyZadan() {
  // Invalid text restores the previous start. Valid text is rewritten in its normal form, e.g. "
  // -00:05:00 " gives -5000 ms and "-00:05:00".
  const auto zacatek = CasZTextu(m_textZacatek->text());
  if (!zacatek) {
    zobrazitStav(
        QStringLiteral("Začátek hudby zadejte jako mm:ss:dd, před začátkem show se znaménkem -."));
    m_textZacatek->setText(TextCasu(m_zkouska.hodiny().zacatekHudby()));
    return;
  }
  m_textZacatek->setText(TextCasu(*zacatek));
  m_zkouska.hodiny().nastavitZacatekHudby(*zacatek);
  m_platnoHudby->nastavitHudbu(&m_obalka, m_zkouska.hodiny().delkaHudby(), *zacatek);
  obnovit();
}

void OknoZkousky::reject() {
  // m_zavira makes only the first call do the work; the clock and the frame timer stop before the
  // question, so the show time does not run on while it is open.
  if (m_zavira) return;
  m_zavira = true;
  m_zkouska.hodiny().pozastavit();
  m_snimky.stop();
  if (!m_zkouska.klepnuti().empty() &&
      m_prostredi.zpravy.askYesNo(QStringLiteral("Převzít zaznamenané časy do programu?"),
                                  TitulekZpravy(QStringLiteral(" - zkouška programu")))) {
    // The recorded times are written into the module's firings, and the owner window re-sorts and
    // redraws them.
    m_zkouska.prevzit(m_vlastnik.modul().odpaly);
    m_vlastnik.SetriditAPrekreslit();
  }
  // The music goes after the question, whatever the answer.
  odebratHudbu();
  QDialog::reject();
}

void ZkouskaProgramu(OknoPrikazu& okno, Prostredi prostredi, int prvniKlepnuti) {
  // A failed prologue opens no dialog. exec blocks until the dialog closes, and then the focus
  // goes back to the main canvas.
  if (!okno.prikazovyProlog()) return;
  OknoZkousky(okno, prostredi, prvniKlepnuti).exec();
  okno.zaostritPlatnoHlavni();
}
