#pragma once

#include <Qt>

#include <optional>

// The key codes the editor understands, as the firing-program keyboard table numbers them.
namespace Klavesa {
inline constexpr int Cislice0 = 48;           // digit row "0"; "9" is 57
inline constexpr int NumerickaCislice0 = 96;  // keypad "0"; keypad "9" is 105
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int Delete = 46;
inline constexpr int Vlevo = 37;
inline constexpr int Nahoru = 38;
inline constexpr int Vpravo = 39;
inline constexpr int Dolu = 40;
}  // namespace Klavesa

// The editor's code of a key press; 0 for a key the editor does not handle. Modifiers
// other than the keypad's are ignored. `cisliceHorniRady` is the digit printed on the
// pressed key of the top row when the platform can tell it: on a Czech layout that row
// types accented letters without Shift, yet the operator means the digit on the key.
int kodKlavesy(int qtKey, Qt::KeyboardModifiers modifikatory,
               std::optional<int> cisliceHorniRady = std::nullopt);

// The digit 0..9 of a digit code (digit row or keypad), or nullopt for another code.
std::optional<int> cisliceKodu(int kod);
