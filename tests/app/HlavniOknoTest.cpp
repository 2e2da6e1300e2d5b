/*
 * Checks the main window after nacist(): its title, the idle start-up state with the default
 * program sorted by number, the blink interval derived from the cursor speed entry, and the pixel
 * geometry of the main controls. Each test builds a fresh window over a fake platform, so random
 * seeds and busy-pointer use are recorded for the assertions instead of touching the system.
 */
#include "app/HlavniOkno.h"
#include "display/Geometrie.h"
#include "platform/CanvasWidget.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, and the window takes the module and the fake platform's
// environment, so both must be declared before it.
class HlavniOknoTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  HlavniModul modul;
  HlavniOkno okno{modul, platform.prostredi()};
};

TEST_F(HlavniOknoTest, TitleIsProductNameAndVersion) {
  okno.nacist();
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Vovidaridid DVX09 - verze 2.0"));
  EXPECT_EQ(TitulekHlavnihoOkna(), okno.windowTitle());
}

TEST_F(HlavniOknoTest, StartUpShowsDefaultProgramSortedByNumber) {
  okno.nacist();
  EXPECT_EQ(okno.stav().VybranaPozice, ZadnaPozice);
  EXPECT_EQ(okno.stav().FazeBlikani, 0);
  EXPECT_FALSE(okno.CasovacKurzoru().isActive());
  EXPECT_EQ(okno.CasovacKurzoru().interval(), 300);
  EXPECT_TRUE(okno.VolbaCisloOdpalu()->isChecked());
  EXPECT_EQ(modul.VybranaTiskarna, QLatin1String("[NIC]"));
  EXPECT_EQ(modul.konfigurace[Polozka::Rychlost].current, QLatin1String("9600"));
  EXPECT_EQ(modul.konfigurace[Polozka::RychlostKurzoru].defaultValue, QLatin1String("200"));
  for (int i = 1; i < PocetRadku; ++i) EXPECT_EQ(modul.odpaly[i].number.live.toInt(), i);
  // Start-up draws exactly one random seed, and the busy pointer was shown at least once and
  // released by every guard, leaving its depth at zero.
  EXPECT_EQ(platform.random.seeds.size(), 1u);
  EXPECT_GE(platform.busy.shown, 1);
  EXPECT_EQ(platform.busy.depth, 0);
}

TEST_F(HlavniOknoTest, BlinkIntervalFollowsCursorSpeed) {
  okno.nacist();
  modul.konfigurace[Polozka::RychlostKurzoru].current = QStringLiteral("0");
  okno.nastavitIntervalKurzoru();
  // Speed 0 gives the slowest blink of the two, 500 ms, and speed 400 gives 100 ms: a higher speed
  // entry means a shorter interval.
  EXPECT_EQ(okno.CasovacKurzoru().interval(), 500);
  modul.konfigurace[Polozka::RychlostKurzoru].current = QStringLiteral("400");
  okno.nastavitIntervalKurzoru();
  EXPECT_EQ(okno.CasovacKurzoru().interval(), 100);
}

TEST_F(HlavniOknoTest, LayoutPlacesControlsWhereTheOperatorExpectsThem) {
  okno.nacist();
  // Exact pixel rectangles, so any change of layout or scaling shows up here first.
  EXPECT_EQ(okno.centralWidget()->size(), QSize(659, 489));
  EXPECT_EQ(okno.PlatnoHlavni()->geometry(), QRect(8, 16, 529, 345));
  EXPECT_EQ(okno.PlatnoSekvence()->geometry(), QRect(8, 16, 177, 51));
  EXPECT_EQ(okno.TlacitkoKonec()->geometry(), QRect(560, 328, 89, 49));
  EXPECT_EQ(okno.TlacitkoKonec()->text(), QStringLiteral("Konec programu"));
  EXPECT_EQ(okno.TextNapoveda()->geometry(), QRect(8, 464, 641, 17));
  EXPECT_FALSE(okno.TlacitkoKonec()->icon().isNull());
}

}  // namespace
