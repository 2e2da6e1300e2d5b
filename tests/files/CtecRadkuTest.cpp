#include "files/CtecRadku.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A file that gives its bytes in pieces of random sizes, as a pipe may, with or without
// telling its size.
class PoKouscich : public FileReader {
 public:
  PoKouscich(QByteArray obsah, bool znamaVelikost, std::mt19937& nahoda)
      : m_obsah(std::move(obsah)), m_znamaVelikost(znamaVelikost), m_nahoda(nahoda) {}
  std::optional<Line> readLine(qint64, FileError&) override { return std::nullopt; }
  qint64 read(char* data, qint64 maxSize, FileError&) override {
    const qint64 kousek = std::uniform_int_distribution<qint64>(1, 300)(m_nahoda);
    const qint64 pocet = std::min({maxSize, kousek, m_obsah.size() - m_precteno});
    std::memcpy(data, m_obsah.constData() + m_precteno, static_cast<size_t>(pocet));
    m_precteno += pocet;
    return pocet;
  }
  qint64 size() const override { return m_znamaVelikost ? m_obsah.size() : -1; }

 private:
  QByteArray m_obsah;
  bool m_znamaVelikost;
  std::mt19937& m_nahoda;
  qint64 m_precteno = 0;
};

// The lines as the reader must give them: ended by CR LF, a lone CR or a lone LF; a last
// line without an end is a line when it has anything in it.
QByteArrayList radky(const QByteArray& obsah) {
  QByteArrayList vysledek;
  QByteArray radek;
  for (qsizetype i = 0; i < obsah.size(); ++i) {
    if (obsah[i] != '\r' && obsah[i] != '\n') {
      radek += obsah[i];
      continue;
    }
    if (obsah[i] == '\r' && i + 1 < obsah.size() && obsah[i + 1] == '\n') ++i;
    vysledek.append(radek);
    radek.clear();
  }
  if (!radek.isEmpty()) vysledek.append(radek);
  return vysledek;
}

// Whether a line is plain ASCII is told with it.
// Line ends anywhere: at the edges of what is searched at once, of a piece read, and of
// the reader's block.
TEST(CtecRadkuTest, EndsLinesAtCrLfCrAndLfWhereverTheyFall) {
  std::mt19937 nahoda(1312);
  const char znaky[] = {'a', ';', '\r', '\n', '"', '\xC3'};
  for (int pokus = 0; pokus < 400; ++pokus) {
    const qsizetype delka = std::uniform_int_distribution<qsizetype>(0, 3000)(nahoda);
    // Lines of every length, with line ends now rare and now dense.
    const int hustota = std::uniform_int_distribution<int>(2, 120)(nahoda);
    QByteArray obsah;
    for (qsizetype i = 0; i < delka; ++i)
      obsah += std::uniform_int_distribution<int>(0, hustota)(nahoda) == 0
                   ? znaky[std::uniform_int_distribution<int>(2, 3)(nahoda)]
                   : znaky[std::uniform_int_distribution<int>(0, pokus % 3 ? 4 : 5)(nahoda)];
    PoKouscich soubor(obsah, pokus % 2 == 0, nahoda);
    CtecRadku ctec(soubor);
    QByteArrayList prectene;
    QByteArrayView radek;
    CtecRadku::Stav stav;
    while ((stav = ctec.dalsi(radek)) == CtecRadku::Stav::Radek) {
      prectene.append(radek.toByteArray());
      ASSERT_EQ(ctec.jenAscii(), !radek.contains('\xC3')) << radek.toByteArray().toStdString();
    }
    ASSERT_EQ(stav, CtecRadku::Stav::Konec);
    ASSERT_EQ(prectene, radky(obsah)) << obsah.toStdString();
    ASSERT_EQ(ctec.cislo(), prectene.size());
  }
}

}  // namespace
