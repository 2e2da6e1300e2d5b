/*
 * Builds, from the live program and the taps so far, the list of timed firings in time order,
 * rebuilt by seradit after every tap or undo. States and flashes are derived from that list and
 * the show time on each call. Taps reach the program only through prevzit.
 */
#include "zkouska/Zkouska.h"

#include "zkouska/CasZkousky.h"

#include <algorithm>

Zkouska::Zkouska(const Odpaly& odpaly, int prvniKlepnuti, const MonotonicClock& hodiny)
    : m_hodiny(hodiny), m_prvni(std::clamp(prvniKlepnuti, 1, 24)), m_dalsi(m_prvni) {
  // Row 0 is skipped; a row enters only when CasOdpaluMs gives it a time, and a later row with the
  // same number overwrites an earlier one.
  for (int radek = 1; radek < PocetRadku; ++radek)
    if (const auto ms = CasOdpaluMs(odpaly[radek].time.live))
      m_programu[odpaly[radek].number.live.toInt()] = *ms;
  seradit();
}

void Zkouska::seradit() {
  std::map<int, OdpalZkousky> podleCisla;
  for (const auto& [cislo, ms] : m_programu) podleCisla[cislo] = {cislo, ms, false};
  // A tapped time replaces the program's time for that number and marks the firing tapped.
  for (const auto& [cislo, cas] : m_klepnuti) podleCisla[cislo] = {cislo, *CasOdpaluMs(cas), true};
  m_odpaly.clear();
  for (const auto& [cislo, odpal] : podleCisla) m_odpaly.push_back(odpal);
  // The map already orders by number, so the stable sort leaves equal times in number order.
  std::stable_sort(m_odpaly.begin(), m_odpaly.end(),
                   [](const OdpalZkousky& a, const OdpalZkousky& b) { return a.cas < b.cas; });
}

void Zkouska::spustitNeboPozastavit() {
  if (m_hodiny.bezi())
    m_hodiny.pozastavit();
  else
    m_hodiny.spustit();
}

void Zkouska::posunout(qint64 ms) { m_hodiny.nastavit(m_hodiny.cas() + ms); }

void Zkouska::zastavit() {
  m_hodiny.pozastavit();
  m_hodiny.nastavit(0);
}

StavOdpalu Zkouska::stav(const std::vector<OdpalZkousky>& odpaly, std::size_t index, qint64 cas) {
  const OdpalZkousky& odpal = odpaly.at(index);
  if (odpal.cas == 0) return StavOdpalu::Nevystreli;
  if (odpal.cas <= cas) return StavOdpalu::Vystreleno;
  // The list is in time order: the next time ahead is the first one after the clock.
  const auto dalsi = std::find_if(odpaly.begin(), odpaly.end(), [cas](const OdpalZkousky& o) {
    return o.cas > 0 && o.cas > cas;
  });
  // Times 5000, 8000, 8000 at clock 6000: the first time ahead is 8000, so both firings at 8000
  // are Dalsi.
  return dalsi != odpaly.end() && dalsi->cas == odpal.cas ? StavOdpalu::Dalsi : StavOdpalu::Ceka;
}

bool Zkouska::blika(std::size_t index, qint64 cas) const {
  const OdpalZkousky& odpal = m_odpaly.at(index);
  const qint64 od = cas - odpal.cas;
  // From the firing time on: 0..149 lit, 150..299 dark, 300..449 lit, 450..599 dark, from 600 off.
  return odpal.cas > 0 && od >= 0 && od < TrvaniBlikani && (od / DelkaBliknuti) % 2 == 0;
}

Zkouska::Klepnuti Zkouska::klepnout(qint64 okamzik) {
  if (!m_zapis) return Klepnuti::Vypnuto;
  if (!m_hodiny.bezi()) return Klepnuti::Nebezi;
  if (m_dalsi > 24) return Klepnuti::ZaPoslednim;
  const auto cas = CasOdpaluZMs(m_hodiny.casV(okamzik));
  // A show time that cannot be written as a firing time is refused like a tap after the last.
  if (!cas) return Klepnuti::ZaPoslednim;
  m_klepnuti.emplace_back(m_dalsi, *cas);
  ++m_dalsi;
  seradit();
  return Klepnuti::Zapsano;
}

std::optional<int> Zkouska::vratitKlepnuti() {
  if (m_klepnuti.empty()) return std::nullopt;
  const int cislo = m_klepnuti.back().first;
  m_klepnuti.pop_back();
  // The next tap records the undone firing again.
  m_dalsi = cislo;
  seradit();
  return cislo;
}

void Zkouska::prevzit(Odpaly& odpaly) const {
  std::map<int, QString> klepnute(m_klepnuti.begin(), m_klepnuti.end());
  for (RadekOdpalu& radek : odpaly) {
    radek.number.staging = radek.number.live;
    const auto klepnuty = klepnute.find(radek.number.live.toInt());
    // The number is reset to its live value so only times change, and a row numbered "00" keeps
    // its live time.
    radek.time.staging = klepnuty != klepnute.end() && radek.number.live != QLatin1String("00")
                             ? klepnuty->second
                             : radek.time.live;
  }
  PotvrditPripraveneRadky(odpaly);
}
