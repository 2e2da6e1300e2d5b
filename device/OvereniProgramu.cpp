/*
 * Decides whether the program in the device matches the screen. ProgramNaObrazovce folds the rows
 * into one time per number, PorovnatProgramy compares the two arrays slot by slot, and
 * VyhodnotitOvereni turns the differences into the status line and a message whose lines are
 * joined by carriage returns.
 */
#include "device/OvereniProgramu.h"

#include "editor/TextyEditoru.h"
#include "files/KontrolniSoucet.h"

namespace {
const QString kShodny =
    QStringLiteral("Program v odpalovacím zařízení DVX09 je shodný s programem na obrazovce.");
}  // namespace

ProgramPodleCisel ProgramNaObrazovce(const Odpaly& odpaly) {
  ProgramPodleCisel program;
  std::array<bool, PocetRadku> nalezeno{};
  for (const RadekOdpalu& radek : odpaly) {
    bool platne = false;
    const int cislo = radek.number.live.toInt(&platne);
    // Rows with a non-numeric, out-of-range or repeated number are skipped. A number that no row
    // has stays an empty string, which then differs from a non-empty device time.
    if (!platne || cislo < 0 || cislo >= PocetRadku || nalezeno[cislo]) continue;
    nalezeno[cislo] = true;
    program[cislo] = radek.time.live;
  }
  return program;
}

std::vector<RozdilOdpalu> PorovnatProgramy(const ProgramPodleCisel& obrazovka,
                                           const ProgramPodleCisel& zarizeni) {
  std::vector<RozdilOdpalu> rozdily;
  for (int cislo = 0; cislo < PocetRadku; ++cislo)
    if (obrazovka[cislo] != zarizeni[cislo])
      rozdily.push_back({cislo, obrazovka[cislo], zarizeni[cislo]});
  return rozdily;
}

QString ZnackaPolozky(int cislo) { return cislo == 0 ? QStringLiteral("SQ") : CisloOdpalu(cislo); }

QString TextRozdilu(const RozdilOdpalu& rozdil, const QString& strana) {
  return ZnackaPolozky(rozdil.cislo) + QStringLiteral(": ") + strana + QLatin1Char(' ') +
         CasSDvojteckami(rozdil.obrazovka) + QStringLiteral(", zařízení ") +
         CasSDvojteckami(rozdil.zarizeni);
}

VysledekOvereni VyhodnotitOvereni(const Odpaly& odpaly, const ProgramPodleCisel& zarizeni) {
  VysledekOvereni vysledek;
  vysledek.rozdily = PorovnatProgramy(ProgramNaObrazovce(odpaly), zarizeni);
  vysledek.shodny = vysledek.rozdily.empty();
  const QChar zalomeni = QLatin1Char('\r');
  if (vysledek.shodny) {
    vysledek.napoveda = kShodny;
    vysledek.zprava = kShodny;
    // The checksum line is added to the message only, and only when the program has one.
    if (const std::optional<QString> soucet = RadekKontrolnihoSouctu(odpaly))
      vysledek.zprava += zalomeni + *soucet;
    return vysledek;
  }
  vysledek.napoveda =
      QStringLiteral("Program v odpalovacím zařízení DVX09 se liší od programu na obrazovce !");
  vysledek.zprava =
      QStringLiteral("Program v odpalovacím zařízení DVX09 se liší od programu na obrazovce:");
  // One line per difference, in number order, each labelled "obrazovka" by default.
  for (const RozdilOdpalu& rozdil : vysledek.rozdily)
    vysledek.zprava += zalomeni + TextRozdilu(rozdil);
  return vysledek;
}
