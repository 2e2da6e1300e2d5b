#pragma once

#include "state/HlavniModul.h"

#include <QByteArrayList>
#include <QByteArrayView>
#include <QStringList>

#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// A program as a table (*.csv): a header row naming the columns, then one row per
// ignition with a firing number and a time. Spreadsheets and show-design software write
// it in many dialects; these are the pieces the reader and the writer share.

// A larger file is refused before it is read: no real program comes near it.
inline constexpr qint64 NejvetsiSouborCsv = 1024 * 1024;

// The number field of a row: "SQ", "S", "0" or "00" is the sequence interval (0), "1" to
// "24" with any leading zeros a firing. Nothing for anything else.
std::optional<int> PrecistCisloCsv(std::string_view pole);
// The pin field of a module that may not be the device's: the sequence interval (0) as
// above, or any whole number. Nothing for anything else.
std::optional<int> PrecistPinCsv(std::string_view pole);

// The time field of a row. Understood: "mm:ss:dd" (this program's own notation),
// "m:ss.ss", "h:mm:ss.ss", "h:mm:ss" (one digit of hours, as spreadsheets write it) and
// plain seconds "83.45" or "83,45", any of them with an "s" after it; an empty field,
// "------" or "--:--:--" is no time. A time off the device's 0.05 s grid is rounded to
// the nearest step, half away from zero; a rounded time past 99:59:95 is out of range.
struct CasCsv {
  enum class Druh { BezCasu, Cas, Necitelny, MimoRozsah };
  Druh druh = Druh::BezCasu;
  qint64 nanosekundy = 0;  // the exact value in the file, to tell two ignitions apart
  qint64 kroky = 0;        // the rounded time in steps of 0.05 s
  bool zaokrouhlen = false;
  // mmssdd as the table stores it, or "------"; made only when asked for, as most rows
  // name an ignition already read.
  QString cas() const;
};
CasCsv PrecistCasCsv(std::string_view pole);
// A time computed in nanoseconds (an effect time less its prefire), on the grid as above;
// a negative one is out of range.
CasCsv CasZNanosekund(qint64 nanosekundy);

// A column name as it is compared: without surrounding and doubled blanks, accents, case,
// surrounding quotes and a leading "#" ("  Číslo  odpalu " -> "cislo odpalu",
// "#Event Time" -> "event time").
QString NormalizovanyNazevSloupce(const QString& nazev);

// Where a normalised column name stands among the names of the number column, or of the
// time column, in the order of preference: 0 is the first choice. -1 when it is none.
int SynonymumCisla(const QString& nazev);
int SynonymumCasu(const QString& nazev);
// The device fires at the ignition time. An effect (break) time is when the effect shows in
// the sky: the ignition time plus the prefire, the time the shell takes to rise. It is
// never a firing time by itself, only less a prefire column.
int SynonymumCasuEfektu(const QString& nazev);
int SynonymumPredstihu(const QString& nazev);
// A column naming the module makes the table a show for several devices, one program each.
int SynonymumModulu(const QString& nazev);
// A column saying what each firing is ("Red peony 75mm"): its note.
int SynonymumPoznamky(const QString& nazev);

// Whether a row read so far ends inside a quoted field, which then goes on in the next
// line (a cell with a line break). Fed line by line, so a long cell is scanned once.
class StavUvozovek {
 public:
  // The state after a line that ended inside a quoted field.
  static StavUvozovek vPoli() {
    StavUvozovek stav;
    stav.m_stav = Stav::VUvozovkach;
    return stav;
  }
  void pokracovat(QByteArrayView text, char oddelovac);
  bool otevrena() const { return m_stav == Stav::VUvozovkach; }

 private:
  enum class Stav { ZacatekPole, MimoUvozovky, VUvozovkach, PoUvozovce };
  Stav m_stav = Stav::ZacatekPole;
};
bool KonciVUvozovkach(QByteArrayView radek, char oddelovac);

// The first `oddelovac` from `p` on, or `konec`. Fields are short: eight bytes at a time
// beat both a byte loop and a library search here.
inline const char* KonecPole(const char* p, const char* konec, char oddelovac) {
  static_assert(std::endian::native == std::endian::little);
  constexpr quint64 kJednicky = 0x0101010101010101ULL;
  const quint64 vzor = kJednicky * static_cast<unsigned char>(oddelovac);
  while (konec - p >= 8) {
    quint64 slovo;
    std::memcpy(&slovo, p, 8);
    const quint64 x = slovo ^ vzor;
    // The lowest high bit set marks the first byte equal to the delimiter.
    const quint64 shody = (x - kJednicky) & ~x & 0x8080808080808080ULL;
    if (shody) return p + std::countr_zero(shody) / 8;
    p += 8;
  }
  while (p < konec && *p != oddelovac) ++p;
  return p;
}

// A quoted field whose text begins at `zacatek`, after its opening quote: its text without
// the quotes into `pole`, a view of the line or, when a doubled quote had to be taken
// apart, of `zasobnik`; anything after the closing quote up to the delimiter belongs to it.
// Returns where the field ends (the delimiter or `konec`). `otevrena` tells whether the
// line ended before the closing quote: a cell with a line break.
const char* PoleVUvozovkach(const char* zacatek, const char* konec, char oddelovac,
                            std::string_view& pole, std::string& zasobnik, bool& otevrena);

// The field of a line that begins at `p`, as `PoleRadkuCsv::dalsi` reads it; returns where
// it ends (the delimiter or `konec`). Inline: it runs for every field of every row, and most
// fields are plain.
inline const char* DalsiPoleCsv(const char* p, const char* konec, char oddelovac,
                                std::string_view& pole, std::string& zasobnik, bool& otevrena) {
  const char* q = p;
  while (q < konec && (*q == ' ' || (*q == '\t' && oddelovac != '\t'))) ++q;
  otevrena = false;
  if (q < konec && *q == '"')
    return PoleVUvozovkach(q + 1, konec, oddelovac, pole, zasobnik, otevrena);
  const char* e = KonecPole(p, konec, oddelovac);
  pole = std::string_view(p, e - p);
  return e;
}

// The fields of a line, split at the delimiter outside double quotes. A quoted field may
// hold the delimiter, and "" inside it is one quote.
class PoleRadkuCsv {
 public:
  PoleRadkuCsv(QByteArrayView radek, char oddelovac)
      : m_p(radek.data()), m_konec(radek.data() + radek.size()), m_oddelovac(oddelovac) {}
  // Reads the next field without its quotes into `pole`: a view of the line, or of
  // `zasobnik` when the field was quoted. False when the line has no more fields.
  bool dalsi(std::string_view& pole, std::string& zasobnik) {
    if (m_hotovo) return false;
    const char* p = DalsiPoleCsv(m_p, m_konec, m_oddelovac, pole, zasobnik, m_otevrena);
    if (p == m_konec)
      m_hotovo = true;
    else
      m_p = p + 1;
    return true;
  }
  // The same, as a copy.
  bool dalsi(std::string& pole);
  // The last field read began with a quote that the line does not close: a cell with a
  // line break, which goes on in the next line.
  bool uvozovkaOtevrena() const { return m_otevrena; }

 private:
  const char* m_p;
  const char* m_konec;
  char m_oddelovac;
  bool m_hotovo = false;
  bool m_otevrena = false;
};

// `text` without the blanks (spaces and tabs) around it.
inline std::string_view BezMezer(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The file for the live values of `odpaly`: a byte-order mark and the header, then the
// sequence interval as "SQ;mm:ss.dd" and the firings 01 to 24 by number, each line with
// CR LF; a firing without a time has an empty time. When any firing has a note, a third
// column "Poznámka" holds them, quoted where the text needs it.
QByteArrayList RadkySouboruCsv(const Odpaly& odpaly, const Poznamky& poznamky);

// `text` as one field of a line: in double quotes, with each quote doubled, when it holds
// the delimiter, a quote or a line break; as it is otherwise.
QString PoleProCsv(const QString& text);

// A time mmssdd as the table writes it, "mm:ss.dd"; "------" becomes empty.
QString CasProCsv(const QString& cas);
