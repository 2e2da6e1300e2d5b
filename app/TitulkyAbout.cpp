/*
 * Builds the About window's credits and moves them. TitulkySKrizky joins the title and version,
 * the description and the rights notice into one string with "#" as line breaks. ZlomitRadky turns
 * that string into the label's text. PosunoutTitulky gives the text's next top position on each
 * tick.
 */
#include "app/TitulkyAbout.h"

QString TitulkySKrizky(int hlavni, int vedlejsi, int revize) {
  // Each "#" ends a line and "##" leaves one blank line, so the title block is set apart from the
  // description.
  const QString nazev = QStringLiteral("#VOVIDARIDID DVX09#") + QStringLiteral("Verze ") +
                        QStringLiteral("%1.%2.%3").arg(hlavni).arg(vedlejsi).arg(revize) +
                        QStringLiteral("#(komunikační protokol 3.0)") + QStringLiteral("##");
  const QString popis =
      QStringLiteral("Program pro programování odpalovacího zařízení DVX09R pomocí PC.###");
  const QString titulky = QStringLiteral(
      "Vovidaridid DVX09 připravuje odpalovací program zařízení DVX09: časy 24 odpalů "
      "a sekvenčního intervalu. Program ukládá na disk, tiskne a přenáší do zařízení "
      "a ze zařízení po sériové lince.##"
      "Narazíte-li na chybu nebo problém, nahlaste jej prosím týmu, který program udržuje, "
      "prostřednictvím jeho systému pro sledování požadavků.##"
      "Copyright (c) 2026#The Vovidaridid DVX09 developers##"
      "Program je šířen pod licencí MIT: smíte jej bezplatně používat, kopírovat, upravovat, "
      "slučovat, zveřejňovat, šířit, sublicencovat i prodávat, pokud ke všem kopiím přiložíte "
      "tuto poznámku o autorských právech a text licence.##"
      "Program je poskytován „tak, jak je“, bez jakékoli záruky, výslovné či předpokládané. "
      "Úplný text licence je v souboru LICENSE.###");
  // The description ends in "###", which leaves two blank lines before the credits.
  return nazev + popis + titulky;
}

QString ZlomitRadky(const QString& sKrizky) {
  QString text = sKrizky;
  text.replace(QLatin1Char('#'), QLatin1Char('\n'));
  return text;
}

int PosunoutTitulky(int horniOkraj) {
  const int dalsi = horniOkraj - KrokTitulku;
  // The test is strict. For example, a top of -13185 moves to -13200 and still scrolls. From
  // -13200 the next position is -13215, which is past the end, so the top returns to 2640.
  return dalsi < KonecTitulku ? ZacatekTitulku : dalsi;
}
