#include "SouborProgramu.h"

#include "Vypis.h"
#include "files/CteniProgramu.h"
#include "files/ZapisProgramu.h"
#include "state/Aplikace.h"

std::optional<QString> NacistSouborProgramu(FileSystem& soubory, const QString& cesta,
                                            Odpaly& odpaly) {
  const std::optional<ChybaCteni> chyba = NacistPolozkyProgramu(soubory, cesta, odpaly);
  if (!chyba) {
    PotvrditPripraveneRadky(odpaly);
    return std::nullopt;
  }
  // The error line would only repeat that the program refused the item; the reason says why.
  QString radek = JednimRadkem(ZpravaChybyCteniProgramu(*chyba, cesta).text,
                               chyba->faze != FazeCteni::Kontrola);
  // Only the message about opening names the file itself.
  if (chyba->faze != FazeCteni::Otevirani)
    radek = VUvozovkach(cesta) + QStringLiteral(": ") + radek;
  return radek;
}

std::optional<QString> UlozitSouborProgramu(FileSystem& soubory, const QString& cesta,
                                            const Odpaly& odpaly) {
  const std::optional<ChybaZapisu> chyba = ZapsatProgram(soubory, cesta, odpaly);
  if (!chyba) return std::nullopt;
  return JednimRadkem(ZpravaChybyZapisuProgramu(*chyba, cesta).text, true);
}
