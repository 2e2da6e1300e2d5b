/*
 * Reads a program either by its name or by a given format, and builds the notice that lists
 * rounded times. A table goes to the CSV reader, which returns a failure, the rounded times and
 * the notes. A *.d09 file goes to the item reader, which returns only a failure.
 */
#include "files/ProgramNaDisku.h"

#include "editor/TextyEditoru.h"
#include "state/Aplikace.h"

VysledekCteni NacistProgram(FileSystem& soubory, const QString& cesta, Odpaly& odpaly,
                            const VyberModulu& vyber) {
  return NacistProgram(soubory, cesta, FormatSouboruProgramu(cesta), odpaly, vyber);
}

VysledekCteni NacistProgram(FileSystem& soubory, const QString& cesta, FormatSouboru format,
                            Odpaly& odpaly, const VyberModulu& vyber) {
  if (format == FormatSouboru::Csv) return NacistProgramCsv(soubory, cesta, odpaly, vyber);
  VysledekCteni vysledek;
  // The result keeps no rounded times and no notes, so a caller that copies the notes over clears
  // the previous program's notes.
  vysledek.chyba = NacistPolozkyProgramu(soubory, cesta, odpaly);
  return vysledek;
}

QString TextZaokrouhleni(const std::vector<ZaokrouhlenyCas>& zaokrouhlene, const QString& cesta) {
  QString text = QStringLiteral("Některé časy v souboru ") + VUvozovkach(cesta) +
                 QStringLiteral(" nebyly v krocích po 0,05 s a byly zaokrouhleny:");
  for (const ZaokrouhlenyCas& z : zaokrouhlene) {
    // Each rounded time gets its own line, with a carriage return between lines. A line gives the
    // table's row number, the item's name, the text as written in the file and the time it became.
    text += QStringLiteral("\rřádek ") + QString::number(z.radek) + QStringLiteral(", ") +
            NazevPolozkyCsv(z.cislo) + QStringLiteral(": ") + VUvozovkach(z.vSouboru) +
            QStringLiteral(" → ") + CasSDvojteckami(z.cas);
  }
  return text;
}

MessageBox ZpravaZaokrouhleni(const std::vector<ZaokrouhlenyCas>& zaokrouhlene,
                              const QString& cesta) {
  return MessageBox{TextZaokrouhleni(zaokrouhlene, cesta),
                    TitulekZpravy(QStringLiteral(" - časy byly zaokrouhleny")),
                    MessageBox::Buttons::Ok, MessageBox::Icon::Information};
}
