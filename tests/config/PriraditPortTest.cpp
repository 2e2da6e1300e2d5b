/*
 * Tests binding COMn in one temporary folder that acts as the settings folder (through
 * FixedProgramDirectory) and holds the empty ttyACM0 device. CilPrirazeni chooses the link target.
 * PriraditPort creates or replaces the link, and ZrusitPrirazeni removes it. Both return an empty
 * optional on success and a ChybaPrirazeni otherwise, which TextChybyPrirazeni turns into the
 * message. The last test needs a switch to an unprivileged user and skips without one.
 */
#include "config/PriraditPort.h"
#include "device/NazevPortu.h"
#include "platform/ProgramDirectory.h"
#include "state/Aplikace.h"
#include "support/FakeSerialAdapters.h"
#include "support/UnprivilegedUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Binding COMn on a real settings folder.
class PriraditPortTest : public ::testing::Test {
 protected:
  // The device must exist; a later test checks that unbinding never deletes it.
  void SetUp() override {
    QFile soubor(zarizeni);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  }
  // NazevPortu builds the same name the binding functions use.
  QString com(int cislo) const { return adresar.filePath(NazevPortu(cislo)); }
  static QByteArray obsah(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir slozka;
  FixedProgramDirectory adresar{slozka.path()};
  // Declared after slozka, so the folder exists when its path() is read here; member order is
  // construction order.
  const QString zarizeni = QDir(slozka.path()).filePath(QStringLiteral("ttyACM0"));
};

// The stable name where the system gives one, so another plugging order keeps the binding.
TEST_F(PriraditPortTest, TheLinkPointsAtTheStableNameWhereThereIsOne) {
  FakeSerialAdapters adaptery;
  const QString stala = QDir(slozka.path()).filePath(QStringLiteral("usb-Arduino_Uno_123-if00"));
  ASSERT_TRUE(QFile::link(zarizeni, stala));
  SerialAdapter adapter;
  adapter.device = zarizeni;
  adaptery.adapters.push_back(adapter);
  // Without a stablePath, the device path itself is the target.
  EXPECT_EQ(CilPrirazeni(adaptery, zarizeni), zarizeni) << "no stable name";

  adaptery.adapters[0].stablePath = stala;
  EXPECT_EQ(CilPrirazeni(adaptery, zarizeni), stala);
  const QString relativni = QDir::current().relativeFilePath(zarizeni);
  // A relative path naming the same device still matches the adapter and yields its stable name.
  EXPECT_EQ(CilPrirazeni(adaptery, relativni), stala) << "found by the device it names";
  const QString jine = QDir(slozka.path()).filePath(QStringLiteral("ttyS0"));
  // ttyS0 is no known adapter, so the target is the path made absolute.
  EXPECT_EQ(CilPrirazeni(adaptery, QDir::current().relativeFilePath(jine)), jine)
      << "a path given relative to the current folder is bound absolute";

  // An empty optional means success.
  EXPECT_FALSE(PriraditPort(adresar, 3, stala));
  EXPECT_EQ(QFileInfo(com(3)).symLinkTarget(), stala);
  EXPECT_EQ(UmisteniPortu(3, adresar), com(3));
}

TEST_F(PriraditPortTest, ABindingIsReplacedAndRemovedAsALink) {
  const QString druhe = QDir(slozka.path()).filePath(QStringLiteral("ttyUSB5"));
  EXPECT_FALSE(PriraditPort(adresar, 2, zarizeni));
  // The second call replaces the existing COM2 link.
  EXPECT_FALSE(PriraditPort(adresar, 2, druhe));
  EXPECT_EQ(QFileInfo(com(2)).symLinkTarget(), druhe) << "a link to nothing may be made";
  // Only COM2 and the device remain, so replacing leaves no extra entry in the folder.
  EXPECT_EQ(QDir(slozka.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("COM2"), QStringLiteral("ttyACM0")}))
      << "no temporary link stays behind";

  EXPECT_FALSE(ZrusitPrirazeni(adresar, 2));
  EXPECT_FALSE(QFileInfo(com(2)).isSymLink());
  // Removing a binding that does not exist returns no error.
  EXPECT_FALSE(ZrusitPrirazeni(adresar, 2)) << "nothing to remove is no failure";
  EXPECT_TRUE(QFileInfo::exists(zarizeni)) << "the device itself is never touched";
}

// An entry the operator made that is not a link (a file, a folder) is never replaced.
TEST_F(PriraditPortTest, AnEntryThatIsNotALinkIsRefused) {
  QFile soubor(com(4));
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.write("muj");
  soubor.close();
  const QString odmitnuti = QStringLiteral("V adresáři nastavení je \"") + com(4) +
                            QStringLiteral(
                                "\", které není odkazem na zařízení - program je "
                                "nenahradí ani nesmaže !");
  // A braced list evaluates left to right, so the bind is attempted before the unbind. An empty
  // chyba->chyba marks a refusal, not a system error.
  for (const std::optional<ChybaPrirazeni>& chyba :
       {PriraditPort(adresar, 4, zarizeni), ZrusitPrirazeni(adresar, 4)}) {
    ASSERT_TRUE(chyba);
    EXPECT_FALSE(chyba->chyba);
    EXPECT_EQ(TextChybyPrirazeni(*chyba), odmitnuti);
  }
  // The operator's file keeps its contents.
  EXPECT_EQ(obsah(com(4)), QByteArray("muj"));
}

// A folder the operator may not write: the system's reason, as the other file messages give it.
TEST_F(PriraditPortTest, AReadOnlyFolderGivesTheSystemsReason) {
  // Others get no write permission, while the owner keeps it.
  QFile::setPermissions(slozka.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther);
  // The owning process can still bind, so the refusal below comes from the switched user.
  ASSERT_FALSE(PriraditPort(adresar, 1, zarizeni));
  UnprivilegedUser user;
  if (!user.active()) GTEST_SKIP() << qPrintable(user.skipReason());
  const std::optional<ChybaPrirazeni> chyba = PriraditPort(adresar, 1, zarizeni);
  const std::optional<ChybaPrirazeni> zruseni = ZrusitPrirazeni(adresar, 1);
  ASSERT_TRUE(chyba && chyba->chyba);
  EXPECT_EQ(chyba->chyba->code, EACCES);
  // The message is split into lines by \r: what failed with device and link, RadekChyby's code
  // line, then the retry question.
  EXPECT_EQ(TextChybyPrirazeni(*chyba),
            QStringLiteral("Port COM1 se nepodařilo přiřadit k zařízení \"") + zarizeni +
                QStringLiteral("\" (odkaz \"") + com(1) + QStringLiteral("\") !\r") +
                RadekChyby(EACCES, qt_error_string(EACCES)) +
                QStringLiteral("\rChcete to zkusit znovu ?"));
  EXPECT_EQ(chyba->pripona, QStringLiteral(" - chyba při přiřazení portu"));
  ASSERT_TRUE(zruseni && zruseni->chyba);
  // The unbind message carries the same EACCES code, written out as 13.
  EXPECT_TRUE(TextChybyPrirazeni(*zruseni).startsWith(
      QStringLiteral("Přiřazení portu COM1 se nepodařilo zrušit (odkaz \"") + com(1) +
      QStringLiteral("\") !\rKód chyby: 13 (")));
}

}  // namespace
