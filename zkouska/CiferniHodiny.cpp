#include "zkouska/CiferniHodiny.h"

#include "display/Geometrie.h"

#include <QPainter>

CiferniHodiny::CiferniHodiny(Styl styl, QWidget* parent)
    : QWidget(parent), m_sada(NakreslitZnakovouSadu(styl, Meritko * devicePixelRatioF())) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CiferniHodiny::sizeHint() const {
  return QSize((6 * Geometrie::SirkaZnaku + 2 * Geometrie::SirkaDvojtecky) * Meritko,
               Geometrie::VyskaZnaku * Meritko);
}

void CiferniHodiny::nastavitCas(const QString& text) {
  if (text == m_text) return;
  m_text = text;
  update();
}

void CiferniHodiny::paintEvent(QPaintEvent*) {
  QPainter malir(this);
  malir.fillRect(rect(), Qt::black);
  // Centred in the widget; each image is drawn into a rectangle twice its own size, from
  // a set drawn at twice the resolution, so the digits stay sharp.
  const QSize velikost = sizeHint();
  int x = (width() - velikost.width()) / 2;
  const int y = (height() - velikost.height()) / 2;
  auto nakreslit = [&](const QImage& obraz, int sirka) {
    malir.drawImage(QRect(x, y, sirka * Meritko, Geometrie::VyskaZnaku * Meritko), obraz);
    x += sirka * Meritko;
  };
  for (int k = 0; k < 6; ++k) {
    if (k == 2 || k == 4) nakreslit(m_sada.dvojtecka(), Geometrie::SirkaDvojtecky);
    nakreslit(m_sada.obrazekZnaku(k < m_text.size() ? m_text.at(k) : QChar()),
              Geometrie::SirkaZnaku);
  }
}
