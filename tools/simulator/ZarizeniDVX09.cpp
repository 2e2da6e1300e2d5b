/*
 * Simulates the firing device: it keeps 25 times in packed decimal, answers read and write frames,
 * and can spoil chosen answers to test how the programmer handles errors. zpracovat checks a
 * frame, applies it to `m_casy`, builds the six-byte answer and passes it through pokazit, which
 * counts each answer it is given. nacistProgram and program load and show the times as text, with
 * item 25 on the first line.
 */
#include "ZarizeniDVX09.h"

#include <QFile>
#include <QStringList>

namespace {

// Bytes are printed in base 16, which shows packed decimal as its digits: 0x12 0x34 0x56 gives
// "12:34:56". A first byte of 0xFF means the item has no time.
QString casText(const std::array<unsigned char, 3>& cas) {
  if (cas[0] == 0xFF) return QStringLiteral("--:--:--");
  return QStringLiteral("%1:%2:%3")
      .arg(cas[0], 2, 16, QLatin1Char('0'))
      .arg(cas[1], 2, 16, QLatin1Char('0'))
      .arg(cas[2], 2, 16, QLatin1Char('0'));
}

QString nazevPolozky(int cislo) {
  return cislo == 25 ? QStringLiteral("sekvenční interval")
                     : QStringLiteral("odpal %1").arg(cislo, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Appends the low byte of the sum of every byte given. For 01 05 00 30 25 the sum is 0x5B, which
// becomes the sixth byte.
QByteArray SpocitatSoucet(QByteArray pet) {
  unsigned soucet = 0;
  for (char c : pet) soucet += static_cast<unsigned char>(c);
  pet.append(static_cast<char>(soucet & 0xFF));
  return pet;
}

// Upper-case hex with a space between bytes, such as "01 5B".
QString Hex(const QByteArray& bajty) { return QString::fromLatin1(bajty.toHex(' ').toUpper()); }

// Every firing starts without a time and item 25, the sequence interval, starts at zero; index 0
// is never used as an item.
ZarizeniDVX09::ZarizeniDVX09() {
  for (auto& cas : m_casy) cas = {0xFF, 0xFF, 0xFF};
  m_casy[25] = {0x00, 0x00, 0x00};
}

std::optional<QString> ZarizeniDVX09::nacistProgram(const QString& cesta) {
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly)) return QStringLiteral("nelze otevřít ") + cesta;
  // Empty lines are skipped, so blank lines between items do not count; lines after the 25th are
  // ignored.
  const QStringList radky =
      QString::fromLatin1(soubor.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (radky.size() < 25) return QStringLiteral("soubor nemá 25 řádků");
  // Parsed into a copy, so that a bad line leaves the held program unchanged.
  auto casy = m_casy;
  for (int k = 0; k < 25; ++k) {
    const QString radek = radky[k].trimmed();
    const QStringList casti = radek.split(QLatin1Char(':'));
    if (casti.size() != 4 || casti[0].toInt() != k)
      return QStringLiteral("řádek %1 není ve tvaru NN:mm:ss:dd").arg(k + 1);
    const int cislo = k == 0 ? 25 : k;
    // Only the minutes field is tested for "--"; the rest of such a line is not read.
    if (casti[1] == QLatin1String("--")) {
      casy[cislo] = {0xFF, 0xFF, 0xFF};
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      bool ok = false;
      const int hodnota = casti[i + 1].toInt(&ok);
      if (!ok || casti[i + 1].size() != 2)
        return QStringLiteral("řádek %1 nemá platný čas").arg(k + 1);
      // Decimal text is packed into one byte: "45" gives 4*16+5 = 0x45.
      casy[cislo][i] = static_cast<unsigned char>((hodnota / 10) * 16 + hodnota % 10);
    }
  }
  m_casy = casy;
  return std::nullopt;
}

ZarizeniDVX09::Vysledek ZarizeniDVX09::zpracovat(const QByteArray& ramec) {
  // A frame is valid only when it equals its first five bytes plus their checksum, so a frame of
  // any other length fails as well.
  if (SpocitatSoucet(ramec.left(5)) != ramec)
    return {{}, QStringLiteral("neplatný kontrolní součet, bez odpovědi")};
  const unsigned char kod = static_cast<unsigned char>(ramec[0]);
  const int cislo = static_cast<unsigned char>(ramec[1]);
  if (cislo < 1 || cislo > 25) return {{}, QStringLiteral("neznámé číslo položky, bez odpovědi")};

  QByteArray odpoved;
  QString popis;
  // A read (0x02) answers with 02, the item number and the item's held time.
  if (kod == 0x02) {
    odpoved.append(char(0x02)).append(char(cislo));
    popis =
        QStringLiteral("čtení: ") + nazevPolozky(cislo) + QLatin1Char(' ') + casText(m_casy[cislo]);
  } else if (kod == 0x01) {
    // Items 1 to 24 written with a zero time are firings without a time.
    const bool nula = ramec[2] == 0 && ramec[3] == 0 && ramec[4] == 0;
    // A write answers with C1, the item number and the time as it is now held; zero for the
    // sequence interval stays zero.
    for (int i = 0; i < 3; ++i)
      m_casy[cislo][i] = (nula && cislo < 25) ? 0xFF : static_cast<unsigned char>(ramec[2 + i]);
    odpoved.append(char(0xC1)).append(char(cislo));
    popis =
        QStringLiteral("zápis: ") + nazevPolozky(cislo) + QLatin1Char(' ') + casText(m_casy[cislo]);
  } else {
    return {{}, QStringLiteral("neznámý příkaz, bez odpovědi")};
  }
  // Both answers end with the item's three time bytes and the checksum, six bytes in all.
  for (unsigned char b : m_casy[cislo]) odpoved.append(static_cast<char>(b));
  return {pokazit(SpocitatSoucet(odpoved)), popis};
}

QByteArray ZarizeniDVX09::pokazit(QByteArray odpoved) {
  // Counted from 1 for every answer built, so a fault field of 0 never matches.
  const int n = ++m_pocet;
  // Silence overrides every other fault set for the same answer.
  if (n == m_poruchy.ticho) return {};
  if (n == m_poruchy.jineCislo)
    odpoved = SpocitatSoucet(odpoved.left(1) + char(odpoved[1] % 25 + 1) + odpoved.mid(2, 3));
  // Flips the lowest bit of the hundredths byte for `spatnePotvrzeniKrat` answers starting at
  // `spatnePotvrzeniOd`: from 3, twice, hits answers 3 and 4.
  if (m_poruchy.spatnePotvrzeniOd > 0 && n >= m_poruchy.spatnePotvrzeniOd &&
      n < m_poruchy.spatnePotvrzeniOd + m_poruchy.spatnePotvrzeniKrat)
    odpoved = SpocitatSoucet(odpoved.left(4) + char(odpoved[4] ^ 0x01));
  // Applied after the recomputed checksums above, so this checksum stays wrong.
  if (n == m_poruchy.spatnySoucet) odpoved[5] = static_cast<char>(odpoved[5] + 1);
  if (n == m_poruchy.kratka) odpoved.chop(1);
  if (n == m_poruchy.navic) odpoved.append('\0');
  return odpoved;
}

QString ZarizeniDVX09::program() const {
  QStringList radky;
  for (int k = 0; k < 25; ++k) {
    const int cislo = k == 0 ? 25 : k;
    radky << QStringLiteral("%1:%2").arg(k, 2, 10, QLatin1Char('0')).arg(casText(m_casy[cislo]));
  }
  return radky.join(QLatin1Char('\n'));
}
