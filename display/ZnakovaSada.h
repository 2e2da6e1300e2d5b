#pragma once

#include <QChar>
#include <QImage>

#include <array>

// One set of the 13 digit images: Ikonka0..Ikonka9, IkonkaPomlcka, IkonkaDvojtecka and
// IkonkaMezera. Digits, dash and blank are 18 x 31, the colon 9 x 31; all fully opaque.
enum class Znak { Pomlcka = 10, Dvojtecka = 11, Mezera = 12 };

// The three styles of Konfigurace entry 6: "1" segment digits (A), "2" text font (B),
// anything else dot matrix (C).
enum class Styl { Segmentovka, Font, Matice };

Styl StylZKonfigurace(const QString& hodnota);

struct ZnakovaSada {
  std::array<QImage, 13> ikonky;

  const QImage& cislice(int d) const { return ikonky.at(d); }
  const QImage& pomlcka() const { return ikonky[static_cast<int>(Znak::Pomlcka)]; }
  const QImage& dvojtecka() const { return ikonky[static_cast<int>(Znak::Dvojtecka)]; }
  const QImage& mezera() const { return ikonky[static_cast<int>(Znak::Mezera)]; }

  // The image of one readout character: "0".."9" their digits, a space the blank,
  // anything else (a "-", or a missing character) the dash.
  const QImage& obrazekZnaku(QChar znak) const;
};

// Draws the set of a style with the program's own artwork, at the given device pixel
// ratio so the digits stay crisp on high-density screens.
ZnakovaSada NakreslitZnakovouSadu(Styl styl, qreal devicePixelRatio = 1.0);
