#include "files/RozdelovacRadkuCsv.h"

#include "files/FormatCsv.h"

#include <algorithm>

namespace {

// A blank is a space or a tab; a byte above the space is none, which settles most bytes with
// one comparison.
bool mezera(char c) { return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t'); }

}  // namespace

RozdelovacRadkuCsv::RozdelovacRadkuCsv(char oddelovac, int mist)
    : m_oddelovac(oddelovac),
      m_mist(mist),
      m_hodnoty(static_cast<size_t>(mist)),
      m_zasobniky(static_cast<size_t>(mist)) {}

RozdelovacRadkuCsv::Radek RozdelovacRadkuCsv::rozdelit(QByteArrayView radek) {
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
