#pragma once

#include <QString>

class ProgramDirectory;

// "COMn": the name under which the operator chooses port number n (1 to 9).
QString NazevPortu(int cislo);

// Where the port "COMn" is opened. On Windows that is "COMn" itself. Elsewhere, in this
// order: an entry named "COMn" in the program directory (normally a symbolic link to the
// real device, such as /dev/ttyUSB0), else /dev/ttyUSB(n-1) when it exists, else
// /dev/ttyACM(n-1) when it exists, else /dev/ttyS(n-1). `adresarZarizeni` is the device
// directory ("/dev"). The program, its settings dialog and dvx09 all follow this one rule.
QString UmisteniPortu(int cislo, const ProgramDirectory& adresar,
                      const QString& adresarZarizeni = QStringLiteral("/dev"));
