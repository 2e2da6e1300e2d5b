#include "SouborProgramu.h"

#include "Vypis.h"
#include "files/ProgramNaDisku.h"
#include "state/Aplikace.h"

NacteniSouboru NacistSouborProgramu(FileSystem& soubory, const QString& cesta, Odpaly& odpaly) {
  const VysledekCteni vysledek = NacistProgram(soubory, cesta, odpaly);
  if (!vysledek.chyba) {
    PotvrditPripraveneRadky(odpaly);
    NacteniSouboru nacteni;
    nacteni.poznamky = vysledek.poznamky;
    if (!vysledek.zaokrouhlene.empty())
      nacteni.zaokrouhleni =
          TextZaokrouhleni(vysledek.zaokrouhlene, cesta).split(QLatin1Char('\r'));
    return nacteni;
  }
  const ChybaCteni& chyba = *vysledek.chyba;
  // A refused item or line has its reason in the text; the error line would only repeat
  // that the program refused it. A failure of the system has its reason there.
  QString radek =
      JednimRadkem(ZpravaChybyCteniProgramu(chyba, cesta).text, chyba.faze != FazeCteni::Kontrola);
  if (!radek.contains(VUvozovkach(cesta)))
    radek = VUvozovkach(cesta) + QStringLiteral(": ") + radek;
  return NacteniSouboru{radek, {}, {}};
}

std::optional<QString> UlozitSouborProgramu(FileSystem& soubory, const QString& cesta,
                                            const Odpaly& odpaly, const Poznamky& poznamky) {
  const std::optional<ChybaZapisu> chyba = ZapsatProgram(soubory, cesta, odpaly, poznamky);
  if (!chyba) return std::nullopt;
  return JednimRadkem(ZpravaChybyZapisuProgramu(*chyba, cesta).text, true);
}
