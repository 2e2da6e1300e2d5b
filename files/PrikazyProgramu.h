#pragma once

#include <QString>

class OknoPrikazu;
struct Prostredi;

// "Otevřít program z disku ...": replaces the whole program with a file's, or leaves it
// as it was when the file is refused.
void OtevritProgramZDisku(OknoPrikazu& okno, Prostredi& prostredi);

// The same for a file chosen elsewhere (the program started with a file, as the file
// manager starts it): the same checks, messages and retries as after the open dialog.
void OtevritProgramZeSouboru(OknoPrikazu& okno, Prostredi& prostredi, const QString& cesta);

// "Uložit program na disk ...": writes the program by firing number; the table and the
// display stay as they are.
void UlozitProgramNaDisk(OknoPrikazu& okno, Prostredi& prostredi);
