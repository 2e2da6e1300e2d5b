#pragma once

#include <QString>

class ProgramDirectory;

// The tooltip of the port list's item "COMn": the device that number opens on this
// machine, followed to the end of any link, and whether it is there at all, so the
// operator sees which adapter a number means before a transfer fails on it.
QString PopisPortu(int cislo, const ProgramDirectory& adresar,
                   const QString& adresarZarizeni = QStringLiteral("/dev"));
