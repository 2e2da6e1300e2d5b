/*
 * Reads and writes the configuration file as bytes, apart from any message box.
 * RozebratKonfiguraci reads the header, the control line, the program rows and the entries in that
 * order from one FileReader. The shift amount taken from the control line unscrambles every later
 * line, so the control line must be read first. Values go only into staging, and the whole file is
 * checked before PotvrditKonfiguraci moves them into the live and current values. ObsahKonfigurace
 * builds the same layout in reverse, scrambling with PosunZnakyNahoru where the reader unscrambles
 * with PosunZnakyDolu.
 */
#include "config/FormatKonfigurace.h"

#include "config/PlatnyCas.h"
#include "config/PosunZnaku.h"
#include "state/Aplikace.h"

#include <algorithm>
#include <array>

namespace {

// Each program line is two number digits and six time characters, and so is the control line: two
// shift digits, then the sequence interval.
constexpr qint64 kDelkaRadkuProgramu = 8;
// No setting is anywhere near this long; a longer line cannot have been written by the
// program and is refused rather than held.
constexpr qint64 kNejdelsiHodnota = 255;
const QByteArray kKonecRadku = QByteArrayLiteral("\r\n");
const QString kBezCasu = QStringLiteral("------");

// Every content check reports PopisChybyAplikace as its description; only file errors carry their
// own.
ChybaKonfigurace chybaKontroly(int Krok, int kod, int pozice = 0, int pocet = 0) {
  return {Krok, kod, PopisChybyAplikace, pozice, pocet};
}

ChybaKonfigurace chybaSouboru(int Krok, const FileError& chyba, int pozice = 0) {
  return {Krok, chyba.code, chyba.description, pozice, 0};
}

// Only ASCII digits count, so other Unicode digits fail every check built on this.
bool jeCislice(QChar znak) { return znak >= QLatin1Char('0') && znak <= QLatin1Char('9'); }

// The empty text passes, which lets an empty entry stand for 0 in vRozsahu.
bool jenCislice(const QString& text) { return std::all_of(text.begin(), text.end(), jeCislice); }

// The shift amount as the control line stores it: an optional sign, then digits up to the
// first other character; no digits give 0.
int hodnotaPosunu(const QByteArray& text) {
  qsizetype i = 0;
  int znamenko = 1;
  // A sign is only read at the very start. For example, a stored "5-" is reordered to "-5" and
  // gives -5, which step 3 refuses.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) znamenko = text[i++] == '-' ? -1 : 1;
  int hodnota = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    hodnota = hodnota * 10 + (text[i] - '0');
  return znamenko * hodnota;
}

// The value of a digit text, the empty text counting as 0. Values beyond every range are
// held at a ceiling instead of overflowing.
qint64 hodnotaTextu(const QString& cislice) {
  constexpr qint64 kStrop = 1'000'000'000;
  qint64 hodnota = 0;
  // The ceiling is applied at every digit, so "99999999999" gives 1'000'000'000 rather than
  // wrapping.
  for (QChar znak : cislice) hodnota = std::min(kStrop, hodnota * 10 + (znak.unicode() - '0'));
  return hodnota;
}

bool vRozsahu(const QString& hodnota, qint64 od, qint64 po) {
  if (!jenCislice(hodnota)) return false;
  const qint64 v = hodnotaTextu(hodnota);
  // An empty text gives 0 here, so it passes only ranges that start at 0: the cursor speed 0..400
  // takes "", the port 1..9 does not.
  return v >= od && v <= po;
}

bool jednaZ(const QString& hodnota, std::initializer_list<const char*> povolene) {
  return std::any_of(povolene.begin(), povolene.end(),
                     [&](const char* p) { return hodnota == QLatin1String(p); });
}

QString latin1(const QByteArray& bajty) { return QString::fromLatin1(bajty); }

QByteArray radek(const QByteArray& obsah) { return obsah + kKonecRadku; }

}  // namespace

bool PlatnaHodnotaKonfigurace(int polozka, const QString& hodnota) {
  switch (polozka) {
    case Polozka::Port: return vRozsahu(hodnota, 1, 9);
    case Polozka::Rychlost:
      // The match is exact text, so "09600" is refused although its value is 9600.
      return jednaZ(hodnota, {"110", "300", "600", "1200", "2400", "9600", "14400", "19200",
                              "28800", "38400", "56000", "128000", "256000"});
    case Polozka::Parita: return vRozsahu(hodnota, 1, 5);
    case Polozka::DatoveBity: return vRozsahu(hodnota, 4, 8);
    case Polozka::StopBity: return vRozsahu(hodnota, 1, 3);
    case Polozka::Timeout: return vRozsahu(hodnota, 1, 60);
    case Polozka::ZnakovaSada: return vRozsahu(hodnota, 1, 3);
    case Polozka::Trideni: return jednaZ(hodnota, {"1", "2"});
    case Polozka::RychlostKurzoru: return vRozsahu(hodnota, 0, 400);
    default: return jednaZ(hodnota, {"0", "1"});  // the four editing switches
  }
}

std::optional<ChybaKonfigurace> RozebratKonfiguraci(FileReader& soubor, Odpaly& odpaly,
                                                    Konfigurace& konfigurace) {
  FileError chyba;

  int Krok = 2;
  const auto hlavicka = soubor.readLine(HlavickaKonfigurace.size(), chyba);
  if (!hlavicka) return chybaSouboru(Krok, chyba);
  // The length must match as well as the text, so a line that only starts with the header is
  // refused.
  if (hlavicka->length != HlavickaKonfigurace.size() || hlavicka->head != HlavickaKonfigurace)
    return chybaKontroly(Krok, 100);

  Krok = 3;
  const auto ridici = soubor.readLine(kDelkaRadkuProgramu, chyba);
  if (!ridici) return chybaSouboru(Krok, chyba);
  if (ridici->length != kDelkaRadkuProgramu) return chybaKontroly(Krok, 100);
  // The two digits of the shift amount are stored units first.
  const int Posun = hodnotaPosunu(ridici->head.mid(1, 1) + ridici->head.mid(0, 1));
  if (Posun < 0 || Posun > 99) return chybaKontroly(Krok, 101);
  odpaly[0].number.staging = CisloOdpalu(0);
  odpaly[0].time.staging = latin1(PosunZnakyDolu(ridici->head.mid(2), Posun));
  // Row 0 may not be left without a time.
  if (odpaly[0].time.staging == kBezCasu || !PlatnyCas(odpaly[0].time.staging))
    return chybaKontroly(Krok, 102);

  Krok = 4;
  for (int i = 1; i < PocetRadku; ++i) {
    const auto program = soubor.readLine(kDelkaRadkuProgramu, chyba);
    if (!program) return chybaSouboru(Krok, chyba, i);
    if (program->length != kDelkaRadkuProgramu) return chybaKontroly(Krok, 100, i);
    const QString text = latin1(PosunZnakyDolu(program->head, Posun));
    // The staging values are set before the checks below, so a refused row still leaves its text
    // in staging.
    odpaly[i].number.staging = text.left(2);
    odpaly[i].time.staging = text.mid(2);
    if (!jeCislice(text[0])) return chybaKontroly(Krok, 101, i);
    if (!jeCislice(text[1])) return chybaKontroly(Krok, 102, i);
    if (!PlatnyCas(odpaly[i].time.staging)) return chybaKontroly(Krok, 103, i);
  }

  Krok = 5;
  for (int i = 0; i < PocetPolozekKonfigurace; ++i) {
    const auto hodnota = soubor.readLine(kNejdelsiHodnota, chyba);
    if (!hodnota) return chybaSouboru(Krok, chyba, i);
    konfigurace[i].staging = latin1(PosunZnakyDolu(hodnota->head, Posun));
    // The reported length is checked rather than the read text, which is at most kNejdelsiHodnota
    // bytes.
    if (hodnota->length > kNejdelsiHodnota || !jenCislice(konfigurace[i].staging))
      return chybaKontroly(Krok, 100, i);
  }

  Krok = 6;
  for (int i = 0; i < PocetPolozekKonfigurace; ++i)
    if (!PlatnaHodnotaKonfigurace(i, konfigurace[i].staging)) return chybaKontroly(Krok, 100 + i);

  Krok = 7;
  // Each firing number must occur in exactly one row. Row 0's number was set in step 3, so a
  // program row that also carries it gives a count of 2, and a number that no row carries gives 0.
  for (int cislo = 0; cislo < PocetRadku; ++cislo) {
    const QString text = CisloOdpalu(cislo);
    const int pocet =
        static_cast<int>(std::count_if(odpaly.begin(), odpaly.end(), [&](const RadekOdpalu& r) {
          return r.number.staging == text;
        }));
    if (pocet != 1) return chybaKontroly(Krok, 100, cislo, pocet);
  }
  return std::nullopt;
}

void PotvrditKonfiguraci(Odpaly& odpaly, Konfigurace& konfigurace) {
  // The rows' own commit is done by PotvrditPripraveneRadky.
  PotvrditPripraveneRadky(odpaly);
  for (PolozkaKonfigurace& polozka : konfigurace) {
    polozka.current = polozka.staging;
    polozka.staging.clear();
  }
}

QList<QByteArray> ObsahKonfigurace(int rezim, const Odpaly& odpaly, const Konfigurace& konfigurace,
                                   int Posun) {
  // Any rezim other than 0 writes the live program and the current settings.
  const bool vychozi = rezim == 0;
  auto zakodovat = [Posun](const QString& text) {
    return PosunZnakyNahoru(text.toLatin1(), Posun);
  };

  QList<QByteArray> radky;
  radky.reserve(2 + (PocetRadku - 1) + PocetPolozekKonfigurace);
  radky.append(radek(HlavickaKonfigurace));
  // The shift amount's units digit comes first, then its tens digit.
  QByteArray posun;
  // For example, Posun 37 gives '7' then '3', which the reader's step 3 reorders back to 37.
  posun.append(static_cast<char>('0' + Posun % 10)).append(static_cast<char>('0' + Posun / 10));
  // The default writes "000000" because the reader's step 3 refuses a row-0 time of "------".
  radky.append(radek(posun + zakodovat(vychozi ? QStringLiteral("000000") : odpaly[0].time.live)));
  for (int i = 1; i < PocetRadku; ++i) {
    radky.append(radek(vychozi ? zakodovat(CisloOdpalu(i) + kBezCasu)
                               : zakodovat(odpaly[i].number.live + odpaly[i].time.live)));
  }
  for (const PolozkaKonfigurace& polozka : konfigurace)
    radky.append(radek(zakodovat(vychozi ? polozka.defaultValue : polozka.current)));
  return radky;
}
