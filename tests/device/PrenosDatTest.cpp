/*
 * Drives the serial transfer PrenosDat tick by tick against a fake port and a fake device, for
 * download, upload and verification. The fixture builds a table sorted by time, routes every
 * written frame to TestovaciZarizeni for its reply, and puts a recorder in place of the progress
 * window. The helpers tick the timer and deliver pending replies between ticks, so tests can count
 * ticks exactly. Each test checks the frames written, the progress and hint texts, the boxes
 * expected up front, and that the live table changes only when a download completes.
 */
#include "device/NazevPortu.h"
#include "device/OvereniProgramu.h"
#include "device/PrenosDat.h"
#include "device/TestovaciZarizeni.h"
#include "state/Aplikace.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Records what the transfer shows, in place of its window.
class ZaznamOkna : public OknoPrenosu {
 public:
  // One progress update: the row reached and the two texts shown for it.
  struct Prubeh {
    int radek;
    QString operace;
    QString kompletnost;
  };
  void zobrazitPrubeh(int radek, const QString& operace, const QString& kompletnost) override {
    prubeh.push_back({radek, operace, kompletnost});
  }
  void nastavitNapovedu(const QString& text) override { napoveda = text; }
  void nastavitCasovac(bool bezi) override { casovac = bezi; }
  // Counted so a test can see that pending events were processed.
  void zpracovatUdalosti() override { ++udalosti; }
  // Counted so a test can see that the window closed exactly once.
  void zavrit() override { ++zavreno; }

  std::vector<Prubeh> prubeh;
  QString napoveda;
  bool casovac = false;
  int udalosti = 0;
  int zavreno = 0;
};

// Title for communication errors, such as a bad checksum, a wrong reply length or too many
// repeats.
const QString kTitulekChyby = TitulekZpravy(QStringLiteral(" - došlo k chybě při komunikaci !"));
const QString kTitulekLimitu = TitulekZpravy(QStringLiteral(" - časový limit vypršel !"));
const QString kZpravaLimituNacteni = QStringLiteral(
    "Při načítání dat s odpaly vypršel časový limit a program nedostal od zařízení požadovanou "
    "odpověď !");

class PrenosDatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rows 0 to 3 get numbers 00, 05, 03, 24 with rising times, and rows 5 and 24 take 01 and 02,
    // so display order differs from number order.
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    // A program in display order sorted by time: firing 05 first, then 03, 24 last.
    const char* radky[][2] = {
        {"00", "001000"}, {"05", "000500"}, {"03", "012345"}, {"24", "995995"}};
    for (int i = 0; i < 4; ++i) {
      modul.odpaly[i].number.live = QString::fromLatin1(radky[i][0]);
      modul.odpaly[i].time.live = QString::fromLatin1(radky[i][1]);
    }
    modul.odpaly[5].number.live = QStringLiteral("01");
    modul.odpaly[24].number.live = QStringLiteral("02");
    // This is the snapshot ocekavatNezmenenouTabulku compares against, taken before any test
    // changes the table.
    puvodni = modul.odpaly;
    // By default each frame written to the fake port gets the fake device's reply, and deliver()
    // hands that reply to the transfer later.
    port.device = [this](const QByteArray& ramec) { return zarizeni.odpovedet(ramec); };
  }

  bool zahajit(int smer) {
    // The direction must be in the module before zahajit runs, which this helper ensures.
    modul.SmerPrenosu = smer;
    return prenos.zahajit(platform.adresar);
  }

  // Runs the timer until the window unloads, delivering the device's answers between
  // ticks. Returns the number of ticks.
  int dobehnout(int nejvice = 100000) {
    int tiku = 0;
    // The cap keeps a transfer that never stops its timer from hanging the test.
    while (prenos.casovacBezi() && tiku < nejvice) {
      prenos.tik();
      ++tiku;
      // Delivery comes after the tick, so a reply to a request sent on this tick is seen no
      // earlier than the next tick.
      port.deliver();
    }
    return tiku;
  }

  // Ticks, delivering the answers, until `hotovo` holds.
  void tikatDokud(const std::function<bool()>& hotovo) {
    // Capped as well, so an unmet condition fails the test instead of looping forever.
    for (int tiku = 0; !hotovo() && tiku < 100000; ++tiku) {
      prenos.tik();
      port.deliver();
    }
  }

  void ocekavatNezmenenouTabulku() {
    for (int i = 0; i < PocetRadku; ++i) {
      EXPECT_EQ(modul.odpaly[i].number.live, puvodni[i].number.live) << i;
      EXPECT_EQ(modul.odpaly[i].time.live, puvodni[i].time.live) << i;
    }
  }

  // A verification leaves no staged row behind, whatever its ending.
  void ocekavatPrazdnePripravene() {
    for (int i = 0; i < PocetRadku; ++i) {
      EXPECT_TRUE(modul.odpaly[i].number.staging.isEmpty()) << i;
      EXPECT_TRUE(modul.odpaly[i].time.staging.isEmpty()) << i;
    }
  }

  void ocekavatKonec() {
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(okno.zavreno, 1);
    EXPECT_FALSE(prenos.casovacBezi());
    EXPECT_TRUE(platform.zpravy.allAnswered());
  }

  // Expects one exclamation box, shown while the timer is stopped.
  void ocekavatZpravu(const QString& text, const QString& titulek) {
    // The checks run at the moment the box is shown, which is how the test sees the timer already
    // stopped by then.
    platform.zpravy.expect(Answer::Ok, [=, this](const MessageBox& box) {
      EXPECT_EQ(box.text, text);
      EXPECT_EQ(box.title, titulek);
      EXPECT_EQ(box.icon, MessageBox::Icon::Exclamation);
      EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);
      EXPECT_FALSE(okno.casovac);
    });
  }

  FakePlatform platform;
  HlavniModul modul;
  FakeSerialPort port;
  ZaznamOkna okno;
  // Declared after the platform, module, port and window it refers to, so all of them exist when
  // it is built.
  PrenosDat prenos{modul, port, platform.zpravy, okno};
  TestovaciZarizeni zarizeni;
  Odpaly puvodni;
};

TEST_F(PrenosDatTest, CleanDownloadAsksRowsInOrderAndCommitsAtTheEnd) {
  zarizeni.nastavit(25, "000500");
  zarizeni.nastavit(1, "000005");
  zarizeni.nastavit(7, "123007");
  zarizeni.nastavit(24, "995999");
  // Wrapped to check on every request that the live table still holds the fixture's values,
  // because a download commits only at the end.
  port.device = [this](const QByteArray& ramec) {
    // The live table must not change while rows come in.
    EXPECT_EQ(modul.odpaly[1].number.live, QStringLiteral("05"));
    EXPECT_EQ(modul.odpaly[3].time.live, QStringLiteral("995995"));
    return zarizeni.odpovedet(ramec);
  };
  ASSERT_TRUE(zahajit(SmerNacteni));
  EXPECT_EQ(okno.napoveda, QStringLiteral("Probíhá nahrávání dat z odpalovacího zařízení ..."));
  // The port opens at 9600 baud, no parity, eight data bits and one stop bit.
  EXPECT_EQ(port.settings,
            (LineSettings{9600, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::OneStop}));
  dobehnout();

  ASSERT_EQ(port.written.size(), 25u);
  for (int r = 0; r < 25; ++r) {
    // Row 0 is requested as number 25. Each request is the read byte 0x02, the number and three
    // zero bytes, with the device's checksum appended.
    const int cislo = r == 0 ? 25 : r;
    EXPECT_EQ(port.written[r], TestovaciZarizeni::soucet(QByteArray::fromHex("02") + char(cislo) +
                                                         QByteArray(3, '\0')));
  }
  // There is one entry before the first request and one per row. Row n shows 4n percent, so the
  // 25th row reaches 100.
  ASSERT_EQ(okno.prubeh.size(), 26u);
  EXPECT_EQ(okno.prubeh[0].operace, QStringLiteral("Načítám odpal číslo 1 z 25 ..."));
  EXPECT_EQ(okno.prubeh[0].kompletnost, QStringLiteral("0 %"));
  for (int n = 1; n <= 25; ++n) {
    EXPECT_EQ(okno.prubeh[n].radek, n);
    EXPECT_EQ(okno.prubeh[n].operace, QStringLiteral("Načítám odpal číslo %1 z 25 ...").arg(n));
    EXPECT_EQ(okno.prubeh[n].kompletnost, QStringLiteral("%1 %").arg(n * 4));
  }

  EXPECT_EQ(okno.napoveda,
            QStringLiteral("Program byl z odpalovacího zařízení DVX09 úspěšně načten !"));
  for (int i = 0; i < PocetRadku; ++i) {
    // A completed download replaces the time-sorted order with rows in number order.
    EXPECT_EQ(modul.odpaly[i].number.live, CisloOdpalu(i));
    EXPECT_TRUE(modul.odpaly[i].number.staging.isEmpty());
    EXPECT_TRUE(modul.odpaly[i].time.staging.isEmpty());
  }
  // The device's slot 25 comes back in row 0.
  EXPECT_EQ(modul.odpaly[0].time.live, QStringLiteral("000500"));
  EXPECT_EQ(modul.odpaly[1].time.live, QStringLiteral("000005"));
  EXPECT_EQ(modul.odpaly[7].time.live, QStringLiteral("123005"));
  EXPECT_EQ(modul.odpaly[24].time.live, QStringLiteral("995995"));
  EXPECT_EQ(modul.odpaly[2].time.live, QStringLiteral("------"));
  ocekavatKonec();
}

TEST_F(PrenosDatTest, BadChecksumInTenthReplyLeavesTableUntouched) {
  zarizeni.upravit = [](int k, QByteArray odpoved) {
    // Byte 5 is the last of the six-byte reply, so bumping it spoils only the tenth reply's
    // checksum.
    if (k == 10) odpoved[5] = static_cast<char>(odpoved[5] + 1);
    return odpoved;
  };
  ocekavatZpravu(QStringLiteral("Při načítání dat s odpaly došlo k chybě - byl vrácen řetězec s "
                                "neplatným kontrolním součtem !"),
                 kTitulekChyby);
  ASSERT_TRUE(zahajit(SmerNacteni));
  dobehnout();
  // The transfer stops at the tenth bad reply, without an eleventh request.
  EXPECT_EQ(port.written.size(), 10u);
  EXPECT_EQ(okno.napoveda, QStringLiteral("Při komunikaci došlo k neočekávané chybě !"));
  ocekavatNezmenenouTabulku();
  ocekavatKonec();
}

// A reply of seven bytes, and a byte that was already waiting when the request went out,
// both overrun the frame and fail the length check.
TEST_F(PrenosDatTest, OverlongReceptionFailsDownloadWithLengthReason) {
  const QString zprava = QStringLiteral(
      "Při načítání dat s odpaly došlo k chybě - byl vrácen řetězec neplatné délky !");
  // The third reply gets a seventh byte.
  zarizeni.upravit = [](int k, QByteArray odpoved) { return k == 3 ? odpoved + '\0' : odpoved; };
  ocekavatZpravu(zprava, kTitulekChyby);
  ASSERT_TRUE(zahajit(SmerNacteni));
  dobehnout();
  EXPECT_EQ(port.written.size(), 3u);
  ocekavatNezmenenouTabulku();
}

TEST_F(PrenosDatTest, CharactersWaitingBeforeTheRequestAreTakenIntoTheReply) {
  ocekavatZpravu(
      QStringLiteral(
          "Při načítání dat s odpaly došlo k chybě - byl vrácen řetězec neplatné délky !"),
      kTitulekChyby);
  ASSERT_TRUE(zahajit(SmerNacteni));
  // The byte is queued after the port opened but before the first reply, so it joins that reply
  // and makes it too long. Only the first request is ever sent.
  port.preload(QByteArray(1, '\x55'));  // arrived while nobody was listening
  dobehnout();
  EXPECT_EQ(port.written.size(), 1u);
}

// A late reply of an earlier transfer, already waiting when the port is opened, would be
// read as the first row's reply; the device says nothing unasked, so it is dropped.
TEST_F(PrenosDatTest, LateReplyWaitingInThePortIsDiscardedWhenItOpens) {
  for (const int smer : {SmerNacteni, SmerUlozeni}) {
    SCOPED_TRACE(smer);
    // Each direction gets a fresh transfer on the same port, so the second pass starts from a
    // clean state.
    PrenosDat prenosZnovu(modul, port, platform.zpravy, okno);
    // A complete six-byte frame is waiting before the port opens. The test passes only on a plain
    // success with no repeats, so this frame must not be taken as the first reply.
    port.preload(QByteArray::fromHex("02190030004b"));
    modul.SmerPrenosu = smer;
    ASSERT_TRUE(prenosZnovu.zahajit(platform.adresar));
    for (int tiku = 0; prenosZnovu.casovacBezi() && tiku < 1000; ++tiku) {
      prenosZnovu.tik();
      port.deliver();
    }
    EXPECT_TRUE(okno.napoveda.contains(QStringLiteral("úspěšně"))) << okno.napoveda.toStdString();
    EXPECT_EQ(okno.napoveda.contains(QStringLiteral("opakováno")), false);
  }
}

// A reply whose notification came before the request was complete (while no reply was
// awaited) is taken when the wait begins, not left unread until the time-out.
TEST_F(PrenosDatTest, ReplyArrivingWhileTheRequestIsWrittenIsTaken) {
  port.device = [this](const QByteArray& ramec) {
    // The reply is fed from inside the write, so its arrival is signalled before the transfer
    // starts waiting for it.
    port.feed(zarizeni.odpovedet(ramec));
    return QByteArray();
  };
  ASSERT_TRUE(zahajit(SmerNacteni));
  // The exact tick count rules out a wait for the time-out on any row.
  EXPECT_EQ(dobehnout(), 3 + 25 * 2 + 3);
  EXPECT_EQ(okno.napoveda,
            QStringLiteral("Program byl z odpalovacího zařízení DVX09 úspěšně načten !"));
}

TEST_F(PrenosDatTest, UploadSendsRowsInDisplayOrderAndLeavesTableAsItWas) {
  ASSERT_TRUE(zahajit(SmerUlozeni));
  EXPECT_EQ(okno.napoveda, QStringLiteral("Probíhá ukládání dat do odpalovacího zařízení ..."));
  EXPECT_EQ(okno.prubeh[0].operace, QStringLiteral("Posílám odpal číslo 1 z 25 ..."));
  dobehnout();
  ASSERT_EQ(port.written.size(), 25u);
  // Row 0 goes first as number 25, then the rows follow in display order, not number order.
  EXPECT_EQ(port.written[0], QByteArray::fromHex("01190010002a"));
  EXPECT_EQ(port.written[1], QByteArray::fromHex("01050005000b"));  // firing 05 at row 1
  EXPECT_EQ(port.written[2], QByteArray::fromHex("01030123456d"));
  EXPECT_EQ(okno.prubeh[25].operace, QStringLiteral("Posílám odpal číslo 25 z 25 ..."));
  EXPECT_EQ(okno.prubeh[25].kompletnost, QStringLiteral("100 %"));
  EXPECT_EQ(okno.napoveda,
            QStringLiteral("Program byl úspěšně odeslán do odpalovacího zařízení DVX09 !"));
  // The fake device stores firing 05's time as three bytes and keeps firing 01's slot as three
  // 0xFF bytes.
  EXPECT_EQ(zarizeni.cas(5), (std::array<unsigned char, 3>{0x00, 0x05, 0x00}));
  EXPECT_EQ(zarizeni.cas(1), (std::array<unsigned char, 3>{0xFF, 0xFF, 0xFF}));
  // An upload only reads the table.
  ocekavatNezmenenouTabulku();
  ocekavatKonec();
}

// Wrong acknowledgements per row: the row is sent again up to ten times, the count starts
// again for the next row, and the eleventh wrong answer ends the upload.
struct OpakovaniCase {
  const char* name;
  std::vector<std::pair<int, int>> spatne;  // row index, wrong answers in a row
  const char* napoveda;                     // nullptr: the retry-limit failure
  int odeslano;
};

class OpakovaniTest : public PrenosDatTest, public ::testing::WithParamInterface<OpakovaniCase> {};

TEST_P(OpakovaniTest, RepeatsRowsUpToTheLimit) {
  // Counts the frames sent for each row, spoiling the first answers as the case says.
  std::map<int, int> poslano;
  port.device = [this, &poslano](const QByteArray& ramec) {
    // Byte 1 of the frame is the firing number, and 25 stands for row 0, as in the requests.
    int radek = static_cast<unsigned char>(ramec[1]);
    if (radek == 25) radek = 0;
    int& kolikrat = poslano[radek];
    ++kolikrat;
    QByteArray odpoved = zarizeni.odpovedet(ramec);
    for (auto [r, spatnych] : GetParam().spatne)
      if (r == radek && kolikrat <= spatnych) odpoved[4] = static_cast<char>(odpoved[4] ^ 1);
    return odpoved;
  };
  if (!GetParam().napoveda)
    ocekavatZpravu(QStringLiteral("Při ukládání dat s odpaly došlo k chybě - byl překročen limit "
                                  "opakování odesílání jednoho odpalu (10) !"),
                   kTitulekChyby);
  ASSERT_TRUE(zahajit(SmerUlozeni));
  dobehnout();
  EXPECT_EQ(static_cast<int>(port.written.size()), GetParam().odeslano);
  EXPECT_EQ(okno.napoveda, GetParam().napoveda
                               ? QString::fromUtf8(GetParam().napoveda)
                               : QStringLiteral("Při komunikaci došlo k neočekávané chybě !"));
  ocekavatNezmenenouTabulku();
  ocekavatKonec();
}

// Frames sent are 25 plus one per repeat: 27, 35 and 45 for 2, 10 and 20 repeats. With eleven
// wrong answers, rows 0 to 3 go once and row 4 eleven times, so 4 + 11 = 15 frames, and nothing
// follows.
INSTANTIATE_TEST_SUITE_P(
    Opakovani, OpakovaniTest,
    ::testing::Values(OpakovaniCase{"two_rows_repeated_once",
                                    {{3, 1}, {17, 1}},
                                    "Program byl úspěšně odeslán do odpalovacího zařízení DVX09 "
                                    "(opakováno přenosů: 2) !",
                                    27},
                      OpakovaniCase{"ten_wrong_then_right",
                                    {{4, 10}},
                                    "Program byl úspěšně odeslán do odpalovacího zařízení DVX09 "
                                    "(opakováno přenosů: 10) !",
                                    35},
                      OpakovaniCase{"count_starts_again_for_next_row",
                                    {{6, 10}, {7, 10}},
                                    "Program byl úspěšně odeslán do odpalovacího zařízení DVX09 "
                                    "(opakováno přenosů: 20) !",
                                    45},
                      OpakovaniCase{"eleven_wrong", {{4, 11}}, nullptr, 4 + 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrenosDatTest, OverlongAcknowledgementIsRepeated) {
  // The second acknowledgement gets an extra byte, so row 1 has to be sent again.
  zarizeni.upravit = [](int k, QByteArray odpoved) { return k == 2 ? odpoved + "\x01" : odpoved; };
  ASSERT_TRUE(zahajit(SmerUlozeni));
  dobehnout();
  EXPECT_EQ(port.written.size(), 26u);
  // The repeat is the very same frame as the first send of row 1.
  EXPECT_EQ(port.written[1], port.written[2]);
  EXPECT_EQ(okno.napoveda, QStringLiteral("Program byl úspěšně odeslán do odpalovacího zařízení "
                                          "DVX09 (opakováno přenosů: 1) !"));
}

// Silence and a reply one byte short both wait out the limit: time-out 2 s is 200 ticks,
// counted from the tick that sent the request.
struct LimitCase {
  const char* name;
  int smer;
  int bajtu;  // how much of the first reply arrives
  const char* zprava;
};

class CasovyLimitTest : public PrenosDatTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(CasovyLimitTest, EndsAfterExactlyLimitTicks) {
  const int bajtu = GetParam().bajtu;
  // The reply is cut to bajtu bytes: 0 means silence, and 5 is one byte short of a full six-byte
  // reply.
  zarizeni.upravit = [bajtu](int, QByteArray odpoved) { return odpoved.left(bajtu); };
  ASSERT_TRUE(zahajit(GetParam().smer));
  // Tick 1 sends the first request.
  tikatDokud([this] { return !port.written.empty(); });
  // Ticks 2 to 199 must pass without any message.
  for (int tik = 2; tik <= 199; ++tik) {
    prenos.tik();
    port.deliver();
  }
  EXPECT_TRUE(platform.zpravy.shown().empty());
  ocekavatZpravu(QString::fromUtf8(GetParam().zprava), kTitulekLimitu);
  // Tick 200 reaches the limit and shows the single time-out box.
  prenos.tik();
  EXPECT_EQ(platform.zpravy.shown().size(), 1u);
  EXPECT_EQ(okno.napoveda, QStringLiteral("Časový limit vypršel !"));
  EXPECT_GE(okno.udalosti, 1);  // pending events ran between the two closing attempts
  ocekavatNezmenenouTabulku();
  ocekavatKonec();
}

INSTANTIATE_TEST_SUITE_P(
    Limity, CasovyLimitTest,
    ::testing::Values(
        LimitCase{"silent_download", SmerNacteni, 0,
                  "Při načítání dat s odpaly vypršel časový limit a program nedostal od zařízení "
                  "požadovanou odpověď !"},
        LimitCase{"five_bytes_download", SmerNacteni, 5,
                  "Při načítání dat s odpaly vypršel časový limit a program nedostal od zařízení "
                  "požadovanou odpověď !"},
        LimitCase{"silent_upload", SmerUlozeni, 0,
                  "Při ukládání dat s odpaly vypršel časový limit a program nedostal od zařízení "
                  "požadovanou odpověď !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrenosDatTest, LastReplyJustBeforeTheLimitIsNotFollowedByATimeOut) {
  // A one-second time-out gives a limit of 100 ticks.
  modul.konfigurace[Polozka::Timeout].current = QStringLiteral("1");  // 100 ticks
  ASSERT_TRUE(zahajit(SmerNacteni));
  for (;;) {
    prenos.tik();
    // The loop stops right after the 25th request is written and before delivery, so that
    // request's reply is still held back.
    if (port.written.size() == 25) break;
    port.deliver();
  }
  // The request tick counts 1; the reply lands after the 98th, is taken on the 99th, and
  // the 100th completes the download.
  for (int tik = 2; tik <= 98; ++tik) prenos.tik();
  port.deliver();
  dobehnout();
  EXPECT_EQ(okno.napoveda,
            QStringLiteral("Program byl z odpalovacího zařízení DVX09 úspěšně načten !"));
  // Row 24 holds number 24 only if the last reply was taken and the download committed.
  EXPECT_EQ(modul.odpaly[24].number.live, QStringLiteral("24"));
  ocekavatKonec();
}

TEST_F(PrenosDatTest, CancelDuringUploadClosesThePort) {
  ASSERT_TRUE(zahajit(SmerUlozeni));
  // The upload is cancelled midway, after twelve rows were sent.
  tikatDokud([this] { return port.written.size() == 12; });
  platform.zpravy.expect(Answer::Ok, [this](const MessageBox& box) {
    EXPECT_EQ(box.text,
              QStringLiteral("Komunikace byla přerušena uživatelem, přenos nebyl dokončen !"));
    EXPECT_EQ(box.title, TitulekZpravy(QStringLiteral(" - komunikace přerušena !")));
    EXPECT_EQ(box.icon, MessageBox::Icon::Exclamation);
    // By the time the box shows, the port is already closed and the timer stopped.
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(okno.casovac);
  });
  prenos.storno();
  EXPECT_EQ(okno.napoveda, QStringLiteral("Komunikace přerušena, přenos nebyl dokončen !"));
  prenos.storno();  // a second click while the window goes away reports nothing more
  // The timer is already stopped, so no further tick runs and nothing more is written.
  EXPECT_EQ(dobehnout(), 0);
  EXPECT_EQ(port.written.size(), 12u);
  ocekavatNezmenenouTabulku();
  ocekavatKonec();
}

TEST_F(PrenosDatTest, CancelAfterTheTransferHasEndedReportsNothing) {
  ASSERT_TRUE(zahajit(SmerNacteni));
  // Once StavPrenosu reaches 100, a cancel must leave the success hint and show no box.
  tikatDokud([this] { return prenos.StavPrenosu() == 100; });
  prenos.storno();
  dobehnout();
  EXPECT_EQ(okno.napoveda,
            QStringLiteral("Program byl z odpalovacího zařízení DVX09 úspěšně načten !"));
  ocekavatKonec();
}

TEST_F(PrenosDatTest, PortTakenSinceThePortTestIsReportedAndNothingStarts) {
  // Port 3 in the configuration yields COM3 in the message and the path UmisteniPortu gives for 3.
  modul.konfigurace[Polozka::Port].current = QStringLiteral("3");
  port.openSucceeds = false;
  platform.zpravy.expectBox(QStringLiteral("Při inicializaci sériového portu COM3 došlo k chybě. "
                                           "Vyberte prosím v konfiguraci jiný port !"),
                            TitulekZpravy(QStringLiteral(" - chyba při inicializaci portu !")),
                            Answer::Ok);
  EXPECT_FALSE(zahajit(SmerNacteni));
  EXPECT_EQ(port.portName, UmisteniPortu(3, platform.adresar));
  EXPECT_FALSE(prenos.casovacBezi());
  // Nothing was started, so the hint was never set.
  EXPECT_TRUE(okno.napoveda.isEmpty());
  EXPECT_EQ(dobehnout(), 0);
  EXPECT_TRUE(platform.zpravy.allAnswered());
}

TEST_F(PrenosDatTest, RefusedDeviceAddsTheGroupToThePortMessage) {
  port.openSucceeds = false;
  // A known refusal appends the device path and its group after a carriage return.
  port.denied = PortAccessDenied{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("dialout")};
  platform.zpravy.expectBox(
      QStringLiteral("Při inicializaci sériového portu COM1 došlo k chybě. Vyberte prosím "
                     "v konfiguraci jiný port !\rPřístup k zařízení \"/dev/ttyUSB0\" byl "
                     "odepřen - uživatel musí být členem skupiny \"dialout\", které zařízení "
                     "patří, a po přidání do skupiny se musí odhlásit a znovu přihlásit !"),
      TitulekZpravy(QStringLiteral(" - chyba při inicializaci portu !")), Answer::Ok);
  EXPECT_FALSE(zahajit(SmerUlozeni));
  EXPECT_TRUE(platform.zpravy.allAnswered());
}

TEST_F(PrenosDatTest, PortHeldByAnotherProgramSaysSoAfterThePortMessage) {
  port.openSucceeds = false;
  // A known holder appends the device and the holder's description after a carriage return.
  port.heldBy = PortBusy{QStringLiteral("/dev/ttyACM0"), QStringLiteral("minicom, PID 4321")};
  platform.zpravy.expectBox(
      QStringLiteral("Při inicializaci sériového portu COM1 došlo k chybě. Vyberte prosím "
                     "v konfiguraci jiný port !\rZařízení \"/dev/ttyACM0\" právě používá jiný "
                     "program (minicom, PID 4321) - ukončete ho nebo v něm port zavřete a "
                     "zkuste to znovu !"),
      TitulekZpravy(QStringLiteral(" - chyba při inicializaci portu !")), Answer::Ok);
  EXPECT_FALSE(zahajit(SmerNacteni));
  EXPECT_TRUE(platform.zpravy.allAnswered());
}

TEST_F(PrenosDatTest, UnpluggedAdapterEndsInOneTimeOutWithTableUntouched) {
  ASSERT_TRUE(zahajit(SmerNacteni));
  tikatDokud([this] { return port.written.size() == 6; });
  port.unplug();
  EXPECT_FALSE(port.isOpen());
  // A second report of the same unplug must not close the port again or add a box.
  port.unplug();  // reported again by the system
  ocekavatZpravu(kZpravaLimituNacteni, kTitulekLimitu);
  dobehnout();
  EXPECT_EQ(platform.zpravy.shown().size(), 1u);
  // The port is closed exactly once, despite the two unplug reports.
  EXPECT_EQ(port.closed, 1);
  EXPECT_EQ(port.written.size(), 6u);
  ocekavatNezmenenouTabulku();
  ocekavatKonec();
}

// A verification reads the device like a download; the received program goes to the
// caller and the table on the screen stays exactly as it was.
TEST_F(PrenosDatTest, VerificationReadsTheDeviceAndLeavesTheTableAsItWas) {
  // Device slot 25 holds the sequence interval and is read back as program index 0.
  zarizeni.nastavit(25, "001000");
  zarizeni.nastavit(5, "000500");
  zarizeni.nastavit(7, "123007");
  ASSERT_TRUE(zahajit(SmerOvereni));
  EXPECT_EQ(okno.napoveda, QStringLiteral("Probíhá ověřování programu v odpalovacím zařízení ..."));
  EXPECT_EQ(okno.prubeh[0].operace, QStringLiteral("Ověřuji odpal číslo 1 z 25 ..."));
  EXPECT_EQ(okno.prubeh[0].kompletnost, QStringLiteral("0 %"));
  dobehnout();

  ASSERT_EQ(port.written.size(), 25u);
  // Verification sends the same read requests as a download, number 25 first and 24 last.
  EXPECT_EQ(port.written[0], QByteArray::fromHex("02190000001b"));
  EXPECT_EQ(port.written[24], QByteArray::fromHex("02180000001a"));
  ASSERT_EQ(okno.prubeh.size(), 26u);
  for (int n = 1; n <= 25; ++n) {
    EXPECT_EQ(okno.prubeh[n].operace, QStringLiteral("Ověřuji odpal číslo %1 z 25 ...").arg(n));
    EXPECT_EQ(okno.prubeh[n].kompletnost, QStringLiteral("%1 %").arg(n * 4));
  }
  // The outcome is the comparison's, which the caller reports.
  EXPECT_EQ(okno.napoveda, QStringLiteral("Probíhá ověřování programu v odpalovacím zařízení ..."));

  ASSERT_TRUE(prenos.prijatyProgram());
  const ProgramPodleCisel& program = *prenos.prijatyProgram();
  EXPECT_EQ(program[0], QStringLiteral("001000"));
  EXPECT_EQ(program[5], QStringLiteral("000500"));
  EXPECT_EQ(program[7], QStringLiteral("123005"));
  EXPECT_EQ(program[3], QStringLiteral("------"));
  ocekavatNezmenenouTabulku();
  ocekavatPrazdnePripravene();
  ocekavatKonec();
}

// Uploaded at 00:00:00, a firing comes back without a time: it will not fire.
TEST_F(PrenosDatTest, FiringUploadedAtZeroIsReportedAsADifference) {
  // A zero time is uploaded on row 10, and the verification that follows reports firing 10 with no
  // time on the device.
  modul.odpaly[10].time.live = QStringLiteral("000000");
  ASSERT_TRUE(zahajit(SmerUlozeni));
  dobehnout();

  // A second transfer object runs the verification on the same port and fake device, so the device
  // keeps what the upload stored.
  PrenosDat overeni{modul, port, platform.zpravy, okno};
  modul.SmerPrenosu = SmerOvereni;
  ASSERT_TRUE(overeni.zahajit(platform.adresar));
  while (overeni.casovacBezi()) {
    overeni.tik();
    port.deliver();
  }
  ASSERT_TRUE(overeni.prijatyProgram());
  const VysledekOvereni vysledek = VyhodnotitOvereni(modul.odpaly, *overeni.prijatyProgram());
  ASSERT_EQ(vysledek.rozdily.size(), 1u);
  EXPECT_EQ(TextRozdilu(vysledek.rozdily[0]),
            QStringLiteral("10: obrazovka 00:00:00, zařízení --:--:--"));
}

// Every other ending of a verification: a message with "Při ověřování" where the
// transfer words one, no program for the caller, the table and the staging empty.
enum class KonecOvereni { SpatnySoucet, Ticho, Storno, ObsazenyPort };

struct KonecOvereniCase {
  const char* name;
  KonecOvereni konec;
  const char* zprava;
  const char* titulek;
};
// Prints the case name in failure output.
void PrintTo(const KonecOvereniCase& c, std::ostream* os) { *os << c.name; }

class KonecOvereniTest : public PrenosDatTest,
                         public ::testing::WithParamInterface<KonecOvereniCase> {};

TEST_P(KonecOvereniTest, GivesNoProgramAndLeavesTheTable) {
  const KonecOvereni konec = GetParam().konec;
  if (konec == KonecOvereni::SpatnySoucet)
    zarizeni.upravit = [](int k, QByteArray odpoved) {
      if (k == 10) odpoved[5] = static_cast<char>(odpoved[5] + 1);
      return odpoved;
    };
  if (konec == KonecOvereni::Ticho)
    zarizeni.upravit = [](int k, QByteArray odpoved) { return k < 4 ? odpoved : QByteArray(); };
  // The open fails, so zahajit returns false and nothing is sent.
  if (konec == KonecOvereni::ObsazenyPort) port.openSucceeds = false;
  platform.zpravy.expectBox(QString::fromUtf8(GetParam().zprava),
                            TitulekZpravy(QString::fromUtf8(GetParam().titulek)), Answer::Ok);

  // Only the busy port keeps the verification from starting.
  EXPECT_EQ(zahajit(SmerOvereni), konec != KonecOvereni::ObsazenyPort);
  if (konec == KonecOvereni::Storno) {
    tikatDokud([this] { return port.written.size() == 12; });
    prenos.storno();
  }
  dobehnout();

  // None of these endings gives the caller a received program.
  EXPECT_FALSE(prenos.prijatyProgram());
  EXPECT_FALSE(prenos.casovacBezi());
  EXPECT_FALSE(port.isOpen());
  EXPECT_TRUE(platform.zpravy.allAnswered());
  ocekavatNezmenenouTabulku();
  ocekavatPrazdnePripravene();
}

INSTANTIATE_TEST_SUITE_P(
    Konce, KonecOvereniTest,
    ::testing::Values(
        KonecOvereniCase{"bad_checksum", KonecOvereni::SpatnySoucet,
                         "Při ověřování dat s odpaly došlo k chybě - byl vrácen řetězec s "
                         "neplatným kontrolním součtem !",
                         " - došlo k chybě při komunikaci !"},
        KonecOvereniCase{"silent_device", KonecOvereni::Ticho,
                         "Při ověřování dat s odpaly vypršel časový limit a program nedostal od "
                         "zařízení požadovanou odpověď !",
                         " - časový limit vypršel !"},
        KonecOvereniCase{"cancelled", KonecOvereni::Storno,
                         "Komunikace byla přerušena uživatelem, přenos nebyl dokončen !",
                         " - komunikace přerušena !"},
        KonecOvereniCase{"port_taken", KonecOvereni::ObsazenyPort,
                         "Při inicializaci sériového portu COM1 došlo k chybě. Vyberte prosím v "
                         "konfiguraci jiný port !",
                         " - chyba při inicializaci portu !"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
