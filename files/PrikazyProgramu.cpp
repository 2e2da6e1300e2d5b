#include "files/PrikazyProgramu.h"

#include "files/FormatProgramu.h"
#include "files/ProgramNaDisku.h"
#include "platform/BusyPointer.h"
#include "platform/FileDialogs.h"
#include "platform/ListDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/Prostredi.h"
#include "state/Aplikace.h"
#include "state/OknoPrikazu.h"

void OtevritProgramZDisku(OknoPrikazu& okno, Prostredi& prostredi) {
  if (!okno.prikazovyProlog()) return;
  const std::optional<QString> cesta =
      prostredi.dialogySouboru.open(QStringLiteral("Vyberte program k načtení ..."), FiltrProgramu);
  if (!cesta) return;
  OtevritProgramZeSouboru(okno, prostredi, *cesta);
}

void OtevritProgramZeSouboru(OknoPrikazu& okno, Prostredi& prostredi, const QString& cesta) {
  Odpaly& odpaly = okno.modul().odpaly;
  // A show script for several devices: the operator chooses the module to load.
  const VyberModulu vyber = [&](const std::vector<ModulSkriptu>& moduly) -> std::optional<int> {
    if (moduly.size() == 1) return 0;
    QStringList polozky;
    for (const ModulSkriptu& modul : moduly) polozky.append(PopisModulu(modul));
    // The file has been read; the list waits for the operator, not for the disk.
    prostredi.busy.restore();
    const std::optional<int> volba = prostredi.seznamy.choose(
        TitulekZpravy(QStringLiteral(" - výběr modulu")),
        QStringLiteral("Soubor ") + VUvozovkach(cesta) +
            QStringLiteral(" obsahuje programy pro více modulů. Vyberte modul, jehož odpaly "
                           "se mají načíst:"),
        polozky);
    prostredi.busy.show();
    return volba;
  };
  VysledekCteni vysledek;
  for (;;) {
    {
      BusyPointerGuard busy(prostredi.busy);
      vysledek = NacistProgram(prostredi.soubory, cesta, odpaly, vyber);
    }
    if (vysledek.zruseno) return;
    if (!vysledek.chyba) break;
    // The file is closed by now; Yes reads it again from its start.
    if (prostredi.zpravy.show(ZpravaChybyCteniProgramu(*vysledek.chyba, cesta)) != Answer::Yes) {
      prostredi.zpravy.show(ZpravaProgramNebylNacten());
      return;
    }
  }
  PotvrditPripraveneRadky(odpaly);
  // A table brings its notes, a *.d09 file none: the notes of the previous program go.
  okno.modul().poznamky = vysledek.poznamky;
  okno.SetriditAPrekreslit();
  // Shown over the loaded program, so the operator can compare.
  if (!vysledek.zaokrouhlene.empty())
    prostredi.zpravy.show(ZpravaZaokrouhleni(vysledek.zaokrouhlene, cesta));
}

void UlozitProgramNaDisk(OknoPrikazu& okno, Prostredi& prostredi) {
  if (!okno.prikazovyProlog()) return;
  std::optional<QString> cesta;
  do {
    cesta = prostredi.dialogySouboru.save(QStringLiteral("Uložit program jako ..."), FiltrProgramu);
    if (!cesta) return;
  } while (prostredi.soubory.exists(*cesta) &&
           prostredi.zpravy.show(ZpravaPrepsatSoubor(*cesta)) != Answer::Yes);

  for (;;) {
    std::optional<ChybaZapisu> chyba;
    {
      BusyPointerGuard busy(prostredi.busy);
      chyba = ZapsatProgram(prostredi.soubory, *cesta, okno.modul().odpaly, okno.modul().poznamky);
    }
    if (!chyba) return;
    // Yes creates the file anew and writes every line again.
    if (prostredi.zpravy.show(ZpravaChybyZapisuProgramu(*chyba, *cesta)) != Answer::Yes) {
      prostredi.zpravy.show(ZpravaProgramNebylUlozen());
      return;
    }
  }
}
