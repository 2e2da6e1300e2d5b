#pragma once

class Displej;
struct HlavniOknoStav;

// One tick of CasovacKurzoru: the character under the cursor of the edited position is
// drawn alternately as its own image and as the blank image of the current digit style.
// Changes only FazeBlikani, which is kept across edits and cursor moves.
void BliknoutKurzorem(HlavniOknoStav& stav, Displej& displej);
