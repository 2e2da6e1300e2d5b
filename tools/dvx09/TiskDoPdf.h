#pragma once

#include "Argumenty.h"

class QTextStream;

// The print-out needs QtGui with its fonts, whose libraries alone take longer to load than
// all of dvx09's other work. It therefore lives in a module of its own that only `print`
// loads, from the folders of ModuleDirectories like the program's printing module.

// Loads the module and prints the program of `argumenty` into a PDF file. The module makes
// its own (GUI) application from `argc` and `argv`: no application object may exist yet.
// Gives the exit code; a module that cannot be loaded is reported on `chyby`.
int SpustitTisk(int& argc, char** argv, const Argumenty& argumenty, QTextStream& chyby);

// What the module exports.
inline constexpr const char* VstupModuluTisku = "dvx09_tisknoutDoPdf";
using TisknoutDoPdf = int (*)(int& argc, char** argv, const Argumenty& argumenty);
