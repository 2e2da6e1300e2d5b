/*
 * Turns configuration read and write failures into a message text and title. Each step picks its
 * own sentence and title suffix. sestavit adds the error code, its description and a retry
 * question through TextSelhani, and takes the title from TitulekZpravy. The reader's message is
 * chosen by ChybaKonfigurace's step number; the writer's is chosen by the step and by whether the
 * defaults or the current state were being saved. Every message names the file by its full path in
 * quotation marks.
 */
#include "config/ZpravyKonfigurace.h"

#include "state/Aplikace.h"

namespace {

// The line break between the fallback message's two sentences.
const QChar kCR = QLatin1Char('\r');

// Builds every body and title in one place, so every message gets the same code-line layout.
TextZpravy sestavit(const QString& textKroku, int kod, const QString& popis, const QString& otazka,
                    const QString& pripona) {
  return {TextSelhani(textKroku, kod, popis, otazka), TitulekZpravy(pripona)};
}

}  // namespace

QString CestaVeZprave(const QString& cesta) { return VUvozovkach(cesta); }

// chyba.kod and chyba.popis carry the system failure into the code line.
TextZpravy ZpravaChybyCteni(const ChybaKonfigurace& chyba, const QString& cesta) {
  const QString soubor = CestaVeZprave(cesta);
  // Only the data-checking steps 4, 5 and 7 use this position.
  const QString N = QString::number(chyba.pozice);
  QString text;
  QString pripona;
  // Step 8, and any value outside 0..7, falls to the default message, which names no file.
  switch (chyba.Krok) {
    case 0:
      text = QStringLiteral("Došlo k chybě při hledání konfiguračního souboru ") + soubor +
             QStringLiteral(" - chyba disku !");
      pripona = QStringLiteral(" - chyba při hledání konfiguračního souboru");
      break;
    case 1:
      text = QStringLiteral("Došlo k chybě při otevírání konfiguračního souboru ") + soubor +
             QStringLiteral(" !");
      pripona = QStringLiteral(" - chyba při otevírání konfiguračního souboru");
      break;
    case 2:
      text = QStringLiteral("Hlavičku konfiguračního souboru ") + soubor +
             QStringLiteral(" se nepodařilo ověřit (soubor je zřejmě poškozen) !");
      pripona = QStringLiteral(" - chyba při oveřování hlavičky konfiguračního souboru");
      break;
    case 3:
      text = QStringLiteral("Řídící řetězec konfiguračního souboru ") + soubor +
             QStringLiteral(" je neplatný (soubor je zřejmě poškozen) !");
      pripona = QStringLiteral(" - vadný řídící řetězec konfiguračního souboru");
      break;
    case 4:
      text = QStringLiteral("Programová data (pozice ") + N +
             QStringLiteral(") v konfiguračním souboru ") + soubor +
             QStringLiteral(" nejsou validní (soubor je zřejmě poškozen) !");
      pripona = QStringLiteral(" - vadná programová data v konfiguračním souboru");
      break;
    case 5:
      text = QStringLiteral("Konfigurační data (pozice ") + N +
             QStringLiteral(") v konfiguračním souboru ") + soubor +
             QStringLiteral(" nejsou validní (soubor je zřejmě poškozen) !");
      pripona = QStringLiteral(" - vadná konfigurační data v konfiguračním souboru");
      break;
    case 6:
      text = QStringLiteral("Chybná syntaxe konfiguračních dat v konfiguračního souboru ") +
             soubor + QStringLiteral(" (soubor je zřejmě poškozen) !");
      pripona = QStringLiteral(" - chybná syntaxe konfiguračních dat v konfiguračním souboru");
      break;
    case 7:
      // Step 7 shows the position and the count; for example, position 12 and count 3 give "(12 -
      // 3x)".
      text = QStringLiteral("Chybná struktura programových dat (") + N + QStringLiteral(" - ") +
             QString::number(chyba.pocet) + QStringLiteral("x) v konfiguračním souboru ") + soubor +
             QStringLiteral(" (soubor je zřejmě poškozen) !");
      pripona = QStringLiteral(" - chybná struktura programových dat v konfiguračním souboru");
      break;
    default:
      text = QStringLiteral(
                 "Došlo k chybě při aktualizaci konfiguračních dat z konfiguračního souboru.") +
             kCR +
             QStringLiteral(
                 "Načtená data budou muset být nahrazena výchozími hodnotami konfigurace !");
      pripona = QStringLiteral(" - chyba při aktualizaci konfiguračních dat");
      break;
  }
  // Every reader message ends with the same retry question, whatever the step.
  return sestavit(text, chyba.kod, chyba.popis, QStringLiteral("Chcete to zkusit znovu ?"),
                  pripona);
}

TextZpravy ZpravaChybyZapisu(int Krok, int rezim, const FileError& chyba, const QString& cesta) {
  const QString soubor = CestaVeZprave(cesta);
  // Krok 0 with rezim 0 means creating the file; Krok 0 with any other rezim means opening it for
  // writing.
  if (Krok == 0 && rezim == 0)
    return sestavit(QStringLiteral("Došlo k chybě při pokusu o vytvoření konfiguračního souboru ") +
                        soubor + QStringLiteral(" !"),
                    chyba.code, chyba.description,
                    QStringLiteral("Chcete zkusit vytvořit konfigurační soubor znovu ?"),
                    QStringLiteral(" - chyba při vytváření konfiguračního souboru"));
  if (Krok == 0)
    return sestavit(QStringLiteral("Došlo k chybě při pokusu o otevření konfiguračního souboru ") +
                        soubor + QStringLiteral(" pro zápis !"),
                    chyba.code, chyba.description,
                    QStringLiteral("Chcete zkusit otevřít konfigurační soubor pro zápis znovu ?"),
                    QStringLiteral(" - chyba při otevření konfiguračního souboru"));
  // Past step 0 only the mode matters: rezim 0 means saving the defaults, and any other value
  // means saving the current configuration.
  if (rezim == 0)
    return sestavit(QStringLiteral("Došlo k chybě při ukládání výchozího nastavení do souboru ") +
                        soubor + QStringLiteral(" !"),
                    chyba.code, chyba.description,
                    QStringLiteral("Chcete zkusit uložit výchozí nastavení znovu ?"),
                    QStringLiteral(" - chyba při ukládání výchozích nastavení"));
  return sestavit(QStringLiteral("Došlo k chybě při ukládání konfigurace do souboru ") + soubor +
                      QStringLiteral(" !"),
                  chyba.code, chyba.description,
                  QStringLiteral("Chcete zkusit uložit konfiguraci znovu ?"),
                  QStringLiteral(" - chyba při ukládání konfigurace"));
}
