/*
 * Tests SeznamPortu, which returns one RadekPortu per reported adapter, in the order reported. A
 * further row follows for each device that COMn links point at but no adapter reports. Each row
 * carries a state and the COM numbers that reach it. radky flattens rows into "device|state|COMs"
 * strings so a whole list compares at once. Separate tests cover StavSDuvodem's state text with
 * its reason and UsbIdentifikace's vendor:product format.
 */
#include "config/SeznamPortu.h"
#include "device/ChybaPortu.h"
#include "platform/ProgramDirectory.h"
#include "support/FakeSerialAdapters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A device folder of our own with the adapters a test plugs in, and a settings folder for
// the COMn links.
class SeznamPortuTest : public ::testing::Test {
 protected:
  QString dev(const QString& nazev) const { return QDir(zarizeni.path()).filePath(nazev); }
  // An adapter the system reports, its device made in the device folder.
  SerialAdapter pripojit(const QString& nazev) {
    QFile soubor(dev(nazev));
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only compile in functions returning
    // void.
    EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
    SerialAdapter adapter;
    adapter.device = dev(nazev);
    adaptery.adapters.push_back(adapter);
    return adapter;
  }
  // Creates a link named com in the settings folder, pointing at cil.
  void propojit(const char* com, const QString& cil) {
    ASSERT_TRUE(QFile::link(cil, adresar.filePath(QString::fromLatin1(com))));
  }
  // "device|state|COMs" of each row, the folders' paths left out.
  QStringList radky() {
    QStringList vysledek;
    // TextStavuPortu gives the bare state word, e.g. "bez oprávnění" without the group that
    // StavSDuvodem adds.
    for (const RadekPortu& r : SeznamPortu(adaptery, adresar, zarizeni.path()))
      vysledek.append(QDir(zarizeni.path()).relativeFilePath(r.adapter.device) + QLatin1Char('|') +
                      TextStavuPortu(r.stav) + QLatin1Char('|') + r.porty.join(QLatin1Char(',')));
    return vysledek;
  }

  QTemporaryDir zarizeni;
  QTemporaryDir nastaveni;
  FixedProgramDirectory adresar{nastaveni.path()};
  FakeSerialAdapters adaptery;
};

// USB, ACM and built-in adapters, one refused, one busy, and a bound adapter unplugged.
TEST_F(SeznamPortuTest, EachAdapterWithItsStateAndTheNumbersThatOpenIt) {
  pripojit(QStringLiteral("ttyUSB0"));
  pripojit(QStringLiteral("ttyACM1"));
  pripojit(QStringLiteral("ttyS0"));
  const PortAccessDenied odepreno{dev(QStringLiteral("ttyUSB2")), QStringLiteral("dialout")};
  adaptery.denied.insert(pripojit(QStringLiteral("ttyUSB2")).device, odepreno);
  const PortBusy obsazeno{dev(QStringLiteral("ttyACM3")), QStringLiteral("minicom, PID 77")};
  adaptery.held.insert(pripojit(QStringLiteral("ttyACM3")).device, obsazeno);
  propojit("COM4", dev(QStringLiteral("ttyACM3")));
  // Two links to the same absent ttyUSB9 collapse into one odpojen row listing both numbers; it
  // comes after the reported adapters.
  propojit("COM7", dev(QStringLiteral("ttyUSB9")));
  propojit("COM8", dev(QStringLiteral("ttyUSB9")));

  // ttyS0 gets no number, and ttyACM3 shows only its COM4 link.
  EXPECT_EQ(
      radky(),
      (QStringList{
          QStringLiteral("ttyUSB0|připraven|COM1"), QStringLiteral("ttyACM1|připraven|COM2"),
          QStringLiteral("ttyS0|připraven|"), QStringLiteral("ttyUSB2|bez oprávnění|COM3"),
          QStringLiteral("ttyACM3|obsazen|COM4"), QStringLiteral("ttyUSB9|odpojen|COM7,COM8")}));

  const std::vector<RadekPortu> seznam = SeznamPortu(adaptery, adresar, zarizeni.path());
  // vysvetleni is filled from the same text functions for denied and busy rows, and is empty for a
  // ready one.
  EXPECT_EQ(seznam[3].vysvetleni, TextOdeprenehoPristupu(odepreno));
  EXPECT_EQ(seznam[4].vysvetleni, TextObsazenehoPortu(obsazeno));
  EXPECT_TRUE(seznam[0].vysvetleni.isEmpty());
}

// A missing default device is no binding; a link of the operator's through another link
// still finds its adapter.
TEST_F(SeznamPortuTest, OnlyTheOperatorsLinksToNothingShowAsUnplugged) {
  const SerialAdapter usb = pripojit(QStringLiteral("ttyUSB4"));
  const QString stala = dev(QStringLiteral("usb-FTDI_FT232R_A9X1-if00-port0"));
  ASSERT_TRUE(QFile::link(usb.device, stala));
  propojit("COM2", stala);
  // The COM2 link through the stable name is traced to ttyUSB4. Numbers whose default device is
  // missing add no odpojen rows, so only one row appears.
  EXPECT_EQ(radky(), (QStringList{QStringLiteral("ttyUSB4|připraven|COM2,COM5")}));
}

TEST(StavSDuvodem, TellsWhatTheOperatorMustKnowAtAGlance) {
  PortAccessDenied skupina{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("dialout")};
  PortAccessDenied jenSpravce = skupina;
  // With groupMayUse false, the reason becomes "jen správce" instead of the group name.
  jenSpravce.groupMayUse = false;
  const struct {
    StavPortu stav;
    std::optional<PortAccessDenied> odepreno;
    std::optional<PortBusy> obsazeno;
    const char* text;
  } pripady[] = {
      {StavPortu::Pripraven, {}, {}, "připraven"},
      {StavPortu::BezOpravneni, skupina, {}, "bez oprávnění (skupina \"dialout\")"},
      {StavPortu::BezOpravneni, jenSpravce, {}, "bez oprávnění (jen správce)"},
      {StavPortu::Obsazen,
       {},
       PortBusy{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("picocom, PID 9")},
       "obsazen (picocom, PID 9)"},
      {StavPortu::Obsazen, {}, PortBusy{QStringLiteral("/dev/ttyUSB0"), {}}, "obsazen"},
      {StavPortu::Odpojen, {}, {}, "odpojen"},
  };
  // Each case gets a fresh RadekPortu, so no reason carries over from the case before.
  for (const auto& p : pripady) {
    RadekPortu radek;
    radek.stav = p.stav;
    radek.odepreno = p.odepreno;
    radek.obsazeno = p.obsazeno;
    EXPECT_EQ(StavSDuvodem(radek), QString::fromUtf8(p.text));
  }
}

TEST(UsbIdentifikace, VendorAndProductInHexadecimal) {
  SerialAdapter adapter;
  // Empty until both ids are set; each id is then written as four hex digits with leading zeros.
  EXPECT_EQ(UsbIdentifikace(adapter), QString());
  adapter.vendorId = 0x0403;
  EXPECT_EQ(UsbIdentifikace(adapter), QString());
  adapter.productId = 0x6001;
  EXPECT_EQ(UsbIdentifikace(adapter), QStringLiteral("0403:6001"));
}

}  // namespace
