/*
 * Keeps the envelope pre-drawn as an image at the widget's size, rebuilt on resize and whenever
 * the envelope or track changes, and paints the firing marks and the play head over it. Show time
 * maps linearly onto columns across the track, and casNaX and xProCas convert between the two.
 */
#include "zkouska/PasHudby.h"

#include <QMouseEvent>
#include <QPainter>

PasHudby::PasHudby(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
}

void PasHudby::nastavitHudbu(const ObalkaZvuku* obalka, qint64 delkaMs, qint64 zacatekMs) {
  m_obalka = obalka;
  m_delka = delkaMs;
  m_zacatek = zacatekMs;
  // The head's column depends on the track's start and length, so it is recomputed for the current
  // time.
  m_xHlavy = xProCas(m_cas);
  obalkaZmenena();
}

void PasHudby::obalkaZmenena() {
  m_obraz = m_obalka ? NakreslitObalku(*m_obalka, size(), barvaPozadi(), barvaObalky()) : QImage();
  update();
}

void PasHudby::nastavitZnacky(std::vector<qint64> casyOdpalu) {
  m_znacky = std::move(casyOdpalu);
  update();
}

void PasHudby::nastavitCas(qint64 cas) {
  m_cas = cas;
  const int x = xProCas(cas);
  if (x == m_xHlavy) return;
  // Only the columns of the old and the new play head are painted again.
  if (m_xHlavy >= 0) update(m_xHlavy, 0, 1, height());
  if (x >= 0) update(x, 0, 1, height());
  m_xHlavy = x;
}

qint64 PasHudby::casNaX(int x) const {
  if (width() <= 0) return m_zacatek;
  // The multiplication comes before the division to keep precision: width 400, length 200000,
  // start 10000 and x 100 give 10000 + 200000 * 100 / 400 = 60000.
  return m_zacatek + m_delka * std::clamp(x, 0, width()) / width();
}

int PasHudby::xProCas(qint64 cas) const {
  if (m_delka <= 0 || cas < m_zacatek || cas > m_zacatek + m_delka) return -1;
  // The track's last millisecond would give column `width()`, one past the strip, so it is held to
  // the last column: width 400 and length 200000 at its end give 400, drawn at 399.
  return static_cast<int>(std::min<qint64>(width() - 1, (cas - m_zacatek) * width() / m_delka));
}

void PasHudby::paintEvent(QPaintEvent* event) {
  QPainter malir(this);
  malir.setClipRegion(event->region());
  // Without an envelope image of the current size the background is filled, since an opaque widget
  // gets no clearing from Qt.
  if (m_obraz.size() == size())
    malir.drawImage(0, 0, m_obraz);
  else
    malir.fillRect(rect(), barvaPozadi());
  malir.setPen(barvaZnacky());
  for (qint64 cas : m_znacky)
    if (const int x = xProCas(cas); x >= 0) malir.drawLine(x, 0, x, height() / 4);
  if (m_xHlavy >= 0) {
    malir.setPen(barvaHlavy());
    malir.drawLine(m_xHlavy, 0, m_xHlavy, height() - 1);
  }
}

void PasHudby::mousePressEvent(QMouseEvent* event) {
  // Without a known length a click has no time to give.
  if (event->button() == Qt::LeftButton && m_delka > 0 && kliknuti)
    kliknuti(casNaX(event->position().toPoint().x()));
}

void PasHudby::resizeEvent(QResizeEvent*) { obalkaZmenena(); }
