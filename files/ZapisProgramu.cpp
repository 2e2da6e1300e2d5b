#include "files/ZapisProgramu.h"

#include "files/FormatProgramu.h"
#include "files/ZpravaOSelhani.h"
#include "state/Aplikace.h"

std::optional<ChybaZapisu> ZapsatProgram(FileSystem& soubory, const QString& cesta,
                                         const Odpaly& odpaly) {
  FileError chyba;
  const std::unique_ptr<FileWriter> soubor = soubory.openForWriting(cesta, chyba);
  if (!soubor) return ChybaZapisu{FazeZapisu::Vytvareni, chyba};
  for (const QByteArray& radek : RadkySouboruProgramu(odpaly))
    if (!soubor->write(radek, chyba)) return ChybaZapisu{FazeZapisu::Zapis, chyba};
  if (!soubor->commit(chyba)) return ChybaZapisu{FazeZapisu::Zapis, chyba};
  return std::nullopt;
}

MessageBox ZpravaPrepsatSoubor(const QString& cesta) {
  return MessageBox{QStringLiteral("Soubor ") + VUvozovkach(cesta) +
                        QStringLiteral(" již existuje - chcete jej přepsat ?"),
                    TitulekZpravy(QStringLiteral(" - přepsat existující soubor ?")),
                    MessageBox::Buttons::YesNo, MessageBox::Icon::Question};
}

MessageBox ZpravaChybyZapisuProgramu(const ChybaZapisu& chyba, const QString& cesta) {
  const QString pripona = QStringLiteral(" - chyba při vytváření souboru");
  const QString soubor = VUvozovkach(cesta) + QStringLiteral(" !");
  if (chyba.faze == FazeZapisu::Vytvareni)
    return NabidkaOpakovani(
        pripona, QStringLiteral("Došlo k chybě při vytváření souboru ") + soubor, chyba.chyba.code,
        chyba.chyba.description, QStringLiteral("Chcete zkusit vytvořit tento soubor znovu ?"));
  return NabidkaOpakovani(
      pripona, QStringLiteral("Došlo k chybě při ukládání dat do souboru ") + soubor,
      chyba.chyba.code, chyba.chyba.description, QStringLiteral("Chcete to zkusit znovu ?"));
}

MessageBox ZpravaProgramNebylUlozen() {
  return KonecneOznameni(QStringLiteral(" - program nebyl uložen"),
                         QStringLiteral("Při ukládání programu došlo k chybě a data nebyla "
                                        "uložena !"));
}
