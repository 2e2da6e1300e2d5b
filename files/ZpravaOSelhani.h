#pragma once

#include "platform/MessageBoxes.h"
#include "state/Aplikace.h"

#include <QString>

// A failure of the program file commands as the operator reads it: what went wrong, the
// error line and the question whether to try again, one carriage return between them.
inline MessageBox NabidkaOpakovani(const QString& pripona, const QString& coSeStalo, int kod,
                                   const QString& popis, const QString& otazka) {
  return MessageBox{TextSelhani(coSeStalo, kod, popis, otazka), TitulekZpravy(pripona),
                    MessageBox::Buttons::YesNo, MessageBox::Icon::Exclamation};
}

// The last notice after the operator declined to try again.
inline MessageBox KonecneOznameni(const QString& pripona, const QString& text) {
  return MessageBox{text, TitulekZpravy(pripona), MessageBox::Buttons::Ok,
                    MessageBox::Icon::Information};
}
