#include "files/CteniCsv.h"

#include "files/FormatCsv.h"
#include "files/Windows1250.h"
#include "state/Aplikace.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr qint64 kBlok = 64 * 1024;

// The lines of a file read in blocks. A line ends at CR LF, a lone CR or a lone LF: tables
// come from every system. Only the block and the line being read are held.
class CtecRadku {
 public:
  enum class Stav { Radek, Konec, Chyba, PrilisVelky };

  // A small file gets a block of its own size, a large one blocks of 64 KiB.
  explicit CtecRadku(FileReader& soubor)
      : m_soubor(soubor),
        m_data(static_cast<size_t>(
            soubor.size() < 0 ? kBlok : std::clamp<qint64>(soubor.size() + 1, 256, kBlok))) {}

  // The next line, valid until the next call.
  Stav dalsi(QByteArrayView& radek) {
    for (;;) {
      if (m_poCR && m_zacatek < m_konecDat) {
        if (m_data[m_zacatek] == '\n') ++m_zacatek;
        m_poCR = false;
      }
      if (!m_poCR) {
        const char* zacatek = m_data.data() + m_zacatek;
        const char* konec = m_data.data() + m_konecDat;
        const char* p = zacatek + m_prohledano;
        // Two library searches are many times quicker than one loop testing both ends.
        if (const void* lf = std::memchr(p, '\n', konec - p)) konec = static_cast<const char*>(lf);
        if (const void* cr = std::memchr(p, '\r', konec - p)) konec = static_cast<const char*>(cr);
        p = konec;
        konec = m_data.data() + m_konecDat;
        if (p < konec || (m_konecSouboru && p > zacatek)) {
          radek = QByteArrayView(zacatek, p - zacatek);
          m_poCR = p < konec && *p == '\r';
          m_zacatek = (p - m_data.data()) + (p < konec ? 1 : 0);
          m_prohledano = 0;
          ++m_cislo;
          return Stav::Radek;
        }
        if (m_konecSouboru) return Stav::Konec;
        m_prohledano = p - zacatek;
      } else if (m_konecSouboru) {
        m_poCR = false;  // the file ended right after a CR
        continue;
      }
      if (const Stav stav = doplnit(); stav != Stav::Radek) return stav;
    }
  }

  int cislo() const { return m_cislo; }
  const FileError& chyba() const { return m_chyba; }

 private:
  // Moves the unread rest to the front and reads the next block behind it.
  Stav doplnit() {
    const size_t zbytek = m_konecDat - m_zacatek;
    std::memmove(m_data.data(), m_data.data() + m_zacatek, zbytek);
    m_zacatek = 0;
    m_konecDat = zbytek;
    if (m_data.size() - zbytek < m_data.size() / 2) m_data.resize(m_data.size() * 2);
    const qint64 precteno =
        m_soubor.read(m_data.data() + zbytek, static_cast<qint64>(m_data.size() - zbytek), m_chyba);
    if (precteno < 0) return Stav::Chyba;
    m_konecDat += static_cast<size_t>(precteno);
    m_celkem += precteno;
    if (precteno == 0) m_konecSouboru = true;
    // The size was checked before reading; this holds for a file that grows meanwhile,
    // and for a device that never ends.
    if (m_celkem > NejvetsiSouborCsv) return Stav::PrilisVelky;
    return Stav::Radek;
  }

  FileReader& m_soubor;
  std::vector<char> m_data;
  size_t m_zacatek = 0;
  size_t m_konecDat = 0;
  size_t m_prohledano = 0;  // bytes of the current line already searched for its end
  bool m_poCR = false;
  bool m_konecSouboru = false;
  qint64 m_celkem = 0;
  int m_cislo = 0;
  FileError m_chyba;
};

enum class Kodovani { Utf8, Utf8SBom, Windows1250 };

// What the file said of one number.
struct Zaznam {
  bool pouzit = false;
  int radek = 0;
  CasCsv cas;
  QString text;              // the time as written, shortened for messages
  std::string jakoVSouboru;  // its bytes, to know a repeated ignition without reading it
};

bool prazdnyRadek(QByteArrayView radek) {
  for (const char c : radek)
    if (c != ' ' && c != '\t' && c != ';' && c != ',' && c != '"') return false;
  return true;
}

class RozborCsv {
 public:
  enum class Vysledek { Prijat, Odmitnut, NeniUtf8 };

  explicit RozborCsv(Kodovani kodovani) : m_kodovani(kodovani) {}

  Vysledek precist(FileReader& soubor) {
    CtecRadku ctec(soubor);
    QByteArrayView radek;
    for (;;) {
      switch (ctec.dalsi(radek)) {
        case CtecRadku::Stav::Radek: break;
        case CtecRadku::Stav::Konec:
          if (!m_chyba && !m_maZahlavi)
            selhat(KodChybyCsv::ChybiZahlavi, std::max(1, ctec.cislo()),
                   QStringLiteral("soubor neobsahuje řádek záhlaví s názvy sloupců"));
          return m_chyba ? Vysledek::Odmitnut : Vysledek::Prijat;
        case CtecRadku::Stav::Chyba:
          if (!m_chyba)
            m_chyba = ChybaCteni{FazeCteni::Nacitani,
                                 0,
                                 ctec.chyba().code,
                                 ctec.chyba().description,
                                 QStringLiteral("soubor se nepodařilo dočíst"),
                                 FormatSouboru::Csv,
                                 ctec.cislo() + 1};
          return Vysledek::Odmitnut;
        case CtecRadku::Stav::PrilisVelky: m_chyba = PrilisVelkySoubor(); return Vysledek::Odmitnut;
      }
      if (ctec.cislo() == 1 && radek.startsWith("\xEF\xBB\xBF")) {
        radek = radek.sliced(3);
        m_kodovani = Kodovani::Utf8SBom;
      } else if (ctec.cislo() == 1 &&
                 (radek.startsWith("\xFF\xFE") || radek.startsWith("\xFE\xFF"))) {
        // What a spreadsheet saves as "Unicode text": every other byte would be a zero.
        selhat(KodChybyCsv::ChybiZahlavi, 1,
               QStringLiteral("soubor je v kódování UTF-16, uložte jej jako CSV v UTF-8"));
        return Vysledek::Odmitnut;
      }
      // A file that is not UTF-8 throughout is read again as Windows-1250. Until that is
      // settled, a refused line is not yet the verdict: its text may read otherwise.
      if (m_kodovani == Kodovani::Utf8 && !radek.isValidUtf8()) return Vysledek::NeniUtf8;
      if (m_chyba || prazdnyRadek(radek)) continue;
      if (!m_maZahlavi && !m_oddelovacUrcen && oddelovacZRadku(radek))
        continue;
      else if (!m_maZahlavi)
        zahlavi(radek, ctec.cislo());
      else
        radekOdpalu(radek, ctec.cislo());
      if (m_chyba && m_kodovani != Kodovani::Utf8) return Vysledek::Odmitnut;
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

  const std::optional<ChybaCteni>& chyba() const { return m_chyba; }
  const std::array<Zaznam, PocetRadku>& zaznamy() const { return m_zaznamy; }

 private:
  QString text(std::string_view bajty) const {
    const QByteArrayView pohled(bajty.data(), static_cast<qsizetype>(bajty.size()));
    return m_kodovani == Kodovani::Windows1250 ? ZWindows1250(pohled) : QString::fromUtf8(pohled);
  }

  // A value as messages show it, shortened: a line may be long.
  QString zkraceny(std::string_view bajty) const {
    constexpr size_t kNejvic = 40;
    if (bajty.size() <= kNejvic) return text(bajty);
    size_t delka = kNejvic;
    // Not inside a character of UTF-8: its continuation bytes are 10xxxxxx.
    while (m_kodovani != Kodovani::Windows1250 && delka > 0 &&
           (static_cast<unsigned char>(bajty[delka]) & 0xC0) == 0x80)
      --delka;
    return text(bajty.substr(0, delka)) + QStringLiteral("…");
  }
  QString citace(std::string_view bajty) const { return VUvozovkach(zkraceny(bajty)); }

  // A column of the header, the first in the order of preference of its names.
  struct Sloupec {
    int poradi = -1;
    int index = -1;
    std::string nazev;  // as written
    bool nalezen() const { return index >= 0; }
    void nabidnout(int poradiNazvu, int i, const std::string& pole) {
      if (poradiNazvu < 0 || (poradi >= 0 && poradiNazvu >= poradi)) return;
      poradi = poradiNazvu;
      index = i;
      nazev = BezMezer(pole);
    }
  };

  void selhat(int kod, int radek, const QString& duvod) {
    m_chyba = ChybaCteni{FazeCteni::Kontrola, 0,    kod, PopisChybyAplikace, duvod,
                         FormatSouboru::Csv,  radek};
  }

  // The first line that is not empty names the columns. The delimiter is the first of
  // semicolon, tab and comma that splits it into a number and a time column.
  // A spreadsheet may name the delimiter in a line of its own before the header: "sep=;".
  bool oddelovacZRadku(QByteArrayView radek) {
    const QByteArrayView text = radek;  // not trimmed: the delimiter may be a tab
    if (text.size() != 5 || !text.first(4).toByteArray().toLower().startsWith("sep=")) return false;
    m_oddelovac = text[4];
    m_oddelovacUrcen = true;
    return true;
  }

  void zahlavi(QByteArrayView radek, int cislo) {
    bool cisloNekde = false;
    bool casNekde = false;
    std::string pole;
    const std::initializer_list<char> vsechny = {';', '\t', ','};
    const std::initializer_list<char> urceny = {m_oddelovac};
    for (const char oddelovac : m_oddelovacUrcen ? urceny : vsechny) {
      Sloupec sloupecCisla, sloupecCasu, sloupecEfektu, sloupecPredstihu;
      PoleRadkuCsv pole_(radek, oddelovac);
      for (int i = 0; pole_.dalsi(pole); ++i) {
        const QString nazev = NormalizovanyNazevSloupce(text(pole));
        sloupecCisla.nabidnout(SynonymumCisla(nazev), i, pole);
        sloupecCasu.nabidnout(SynonymumCasu(nazev), i, pole);
        sloupecEfektu.nabidnout(SynonymumCasuEfektu(nazev), i, pole);
        sloupecPredstihu.nabidnout(SynonymumPredstihu(nazev), i, pole);
      }
      const bool cas = sloupecCasu.nalezen() || sloupecEfektu.nalezen();
      cisloNekde |= sloupecCisla.nalezen();
      casNekde |= cas;
      if (!sloupecCisla.nalezen() || !cas) continue;
      m_oddelovac = oddelovac;
      m_sloupecCisla = sloupecCisla.index;
      if (sloupecCasu.nalezen()) {
        m_sloupecCasu = sloupecCasu.index;
      } else if (sloupecPredstihu.nalezen()) {
        m_sloupecCasu = sloupecEfektu.index;
        m_sloupecPredstihu = sloupecPredstihu.index;
      } else {
        selhat(KodChybyCsv::CasEfektuBezPredstihu, cislo,
               QStringLiteral("sloupec ") + citace(sloupecEfektu.nazev) +
                   QStringLiteral(" je čas efektu, ne čas odpalu: zařízení odpaluje v čase "
                                  "odpalu a čas efektu k němu přidává předstih (dobu výstupu "
                                  "efektu); doplňte sloupec s časem odpalu nebo s předstihem "
                                  "(\"Prefire\")"));
        return;
      }
      m_potreba = std::max({m_sloupecCisla, m_sloupecCasu, m_sloupecPredstihu}) + 1;
      m_hodnoty.resize(m_potreba);
      m_zasobniky.resize(m_potreba);
      m_maZahlavi = true;
      return;
    }
    if (cisloNekde)
      selhat(KodChybyCsv::ChybiSloupecCasu, cislo,
             QStringLiteral("záhlaví nemá sloupec s časem odpalu (\"Čas\", \"Time\" ...)"));
    else if (casNekde)
      selhat(KodChybyCsv::ChybiSloupecCisla, cislo,
             QStringLiteral("záhlaví nemá sloupec s číslem odpalu (\"Odpal\", \"Číslo\", "
                            "\"Cue\", \"Pin\" ...)"));
    else
      selhat(KodChybyCsv::ChybiZahlavi, cislo,
             QStringLiteral("chybí řádek záhlaví s názvy sloupců (\"Odpal\" a \"Čas\")"));
  }

  // The time of a row: its ignition time, or its effect time less its prefire.
  CasCsv casRadku(std::string_view textCasu, int cislo) {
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
    const std::string_view textPredstihu = BezMezer(m_hodnoty[m_sloupecPredstihu]);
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

  void radekOdpalu(QByteArrayView radek, int cislo) {
    PoleRadkuCsv pole(radek, m_oddelovac);
    int pocet = 0;
    while (pocet < m_potreba && pole.dalsi(m_hodnoty[pocet], m_zasobniky[pocet])) ++pocet;
    if (pocet < m_potreba) {
      selhat(KodChybyCsv::MaloPoli, cislo,
             QStringLiteral("řádek má málo polí (%1 místo nejméně %2)").arg(pocet).arg(m_potreba));
      return;
    }
    const std::string_view textCisla = BezMezer(m_hodnoty[m_sloupecCisla]);
    const std::string_view textCasu = BezMezer(m_hodnoty[m_sloupecCasu]);
    if (textCisla.empty() && textCasu.empty()) return;  // a row of other columns only

    const std::optional<int> odpal = PrecistCisloCsv(textCisla);
    if (!odpal) {
      selhat(KodChybyCsv::NezmameCislo, cislo,
             textCisla.empty() ? QStringLiteral("chybí číslo odpalu")
                               : QStringLiteral("neznámé číslo odpalu ") + citace(textCisla) +
                                     QStringLiteral(" (dovoleno je 1 až 24 nebo SQ)"));
      return;
    }
    Zaznam& zaznam = m_zaznamy[*odpal];
    // A long script names a chain's ignition many times in the same words.
    const std::string_view jakoVSouboru = klic(textCasu);
    if (zaznam.pouzit && zaznam.jakoVSouboru == jakoVSouboru) return;
    const CasCsv cas = casRadku(textCasu, cislo);
    if (m_chyba) return;
    if (*odpal == 0 && cas.druh == CasCsv::Druh::BezCasu) {
      selhat(KodChybyCsv::SekvenceBezCasu, cislo,
             QStringLiteral("interval sekvence (SQ) musí mít čas"));
      return;
    }
    if (zaznam.pouzit) {
      // The same ignition named twice is one; the device fires each output only once.
      if (zaznam.cas.druh != cas.druh || zaznam.cas.nanosekundy != cas.nanosekundy)
        selhat(KodChybyCsv::DvaRuzneCasy, cislo,
               NazevPolozkyCsv(*odpal) + QStringLiteral(" má dva různé časy (") +
                   (textCasu.empty() ? QStringLiteral("žádný") : VUvozovkach(textRadku(textCasu))) +
                   QStringLiteral(" a na řádku ") + QString::number(zaznam.radek) +
                   QLatin1Char(' ') +
                   (zaznam.text.isEmpty() ? QStringLiteral("žádný") : VUvozovkach(zaznam.text)) +
                   QLatin1Char(')'));
      return;
    }
    zaznam.pouzit = true;
    zaznam.radek = cislo;
    zaznam.cas = cas;
    zaznam.text = textRadku(textCasu);
    zaznam.jakoVSouboru = jakoVSouboru.substr(0, 64);
  }

  // The bytes that decide a row's time: its time field, and its prefire when there is one.
  std::string_view klic(std::string_view textCasu) {
    if (m_sloupecPredstihu < 0) return textCasu;
    m_klic.assign(textCasu);
    m_klic.push_back('\0');
    m_klic.append(BezMezer(m_hodnoty[m_sloupecPredstihu]));
    return m_klic;
  }

  // A row's time as messages and the rounding notice show it: "0:05.33 − 1.5" for an
  // effect time less its prefire.
  QString textRadku(std::string_view textCasu) const {
    if (m_sloupecPredstihu < 0 || textCasu.empty()) return zkraceny(textCasu);
    return zkraceny(textCasu) + QStringLiteral(" − ") +
           zkraceny(BezMezer(m_hodnoty[m_sloupecPredstihu]));
  }

  Kodovani m_kodovani;
  std::optional<ChybaCteni> m_chyba;
  bool m_maZahlavi = false;
  char m_oddelovac = ';';
  bool m_oddelovacUrcen = false;
  int m_sloupecCisla = 0;
  int m_sloupecCasu = 0;  // the ignition time, or the effect time less the prefire
  int m_sloupecPredstihu = -1;
  std::string m_klic;
  int m_potreba = 0;
  std::vector<std::string_view> m_hodnoty;  // the fields of the current line
  std::vector<std::string> m_zasobniky;     // where quoted fields are taken apart
  std::array<Zaznam, PocetRadku> m_zaznamy;
};

}  // namespace

QString NazevPolozkyCsv(int cislo) {
  return cislo == 0 ? QStringLiteral("interval sekvence (SQ)")
                    : QStringLiteral("odpal ") + CisloOdpalu(cislo);
}

std::optional<ChybaCteni> NacistProgramCsv(FileSystem& soubory, const QString& cesta,
                                           Odpaly& odpaly,
                                           std::vector<ZaokrouhlenyCas>& zaokrouhlene) {
  zaokrouhlene.clear();
  for (const Kodovani kodovani : {Kodovani::Utf8, Kodovani::Windows1250}) {
    FileError chyba;
    const std::unique_ptr<FileReader> soubor = soubory.openForReading(cesta, chyba);
    if (!soubor)
      return ChybaCteni{FazeCteni::Otevirani, 0, chyba.code, chyba.description, {},
                        FormatSouboru::Csv,   0};
    if (soubor->size() > NejvetsiSouborCsv) return RozborCsv::PrilisVelkySoubor();

    RozborCsv rozbor(kodovani);
    const RozborCsv::Vysledek vysledek = rozbor.precist(*soubor);
    if (vysledek == RozborCsv::Vysledek::NeniUtf8) continue;
    if (vysledek == RozborCsv::Vysledek::Odmitnut) return rozbor.chyba();

    const auto& zaznamy = rozbor.zaznamy();
    for (int k = 0; k < PocetRadku; ++k) {
      const Zaznam& zaznam = zaznamy[k];
      odpaly[k].number.staging = CisloOdpalu(k);
      if (k == 0)
        odpaly[k].time.staging = zaznam.pouzit ? zaznam.cas.cas() : odpaly[0].time.live;
      else
        odpaly[k].time.staging = zaznam.pouzit ? zaznam.cas.cas() : QStringLiteral("------");
      if (zaznam.pouzit && zaznam.cas.zaokrouhlen)
        zaokrouhlene.push_back(ZaokrouhlenyCas{k, zaznam.radek, zaznam.text, zaznam.cas.cas()});
    }
    return std::nullopt;
  }
  Q_UNREACHABLE();
  return std::nullopt;
}
