#pragma once

#include <QByteArray>

#include <array>
#include <functional>

// The device's side of the line for tests, written from the frame layout on its own so
// that it checks the program's frames instead of repeating them. It holds a program of 25
// items by device number (25 the sequence interval) and answers every request.
class TestovaciZarizeni {
 public:
  TestovaciZarizeni() {
    for (auto& cas : m_casy) cas = {0xFF, 0xFF, 0xFF};
    m_casy[25] = {0x00, 0x00, 0x00};
  }

  // "mmssdd" or "------" for the item with this device number.
  void nastavit(int cislo, const char* cas) {
    if (cas[0] == '-') {
      m_casy[cislo] = {0xFF, 0xFF, 0xFF};
      return;
    }
    for (int i = 0; i < 3; ++i)
      m_casy[cislo][i] =
          static_cast<unsigned char>((cas[2 * i] - '0') * 16 + (cas[2 * i + 1] - '0'));
  }
  std::array<unsigned char, 3> cas(int cislo) const { return m_casy[cislo]; }

  // The answer to one frame. `upravit`, when set, may change the k-th answer (k from 1).
  QByteArray odpovedet(const QByteArray& ramec) {
    ++pocet;
    QByteArray odpoved = zpracovat(ramec);
    return upravit ? upravit(pocet, odpoved) : odpoved;
  }

  static QByteArray soucet(QByteArray ramec) {
    unsigned s = 0;
    for (char c : ramec) s += static_cast<unsigned char>(c);
    ramec.append(static_cast<char>(s & 0xFF));
    return ramec;
  }

  std::function<QByteArray(int, QByteArray)> upravit;
  int pocet = 0;

 private:
  QByteArray zpracovat(const QByteArray& ramec) {
    if (ramec.size() != 6) return {};
    const int cislo = static_cast<unsigned char>(ramec[1]);
    if (cislo < 1 || cislo > 25) return {};
    QByteArray odpoved;
    if (ramec[0] == 0x02) {
      odpoved.append(char(0x02)).append(char(cislo));
    } else if (ramec[0] == 0x01) {
      const bool nula = ramec[2] == 0 && ramec[3] == 0 && ramec[4] == 0;
      for (int i = 0; i < 3; ++i)
        m_casy[cislo][i] = (nula && cislo < 25) ? 0xFF : static_cast<unsigned char>(ramec[2 + i]);
      odpoved.append(char(0xC1)).append(char(cislo));
    } else {
      return {};
    }
    for (unsigned char b : m_casy[cislo]) odpoved.append(static_cast<char>(b));
    return soucet(odpoved);
  }

  std::array<std::array<unsigned char, 3>, 26> m_casy{};
};
