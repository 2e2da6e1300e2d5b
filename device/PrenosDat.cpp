#include "device/PrenosDat.h"

#include "device/ChybaPortu.h"
#include "device/NastaveniLinky.h"
#include "device/NazevPortu.h"
#include "device/Protokol.h"
#include "platform/MessageBoxes.h"
#include "platform/SerialPort.h"
#include "state/Aplikace.h"

namespace {

constexpr int StavOtevreni = 0;
constexpr int StavCekaniNaPort = 1;
constexpr int StavZacatkuNacteni = 2;
constexpr int StavRadkuNacteni = 3;
constexpr int StavOdpovediCteni = 4;
constexpr int StavZacatkuZapisu = 5;
constexpr int StavRadkuZapisu = 6;
constexpr int StavPotvrzeniZapisu = 7;
constexpr int StavHlaseniChyby = 50;
constexpr int StavZavreni = 100;
constexpr int StavCekaniNaZavreni = 101;

constexpr int NepocitaSe = -1;

// The words of the progress and the status line while the transfer runs.
struct TextySmeru {
  QString sloveso;
  QString napoveda;
};

TextySmeru textySmeru(int smer) {
  switch (smer) {
    case SmerNacteni:
      return {QStringLiteral("Načítám"),
              QStringLiteral("Probíhá nahrávání dat z odpalovacího zařízení ...")};
    case SmerOvereni:
      return {QStringLiteral("Ověřuji"),
              QStringLiteral("Probíhá ověřování programu v odpalovacím zařízení ...")};
    default:
      return {QStringLiteral("Posílám"),
              QStringLiteral("Probíhá ukládání dat do odpalovacího zařízení ...")};
  }
}

void zahoditPripraveneRadky(Odpaly& odpaly) {
  for (RadekOdpalu& radek : odpaly) {
    radek.number.staging.clear();
    radek.time.staging.clear();
  }
}

}  // namespace

PrenosDat::PrenosDat(HlavniModul& modul, SerialPort& port, MessageBoxes& zpravy, OknoPrenosu& okno)
    : m_modul(modul), m_port(port), m_zpravy(zpravy), m_okno(okno) {
  connect(&m_port, &SerialPort::received, this, &PrenosDat::prijato);
  connect(&m_port, &SerialPort::lost, this, &PrenosDat::portZtracen);
}

bool PrenosDat::zahajit(const ProgramDirectory& adresar) {
  return zahajit(UmisteniPortu(m_modul.konfigurace[Polozka::Port].current.toInt(), adresar));
}

bool PrenosDat::zahajit(const QString& umisteniPortu) {
  const Konfigurace& konfigurace = m_modul.konfigurace;
  m_prijatyProgram.reset();
  m_port.setPortName(umisteniPortu);
  const std::optional<LineSettings> linka = PrevestNastaveniLinky(NastaveniLinky(konfigurace));
  if (linka) m_port.setSettings(*linka);

  for (RadekOdpalu& radek : m_modul.odpaly) {
    radek.number.staging = radek.number.live;
    radek.time.staging = radek.time.live;
  }

  if (m_port.isOpen()) m_port.close();
  if (!linka || !m_port.open()) {
    m_ukonceno = true;
    if (m_modul.SmerPrenosu == SmerOvereni) zahoditPripraveneRadky(m_modul.odpaly);
    OznamitChybuPortu(m_zpravy, konfigurace, linka ? VysvetleniChybyPortu(m_port) : std::nullopt);
    return false;
  }
  // A reply that came after an earlier transfer had given up may still wait in the port.
  m_port.discardInput();

  const TextySmeru texty = textySmeru(m_modul.SmerPrenosu);
  m_okno.zobrazitPrubeh(0, texty.sloveso + QStringLiteral(" odpal číslo 1 z 25 ..."),
                        QStringLiteral("0 %"));
  m_okno.nastavitNapovedu(texty.napoveda);

  m_limitOpakovani = 10;
  m_opakovaniCelkem = 0;
  m_limitTiku = konfigurace[Polozka::Timeout].current.toInt() * 100;
  m_stavChyby = QStringLiteral("OK");
  m_stavPrenosu = StavOtevreni;
  nastavitCasovac(true);
  return true;
}

void PrenosDat::tik() {
  if (!m_casovacBezi) return;
  switch (m_stavPrenosu) {
    case StavOtevreni:
      if (!m_port.isOpen() && m_port.open()) m_port.discardInput();
      m_pocitadloTiku = 0;
      m_stavPrenosu = StavCekaniNaPort;
      break;
    case StavCekaniNaPort:
      if (m_port.isOpen())
        m_stavPrenosu = cteniZeZarizeni() ? StavZacatkuNacteni : StavZacatkuZapisu;
      break;
    case StavZacatkuNacteni:
      m_pocitadloTiku = NepocitaSe;
      m_poradiOdpalu = -1;
      m_prijataOdpoved.clear();
      m_stavPrenosu = StavRadkuNacteni;
      break;
    case StavRadkuNacteni: dalsiRadekNacteni(); break;
    case StavOdpovediCteni: zkontrolovatCteni(); break;
    case StavZacatkuZapisu:
      m_pocitadloTiku = NepocitaSe;
      m_opakovaniOdpalu = 0;
      m_poradiOdpalu = -1;
      m_prijataOdpoved.clear();
      m_stavPrenosu = StavRadkuZapisu;
      break;
    case StavRadkuZapisu: dalsiRadekZapisu(); break;
    case StavPotvrzeniZapisu: zkontrolovatPotvrzeni(); break;
    case StavHlaseniChyby: nahlasitChybu(); break;
    case StavZavreni:
      if (m_port.isOpen()) m_port.close();
      m_pocitadloTiku = 0;
      m_stavPrenosu = StavCekaniNaZavreni;
      break;
    case StavCekaniNaZavreni:
      if (!m_port.isOpen()) {
        m_pocitadloTiku = NepocitaSe;
        nastavitCasovac(false);
        ukoncit();
      }
      break;
  }

  // The time-out is counted in ticks from the last request (or the last open or close).
  if (m_pocitadloTiku > NepocitaSe && ++m_pocitadloTiku >= m_limitTiku) vyprselCasovyLimit();
}

void PrenosDat::prijato() {
  if (m_ukonceno) return;
  if (m_stavPrenosu != StavOdpovediCteni && m_stavPrenosu != StavPotvrzeniZapisu) return;
  // One character at a time, as often as characters wait, the way a notification repeated
  // for every waiting character would take them.
  while (m_port.bytesAvailable() > 0) {
    const std::optional<char> znak = m_port.readChar();
    if (!znak) break;
    m_prijimaciBuffer.append(*znak);
    // Anything past a whole frame spoils the reply; the checks reject it.
    if (m_prijimaciBuffer.size() > Ramec::Delka)
      m_prijataOdpoved = PrijemChyba;
    else if (m_prijimaciBuffer.size() == Ramec::Delka)
      m_prijataOdpoved = m_prijimaciBuffer;
  }
}

void PrenosDat::dalsiRadekNacteni() {
  if (++m_poradiOdpalu == PocetRadku) {
    nastavitCasovac(false);
    if (m_modul.SmerPrenosu == SmerOvereni) {
      // The table on the screen stays as it is; the command compares and reports.
      prevzitOverenyProgram();
      dokoncit(std::nullopt);
      return;
    }
    PotvrditPripraveneRadky(m_modul.odpaly);
    // The device holds times only; notes of the previous program would name other shells.
    m_modul.poznamky = {};
    dokoncit(QStringLiteral("Program byl z odpalovacího zařízení DVX09 úspěšně načten !"));
    return;
  }
  zobrazitRadek(textySmeru(m_modul.SmerPrenosu).sloveso);
  odeslat(PozadavekCteni(m_poradiOdpalu), StavOdpovediCteni);
}

void PrenosDat::zkontrolovatCteni() {
  if (m_prijataOdpoved.isEmpty()) return;
  const OdpovedCteni odpoved = ZkontrolovatOdpovedCteni(m_prijataOdpoved, m_poradiOdpalu);
  if (!odpoved.prijata) {
    m_stavChyby = odpoved.duvod;
    m_stavPrenosu = StavHlaseniChyby;
    return;
  }
  RadekOdpalu& radek = m_modul.odpaly[m_poradiOdpalu];
  radek.number.staging = odpoved.cislo;
  radek.time.staging = odpoved.cas;
  m_stavPrenosu = StavRadkuNacteni;
}

void PrenosDat::dalsiRadekZapisu() {
  if (++m_poradiOdpalu == PocetRadku) {
    nastavitCasovac(false);
    dokoncit(m_opakovaniCelkem == 0
                 ? QStringLiteral("Program byl úspěšně odeslán do odpalovacího zařízení DVX09 !")
                 : QStringLiteral("Program byl úspěšně odeslán do odpalovacího zařízení DVX09 "
                                  "(opakováno přenosů: ") +
                       QString::number(m_opakovaniCelkem) + QStringLiteral(") !"));
    return;
  }
  zobrazitRadek(QStringLiteral("Posílám"));
  const RadekOdpalu& radek = m_modul.odpaly[m_poradiOdpalu];
  const ZapisOdpalu zapis = SestavitZapis(radek.number.live, radek.time.live);
  m_ocekavanaOdpoved = zapis.ocekavanaOdpoved;
  odeslat(zapis.pozadavek, StavPotvrzeniZapisu);
}

void PrenosDat::zkontrolovatPotvrzeni() {
  if (m_prijataOdpoved.isEmpty()) return;
  if (m_prijataOdpoved == m_ocekavanaOdpoved) {
    m_opakovaniOdpalu = 0;
    m_stavPrenosu = StavRadkuZapisu;
    return;
  }
  ++m_opakovaniOdpalu;
  ++m_opakovaniCelkem;
  if (m_opakovaniOdpalu > m_limitOpakovani) {
    m_stavChyby = QStringLiteral("byl překročen limit opakování odesílání jednoho odpalu (") +
                  QString::number(m_limitOpakovani) + QLatin1Char(')');
    m_stavPrenosu = StavHlaseniChyby;
    return;
  }
  --m_poradiOdpalu;  // the same row again
  m_stavPrenosu = StavRadkuZapisu;
}

void PrenosDat::zobrazitRadek(const QString& sloveso) {
  const int n = m_poradiOdpalu + 1;
  m_okno.zobrazitPrubeh(
      n,
      sloveso + QStringLiteral(" odpal číslo ") + QString::number(n) + QStringLiteral(" z 25 ..."),
      QString::number(n * 4) + QStringLiteral(" %"));
}

void PrenosDat::odeslat(const QByteArray& pozadavek, int stavOdpovedi) {
  m_prijataOdpoved.clear();
  m_prijimaciBuffer.clear();
  m_port.write(pozadavek);
  m_pocitadloTiku = 0;
  m_stavPrenosu = stavOdpovedi;
  // Characters that were already waiting are taken now, as a notification repeated while
  // they wait would take them; new ones come with the next notification.
  prijato();
}

void PrenosDat::prevzitOverenyProgram() {
  // Every accepted reply carried the number of the row it was asked for, so row r holds
  // item r.
  ProgramPodleCisel program;
  for (int radek = 0; radek < PocetRadku; ++radek)
    program[radek] = m_modul.odpaly[radek].time.staging;
  m_prijatyProgram = program;
}

void PrenosDat::dokoncit(const std::optional<QString>& napoveda) {
  if (napoveda) m_okno.nastavitNapovedu(*napoveda);
  m_stavPrenosu = StavZavreni;
  // The transfer is complete: a reply that arrived just before the limit must not be
  // followed by a time-out report while the port is being closed.
  m_pocitadloTiku = NepocitaSe;
  nastavitCasovac(true);
}

void PrenosDat::nahlasitChybu() {
  m_pocitadloTiku = NepocitaSe;
  nastavitCasovac(false);
  m_okno.nastavitNapovedu(QStringLiteral("Při komunikaci došlo k neočekávané chybě !"));
  m_zpravy.exclamation(smer() + QStringLiteral(" dat s odpaly došlo k chybě - ") + m_stavChyby +
                           QStringLiteral(" !"),
                       TitulekZpravy(QStringLiteral(" - došlo k chybě při komunikaci !")));
  m_stavPrenosu = StavZavreni;
  nastavitCasovac(true);
}

void PrenosDat::vyprselCasovyLimit() {
  // Even with every row received, a port that would not close ends in the time-out alone.
  m_prijatyProgram.reset();
  m_pocitadloTiku = NepocitaSe;
  nastavitCasovac(false);
  m_ukonceno = true;
  m_okno.nastavitNapovedu(QStringLiteral("Časový limit vypršel !"));
  m_zpravy.exclamation(
      smer() + QStringLiteral(" dat s odpaly vypršel časový limit a program nedostal od zařízení "
                              "požadovanou odpověď !"),
      TitulekZpravy(QStringLiteral(" - časový limit vypršel !")));
  zavritPort();
  zavritOkno();
}

void PrenosDat::storno() {
  // Once the transfer has ended (closing the port after success or a reported failure,
  // or after a time-out) there is nothing left to cancel: the window closes by itself.
  if (m_ukonceno || m_stavPrenosu == StavZavreni || m_stavPrenosu == StavCekaniNaZavreni) return;
  m_ukonceno = true;
  m_pocitadloTiku = NepocitaSe;
  nastavitCasovac(false);
  zavritPort();
  m_okno.nastavitNapovedu(QStringLiteral("Komunikace přerušena, přenos nebyl dokončen !"));
  m_zpravy.exclamation(
      QStringLiteral("Komunikace byla přerušena uživatelem, přenos nebyl dokončen !"),
      TitulekZpravy(QStringLiteral(" - komunikace přerušena !")));
  zavritOkno();
}

void PrenosDat::zavritPort() {
  if (m_port.isOpen()) m_port.close();
  m_okno.zpracovatUdalosti();
  if (m_port.isOpen()) m_port.close();
}

void PrenosDat::ukoncit() {
  m_ukonceno = true;
  zavritOkno();
}

void PrenosDat::zavritOkno() {
  if (m_modul.SmerPrenosu == SmerOvereni) zahoditPripraveneRadky(m_modul.odpaly);
  m_okno.zavrit();
}

bool PrenosDat::cteniZeZarizeni() const {
  return m_modul.SmerPrenosu == SmerNacteni || m_modul.SmerPrenosu == SmerOvereni;
}

void PrenosDat::nastavitCasovac(bool bezi) {
  m_casovacBezi = bezi;
  m_okno.nastavitCasovac(bezi);
}

void PrenosDat::portZtracen() {
  // An unplugged adapter may report itself many times; the port is closed once, and the
  // transfer then ends in its time-out like a silent device, leaving Odpaly untouched.
  if (m_portZtracen) return;
  m_portZtracen = true;
  if (m_port.isOpen()) m_port.close();
}

QString PrenosDat::smer() const {
  switch (m_modul.SmerPrenosu) {
    case SmerNacteni: return QStringLiteral("Při načítání");
    case SmerOvereni: return QStringLiteral("Při ověřování");
    default: return QStringLiteral("Při ukládání");
  }
}
