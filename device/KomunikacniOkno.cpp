/*
 * Builds the fixed-size modal transfer window and lets a PrenosDat run it. The constructor creates
 * the serial port from the environment's factory, then hands the port, the message boxes and the
 * window itself, as OknoPrenosu, to PrenosDat. PrenosDat drives progress, the status line, the
 * timer and closing through the private overrides, and the 10 ms timer calls its tik. spustit
 * starts the transfer before exec, so the window shows only after a successful open.
 */
#include "device/KomunikacniOkno.h"

#include "platform/SerialPort.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {
constexpr double TwipuNaRadek = 250.2;
constexpr double TwipuNaPixel = 15.0;

QString titulek(int smer) {
  switch (smer) {
    case SmerNacteni: return QStringLiteral("Nahrávání dat z odpalovacího zařízení DVX09");
    case SmerOvereni: return QStringLiteral("Ověřování programu v odpalovacím zařízení DVX09");
    default: return QStringLiteral("Ukládání dat do odpalovacího zařízení DVX09");
  }
}
}  // namespace

int SirkaPrubehu(int radek) {
  // Rounded to the nearest pixel: one row gives 250.2 / 15 = 16.68, so 17, and 25 rows give 6255 /
  // 15 = 417.
  return static_cast<int>(std::lround(radek * TwipuNaRadek / TwipuNaPixel));
}

KomunikacniOkno::KomunikacniOkno(HlavniModul& modul, Prostredi prostredi,
                                 std::function<void(const QString&)> napoveda, QWidget* vlastnik)
    : QDialog(vlastnik),
      m_prostredi(prostredi),
      m_napoveda(std::move(napoveda)),
      m_seriovyPort(prostredi.porty.create()) {
  setObjectName(QStringLiteral("KomunikacniOkno"));
  setWindowTitle(titulek(modul.SmerPrenosu));
  setModal(true);
  setFixedSize(449, 138);

  QFont tucne = font();
  tucne.setFamily(QStringLiteral("MS Sans Serif"));
  tucne.setPointSizeF(8.25);
  tucne.setBold(true);

  m_textOperace = new QLabel(this);
  m_textOperace->setObjectName(QStringLiteral("TextOperace"));
  m_textOperace->setGeometry(8, 8, 433, 17);
  m_textOperace->setFont(tucne);

  m_ramecekPrubehu = new QGroupBox(this);
  m_ramecekPrubehu->setObjectName(QStringLiteral("RamecekPrubehu"));
  m_ramecekPrubehu->setGeometry(8, 24, 433, 65);

  m_obdelnikPrubeh = new QWidget(m_ramecekPrubehu);
  m_obdelnikPrubeh->setObjectName(QStringLiteral("ObdelnikPrubeh"));
  m_obdelnikPrubeh->setGeometry(8, 16, 0, 17);
  m_obdelnikPrubeh->setAutoFillBackground(true);
  QPalette barva = m_obdelnikPrubeh->palette();
  // Green for reading from the device, red for writing into it.
  const bool zapis = modul.SmerPrenosu != SmerNacteni && modul.SmerPrenosu != SmerOvereni;
  barva.setColor(QPalette::Window, zapis ? QColor(255, 0, 0) : QColor(0, 255, 0));
  m_obdelnikPrubeh->setPalette(barva);

  m_textKompletnost = new QLabel(m_ramecekPrubehu);
  m_textKompletnost->setObjectName(QStringLiteral("TextKompletnost"));
  m_textKompletnost->setGeometry(192, 40, 57, 17);
  m_textKompletnost->setFont(tucne);

  m_tlacitkoStorno = new QPushButton(QStringLiteral("Storno"), this);
  m_tlacitkoStorno->setObjectName(QStringLiteral("TlacitkoStorno"));
  m_tlacitkoStorno->setGeometry(184, 104, 81, 21);
  m_tlacitkoStorno->setAutoDefault(false);

  m_prenos = std::make_unique<PrenosDat>(modul, *m_seriovyPort, prostredi.zpravy,
                                         static_cast<OknoPrenosu&>(*this));
  connect(m_tlacitkoStorno, &QPushButton::clicked, this, [this] { m_prenos->storno(); });

  // A coarse timer may fire late by several milliseconds; the transfer and its time-out
  // are counted in ticks, so they should be as close to 10 ms as the system allows.
  m_timer.setTimerType(Qt::PreciseTimer);
  m_timer.setInterval(10);
  connect(&m_timer, &QTimer::timeout, this, [this] {
    ++m_pocetTiku;
    m_prenos->tik();
  });
}

KomunikacniOkno::~KomunikacniOkno() = default;

void KomunikacniOkno::spustit() {
  if (!m_prenos->zahajit(m_prostredi.adresar)) return;
  exec();
}

// QDialog::reject is not called, so the window stays open; PrenosDat closes it through zavrit once
// it has cancelled, or ignores the request after the transfer has ended.
void KomunikacniOkno::reject() { m_prenos->storno(); }

void KomunikacniOkno::zobrazitPrubeh(int radek, const QString& textOperace,
                                     const QString& textKompletnost) {
  m_obdelnikPrubeh->resize(SirkaPrubehu(radek), m_obdelnikPrubeh->height());
  m_textOperace->setText(textOperace);
  m_textKompletnost->setText(textKompletnost);
}

void KomunikacniOkno::nastavitNapovedu(const QString& text) { m_napoveda(text); }

void KomunikacniOkno::nastavitCasovac(bool bezi) {
  if (bezi)
    m_timer.start();
  else
    m_timer.stop();
}

void KomunikacniOkno::zpracovatUdalosti() { QCoreApplication::processEvents(); }

// Every ending (success, reported failure, time-out or cancel) closes with Accepted, so the result
// code tells nothing; the outcome is in the status line and prijatyProgram.
void KomunikacniOkno::zavrit() { done(QDialog::Accepted); }
