/*
 * Drives the main window's open and save commands through a FakePlatform that scripts file
 * dialogs, message boxes, list choices and file-system faults in its temporary directory. The
 * fixture starts from default rows and configuration with the display grid drawn. Its helpers
 * write and read files, list the directory, summarize the rows as "number=time" and check a time
 * readout glyph by glyph on the canvas. Each test queues the answers and the boxes it expects
 * before it clicks. It then checks the rows, the saved bytes, the directory listing and the
 * screen.
 */
#include "app/HlavniOkno.h"
#include "display/Geometrie.h"
#include "files/FormatProgramu.h"
#include "support/FakePlatform.h"
#include "support/ObrazNaPlatne.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Every box and list title starts with this text.
const QString kTitulek = QStringLiteral("Vovidaridid DVX09");
// %1 takes the application error code: 101, 103 and 114 appear in these tests.
const QString kRadekChybyAplikace = QStringLiteral(
    "Kód chyby: %1 (\"Chyba definovaná aplikací nebo objektem\" v modulu \"ProgramatorDVX09\")");
const QString kRadekChybyDisku = QStringLiteral(
    "Kód chyby: 28 (\"Na zařízení není volné místo\" v modulu \"ProgramatorDVX09\")");

// 25 lines of a program: item 3 at 00:05:00, item 1 at 00:10:00, the rest as given.
QByteArray programovySoubor(const QByteArray& polozka5 = "05:--:--:--") {
  // Each line is 13 bytes, so a whole file is 325 bytes, and left(24 * 13) cuts it just before
  // item 24.
  QByteArray obsah = "00:01:30:00\r\n01:00:10:00\r\n02:--:--:--\r\n03:00:05:00\r\n04:--:--:--\r\n";
  // The given line replaces item 5, so an edge case lands on a known item.
  obsah += polozka5 + "\r\n";
  for (int k = 6; k < 25; ++k)
    obsah += QByteArray::number(k).rightJustified(2, '0') + ":--:--:--\r\n";
  return obsah;
}

class PrikazyProgramuTest : public ::testing::Test {
 protected:
  // The state start-up leaves, without reading the configuration file: these commands do
  // not depend on it.
  void SetUp() override {
    // The rows and the configuration are set before the display is prepared from the module.
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    okno.displej().VykreslitMrizku();
    okno.displej().NastavitZnakovouSadu(modul);
  }

  QString cesta(const QString& name = QStringLiteral("program.d09")) const {
    return QDir(platform.tempDir.path()).filePath(name);
  }
  void zapsat(const QByteArray& obsah, const QString& name = QStringLiteral("program.d09")) {
    QFile soubor(cesta(name));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
  }
  QByteArray precist(const QString& name = QStringLiteral("program.d09")) const {
    QFile soubor(cesta(name));
    // A marker instead of an empty array, so a missing file shows up plainly when compared.
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<missing>");
  }
  QStringList souboryVAdresari() const {
    // Hidden files are listed too, so a temporary file left by a failed save would show up.
    return QDir(platform.tempDir.path()).entryList(QDir::Files | QDir::Hidden);
  }
  QStringList zobrazeneOdpaly() const {
    QStringList radky;
    // Goes in display order, so sorting shows up as a different list.
    for (const RadekOdpalu& r : modul.odpaly) radky.append(r.number.live + '=' + r.time.live);
    return radky;
  }
  // Whether the readout at `pozice` shows `cas` (mmssdd, or "------").
  bool ukazuje(int pozice, const QString& cas) {
    const Canvas& platno =
        pozice == 0 ? okno.displej().PlatnoSekvence() : okno.displej().PlatnoHlavni();
    const ZnakovaSada& ikonky = okno.displej().PracovniIkonky();
    // For each of the six characters, a dash glyph or a digit glyph must appear at the time's
    // start, moved by that character's offset.
    for (int k = 1; k <= 6; ++k) {
      const QChar znak = cas[k - 1];
      const QImage& obrazek =
          znak == QLatin1Char('-') ? ikonky.pomlcka() : ikonky.cislice(znak.digitValue());
      if (!platnoUkazuje(platno,
                         Geometrie::zacatekCasu(pozice) + QPoint(Geometrie::posunZnaku(k), 0),
                         obrazek))
        return false;
    }
    return true;
  }
  // The boxes of a table refused for a firing number the device lacks: the retry is
  // declined, and the final notice says the program was not loaded.
  void ocekavatOdmitnutiCisla(const QString& soubor, int radek, const char* cislo) {
    // Two boxes in order: the refusal, whose retry is answered No, and then the notice that
    // nothing was loaded.
    platform.zpravy.expectBox(
        QStringLiteral("Došlo k chybě při načítání souboru \"") + cesta(soubor) +
            QStringLiteral("\" na řádku %1 - neznámé číslo odpalu \"%2\" (dovoleno je 1 až 24 "
                           "nebo SQ) !\r")
                .arg(radek)
                .arg(QLatin1String(cislo)) +
            kRadekChybyAplikace.arg(114) +
            QStringLiteral("\rChcete zkusit otevřít tento soubor znovu ?"),
        kTitulek + QStringLiteral(" - chyba při načítání souboru"), Answer::No);
    platform.zpravy.expectBox(
        QStringLiteral("Při načítání programu došlo k chybě a program nebyl načten !"),
        kTitulek + QStringLiteral(" - program nebyl načten"), Answer::Ok);
  }
  // Opening goes through the button and saving through the menu, while
  // CancelledDialogsChangeNothing uses the other two routes.
  void otevrit() { okno.TlacitkoNahratZDisku()->click(); }
  void ulozit() { okno.MenuUlozitNaDisk()->trigger(); }

  FakePlatform platform;
  HlavniModul modul;
  // Members are built in declaration order, so platform and modul exist before okno takes them.
  HlavniOkno okno{modul, platform.prostredi()};
};

TEST_F(PrikazyProgramuTest, CancelledDialogsChangeNothing) {
  const QStringList predtim = zobrazeneOdpaly();
  const QStringList soubory = souboryVAdresari();
  // An empty optional stands for a dialog closed without choosing a file.
  platform.dialogySouboru.expectOpen(std::nullopt);
  okno.MenuOtevritZDisku()->trigger();
  platform.dialogySouboru.expectSave(std::nullopt);
  okno.TlacitkoUlozitNaDisk()->click();

  EXPECT_EQ(zobrazeneOdpaly(), predtim);
  EXPECT_EQ(souboryVAdresari(), soubory);
  const auto& shown = platform.dialogySouboru.shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, QStringLiteral("Vyberte program k načtení ..."));
  EXPECT_EQ(shown[1].title, QStringLiteral("Uložit program jako ..."));
  // Open and save offer the same filter, with program files and CSV tables.
  EXPECT_EQ(shown[0].filter,
            QStringLiteral("Program DVX09  (*.d09) |*.d09|Tabulka CSV (*.csv)|*.csv"));
  EXPECT_EQ(shown[1].filter, shown[0].filter);
}

TEST_F(PrikazyProgramuTest, AnOpenEditIsSettledBeforeAnyDialog) {
  // With this setting, a pending edit makes each command ask first: No keeps the edit and ends the
  // command, and Yes throws the edit away.
  modul.konfigurace[Polozka::RusitZmeny].current = QStringLiteral("0");
  okno.stav().VybranaPozice = 3;
  okno.stav().EditovanaHodnota = QStringLiteral("1122--");
  // Staying in the edit ends either command before its dialog.
  platform.zpravy.expect(Answer::No);
  otevrit();
  platform.zpravy.expect(Answer::No);
  ulozit();
  // The edit is still open after both refusals.
  EXPECT_EQ(okno.stav().VybranaPozice, 3);

  platform.zpravy.expect(Answer::Yes);  // throw the edit away
  platform.dialogySouboru.expectSave(std::nullopt);
  ulozit();
  // Discarding clears the selection and leaves row 3's time at its default dashes; the save dialog
  // then opens and is cancelled.
  EXPECT_EQ(okno.stav().VybranaPozice, ZadnaPozice);
  EXPECT_EQ(modul.odpaly[3].time.live, QStringLiteral("------"));
}

TEST_F(PrikazyProgramuTest, OpeningFailuresNameTheirStageAndLeaveTheProgram) {
  struct Pripad {
    const char* name;
    std::function<void()> pripravit;
    QString text;
    QString pripona;
  };
  const QString otazka = QStringLiteral("\rChcete zkusit otevřít tento soubor znovu ?");
  // One failure at each stage: the open itself fails with disk error 28, a file one item short
  // stops at item 24 with code 62, and a wrong item number fails the check with code 101.
  const Pripad pripady[] = {
      {"opening", [&] { platform.soubory.failOpenForReading = true; },
       QStringLiteral("Došlo k chybě při otevírání souboru \"") + cesta() +
           QStringLiteral("\" !\r") + kRadekChybyDisku + otazka,
       QStringLiteral(" - chyba při otevírání souboru")},
      {"reading", [&] { zapsat(programovySoubor().left(24 * 13)); },
       QStringLiteral("Došlo k chybě při načítání položky číslo 24 - položka v souboru zcela "
                      "chybí !\rKód chyby: 62 (\"Čtení za koncem souboru\" v modulu "
                      "\"ProgramatorDVX09\")") +
           otazka,
       QStringLiteral(" - chyba při načítání souboru")},
      {"checking", [&] { zapsat(programovySoubor("06:01:02:05")); },
       QStringLiteral("Došlo k chybě při načítání položky číslo 5 - číslo položky je neplatné "
                      "(\"06\" místo \"05\") !\r") +
           kRadekChybyAplikace.arg(101) + otazka,
       QStringLiteral(" - chyba při načítání souboru")},
  };
  // A time that differs from the defaults, so a partial load would change the summary.
  modul.odpaly[0].time.live = QStringLiteral("000500");
  const QStringList predtim = zobrazeneOdpaly();
  for (const Pripad& pripad : pripady) {
    SCOPED_TRACE(pripad.name);
    // The first case sets this flag, so each pass clears it before preparing its own fault.
    platform.soubory.failOpenForReading = false;
    pripad.pripravit();
    platform.dialogySouboru.expectOpen(cesta());
    platform.zpravy.expect(Answer::No, [&](const MessageBox& box) {
      EXPECT_EQ(box.text.toStdString(), pripad.text.toStdString());
      EXPECT_EQ(box.title, kTitulek + pripad.pripona);
      EXPECT_EQ(box.buttons, MessageBox::Buttons::YesNo);
      EXPECT_EQ(box.icon, MessageBox::Icon::Exclamation);
    });
    platform.zpravy.expect(Answer::Ok, [&](const MessageBox& box) {
      EXPECT_EQ(box.text,
                QStringLiteral("Při načítání programu došlo k chybě a program nebyl načten !"));
      EXPECT_EQ(box.title, kTitulek + QStringLiteral(" - program nebyl načten"));
      EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);
      EXPECT_EQ(box.icon, MessageBox::Icon::Information);
    });
    otevrit();
    // Every queued answer must have been used, which means no box is left over or missing.
    EXPECT_TRUE(platform.zpravy.allAnswered());
    EXPECT_EQ(zobrazeneOdpaly(), predtim);
    // Whatever the outcome, the busy indicator must be released as often as it was raised.
    EXPECT_EQ(platform.busy.depth, 0);
  }
}

TEST_F(PrikazyProgramuTest, RetryReadsTheSameFileAgainAfterItWasFixed) {
  // Item 5 has 60 in its seconds field, which fails the check with code 103.
  zapsat(programovySoubor("05:12:60:00"));
  platform.dialogySouboru.expectOpen(cesta());
  // The callback runs while the box is shown, so the file is fixed before Yes makes the command
  // read it again.
  platform.zpravy.expect(Answer::Yes, [&](const MessageBox& box) {
    EXPECT_TRUE(box.text.startsWith(QStringLiteral(
        "Došlo k chybě při načítání položky číslo 5 - syntaxe časového údaje je chybná !\r")));
    EXPECT_TRUE(box.text.contains(kRadekChybyAplikace.arg(103)));
    zapsat(programovySoubor("05:12:30:00"));
  });
  otevrit();

  // The retry reads the same path again, without a second file dialog.
  EXPECT_EQ(platform.dialogySouboru.shown().size(), 1u);
  for (int i = 0; i < PocetRadku; ++i) {
    EXPECT_EQ(modul.odpaly[i].number.live.toInt(), i);
    // After a successful load, staging is emptied again and the values are live.
    EXPECT_TRUE(modul.odpaly[i].number.staging.isEmpty());
    EXPECT_TRUE(modul.odpaly[i].time.staging.isEmpty());
  }
  EXPECT_EQ(modul.odpaly[0].time.live, QStringLiteral("013000"));
  // "05:12:30:00" becomes 123000.
  EXPECT_EQ(modul.odpaly[5].time.live, QStringLiteral("123000"));
  EXPECT_EQ(modul.odpaly[3].time.live, QStringLiteral("000500"));
}

TEST_F(PrikazyProgramuTest, OverwriteQuestionNoShowsTheDialogAgain) {
  // An existing file makes saving ask whether to overwrite it.
  zapsat("previous program");
  platform.dialogySouboru.expectSave(cesta());
  platform.zpravy.expectBox(QStringLiteral("Soubor \"") + cesta() +
                                QStringLiteral("\" již existuje - chcete jej přepsat ?"),
                            kTitulek + QStringLiteral(" - přepsat existující soubor ?"),
                            Answer::No);
  // No returns to the save dialog; cancelling it leaves the old content in place.
  platform.dialogySouboru.expectSave(std::nullopt);
  ulozit();
  EXPECT_EQ(precist(), "previous program");
  EXPECT_EQ(platform.zpravy.shown().front().icon, MessageBox::Icon::Question);

  // A second round: No brings the dialog back, and Yes on the next question overwrites the file
  // with the program.
  platform.dialogySouboru.expectSave(cesta());
  platform.zpravy.expect(Answer::No);
  platform.dialogySouboru.expectSave(cesta());
  platform.zpravy.expect(Answer::Yes);
  ulozit();
  EXPECT_TRUE(precist().startsWith("00:00:00:00\r\n01:--:--:--\r\n"));
}

TEST_F(PrikazyProgramuTest, FailedSaveKeepsThePreviousFileAndLeavesNoPartialOne) {
  struct Pripad {
    const char* name;
    std::function<void()> poruchu;
    QString text;
  };
  const QString soubor = QStringLiteral("\"") + cesta() + QStringLiteral("\" !\r");
  // Faults at creating the file, during writing and at the final replacement; every stage uses the
  // same box title but its own text.
  const Pripad pripady[] = {
      {"creating", [&] { platform.soubory.failOpenForWriting = true; },
       QStringLiteral("Došlo k chybě při vytváření souboru ") + soubor + kRadekChybyDisku +
           QStringLiteral("\rChcete zkusit vytvořit tento soubor znovu ?")},
      {"writing half-way", [&] { platform.soubory.failWriteNumber = 13; },
       QStringLiteral("Došlo k chybě při ukládání dat do souboru ") + soubor + kRadekChybyDisku +
           QStringLiteral("\rChcete to zkusit znovu ?")},
      {"replacing", [&] { platform.soubory.failCommit = true; },
       QStringLiteral("Došlo k chybě při ukládání dat do souboru ") + soubor + kRadekChybyDisku +
           QStringLiteral("\rChcete to zkusit znovu ?")},
  };
  zapsat("previous program");
  const QStringList soubory = souboryVAdresari();
  for (const Pripad& pripad : pripady) {
    SCOPED_TRACE(pripad.name);
    // A fresh fault set each pass, so an earlier fault does not carry over.
    platform.soubory = FaultyFileSystem{};
    pripad.poruchu();
    platform.dialogySouboru.expectSave(cesta());
    // The first box is the overwrite question.
    platform.zpravy.expect(Answer::Yes);  // overwrite
    platform.zpravy.expectBox(
        pripad.text, kTitulek + QStringLiteral(" - chyba při vytváření souboru"), Answer::No);
    platform.zpravy.expectBox(
        QStringLiteral("Při ukládání programu došlo k chybě a data nebyla uložena !"),
        kTitulek + QStringLiteral(" - program nebyl uložen"), Answer::Ok);
    ulozit();
    EXPECT_TRUE(platform.zpravy.allAnswered());
    EXPECT_EQ(precist(), "previous program");
    // The old file is unchanged and nothing new is left in the directory.
    EXPECT_EQ(souboryVAdresari(), soubory);
  }

  // Yes tries again from creating the file; once the fault is gone the save succeeds.
  platform.soubory = FaultyFileSystem{};
  platform.soubory.failWriteNumber = 13;
  platform.dialogySouboru.expectSave(cesta());
  platform.zpravy.expect(Answer::Yes);
  // The fault is removed while the retry box is shown, so Yes leads to a complete save.
  platform.zpravy.expect(Answer::Yes,
                         [&](const MessageBox&) { platform.soubory.failWriteNumber = 0; });
  ulozit();
  // 25 lines of 13 bytes: the whole program replaced the old file.
  EXPECT_EQ(precist().size(), 25 * 13);
  EXPECT_EQ(souboryVAdresari(), soubory);
}

TEST_F(PrikazyProgramuTest, ProgramSortedByTimeIsSavedByNumberAndOpensAgain) {
  // Display order by time with 03 before 01, then 01 takes 03's time: a stable re-sort
  // keeps 03 first, but the file lists them by number.
  modul.konfigurace[Polozka::Trideni].current = QStringLiteral("2");
  modul.odpaly[0].time.live = QStringLiteral("013000");
  modul.odpaly[1].time.live = QStringLiteral("001000");
  modul.odpaly[3].time.live = QStringLiteral("000500");
  modul.odpaly[24].time.live = QStringLiteral("995995");
  okno.SetriditAPrekreslit();
  for (RadekOdpalu& r : modul.odpaly)
    if (r.number.live == QLatin1String("01")) r.time.live = QStringLiteral("000500");
  okno.SetriditAPrekreslit();
  // After the re-sort, rows 1 and 2 hold numbers 03 and 01, which have equal times.
  ASSERT_EQ(modul.odpaly[1].number.live, QStringLiteral("03"));
  ASSERT_EQ(modul.odpaly[2].number.live, QStringLiteral("01"));
  const QStringList ulozene = zobrazeneOdpaly();

  platform.dialogySouboru.expectSave(cesta());
  ulozit();
  // 01 is written with the 00:05:00 it was given, and each line appears in number order.
  QByteArray ocekavany = "00:01:30:00\r\n01:00:05:00\r\n02:--:--:--\r\n03:00:05:00\r\n";
  for (int k = 4; k < 24; ++k)
    ocekavany += QByteArray::number(k).rightJustified(2, '0') + ":--:--:--\r\n";
  ocekavany += "24:99:59:95\r\n";
  EXPECT_EQ(precist(), ocekavany);
  // Saving does not reorder the rows on screen.
  EXPECT_EQ(zobrazeneOdpaly(), ulozene);

  NastavitVychoziOdpaly(modul.odpaly);
  platform.dialogySouboru.expectOpen(cesta());
  otevrit();
  QStringList ocekavane = ulozene;
  // After the load, 01 and 03 have equal times and now stand in number order.
  ocekavane.swapItemsAt(1, 2);  // equal times now stand in firing-number order
  EXPECT_EQ(zobrazeneOdpaly(), ocekavane);

  // By number, a save and an open reproduce every row as it was.
  modul.konfigurace[Polozka::Trideni].current = QStringLiteral("1");
  okno.SetriditAPrekreslit();
  const QStringList poCisle = zobrazeneOdpaly();
  platform.dialogySouboru.expectSave(cesta(QStringLiteral("druhy.d09")));
  ulozit();
  NastavitVychoziOdpaly(modul.odpaly);
  platform.dialogySouboru.expectOpen(cesta(QStringLiteral("druhy.d09")));
  otevrit();
  EXPECT_EQ(zobrazeneOdpaly(), poCisle);
}

TEST_F(PrikazyProgramuTest, TableOpensThroughTheCommandRoundedWithANoticeAndSavesAsATable) {
  // As a spreadsheet in Czech settings writes it: Windows-1250, semicolons, a decimal comma.
  zapsat(
      "\xC8\xEDslo odpalu;Popis;\xC8"
      "as\r\n"
      "SQ;;1,5\r\n"
      "3;Kulov\xE1 puma;0:05.00\r\n"
      "1;;00:10:00\r\n"
      "2;\"Kometa; zelen\xE1\";0:07.34\r\n",
      QStringLiteral("ohnostroj.csv"));
  // The sort setting is applied before the load, so the notice already sees the rows in time
  // order.
  modul.konfigurace[Polozka::Trideni].current = QStringLiteral("2");
  platform.dialogySouboru.expectOpen(cesta(QStringLiteral("ohnostroj.csv")));
  platform.zpravy.expect(Answer::Ok, [&](const MessageBox& box) {
    EXPECT_EQ(box.text, QStringLiteral("Některé časy v souboru \"") +
                            cesta(QStringLiteral("ohnostroj.csv")) +
                            QStringLiteral("\" nebyly v krocích po 0,05 s a byly zaokrouhleny:\r"
                                           "řádek 5, odpal 02: \"0:07.34\" → 00:07:35"));
    EXPECT_EQ(box.title, kTitulek + QStringLiteral(" - časy byly zaokrouhleny"));
    EXPECT_EQ(box.icon, MessageBox::Icon::Information);
    // The program is on screen when the notice shows, sorted by time.
    EXPECT_EQ(modul.odpaly[1].number.live, QStringLiteral("03"));
    // Position 2 is row 2, which after the sort holds 02.
    EXPECT_TRUE(ukazuje(2, QStringLiteral("000735")));
  });
  otevrit();
  EXPECT_TRUE(platform.zpravy.allAnswered());
  QStringList ocekavane{"00=000150", "03=000500", "02=000735", "01=001000"};
  // Numbers with no line in the table keep a row without a time.
  for (int k = 4; k < PocetRadku; ++k) ocekavane.append(CisloOdpalu(k) + QStringLiteral("=------"));
  EXPECT_EQ(zobrazeneOdpaly(), ocekavane);
  EXPECT_TRUE(ukazuje(0, QStringLiteral("000150")));
  EXPECT_TRUE(ukazuje(1, QStringLiteral("000500")));
  EXPECT_TRUE(ukazuje(3, QStringLiteral("001000")));
  EXPECT_TRUE(ukazuje(4, QStringLiteral("------")));

  // The effect names of the description column came along as notes.
  Poznamky poznamky;
  poznamky[3] = QStringLiteral("Kulová puma");
  poznamky[2] = QStringLiteral("Kometa; zelená");
  // The notes are keyed by firing number, not by the row where the line appeared.
  EXPECT_EQ(modul.poznamky, poznamky);

  // A .csv name makes saving write a table in the same layout that FormatCsvTest expects, in
  // number order.
  platform.dialogySouboru.expectSave(cesta(QStringLiteral("kopie.csv")));
  ulozit();
  QByteArray ocekavany = QStringLiteral(
                             "\uFEFFOdpal;Čas;Poznámka\r\nSQ;00:01.50;\r\n01;00:10.00;\r\n"
                             "02;00:07.35;\"Kometa; zelená\"\r\n03;00:05.00;Kulová puma\r\n")
                             .toUtf8();
  for (int k = 4; k < 25; ++k) ocekavany += CisloOdpalu(k).toLatin1() + ";;\r\n";
  EXPECT_EQ(precist(QStringLiteral("kopie.csv")), ocekavany);

  // Opened again, the saved table is the same program with the same notes, without a
  // notice.
  NastavitVychoziOdpaly(modul.odpaly);
  modul.poznamky = {};
  platform.dialogySouboru.expectOpen(cesta(QStringLiteral("kopie.csv")));
  otevrit();
  EXPECT_EQ(zobrazeneOdpaly(), ocekavane);
  EXPECT_EQ(modul.poznamky, poznamky);
}

TEST_F(PrikazyProgramuTest, ProgramFileConvertedToATableAndBackIsTheSameFile) {
  // The largest time the format allows, so the round trip does not lose it.
  const QByteArray puvodni = programovySoubor("05:99:59:95");
  zapsat(puvodni);
  platform.dialogySouboru.expectOpen(cesta());
  otevrit();
  platform.dialogySouboru.expectSave(cesta(QStringLiteral("PROGRAM.CSV")));
  ulozit();
  NastavitVychoziOdpaly(modul.odpaly);
  // The display is re-sorted after resetting the rows, so the next load starts from a plain
  // default state.
  okno.SetriditAPrekreslit();
  platform.dialogySouboru.expectOpen(cesta(QStringLiteral("PROGRAM.CSV")));
  otevrit();
  platform.dialogySouboru.expectSave(cesta(QStringLiteral("zpet.d09")));
  ulozit();
  // Going from a .d09 file to a table and back must give byte-for-byte the same file.
  EXPECT_EQ(precist(QStringLiteral("zpet.d09")), puvodni);
}

TEST_F(PrikazyProgramuTest, RefusedTableNamesTheFileAndTheLineAndLeavesTheProgram) {
  zapsat(
      "Odpal;\xC4\x8C"
      "as\r\n1;1.00\r\n25;2.00\r\n",
      QStringLiteral("chybny.csv"));
  const QStringList predtim = zobrazeneOdpaly();
  platform.dialogySouboru.expectOpen(cesta(QStringLiteral("chybny.csv")));
  ocekavatOdmitnutiCisla(QStringLiteral("chybny.csv"), 3, "25");
  otevrit();
  EXPECT_TRUE(platform.zpravy.allAnswered());
  // The row "1;1.00" before the bad line must not be applied either.
  EXPECT_EQ(zobrazeneOdpaly(), predtim);
  EXPECT_EQ(platform.zpravy.shown().front().icon, MessageBox::Icon::Exclamation);
}

// A show for three devices: the operator chooses the module in a list; Storno changes
// nothing; the chosen module's pin outside 1 to 24 is refused with its line.
TEST_F(PrikazyProgramuTest, ScriptOfSeveralModulesLoadsTheChosenOne) {
  // Three modules in one script: 1, 10-1 and B. Module 10-1 has two pins, at 1 s and 3 s.
  zapsat(
      "Event Time,Module,Pin,Effect Name\r\n"
      "0:02.00,1,1,Peony\r\n0:01.00,10-1,1,Comet\r\n0:03.00,10-1,2,Cake\r\n"
      "0:04.00,B,30,Mine\r\n",
      QStringLiteral("show.csv"));
  const QStringList predtim = zobrazeneOdpaly();
  platform.dialogySouboru.expectOpen(cesta(QStringLiteral("show.csv")));
  // An empty choice is the list cancelled, so nothing is loaded.
  platform.seznamy.expectChoice(std::nullopt);
  otevrit();
  ASSERT_EQ(platform.seznamy.shown().size(), 1u);
  const FakeListDialogs::Shown& seznam = platform.seznamy.shown().front();
  EXPECT_EQ(seznam.title, kTitulek + QStringLiteral(" - výběr modulu"));
  // Each list item gives the module's firing count and its earliest and latest time.
  EXPECT_EQ(seznam.items, (QStringList{QStringLiteral("Modul 1: 1 odpal, 00:02:00 až 00:02:00"),
                                       QStringLiteral("Modul 10-1: 2 odpaly, 00:01:00 až 00:03:00"),
                                       QStringLiteral("Modul B: 1 odpal, 00:04:00 až 00:04:00")}));
  EXPECT_EQ(zobrazeneOdpaly(), predtim);
  EXPECT_EQ(platform.busy.depth, 0);

  platform.dialogySouboru.expectOpen(cesta(QStringLiteral("show.csv")));
  // Choice 1 is the second item, module 10-1, whose pins 1 and 2 get 0:01 and 0:03.
  platform.seznamy.expectChoice(1);
  otevrit();
  QStringList ocekavane{"00=000000", "01=000100", "02=000300"};
  for (int k = 3; k < PocetRadku; ++k) ocekavane.append(CisloOdpalu(k) + QStringLiteral("=------"));
  EXPECT_EQ(zobrazeneOdpaly(), ocekavane);
  EXPECT_TRUE(ukazuje(2, QStringLiteral("000300")));

  platform.dialogySouboru.expectOpen(cesta(QStringLiteral("show.csv")));
  platform.seznamy.expectChoice(2);
  ocekavatOdmitnutiCisla(QStringLiteral("show.csv"), 5, "30");
  otevrit();
  EXPECT_TRUE(platform.zpravy.allAnswered());
  // The program loaded by the previous choice stays as it was.
  EXPECT_EQ(zobrazeneOdpaly(), ocekavane);
}

// One module loads as any table: no list.
TEST_F(PrikazyProgramuTest, ScriptOfOneModuleLoadsWithoutAList) {
  // A script with one module still loads its pins as numbers: pin 1 gets 0:02.
  zapsat("Rail,Pin,Time\r\n1,1,0:02.00\r\n", QStringLiteral("jeden.csv"));
  platform.dialogySouboru.expectOpen(cesta(QStringLiteral("jeden.csv")));
  otevrit();
  EXPECT_TRUE(platform.seznamy.shown().empty());
  EXPECT_EQ(modul.odpaly[1].time.live, QStringLiteral("000200"));
}

}  // namespace
