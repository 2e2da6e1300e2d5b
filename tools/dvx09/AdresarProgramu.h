#pragma once

#include <QString>

// The folder of the running executable, links followed, without an application object:
// the print-out's module and the configuration file are looked for from there.
QString AdresarProgramu(const char* argv0);
