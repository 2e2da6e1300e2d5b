#include "files/CteniCsv.h"

#include "editor/TextyEditoru.h"
#include "files/CtecRadku.h"
#include "files/FormatCsv.h"
#include "files/RozdelovacRadkuCsv.h"
#include "files/Windows1250.h"
#include "state/Aplikace.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

namespace {

// A header line is looked for among the first lines only: a script may put its settings
// before it, but a table whose first 50 lines name no columns has none.
constexpr int kNejvicRadkuPredZahlavim = 50;
// The longest note; a longer one is cut with "…".
constexpr qsizetype kNejdelsiPoznamka = 200;

enum class Kodovani { Utf8, Utf8SBom, Windows1250 };

// Whether two fields are the same bytes. The fields of a script are short: a library call
// would cost more than comparing them here.
[[gnu::always_inline]] inline bool stejneBajty(std::string_view a, std::string_view b) {
  const size_t delka = a.size();
  if (delka != b.size()) return false;
  const auto slovo = [](const char* p) {
    quint64 bajty;
    std::memcpy(&bajty, p, 8);
    return bajty;
  };
  const auto pulSlova = [](const char* p) {
    quint32 bajty;
    std::memcpy(&bajty, p, 4);
    return bajty;
  };
  // The first and the last bytes, overlapping in the middle.
  if (delka >= 8 && delka <= 16)
    return slovo(a.data()) == slovo(b.data()) &&
           slovo(a.data() + delka - 8) == slovo(b.data() + delka - 8);
  if (delka >= 4 && delka < 8)
    return pulSlova(a.data()) == pulSlova(b.data()) &&
           pulSlova(a.data() + delka - 4) == pulSlova(b.data() + delka - 4);
  if (delka < 4) {
    for (size_t i = 0; i < delka; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  return std::memcmp(a.data(), b.data(), delka) == 0;
}

// The time, prefire and note of the last row of a pin that said nothing new. Most rows of a
// long script say the same again and are known by these bytes alone; they are kept only
// when all three fit.
class OtiskRadku {
 public:
  bool stejny(std::string_view cas, std::string_view predstih, std::string_view poznamka) const {
    if (!m_platny || cas.size() != m_delkaCasu || predstih.size() != m_delkaPredstihu ||
        poznamka.size() != m_delkaPoznamky)
      return false;
    const char* p = m_bajty;
    return stejneBajty(std::string_view(p, m_delkaCasu), cas) &&
           stejneBajty(std::string_view(p + m_delkaCasu, m_delkaPredstihu), predstih) &&
           stejneBajty(std::string_view(p + m_delkaCasu + m_delkaPredstihu, m_delkaPoznamky),
                       poznamka);
  }
  void zapsat(std::string_view cas, std::string_view predstih, std::string_view poznamka) {
    m_platny = cas.size() + predstih.size() + poznamka.size() <= sizeof m_bajty;
    if (!m_platny) return;
    m_delkaCasu = static_cast<quint8>(cas.size());
    m_delkaPredstihu = static_cast<quint8>(predstih.size());
    m_delkaPoznamky = static_cast<quint8>(poznamka.size());
    char* p = m_bajty;
    for (const std::string_view cast : {cas, predstih, poznamka}) {
      if (!cast.empty()) std::memcpy(p, cast.data(), cast.size());
      p += cast.size();
    }
  }

 private:
  bool m_platny = false;
  quint8 m_delkaCasu = 0;
  quint8 m_delkaPredstihu = 0;
  quint8 m_delkaPoznamky = 0;
  char m_bajty[56];
};

// What the file said of one pin of one module, or of the sequence interval. Every row of the
// pin looks at its first line of the processor's cache, most rows at nothing else.
struct alignas(64) Zaznam {
  int radek = 0;
  OtiskRadku otisk;
  int pin = 0;
  size_t delkaPoznamek = 0;
  // The bytes of its time and prefire, whole: a repeated ignition is known without reading
  // it, and messages quote them.
  std::string jakoVSouboru;
  std::string predstihVSouboru;
  // The distinct notes of its rows in file order, as bytes; no more are kept once they
  // fill a note. The last one stands apart: most rows repeat it, and most pins have no other.
  std::string posledniPoznamka;
  std::vector<std::string> dalsiPoznamky;  // those before the last
  CasCsv cas;
};

// What every row of the module looks up comes first, within one line of the cache.
struct alignas(64) Modul {
  std::array<qint8, PocetRadku> indexPinu;  // where pins 1..24 stand in zaznamy, or -1
  std::vector<Zaznam> zaznamy;              // of pins 1..24
  // Pins the device does not have, as another controller's module may: a fault of this
  // module's program, yet counted in its list. Any number of them is found at once.
  std::unordered_map<int, Zaznam> ciziPiny;
  std::string klic;                 // the module's text in the file, trimmed
  std::optional<ChybaCteni> chyba;  // the first fault of its rows
  int pocetOdpalu = 0;
  qint64 prvni = -1;  // steps of 0.05 s
  qint64 posledni = -1;
};

bool prazdnyRadek(QByteArrayView radek) {
  for (const char c : radek)
    if (c != ' ' && c != '\t' && c != ';' && c != ',' && c != '"') return false;
  return true;
}

// The number of one or two digits, or -1.
int jednaNeboDveCislice(std::string_view text) {
  const auto cislice = [](char c) { return c >= '0' && c <= '9'; };
  if (text.size() == 1 && cislice(text[0])) return text[0] - '0';
  if (text.size() == 2 && cislice(text[0]) && cislice(text[1]))
    return (text[0] - '0') * 10 + (text[1] - '0');
  return -1;
}

QString casZKroku(qint64 kroky) {
  CasCsv cas;
  cas.druh = kroky < 0 ? CasCsv::Druh::BezCasu : CasCsv::Druh::Cas;
  cas.kroky = kroky;
  return cas.cas();
}

}  // namespace

struct SkriptCsv::Data {
  Kodovani kodovani = Kodovani::Utf8;
  std::optional<ChybaCteni> chyba;
  bool sloupecModulu = false;
  bool sloupecPredstihu = false;
  Zaznam sekvence;  // pouzit when radek > 0
  std::vector<Modul> moduly;
  std::vector<ModulSkriptu> seznam;

  QString text(std::string_view bajty) const {
    const QByteArrayView pohled(bajty.data(), static_cast<qsizetype>(bajty.size()));
    return kodovani == Kodovani::Windows1250 ? ZWindows1250(pohled) : QString::fromUtf8(pohled);
  }

  // A value as messages show it, shortened: a line may be long.
  QString zkraceny(std::string_view bajty) const {
    constexpr size_t kNejvic = 40;
    QString vysledek;
    if (bajty.size() <= kNejvic) {
      vysledek = text(bajty);
    } else {
      size_t delka = kNejvic;
      // Not inside a character of UTF-8: its continuation bytes are 10xxxxxx.
      while (kodovani != Kodovani::Windows1250 && delka > 0 &&
             (static_cast<unsigned char>(bajty[delka]) & 0xC0) == 0x80)
        --delka;
      vysledek = text(bajty.substr(0, delka)) + QStringLiteral("…");
    }
    // A cell may hold line breaks; a message is one line.
    vysledek.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return vysledek;
  }

  // A row's time as messages and the rounding notice show it: "0:05.33 − 1.5" for an
  // effect time less its prefire. Made only when shown: most rows are never quoted.
  QString textRadku(std::string_view textCasu, std::string_view textPredstihu) const {
    if (!sloupecPredstihu || textCasu.empty()) return zkraceny(textCasu);
    return zkraceny(textCasu) + QStringLiteral(" − ") + zkraceny(textPredstihu);
  }
  QString textRadku(const Zaznam& zaznam) const {
    return textRadku(zaznam.jakoVSouboru, zaznam.predstihVSouboru);
  }
};

namespace {

class RozborCsv {
 public:
  enum class Vysledek { Prijat, Odmitnut, NeniUtf8 };

  explicit RozborCsv(SkriptCsv::Data& data) : m_d(data) { m_modulPodleCisla.fill(-1); }

  Vysledek precist(FileReader& soubor) {
    CtecRadku ctec(soubor);
    QByteArrayView radek;
    for (;;) {
      switch (ctec.dalsi(radek)) {
        case CtecRadku::Stav::Radek: break;
        case CtecRadku::Stav::Konec: return konec(ctec.cislo());
        case CtecRadku::Stav::Chyba:
          if (!m_d.chyba)
            m_d.chyba = ChybaCteni{FazeCteni::Nacitani,
                                   0,
                                   ctec.chyba().code,
                                   ctec.chyba().description,
                                   QStringLiteral("soubor se nepodařilo dočíst"),
                                   FormatSouboru::Csv,
                                   ctec.cislo() + 1};
          return Vysledek::Odmitnut;
        case CtecRadku::Stav::PrilisVelky:
          m_d.chyba = PrilisVelkySoubor();
          return Vysledek::Odmitnut;
      }
      if (ctec.cislo() == 1 && radek.startsWith("\xEF\xBB\xBF")) {
        radek = radek.sliced(3);
        m_d.kodovani = Kodovani::Utf8SBom;
      } else if (ctec.cislo() == 1 &&
                 (radek.startsWith("\xFF\xFE") || radek.startsWith("\xFE\xFF"))) {
        // What a spreadsheet saves as "Unicode text": every other byte would be a zero.
        selhat(KodChybyCsv::ChybiZahlavi, 1,
               QStringLiteral("soubor je v kódování UTF-16, uložte jej jako CSV v UTF-8"));
        return Vysledek::Odmitnut;
      }
      if (const auto vysledek = zkontrolovatKodovani(radek, ctec.cislo(), ctec.jenAscii()))
        return *vysledek;
      if (m_d.chyba) continue;

      if (m_konecDat) continue;  // the rest is read only to settle its encoding
      if (!m_maZahlavi) {
        hledatZahlavi(radek, ctec.cislo());
      } else if (m_rozepsany) {
        // A quoted cell with line breaks: the row goes on until the quote is closed.
        m_radekVic.push_back('\n');
        m_radekVic.append(radek.data(), static_cast<size_t>(radek.size()));
        m_uvozovky.pokracovat(radek, m_oddelovac);
        if (m_uvozovky.otevrena()) continue;
        m_rozepsany = false;
        radekOdpalu(QByteArrayView(m_radekVic.data(), static_cast<qsizetype>(m_radekVic.size())),
                    m_zacatekRadku, false);
      } else if (!prazdnyRadek(radek) || KonciVUvozovkach(radek, m_oddelovac)) {
        if (!radekOdpalu(radek, ctec.cislo(), true)) {
          m_rozepsany = true;
          m_zacatekRadku = ctec.cislo();
          m_radekVic.assign(radek.data(), static_cast<size_t>(radek.size()));
          m_uvozovky = StavUvozovek::vPoli();
        }
      }
      if (m_d.chyba && (m_d.kodovani != Kodovani::Utf8 || m_videnUtf8)) return Vysledek::Odmitnut;
    }
  }

  static ChybaCteni PrilisVelkySoubor() {
    return ChybaCteni{FazeCteni::Kontrola,
                      0,
                      KodChybyCsv::PrilisVelkySoubor,
                      PopisChybyAplikace,
                      QStringLiteral("soubor je větší než 1 MiB, program DVX09 to být nemůže"),
                      FormatSouboru::Csv,
                      0};
  }

 private:
  // A file that is not UTF-8 throughout is read again as Windows-1250. Until that is
  // settled, a refused line is not yet the verdict: its text may read otherwise. A file
  // that already showed UTF-8 text is UTF-8; a line that breaks it is the fault.
  std::optional<Vysledek> zkontrolovatKodovani(QByteArrayView radek, int cislo, bool ascii) {
    if (m_d.kodovani == Kodovani::Windows1250 || ascii) return std::nullopt;
    if (radek.isValidUtf8()) {
      m_videnUtf8 = true;
      return std::nullopt;
    }
    if (m_d.kodovani == Kodovani::Utf8 && !m_videnUtf8) return Vysledek::NeniUtf8;
    if (!m_d.chyba)
      selhat(KodChybyCsv::NeniUtf8, cislo,
             QStringLiteral("řádek není v kódování UTF-8 jako začátek souboru, uložte celý "
                            "soubor jako CSV v UTF-8"));
    return Vysledek::Odmitnut;
  }

  Vysledek konec(int posledniRadek) {
    if (!m_d.chyba && m_rozepsany)
      radekOdpalu(QByteArrayView(m_radekVic.data(), static_cast<qsizetype>(m_radekVic.size())),
                  m_zacatekRadku, false);
    if (!m_d.chyba && !m_maZahlavi) chybiZahlavi(std::max(1, posledniRadek));
    return m_d.chyba ? Vysledek::Odmitnut : Vysledek::Prijat;
  }

  QString text(std::string_view bajty) const { return m_d.text(bajty); }

  std::string_view pole(int sloupec) const { return m_radky->pole(sloupec); }
  QString citace(std::string_view bajty) const { return VUvozovkach(m_d.zkraceny(bajty)); }

  ChybaCteni chybaRadku(int kod, int radek, const QString& duvod) const {
    return ChybaCteni{FazeCteni::Kontrola, 0,    kod, PopisChybyAplikace, duvod,
                      FormatSouboru::Csv,  radek};
  }
  void selhat(int kod, int radek, const QString& duvod) {
    m_d.chyba = chybaRadku(kod, radek, duvod);
  }
  // A fault of a module's program, which matters only when that module is loaded. A file
  // without modules has one: the fault is its verdict at once.
  void selhatModulu(Modul& modul, int kod, int radek, const QString& duvod) {
    if (!m_d.sloupecModulu)
      selhat(kod, radek, duvod);
    else if (!modul.chyba)
      modul.chyba = chybaRadku(kod, radek, duvod);
  }

  // A spreadsheet may name the delimiter in a line of its own before the header: "sep=;".
  bool oddelovacZRadku(QByteArrayView radek) {
    const QByteArrayView text = radek;  // not trimmed: the delimiter may be a tab
    if (text.size() != 5 || !text.first(4).toByteArray().toLower().startsWith("sep=")) return false;
    m_oddelovac = text[4];
    m_oddelovacUrcen = true;
    return true;
  }

  // A column of the header, the first in the order of preference of its names.
  struct Sloupec {
    int poradi = -1;
    int index = -1;
    std::string nazev;  // as written
    bool nalezen() const { return index >= 0; }
    void nabidnout(int poradiNazvu, int i, std::string_view pole) {
      if (poradiNazvu < 0 || (poradi >= 0 && poradiNazvu >= poradi)) return;
      poradi = poradiNazvu;
      index = i;
      nazev = BezMezer(pole);
    }
  };

  // The header is the first line that names a number (or pin) column and a time column;
  // lines before it, such as a script's settings, are skipped. The delimiter is the first
  // of semicolon, tab and comma that splits it so.
  void hledatZahlavi(QByteArrayView radek, int cislo) {
    if (prazdnyRadek(radek)) return;
    if (!m_oddelovacUrcen && m_prvniRadek == 0 && oddelovacZRadku(radek)) return;
    if (m_prvniRadek == 0) m_prvniRadek = cislo;
    const std::initializer_list<char> vsechny = {';', '\t', ','};
    const std::initializer_list<char> urceny = {m_oddelovac};
    std::vector<QString> nazvy;
    std::vector<std::string> pole;
    for (const char oddelovac : m_oddelovacUrcen ? urceny : vsechny) {
      nazvy.clear();
      pole.clear();
      PoleRadkuCsv cteni(radek, oddelovac);
      for (std::string jedno; cteni.dalsi(jedno);) {
        nazvy.push_back(NormalizovanyNazevSloupce(text(jedno)));
        pole.push_back(std::move(jedno));
      }
      // Some controllers call the module a channel and its outputs cues.
      const bool kanalJeModul =
          std::find(nazvy.begin(), nazvy.end(), QLatin1String("cue")) != nazvy.end();
      Sloupec sloupecCisla, sloupecCasu, sloupecEfektu, sloupecPredstihu, sloupecModulu,
          sloupecPoznamky;
      for (int i = 0; i < static_cast<int>(nazvy.size()); ++i) {
        const QString& nazev = nazvy[i];
        if (kanalJeModul && nazev == QLatin1String("channel")) {
          sloupecModulu.nabidnout(SynonymumModulu(QStringLiteral("module")) + 100, i, pole[i]);
          continue;
        }
        sloupecCisla.nabidnout(SynonymumCisla(nazev), i, pole[i]);
        sloupecCasu.nabidnout(SynonymumCasu(nazev), i, pole[i]);
        sloupecEfektu.nabidnout(SynonymumCasuEfektu(nazev), i, pole[i]);
        sloupecPredstihu.nabidnout(SynonymumPredstihu(nazev), i, pole[i]);
        sloupecModulu.nabidnout(SynonymumModulu(nazev), i, pole[i]);
        sloupecPoznamky.nabidnout(SynonymumPoznamky(nazev), i, pole[i]);
      }
      const bool cas = sloupecCasu.nalezen() || sloupecEfektu.nalezen();
      if (sloupecCisla.nalezen() && !cas && !m_radekBezCasu) m_radekBezCasu = cislo;
      if (cas && !sloupecCisla.nalezen() && !m_radekBezCisla) m_radekBezCisla = cislo;
      if (!sloupecCisla.nalezen() || !cas) continue;

      m_oddelovac = oddelovac;
      m_sloupecCisla = sloupecCisla.index;
      if (sloupecCasu.nalezen()) {
        m_sloupecCasu = sloupecCasu.index;
      } else if (sloupecPredstihu.nalezen()) {
        m_sloupecCasu = sloupecEfektu.index;
        m_sloupecPredstihu = sloupecPredstihu.index;
        m_d.sloupecPredstihu = true;
      } else {
        selhat(KodChybyCsv::CasEfektuBezPredstihu, cislo,
               QStringLiteral("sloupec ") + citace(sloupecEfektu.nazev) +
                   QStringLiteral(" je čas efektu, ne čas odpalu: zařízení odpaluje v čase "
                                  "odpalu a čas efektu k němu přidává předstih (dobu výstupu "
                                  "efektu); doplňte sloupec s časem odpalu nebo s předstihem "
                                  "(\"Prefire\")"));
        return;
      }
      m_sloupecModulu = sloupecModulu.index;
      m_sloupecPoznamky = sloupecPoznamky.index;
      m_d.sloupecModulu = sloupecModulu.nalezen();
      m_poliZahlavi = static_cast<int>(nazvy.size());
      m_radky.emplace(m_oddelovac, m_poliZahlavi);
      m_potreba =
          std::max({m_sloupecCisla, m_sloupecCasu, m_sloupecPredstihu, m_sloupecModulu}) + 1;
      m_maZahlavi = true;
      return;
    }
    if (cislo >= kNejvicRadkuPredZahlavim) chybiZahlavi(cislo);
  }

  void chybiZahlavi(int posledniRadek) {
    if (m_radekBezCasu && (!m_radekBezCisla || m_radekBezCasu < m_radekBezCisla))
      selhat(KodChybyCsv::ChybiSloupecCasu, m_radekBezCasu,
             QStringLiteral("záhlaví nemá sloupec s časem odpalu (\"Čas\", \"Time\" ...)"));
    else if (m_radekBezCisla)
      selhat(KodChybyCsv::ChybiSloupecCisla, m_radekBezCisla,
             QStringLiteral("záhlaví nemá sloupec s číslem odpalu (\"Odpal\", \"Číslo\", "
                            "\"Cue\", \"Pin\" ...)"));
    else if (m_prvniRadek)
      selhat(KodChybyCsv::ChybiZahlavi, m_prvniRadek,
             QStringLiteral("chybí řádek záhlaví s názvy sloupců (\"Odpal\" a \"Čas\")"));
    else
      selhat(KodChybyCsv::ChybiZahlavi, posledniRadek,
             QStringLiteral("soubor neobsahuje řádek záhlaví s názvy sloupců"));
  }

  // The time of a row: its ignition time, or its effect time less its prefire.
  CasCsv casRadku(std::string_view textCasu, std::string_view textPredstihu, int cislo) {
    const CasCsv cas = PrecistCasCsv(textCasu);
    if (cas.druh == CasCsv::Druh::Necitelny) {
      selhat(KodChybyCsv::NecitelnyCas, cislo,
             QStringLiteral("nečitelný časový údaj ") + citace(textCasu));
      return cas;
    }
    if (cas.druh == CasCsv::Druh::MimoRozsah) {
      selhat(KodChybyCsv::CasMimoRozsah, cislo,
             QStringLiteral("časový údaj ") + citace(textCasu) +
                 QStringLiteral(" je mimo rozsah 00:00:00 až 99:59:95"));
      return cas;
    }
    if (m_sloupecPredstihu < 0 || cas.druh == CasCsv::Druh::BezCasu) return cas;
    const CasCsv predstih = PrecistCasCsv(textPredstihu);
    if (predstih.druh != CasCsv::Druh::Cas) {
      // Without its prefire the ignition is unknown: the effect time would fire it late.
      selhat(KodChybyCsv::NecitelnyCas, cislo,
             textPredstihu.empty()
                 ? QStringLiteral("chybí předstih k času efektu ") + citace(textCasu)
                 : QStringLiteral("nečitelný předstih ") + citace(textPredstihu));
      return CasCsv{CasCsv::Druh::Necitelny};
    }
    const CasCsv odpal = CasZNanosekund(cas.nanosekundy - predstih.nanosekundy);
    if (odpal.druh == CasCsv::Druh::MimoRozsah)
      selhat(KodChybyCsv::CasMimoRozsah, cislo,
             QStringLiteral("čas odpalu (čas efektu ") + citace(textCasu) +
                 QStringLiteral(" minus předstih ") + citace(textPredstihu) +
                 (cas.nanosekundy < predstih.nanosekundy
                      ? QStringLiteral(") je záporný")
                      : QStringLiteral(") je mimo rozsah 00:00:00 až 99:59:95")));
    return odpal;
  }

  enum class Rozdeleni { Hotovo, Chyba, Pokracuje };

  // Splits the row into the header's columns. A fault when it has too few fields, or text
  // in a field beyond the header's; with `muzePokracovat`, a row whose last cell goes on in
  // the next line is left for then.
  Rozdeleni rozdelit(QByteArrayView radek, int cislo, bool muzePokracovat) {
    const RozdelovacRadkuCsv::Radek rozdeleny = m_radky->rozdelit(radek);
    const int pocet = std::min(rozdeleny.pocet, m_poliZahlavi);
    const int posledniNeprazdne = rozdeleny.posledniNeprazdne;
    if (muzePokracovat && rozdeleny.otevrena) return Rozdeleni::Pokracuje;
    if (pocet < m_potreba) {
      selhat(KodChybyCsv::MaloPoli, cislo,
             QStringLiteral("řádek má málo polí (%1 místo nejméně %2)").arg(pocet).arg(m_potreba));
      return Rozdeleni::Chyba;
    }
    if (posledniNeprazdne == 0) return Rozdeleni::Hotovo;
    QString duvod = QStringLiteral("řádek má více polí než záhlaví (%1 místo nejvýše %2)")
                        .arg(posledniNeprazdne)
                        .arg(m_poliZahlavi);
    if (m_oddelovac == ',')
      duvod += QStringLiteral(
          "; v souboru odděleném čárkami musí být desetinná čárka v "
          "uvozovkách, nebo pište desetinnou tečku");
    selhat(KodChybyCsv::MnohoPoli, cislo, duvod);
    return Rozdeleni::Chyba;
  }

  // A field without the blanks around it.
  static bool jeKonec(std::string_view pole) {
    return pole.size() == 3 && (pole[0] | 0x20) == 'e' && (pole[1] | 0x20) == 'n' &&
           (pole[2] | 0x20) == 'd';
  }

  // False when the row goes on in the next line.
  bool radekOdpalu(QByteArrayView radek, int cislo, bool muzePokracovat) {
    switch (rozdelit(radek, cislo, muzePokracovat)) {
      case Rozdeleni::Hotovo: break;
      case Rozdeleni::Pokracuje: return false;
      case Rozdeleni::Chyba: {
        // A last line "end" may stand alone, without the header's fields.
        std::string prvni;
        if (m_d.chyba->kod == KodChybyCsv::MaloPoli &&
            PoleRadkuCsv(radek, m_oddelovac).dalsi(prvni) && jeKonec(BezMezer(prvni))) {
          m_d.chyba.reset();
          m_konecDat = true;
        }
        return true;
      }
    }
    if (jeKonec(pole(0))) {
      m_konecDat = true;
      return true;
    }
    zaznamRadku(cislo);
    return true;
  }

  // What the row of line `cislo`, split by m_radky, says of its pin.
  void zaznamRadku(int cislo) {
    const std::string_view textCisla = pole(m_sloupecCisla);
    const std::string_view textCasu = pole(m_sloupecCasu);
    if (textCisla.empty() && textCasu.empty()) return;  // a row of other columns only

    // Most rows name their pin with one or two digits: read here without a call.
    const int cislice = jednaNeboDveCislice(textCisla);
    const std::optional<int> pin = cislice >= 0 && (m_d.sloupecModulu || cislice < PocetRadku)
                                       ? std::optional(cislice)
                                   : m_d.sloupecModulu ? PrecistPinCsv(textCisla)
                                                       : PrecistCisloCsv(textCisla);
    if (!pin) {
      selhat(KodChybyCsv::NezmameCislo, cislo,
             textCisla.empty() ? QStringLiteral("chybí číslo odpalu") : neznameCislo(textCisla));
      return;
    }
    Modul* modul = nullptr;
    Zaznam* zaznam = nullptr;
    if (*pin == 0) {
      zaznam = &m_d.sekvence;  // the sequence interval holds for every module
    } else {
      modul = &najitModul(m_sloupecModulu >= 0 ? pole(m_sloupecModulu) : std::string_view());
      zaznam = najitZaznam(*modul, *pin);
    }
    const std::string_view textPredstihu =
        m_sloupecPredstihu >= 0 ? pole(m_sloupecPredstihu) : std::string_view();
    const std::string_view textPoznamky =
        m_sloupecPoznamky >= 0 ? pole(m_sloupecPoznamky) : std::string_view();
    // A long script names a chain's ignition many times in the same words.
    if (zaznam && zaznam->otisk.stejny(textCasu, textPredstihu, textPoznamky)) return;
    if (zaznam && zaznam->radek > 0 && stejneBajty(zaznam->jakoVSouboru, textCasu) &&
        stejneBajty(zaznam->predstihVSouboru, textPredstihu)) {
      prijmoutRadek(*zaznam, textCasu, textPredstihu, textPoznamky);
      return;
    }
    const CasCsv cas = casRadku(textCasu, textPredstihu, cislo);
    if (m_d.chyba) return;
    if (*pin == 0 && cas.druh == CasCsv::Druh::BezCasu) {
      selhat(KodChybyCsv::SekvenceBezCasu, cislo,
             QStringLiteral("interval sekvence (SQ) musí mít čas"));
      return;
    }
    if (zaznam && zaznam->radek > 0) {
      // The same ignition named twice is one; the device fires each output only once.
      if (zaznam->cas.druh != cas.druh || zaznam->cas.nanosekundy != cas.nanosekundy) {
        const QString duvod =
            NazevPolozkyCsv(*pin) + QStringLiteral(" má dva různé časy (") +
            (textCasu.empty() ? QStringLiteral("žádný")
                              : VUvozovkach(m_d.textRadku(textCasu, textPredstihu))) +
            QStringLiteral(" a na řádku ") + QString::number(zaznam->radek) + QLatin1Char(' ') +
            (zaznam->jakoVSouboru.empty() ? QStringLiteral("žádný")
                                          : VUvozovkach(m_d.textRadku(*zaznam))) +
            QLatin1Char(')');
        if (modul)
          selhatModulu(*modul, KodChybyCsv::DvaRuzneCasy, cislo, duvod);
        else
          selhat(KodChybyCsv::DvaRuzneCasy, cislo, duvod);
        return;
      }
      prijmoutRadek(*zaznam, textCasu, textPredstihu, textPoznamky);
      return;
    }
    if (!zaznam) {
      // A pin this device does not have: a fault only of this module's program.
      selhatModulu(*modul, KodChybyCsv::NezmameCislo, cislo, neznameCislo(textCisla));
      if (m_d.chyba) return;
      zaznam = &novyCiziPin(*modul, *pin);
    }
    zaznam->radek = cislo;
    zaznam->cas = cas;
    zaznam->jakoVSouboru = textCasu;
    zaznam->predstihVSouboru = textPredstihu;
    prijmoutRadek(*zaznam, textCasu, textPredstihu, textPoznamky);
    if (modul && cas.druh == CasCsv::Druh::Cas) {
      ++modul->pocetOdpalu;
      if (modul->prvni < 0 || cas.kroky < modul->prvni) modul->prvni = cas.kroky;
      modul->posledni = std::max(modul->posledni, cas.kroky);
    }
  }

  QString neznameCislo(std::string_view textCisla) const {
    return QStringLiteral("neznámé číslo odpalu ") + citace(textCisla) +
           QStringLiteral(" (dovoleno je 1 až 24 nebo SQ)");
  }

  // Rows of one module often follow each other; a show sorted by time mixes them all.
  // A module written as a number, as most are, is found by that number without hashing;
  // "01" and "1" stay two modules, so only numbers without leading zeros go this way.
  Modul& najitModul(std::string_view nazev) {
    int* podleCisla = nullptr;
    if (!nazev.empty() && nazev.size() <= 3 && (nazev.size() == 1 || nazev[0] != '0') &&
        std::all_of(nazev.begin(), nazev.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      int cislo = 0;
      for (const char c : nazev) cislo = cislo * 10 + (c - '0');
      podleCisla = &m_modulPodleCisla[cislo];
      if (*podleCisla >= 0) return m_d.moduly[m_posledniModul = *podleCisla];
    }
    if (m_posledniModul >= 0 && m_d.moduly[m_posledniModul].klic == nazev)
      return m_d.moduly[m_posledniModul];
    if (const auto misto = m_indexModulu.find(nazev); misto != m_indexModulu.end()) {
      m_posledniModul = misto->second;
    } else {
      m_posledniModul = static_cast<int>(m_d.moduly.size());
      m_indexModulu.emplace(std::string(nazev), m_posledniModul);
      Modul& modul = m_d.moduly.emplace_back();
      modul.klic = nazev;
      modul.indexPinu.fill(-1);
    }
    if (podleCisla) *podleCisla = m_posledniModul;
    return m_d.moduly[m_posledniModul];
  }

  // The pin's record, made on its first row; nothing for a pin the device does not have,
  // which the caller records apart once.
  Zaznam* najitZaznam(Modul& modul, int pin) {
    if (pin < PocetRadku) {
      qint8& index = modul.indexPinu[pin];
      if (index < 0) {
        // A module with a second pin most likely has them all.
        if (modul.zaznamy.size() == 1) modul.zaznamy.reserve(PocetRadku - 1);
        index = static_cast<qint8>(modul.zaznamy.size());
        modul.zaznamy.emplace_back().pin = pin;
      }
      return &modul.zaznamy[static_cast<size_t>(index)];
    }
    const auto misto = modul.ciziPiny.find(pin);
    return misto == modul.ciziPiny.end() ? nullptr : &misto->second;
  }

  static Zaznam& novyCiziPin(Modul& modul, int pin) {
    Zaznam& zaznam = modul.ciziPiny[pin];
    zaznam.pin = pin;
    return zaznam;
  }

  // A row that says nothing against its pin's ignition: its note joins the pin's, and its
  // words are kept to know the next row like it at once.
  void prijmoutRadek(Zaznam& zaznam, std::string_view cas, std::string_view predstih,
                     std::string_view poznamka) {
    pridatPoznamku(zaznam, poznamka);
    zaznam.otisk.zapsat(cas, predstih, poznamka);
  }

  // A chain's rows may each name the effect: the note collects their distinct texts.
  void pridatPoznamku(Zaznam& zaznam, std::string_view text) {
    if (m_sloupecPoznamky < 0 || zaznam.pin == 0 ||
        zaznam.delkaPoznamek > 4 * static_cast<size_t>(kNejdelsiPoznamka))
      return;
    if (text.empty() || stejneBajty(zaznam.posledniPoznamka, text)) return;
    for (const std::string& poznamka : zaznam.dalsiPoznamky)
      if (stejneBajty(poznamka, text)) return;
    if (!zaznam.posledniPoznamka.empty())
      zaznam.dalsiPoznamky.push_back(std::move(zaznam.posledniPoznamka));
    zaznam.posledniPoznamka = text;
    zaznam.delkaPoznamek += text.size() + 3;
  }

  SkriptCsv::Data& m_d;
  bool m_videnUtf8 = false;  // a line with text in UTF-8 was read
  bool m_maZahlavi = false;
  bool m_konecDat = false;  // a line "end" was read
  int m_prvniRadek = 0;     // the first line that is not empty
  int m_radekBezCasu = 0;   // the first line naming a number column but no time column
  int m_radekBezCisla = 0;
  char m_oddelovac = ';';
  bool m_oddelovacUrcen = false;
  int m_poliZahlavi = 0;
  int m_sloupecCisla = 0;
  int m_sloupecCasu = 0;  // the ignition time, or the effect time less the prefire
  int m_sloupecPredstihu = -1;
  int m_sloupecModulu = -1;
  int m_sloupecPoznamky = -1;
  int m_potreba = 0;
  std::optional<RozdelovacRadkuCsv> m_radky;  // the fields of the current row
  // A row whose quoted cell goes on in the next lines.
  bool m_rozepsany = false;
  int m_zacatekRadku = 0;
  std::string m_radekVic;
  StavUvozovek m_uvozovky;
  // Looked up by the field itself, without a string made for each row.
  struct HashTextu {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, int, HashTextu, std::equal_to<>> m_indexModulu;
  int m_posledniModul = -1;
  std::array<int, 1000> m_modulPodleCisla;  // modules "0" to "999", or -1
};

QString poznamka(const SkriptCsv::Data& data, const Zaznam& zaznam) {
  QStringList texty;
  for (const std::string& text : zaznam.dalsiPoznamky) texty.append(data.text(text));
  if (!zaznam.posledniPoznamka.empty()) texty.append(data.text(zaznam.posledniPoznamka));
  QString vysledek = texty.join(QStringLiteral(" + "));
  if (vysledek.size() > kNejdelsiPoznamka) {
    qsizetype delka = kNejdelsiPoznamka - 1;
    if (vysledek[delka - 1].isHighSurrogate()) --delka;
    vysledek = vysledek.left(delka) + QStringLiteral("…");
  }
  return vysledek;
}

}  // namespace

QString NazevPolozkyCsv(int cislo) {
  return cislo == 0 ? QStringLiteral("interval sekvence (SQ)")
                    : QStringLiteral("odpal ") + CisloOdpalu(cislo);
}

QString OznaceniModulu(const ModulSkriptu& modul) {
  return modul.nazev.isEmpty() ? QStringLiteral("(bez označení)") : modul.nazev;
}

QString SeznamModulu(const std::vector<ModulSkriptu>& moduly) {
  QStringList nazvy;
  for (const ModulSkriptu& modul : moduly) nazvy.append(OznaceniModulu(modul));
  return nazvy.join(QStringLiteral(", "));
}

QString PocetOdpalu(int pocet) {
  const QString cislo = QString::number(pocet);
  if (pocet == 1) return cislo + QStringLiteral(" odpal");
  if (pocet >= 2 && pocet <= 4) return cislo + QStringLiteral(" odpaly");
  return cislo + QStringLiteral(" odpalů");
}

QString PopisModulu(const ModulSkriptu& modul) {
  QString text = QStringLiteral("Modul ") + OznaceniModulu(modul) + QStringLiteral(": ") +
                 PocetOdpalu(modul.pocetOdpalu);
  if (modul.pocetOdpalu > 0)
    text += QStringLiteral(", ") + CasSDvojteckami(modul.prvniCas) + QStringLiteral(" až ") +
            CasSDvojteckami(modul.posledniCas);
  return text;
}

SkriptCsv::SkriptCsv() : m_data(std::make_unique<Data>()) {}
SkriptCsv::~SkriptCsv() = default;
SkriptCsv::SkriptCsv(SkriptCsv&&) noexcept = default;
SkriptCsv& SkriptCsv::operator=(SkriptCsv&&) noexcept = default;

const std::optional<ChybaCteni>& SkriptCsv::chyba() const { return m_data->chyba; }
bool SkriptCsv::maSloupecModulu() const { return m_data->sloupecModulu; }
const std::vector<ModulSkriptu>& SkriptCsv::moduly() const { return m_data->seznam; }

std::optional<ChybaCteni> SkriptCsv::sestavit(int modul, Odpaly& odpaly,
                                              std::vector<ZaokrouhlenyCas>& zaokrouhlene,
                                              Poznamky& poznamky) const {
  const Data& d = *m_data;
  zaokrouhlene.clear();
  poznamky = Poznamky{};
  const Modul* vybrany =
      modul >= 0 && modul < static_cast<int>(d.moduly.size()) ? &d.moduly[modul] : nullptr;
  // The fault that comes first in the file: one of the module's own rows may precede the
  // row that stopped the reading.
  if (d.chyba) {
    if (vybrany && vybrany->chyba && d.chyba->radek > 0 && vybrany->chyba->radek < d.chyba->radek)
      return vybrany->chyba;
    return d.chyba;
  }
  if (vybrany && vybrany->chyba) return vybrany->chyba;

  std::array<const Zaznam*, PocetRadku> podleCisla{};
  if (d.sekvence.radek > 0) podleCisla[0] = &d.sekvence;
  if (vybrany)
    for (const Zaznam& zaznam : vybrany->zaznamy) podleCisla[zaznam.pin] = &zaznam;
  for (int k = 0; k < PocetRadku; ++k) {
    const Zaznam* zaznam = podleCisla[k];
    odpaly[k].number.staging = CisloOdpalu(k);
    if (k == 0)
      odpaly[k].time.staging = zaznam ? zaznam->cas.cas() : odpaly[0].time.live;
    else
      odpaly[k].time.staging = zaznam ? zaznam->cas.cas() : QStringLiteral("------");
    if (!zaznam) continue;
    if (zaznam->cas.zaokrouhlen)
      zaokrouhlene.push_back(
          ZaokrouhlenyCas{k, zaznam->radek, d.textRadku(*zaznam), zaznam->cas.cas()});
    if (k > 0) poznamky[k] = poznamka(d, *zaznam);
  }
  return std::nullopt;
}

SkriptCsv PrecistSkriptCsv(FileSystem& soubory, const QString& cesta) {
  for (const Kodovani kodovani : {Kodovani::Utf8, Kodovani::Windows1250}) {
    SkriptCsv skript;
    SkriptCsv::Data& d = *skript.m_data;
    d.kodovani = kodovani;
    FileError chyba;
    const std::unique_ptr<FileReader> soubor = soubory.openForReading(cesta, chyba);
    if (!soubor) {
      d.chyba = ChybaCteni{FazeCteni::Otevirani, 0, chyba.code, chyba.description, {},
                           FormatSouboru::Csv,   0};
      return skript;
    }
    if (soubor->size() > NejvetsiSouborCsv) {
      d.chyba = RozborCsv::PrilisVelkySoubor();
      return skript;
    }
    if (RozborCsv(d).precist(*soubor) == RozborCsv::Vysledek::NeniUtf8) continue;
    for (const Modul& modul : d.moduly)
      d.seznam.push_back(ModulSkriptu{d.text(modul.klic), modul.pocetOdpalu, casZKroku(modul.prvni),
                                      casZKroku(modul.posledni)});
    return skript;
  }
  Q_UNREACHABLE();
  return {};
}

VysledekCteni NacistProgramCsv(FileSystem& soubory, const QString& cesta, Odpaly& odpaly,
                               const VyberModulu& vyber) {
  VysledekCteni vysledek;
  const SkriptCsv skript = PrecistSkriptCsv(soubory, cesta);
  int modul = 0;
  const std::vector<ModulSkriptu>& moduly = skript.moduly();
  if (!skript.chyba() && skript.maSloupecModulu() && !moduly.empty()) {
    if (vyber) {
      const std::optional<int> vybrany = vyber(moduly);
      if (!vybrany || *vybrany < 0 || *vybrany >= static_cast<int>(moduly.size())) {
        vysledek.zruseno = true;
        return vysledek;
      }
      modul = *vybrany;
    } else if (moduly.size() > 1) {
      vysledek.chyba = ChybaCteni{FazeCteni::Kontrola,
                                  0,
                                  KodChybyCsv::VicModulu,
                                  PopisChybyAplikace,
                                  QStringLiteral("soubor obsahuje více modulů (") +
                                      SeznamModulu(moduly) + QStringLiteral("), vyberte jeden"),
                                  FormatSouboru::Csv,
                                  0};
      return vysledek;
    }
  }
  vysledek.chyba = skript.sestavit(modul, odpaly, vysledek.zaokrouhlene, vysledek.poznamky);
  return vysledek;
}
