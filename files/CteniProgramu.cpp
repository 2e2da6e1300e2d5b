/*
 * Reads a *.d09 program file item by item into staging rows and turns a failure into text and
 * message boxes. NacistPolozkyProgramu stops at the first failure and records its phase and item
 * in a ChybaCteni. CoSeStaloPriCteni words that record, ZpravaChybyCteniProgramu puts it into a
 * retry question, and ZpravaProgramNebylNacten is the closing notice.
 */
#include "files/CteniProgramu.h"

#include "files/FormatProgramu.h"
#include "files/ZpravaOSelhani.h"

std::optional<ChybaCteni> NacistPolozkyProgramu(FileSystem& soubory, const QString& cesta,
                                                Odpaly& odpaly) {
  FileError chyba;
  const std::unique_ptr<FileReader> soubor = soubory.openForReading(cesta, chyba);
  // The aggregate leaves format at D09 and radek at 0, so every failure built here takes the item
  // branch of CoSeStaloPriCteni.
  if (!soubor) return ChybaCteni{FazeCteni::Otevirani, 0, chyba.code, chyba.description, {}};
  for (int k = 0; k < PocetRadku; ++k) {
    const std::optional<Line> radek = soubor->readLine(DelkaPolozky, chyba);
    if (!radek) return ChybaCteni{FazeCteni::Nacitani, k, chyba.code, chyba.description, {}};
    // Checking writes the staging fields of odpaly[k] as it goes, so a failed read leaves rows 0
    // to k-1, and possibly the number of row k, staged from this file.
    if (const auto vadna = ZkontrolovatPolozku(*radek, k, odpaly[k]))
      return ChybaCteni{FazeCteni::Kontrola, k, vadna->kod, PopisChybyAplikace, vadna->duvod};
  }
  return std::nullopt;
}

QString CoSeStaloPriCteni(const ChybaCteni& chyba, const QString& cesta) {
  if (chyba.faze == FazeCteni::Otevirani)
    return QStringLiteral("Došlo k chybě při otevírání souboru ") + VUvozovkach(cesta) +
           QStringLiteral(" !");
  // A table failure names the file, and also the line when radek is above 0; a *.d09 failure names
  // the item instead.
  if (chyba.format == FormatSouboru::Csv) {
    QString text = QStringLiteral("Došlo k chybě při načítání souboru ") + VUvozovkach(cesta);
    if (chyba.radek > 0) text += QStringLiteral(" na řádku ") + QString::number(chyba.radek);
    if (!chyba.duvod.isEmpty()) text += QStringLiteral(" - ") + chyba.duvod;
    return text + QStringLiteral(" !");
  }
  const QString polozka =
      QStringLiteral("Došlo k chybě při načítání položky číslo ") + QString::number(chyba.polozka);
  if (chyba.faze == FazeCteni::Nacitani)
    return polozka + QStringLiteral(" - položka v souboru zcela chybí !");
  return polozka + QStringLiteral(" - ") + chyba.duvod + QStringLiteral(" !");
}

MessageBox ZpravaChybyCteniProgramu(const ChybaCteni& chyba, const QString& cesta) {
  const QString pripona = chyba.faze == FazeCteni::Otevirani
                              ? QStringLiteral(" - chyba při otevírání souboru")
                              : QStringLiteral(" - chyba při načítání souboru");
  return NabidkaOpakovani(pripona, CoSeStaloPriCteni(chyba, cesta), chyba.kod, chyba.popis,
                          QStringLiteral("Chcete zkusit otevřít tento soubor znovu ?"));
}

MessageBox ZpravaProgramNebylNacten() {
  return KonecneOznameni(QStringLiteral(" - program nebyl načten"),
                         QStringLiteral("Při načítání programu došlo k chybě a program nebyl "
                                        "načten !"));
}
