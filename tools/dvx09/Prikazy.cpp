#include "Prikazy.h"

#include "PrenosBezOkna.h"
#include "SouborProgramu.h"
#include "Vypis.h"
#include "config/KonfiguracniSoubor.h"
#include "config/ZpravyKonfigurace.h"
#include "device/ChybaPortu.h"
#include "device/NazevPortu.h"
#include "device/OvereniProgramu.h"
#include "device/PrenosDat.h"
#include "files/KontrolniSoucet.h"
#include "platform/FileSystem.h"
#include "platform/ProgramDirectory.h"
#include "platform/SerialPort.h"
#include "state/Aplikace.h"

#include <QTextStream>

namespace {

void nahlasit(ProstrediNastroje& p, const QString& radek) {
  p.chyby << "dvx09: " << radek << Qt::endl;
}

HlavniModul novyModul() {
  HlavniModul modul;
  NastavitVychoziOdpaly(modul.odpaly);
  NastavitVychoziKonfiguraci(modul.konfigurace);
  return modul;
}

// The settings the program would start with: those of its configuration file, or the
// defaults when there is none or it cannot be used. The file is only read.
Konfigurace nacistNastaveni(ProstrediNastroje& p) {
  HlavniModul modul = novyModul();
  const QString cesta = CestaKonfigurace(p.adresar);
  if (!p.soubory.exists(cesta)) return modul.konfigurace;
  if (const auto chyba = PrecistKonfiguraci(p.soubory, cesta, modul)) {
    nahlasit(p, JednimRadkem(ZpravaChybyCteni(*chyba, cesta).text, false) +
                    QStringLiteral(" Platí výchozí nastavení."));
    NastavitVychoziKonfiguraci(modul.konfigurace);
  }
  return modul.konfigurace;
}

struct Port {
  QString nazev;     // as the messages name it: "COM3" or the device path
  QString umisteni;  // what is opened
};

Port vybratPort(const Argumenty& a, const Konfigurace& konfigurace,
                const ProgramDirectory& adresar) {
  const int cislo =
      a.port.isEmpty() ? konfigurace[Polozka::Port].current.toInt() : CisloPortu(a.port);
  if (cislo < 1) return Port{a.port, a.port};
  return Port{NazevPortu(cislo), UmisteniPortu(cislo, adresar)};
}

// The port test that precedes every transfer: opened and closed once, so a port that
// cannot be used is reported with the system's reason before any frame is sent.
bool otestovatPort(ProstrediNastroje& p, SerialPort& port, const Port& vybrany) {
  port.setPortName(vybrany.umisteni);
  if (port.open()) {
    port.discardInput();
    port.close();
    return true;
  }
  const QString kde = vybrany.umisteni == vybrany.nazev
                          ? QString()
                          : QStringLiteral(" (") + vybrany.umisteni + QLatin1Char(')');
  const QString uvod = QStringLiteral("Při inicializaci sériového portu ") + vybrany.nazev + kde +
                       QStringLiteral(" došlo k chybě");
  const std::optional<QString> vysvetleni = VysvetleniChybyPortu(port);
  // Qt words a port held by another program as an English permission error, which the
  // explaining line says better.
  if (port.busy())
    nahlasit(p, uvod + QStringLiteral(" - ") + *vysvetleni);
  else
    nahlasit(p, uvod + QStringLiteral(": ") + port.errorString() + QStringLiteral(" !") +
                    (vysvetleni ? QLatin1Char(' ') + *vysvetleni : QString()));
  return false;
}

// The port and the line of the command's transfers: the settings of the program's
// configuration file, the port of -p and the time-out of --cas-limit.
Port pripravitLinku(ProstrediNastroje& p, const Argumenty& a, HlavniModul& modul) {
  modul.konfigurace = nacistNastaveni(p);
  if (a.casLimit) modul.konfigurace[Polozka::Timeout].current = QString::number(*a.casLimit);
  return vybratPort(a, modul.konfigurace, p.adresar);
}

struct VysledekPrenosu {
  bool uspech = false;
  std::optional<ProgramPodleCisel> zarizeni;  // what a verification received
};

// One transfer in direction `smer` between `modul` and the device, reported on failure.
VysledekPrenosu prenest(ProstrediNastroje& p, HlavniModul& modul, const Port& vybrany, int smer) {
  const std::unique_ptr<SerialPort> port = p.porty.create();
  if (!otestovatPort(p, *port, vybrany)) return {};
  modul.SmerPrenosu = smer;
  PrenosBezOkna prenos(modul, *port, p.chyby, p.chybyNaTerminal);
  if (!prenos.spustit(vybrany.umisteni)) return {};
  if (smer == SmerOvereni) return {prenos.prijatyProgram().has_value(), prenos.prijatyProgram()};
  nahlasit(p, prenos.napoveda());
  return {true, std::nullopt};
}

// Reads the device back and lists, on standard output, every item whose time differs from
// the live program of `modul`: "NN: soubor mm:ss:dd, zařízení mm:ss:dd", "SQ" for the
// sequence interval.
int overit(ProstrediNastroje& p, HlavniModul& modul, const Port& vybrany) {
  const VysledekPrenosu prenos = prenest(p, modul, vybrany, SmerOvereni);
  if (!prenos.uspech || !prenos.zarizeni) return KodUkonceni::ChybaKomunikace;
  const std::vector<RozdilOdpalu> rozdily =
      PorovnatProgramy(ProgramNaObrazovce(modul.odpaly), *prenos.zarizeni);
  for (const RozdilOdpalu& rozdil : rozdily)
    p.vystup << TextRozdilu(rozdil, QStringLiteral("soubor")) << '\n';
  p.vystup.flush();
  return rozdily.empty() ? KodUkonceni::Uspech : KodUkonceni::RozdilVZarizeni;
}

int nacist(ProstrediNastroje& p, const QString& cesta, HlavniModul& modul) {
  const NacteniSouboru nacteni = NacistSouborProgramu(p.soubory, cesta, modul.odpaly);
  if (nacteni.chyba) {
    nahlasit(p, *nacteni.chyba);
    return KodUkonceni::ChybaSouboru;
  }
  for (const QString& radek : nacteni.zaokrouhleni) nahlasit(p, radek);
  return KodUkonceni::Uspech;
}

int ulozit(ProstrediNastroje& p, const QString& cesta, const HlavniModul& modul) {
  if (const auto chyba = UlozitSouborProgramu(p.soubory, cesta, modul.odpaly)) {
    nahlasit(p, *chyba);
    return KodUkonceni::ChybaSouboru;
  }
  return KodUkonceni::Uspech;
}

int show(ProstrediNastroje& p, const Argumenty& a) {
  HlavniModul modul = novyModul();
  if (const int kod = nacist(p, a.soubory[0], modul)) return kod;
  for (const QString& radek : RadkyProgramu(modul.odpaly)) p.vystup << radek << '\n';
  // A program read from a file always has a checksum: it is the file it would be saved as.
  if (const std::optional<quint16> soucet = KontrolniSoucetProgramu(modul.odpaly))
    p.vystup << "Kontrolní součet: " << TextKontrolnihoSouctu(*soucet) << '\n';
  p.vystup.flush();
  return KodUkonceni::Uspech;
}

int convert(ProstrediNastroje& p, const Argumenty& a) {
  HlavniModul modul = novyModul();
  if (const int kod = nacist(p, a.soubory[0], modul)) return kod;
  return ulozit(p, a.soubory[1], modul);
}

int download(ProstrediNastroje& p, const Argumenty& a) {
  HlavniModul modul = novyModul();
  const Port port = pripravitLinku(p, a, modul);
  if (!prenest(p, modul, port, SmerNacteni).uspech) return KodUkonceni::ChybaKomunikace;
  return ulozit(p, a.vystup, modul);
}

int upload(ProstrediNastroje& p, const Argumenty& a) {
  HlavniModul modul = novyModul();
  if (const int kod = nacist(p, a.soubory[0], modul)) return kod;
  const Port port = pripravitLinku(p, a, modul);
  if (!prenest(p, modul, port, SmerUlozeni).uspech) return KodUkonceni::ChybaKomunikace;
  return a.overit ? overit(p, modul, port) : KodUkonceni::Uspech;
}

int verify(ProstrediNastroje& p, const Argumenty& a) {
  HlavniModul modul = novyModul();
  if (const int kod = nacist(p, a.soubory[0], modul)) return kod;
  return overit(p, modul, pripravitLinku(p, a, modul));
}

}  // namespace

int SpustitPrikaz(const Argumenty& argumenty, ProstrediNastroje& prostredi) {
  switch (argumenty.prikaz) {
    case Prikaz::Show: return show(prostredi, argumenty);
    case Prikaz::Convert: return convert(prostredi, argumenty);
    case Prikaz::Download: return download(prostredi, argumenty);
    case Prikaz::Upload: return upload(prostredi, argumenty);
    case Prikaz::Verify: return verify(prostredi, argumenty);
    case Prikaz::Print: break;  // in its own module, see SpustitTisk
  }
  return KodUkonceni::ChybnePouziti;
}
