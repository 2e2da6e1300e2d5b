#include "files/RozdelovacRadkuCsv.h"

#include "files/FormatCsv.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A blank is a space or a tab; a byte above the space is none, which settles most bytes with
// one comparison.
bool mezera(char c) { return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t'); }

}  // namespace

RozdelovacRadkuCsv::RozdelovacRadkuCsv(char oddelovac, int mist)
    : m_oddelovac(oddelovac),
      m_mist(mist),
      m_hodnoty(static_cast<size_t>(mist)),
      m_zasobniky(static_cast<size_t>(mist)),
      m_naraz(oddelovac != ' ' && oddelovac != '\t' && oddelovac != '"') {}

RozdelovacRadkuCsv::Radek RozdelovacRadkuCsv::rozdelit(QByteArrayView radek) {
  Radek vysledek;
  if (m_naraz && rozdelitNaraz(radek, vysledek)) return vysledek;
  return rozdelitPoPolich(radek);
}

bool RozdelovacRadkuCsv::rozdelitNaraz(QByteArrayView radek, Radek& vysledek) {
#if defined(__SSE2__)
  const size_t delka = static_cast<size_t>(radek.size());
  if (delka < 16 || delka > 64) return false;
  const char* const text = radek.data();
  // Bit i of each mask is byte i of the line.
  quint64 oddelovace = 0;
  quint64 uvozovky = 0;
  quint64 mezery = 0;
  const __m128i vzorOddelovace = _mm_set1_epi8(m_oddelovac);
  const __m128i vzorUvozovky = _mm_set1_epi8('"');
  const __m128i vzorMezery = _mm_set1_epi8(' ');
  const __m128i vzorTabulatoru = _mm_set1_epi8('\t');
  const auto pridat = [&](const char* odkud, size_t na, unsigned posun) {
    const __m128i bajty = _mm_loadu_si128(reinterpret_cast<const __m128i*>(odkud));
    const auto maska = [&](__m128i shody) {
      return static_cast<quint64>(static_cast<unsigned>(_mm_movemask_epi8(shody)) >> posun) << na;
    };
    oddelovace |= maska(_mm_cmpeq_epi8(bajty, vzorOddelovace));
    uvozovky |= maska(_mm_cmpeq_epi8(bajty, vzorUvozovky));
    mezery |= maska(
        _mm_or_si128(_mm_cmpeq_epi8(bajty, vzorMezery), _mm_cmpeq_epi8(bajty, vzorTabulatoru)));
  };
  size_t i = 0;
  for (; i + 16 <= delka; i += 16) pridat(text + i, i, 0);
  // The last bytes are read with the ones before them, never past the line.
  if (i < delka) pridat(text + delka - 16, i, static_cast<unsigned>(16 - (delka - i)));

  // The first and the last byte of every field: no blank may stand there, and a quote only
  // there. An empty field's bits fall on a delimiter or outside the line.
  const quint64 radku = delka == 64 ? ~quint64{0} : (quint64{1} << delka) - 1;
  const quint64 prvni = ((oddelovace << 1) | 1) & radku;
  const quint64 posledni = (oddelovace >> 1) | (quint64{1} << (delka - 1));
  if ((mezery & (prvni | posledni)) != 0 || (uvozovky & ~(prvni | posledni)) != 0) return false;

  const int mist = m_mist;
  std::string_view* const hodnoty = m_hodnoty.data();
  int pocet = 0;
  int posledniNeprazdne = 0;
  quint64 zbyle = oddelovace;
  for (size_t zacatek = 0;;) {
    const size_t konec = zbyle ? static_cast<size_t>(std::countr_zero(zbyle)) : delka;
    std::string_view pole(text + zacatek, konec - zacatek);
    const bool otevira = zacatek < konec && text[zacatek] == '"';
    const bool zavira = zacatek < konec && text[konec - 1] == '"';
    if (otevira != zavira || (otevira && konec - zacatek < 2)) return false;
    // A quoted field: its text, without the blanks inside the quotes.
    if (otevira) pole = BezMezer(pole.substr(1, pole.size() - 2));
    if (pocet < mist)
      hodnoty[pocet] = pole;
    else if (!pole.empty())
      posledniNeprazdne = pocet + 1;
    ++pocet;
    if (!zbyle) break;
    zbyle &= zbyle - 1;
    zacatek = konec + 1;
  }
  for (int j = pocet; j < mist; ++j) hodnoty[j] = {};
  vysledek = Radek{pocet, posledniNeprazdne, false};
  return true;
#else
  Q_UNUSED(radek);
  Q_UNUSED(vysledek);
  return false;
#endif
}

RozdelovacRadkuCsv::Radek RozdelovacRadkuCsv::rozdelitPoPolich(QByteArrayView radek) {
  // The state is kept in locals: nothing the loop writes can change it.
  const char* p = radek.data();
  const char* const konec = p + radek.size();
  const char oddelovac = m_oddelovac;
  const bool tabJeMezera = oddelovac != '\t';
  const int mist = m_mist;
  std::string_view* const hodnoty = m_hodnoty.data();
  int pocet = 0;
  int posledniNeprazdne = 0;
  bool otevrena = false;
  for (;;) {
    const char* q = p;
    while (q < konec && mezera(*q) && (*q == ' ' || tabJeMezera)) ++q;
    const char* zacatekTextu;
    const char* konecTextu;
    const char* konecPole;
    if (q < konec && *q == '"') [[unlikely]] {
      std::string_view pole;
      const char* const uvozovka = KonecPole(q + 1, konec, '"', radek.data());
      if (uvozovka < konec && (uvozovka + 1 == konec || uvozovka[1] == oddelovac)) {
        // The common quoted field: nothing to take apart.
        otevrena = false;
        pole = std::string_view(q + 1, static_cast<size_t>(uvozovka - q - 1));
        konecPole = uvozovka + 1;
      } else {
        std::string& zasobnik =
            pocet < mist ? m_zasobniky[static_cast<size_t>(pocet)] : m_zasobnikNavic;
        bool neuzavrena = false;
        konecPole = PoleVUvozovkach(q + 1, konec, oddelovac, pole, zasobnik, neuzavrena);
        otevrena = neuzavrena;
      }
      pole = BezMezer(pole);
      zacatekTextu = pole.data();
      konecTextu = pole.data() + pole.size();
    } else {
      otevrena = false;
      konecPole = KonecPole(p, konec, oddelovac, radek.data());
      // The blanks before the field were passed over already, unless the delimiter is one.
      zacatekTextu = std::min(q, konecPole);
      konecTextu = konecPole;
      while (konecTextu > zacatekTextu && mezera(konecTextu[-1])) --konecTextu;
    }
    if (pocet < mist)
      hodnoty[pocet] =
          std::string_view(zacatekTextu, static_cast<size_t>(konecTextu - zacatekTextu));
    else if (konecTextu != zacatekTextu)
      posledniNeprazdne = pocet + 1;
    ++pocet;
    if (konecPole == konec) break;
    p = konecPole + 1;
  }
  for (int i = pocet; i < mist; ++i) hodnoty[i] = {};
  return Radek{pocet, posledniNeprazdne, otevrena};
}
