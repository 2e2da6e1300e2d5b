#include "files/CteniProgramu.h"

#include "files/FormatProgramu.h"
#include "files/ZpravaOSelhani.h"

std::optional<ChybaCteni> NacistPolozkyProgramu(FileSystem& soubory, const QString& cesta,
                                                Odpaly& odpaly) {
  FileError chyba;
  const std::unique_ptr<FileReader> soubor = soubory.openForReading(cesta, chyba);
  if (!soubor) return ChybaCteni{FazeCteni::Otevirani, 0, chyba.code, chyba.description, {}};
  for (int k = 0; k < PocetRadku; ++k) {
    const std::optional<Line> radek = soubor->readLine(DelkaPolozky, chyba);
    if (!radek) return ChybaCteni{FazeCteni::Nacitani, k, chyba.code, chyba.description, {}};
    if (const auto vadna = ZkontrolovatPolozku(*radek, k, odpaly[k]))
      return ChybaCteni{FazeCteni::Kontrola, k, vadna->kod, PopisChybyAplikace, vadna->duvod};
  }
  return std::nullopt;
}

MessageBox ZpravaChybyCteniProgramu(const ChybaCteni& chyba, const QString& cesta) {
  const QString otazka = QStringLiteral("Chcete zkusit otevřít tento soubor znovu ?");
  const QString polozka =
      QStringLiteral("Došlo k chybě při načítání položky číslo ") + QString::number(chyba.polozka);
  const QString pripona = QStringLiteral(" - chyba při načítání souboru");
  switch (chyba.faze) {
    case FazeCteni::Otevirani:
      return NabidkaOpakovani(QStringLiteral(" - chyba při otevírání souboru"),
                              QStringLiteral("Došlo k chybě při otevírání souboru ") +
                                  VUvozovkach(cesta) + QStringLiteral(" !"),
                              chyba.kod, chyba.popis, otazka);
    case FazeCteni::Nacitani:
      return NabidkaOpakovani(pripona,
                              polozka + QStringLiteral(" - položka v souboru zcela chybí !"),
                              chyba.kod, chyba.popis, otazka);
    case FazeCteni::Kontrola:
      return NabidkaOpakovani(pripona,
                              polozka + QStringLiteral(" - ") + chyba.duvod + QStringLiteral(" !"),
                              chyba.kod, chyba.popis, otazka);
  }
  Q_UNREACHABLE();
}

MessageBox ZpravaProgramNebylNacten() {
  return KonecneOznameni(QStringLiteral(" - program nebyl načten"),
                         QStringLiteral("Při načítání programu došlo k chybě a program nebyl "
                                        "načten !"));
}
