#include "Prikazy.h"

#include "Porty.h"
#include "PrenosBezOkna.h"
#include "RozdeleniSkriptu.h"
#include "SouborProgramu.h"
#include "Vypis.h"
#include "config/KonfiguracniSoubor.h"
#include "config/PriraditPort.h"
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

#include <QFileInfo>
#include <QTextStream>

void Nahlasit(ProstrediNastroje& p, const QString& radek) {
  p.chyby << "dvx09: " << radek << Qt::endl;
}

namespace {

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
    // Steps 0 and 1 are the system's failures to find or open the file; the others refuse
    // its content, and say why.
    QString radek = PrvniRadek(ZpravaChybyCteni(*chyba, cesta).text);
    if (chyba->Krok <= 1) radek = SelhaniSystemu(radek, chyba->popis);
    Nahlasit(p, radek + QStringLiteral(" Platí výchozí nastavení."));
    NastavitVychoziKonfiguraci(modul.konfigurace);
  }
  return modul.konfigurace;
}

struct Port {
  QString nazev;     // as the messages name it: "COM3" or the device path as given
  QString umisteni;  // what is opened
};

Port vybratPort(const Argumenty& a, const Konfigurace& konfigurace,
                const ProgramDirectory& adresar) {
  const int cislo =
      a.port.isEmpty() ? konfigurace[Polozka::Port].current.toInt() : CisloPortu(a.port);
  // A path is where the shell would find it: the serial port alone would look a relative
  // name up under /dev.
  if (cislo < 1) return Port{a.port, QFileInfo(a.port).absoluteFilePath()};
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
    Nahlasit(p, uvod + QStringLiteral(" - ") + *vysvetleni);
  else
    Nahlasit(p, SelhaniSystemu(uvod + QStringLiteral(" !"), port.errorString()) +
                    (vysvetleni ? QLatin1Char(' ') + *vysvetleni : QString()));
  return false;
}

// The port and the line of the command's transfers: the settings of the program's
// configuration file, the port of -p and the time-out of --timeout.
Port pripravitLinku(ProstrediNastroje& p, const Argumenty& a, HlavniModul& modul) {
  modul.konfigurace = nacistNastaveni(p);
  if (a.casLimit) modul.konfigurace[Polozka::Timeout].current = QString::number(*a.casLimit);
  return vybratPort(a, modul.konfigurace, p.adresar);
}

struct VysledekPrenosu {
  int kod = KodUkonceni::ChybaKomunikace;     // Uspech when it completed
  std::optional<ProgramPodleCisel> zarizeni;  // what a verification received
};

// One transfer in direction `smer` between `modul` and the device, reported on failure and,
// unless the command is to be quiet, on success.
VysledekPrenosu prenest(ProstrediNastroje& p, const Argumenty& a, HlavniModul& modul,
                        const Port& vybrany, int smer) {
  const std::unique_ptr<SerialPort> port = p.porty.create();
  if (!otestovatPort(p, *port, vybrany)) return {};
  modul.SmerPrenosu = smer;
  PrenosBezOkna prenos(modul, *port, p.chyby, p.chybyNaTerminal && !a.ticho);
  if (!prenos.spustit(vybrany.umisteni)) {
    // Cancelled by a signal: the shell's code for it, once the port is closed.
    if (const int signal = prenos.prerusenoSignalem())
      return {KodUkonceni::Preruseno(signal), std::nullopt};
    return {};
  }
  if (smer == SmerOvereni) {
    if (!prenos.prijatyProgram()) return {};
    return {KodUkonceni::Uspech, prenos.prijatyProgram()};
  }
  if (!a.ticho) Nahlasit(p, prenos.napoveda());
  return {KodUkonceni::Uspech, std::nullopt};
}

// Reads the device back and lists, on standard output, every item whose time differs from
// the live program of `modul`: "NN: soubor mm:ss:dd, zařízení mm:ss:dd", "SQ" for the
// sequence interval.
int overit(ProstrediNastroje& p, const Argumenty& a, HlavniModul& modul, const Port& vybrany) {
  const VysledekPrenosu prenos = prenest(p, a, modul, vybrany, SmerOvereni);
  if (prenos.kod != KodUkonceni::Uspech) return prenos.kod;
  const std::vector<RozdilOdpalu> rozdily =
      PorovnatProgramy(ProgramNaObrazovce(modul.odpaly), *prenos.zarizeni);
  for (const RozdilOdpalu& rozdil : rozdily)
    p.vystup << TextRozdilu(rozdil, QStringLiteral("soubor")) << '\n';
  p.vystup.flush();
  return rozdily.empty() ? KodUkonceni::Uspech : KodUkonceni::RozdilVZarizeni;
}

int nacist(ProstrediNastroje& p, const Argumenty& a, const QString& cesta, HlavniModul& modul) {
  const NacteniSouboru nacteni =
      NacistSouborProgramu(p.soubory, cesta, FormatProgramu(a, cesta), modul.odpaly, a.modul);
  if (nacteni.chyba) {
    Nahlasit(p, *nacteni.chyba);
    return nacteni.kod;
  }
  for (const QString& radek : nacteni.zaokrouhleni) Nahlasit(p, radek);
  modul.poznamky = nacteni.poznamky;
  return KodUkonceni::Uspech;
}

int otevrit(ProstrediNastroje& p, const Argumenty& a, const QString& cesta,
            VystupniSoubor& soubor) {
  if (const auto chyba = soubor.otevrit(p.soubory, cesta, FormatProgramu(a, cesta))) {
    Nahlasit(p, *chyba);
    return KodUkonceni::ChybaSouboru;
  }
  return KodUkonceni::Uspech;
}

int zapsat(ProstrediNastroje& p, VystupniSoubor& soubor, const HlavniModul& modul) {
  if (const auto chyba = soubor.zapsat(modul.odpaly, modul.poznamky)) {
    Nahlasit(p, *chyba);
    return KodUkonceni::ChybaSouboru;
  }
  return KodUkonceni::Uspech;
}

int show(ProstrediNastroje& p, const Argumenty& a) {
  HlavniModul modul = novyModul();
  if (const int kod = nacist(p, a, a.soubory[0], modul)) return kod;
  for (const QString& radek : RadkyProgramu(modul.odpaly, modul.poznamky))
    p.vystup << radek << '\n';
  // A program read from a file always has a checksum: it is the file it would be saved as.
  if (const std::optional<quint16> soucet = KontrolniSoucetProgramu(modul.odpaly))
    p.vystup << "Kontrolní součet: " << TextKontrolnihoSouctu(*soucet) << '\n';
  p.vystup.flush();
  return KodUkonceni::Uspech;
}

int convert(ProstrediNastroje& p, const Argumenty& a) {
  HlavniModul modul = novyModul();
  if (const int kod = nacist(p, a, a.soubory[0], modul)) return kod;
  VystupniSoubor vystup;
  if (const int kod = otevrit(p, a, a.soubory[1], vystup)) return kod;
  return zapsat(p, vystup, modul);
}

// The file is opened before the device is read: a folder that cannot be written is
// reported at once, not after the whole transfer.
int download(ProstrediNastroje& p, const Argumenty& a) {
  HlavniModul modul = novyModul();
  VystupniSoubor vystup;
  if (const int kod = otevrit(p, a, a.vystup, vystup)) return kod;
  const Port port = pripravitLinku(p, a, modul);
  if (const int kod = prenest(p, a, modul, port, SmerNacteni).kod) return kod;
  return zapsat(p, vystup, modul);
}

int upload(ProstrediNastroje& p, const Argumenty& a) {
  HlavniModul modul = novyModul();
  if (const int kod = nacist(p, a, a.soubory[0], modul)) return kod;
  const Port port = pripravitLinku(p, a, modul);
  if (const int kod = prenest(p, a, modul, port, SmerUlozeni).kod) return kod;
  return a.overit ? overit(p, a, modul, port) : KodUkonceni::Uspech;
}

int verify(ProstrediNastroje& p, const Argumenty& a) {
  HlavniModul modul = novyModul();
  if (const int kod = nacist(p, a, a.soubory[0], modul)) return kod;
  return overit(p, a, modul, pripravitLinku(p, a, modul));
}

// Lists the adapters and the numbers, or binds or unbinds one number as the port window's
// buttons do, with the same refusals.
int ports(ProstrediNastroje& p, const Argumenty& a) {
  if (!a.priradit && !a.zrusit) {
    const int vybrany = nacistNastaveni(p)[Polozka::Port].current.toInt();
    for (const QString& radek : RadkyPortu(p.adaptery, p.adresar, vybrany))
      p.vystup << radek << '\n';
    p.vystup.flush();
    return KodUkonceni::Uspech;
  }
  std::optional<ChybaPrirazeni> chyba;
  QString hotovo;
  if (a.priradit) {
    const QString cil = CilPrirazeni(p.adaptery, a.soubory[0]);
    chyba = PriraditPort(p.adresar, a.priradit, cil);
    hotovo = QStringLiteral("Port ") + NazevPortu(a.priradit) +
             QStringLiteral(" je přiřazen k zařízení ") + VUvozovkach(cil) + QStringLiteral(".");
  } else {
    chyba = ZrusitPrirazeni(p.adresar, a.zrusit);
    hotovo = QStringLiteral("Port ") + NazevPortu(a.zrusit) +
             QStringLiteral(" není přiřazen, otevírá ") +
             VUvozovkach(UmisteniPortu(a.zrusit, p.adresar)) + QStringLiteral(".");
  }
  if (chyba) {
    Nahlasit(p, chyba->chyba ? SelhaniSystemu(chyba->coSeStalo, chyba->chyba->description)
                             : chyba->coSeStalo);
    return KodUkonceni::ChybaSouboru;
  }
  if (!a.ticho) Nahlasit(p, hotovo);
  return KodUkonceni::Uspech;
}

}  // namespace

int SpustitPrikaz(const Argumenty& argumenty, ProstrediNastroje& prostredi) {
  switch (argumenty.prikaz) {
    case Prikaz::Show: return show(prostredi, argumenty);
    case Prikaz::Convert: return convert(prostredi, argumenty);
    case Prikaz::Download: return download(prostredi, argumenty);
    case Prikaz::Upload: return upload(prostredi, argumenty);
    case Prikaz::Verify: return verify(prostredi, argumenty);
    case Prikaz::Split: return RozdelitSkript(argumenty, prostredi);
    case Prikaz::Ports: return ports(prostredi, argumenty);
    case Prikaz::Print: break;  // in its own module, see SpustitTisk
  }
  return KodUkonceni::ChybnePouziti;
}
