/*
 * Splits a table row into fields and keeps the first `mist` of them. When the delimiter allows it,
 * rozdelit first tries the one-pass split: with SSE2, a line of 16 to 64 bytes is scanned in
 * 16-byte blocks into bit masks of delimiters, quotes and blanks. The line is accepted only when
 * every field is either plain or wholly quoted. Any other line, and any line without SSE2, goes to
 * rozdelitPoPolich, which walks the fields with DalsiPoleCsv and unquotes them into buffers. Both
 * ways leave views in m_hodnoty that stay valid until the next row, and both clear the slots the
 * line does not fill.
 */
#include "files/RozdelovacRadkuCsv.h"

#include "files/FormatCsv.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  // A line under 16 bytes has no full block to load. Over 64 bytes, the masks, one bit per byte,
  // no longer fit in 64 bits.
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
      // movemask gives 16 bits, one for each byte. Shifting right by `posun` drops the bytes
      // already counted, and shifting left by `na` puts the rest at their positions in the line.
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
  // A field starts at byte 0 and after each delimiter. The mask drops the bit that a delimiter in
  // the last byte would push past the line.
  const quint64 prvni = ((oddelovace << 1) | 1) & radku;
  // A field ends just before each delimiter and at the last byte. A delimiter at byte 0 is shifted
  // out and gives no bit.
  const quint64 posledni = (oddelovace >> 1) | (quint64{1} << (delka - 1));
  if ((mezery & (prvni | posledni)) != 0 || (uvozovky & ~(prvni | posledni)) != 0) return false;

  const int mist = m_mist;
  std::string_view* const hodnoty = m_hodnoty.data();
  int pocet = 0;
  int posledniNeprazdne = 0;
  quint64 zbyle = oddelovace;
  for (size_t zacatek = 0;;) {
    // The lowest bit still set marks the end of the current field; after the last delimiter, the
    // field ends at the end of the line.
    const size_t konec = zbyle ? static_cast<size_t>(std::countr_zero(zbyle)) : delka;
    std::string_view pole(text + zacatek, konec - zacatek);
    const bool otevira = zacatek < konec && text[zacatek] == '"';
    const bool zavira = zacatek < konec && text[konec - 1] == '"';
    // A quote at only one end, or a field that is a single quote, is left to the field-by-field
    // reader.
    if (otevira != zavira || (otevira && konec - zacatek < 2)) return false;
    // A quoted field: its text, without the blanks inside the quotes.
    if (otevira) pole = BezMezer(pole.substr(1, pole.size() - 2));
    // Fields past `mist` are not kept; the only thing recorded is whether one of them has text.
    if (pocet < mist)
      hodnoty[pocet] = pole;
    else if (!pole.empty())
      posledniNeprazdne = pocet + 1;
    ++pocet;
    if (!zbyle) break;
    // This clears the lowest bit, the delimiter just used.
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
  const char* const konec = radek.data() + radek.size();
  Radek vysledek;
  for (const char* p = radek.data();;) {
    std::string_view pole;
    // Each kept field unquotes into its own buffer, so the views of earlier fields stay valid. All
    // the fields past `mist` share one extra buffer.
    std::string& zasobnik = vysledek.pocet < m_mist
                                ? m_zasobniky[static_cast<size_t>(vysledek.pocet)]
                                : m_zasobnikNavic;
    const char* const konecPole =
        DalsiPoleCsv(p, konec, m_oddelovac, pole, zasobnik, vysledek.otevrena);
    pole = BezMezer(pole);
    if (vysledek.pocet < m_mist)
      m_hodnoty[static_cast<size_t>(vysledek.pocet)] = pole;
    else if (!pole.empty())
      vysledek.posledniNeprazdne = vysledek.pocet + 1;
    ++vysledek.pocet;
    // The field reader returns either the end of the line or the delimiter after the field, and
    // the next field begins just past that delimiter.
    if (konecPole == konec) break;
    p = konecPole + 1;
  }
  for (int i = vysledek.pocet; i < m_mist; ++i) m_hodnoty[static_cast<size_t>(i)] = {};
  return vysledek;
}
