/*
 * NakreslitZnakovouSadu builds one style's images: ten digits, a dash, a colon and a blank. Each
 * image is 31 logical pixels high and 18 wide, except the 9-wide colon, and each is sized in
 * device pixels for the given ratio. Segment, font and dot-matrix styles have their own painters,
 * all starting from a black image. obrazekZnaku picks the image for a readout character.
 * StylZKonfigurace maps the configuration values "1" and "2" to segment and font, and any other
 * value to the matrix.
 */
#include "display/ZnakovaSada.h"

#include "display/Geometrie.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <functional>

namespace {

QImage prazdnyObrazek(int sirka, qreal ratio) {
  QImage image(qCeil(sirka * ratio), qCeil(Geometrie::VyskaZnaku * ratio), QImage::Format_RGB32);
  // With the ratio set, painters on this image take logical coordinates and scale them to device
  // pixels.
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  return image;
}

// --- Seven-segment digits: lit segments pure red, unlit dark red, on black. ---

// Segments a..g as bits 0..6.
constexpr std::array<int, 10> kSegmentyCislic = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
// Only segment g, the middle bar, is lit.
constexpr int kSegmentPomlcky = 0x40;

QImage segmentovyZnak(int segmenty, qreal ratio) {
  // Segments a..g as whole-pixel bars with a pixel of black between neighbours.
  static const std::array<QRect, 7> kTvary = {
      QRect(4, 2, 10, 3),   // a top
      QRect(14, 5, 3, 9),   // b upper right
      QRect(14, 17, 3, 9),  // c lower right
      QRect(4, 26, 10, 3),  // d bottom
      QRect(1, 17, 3, 9),   // e lower left
      QRect(1, 5, 3, 9),    // f upper left
      QRect(4, 14, 10, 3),  // g middle
  };
  QImage image = prazdnyObrazek(Geometrie::SirkaZnaku, ratio);
  QPainter painter(&image);
  for (int s = 0; s < 7; ++s)
    painter.fillRect(kTvary[s], segmenty & (1 << s) ? QColor(255, 0, 0) : QColor(80, 0, 0));
  return image;
}

QImage segmentovaDvojtecka(qreal ratio) {
  QImage image = prazdnyObrazek(Geometrie::SirkaDvojtecky, ratio);
  QPainter painter(&image);
  // Two 3-pixel dots at rows 9 and 19 of the 31-pixel height.
  painter.fillRect(QRect(3, 9, 3, 3), QColor(255, 0, 0));
  painter.fillRect(QRect(3, 19, 3, 3), QColor(255, 0, 0));
  return image;
}

// --- Text font digits: black antialiased glyphs on a vertical grey gradient. ---

QImage fontovyZnak(int sirka, const QString& text, qreal ratio) {
  QImage image = prazdnyObrazek(sirka, ratio);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 0, Geometrie::VyskaZnaku);
  gradient.setColorAt(0, QColor(134, 134, 134));
  gradient.setColorAt(1, QColor(218, 218, 218));
  // The gradient runs from darker grey at the top to lighter at the bottom; an empty text leaves
  // only the gradient.
  painter.fillRect(QRect(0, 0, sirka, Geometrie::VyskaZnaku), gradient);
  if (!text.isEmpty()) {
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The glyph is centred in the image's own width, so the colon fits its 9-pixel image.
    painter.drawText(QRect(0, 0, sirka, Geometrie::VyskaZnaku), Qt::AlignCenter, text);
  }
  return image;
}

// --- Dot matrix: 6 x 10 dots of 2 x 2 px on a 3 px pitch, green lit, grey unlit. ---

// Glyph rows 1..8 of the matrix, five columns wide; column 5 stays dark as spacing.
constexpr std::array<std::array<const char*, 8>, 11> kMaticoveZnaky = {{
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#", ".###."},  // 0
    {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "#####"},  // 1
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // 2
    {".###.", "#...#", "....#", "..##.", "....#", "....#", "#...#", ".###."},  // 3
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "...#."},  // 4
    {"#####", "#....", "#....", "####.", "....#", "....#", "#...#", ".###."},  // 5
    {".###.", "#....", "#....", "####.", "#...#", "#...#", "#...#", ".###."},  // 6
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#...", ".#..."},  // 7
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."},  // 8
    {".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", ".###."},  // 9
    {".....", ".....", ".....", "#####", ".....", ".....", ".....", "....."},  // dash
}};

QImage maticovyZnak(int sloupcu, const std::function<bool(int, int)>& sviti, qreal ratio) {
  QImage image =
      prazdnyObrazek(sloupcu == 6 ? Geometrie::SirkaZnaku : Geometrie::SirkaDvojtecky, ratio);
  QPainter painter(&image);
  for (int r = 0; r < 10; ++r) {
    for (int s = 0; s < sloupcu; ++s) {
      const QColor barva = sviti(s, r) ? QColor(0, 255, 0) : QColor(74, 74, 74);
      // Row r sits at y = 1 + 3r, so the tenth row covers pixels 28 and 29 of the 31.
      painter.fillRect(QRect(s * 3, 1 + r * 3, 2, 2), barva);
    }
  }
  return image;
}

QImage maticovyZnakZVzoru(int index, qreal ratio) {
  const auto& vzor = kMaticoveZnaky.at(index);
  return maticovyZnak(
      6, [&](int s, int r) { return r >= 1 && r <= 8 && s < 5 && vzor[r - 1][s] == '#'; }, ratio);
}

}  // namespace

Styl StylZKonfigurace(const QString& hodnota) {
  if (hodnota == QLatin1String("1")) return Styl::Segmentovka;
  if (hodnota == QLatin1String("2")) return Styl::Font;
  // Any other value, an empty one included, selects the matrix style.
  return Styl::Matice;
}

const QImage& ZnakovaSada::obrazekZnaku(QChar znak) const {
  // A space gives the blank; any other character, a null QChar included, gives the dash.
  if (znak >= QLatin1Char('0') && znak <= QLatin1Char('9')) return cislice(znak.digitValue());
  if (znak == QLatin1Char(' ')) return mezera();
  return pomlcka();
}

ZnakovaSada NakreslitZnakovouSadu(Styl styl, qreal ratio) {
  ZnakovaSada sada;
  auto& ik = sada.ikonky;
  // The dash, colon and blank images sit in ikonky at the indices of their Znak values.
  const int pomlcka = static_cast<int>(Znak::Pomlcka);
  const int dvojtecka = static_cast<int>(Znak::Dvojtecka);
  const int mezera = static_cast<int>(Znak::Mezera);
  switch (styl) {
    case Styl::Segmentovka:
      for (int d = 0; d < 10; ++d) ik[d] = segmentovyZnak(kSegmentyCislic[d], ratio);
      ik[pomlcka] = segmentovyZnak(kSegmentPomlcky, ratio);
      ik[dvojtecka] = segmentovaDvojtecka(ratio);
      // The segment blank shows all seven segments unlit rather than plain black.
      ik[mezera] = segmentovyZnak(0, ratio);
      break;
    case Styl::Font:
      for (int d = 0; d < 10; ++d)
        ik[d] = fontovyZnak(Geometrie::SirkaZnaku, QString::number(d), ratio);
      ik[pomlcka] = fontovyZnak(Geometrie::SirkaZnaku, QStringLiteral("-"), ratio);
      ik[dvojtecka] = fontovyZnak(Geometrie::SirkaDvojtecky, QStringLiteral(":"), ratio);
      // The font blank is the gradient without a glyph.
      ik[mezera] = fontovyZnak(Geometrie::SirkaZnaku, QString(), ratio);
      break;
    case Styl::Matice:
      for (int d = 0; d < 10; ++d) ik[d] = maticovyZnakZVzoru(d, ratio);
      ik[pomlcka] = maticovyZnakZVzoru(10, ratio);
      ik[dvojtecka] = maticovyZnak(
          3, [](int s, int r) { return s == 1 && (r == 3 || r == 6); }, ratio);
      ik[mezera] = maticovyZnak(
          6, [](int, int) { return false; }, ratio);
      break;
  }
  return sada;
}
