/*
 * Tests, in the real main window, which commands keep the firings' notes, which replace them from
 * a loaded script and which empty them: edits, sorts, saving, device transfers, the kinds of file
 * loads, a new program and a restart. A fake serial port answers through TestovaciZarizeni, so
 * uploads and downloads complete without hardware. Further tests follow a script's effect names
 * into the tooltip, the print-out and a saved table, and check that a tooltip follows the firing
 * number across sorts rather than the row.
 */
#include "app/HlavniOkno.h"
#include "device/TestovaciZarizeni.h"
#include "display/Canvas.h"
#include "display/Geometrie.h"
#include "platform/CanvasWidget.h"
#include "print/FormTisk.h"
#include "support/FakePlatform.h"
#include "support/ModalniOkno.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// The notes of a show script in the real window: which commands keep them, which replace
// or empty them, and the tooltip that shows them.
class PoznamkyOkna : public ::testing::Test {
 public:
  // The port hook is installed before the window exists, so any port the window opens later
  // answers through zarizeni; autoDeliver lets the replies arrive without the test pumping them.
  void SetUp() override {
    platform.porty.configure = [this](FakeSerialPort& port) {
      port.autoDeliver = true;
      port.device = [this](const QByteArray& ramec) { return zarizeni.odpovedet(ramec); };
    };
    okno = std::make_unique<HlavniOkno>(modul, platform.prostredi());
    okno->nacist();
    // Firing 9 gets the earlier time and firing 3 the later one, so a sort by time puts 9 at
    // position 1 and 3 at position 2, while a sort by number keeps them at 9 and 3.
    modul.odpaly[9].time.live = QStringLiteral("000100");
    modul.odpaly[3].time.live = QStringLiteral("000200");
    modul.poznamky[3] = QStringLiteral("Red peony 75mm");
    modul.poznamky[9] = QStringLiteral("Finále");
    // The table was written directly, so it is sorted and redrawn to make the canvas match the
    // module.
    okno->SetriditAPrekreslit();
  }
  // Hides any tooltip left by popisek so that it cannot carry over into the next test.
  void TearDown() override { QToolTip::hideText(); }

  QString cesta(const QString& jmeno) const {
    return QDir(platform.tempDir.path()).filePath(jmeno);
  }
  // Writes the file into the temporary folder, queues its path as the open dialog's answer, and
  // then loads it through the button, as the operator would.
  void otevrit(const QString& jmeno, const QByteArray& obsah) {
    QFile soubor(cesta(jmeno));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
    soubor.close();
    platform.dialogySouboru.expectOpen(cesta(jmeno));
    okno->TlacitkoNahratZDisku()->click();
  }
  void kliknout(int pozice) {
    CanvasWidget* platno = okno->PlatnoHlavni();
    QTest::mouseClick(platno, Qt::LeftButton, {},
                      Geometrie::bunka(pozice).center() + platno->contentsRect().topLeft());
  }
  // The tooltip the main canvas shows while the pointer rests on `pozice` (the centre of
  // its readout, or the point `bod` of the canvas); empty for none. A canvas with nothing to
  // say ignores the request, and Qt lets a tip shown before fade on its own.
  QString popisek(int pozice) { return popisekNaBode(Geometrie::bunka(pozice).center()); }
  // Sends the ToolTip help event Qt sends when the pointer rests, in both widget and global
  // coordinates. A tip counts only when the canvas accepted this event, so an earlier tip still
  // fading is not read as this one's.
  QString popisekNaBode(QPoint bod) {
    CanvasWidget* platno = okno->PlatnoHlavni();
    bod += platno->contentsRect().topLeft();
    QHelpEvent udalost(QEvent::ToolTip, bod, platno->mapToGlobal(bod));
    QApplication::sendEvent(platno, &udalost);
    return udalost.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  FakePlatform platform;
  HlavniModul modul;
  TestovaciZarizeni zarizeni;
  std::unique_ptr<HlavniOkno> okno;
};

// 25 lines of a valid program file.
QByteArray programovySoubor() {
  // Line k is firing k with the digit k mod 10 in its third field, for example k = 12 gives
  // 12:00:02:00.
  QByteArray obsah = "00:00:30:00\r\n";
  for (int k = 1; k < 25; ++k)
    obsah += QByteArray::number(k).rightJustified(2, '0') + ":00:0" + QByteArray::number(k % 10) +
             ":00\r\n";
  return obsah;
}

// Each entry runs one command on a fresh copy of the original notes and names the notes it must
// leave behind: the originals, none, or those read from the loaded file.
TEST_F(PoznamkyOkna, EditingSortingAndSavingKeepTheNotesEveryOtherLoadEmptiesThem) {
  const Poznamky puvodni = modul.poznamky;
  Poznamky zeSkriptu;
  zeSkriptu[2] = QStringLiteral("Gold willow");
  // A show for two devices: only the chosen module's names come along.
  const QByteArray kSkriptModulu =
      "Event Time,Module,Pin,Effect Name\r\n0:01.00,A,1,Peony\r\n0:02.00,B,1,Cake\r\n"
      "0:03.00,B,5,Comet\r\n";
  // What choosing index 1 in the module list must give: module B's effects at pins 1 and 5, and
  // nothing from module A.
  Poznamky zModulu;
  zModulu[1] = QStringLiteral("Cake");
  zModulu[5] = QStringLiteral("Comet");
  struct Prikaz {
    const char* name;
    std::function<void()> provest;
    Poznamky potom;
  };
  const Prikaz prikazy[] = {
      {"edit a time",
       [&] {
         kliknout(3);
         QTest::keyClicks(okno->PlatnoHlavni(), "000505");
         // The edit went on to the next readout; Esc ends it there.
         QTest::keyClick(okno->PlatnoHlavni(), Qt::Key_Escape);
       },
       puvodni},
      {"clear a firing",
       [&] {
         kliknout(9);
         QTest::keyClick(okno->PlatnoHlavni(), Qt::Key_Delete);
         QTest::keyClick(okno->PlatnoHlavni(), Qt::Key_Escape);
       },
       puvodni},
      {"sort by time", [&] { okno->VolbaCas()->click(); }, puvodni},
      {"sort by number", [&] { okno->VolbaCisloOdpalu()->click(); }, puvodni},
      {"save as a table",
       [&] {
         platform.dialogySouboru.expectSave(cesta(QStringLiteral("ulozeny.csv")));
         okno->TlacitkoUlozitNaDisk()->click();
       },
       puvodni},
      {"upload", [&] { okno->TlacitkoUliozitDoDVX09()->click(); }, puvodni},
      {"refused file",
       [&] {
         // A file with only the interval line is refused; one answer declines a retry and the
         // other acknowledges that nothing was loaded, so the notes stay.
         platform.zpravy.expect(Answer::No);  // no retry
         platform.zpravy.expect(Answer::Ok);  // the program was not loaded
         otevrit(QStringLiteral("vadny.d09"), "00:00:30:00\r\n");
       },
       puvodni},
      {"new program, No",
       [&] {
         // Declining the new-program question keeps the program and its notes.
         platform.zpravy.expect(Answer::No);
         okno->MenuNovyProgram()->trigger();
       },
       puvodni},
      {"new program",
       [&] {
         platform.zpravy.expect(Answer::Yes);
         okno->MenuNovyProgram()->trigger();
       },
       {}},
      {"open a *.d09 file",
       [&] { otevrit(QStringLiteral("program.d09"), programovySoubor()); },
       {}},
      {"open a table without notes",
       [&] { otevrit(QStringLiteral("tabulka.csv"), "Odpal;Čas\r\nSQ;00:30.00\r\n3;1.5\r\n"); },
       {}},
      {"open a table with notes",
       [&] {
         // Cue 3 has an empty effect name, so only cue 2 gets a note.
         otevrit(QStringLiteral("skript.csv"),
                 "Event Time,Cue,Effect Name\r\n0:01.00,2,Gold willow\r\n0:02.00,3,\r\n");
       },
       zeSkriptu},
      {"module list cancelled",
       [&] {
         // Cancelling the module list loads nothing, so the notes stay as they were.
         platform.seznamy.expectChoice(std::nullopt);
         otevrit(QStringLiteral("moduly.csv"), kSkriptModulu);
       },
       puvodni},
      {"module chosen",
       [&] {
         platform.seznamy.expectChoice(1);
         otevrit(QStringLiteral("moduly.csv"), kSkriptModulu);
       },
       zModulu},
      {"download", [&] { okno->TlacitkoNahratZDVX09()->click(); }, {}},
      {"restart",
       [&] {
         // Notes are not written to any file, so a fresh window's nacist() over the same module
         // leaves it with none.
         ASSERT_TRUE(okno->close());
         okno = std::make_unique<HlavniOkno>(modul, platform.prostredi());
         okno->nacist();
       },
       {}},
  };
  // Every command starts from the same notes; afterwards no edit may be left open and every queued
  // question must have been answered.
  for (const Prikaz& prikaz : prikazy) {
    SCOPED_TRACE(prikaz.name);
    modul.poznamky = puvodni;
    prikaz.provest();
    EXPECT_TRUE(platform.zpravy.allAnswered());
    EXPECT_EQ(okno->stav().VybranaPozice, ZadnaPozice);
    EXPECT_EQ(modul.poznamky, prikaz.potom);
  }
}

// A show-design script's effect names, from opening it to the tooltip, the print-out and
// the table saved from the program.
TEST_F(PoznamkyOkna, ScriptsEffectNamesReachTheTooltipThePrintOutAndASavedTable) {
  // A title line before a '#'-prefixed header, three rows for cue 1, a quoted name containing a
  // comma, an empty name and a trailing text line all have to get through the loader.
  otevrit(QStringLiteral("show.csv"),
          "Show: Silvestr 2026\r\n"
          "#Event Time,#Cue,#Description\r\n"
          "00:00:01.0s,1,Red peony 75mm\r\n"
          "00:00:01.0s,1,Gold willow\r\n"
          "00:00:01.0s,1,Red peony 75mm\r\n"
          "00:00:03.5s,2,\"Finale cake, 100 shots\"\r\n"
          "00:00:05.0s,3,\r\n"
          "end\r\n");
  ASSERT_TRUE(platform.zpravy.allAnswered());
  Poznamky ocekavane;
  // Repeated names of one cue are kept once and joined with ' + ' in the order they first appear.
  ocekavane[1] = QStringLiteral("Red peony 75mm + Gold willow");
  ocekavane[2] = QStringLiteral("Finale cake, 100 shots");
  EXPECT_EQ(modul.poznamky, ocekavane);
  EXPECT_EQ(popisek(1), ocekavane[1]);
  // Cue 3's empty name gives its readout no tooltip.
  EXPECT_EQ(popisek(3), QString());

  // A single fake printer lets the print form run, and each note must appear in exactly one
  // printed text.
  platform.tiskarny.names = {QStringLiteral("PDF")};
  EXPECT_TRUE(ObslouzitModalniOkno<FormTisk>([&] { okno->TlacitkoTisk()->click(); },
                                             [](FormTisk& form) { form.vytisknout(); }));
  EXPECT_EQ(platform.tiskarny.recording.finished, 1);
  for (const QString& poznamka : {ocekavane[1], ocekavane[2]})
    EXPECT_EQ(platform.tiskarny.recording.textsReading(poznamka).size(), 1u)
        << poznamka.toStdString();

  platform.dialogySouboru.expectSave(cesta(QStringLiteral("ulozeny.csv")));
  okno->TlacitkoUlozitNaDisk()->click();
  QFile ulozeny(cesta(QStringLiteral("ulozeny.csv")));
  ASSERT_TRUE(ulozeny.open(QIODevice::ReadOnly));
  // Read as text without its byte-order mark.
  const QStringList radky = QString::fromUtf8(ulozeny.readAll()).split(QStringLiteral("\r\n"));
  // The saved table gains a Poznámka column; 3.5 s is written as 00:03.50, and a firing without a
  // note ends its line with an empty field.
  EXPECT_EQ(radky.mid(0, 5),
            QStringList({QStringLiteral("Odpal;Čas;Poznámka"), QStringLiteral("SQ;00:00.00;"),
                         QStringLiteral("01;00:01.00;Red peony 75mm + Gold willow"),
                         QStringLiteral("02;00:03.50;Finale cake, 100 shots"),
                         QStringLiteral("03;00:05.00;")}));
}

// After the sort by time, readout positions 1 and 2 hold firings 9 and 3, and the tooltips follow
// those firings.
TEST_F(PoznamkyOkna, ReadoutWithANoteShowsItAsATooltipAndNothingElseChanges) {
  okno->VolbaCas()->click();  // firing 9 first, then firing 3
  okno->show();
  // Asking for tooltips must not redraw anything on the canvas.
  const QImage predtim = okno->displej().PlatnoHlavni().image();
  EXPECT_EQ(popisek(1), QStringLiteral("Finále"));
  EXPECT_EQ(popisek(2), QStringLiteral("Red peony 75mm"));
  EXPECT_EQ(popisek(3), QString()) << "a firing without a note";
  // Between the readouts, and on a firing's number label, there is nothing to name.
  EXPECT_EQ(popisekNaBode(QPoint(2, 2)), QString());
  EXPECT_EQ(popisekNaBode(Geometrie::stitek(1) + QPoint(2, 2)), QString());
  EXPECT_EQ(okno->displej().PlatnoHlavni().image(), predtim);

  // Sorting by number returns firings 3 and 9 to positions 3 and 9, and the firing now at position
  // 1 has no note.
  okno->VolbaCisloOdpalu()->click();
  EXPECT_EQ(popisek(1), QString());
  EXPECT_EQ(popisek(3), QStringLiteral("Red peony 75mm"));
  EXPECT_EQ(popisek(9), QStringLiteral("Finále"));
}

}  // namespace
