/*
 * Writes a program to a file, prepares its content for a set of files, and builds the save
 * messages. ZapsatProgram by path opens a writer, writes the lines in the format the name picks,
 * and then commits. PripravitProgram writes the whole content in one call and leaves the commit to
 * its caller. Every failure carries its phase, and the phase picks both the first sentence of the
 * message and the retry question.
 */
#include "files/ZapisProgramu.h"

#include "files/FormatCsv.h"
#include "files/FormatProgramu.h"
#include "files/FormatSouboru.h"
#include "files/ZpravaOSelhani.h"
#include "state/Aplikace.h"

std::optional<ChybaZapisu> ZapsatProgram(FileSystem& soubory, const QString& cesta,
                                         const Odpaly& odpaly, const Poznamky& poznamky) {
  FileError chyba;
  const std::unique_ptr<FileWriter> soubor = soubory.openForWriting(cesta, chyba);
  // A failure to open belongs to the creating phase, so its message speaks of creating the file.
  if (!soubor) return ChybaZapisu{FazeZapisu::Vytvareni, chyba};
  return ZapsatProgram(*soubor, FormatSouboruProgramu(cesta), odpaly, poznamky);
}

std::optional<ChybaZapisu> ZapsatProgram(FileWriter& soubor, FormatSouboru format,
                                         const Odpaly& odpaly, const Poznamky& poznamky) {
  FileError chyba;
  const QByteArrayList radky = format == FormatSouboru::Csv ? RadkySouboruCsv(odpaly, poznamky)
                                                            : RadkySouboruProgramu(odpaly);
  for (const QByteArray& radek : radky)
    if (!soubor.write(radek, chyba)) return ChybaZapisu{FazeZapisu::Zapis, chyba};
  // A failed commit counts as the writing phase, as a failed line does.
  if (!soubor.commit(chyba)) return ChybaZapisu{FazeZapisu::Zapis, chyba};
  return std::nullopt;
}

std::optional<ChybaZapisu> PripravitProgram(FileWriter& soubor, FormatSouboru format,
                                            const Odpaly& odpaly, const Poznamky& poznamky) {
  FileError chyba;
  // The content is joined into one block and written in a single call.
  const QByteArray obsah = format == FormatSouboru::Csv ? RadkySouboruCsv(odpaly, poznamky).join()
                                                        : ObsahSouboruProgramu(odpaly);
  if (!soubor.write(obsah, chyba)) return ChybaZapisu{FazeZapisu::Zapis, chyba};
  return std::nullopt;
}

MessageBox ZpravaPrepsatSoubor(const QString& cesta) {
  return MessageBox{QStringLiteral("Soubor ") + VUvozovkach(cesta) +
                        QStringLiteral(" již existuje - chcete jej přepsat ?"),
                    TitulekZpravy(QStringLiteral(" - přepsat existující soubor ?")),
                    MessageBox::Buttons::YesNo, MessageBox::Icon::Question};
}

QString CoSeStaloPriZapisu(const ChybaZapisu& chyba, const QString& cesta) {
  const QString soubor = VUvozovkach(cesta) + QStringLiteral(" !");
  // Only the creating phase speaks of creating; a failed line or a failed commit reads as saving
  // data.
  if (chyba.faze == FazeZapisu::Vytvareni)
    return QStringLiteral("Došlo k chybě při vytváření souboru ") + soubor;
  return QStringLiteral("Došlo k chybě při ukládání dat do souboru ") + soubor;
}

MessageBox ZpravaChybyZapisuProgramu(const ChybaZapisu& chyba, const QString& cesta) {
  // The title suffix speaks of creating the file in both phases; only the closing question
  // changes, offering to create the file again or just to try again.
  return NabidkaOpakovani(QStringLiteral(" - chyba při vytváření souboru"),
                          CoSeStaloPriZapisu(chyba, cesta), chyba.chyba.code,
                          chyba.chyba.description,
                          chyba.faze == FazeZapisu::Vytvareni
                              ? QStringLiteral("Chcete zkusit vytvořit tento soubor znovu ?")
                              : QStringLiteral("Chcete to zkusit znovu ?"));
}

MessageBox ZpravaProgramNebylUlozen() {
  return KonecneOznameni(QStringLiteral(" - program nebyl uložen"),
                         QStringLiteral("Při ukládání programu došlo k chybě a data nebyla "
                                        "uložena !"));
}
