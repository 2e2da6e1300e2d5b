/*
 * Translates between the stored configuration entries, which are digit texts, and the values the
 * settings dialog shows. It also lists what the dialog offers and checks and filters the timeout
 * box. NacistHodnotyNastaveni maps each entry to a list item or a typed value and falls back to
 * empty when there is no match. ZapsatHodnotyNastaveni maps back, and for the list-based entries
 * it keeps the stored value whenever the dialog value is empty. Because of this, codes the lists
 * cannot show survive a load and a save unchanged.
 */
#include "config/HodnotyNastaveni.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Kod = std::pair<const char*, const char*>;  // stored code, text shown in the dialog

// Parity codes "1" and "4" have no text here: the list offers neither, so the dialog
// can neither show nor choose them.
constexpr std::array<Kod, 3> kParita = {{{"2", "značka"}, {"3", "žádná"}, {"5", "mezera"}}};
// The dialog offers only "1", so a stored code "2" maps to "1.5", which is not in the list, and is
// shown as empty.
constexpr std::array<Kod, 3> kStopBity = {{{"1", "1"}, {"2", "1.5"}, {"3", "2"}}};

template <std::size_t N>
QString textKodu(const std::array<Kod, N>& tabulka, const QString& kod) {
  // An unknown code gives the empty text.
  for (const Kod& k : tabulka)
    if (kod == QLatin1String(k.first)) return QString::fromUtf8(k.second);
  return {};
}

template <std::size_t N>
QString kodTextu(const std::array<Kod, N>& tabulka, const QString& text) {
  for (const Kod& k : tabulka)
    if (text == QString::fromUtf8(k.second)) return QString::fromLatin1(k.first);
  return {};
}

// The item of a list that a stored value selects, or empty when it matches none.
QString polozkaSeznamu(const QStringList& polozky, const QString& hodnota) {
  // For example, a stored rate "19200" is not among PolozkyRychlosti and gives an empty selection.
  return polozky.contains(hodnota) ? hodnota : QString();
}

// The numeric value of a stored text: its leading digits after any spaces, 0 when there
// are none. Large enough values are capped, which none of the checks below can tell apart.
int ciselnaHodnota(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
  qint64 hodnota = 0;
  // Digits beyond ASCII end the number. " 12ab" gives 12, "abc" gives 0, and the cap keeps the
  // result within int.
  for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i)
    hodnota = std::min<qint64>(hodnota * 10 + text.at(i).digitValue(), 1'000'000'000);
  return static_cast<int>(hodnota);
}

bool jeCislice(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

void zapsatNeprazdne(PolozkaKonfigurace& polozka, const QString& hodnota) {
  // An empty dialog value leaves the stored code in place. A stored parity "1" has no text, so it
  // loads as empty, kodTextu of the empty text gives empty, and "1" is kept.
  if (!hodnota.isEmpty()) polozka.current = hodnota;
}

QString kodStylu(Styl styl) {
  switch (styl) {
    case Styl::Segmentovka: return QStringLiteral("1");
    case Styl::Font: return QStringLiteral("2");
    case Styl::Matice: return QStringLiteral("3");
  }
  return {};
}

QString priznak(bool zapnuto) { return zapnuto ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

QStringList PolozkySeriovehoPortu() {
  QStringList polozky;
  // The nine items are single-digit ports, so ZapsatHodnotyNastaveni can store the port from the
  // last character alone.
  for (int n = 1; n <= 9; ++n) polozky << QStringLiteral("COM%1").arg(n);
  return polozky;
}
QStringList PolozkyRychlosti() { return {QStringLiteral("9600")}; }
QStringList PolozkyParity() { return {QStringLiteral("žádná")}; }
QStringList PolozkyDatovychBitu() { return {QStringLiteral("8")}; }
QStringList PolozkyStopBitu() { return {QStringLiteral("1")}; }

// A speed of 400 gives 100 and a speed of 0 gives 500, so a higher speed gives a shorter interval.
int IntervalBlikani(int rychlostKurzoru) { return 500 - rychlostKurzoru; }

HodnotyNastaveni NacistHodnotyNastaveni(const Konfigurace& k) {
  auto hodnota = [&k](int polozka) -> const QString& { return k[polozka].current; };
  HodnotyNastaveni h;
  h.port = polozkaSeznamu(PolozkySeriovehoPortu(), QStringLiteral("COM") + hodnota(Polozka::Port));
  h.rychlost = polozkaSeznamu(PolozkyRychlosti(), hodnota(Polozka::Rychlost));
  h.parita = polozkaSeznamu(PolozkyParity(), textKodu(kParita, hodnota(Polozka::Parita)));
  h.datoveBity = polozkaSeznamu(PolozkyDatovychBitu(), hodnota(Polozka::DatoveBity));
  h.stopBity = polozkaSeznamu(PolozkyStopBitu(), textKodu(kStopBity, hodnota(Polozka::StopBity)));
  h.timeout = hodnota(Polozka::Timeout);
  // The box takes two digits. A longer stored value (only a hand-edited file holds one,
  // "060") loses its redundant leading zeros rather than being cut to another number.
  while (h.timeout.size() > NejdelsiTimeout && h.timeout.startsWith(QLatin1Char('0')))
    h.timeout.remove(0, 1);

  const QString& styl = hodnota(Polozka::ZnakovaSada);
  // Any other stored value leaves znakovaSada unset, and on write an unset style keeps the stored
  // entry.
  if (styl == QLatin1String("1")) h.znakovaSada = Styl::Segmentovka;
  if (styl == QLatin1String("2")) h.znakovaSada = Styl::Font;
  if (styl == QLatin1String("3")) h.znakovaSada = Styl::Matice;

  h.rychlostKurzoru = std::clamp(ciselnaHodnota(hodnota(Polozka::RychlostKurzoru)),
                                 NejmensiRychlostKurzoru, NejvetsiRychlostKurzoru);
  // Only a value of 1 turns a switch on, and " 1" counts as 1. Writing back stores "1" or "0".
  h.poEnteruDalsi = ciselnaHodnota(hodnota(Polozka::PoEnteruDalsi)) == 1;
  h.poDopsaniEnter = ciselnaHodnota(hodnota(Polozka::PoDopsaniEnter)) == 1;
  h.poDeleteEnter = ciselnaHodnota(hodnota(Polozka::PoDeleteEnter)) == 1;
  h.rusitZmeny = ciselnaHodnota(hodnota(Polozka::RusitZmeny)) == 1;
  return h;
}

void ZapsatHodnotyNastaveni(const HodnotyNastaveni& h, Konfigurace& k) {
  // For example, "COM7" stores "7"; an empty port keeps the stored one.
  zapsatNeprazdne(k[Polozka::Port], h.port.right(1));
  zapsatNeprazdne(k[Polozka::Rychlost], h.rychlost);
  zapsatNeprazdne(k[Polozka::Parita], kodTextu(kParita, h.parita));
  zapsatNeprazdne(k[Polozka::DatoveBity], h.datoveBity);
  zapsatNeprazdne(k[Polozka::StopBity], kodTextu(kStopBity, h.stopBity));
  // As typed: "05" stays "05".
  k[Polozka::Timeout].current = h.timeout;
  if (h.znakovaSada) k[Polozka::ZnakovaSada].current = kodStylu(*h.znakovaSada);
  // Stored as a plain number, so any leading zeros in the stored text are lost.
  k[Polozka::RychlostKurzoru].current = QString::number(h.rychlostKurzoru);
  k[Polozka::PoEnteruDalsi].current = priznak(h.poEnteruDalsi);
  k[Polozka::PoDopsaniEnter].current = priznak(h.poDopsaniEnter);
  k[Polozka::PoDeleteEnter].current = priznak(h.poDeleteEnter);
  k[Polozka::RusitZmeny].current = priznak(h.rusitZmeny);
}

KontrolaTimeoutu ZkontrolovatTimeout(const QString& text) {
  if (text.isEmpty()) return KontrolaTimeoutu::Prazdny;
  const int sekundy = ciselnaHodnota(text);
  // "0", "61" and a text with no leading digit (which counts as 0) are all out of range.
  return sekundy < 1 || sekundy > 60 ? KontrolaTimeoutu::MimoRozsah : KontrolaTimeoutu::Spravny;
}

ZpravaTimeoutu ZpravaOTimeoutu(KontrolaTimeoutu kontrola, const QString& text) {
  const QChar q = QLatin1Char('"');
  switch (kontrola) {
    case KontrolaTimeoutu::Prazdny:
      return {QStringLiteral("Zadejte prosím do políčka ") + q + QStringLiteral("Timeout") + q +
                  QStringLiteral(" hodnotu v rozsahu 1 - 60 sekund !"),
              QStringLiteral("Zadejte hodnotu Timeoutu")};
    case KontrolaTimeoutu::MimoRozsah:
      return {QStringLiteral("Hodnota v políčku ") + q + QStringLiteral("Timeout") + q +
                  QStringLiteral(" (") + text + QStringLiteral(") není v rozsahu 1 - 60 sekund !"),
              QStringLiteral("Špatná hodnota Timeoutu")};
    case KontrolaTimeoutu::Spravny: break;
  }
  // A valid timeout gets empty texts.
  return {};
}

FiltrovanyTimeout FiltrovatTimeout(const QString& text, int kurzor) {
  // A caret beyond the text is brought inside it first.
  kurzor = std::clamp<int>(kurzor, 0, static_cast<int>(text.size()));
  FiltrovanyTimeout f;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!jeCislice(text.at(i))) continue;
    f.text += text.at(i);
    // The caret moves to count only the digits kept before it.
    if (i < kurzor) ++f.kurzor;
  }
  qsizetype navic = f.text.size() - NejdelsiTimeout;
  if (navic > 0) {
    // What just went in stands before the caret: drop the excess there first.
    const int predKurzorem = static_cast<int>(std::min<qsizetype>(navic, f.kurzor));
    // For example, with a two-digit limit, text "1a23" with the caret at 3 keeps "123" with the
    // caret at 2. The one extra digit is the "2" just before the caret, so the result is "13" with
    // the caret at 1.
    f.text.remove(f.kurzor - predKurzorem, predKurzorem);
    f.kurzor -= predKurzorem;
    navic -= predKurzorem;
    // What is still too long is cut from the end: "123" with the caret at 0 becomes "12".
    f.text.truncate(f.text.size() - navic);
  }
  return f;
}
