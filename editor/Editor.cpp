#include "editor/Editor.h"

#include "display/Displej.h"
#include "display/Geometrie.h"
#include "editor/KodKlavesy.h"
#include "editor/OknoEditoru.h"
#include "editor/TextyEditoru.h"
#include "platform/MessageBoxes.h"
#include "state/HlavniModul.h"
#include "state/HlavniOknoStav.h"

#include <optional>

namespace {
const QString kBezCasu = QStringLiteral("------");
constexpr int kPocetZnaku = 6;
}  // namespace

Editor::Editor(HlavniModul& modul, HlavniOknoStav& stav, Displej& displej, MessageBoxes& zpravy,
               OknoEditoru& okno)
    : m_modul(modul), m_stav(stav), m_displej(displej), m_zpravy(zpravy), m_okno(okno) {}

bool Editor::volba(int polozka) const {
  const QString& hodnota = m_modul.konfigurace[polozka].current;
  // Discarding without asking must be switched on explicitly; the others are on unless "0".
  if (polozka == Polozka::RusitZmeny) return hodnota == QLatin1String("1");
  return hodnota != QLatin1String("0");
}

void Editor::kliknuti(PlatnoEditoru platno, Qt::MouseButton tlacitko, QPoint bod) {
  if (tlacitko != Qt::LeftButton) return;
  std::optional<int> pozice;
  if (platno == PlatnoEditoru::Hlavni)
    pozice = Geometrie::zasahHlavni(bod.x(), bod.y());
  else if (Geometrie::zasahSekvence(bod.x(), bod.y()))
    pozice = 0;
  if (!pozice || *pozice == m_stav.VybranaPozice) return;
  if (m_stav.editing()) {
    if (PotvrditZahozeniZmen() == 0) return;
    opustitPozici();
  }
  // Moving the selection by mouse does not re-sort.
  zacitEditaci(*pozice);
}

void Editor::zacitEditaci(int pozice) {
  m_stav.VybranaPozice = pozice;
  // A stored time always has six characters; padding only guards the cursor's places.
  m_stav.EditovanaHodnota =
      m_modul.odpaly[pozice].time.live.leftJustified(kPocetZnaku, QLatin1Char('-'), true);
  m_stav.PoziceKurzoru = 1;
  m_displej.VykreslitRamecek(pozice, QColor(Qt::black));
  m_okno.spustitCasovacKurzoru();
  m_okno.nastavitNahledKlaves(true);
  m_okno.nastavitNapovedu(pozice == 0 ? NapovedaSekvence
                                      : NapovedaOdpalu(m_modul.odpaly[pozice].number.live.toInt()));
}

void Editor::opustitPozici() {
  const int pozice = m_stav.VybranaPozice;
  if (pozice == ZadnaPozice) return;
  m_displej.VykreslitRamecek(pozice, m_displej.barvaPozadi());
  m_okno.zastavitCasovacKurzoru();
  m_okno.nastavitNahledKlaves(false);
  // Also puts back a cursor character the last blink tick may have blanked.
  m_displej.VykreslitCas(m_modul.odpaly[pozice].time.live, pozice);
  m_stav.VybranaPozice = ZadnaPozice;
}

void Editor::ukoncitNaNecinnost() {
  m_okno.nastavitNapovedu(NapovedaVyberPozice);
  m_okno.SetriditAPrekreslit();
}

bool Editor::zrusitEditaci() {
  if (!m_stav.editing()) return true;
  if (PotvrditZahozeniZmen() == 0) return false;
  opustitPozici();
  ukoncitNaNecinnost();
  return true;
}

int Editor::PotvrditZahozeniZmen() {
  int vysledek = 1;
  if (m_stav.editing() && !volba(Polozka::RusitZmeny)) {
    const int pozice = m_stav.VybranaPozice;
    const RadekOdpalu& radek = m_modul.odpaly[pozice];
    if (radek.time.live != m_stav.EditovanaHodnota) {
      const int cislo = pozice == 0 ? 0 : radek.number.live.toInt();
      vysledek =
          m_zpravy.askYesNo(TextZahozeniZmen(cislo, m_stav.EditovanaHodnota, radek.time.live),
                            TitulekZahozeniZmen())
              ? 1
              : 0;
    }
  }
  m_okno.zaostritPlatnoHlavni();
  return vysledek;
}

void Editor::klavesa(int kod) {
  if (!m_stav.editing()) return;
  if (const std::optional<int> cislice = cisliceKodu(kod)) {
    // Tens of seconds run only to 5, hundredths only in steps of 5.
    if (m_stav.PoziceKurzoru == 3 && *cislice > 5) return;
    if (m_stav.PoziceKurzoru == 6 && *cislice != 0 && *cislice != 5) return;
    napsatCislici(*cislice);
    return;
  }
  switch (kod) {
    case Klavesa::Vlevo: posunoutKurzor(-1); break;
    case Klavesa::Vpravo: posunoutKurzor(+1); break;
    case Klavesa::Nahoru: krokovat(+1); break;
    case Klavesa::Dolu: krokovat(-1); break;
    case Klavesa::Enter: potvrdit(); break;
    case Klavesa::Esc: zrusitEditaci(); break;
    case Klavesa::Delete: smazat(); break;
    default: break;
  }
}

void Editor::napsatCislici(int cislice) {
  m_stav.EditovanaHodnota[m_stav.PoziceKurzoru - 1] = QChar(u'0' + cislice);
  m_displej.VykreslitCas(m_stav.EditovanaHodnota, m_stav.VybranaPozice);
  if (++m_stav.PoziceKurzoru <= kPocetZnaku) return;
  m_stav.PoziceKurzoru = kPocetZnaku;
  if (volba(Polozka::PoDopsaniEnter)) potvrdit();
}

void Editor::posunoutKurzor(int smer) {
  // Redrawing first shows again a character the blink may have left blank.
  m_displej.VykreslitCas(m_stav.EditovanaHodnota, m_stav.VybranaPozice);
  m_stav.PoziceKurzoru = (m_stav.PoziceKurzoru - 1 + smer + kPocetZnaku) % kPocetZnaku + 1;
}

void Editor::krokovat(int smer) {
  const int k = m_stav.PoziceKurzoru;
  const QChar znak = m_stav.EditovanaHodnota.at(k - 1);
  int d = znak.isDigit() ? (znak.digitValue() + smer + 10) % 10 : 0;
  if (k == 3 && d > 5) d = smer > 0 ? 0 : 5;
  if (k == 6) {
    // Hundredths step between 0 and 5 only.
    if (smer > 0 && d == 1) d = 5;
    if (smer > 0 && d == 6) d = 0;
    if (smer < 0 && d == 9) d = 5;
    if (smer < 0 && d == 4) d = 0;
  }
  m_stav.EditovanaHodnota[k - 1] = QChar(u'0' + d);
  m_displej.VykreslitCas(m_stav.EditovanaHodnota, m_stav.VybranaPozice);
}

void Editor::potvrdit() {
  const QString& hodnota = m_stav.EditovanaHodnota;
  // A firing may be left without a time, all dashes; the sequence interval always has one.
  const bool bezCasuDovolen = hodnota == kBezCasu && m_stav.VybranaPozice != 0;
  if (hodnota.contains(QLatin1Char('-')) && !bezCasuDovolen) {
    m_okno.nastavitNapovedu(OdmitnutiPomlcek);
    return;
  }
  pokracovat(ulozitAOpustit(hodnota));
}

void Editor::smazat() {
  if (m_stav.VybranaPozice == 0) {
    m_okno.nastavitNapovedu(OdmitnutiSmazaniSekvence);
    return;
  }
  if (PotvrditZahozeniZmen() == 0) return;
  m_stav.EditovanaHodnota = kBezCasu;
  const int pozice = ulozitAOpustit(kBezCasu);
  if (volba(Polozka::PoDeleteEnter))
    pokracovat(pozice);
  else
    ukoncitNaNecinnost();
}

int Editor::ulozitAOpustit(const QString& cas) {
  const int pozice = m_stav.VybranaPozice;
  m_modul.odpaly[pozice].time.live = cas;
  opustitPozici();
  return pozice;
}

void Editor::pokracovat(int pozice) {
  // The next display position, after 24 the sequence interval and after it position 1.
  // No re-sort on this path: the display keeps its order until editing ends.
  if (volba(Polozka::PoEnteruDalsi))
    zacitEditaci((pozice + 1) % PocetRadku);
  else
    ukoncitNaNecinnost();
}
