/*
 * Parses and writes the fields of a program table (*.csv). Reading works on the raw bytes of a
 * line: PoleRadkuCsv takes fields through DalsiPoleCsv, KonecPole and PoleVUvozovkach, and
 * StavUvozovek follows quotes from line to line so a cell with a line break can be joined.
 * PrecistCisloCsv, PrecistPinCsv and PrecistCasCsv turn single fields into values, and times are
 * rounded in CasZNanosekund. Column names are normalised and then ranked against synonym lists.
 * RadkySouboruCsv writes live values back as semicolon-separated lines.
 */
#include "files/FormatCsv.h"

#include "files/FormatProgramu.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr qint64 kNanoZaSekundu = 1'000'000'000;
constexpr qint64 kKrok = 50'000'000;                               // the device's 0.05 s
// Counted in hundredths: 99 minutes are 594000, 59 seconds 5900, plus 95 gives 599995, and at five
// hundredths per step that is 119999 steps.
constexpr qint64 kNejvetsiKrok = (99 * 6000 + 59 * 100 + 95) / 5;  // 99:59:95
// Integer parts are held up to this; anything larger is far out of range anyway, and the
// cap keeps hours times nanoseconds inside 64 bits.
constexpr qint64 kStrop = 999'999;

bool cislice(char c) { return c >= '0' && c <= '9'; }

bool jenCislice(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!cislice(c)) return false;
  return true;
}

// Digits as a number, held at kStrop when larger. Nothing when not all digits.
std::optional<qint64> celeCislo(std::string_view text) {
  if (!jenCislice(text)) return std::nullopt;
  qint64 hodnota = 0;
  // The value never exceeds kStrop before the multiplication, so the next step cannot overflow,
  // and once capped it stays capped: "1234567" gives 999999.
  for (const char c : text) hodnota = std::min(kStrop, hodnota * 10 + (c - '0'));
  return hodnota;
}

// "ss", "ss.fff" or "ss,fff" in nanoseconds. `dveCislice`: the whole seconds are exactly
// two digits below 60, as after a colon.
std::optional<qint64> sekundy(std::string_view text, bool dveCislice) {
  // With no comma or dot, `carka` is npos and `cele` is the whole text. The fraction is padded to
  // nine digits, so "12.5" gives 12 s plus 500000000 ns. An empty side, as in "12." or ".5", is
  // refused.
  const size_t carka = text.find_first_of(".,");
  const std::string_view cele = text.substr(0, carka);
  const auto hodnota = celeCislo(cele);
  if (!hodnota || (dveCislice && (cele.size() != 2 || *hodnota >= 60))) return std::nullopt;
  qint64 zlomek = 0;
  if (carka != std::string_view::npos) {
    const std::string_view desetinna = text.substr(carka + 1);
    if (!jenCislice(desetinna) || desetinna.size() > 9) return std::nullopt;
    for (size_t i = 0; i < 9; ++i)
      zlomek = zlomek * 10 + (i < desetinna.size() ? desetinna[i] - '0' : 0);
  }
  return *hodnota * kNanoZaSekundu + zlomek;
}

// Two digits below `mez`.
std::optional<qint64> dveCislice(std::string_view text, qint64 mez) {
  const auto hodnota = celeCislo(text);
  if (!hodnota || text.size() != 2 || *hodnota >= mez) return std::nullopt;
  return hodnota;
}

// The time in nanoseconds, or nothing when it is in none of the notations.
std::optional<qint64> nanosekundy(std::string_view text) {
  std::array<std::string_view, 3> casti;
  size_t pocet = 0;
  for (;;) {
    const size_t dvojtecka = text.find(':');
    if (pocet == casti.size()) return std::nullopt;
    casti[pocet++] = text.substr(0, dvojtecka);
    if (dvojtecka == std::string_view::npos) break;
    text.remove_prefix(dvojtecka + 1);
  }
  constexpr qint64 kMinuta = 60 * kNanoZaSekundu;
  // One part is plain seconds with any number of whole digits. Two parts are minutes of any width
  // and seconds of exactly two digits, so "1:23.45" gives 83.45 s. A fourth part returns nothing
  // before it is stored.
  if (pocet == 1) return sekundy(casti[0], false);
  const auto prvni = celeCislo(casti[0]);
  if (!prvni) return std::nullopt;
  if (pocet == 2) {  // m:ss.ss
    const auto s = sekundy(casti[1], true);
    return s ? std::optional(*prvni * kMinuta + *s) : std::nullopt;
  }
  // With no decimal mark, the width of the first part decides: "1:23:45" is 1 h 23 min 45 s, but
  // "01:23:45" is 1 min 23.45 s in the program's own notation. With a decimal mark, the first part
  // is hours of any width.
  const bool desetinna = casti[2].find_first_of(".,") != std::string_view::npos;
  const auto druha = dveCislice(casti[1], 60);
  if (!druha) return std::nullopt;
  if (!desetinna && casti[0].size() == 1) {  // h:mm:ss, as spreadsheets write a duration
    const auto s = dveCislice(casti[2], 60);
    if (!s) return std::nullopt;
    return *prvni * 60 * kMinuta + *druha * kMinuta + *s * kNanoZaSekundu;
  }
  if (!desetinna) {  // mm:ss:dd
    const auto setiny = dveCislice(casti[2], 100);
    if (!setiny) return std::nullopt;
    return *prvni * kMinuta + *druha * kNanoZaSekundu + *setiny * (kNanoZaSekundu / 100);
  }
  const auto s = sekundy(casti[2], true);  // h:mm:ss.ss
  if (!s) return std::nullopt;
  return *prvni * 60 * kMinuta + *druha * kMinuta + *s;
}

bool stejne(std::string_view text, std::string_view slovo) {
  if (text.size() != slovo.size()) return false;
  // The comparison ignores case only because `slovo` is lower case: setting bit 0x20 turns an
  // ASCII capital into its small letter, so "SQ", "Sq" and "sq" all match.
  for (size_t i = 0; i < text.size(); ++i)
    if ((text[i] | 0x20) != slovo[i]) return false;  // slovo is lower-case letters
  return true;
}

int poradi(const QString& nazev, std::initializer_list<QLatin1String> synonyma) {
  int i = 0;
  for (const QLatin1String& synonymum : synonyma) {
    if (nazev == synonymum) return i;
    ++i;
  }
  return -1;
}

}  // namespace

std::optional<int> PrecistPinCsv(std::string_view pole) {
  const std::string_view text = BezMezer(pole);
  // Most rows: one or two digits.
  if (text.size() == 1 && cislice(text[0])) return text[0] - '0';
  if (text.size() == 2 && cislice(text[0]) && cislice(text[1]))
    return (text[0] - '0') * 10 + (text[1] - '0');
  // Past the fast paths, any all-digit field is read with leading zeros and capped at kStrop, so
  // "007" gives 7; an empty field gives nothing.
  if (stejne(text, "sq") || stejne(text, "s")) return 0;
  const auto cislo = celeCislo(text);
  if (!cislo) return std::nullopt;
  return static_cast<int>(*cislo);
}

std::optional<int> PrecistCisloCsv(std::string_view pole) {
  const std::string_view text = BezMezer(pole);
  // Most rows: one or two digits.
  if (text.size() == 1 && cislice(text[0])) return text[0] - '0';
  if (text.size() == 2 && cislice(text[0]) && cislice(text[1])) {
    const int cislo = (text[0] - '0') * 10 + (text[1] - '0');
    // Both paths keep the number below PocetRadku; a field with leading zeros such as "007" goes
    // through celeCislo and gives 7.
    return cislo < PocetRadku ? std::optional(cislo) : std::nullopt;
  }
  if (stejne(text, "sq") || stejne(text, "s")) return 0;
  const auto cislo = celeCislo(text);
  if (!cislo || *cislo > PocetRadku - 1) return std::nullopt;
  return static_cast<int>(*cislo);
}

CasCsv PrecistCasCsv(std::string_view pole) {
  std::string_view text = BezMezer(pole);
  CasCsv vysledek;
  if (text.empty() || text == "------" || text == "--:--:--") return vysledek;
  // Seconds marked as such: "12.5s", "00:00:01.0s".
  if (text.size() > 1 && (text.back() == 's' || text.back() == 'S'))
    text = BezMezer(text.substr(0, text.size() - 1));
  // The length check above leaves a lone "s" intact, so it later fails as unreadable. Otherwise
  // the text starts with the non-blank character that BezMezer kept, so front() has a character to
  // read.
  const bool zaporny = text.front() == '-';
  if (zaporny) text.remove_prefix(1);
  const auto hodnota = nanosekundy(text);
  if (!hodnota) {
    vysledek.druh = CasCsv::Druh::Necitelny;
    return vysledek;
  }
  // A minus on a nonzero time makes it negative, which CasZNanosekund puts out of range. "-0"
  // stays a valid zero, and a bare "-" leaves an empty text that reads as unreadable.
  return CasZNanosekund(zaporny && *hodnota != 0 ? -*hodnota : *hodnota);
}

CasCsv CasZNanosekund(qint64 nanosekundy) {
  CasCsv vysledek;
  // Half a step and more goes up: times are never negative here.
  const qint64 kroky = (nanosekundy + kKrok / 2) / kKrok;
  // Half a step is added before dividing: 83.47 s is 83470000000 ns, and adding 25000000 gives
  // 1669 whole steps, or 83.45 s, with zaokrouhlen set; 83.475 s reaches 1670. The limit applies
  // to rounded steps, so 99:59:97 passes and 99:59:98 fails.
  if (nanosekundy < 0 || kroky > kNejvetsiKrok) {
    vysledek.druh = CasCsv::Druh::MimoRozsah;
    return vysledek;
  }
  vysledek.druh = CasCsv::Druh::Cas;
  vysledek.nanosekundy = nanosekundy;
  vysledek.kroky = kroky;
  vysledek.zaokrouhlen = nanosekundy % kKrok != 0;
  return vysledek;
}

QString CasCsv::cas() const {
  if (druh != Druh::Cas) return QStringLiteral("------");
  // Digit by digit: a split builds this for every firing of every module.
  const qint64 setiny = kroky * 5;
  // For a time from CasZNanosekund the steps are at most kNejvetsiKrok, so minutes stay at 99 or
  // below and each part fits two digits: 1669 steps are 8345 hundredths, which gives "012345".
  const qint64 casti[] = {setiny / 6000, setiny / 100 % 60, setiny % 100};
  QString text(6, Qt::Uninitialized);
  QChar* znak = text.data();
  for (const qint64 cast : casti) {
    *znak++ = QLatin1Char(static_cast<char>('0' + cast / 10));
    *znak++ = QLatin1Char(static_cast<char>('0' + cast % 10));
  }
  return text;
}

QString NormalizovanyNazevSloupce(const QString& nazev) {
  QString bezDiakritiky;
  // Form D splits a letter from its accent, and dropping non-spacing marks keeps the bare letter,
  // so "Č" becomes "C". simplified then trims the text and collapses blanks inside it.
  for (const QChar znak : nazev.normalized(QString::NormalizationForm_D))
    if (znak.category() != QChar::Mark_NonSpacing) bezDiakritiky.append(znak);
  QString nazev_ = bezDiakritiky.toCaseFolded().simplified();
  // Some programs mark their column names ("#Event Time") or quote them twice.
  while (!nazev_.isEmpty() &&
         (nazev_.front() == QLatin1Char('#') || nazev_.front() == QLatin1Char('"') ||
          nazev_.front() == QLatin1Char('\''))) {
    nazev_.remove(0, 1);
    nazev_ = nazev_.trimmed();
  }
  while (!nazev_.isEmpty() &&
         (nazev_.back() == QLatin1Char('"') || nazev_.back() == QLatin1Char('\''))) {
    nazev_.chop(1);
    nazev_ = nazev_.trimmed();
  }
  return nazev_;
}

int SynonymumCisla(const QString& nazev) {
  return poradi(nazev,
                {QLatin1String("odpal"), QLatin1String("cislo odpalu"), QLatin1String("cislo"),
                 QLatin1String("cue"), QLatin1String("pin"), QLatin1String("pin address"),
                 QLatin1String("pin number"), QLatin1String("vystup"), QLatin1String("output"),
                 QLatin1String("channel"), QLatin1String("kanal")});
}

int SynonymumModulu(const QString& nazev) {
  return poradi(nazev, {QLatin1String("module"), QLatin1String("module address"),
                        QLatin1String("modul"), QLatin1String("mod"), QLatin1String("unit"),
                        QLatin1String("rail"), QLatin1String("adresa modulu")});
}

int SynonymumPoznamky(const QString& nazev) {
  return poradi(nazev,
                {QLatin1String("effect name"), QLatin1String("description"), QLatin1String("popis"),
                 QLatin1String("poznamka"), QLatin1String("efekt"), QLatin1String("nazev efektu"),
                 QLatin1String("notes"), QLatin1String("item name")});
}

int SynonymumCasu(const QString& nazev) {
  return poradi(nazev, {QLatin1String("cas odpalu"), QLatin1String("cas"), QLatin1String("time"),
                        QLatin1String("event time"), QLatin1String("ignition time"),
                        QLatin1String("ignition event time"), QLatin1String("shot time"),
                        QLatin1String("fire time"), QLatin1String("ft")});
}

int SynonymumCasuEfektu(const QString& nazev) {
  return poradi(nazev, {QLatin1String("effect time"), QLatin1String("break time"),
                        QLatin1String("cas efektu")});
}

int SynonymumPredstihu(const QString& nazev) {
  return poradi(nazev, {QLatin1String("prefire"), QLatin1String("prefire delay"),
                        QLatin1String("prefire time"), QLatin1String("lift time"),
                        QLatin1String("predstih")});
}

const char* PoleVUvozovkach(const char* zacatek, const char* konec, char oddelovac,
                            std::string_view& pole, std::string& zasobnik, bool& otevrena) {
  // A quote that is never closed runs to the end of the line.
  const char* p = zacatek;
  // When the first quote is followed by the delimiter or the line end, it closes the field, and
  // `pole` views the line without copying.
  const char* uvozovka = static_cast<const char*>(std::memchr(zacatek, '"', konec - zacatek));
  if (uvozovka && (uvozovka + 1 == konec || uvozovka[1] == oddelovac)) {
    // The common quoted field: nothing to take apart.
    otevrena = false;
    pole = std::string_view(zacatek, uvozovka - zacatek);
    return uvozovka + 1;
  }
  // Otherwise the field is rebuilt in `zasobnik`: each "" becomes one quote, and a single quote
  // closes the field. For a""b";x, `pole` becomes a"b and the result points at the semicolon. Text
  // after the closing quote, up to the delimiter, is kept. `pole` is valid only until `zasobnik`
  // changes.
  zasobnik.clear();
  otevrena = true;
  while (const char* dalsi = static_cast<const char*>(std::memchr(p, '"', konec - p))) {
    zasobnik.append(p, dalsi - p);
    p = dalsi + 1;
    if (p == konec || *p != '"') {
      otevrena = false;
      break;
    }
    zasobnik.push_back('"');
    ++p;
  }
  if (otevrena) {
    zasobnik.append(p, konec - p);
    p = konec;
  }
  const char* zbytek = p;
  while (p < konec && *p != oddelovac) ++p;
  zasobnik.append(zbytek, p - zbytek);
  pole = zasobnik;
  return p;
}

void StavUvozovek::pokracovat(QByteArrayView text, char oddelovac) {
  if (m_stav != Stav::VUvozovkach &&
      !std::memchr(text.data(), '"', static_cast<size_t>(text.size()))) {
    // No quote in the line: no quoted field can be open after it.
    m_stav = Stav::MimoUvozovky;
    return;
  }
  for (const char c : text) {
    // The states follow DalsiPoleCsv. Blanks keep the field start (a tab only when it is not the
    // delimiter), and a quote there opens a quoted field. A quote inside an unquoted field means
    // nothing, and after a closing quote another quote is a doubled one. For a;"b"" the line ends
    // inside the quotes.
    switch (m_stav) {
      case Stav::ZacatekPole:
        if (c == '"')
          m_stav = Stav::VUvozovkach;
        else if (c != oddelovac && c != ' ' && !(c == '\t' && oddelovac != '\t'))
          m_stav = Stav::MimoUvozovky;
        break;
      case Stav::MimoUvozovky:
        if (c == oddelovac) m_stav = Stav::ZacatekPole;
        break;
      case Stav::VUvozovkach:
        if (c == '"') m_stav = Stav::PoUvozovce;
        break;
      case Stav::PoUvozovce:
        m_stav = c == '"'         ? Stav::VUvozovkach
                 : c == oddelovac ? Stav::ZacatekPole
                                  : Stav::MimoUvozovky;
        break;
    }
  }
}

bool KonciVUvozovkach(QByteArrayView radek, char oddelovac) {
  // It starts at a field start, so it judges a line standing alone; a line that continues an open
  // cell needs a state made by vPoli.
  StavUvozovek stav;
  stav.pokracovat(radek, oddelovac);
  return stav.otevrena();
}

bool PoleRadkuCsv::dalsi(std::string& pole) {
  // The buffer is local, so the field is copied into `pole` before `zasobnik` is destroyed; a view
  // into it would dangle.
  std::string_view pohled;
  std::string zasobnik;
  if (!dalsi(pohled, zasobnik)) return false;
  pole.assign(pohled);
  return true;
}

QString CasProCsv(const QString& cas) {
  if (cas == QLatin1String("------")) return {};
  return cas.mid(0, 2) + QLatin1Char(':') + cas.mid(2, 2) + QLatin1Char('.') + cas.mid(4, 2);
}

QString PoleProCsv(const QString& text) {
  // The semicolon is the delimiter RadkySouboruCsv writes. A field holding a quote is wrapped with
  // its quotes doubled, so Red "big" becomes "Red ""big""".
  static const QString zvlastni = QStringLiteral(";\"\r\n");
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return zvlastni.contains(c); }))
    return text;
  QString pole = text;
  pole.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + pole + QLatin1Char('"');
}

QByteArrayList RadkySouboruCsv(const Odpaly& odpaly, const Poznamky& poznamky) {
  // Without notes the file stays exactly as programs without them have always written it.
  const bool sPoznamkami = MaPoznamky(poznamky);
  // The byte-order mark makes spreadsheet programs read the file as UTF-8, so "Čas"
  // shows as written.
  const QString zahlavi =
      sPoznamkami ? QStringLiteral("Odpal;Čas;Poznámka\r\n") : QStringLiteral("Odpal;Čas\r\n");
  QByteArrayList radky{QByteArray("\xEF\xBB\xBF") + zahlavi.toUtf8()};
  for (int k = 0; k < PocetRadku; ++k) {
    // RadekSCislem gives the first row whose live number reads as k, and numbers with no row are
    // left out. Notes are taken by firing number k, and the sequence interval is written as SQ
    // whatever number it stores.
    const RadekOdpalu* radek = RadekSCislem(odpaly, k);
    if (!radek) continue;
    const QString cislo = k == 0 ? QStringLiteral("SQ") : radek->number.live;
    QString radekCsv = cislo + QLatin1Char(';') + CasProCsv(radek->time.live);
    if (sPoznamkami) radekCsv += QLatin1Char(';') + PoleProCsv(poznamky[k]);
    radky.append(radekCsv.toUtf8() + "\r\n");
  }
  return radky;
}
