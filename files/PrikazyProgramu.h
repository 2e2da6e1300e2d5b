#pragma once

class OknoPrikazu;
struct Prostredi;

// "Otevřít program z disku ...": replaces the whole program with a file's, or leaves it
// as it was when the file is refused.
void OtevritProgramZDisku(OknoPrikazu& okno, Prostredi& prostredi);

// "Uložit program na disk ...": writes the program by firing number; the table and the
// display stay as they are.
void UlozitProgramNaDisk(OknoPrikazu& okno, Prostredi& prostredi);
