/*
 * Shared fixture for the editor tests: it builds the table, the display, fake message boxes and a
 * recording window, and wires them into one Editor. ZaznamOkna stores each window request in
 * public fields the tests read, but its SetriditAPrekreslit runs the real sort and redraw on the
 * same table and display. The helpers click the centre of a position's cell and turn a short key
 * string into editor key codes.
 */
#pragma once

#include "display/Displej.h"
#include "display/Geometrie.h"
#include "editor/Editor.h"
#include "editor/KodKlavesy.h"
#include "editor/OknoEditoru.h"
#include "platform/BusyPointer.h"
#include "state/HlavniModul.h"
#include "state/HlavniOknoStav.h"
#include "state/SetriditAPrekreslit.h"
#include "support/FakeMessageBoxes.h"

#include <gtest/gtest.h>

// Records what the editor asks of the window; the sort is the real one.
class ZaznamOkna : public OknoEditoru {
 public:
  ZaznamOkna(HlavniModul& modul, Displej& displej) : m_modul(modul), m_displej(displej) {}

  void spustitCasovacKurzoru() override { casovacBezi = true; }
  void zastavitCasovacKurzoru() override { casovacBezi = false; }
  void nastavitNahledKlaves(bool zapnuto) override { nahledKlaves = zapnuto; }
  void nastavitNapovedu(const QString& text) override { napoveda = text; }
  void zaostritPlatnoHlavni() override { ++zaostreni; }
  // Counts the call, then sorts and redraws with a NoBusyPointer.
  void SetriditAPrekreslit() override {
    ++trideni;
    NoBusyPointer busy;
    ::SetriditAPrekreslit(m_modul, m_displej, busy);
  }

  bool casovacBezi = false;
  bool nahledKlaves = false;
  QString napoveda;
  int zaostreni = 0;
  int trideni = 0;

 private:
  HlavniModul& m_modul;
  Displej& m_displej;
};

class EditorFixture : public ::testing::Test {
 protected:
  // Same start as the display tests: defaults, then the grid, then the character set with its
  // readouts.
  EditorFixture() {
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    displej.VykreslitMrizku();
    displej.NastavitZnakovouSadu(modul);
  }

  void kliknout(int pozice, Qt::MouseButton tlacitko = Qt::LeftButton) {
    // Position 0 is on the sequence canvas; the click lands on the centre of the cell.
    editor.kliknuti(pozice == 0 ? PlatnoEditoru::Sekvence : PlatnoEditoru::Hlavni, tlacitko,
                    Geometrie::bunka(pozice).center());
  }

  // Presses keys written as: a digit for the digit row, "n" and a digit for the keypad,
  // "<" ">" "^" "v" the arrows, "E" Enter, "X" Esc, "D" Delete, "A" the letter A.
  void stisknout(const char* klavesy) {
    for (const char* c = klavesy; *c; ++c) {
      switch (*c) {
        // 'n' consumes the next character as the keypad digit, so "n5" is a single key.
        case 'n': editor.klavesa(Klavesa::NumerickaCislice0 + (*++c - '0')); break;
        case '<': editor.klavesa(Klavesa::Vlevo); break;
        case '>': editor.klavesa(Klavesa::Vpravo); break;
        case '^': editor.klavesa(Klavesa::Nahoru); break;
        case 'v': editor.klavesa(Klavesa::Dolu); break;
        case 'E': editor.klavesa(Klavesa::Enter); break;
        case 'X': editor.klavesa(Klavesa::Esc); break;
        case 'D': editor.klavesa(Klavesa::Delete); break;
        case 'A': editor.klavesa(65); break;  // a letter: not an editing key
        // Any other character is read as a digit-row key at its offset from Cislice0.
        default: editor.klavesa(Klavesa::Cislice0 + (*c - '0')); break;
      }
    }
  }

  void nastavit(int polozka, const char* hodnota) {
    modul.konfigurace[polozka].current = QString::fromLatin1(hodnota);
  }

  // Members are constructed in declaration order: okno needs modul and displej, and editor, built
  // last, takes references to all the others.
  HlavniModul modul;
  HlavniOknoStav stav;
  Displej displej{SystemColors::classic()};
  FakeMessageBoxes zpravy;
  ZaznamOkna okno{modul, displej};
  Editor editor{modul, stav, displej, zpravy, okno};
};
