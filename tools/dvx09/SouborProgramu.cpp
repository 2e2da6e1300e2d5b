/*
 * Wraps the shared program readers and writers for dvx09 and turns their failures into single
 * lines for standard error. NacistSouborProgramu reads a file or script into the live program,
 * choosing a module without asking anyone. VystupniSoubor holds one file opened for writing and
 * either writes it at once or prepares it for ZapsatVsechny, which commits a set. The writer is
 * released after writing, after a failed preparation and after the set commit; a prepared file
 * keeps its writer for ZapsatVsechny.
 */
#include "SouborProgramu.h"

#include "Vypis.h"
#include "files/ProgramNaDisku.h"
#include "state/Aplikace.h"

// A line refused in the check phase already carries its reason, so its text stands alone. A system
// failure with no reason of its own gets " Hlášení systému: "…"" appended. The path is put in
// front only if the text does not already quote it, so it appears once.
QString RadekChybyCteni(const ChybaCteni& chyba, const QString& cesta) {
  QString radek = CoSeStaloPriCteni(chyba, cesta);
  // A refused item or line has its reason in the text, and a file that ends too early says
  // so; only a failure of the system has its reason from elsewhere.
  if (chyba.faze != FazeCteni::Kontrola && chyba.duvod.isEmpty() &&
      chyba.kod != FileErrorCode::EndOfFile)
    radek = SelhaniSystemu(radek, chyba.popis);
  if (!radek.contains(VUvozovkach(cesta)))
    radek = VUvozovkach(cesta) + QStringLiteral(": ") + radek;
  return radek;
}

// A program file that could not be written, with the system's reason.
static QString RadekChybyZapisu(const ChybaZapisu& chyba, const QString& cesta) {
  return SelhaniSystemu(CoSeStaloPriZapisu(chyba, cesta), chyba.chyba.description);
}

NacteniSouboru NacistSouborProgramu(FileSystem& soubory, const QString& cesta, FormatSouboru format,
                                    Odpaly& odpaly, const std::optional<QString>& modul) {
  // dvx09 has no list to show: the module comes from --modul, or the script has one.
  bool vybiran = false;
  QString chybaVyberu;
  // `vybiran` records whether NacistProgram called this. `chybaVyberu` keeps why no module was
  // chosen, since the reader only receives nullopt.
  const VyberModulu vyber = [&](const std::vector<ModulSkriptu>& moduly) -> std::optional<int> {
    vybiran = true;
    // With --modul the name must match exactly and the first match wins: for modules "10-1" and
    // "10-2", --modul 10-2 gives index 1.
    if (modul) {
      for (size_t i = 0; i < moduly.size(); ++i)
        if (moduly[i].nazev == *modul) return static_cast<int>(i);
      chybaVyberu = QStringLiteral("modul ") + VUvozovkach(*modul) +
                    QStringLiteral(" ve skriptu není (moduly: ") + SeznamModulu(moduly) +
                    QLatin1Char(')');
      return std::nullopt;
    }
    // Without --modul, only a script with a single module is accepted.
    if (moduly.size() == 1) return 0;
    chybaVyberu = QStringLiteral("skript obsahuje programy více modulů (") + SeznamModulu(moduly) +
                  QStringLiteral("), vyberte jeden volbou --modul");
    return std::nullopt;
  };
  const VysledekCteni vysledek = NacistProgram(soubory, cesta, format, odpaly, vyber);
  // Code 2 is ChybaSouboru and code 1 is ChybnePouziti. A read failure is a file error; a module
  // that is not found or not chosen is wrong usage.
  if (vysledek.chyba) return NacteniSouboru{RadekChybyCteni(*vysledek.chyba, cesta), 2, {}, {}};
  if (vysledek.zruseno)
    return NacteniSouboru{VUvozovkach(cesta) + QStringLiteral(": ") + chybaVyberu, 1, {}, {}};
  // --modul given for a file that never asked for a module is refused as wrong usage rather than
  // ignored, and returning here, before the rows are confirmed, leaves the live program as it was.
  if (modul && !vybiran)
    return NacteniSouboru{
        VUvozovkach(cesta) + QStringLiteral(": soubor nemá sloupec modulu, volba --modul platí "
                                            "jen pro skript CSV pro více zařízení"),
        1,
        {},
        {}};
  PotvrditPripraveneRadky(odpaly);
  NacteniSouboru nacteni;
  if (!vysledek.zaokrouhlene.empty())
    nacteni.zaokrouhleni = TextZaokrouhleni(vysledek.zaokrouhlene, cesta).split(QLatin1Char('\r'));
  nacteni.poznamky = vysledek.poznamky;
  return nacteni;
}

std::optional<QString> VystupniSoubor::otevrit(FileSystem& soubory, const QString& cesta,
                                               FormatSouboru format) {
  FileError chyba;
  return prevzit(soubory.openForWriting(cesta, chyba), cesta, format, chyba);
}

std::optional<QString> VystupniSoubor::otevritDoSady(FileSystem& soubory, const QString& cesta,
                                                     FormatSouboru format) {
  FileError chyba;
  return prevzit(soubory.openForWritingInASet(cesta, chyba), cesta, format, chyba);
}

// Path and format are kept even when opening failed. A null writer means failure, reported as a
// creation-phase error with the system's reason.
std::optional<QString> VystupniSoubor::prevzit(std::unique_ptr<FileWriter> soubor,
                                               const QString& cesta, FormatSouboru format,
                                               const FileError& chyba) {
  m_cesta = cesta;
  m_format = format;
  m_soubor = std::move(soubor);
  if (m_soubor) return std::nullopt;
  return RadekChybyZapisu(ChybaZapisu{FazeZapisu::Vytvareni, chyba}, cesta);
}

std::optional<QString> VystupniSoubor::zapsat(const Odpaly& odpaly, const Poznamky& poznamky) {
  // The file must have been opened successfully, since `m_soubor` is dereferenced. The writer is
  // released whatever the outcome.
  const std::optional<ChybaZapisu> chyba = ZapsatProgram(*m_soubor, m_format, odpaly, poznamky);
  m_soubor.reset();
  if (!chyba) return std::nullopt;
  return RadekChybyZapisu(*chyba, m_cesta);
}

std::optional<QString> VystupniSoubor::pripravit(const Odpaly& odpaly, const Poznamky& poznamky) {
  // Unlike `zapsat`, a successful preparation keeps the writer, because ZapsatVsechny needs it;
  // only a failure drops it, leaving the older file untouched.
  const std::optional<ChybaZapisu> chyba = PripravitProgram(*m_soubor, m_format, odpaly, poznamky);
  if (!chyba) return std::nullopt;
  m_soubor.reset();
  return RadekChybyZapisu(*chyba, m_cesta);
}

std::optional<QString> VystupniSoubor::ZapsatVsechny(FileSystem& soubory,
                                                     const std::vector<VystupniSoubor*>& vystupy) {
  // Every entry must have been prepared, so that each writer is non-null.
  std::vector<FileWriter*> zapisy;
  for (VystupniSoubor* vystup : vystupy) zapisy.push_back(vystup->m_soubor.get());
  FileError chyba;
  // commitAll gives the index of the file that failed, so the message names that file's path:
  // index 1 of three names the second module's file.
  const std::optional<size_t> selhal = soubory.commitAll(zapisy, chyba);
  // All writers are released whether or not the commit succeeded.
  for (VystupniSoubor* vystup : vystupy) vystup->m_soubor.reset();
  if (!selhal) return std::nullopt;
  return RadekChybyZapisu(ChybaZapisu{FazeZapisu::Zapis, chyba}, vystupy[*selhal]->m_cesta);
}
