#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The firing device's side of the line, built from the frame layout alone: six bytes of
// code, item, minutes, seconds, hundredths (packed decimal) and the low byte of the sum of
// the first five. Items 1 to 24 are the firings, item 25 the sequence interval; a firing
// without a time is held as FF FF FF.
class ZarizeniDVX09 {
 public:
  // Faults to inject, each for the n-th frame received (counted from 1; 0 = never).
  struct Poruchy {
    int spatnySoucet = 0;         // the answer carries a wrong checksum
    int jineCislo = 0;            // the answer names another item (with a right checksum)
    int ticho = 0;                // no answer
    int kratka = 0;               // only five bytes of the answer
    int navic = 0;                // one byte more than the answer
    int spatnePotvrzeniOd = 0;    // from this frame on, `spatnePotvrzeniKrat` answers
    int spatnePotvrzeniKrat = 0;  // carry a wrong time (with a right checksum)
  };

  ZarizeniDVX09();

  // Reads a program file: 25 lines "NN:mm:ss:dd" or "NN:--:--:--", line k item k.
  // Returns an error text, or nothing when the file was taken.
  std::optional<QString> nacistProgram(const QString& cesta);

  void nastavitPoruchy(const Poruchy& poruchy) { m_poruchy = poruchy; }

  // One complete frame received: the bytes to send back (empty for silence) and a line
  // describing what happened.
  struct Vysledek {
    QByteArray odpoved;
    QString popis;
  };
  Vysledek zpracovat(const QByteArray& ramec);

  // The held program as text, item 25 first.
  QString program() const;

 private:
  QByteArray pokazit(QByteArray odpoved);

  std::array<std::array<unsigned char, 3>, 26> m_casy{};
  Poruchy m_poruchy;
  int m_pocet = 0;
};

QByteArray SpocitatSoucet(QByteArray pet);
QString Hex(const QByteArray& bajty);
