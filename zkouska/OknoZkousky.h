#pragma once

#include "platform/Prostredi.h"
#include "zkouska/CasUdalosti.h"
#include "zkouska/ObalkaZvuku.h"
#include "zkouska/Zkouska.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class AudioDecoder;
class CiferniHodiny;
class MediaPlayer;
class OknoPrikazu;
class PasHudby;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The rehearsal window: the program runs against the show clock, with the show's music
// when the operator gives one, and Enter records firing times by tapping. It reads the
// live program when it opens and changes it only when the operator takes the taps on
// closing. The device is never addressed from here.
class OknoZkousky : public QDialog {
  Q_OBJECT
 public:
  // `prvniKlepnuti` is the firing the first tap records (1..24).
  OknoZkousky(OknoPrikazu& vlastnik, Prostredi prostredi, int prvniKlepnuti);
  ~OknoZkousky() override;

  Zkouska& zkouska() { return m_zkouska; }
  // Loads the music file `cesta` (what "Hudba ..." does after its dialog).
  void nacistHudbu(const QString& cesta);
  // Redraws the clock, the list and the play head for the show time now.
  void obnovit();
  // Handles one of the rehearsal's keys pressed at `okamzik` (the monotonic clock);
  // false for any other key.
  bool klavesa(int key, qint64 okamzik);
  bool maHudbu() const;
  const ObalkaZvuku& obalka() const { return m_obalka; }
  QTimer& CasovacSnimku() { return m_snimky; }

  CiferniHodiny* PlatnoCas() const { return m_platnoCas; }
  QTableWidget* VolbaOdpaly() const { return m_volbaOdpaly; }
  QPushButton* TlacitkoStart() const { return m_tlacitkoStart; }
  QPushButton* TlacitkoZastavit() const { return m_tlacitkoZastavit; }
  QPushButton* TlacitkoMinus() const { return m_tlacitkoMinus; }
  QPushButton* TlacitkoPlus() const { return m_tlacitkoPlus; }
  QPushButton* TlacitkoHudba() const { return m_tlacitkoHudba; }
  QCheckBox* VolbaZapisKlepanim() const { return m_volbaZapis; }
  QPushButton* TlacitkoZavrit() const { return m_tlacitkoZavrit; }
  QLabel* TextHudba() const { return m_textHudba; }
  QLineEdit* TextZacatekHudby() const { return m_textZacatek; }
  PasHudby* PlatnoHudby() const { return m_platnoHudby; }
  QLabel* TextStav() const { return m_textStav; }

 public slots:
  // Esc, "Zavřít" and the close box: asks whether to take the taps, then closes.
  void reject() override;

 protected:
  bool eventFilter(QObject* cil, QEvent* udalost) override;

 private:
  void vytvoritOvladaci();
  void vybratHudbu();
  void hudbaNactena(qint64 delka);
  void hudbaSelhala(const QString& cesta, const QString& duvod);
  void ukazatHudbu(bool ukazat);
  void odebratHudbu();
  void zacatekHudbyZadan();
  void spustitNeboPozastavit();
  void posunout(qint64 ms);
  void zastavit();
  void klepnout(qint64 okamzik);
  void vratitKlepnuti();
  void prekreslitSeznam();
  void nastavitBeh();
  void zobrazitStav(const QString& text);

  OknoPrikazu& m_vlastnik;
  Prostredi m_prostredi;
  Zkouska m_zkouska;
  CasUdalosti m_casUdalosti;
  QTimer m_snimky;
  bool m_zavira = false;

  std::unique_ptr<MediaPlayer> m_prehravac;
  std::unique_ptr<AudioDecoder> m_dekoder;
  ObalkaZvuku m_obalka;
  QString m_souborHudby;
  bool m_chybaHudbyOznamena = false;
  bool m_hudbaNactena = false;
  // What the list shows, to touch only the rows whose look changed.
  std::vector<std::pair<StavOdpalu, bool>> m_zobrazeneStavy;
  QString m_zobrazenyOdpocet;

  CiferniHodiny* m_platnoCas = nullptr;
  QTableWidget* m_volbaOdpaly = nullptr;
  QPushButton* m_tlacitkoStart = nullptr;
  QPushButton* m_tlacitkoZastavit = nullptr;
  QPushButton* m_tlacitkoMinus = nullptr;
  QPushButton* m_tlacitkoPlus = nullptr;
  QPushButton* m_tlacitkoHudba = nullptr;
  QCheckBox* m_volbaZapis = nullptr;
  QPushButton* m_tlacitkoZavrit = nullptr;
  QLabel* m_textHudba = nullptr;
  QLabel* m_napisZacatek = nullptr;
  QLineEdit* m_textZacatek = nullptr;
  PasHudby* m_platnoHudby = nullptr;
  QLabel* m_textStav = nullptr;
};

// The command "Zkouška programu ...": settles an open edit and shows the rehearsal window
// modally over the main window; `prvniKlepnuti` is the firing selected before that.
void ZkouskaProgramu(OknoPrikazu& okno, Prostredi prostredi, int prvniKlepnuti);
