#include "config/KonfiguracniSoubor.h"

#include "config/FormatKonfigurace.h"
#include "config/ZpravyKonfigurace.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramDirectory.h"
#include "platform/Random.h"
#include "state/Aplikace.h"

#include <algorithm>

namespace {

const QChar kCR = QLatin1Char('\r');
const QString kBezPameti = QStringLiteral(
    "Nyní nebude možné uložit konfiguraci, ani si programátor nebude pamatovat poslední program !");

// After the operator declined to retry: offers to replace the file with the defaults.
int obnovit(const ChybaKonfigurace& chyba, HlavniModul& modul, const Prostredi& prostredi,
            const QString& cesta) {
  // From step 7 on the reader may have touched the live tables; what the operator works
  // with must then be the defaults again, as in the new file.
  if (chyba.Krok >= 7) {
    NastavitVychoziOdpaly(modul.odpaly);
    for (PolozkaKonfigurace& polozka : modul.konfigurace) polozka.current = polozka.defaultValue;
  }
  const QString soubor = CestaVeZprave(cesta);
  const bool vytvorit = prostredi.zpravy.askYesNo(
      QStringLiteral("Vzhledem k tomu, že je konfigurační soubor ") + soubor +
          QStringLiteral(" zřejmě poškozen, je třeba vytvořit nový.") + kCR +
          QStringLiteral("Přejete si přemazat stávající konfigurační soubor výchozími hodnotami "
                         "nastavení konfigurace ?"),
      TitulekZpravy(QStringLiteral(" - vytvoření nového konfiguračního souboru")));
  if (!vytvorit) {
    prostredi.zpravy.info(
        QStringLiteral("Bohužel konfigurační soubor je zřejmě poškozený a není použitelný. Zkuste "
                       "jej odstranit a při příštím spuštění jej program sám vytvoří.") +
            kCR + kBezPameti,
        TitulekZpravy(QStringLiteral(" - konfigurační soubor nelze použít")));
    return 0;
  }
  if (UlozKonfiguraci(0, modul, prostredi) == 0) {
    prostredi.zpravy.info(
        QStringLiteral("Bohužel nový konfigurační soubor ") + soubor +
            QStringLiteral(" se nepodařilo vytvořit.") + kCR +
            QStringLiteral("Zkontrolujte prosím adresář ze kterého spouštíte programátor, případně "
                           "smažte existující konfigurační soubor a spusťte programátor znovu.") +
            kCR + kBezPameti,
        TitulekZpravy(QStringLiteral(" - konfigurační soubor nelze znovu vytvořit")));
    return 0;
  }
  // The live tables already hold the defaults the new file contains.
  prostredi.zpravy.info(
      QStringLiteral("Konfigurační soubor byl úspěšně vytvořen v adresáři s programem !"),
      TitulekZpravy(QStringLiteral(" - konfigurační soubor byl vytvořen")));
  return 1;
}

bool zapsatVse(FileWriter& soubor, const QList<QByteArray>& radky, FileError& chyba) {
  for (const QByteArray& radek : radky)
    if (!soubor.write(radek, chyba)) return false;
  return soubor.commit(chyba);
}

}  // namespace

QString CestaKonfigurace(const ProgramDirectory& adresar) {
  return adresar.filePath(NazevSouboruKonfigurace);
}

std::optional<ChybaKonfigurace> PrecistKonfiguraci(FileSystem& soubory, const QString& cesta,
                                                   HlavniModul& modul) {
  {
    // The file is closed again before anything else happens, so no message is ever shown
    // while it is open.
    FileError chyba;
    const auto soubor = soubory.openForReading(cesta, chyba);
    if (!soubor) return ChybaKonfigurace{1, chyba.code, chyba.description, 0, 0};
    if (auto vadna = RozebratKonfiguraci(*soubor, modul.odpaly, modul.konfigurace)) return vadna;
  }
  // Krok 8: only now, with the whole file accepted, does anything become live.
  PotvrditKonfiguraci(modul.odpaly, modul.konfigurace);
  return std::nullopt;
}

int NactiKonfiguraci(HlavniModul& modul, const Prostredi& prostredi) {
  const QString cesta = CestaKonfigurace(prostredi.adresar);
  for (;;) {
    // Krok 0: a missing file is created with the defaults (the writer reports its own
    // failures) and then read back like any other.
    if (!prostredi.soubory.exists(cesta) && UlozKonfiguraci(0, modul, prostredi) == 0) return 0;

    const std::optional<ChybaKonfigurace> chyba =
        PrecistKonfiguraci(prostredi.soubory, cesta, modul);
    if (!chyba) return 1;
    const TextZpravy zprava = ZpravaChybyCteni(*chyba, cesta);
    if (!prostredi.zpravy.offerRetry(zprava.text, zprava.titulek))
      return obnovit(*chyba, modul, prostredi, cesta);
  }
}

int UlozKonfiguraci(int rezim, const HlavniModul& modul, const Prostredi& prostredi) {
  const QString cesta = CestaKonfigurace(prostredi.adresar);
  for (;;) {
    int Krok = 0;
    FileError chyba;
    // The new content goes to a temporary file beside the old one, which it replaces only
    // when complete: a failure anywhere leaves the previous file as it was.
    if (auto soubor = prostredi.soubory.openForWriting(cesta, chyba)) {
      Krok = 1;
      const int Posun = std::clamp(static_cast<int>(prostredi.random.next() * 99) + 1, 1, 99);
      if (zapsatVse(*soubor, ObsahKonfigurace(rezim, modul.odpaly, modul.konfigurace, Posun),
                    chyba))
        return 1;
    }  // an uncommitted new file is discarded here, before the message
    const TextZpravy zprava = ZpravaChybyZapisu(Krok, rezim, chyba, cesta);
    if (!prostredi.zpravy.offerRetry(zprava.text, zprava.titulek)) return 0;
  }
}
