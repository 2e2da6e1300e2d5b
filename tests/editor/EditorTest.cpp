/*
 * Tests the Editor through EditorFixture. Table-driven key sequences check the edit state, stored
 * time, sort count and hint each one leaves. Further tests cover keys while idle, drawing from the
 * working copy, advancing in display order, the question before discarding changes, mouse hit
 * testing and selection. Each case sets live times and options, clicks a position, types keys and
 * then reads stav, the table and what ZaznamOkna recorded.
 */
#include "editor/TextyEditoru.h"
#include "support/ObrazNaPlatne.h"
#include "tests/editor/EditorFixture.h"

namespace {

// Six dashes mean a firing with no time; this is the default live time the idle test expects at
// position 1.
const QString kBezCasu = QStringLiteral("------");

// Which of the five hint texts a case expects; the test builds the text itself.
enum class Napoveda { Vyber, Sekvence, Odpal, Pomlcky, SmazaniSekvence };

struct KlavesovyPripad {
  const char* name;
  int pozice;             // the position clicked first
  const char* cas;        // its live time before the click
  // One character each, 0 or 1, read into PoEnteruDalsi, PoDopsaniEnter and PoDeleteEnter in that
  // order.
  const char* volby;      // Konfigurace entries 9, 10 and 11
  const char* klavesy;    // as EditorFixture::stisknout reads them
  int vybrana;            // VybranaPozice afterwards
  const char* editovana;  // EditovanaHodnota afterwards (while editing)
  int kurzor;             // PoziceKurzoru afterwards (while editing)
  const char* ulozena;    // the live time of the clicked position afterwards
  Napoveda napoveda;
  int trideni;  // how often SetriditAPrekreslit ran
};

// Prints only the name, so a failing case is reported by its name.
std::ostream& operator<<(std::ostream& os, const KlavesovyPripad& p) { return os << p.name; }

// clang-format off
const KlavesovyPripad kKlavesy[] = {
  {"TensOfSecondsRefuseSixToNine",  1, "------", "111", ">>7n9",  1, "------", 3, "------", Napoveda::Odpal, 0},
  {"TensOfSecondsAcceptFive",       1, "------", "111", ">>n5",   1, "--5---", 4, "------", Napoveda::Odpal, 0},
  {"HundredthsRefuseOtherDigits",   1, "------", "111", "<3n7",   1, "------", 6, "------", Napoveda::Odpal, 0},
  {"HundredthsFiveIsLastDigit",     1, "------", "111", "<5",     1, "-----5", 6, "------", Napoveda::Pomlcky, 0},
  {"SixDigitsCommitAndAdvance",     1, "------", "111", "123450", 2, "------", 1, "123450", Napoveda::Odpal, 0},
  {"SixKeypadDigitsWaitForEnter",   1, "------", "101", "n1n2n3n4n5n0", 1, "123450", 6, "------", Napoveda::Odpal, 0},
  {"EnterAfterSixDigits",           1, "------", "101", "123450E", 2, "------", 1, "123450", Napoveda::Odpal, 0},
  {"SeventhDigitReplacesTheLast",   1, "------", "101", "1234505", 1, "123455", 6, "------", Napoveda::Odpal, 0},
  {"UpOnDashGivesZero",             1, "------", "111", "^",      1, "0-----", 1, "------", Napoveda::Odpal, 0},
  {"DownOnDashGivesZero",           1, "------", "111", "v",      1, "0-----", 1, "------", Napoveda::Odpal, 0},
  {"UpOnNineWrapsToZero",           1, "900000", "111", "^",      1, "000000", 1, "900000", Napoveda::Odpal, 0},
  {"DownOnZeroWrapsToNine",         1, "000000", "111", "v",      1, "900000", 1, "000000", Napoveda::Odpal, 0},
  {"UpOnTensOfSecondsFiveGivesZero",1, "005000", "111", ">>^",    1, "000000", 3, "005000", Napoveda::Odpal, 0},
  {"DownOnTensOfSecondsZeroGivesFive",1,"000000", "111", ">>v",    1, "005000", 3, "000000", Napoveda::Odpal, 0},
  {"UpOnHundredthsStepsByFive",     1, "000000", "111", "<^",     1, "000005", 6, "000000", Napoveda::Odpal, 0},
  {"UpOnHundredthsFiveGivesZero",   1, "000000", "111", "<^^",    1, "000000", 6, "000000", Napoveda::Odpal, 0},
  {"DownOnHundredthsZeroGivesFive", 1, "000000", "111", "<v",     1, "000005", 6, "000000", Napoveda::Odpal, 0},
  {"DownOnHundredthsFiveGivesZero", 1, "000000", "111", "<vv",    1, "000000", 6, "000000", Napoveda::Odpal, 0},
  {"UpDownOnOtherPlaces",           1, "123455", "111", ">^>>^>v",1, "133545", 5, "123455", Napoveda::Odpal, 0},
  {"LeftFromFirstWrapsToSixth",     1, "------", "111", "<",      1, "------", 6, "------", Napoveda::Odpal, 0},
  {"RightFromSixthWrapsToFirst",    1, "------", "111", "<>",     1, "------", 1, "------", Napoveda::Odpal, 0},
  {"SixRightsComeRound",            1, "------", "111", ">>>>>>", 1, "------", 1, "------", Napoveda::Odpal, 0},
  {"OtherKeysDoNothing",            1, "------", "111", "A",      1, "------", 1, "------", Napoveda::Odpal, 0},
  {"PartialDashesRefused",          1, "------", "111", "123E",   1, "123---", 4, "------", Napoveda::Pomlcky, 0},
  {"AllDashesClearAFiring",         1, "------", "111", "E",      2, "------", 1, "------", Napoveda::Odpal, 0},
  {"EnterWithoutAdvancingSorts",    1, "001000", "011", "E",     25, "",       0, "001000", Napoveda::Vyber, 1},
  {"DeleteAdvancesWithoutSort",     1, "001000", "111", "D",      2, "------", 1, "------", Napoveda::Odpal, 0},
  {"DeleteWithoutEmulatedEnter",    1, "001000", "110", "D",     25, "",       0, "------", Napoveda::Vyber, 1},
  {"DeleteWithoutAdvancing",        1, "001000", "011", "D",     25, "",       0, "------", Napoveda::Vyber, 1},
  {"DeleteOnSequenceRefused",       0, "000000", "111", "D",      0, "000000", 1, "000000", Napoveda::SmazaniSekvence, 0},
  {"SequenceTypedAndCommitted",     0, "000000", "111", "012345", 1, "------", 1, "012345", Napoveda::Odpal, 0},
  {"EnterOnSequenceGoesToFirst",    0, "000000", "111", "E",      1, "------", 1, "000000", Napoveda::Odpal, 0},
  {"EnterOnLastGoesToSequence",    24, "------", "111", "E",      0, "000000", 1, "------", Napoveda::Sekvence, 0},
  {"SequenceNeverLeftWithoutTime",  0, "------", "111", "E",      0, "------", 1, "------", Napoveda::Pomlcky, 0},
  {"EscWithoutChangesEnds",         1, "001000", "111", "X",     25, "",       0, "001000", Napoveda::Vyber, 1},
};
// clang-format on

class KlavesoveSekvence : public EditorFixture,
                          public ::testing::WithParamInterface<KlavesovyPripad> {};

// Each row of kKlavesy is one case, and together the rows fix the digit rules. The third
// character, tens of seconds, takes only 0 to 5, and the sixth, hundredths, takes only 0 or 5. A
// refused digit leaves value and cursor alone: ">>7n9" stays "------" with the cursor on 3. An
// accepted digit moves the cursor right, but from place 6 it stays put, so with PoDopsaniEnter 0 a
// seventh digit replaces the sixth ("1234505" gives "123455").
TEST_P(KlavesoveSekvence, LeaveTheExpectedEditState) {
  const KlavesovyPripad& p = GetParam();
  modul.odpaly[p.pozice].time.live = QString::fromLatin1(p.cas);
  nastavit(Polozka::PoEnteruDalsi, std::string(1, p.volby[0]).c_str());
  nastavit(Polozka::PoDopsaniEnter, std::string(1, p.volby[1]).c_str());
  nastavit(Polozka::PoDeleteEnter, std::string(1, p.volby[2]).c_str());
  kliknout(p.pozice);
  // Up and Down turn a dash into 0 and wrap ordinary digits 9 to 0 and 0 to 9. On tens of seconds
  // they wrap between 5 and 0; on hundredths they step by five, so "<^^" on 000000 gives 000005
  // and then 000000. ">^>>^>v" on 123455 raises places 2 and 4 and lowers place 5, giving 133545
  // with the cursor on 5.
  stisknout(p.klavesy);

  // Enter, or the sixth digit when PoDopsaniEnter is 1, commits a value with no dashes and clears
  // a firing whose six places are all dashes. A value with only some dashes is refused with the
  // Pomlcky hint, so "123E" keeps "123---". After a commit or a Delete, options set to 1 move on
  // in order, from 24 to the sequence and from the sequence to 1, with no sort. PoEnteruDalsi 0,
  // or PoDeleteEnter 0 for Delete, ends the edit and sorts once. The sequence refuses Delete and
  // is never left with all dashes.
  EXPECT_EQ(stav.VybranaPozice, p.vybrana);
  const bool edituje = p.vybrana != ZadnaPozice;
  if (edituje) {
    EXPECT_EQ(stav.EditovanaHodnota, QString::fromLatin1(p.editovana));
    EXPECT_EQ(stav.PoziceKurzoru, p.kurzor);
  }
  // The cursor timer and key preview are on exactly while a position is selected.
  EXPECT_EQ(okno.casovacBezi, edituje);
  EXPECT_EQ(okno.nahledKlaves, edituje);
  // The sort by firing number keeps every firing where it stood.
  EXPECT_EQ(modul.odpaly[p.pozice].time.live, QString::fromLatin1(p.ulozena));
  EXPECT_EQ(okno.trideni, p.trideni);

  QString napoveda;
  switch (p.napoveda) {
    case Napoveda::Vyber:
      napoveda =
          QStringLiteral("Vyberte požadovanou pozici odpalu kliknutím myší na jeho hodnotu.");
      break;
    case Napoveda::Sekvence:
      napoveda = QStringLiteral(
          "Zadejte prosím čas sekvenčního intervalu ve formátu mm:ss:dd (Enter-potvrzení, "
          "Esc-zrušení, Del-Výmaz)");
      break;
    case Napoveda::Odpal:
      napoveda = QStringLiteral(
                     "Zadejte prosím čas odpalu číslo %1 ve formátu mm:ss:dd (Enter-potvrzení, "
                     "Esc-zrušení, Del-Výmaz)")
                     .arg(p.vybrana);
      break;
    case Napoveda::Pomlcky:
      napoveda = QStringLiteral("Nelze potvrdit změny (pomlčky v hodnotách nejsou dovoleny) !");
      break;
    case Napoveda::SmazaniSekvence:
      napoveda = QStringLiteral("Sekvenční interval nelze smazat (nemůže být prázdný) !");
      break;
  }
  EXPECT_EQ(okno.napoveda, napoveda);
}

INSTANTIATE_TEST_SUITE_P(Editor, KlavesoveSekvence, ::testing::ValuesIn(kKlavesy),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing selected, digits, Enter, arrows, Esc and Delete change nothing, sort nothing and
// set no hint.
TEST_F(EditorFixture, KeysDoNothingWhileNothingIsSelected) {
  stisknout("12E<^XD");
  EXPECT_EQ(stav.VybranaPozice, ZadnaPozice);
  EXPECT_EQ(modul.odpaly[1].time.live, kBezCasu);
  EXPECT_EQ(okno.trideni, 0);
  EXPECT_TRUE(okno.napoveda.isEmpty());
}

// The readout is redrawn from stav.EditovanaHodnota, so 4 and 2 appear on the canvas while the
// stored time stays dashes until a commit.
TEST_F(EditorFixture, TypingRedrawsTheReadoutFromTheWorkingCopy) {
  kliknout(9);
  stisknout("42");
  // Shown on the canvas while the table still holds no time.
  EXPECT_TRUE(platnoUkazuje(displej.PlatnoHlavni(), Geometrie::zacatekCasu(9),
                            displej.PracovniIkonky().cislice(4)));
  EXPECT_TRUE(platnoUkazuje(displej.PlatnoHlavni(),
                            Geometrie::zacatekCasu(9) + QPoint(Geometrie::posunZnaku(2), 0),
                            displej.PracovniIkonky().cislice(2)));
  EXPECT_EQ(modul.odpaly[9].time.live, kBezCasu);
}

// The hint names the firing at a position, not the position itself. Enter moves to the next
// position in display order: position 2, which after the sort holds firing 1.
TEST_F(EditorFixture, AdvancingFollowsDisplayOrderAfterASortByTime) {
  // Firing 05 has the earliest time, so after a sort by time it stands at position 1.
  modul.odpaly[5].time.live = QStringLiteral("000500");
  nastavit(Polozka::Trideni, "2");
  okno.SetriditAPrekreslit();
  ASSERT_EQ(modul.odpaly[1].number.live, QLatin1String("05"));

  kliknout(1);
  EXPECT_EQ(okno.napoveda, NapovedaOdpalu(5));
  stisknout("E");
  EXPECT_EQ(stav.VybranaPozice, 2);
  EXPECT_EQ(okno.napoveda, NapovedaOdpalu(1));
}

// --- The discard question ---

const QString kTitulek = QStringLiteral("Vovidaridid DVX09 - zrušit provedené změny ?");
// Forty spaces indent the second line of the question after the carriage return.
const QString kOdsazeni = QString(40, QLatin1Char(' '));

TEST_F(EditorFixture, QuestionNamesTheFiringAndBothValues) {
  // The firing at position 3 is 17 here: the question names the firing, not the place.
  std::swap(modul.odpaly[3].number.live, modul.odpaly[17].number.live);
  modul.odpaly[3].time.live = QStringLiteral("011005");
  kliknout(3);
  // Raising the third character turns 011005 into 012005, which the question shows as 01:20:05
  // beside the stored 01:10:05.
  stisknout(">>^");  // the third character, 1 -> 2
  zpravy.expect(Answer::No, [](const MessageBox& box) {
    EXPECT_EQ(box.text.toStdString(),
              (QStringLiteral("Na pozici číslo 17 byly provedeny změny (aktuální hodnota: "
                              "\"01:20:05\", uložená hodnota: \"01:10:05\").\r") +
               kOdsazeni + QStringLiteral("Přejete si provedené změny zrušit ?"))
                  .toStdString());
    EXPECT_EQ(box.title, kTitulek);
    EXPECT_EQ(box.buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(box.icon, MessageBox::Icon::Question);
  });
  stisknout("X");
}

// The sequence question names no firing and keeps the dashes of both the working copy "9-----" and
// the stored time; Yes ends the edit.
TEST_F(EditorFixture, QuestionForTheSequenceKeepsDashesOfTheStoredValue) {
  modul.odpaly[0].time.live = kBezCasu;
  kliknout(0);
  stisknout("9");
  zpravy.expectBox(QStringLiteral("Na sekvenční pozici byly provedeny změny (aktuální hodnota: "
                                  "\"9-:--:--\", uložená hodnota: \"--:--:--\").\r") +
                       kOdsazeni + QStringLiteral("Přejete si provedené změny zrušit ?"),
                   kTitulek, Answer::Yes);
  stisknout("X");
  EXPECT_EQ(stav.VybranaPozice, ZadnaPozice);
}

struct OtazkaPripad {
  const char* name;
  const char* rusitZmeny;  // Konfigurace entry 12
  const char* klavesy;     // typed before Esc
  // Whether Esc must raise the question, the answer given to it, and whether the edit then ends.
  bool pta;
  Answer odpoved;
  bool konci;
};

std::ostream& operator<<(std::ostream& os, const OtazkaPripad& p) { return os << p.name; }

// Typing 5 changes the first character, while "^v" turns 0 into 1 and back, so that copy matches
// the stored time and nothing is asked. RusitZmeny 1 drops changes silently; 2 asks, just as 0
// does.
const OtazkaPripad kOtazky[] = {
    {"UnchangedCopyNeedsNoQuestion", "0", "", false, Answer::No, true},
    {"ChangedBackNeedsNoQuestion", "0", "^v", false, Answer::No, true},
    {"ChangedCopyAsksAndNoStays", "0", "5", true, Answer::No, false},
    {"ChangedCopyAsksAndYesDiscards", "0", "5", true, Answer::Yes, true},
    {"AutomaticDiscardAsksNothing", "1", "5", false, Answer::No, true},
    {"OnlyOneMeansAutomatic", "2", "5", true, Answer::Yes, true},
};

class OtazkaZahozeni : public EditorFixture, public ::testing::WithParamInterface<OtazkaPripad> {};

TEST_P(OtazkaZahozeni, EscAsksOnlyWhenChangesWouldBeLost) {
  const OtazkaPripad& p = GetParam();
  nastavit(Polozka::RusitZmeny, p.rusitZmeny);
  modul.odpaly[4].time.live = QStringLiteral("001000");
  kliknout(4);
  stisknout(p.klavesy);
  const QString editovana = stav.EditovanaHodnota;
  const int kurzor = stav.PoziceKurzoru;
  // An answer is queued only when a question is due; shown() then counts the boxes actually shown.
  if (p.pta) zpravy.expect(p.odpoved);
  const int zaostreni = okno.zaostreni;
  stisknout("X");

  EXPECT_EQ(zpravy.shown().size(), p.pta ? 1u : 0u);
  EXPECT_EQ(okno.zaostreni, zaostreni + 1) << "focus goes back to the main canvas";
  EXPECT_EQ(modul.odpaly[4].time.live, QLatin1String("001000")) << "Esc never commits";
  // Ending by Esc sorts once and stops the timer and key preview. Staying leaves the working
  // value, the cursor and the running timer untouched, with no sort.
  if (p.konci) {
    EXPECT_EQ(stav.VybranaPozice, ZadnaPozice);
    EXPECT_FALSE(okno.casovacBezi);
    EXPECT_FALSE(okno.nahledKlaves);
    EXPECT_EQ(okno.trideni, 1);
    EXPECT_TRUE(platnoUkazuje(displej.PlatnoHlavni(),
                              Geometrie::zacatekCasu(4) + QPoint(Geometrie::posunZnaku(4), 0),
                              displej.PracovniIkonky().cislice(0)))
        << "the readout shows the stored time again";
  } else {
    EXPECT_EQ(stav.VybranaPozice, 4);
    EXPECT_EQ(stav.EditovanaHodnota, editovana);
    EXPECT_EQ(stav.PoziceKurzoru, kurzor);
    EXPECT_TRUE(okno.casovacBezi);
    EXPECT_TRUE(okno.nahledKlaves);
    EXPECT_EQ(okno.trideni, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Editor, OtazkaZahozeni, ::testing::ValuesIn(kOtazky),
                         [](const auto& info) { return std::string(info.param.name); });

// Delete asks like Esc when the copy has changes. No keeps "501000" in the working copy; Yes
// clears the stored time and, with the default options, moves on to position 3.
TEST_F(EditorFixture, DeleteOfAChangedCopyAsksAndNoKeepsTheEdit) {
  modul.odpaly[2].time.live = QStringLiteral("001000");
  kliknout(2);
  stisknout("5");
  zpravy.expect(Answer::No);
  stisknout("D");
  EXPECT_EQ(stav.VybranaPozice, 2);
  EXPECT_EQ(stav.EditovanaHodnota, QLatin1String("501000"));
  EXPECT_EQ(modul.odpaly[2].time.live, QLatin1String("001000"));

  zpravy.expect(Answer::Yes);
  stisknout("D");
  EXPECT_EQ(modul.odpaly[2].time.live, kBezCasu);
  EXPECT_EQ(stav.VybranaPozice, 3);
}

// --- Selecting with the mouse ---

struct ZasahPripad {
  const char* name;
  PlatnoEditoru platno;
  int x, y;
  int pozice;  // ZadnaPozice for a miss
};

std::ostream& operator<<(std::ostream& os, const ZasahPripad& p) { return os << p.name; }

// clang-format off
const ZasahPripad kZasahy[] = {
  {"FirstCellTopLeft",        PlatnoEditoru::Hlavni, 35, 5, 1},
  {"FirstCellBottomRight",    PlatnoEditoru::Hlavni, 168, 43, 1},
  {"LeftOfFirstColumn",       PlatnoEditoru::Hlavni, 34, 20, ZadnaPozice},
  {"AboveFirstLine",          PlatnoEditoru::Hlavni, 50, 4, ZadnaPozice},
  {"GapAfterFirstColumn",     PlatnoEditoru::Hlavni, 169, 20, ZadnaPozice},
  {"GapBeforeSecondColumn",   PlatnoEditoru::Hlavni, 209, 20, ZadnaPozice},
  {"SecondColumnLeftEdge",    PlatnoEditoru::Hlavni, 210, 20, 9},
  {"GapBelowFirstLine",       PlatnoEditoru::Hlavni, 50, 44, ZadnaPozice},
  {"GapAboveSecondLine",      PlatnoEditoru::Hlavni, 50, 46, ZadnaPozice},
  {"SecondLineTopEdge",       PlatnoEditoru::Hlavni, 50, 47, 2},
  {"SecondColumnLastLine",    PlatnoEditoru::Hlavni, 343, 337, 16},
  {"ThirdColumnFirstLine",    PlatnoEditoru::Hlavni, 385, 5, 17},
  {"LastCellBottomRight",     PlatnoEditoru::Hlavni, 518, 337, 24},
  {"RightOfLastColumn",       PlatnoEditoru::Hlavni, 519, 337, ZadnaPozice},
  {"BelowLastLine",           PlatnoEditoru::Hlavni, 518, 338, ZadnaPozice},
  {"LabelOfAFiring",          PlatnoEditoru::Hlavni, 10, 20, ZadnaPozice},
  {"SequenceTopLeft",         PlatnoEditoru::Sekvence, 35, 4, 0},
  {"SequenceBottomRight",     PlatnoEditoru::Sekvence, 168, 42, 0},
  {"LeftOfSequence",          PlatnoEditoru::Sekvence, 34, 20, ZadnaPozice},
  {"AboveSequence",           PlatnoEditoru::Sekvence, 100, 3, ZadnaPozice},
  {"RightOfSequence",         PlatnoEditoru::Sekvence, 169, 20, ZadnaPozice},
  {"BelowSequence",           PlatnoEditoru::Sekvence, 100, 43, ZadnaPozice},
};
// clang-format on

class Zasahy : public EditorFixture, public ::testing::WithParamInterface<ZasahPripad> {};

// A click selects a position only inside its cell rectangle, edges included. Cell 1 spans x 35 to
// 168 and y 5 to 43, so x 34 and 169 miss. The column gap from 169 to 209, the line gap from 44 to
// 46 and the label area left of the cells select nothing. On the sequence canvas the cell spans 35
// to 168 and 4 to 42.
TEST_P(Zasahy, LeftClickSelectsTheCellUnderIt) {
  const ZasahPripad& p = GetParam();
  editor.kliknuti(p.platno, Qt::LeftButton, QPoint(p.x, p.y));
  EXPECT_EQ(stav.VybranaPozice, p.pozice);
}

INSTANTIATE_TEST_SUITE_P(Editor, Zasahy, ::testing::ValuesIn(kZasahy),
                         [](const auto& info) { return std::string(info.param.name); });

// The outer line of the selection ring of a position, on its canvas.
QColor barvaRamecku(const Displej& displej, int pozice) {
  const QRect b = Geometrie::bunka(pozice);
  const Canvas& canvas = pozice == 0 ? displej.PlatnoSekvence() : displej.PlatnoHlavni();
  return canvas.pixel(b.left() - 2, b.top() - 2);
}

// Selecting copies the live time into the working copy, puts the cursor on place 1, draws a black
// ring, starts the timer and key preview and sets the firing hint, all without a sort.
TEST_F(EditorFixture, SelectingStartsAnEditWithRingTimerKeysAndHint) {
  modul.odpaly[6].time.live = QStringLiteral("013050");
  kliknout(6);
  EXPECT_EQ(stav.VybranaPozice, 6);
  EXPECT_EQ(stav.EditovanaHodnota, QLatin1String("013050"));
  EXPECT_EQ(stav.PoziceKurzoru, 1);
  EXPECT_EQ(barvaRamecku(displej, 6), QColor(Qt::black));
  EXPECT_TRUE(okno.casovacBezi);
  EXPECT_TRUE(okno.nahledKlaves);
  EXPECT_EQ(okno.napoveda, NapovedaOdpalu(6));
  EXPECT_EQ(okno.trideni, 0);
}

// Right and middle clicks do nothing. Clicking the selected position again keeps the edit and its
// changes without a question. ">7" types 7 at place 2, leaving "-7----" with the cursor on 3.
TEST_F(EditorFixture, OtherButtonsAndTheSelectedPositionDoNothing) {
  kliknout(6, Qt::RightButton);
  kliknout(6, Qt::MiddleButton);
  EXPECT_EQ(stav.VybranaPozice, ZadnaPozice);

  kliknout(6);
  stisknout(">7");
  kliknout(6);  // pending changes, yet no question: nothing is left
  kliknout(7, Qt::RightButton);
  EXPECT_EQ(stav.VybranaPozice, 6);
  EXPECT_EQ(stav.EditovanaHodnota, QLatin1String("-7----"));
  EXPECT_EQ(stav.PoziceKurzoru, 3);
  EXPECT_TRUE(zpravy.shown().empty());
}

// A click on another position with unsaved changes asks first. No keeps the edit. Yes moves to the
// sequence without committing, erases the old ring, draws the new one and redraws position 6 from
// its stored dashes, with no sort.
TEST_F(EditorFixture, ClickElsewhereWithPendingChangesAsksFirst) {
  kliknout(6);
  stisknout("7");
  zpravy.expect(Answer::No);
  kliknout(0);
  EXPECT_EQ(stav.VybranaPozice, 6);
  EXPECT_EQ(stav.EditovanaHodnota, QLatin1String("7-----"));

  zpravy.expect(Answer::Yes);
  kliknout(0);
  EXPECT_EQ(stav.VybranaPozice, 0);
  EXPECT_EQ(okno.napoveda, NapovedaSekvence);
  EXPECT_EQ(modul.odpaly[6].time.live, kBezCasu) << "moving away commits nothing";
  EXPECT_EQ(barvaRamecku(displej, 6), displej.barvaPozadi());
  EXPECT_EQ(barvaRamecku(displej, 0), QColor(Qt::black));
  EXPECT_TRUE(platnoUkazuje(displej.PlatnoHlavni(), Geometrie::zacatekCasu(6),
                            displej.PracovniIkonky().pomlcka()));
  EXPECT_EQ(okno.trideni, 0) << "moving by mouse does not re-sort";
}

// With RusitZmeny 1 the changes are dropped and the selection moves without a box.
TEST_F(EditorFixture, AutomaticDiscardMovesWithoutAsking) {
  nastavit(Polozka::RusitZmeny, "1");
  kliknout(6);
  stisknout("7");
  kliknout(7);
  EXPECT_EQ(stav.VybranaPozice, 7);
  EXPECT_EQ(modul.odpaly[6].time.live, kBezCasu);
}

// zrusitEditaci returns true when no edit is left, at once while idle. With changes it asks: No
// returns false and keeps the edit, and Yes ends it like Esc, with the selection hint, one sort,
// timer and preview off and the ring erased.
TEST_F(EditorFixture, SettlingForACommandEndsTheEditOrKeepsIt) {
  EXPECT_TRUE(editor.zrusitEditaci()) << "idle: nothing to settle";
  EXPECT_EQ(okno.trideni, 0);

  kliknout(2);
  stisknout("3");
  zpravy.expect(Answer::No);
  EXPECT_FALSE(editor.zrusitEditaci());
  EXPECT_EQ(stav.VybranaPozice, 2);

  zpravy.expect(Answer::Yes);
  EXPECT_TRUE(editor.zrusitEditaci());
  EXPECT_EQ(stav.VybranaPozice, ZadnaPozice);
  EXPECT_EQ(okno.napoveda, NapovedaVyberPozice);
  EXPECT_EQ(okno.trideni, 1);
  EXPECT_FALSE(okno.casovacBezi);
  EXPECT_FALSE(okno.nahledKlaves);
  EXPECT_EQ(barvaRamecku(displej, 2), displej.barvaPozadi());
  EXPECT_EQ(modul.odpaly[2].time.live, kBezCasu);
}

}  // namespace
