#pragma once

#include <QString>
#include <QStringList>

// Where the program and dvx09 look for their modules (the printing stack, the PDF
// print-out), in this order: beside the executable (a program built or copied with its
// modules), then where an installation puts them, found from the executable (a package
// unpacked into any folder) and at its absolute place.
QStringList ModuleDirectories(const QString& executableDirectory);
