#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

// Where the program and dvx09 look for their modules (the printing stack, the PDF
// print-out), in this order: beside the executable (a program built or copied with its
// modules), then where an installation puts them, found from the executable (a package
// unpacked into any folder) and at its absolute place.
QStringList ModuleDirectories(const QString& executableDirectory);

// Why a module could not be loaded: the module files looked for (the one that is there but
// would not load, else every place tried) and the loader's reason.
struct ModuleNotLoaded {
  QStringList modules;
  QString reason;
};

// Loads the module `fileName` from the first of `directories` that holds one which loads,
// into `library`, and gives its exported `symbol`; null, with the reason in `failure`, when
// none does.
QFunctionPointer LoadModule(QLibrary& library, const QStringList& directories,
                            const QString& fileName, const char* symbol, ModuleNotLoaded& failure);
