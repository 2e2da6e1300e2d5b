/*
 * Turns Qt key presses into the editor's key codes and back into digits. Digit keys are checked
 * first, then the named keys, and only then the top-row digit the platform reports, so a layout's
 * real digits and arrows always win over that fallback.
 */
#include "editor/KodKlavesy.h"

int kodKlavesy(int qtKey, Qt::KeyboardModifiers modifikatory, std::optional<int> cisliceHorniRady) {
  // Qt numbers Key_0..Key_9 in a row, so the offset is the digit: keypad "7" gives 96 + 7 = 103,
  // top-row "7" gives 48 + 7 = 55.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    const int zaklad =
        modifikatory.testFlag(Qt::KeypadModifier) ? Klavesa::NumerickaCislice0 : Klavesa::Cislice0;
    return zaklad + (qtKey - Qt::Key_0);
  }
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Klavesa::Enter;
    case Qt::Key_Escape: return Klavesa::Esc;
    case Qt::Key_Delete: return Klavesa::Delete;
    case Qt::Key_Left: return Klavesa::Vlevo;
    case Qt::Key_Up: return Klavesa::Nahoru;
    case Qt::Key_Right: return Klavesa::Vpravo;
    case Qt::Key_Down: return Klavesa::Dolu;
    default: break;
  }
  // Reached only for keys Qt reports as no digit, such as an accented letter; a value outside 0..9
  // falls through to 0.
  if (cisliceHorniRady && *cisliceHorniRady >= 0 && *cisliceHorniRady <= 9)
    return Klavesa::Cislice0 + *cisliceHorniRady;
  return 0;
}

std::optional<int> cisliceKodu(int kod) {
  if (kod >= Klavesa::Cislice0 && kod <= Klavesa::Cislice0 + 9) return kod - Klavesa::Cislice0;
  if (kod >= Klavesa::NumerickaCislice0 && kod <= Klavesa::NumerickaCislice0 + 9)
    return kod - Klavesa::NumerickaCislice0;
  return std::nullopt;
}
