/*
 * Checks RozdelovacRadkuCsv against PoleRadkuCsv, which serves as the reference reader. Each line
 * is split by both, and they must agree on the field count, on whether a quote stayed open, on the
 * position past the last non-empty field beyond the kept ones, and on the kept fields' text. A
 * fixed test pins down trimming, doubled quotes and quoted delimiters. Two seeded random tests
 * then compare the two on many lines, for several delimiters and numbers of kept fields, reusing
 * one splitter per combination.
 */
#include "files/RozdelovacRadkuCsv.h"

#include "files/FormatCsv.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// What the rows' splitter must give: the fields as PoleRadkuCsv reads them, trimmed.
struct Ocekavane {
  std::vector<std::string> pole;
  bool otevrena = false;
};

// Reads every field with the reference reader and trims it with BezMezer, so the expected fields
// carry no surrounding blanks.
Ocekavane poPolich(QByteArrayView radek, char oddelovac) {
  Ocekavane vysledek;
  PoleRadkuCsv cteni(radek, oddelovac);
  std::string_view pole;
  std::string zasobnik;
  while (cteni.dalsi(pole, zasobnik)) vysledek.pole.emplace_back(BezMezer(pole));
  vysledek.otevrena = cteni.uvozovkaOtevrena();
  return vysledek;
}

void porovnat(RozdelovacRadkuCsv& rozdelovac, QByteArrayView radek, char oddelovac, int mist) {
  const Ocekavane ocekavane = poPolich(radek, oddelovac);
  const RozdelovacRadkuCsv::Radek vysledek = rozdelovac.rozdelit(radek);
  const std::string popis = "line \"" + radek.toByteArray().toStdString() + "\", delimiter " +
                            std::to_string(oddelovac) + ", " + std::to_string(mist) + " kept";
  ASSERT_EQ(vysledek.pocet, static_cast<int>(ocekavane.pole.size())) << popis;
  ASSERT_EQ(vysledek.otevrena, ocekavane.otevrena) << popis;
  // Only fields at index mist or later count here; the value is one past the last non-empty one,
  // or 0. For "1,2,3,4,,6," with mist 4, index 5 holds "6", giving 6.
  int posledniNeprazdne = 0;
  for (int i = 0; i < vysledek.pocet; ++i)
    if (i >= mist && !ocekavane.pole[static_cast<size_t>(i)].empty()) posledniNeprazdne = i + 1;
  ASSERT_EQ(vysledek.posledniNeprazdne, posledniNeprazdne) << popis;
  // Kept fields past a short line's count must read as empty, so a reused splitter shows nothing
  // of an earlier line.
  for (int i = 0; i < mist; ++i)
    ASSERT_EQ(rozdelovac.pole(i), i < vysledek.pocet ? ocekavane.pole[static_cast<size_t>(i)] : "")
        << popis << ", field " << i;
}

TEST(RozdelovacRadkuCsvTest, SplitsAsTheFieldReaderWithoutBlanks) {
  using V = std::vector<std::string_view>;
  RozdelovacRadkuCsv rozdelovac(',', 4);
  // Reads at most the four kept fields, even when the line has more.
  const auto pole = [&](QByteArrayView radek) {
    const int pocet = rozdelovac.rozdelit(radek).pocet;
    V vysledek;
    for (int i = 0; i < std::min(pocet, 4); ++i) vysledek.push_back(rozdelovac.pole(i));
    return vysledek;
  };
  // A doubled quote inside quotes yields one quote, and blanks inside the quotes are trimmed as
  // well.
  EXPECT_EQ(pole(" 0:01.5 , 1 ,\t2\t, \" Red \"\" Peony \" "),
            (V{"0:01.5", "1", "2", "Red \" Peony"}));
  EXPECT_EQ(pole("0:11.25,1,1,\"75mm Red Peony\""), (V{"0:11.25", "1", "1", "75mm Red Peony"}));
  EXPECT_EQ(pole("a,,\"x,y\""), (V{"a", "", "x,y"}));
  // Seven fields, the last one empty; index 5 ("6") is the last non-empty one, so the value is 6.
  const RozdelovacRadkuCsv::Radek navic = rozdelovac.rozdelit("1,2,3,4,,6,");
  EXPECT_EQ(navic.pocet, 7);
  EXPECT_EQ(navic.posledniNeprazdne, 6);
  // A quote opened and never closed leaves the row open.
  EXPECT_TRUE(rozdelovac.rozdelit("1,\"Alt+Enter").otevrena);
}

// Lines of the bytes that matter to splitting, each in an allocation of its own size, so
// that a build with the address sanitizer sees any read before or past the line.
TEST(RozdelovacRadkuCsvTest, AgreesWithTheFieldReaderOnRandomLines) {
  // A fixed seed makes every failing line come back on the next run.
  std::mt19937 nahoda(20261213);
  const char znaky[] = {'a', '1', ' ', '\t', '"', ';', ',', '\0', '.'};
  // Even the quote and NUL are tried as delimiters, so the splitter must cope with a delimiter
  // that is also a special byte.
  for (const char oddelovac : {';', ',', '\t', ' ', '"', '\0'}) {
    for (const int mist : {0, 3, 6}) {
      RozdelovacRadkuCsv rozdelovac(oddelovac, mist);
      for (int pokus = 0; pokus < 2000; ++pokus) {
        const size_t delka = std::uniform_int_distribution<size_t>(0, 90)(nahoda);
        // Exactly delka bytes, possibly none, with no terminating NUL past them.
        const auto radek = std::make_unique<char[]>(delka);
        for (size_t i = 0; i < delka; ++i)
          radek[i] = znaky[std::uniform_int_distribution<size_t>(0, sizeof znaky - 1)(nahoda)];
        porovnat(rozdelovac, QByteArrayView(radek.get(), static_cast<qsizetype>(delka)), oddelovac,
                 mist);
        // Stops at the first failed assertion rather than repeating it thousands of times.
        if (HasFatalFailure()) return;
      }
    }
  }
}

// Rows as exports write them, of fields with and without quotes, mostly as a row split at
// once expects them and now and then not: every such row must split the same either way.
TEST(RozdelovacRadkuCsvTest, AgreesWithTheFieldReaderOnRowsLikeExports) {
  std::mt19937 nahoda(1213);
  const char* const pole[] = {"0:11.25",
                              "12",
                              "",
                              "\"75mm Red Peony\"",
                              "\"\"",
                              "SQ",
                              "\" Peony \"",
                              "\"a;b,c\"",
                              "x\"",
                              "\"x",
                              " 7",
                              "8\t",
                              "\"say \"\"hi\"\"\"",
                              "2.0s",
                              "\"",
                              "abcdefghijklmnopqrstuv"};
  for (const char oddelovac : {';', ',', '\t'}) {
    for (const int mist : {0, 4, 6}) {
      RozdelovacRadkuCsv rozdelovac(oddelovac, mist);
      for (int pokus = 0; pokus < 3000; ++pokus) {
        QByteArray radek;
        const int poli = std::uniform_int_distribution<int>(1, 9)(nahoda);
        for (int i = 0; i < poli; ++i) {
          if (i > 0) radek += oddelovac;
          // Mostly fields a row split at once takes.
          const size_t druh = std::uniform_int_distribution<size_t>(0, 40)(nahoda);
          // Draws 16 to 40 fold onto the first five fields, which are plain or fully quoted. For
          // example, 23 gives index 3, the quoted "75mm Red Peony".
          radek += pole[druh < std::size(pole) ? druh : druh % 5];
        }
        // QByteArray keeps a NUL after its data; the exact-size copy lets the sanitizer catch any
        // read past the line.
        const auto kopie = std::make_unique<char[]>(static_cast<size_t>(radek.size()));
        std::memcpy(kopie.get(), radek.constData(), static_cast<size_t>(radek.size()));
        porovnat(rozdelovac, QByteArrayView(kopie.get(), radek.size()), oddelovac, mist);
        if (HasFatalFailure()) return;
      }
    }
  }
}

}  // namespace
