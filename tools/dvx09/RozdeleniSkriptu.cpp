/*
 * Splits a CSV show script into one program file per module, in the folder given by `a.vystup`, in
 * phases that must each succeed before the next begins. First every module's program is built from
 * the script, and its target path is derived and checked for clashes. Then the folder is made,
 * every file is opened as one set, and every program is prepared on disk. Only after all that does
 * `ZapsatVsechny` replace the older files together. Each failure is reported on one line and
 * returns a KodUkonceni code; on success each module and its path go to standard output.
 */
#include "RozdeleniSkriptu.h"

#include "Prikazy.h"
#include "SouborProgramu.h"
#include "Vypis.h"
#include "files/CteniCsv.h"
#include "files/FormatProgramu.h"
#include "files/ProgramNaDisku.h"
#include "platform/FileSystem.h"
#include "state/Aplikace.h"

#include <QDir>
#include <QTextStream>

#include <map>

namespace {

// One module's pending output. `modul` points into the script's module list, so `skript` must
// outlive it; `soubor` stays open from the opening phase until the set is committed.
struct ProgramModulu {
  const ModulSkriptu* modul;
  QString cesta;
  Odpaly odpaly;
  Poznamky poznamky;  // kept by a module's table (--csv); a *.d09 file holds times only
  VystupniSoubor soubor;
};

}  // namespace

// An empty module name becomes "_", giving "modul-_.d09" rather than "modul-.d09". Control
// characters (below 0x20, and 0x7F) and each of /\:*?"<>| become "_", so module "10/1" with --csv
// gives "modul-10_1.csv". Different names can therefore map to one file, which RozdelitSkript
// catches.
QString SouborModulu(const QString& slozka, const QString& modul, bool csv) {
  QString jmeno = modul.isEmpty() ? QStringLiteral("_") : modul;
  for (QChar& znak : jmeno)
    if (znak.unicode() < 0x20 || znak.unicode() == 0x7F ||
        QStringLiteral("/\\:*?\"<>|").contains(znak))
      znak = QLatin1Char('_');
  return QDir(slozka).filePath(QStringLiteral("modul-") + jmeno +
                               (csv ? QStringLiteral(".csv") : QStringLiteral(".d09")));
}

int RozdelitSkript(const Argumenty& a, ProstrediNastroje& p) {
  const QString& vstup = a.soubory[0];
  // Input from the standard stream is accepted as it is; a named file must be in CSV format,
  // because a *.d09 file holds a single program.
  if (vstup != StandardStreamName && FormatSouboruProgramu(vstup) != FormatSouboru::Csv) {
    Nahlasit(p,
             VUvozovkach(vstup) +
                 QStringLiteral(": příkaz split čte skript CSV, soubor *.d09 má jediný program"));
    return KodUkonceni::ChybnePouziti;
  }
  const SkriptCsv skript = PrecistSkriptCsv(p.soubory, vstup);
  if (skript.chyba()) {
    Nahlasit(p, RadekChybyCteni(*skript.chyba(), vstup));
    return KodUkonceni::ChybaSouboru;
  }
  // A script that reads well but yields no module has nothing to split, and this counts as a file
  // error, not as wrong usage.
  if (skript.moduly().empty()) {
    Nahlasit(p, VUvozovkach(vstup) + QStringLiteral(": skript nemá žádný odpal"));
    return KodUkonceni::ChybaSouboru;
  }

  // Every module's program is built and checked before any file is written.
  std::vector<ProgramModulu> programy;
  programy.reserve(skript.moduly().size());
  // Maps each output path to the first module that claimed it, to find two modules whose names
  // sanitise to the same file.
  std::map<QString, const ModulSkriptu*> podleSouboru;
  // Failures do not stop the loop, so every broken module and every clash is reported in one run.
  bool platne = true;
  for (size_t i = 0; i < skript.moduly().size(); ++i) {
    const ModulSkriptu& modul = skript.moduly()[i];
    ProgramModulu& program = programy.emplace_back();
    program.modul = &modul;
    program.cesta = SouborModulu(a.vystup, modul.nazev, a.csv);
    // Each module starts from the default program; `sestavit` then fills in its firings and lists
    // any times it rounded in `zaokrouhlene`.
    NastavitVychoziOdpaly(program.odpaly);
    std::vector<ZaokrouhlenyCas> zaokrouhlene;
    if (const auto chyba =
            skript.sestavit(static_cast<int>(i), program.odpaly, zaokrouhlene, program.poznamky)) {
      Nahlasit(p, QStringLiteral("modul ") + OznaceniModulu(modul) + QStringLiteral(": ") +
                      RadekChybyCteni(*chyba, vstup));
      platne = false;
      continue;
    }
    // Confirmed only after `sestavit` succeeded, the same order NacistSouborProgramu keeps after a
    // read.
    PotvrditPripraveneRadky(program.odpaly);
    // The rounding text is split at '\r', and each line is reported with the module's label so the
    // reader can tell which module it belongs to.
    if (!zaokrouhlene.empty())
      for (const QString& radek : TextZaokrouhleni(zaokrouhlene, vstup).split(QLatin1Char('\r')))
        Nahlasit(p,
                 QStringLiteral("modul ") + OznaceniModulu(modul) + QStringLiteral(": ") + radek);
    // On a duplicate path, emplace keeps the earlier entry; `jiny` then points to that earlier
    // module, so the message can name both.
    const auto [jiny, novy] = podleSouboru.emplace(program.cesta, &modul);
    if (!novy) {
      Nahlasit(p, QStringLiteral("moduly ") + VUvozovkach(jiny->second->nazev) +
                      QStringLiteral(" a ") + VUvozovkach(modul.nazev) +
                      QStringLiteral(" by se zapsaly do téhož souboru ") +
                      VUvozovkach(program.cesta));
      platne = false;
    }
  }
  // Nothing has been created on disk yet, not even the folder.
  if (!platne) {
    Nahlasit(p, QStringLiteral("Programy modulů nebyly zapsány."));
    return KodUkonceni::ChybaSouboru;
  }

  // Made only after every program checked out, so an invalid script leaves no empty folder behind.
  if (FileError chyba; !p.soubory.createFolder(a.vystup, chyba)) {
    const QString coSeStalo = QStringLiteral("Složku ") + VUvozovkach(a.vystup) +
                              QStringLiteral(
                                  " se nepodařilo vytvořit, programy modulů nebyly "
                                  "zapsány.");
    // Without a system description the line stays bare, instead of ending in an empty quoted
    // reason.
    Nahlasit(
        p, chyba.description.isEmpty() ? coSeStalo : SelhaniSystemu(coSeStalo, chyba.description));
    return KodUkonceni::ChybaSouboru;
  }
  // All files are opened first: a file that cannot be made stops the command before any
  // module is written.
  const FormatSouboru format = a.csv ? FormatSouboru::Csv : FormatSouboru::D09;
  // Opened as one set so that ZapsatVsechny can replace them together; on a failure, the files
  // already opened are dropped unwritten along with `programy`.
  for (ProgramModulu& program : programy)
    if (const auto chyba = program.soubor.otevritDoSady(p.soubory, program.cesta, format)) {
      Nahlasit(p, *chyba);
      return KodUkonceni::ChybaSouboru;
    }
  // Every file is written and synced before the first one replaces its older file, so a
  // failure leaves no half set of modules behind.
  std::vector<VystupniSoubor*> vystupy;
  // `pripravit` writes each program without replacing the older file, so a failure here returns
  // before any file is replaced.
  for (ProgramModulu& program : programy) {
    if (const auto chyba = program.soubor.pripravit(program.odpaly, program.poznamky)) {
      Nahlasit(p, *chyba);
      return KodUkonceni::ChybaSouboru;
    }
    vystupy.push_back(&program.soubor);
  }
  // The single step that replaces the older files.
  if (const auto chyba = VystupniSoubor::ZapsatVsechny(p.soubory, vystupy)) {
    Nahlasit(p, *chyba);
    return KodUkonceni::ChybaSouboru;
  }
  // Listed only after every file is in place, one "module -> path" line each, in script order.
  for (const ProgramModulu& program : programy)
    p.vystup << PopisModulu(*program.modul) << " -> " << program.cesta << '\n';
  p.vystup.flush();
  return KodUkonceni::Uspech;
}
