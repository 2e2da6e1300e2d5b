/*
 * The digit readouts are drawn onto two canvases: position 0 onto the sequence canvas, every other
 * position onto the main one, placed by Geometrie. Style sets are built on first request and
 * cached per Styl. NastavitZnakovouSadu copies the configured set into the working images and
 * redraws every time and label; until then VykreslitCas draws nothing.
 */
#include "display/Displej.h"

#include "display/Geometrie.h"

Displej::Displej(const SystemColors& colors, qreal ratio)
    : m_colors(colors),
      m_hlavni(VelikostHlavni, colors.buttonFace, ratio),
      m_sekvence(VelikostSekvence, colors.buttonFace, ratio),
      m_ratio(ratio) {
  m_pismo = QFont(QStringLiteral("Arial"));
  // 12 pt at the 96 dots per inch the layout's pixel sizes assume.
  m_pismo.setPixelSize(16);
  m_pismo.setBold(true);
}

const ZnakovaSada& Displej::sada(Styl styl) const {
  // The cache is indexed by the Styl value and is mutable so this const reader can fill it.
  std::optional<ZnakovaSada>& sada = m_sady.at(static_cast<int>(styl));
  if (!sada) sada = NakreslitZnakovouSadu(styl, m_ratio);
  return *sada;
}

void Displej::VykreslitMrizku() {
  for (int pozice = 0; pozice < PocetRadku; ++pozice) {
    const QRect b = Geometrie::bunka(pozice);
    Canvas& canvas = platno(pozice);
    canvas.outline(b.left(), b.top(), b.right(), b.bottom(), barvaPopredi());
    // The fill starts two pixels inside the one-pixel outline, leaving a ring of background
    // between them.
    canvas.fill(b.left() + 2, b.top() + 2, b.right() - 2, b.bottom() - 2, barvaPopredi());
  }
  m_sekvence.text(7, 14, QStringLiteral("S."), m_pismo, barvaPopredi());
}

void Displej::VykreslitCas(const QString& text, int pozice) {
  if (m_pracovni.ikonky[0].isNull()) return;  // no style applied yet
  Canvas& canvas = platno(pozice);
  const QPoint zacatek = Geometrie::zacatekCasu(pozice);
  // Colons go just left of characters 3 and 5. Characters past the end of the text get a null
  // QChar, which obrazekZnaku draws as a dash: "1234" shows 12:34:--.
  for (int k = 1; k <= 6; ++k) {
    const int x = zacatek.x() + Geometrie::posunZnaku(k);
    if (k == 3 || k == 5)
      canvas.image(x - Geometrie::SirkaDvojtecky, zacatek.y(), m_pracovni.dvojtecka());
    const QChar znak = k <= text.size() ? text.at(k - 1) : QChar();
    canvas.image(x, zacatek.y(), m_pracovni.obrazekZnaku(znak));
  }
}

void Displej::VykreslitRamecek(int pozice, const QColor& barva) {
  Canvas& canvas = platno(pozice);
  for (int k = 2; k <= 3; ++k) {
    if (pozice == 0) {
      // Two nested outlines at k = 2 and 3 sit just outside the cell: for position 9, x = 206
      // gives frame columns 208 and 209 left of cell column 210, and 345 and 344 right of 343.
      canvas.outline(31 + k, k, 172 - k, 46 - k, barva);
    } else {
      const int x = 31 + (Geometrie::sloupec(pozice) - 1) * 175;
      const int y = 1 + (Geometrie::radek(pozice) - 1) * 42;
      canvas.outline(x + k, y + k, x + 141 - k, y + 46 - k, barva);
    }
  }
}

void Displej::VykreslitCislaOdpalu(const Odpaly& odpaly) {
  for (int pozice = 1; pozice < PocetRadku; ++pozice) {
    const QPoint p = Geometrie::stitek(pozice);
    // The label area is cleared first so a shorter label leaves no trace of the previous one.
    m_hlavni.fill(p.x() - 2, p.y() - 2, p.x() + 22, p.y() + 18, barvaPozadi());
    m_hlavni.text(p.x(), p.y(), odpaly[pozice].number.live + QLatin1Char('.'), m_pismo,
                  barvaPopredi());
  }
}

void Displej::NastavitZnakovouSadu(const HlavniModul& modul) {
  m_pracovni = sada(StylZKonfigurace(modul.konfigurace[Polozka::ZnakovaSada].current));
  // All 25 rows, the sequence interval at index 0 included.
  for (int i = 0; i < PocetRadku; ++i) VykreslitCas(modul.odpaly[i].time.live, i);
  VykreslitCislaOdpalu(modul.odpaly);
}

void Displej::VykreslitZnak(int pozice, int k, QChar znak) {
  const QPoint zacatek = Geometrie::zacatekCasu(pozice);
  // Only the character image is drawn; the colons are left as they are.
  platno(pozice).image(zacatek.x() + Geometrie::posunZnaku(k), zacatek.y(),
                       m_pracovni.obrazekZnaku(znak));
}

void Displej::VykreslitMezeru(int pozice, int k) { VykreslitZnak(pozice, k, QLatin1Char(' ')); }
