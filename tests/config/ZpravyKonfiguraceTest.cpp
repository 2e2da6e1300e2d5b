#include "config/ZpravyKonfigurace.h"

#include <gtest/gtest.h>

namespace {

// Steps 0 and 8 of the reader have messages of their own although no file on a working
// disk reaches them; their texts are checked here directly.
TEST(ZpravyKonfiguraceTest, SearchAndUpdateFailuresHaveTheirOwnTexts) {
  const QString cesta = QStringLiteral("/opt/dvx/Vovidaridid DVX09.cfg");
  const TextZpravy hledani = ZpravaChybyCteni({0, 5, QStringLiteral("Disk"), 0, 0}, cesta);
  EXPECT_EQ(hledani.text.toStdString(),
            "Došlo k chybě při hledání konfiguračního souboru \"/opt/dvx/Vovidaridid DVX09.cfg\" "
            "- chyba disku !\rKód chyby: 5 (\"Disk\" v modulu \"ProgramatorDVX09\")\rChcete to "
            "zkusit znovu ?");
  EXPECT_EQ(hledani.titulek,
            QStringLiteral("Vovidaridid DVX09 - chyba při hledání konfiguračního souboru"));

  const TextZpravy aktualizace = ZpravaChybyCteni({8, 7, QStringLiteral("Paměť"), 0, 0}, cesta);
  EXPECT_EQ(aktualizace.text.toStdString(),
            "Došlo k chybě při aktualizaci konfiguračních dat z konfiguračního souboru.\rNačtená "
            "data budou muset být nahrazena výchozími hodnotami konfigurace !\rKód chyby: 7 "
            "(\"Paměť\" v modulu \"ProgramatorDVX09\")\rChcete to zkusit znovu ?");
  EXPECT_EQ(aktualizace.titulek,
            QStringLiteral("Vovidaridid DVX09 - chyba při aktualizaci konfiguračních dat"));
}

}  // namespace
