/*
 * Tests the cursor blink. Each call to BliknoutKurzorem flips stav.FazeBlikani and redraws the
 * place under the cursor: moving to phase 1 shows the character of the working value, and moving
 * to phase 0 shows the blank of the current style. The fixture drives the editor through clicks
 * and keys, and znakUkazuje compares one character place of a readout with an image. The tests
 * check that only the cursor place changes, that the style's blank is used, that the sequence
 * blinks on its own canvas, that the phase carries across edits and that ending an edit restores
 * the character.
 */
#include "editor/BlikaniKurzoru.h"
#include "support/ObrazNaPlatne.h"
#include "tests/editor/EditorFixture.h"

#include <functional>

namespace {

class BlikaniKurzoru : public EditorFixture {
 protected:
  // One call stands for one expiry of the cursor timer.
  void tik() { BliknoutKurzorem(stav, displej); }

  // Whether character k of the readout at `pozice` shows `obrazek`.
  bool znakUkazuje(int pozice, int k, const QImage& obrazek) const {
    const Canvas& canvas = pozice == 0 ? displej.PlatnoSekvence() : displej.PlatnoHlavni();
    return platnoUkazuje(
        canvas, Geometrie::zacatekCasu(pozice) + QPoint(Geometrie::posunZnaku(k), 0), obrazek);
  }
  const ZnakovaSada& ikonky() const { return displej.PracovniIkonky(); }
};

TEST_F(BlikaniKurzoru, AlternatesTheCharacterAndTheBlankAtTheCursorPlace) {
  modul.odpaly[10].time.live = QStringLiteral("123450");
  kliknout(10);
  stisknout(">>");  // third character: 45 px right, after the first colon
  // With no earlier edit the phase is 0, so the first tick shows the character and the second
  // shows the blank.
  ASSERT_EQ(stav.FazeBlikani, 0);

  tik();
  EXPECT_EQ(stav.FazeBlikani, 1);
  EXPECT_TRUE(znakUkazuje(10, 3, ikonky().cislice(3)));
  tik();
  EXPECT_EQ(stav.FazeBlikani, 0);
  EXPECT_TRUE(znakUkazuje(10, 3, ikonky().mezera()));
  EXPECT_EQ(Geometrie::posunZnaku(3), 45);
  // Only the cursor's place blinks.
  EXPECT_TRUE(znakUkazuje(10, 2, ikonky().cislice(2)));
  EXPECT_TRUE(znakUkazuje(10, 4, ikonky().cislice(4)));

  stisknout(">>");  // fifth character, 90 px
  tik();
  EXPECT_TRUE(znakUkazuje(10, 5, ikonky().cislice(5)));
  tik();
  EXPECT_TRUE(znakUkazuje(10, 5, ikonky().mezera()));
  EXPECT_EQ(Geometrie::posunZnaku(5), 90);
}

TEST_F(BlikaniKurzoru, BlankIsThatOfTheCurrentStyle) {
  for (const char* styl : {"1", "2", "3"}) {
    nastavit(Polozka::ZnakovaSada, styl);
    displej.NastavitZnakovouSadu(modul);
    kliknout(1);
    // Between styles, Esc ends the edit. Because the phase carries over, an extra tick from phase
    // 0 makes the following tick the one that blanks.
    if (stav.FazeBlikani == 0) tik();
    tik();
    EXPECT_TRUE(znakUkazuje(1, 1, ikonky().mezera())) << styl;
    EXPECT_TRUE(ikonky().mezera() ==
                displej.sada(StylZKonfigurace(QString::fromLatin1(styl))).mezera());
    stisknout("X");
  }
}

TEST_F(BlikaniKurzoru, SequenceBlinksOnItsOwnCanvas) {
  const QImage hlavniPred = displej.PlatnoHlavni().image();
  kliknout(0);
  tik();
  tik();
  // The blank appears on the sequence canvas at its first character place while the main canvas
  // stays untouched.
  EXPECT_TRUE(platnoUkazuje(displej.PlatnoSekvence(), QPoint(39, 8), ikonky().mezera()));
  EXPECT_TRUE(displej.PlatnoHlavni().image() == hlavniPred);
}

TEST_F(BlikaniKurzoru, DashAlternatesWithTheBlank) {
  kliknout(3);
  tik();
  EXPECT_TRUE(znakUkazuje(3, 1, ikonky().pomlcka()));
  tik();
  EXPECT_TRUE(znakUkazuje(3, 1, ikonky().mezera()));
  tik();
  EXPECT_TRUE(znakUkazuje(3, 1, ikonky().pomlcka()));
}

TEST_F(BlikaniKurzoru, PhaseCarriesOverToTheNextEditAndCursorMove) {
  kliknout(3);
  tik();  // shown, phase 1
  // Esc without changes ends the edit at phase 1. The next edit inherits that phase, so its first
  // tick blanks.
  stisknout("X");
  kliknout(4);
  tik();
  EXPECT_EQ(stav.FazeBlikani, 0) << "the new edit starts with the phase the last one left";
  EXPECT_TRUE(znakUkazuje(4, 1, ikonky().mezera()));

  stisknout(">");
  EXPECT_TRUE(znakUkazuje(4, 1, ikonky().pomlcka())) << "the place left shows its character";
  tik();
  EXPECT_TRUE(znakUkazuje(4, 2, ikonky().pomlcka()));
}

// Every way of ending an edit must redraw the cursor place with its stored character, even if it
// was blank at that moment. PoEnteruDalsi 0 keeps Enter from moving to another position.
TEST_F(BlikaniKurzoru, NoBlankIsLeftBehindWhenAnEditEnds) {
  const struct {
    const char* name;
    std::function<void()> ukoncit;
  } konce[] = {
      {"Esc", [this] { stisknout("X"); }},         {"Enter", [this] { stisknout("E"); }},
      {"LastDigit", [this] { stisknout("0"); }},   {"Delete", [this] { stisknout("D"); }},
      {"ClickElsewhere", [this] { kliknout(0); }}, {"Command", [this] { editor.zrusitEditaci(); }},
  };
  for (const auto& konec : konce) {
    SCOPED_TRACE(konec.name);
    nastavit(Polozka::PoEnteruDalsi, "0");
    modul.odpaly[5].time.live = QStringLiteral("123450");
    kliknout(5);
    stisknout("<");  // the last character, so the last digit ends the edit
    if (stav.FazeBlikani == 0) tik();
    tik();
    ASSERT_TRUE(znakUkazuje(5, 6, ikonky().mezera()));
    konec.ukoncit();
    // The expected image is read from the table after the end, so an ending that changes the
    // stored time is checked against the new value.
    const QChar posledni = modul.odpaly[5].time.live.at(5);
    EXPECT_TRUE(znakUkazuje(5, 6, ikonky().obrazekZnaku(posledni)));
    // A tick that was already due when the edit ended draws nothing.
    if (stav.VybranaPozice == ZadnaPozice) {
      tik();
      EXPECT_TRUE(znakUkazuje(5, 6, ikonky().obrazekZnaku(posledni)));
    }
    // Ends any edit still open, such as the one at position 0 after the click, so the next case
    // starts idle.
    editor.zrusitEditaci();
  }
}

}  // namespace
