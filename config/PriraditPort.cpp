/*
 * Binds and unbinds the COMn entries of the program directory as symbolic links, chooses a link's
 * target from the adapter list, and turns failures into ChybaPrirazeni values. Both changes refuse
 * an existing entry that is not a link, so a real file there is never replaced or deleted.
 * PriraditPort and ZrusitPrirazeni return nullopt on success. TextChybyPrirazeni then formats a
 * failure and adds the retry question only when a system error was recorded.
 */
#include "config/PriraditPort.h"

#include "device/NazevPortu.h"
#include "platform/ProgramDirectory.h"
#include "platform/SerialAdapters.h"
#include "platform/SymbolicLinks.h"
#include "state/Aplikace.h"

#include <QFileInfo>

namespace {

std::optional<ChybaPrirazeni> odmitnout(const QString& cesta, const QString& pripona) {
  return ChybaPrirazeni{QStringLiteral("V adresáři nastavení je ") + VUvozovkach(cesta) +
                            QStringLiteral(", které není odkazem na zařízení - program je "
                                           "nenahradí ani nesmaže !"),
                        std::nullopt, pripona};
}

bool jeOdkaz(const QString& cesta) { return QFileInfo(cesta).isSymLink(); }
// A dangling link fails QFileInfo::exists, so the link test comes first and counts it as present.
bool existuje(const QString& cesta) { return jeOdkaz(cesta) || QFileInfo::exists(cesta); }

}  // namespace

QString CilPrirazeni(SerialAdapters& adaptery, const QString& zarizeni) {
  const QFileInfo info(zarizeni);
  const QString kanonicka = info.canonicalFilePath();
  for (const SerialAdapter& adapter : adaptery.list())
    if (!adapter.stablePath.isEmpty() && !kanonicka.isEmpty() &&
        QFileInfo(adapter.device).canonicalFilePath() == kanonicka)
      return adapter.stablePath;
  return info.absoluteFilePath();
}

std::optional<ChybaPrirazeni> PriraditPort(const ProgramDirectory& adresar, int cislo,
                                           const QString& cil) {
  const QString pripona = QStringLiteral(" - chyba při přiřazení portu");
  const QString cesta = adresar.filePath(NazevPortu(cislo));
  // A missing entry or any link may be replaced; only an entry that is not a link stops the
  // binding.
  if (existuje(cesta) && !jeOdkaz(cesta)) return odmitnout(cesta, pripona);
  FileError chyba;
  if (ReplaceLink(cesta, cil, chyba)) return std::nullopt;
  return ChybaPrirazeni{QStringLiteral("Port ") + NazevPortu(cislo) +
                            QStringLiteral(" se nepodařilo přiřadit k zařízení ") +
                            VUvozovkach(cil) + QStringLiteral(" (odkaz ") + VUvozovkach(cesta) +
                            QStringLiteral(") !"),
                        chyba, pripona};
}

std::optional<ChybaPrirazeni> ZrusitPrirazeni(const ProgramDirectory& adresar, int cislo) {
  const QString pripona = QStringLiteral(" - chyba při rušení přiřazení portu");
  const QString cesta = adresar.filePath(NazevPortu(cislo));
  // Nothing to remove counts as success.
  if (!existuje(cesta)) return std::nullopt;
  if (!jeOdkaz(cesta)) return odmitnout(cesta, pripona);
  FileError chyba;
  if (RemoveLink(cesta, chyba)) return std::nullopt;
  return ChybaPrirazeni{QStringLiteral("Přiřazení portu ") + NazevPortu(cislo) +
                            QStringLiteral(" se nepodařilo zrušit (odkaz ") + VUvozovkach(cesta) +
                            QStringLiteral(") !"),
                        chyba, pripona};
}

QString TextChybyPrirazeni(const ChybaPrirazeni& chyba) {
  if (!chyba.chyba) return chyba.coSeStalo;
  return TextSelhani(chyba.coSeStalo, chyba.chyba->code, chyba.chyba->description,
                     QStringLiteral("Chcete to zkusit znovu ?"));
}
