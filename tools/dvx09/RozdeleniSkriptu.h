#pragma once

#include "Argumenty.h"

#include <QString>

struct ProstrediNastroje;

// `dvx09 split`: one program file per module of a show script, all or none.
int RozdelitSkript(const Argumenty& argumenty, ProstrediNastroje& prostredi);

// The file of module `modul` in folder `slozka`: "slozka/modul-10-1.d09". Characters that
// cannot stand in a file name (on any system the files may be carried to) become "_".
QString SouborModulu(const QString& slozka, const QString& modul, bool csv);
