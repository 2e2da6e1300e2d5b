#pragma once

class HlavniOkno;
struct Prostredi;

// "Otevřít program z disku ...": replaces the whole program with a file's, or leaves it
// as it was when the file is refused.
void OtevritProgramZDisku(HlavniOkno& okno, Prostredi& prostredi);

// "Uložit program na disk ...": writes the program by firing number; the table and the
// display stay as they are.
void UlozitProgramNaDisk(HlavniOkno& okno, Prostredi& prostredi);
