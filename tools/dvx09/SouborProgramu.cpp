#include "SouborProgramu.h"

#include "Vypis.h"
#include "files/ProgramNaDisku.h"
#include "state/Aplikace.h"

NacteniSouboru NacistSouborProgramu(FileSystem& soubory, const QString& cesta, FormatSouboru format,
                                    Odpaly& odpaly) {
  const VysledekCteni vysledek = NacistProgram(soubory, cesta, format, odpaly);
  if (!vysledek.chyba) {
    PotvrditPripraveneRadky(odpaly);
    NacteniSouboru nacteni;
    if (!vysledek.zaokrouhlene.empty())
      nacteni.zaokrouhleni =
          TextZaokrouhleni(vysledek.zaokrouhlene, cesta).split(QLatin1Char('\r'));
    return nacteni;
  }
  const ChybaCteni& chyba = *vysledek.chyba;
  QString radek = CoSeStaloPriCteni(chyba, cesta);
  // A refused item or line has its reason in the text, and a file that ends too early says
  // so; only a failure of the system has its reason from elsewhere.
  if (chyba.faze != FazeCteni::Kontrola && chyba.duvod.isEmpty() &&
      chyba.kod != FileErrorCode::EndOfFile)
    radek = SelhaniSystemu(radek, chyba.popis);
  if (!radek.contains(VUvozovkach(cesta)))
    radek = VUvozovkach(cesta) + QStringLiteral(": ") + radek;
  return NacteniSouboru{radek, {}};
}

std::optional<QString> VystupniSoubor::otevrit(FileSystem& soubory, const QString& cesta,
                                               FormatSouboru format) {
  m_cesta = cesta;
  m_format = format;
  FileError chyba;
  m_soubor = soubory.openForWriting(cesta, chyba);
  if (m_soubor) return std::nullopt;
  return SelhaniSystemu(CoSeStaloPriZapisu(ChybaZapisu{FazeZapisu::Vytvareni, chyba}, cesta),
                        chyba.description);
}

std::optional<QString> VystupniSoubor::zapsat(const Odpaly& odpaly) {
  const std::optional<ChybaZapisu> chyba = ZapsatProgram(*m_soubor, m_format, odpaly);
  m_soubor.reset();
  if (!chyba) return std::nullopt;
  return SelhaniSystemu(CoSeStaloPriZapisu(*chyba, m_cesta), chyba->chyba.description);
}
