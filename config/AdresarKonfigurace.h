#pragma once

#include "platform/ConfigurationDirectory.h"

// The folder of the program's configuration file and of its COMn port links, found alike by
// the program and by dvx09: beside the executable for a portable copy, else the per-user
// folder ~/.config/vovidaridid-dvx09. `adresarProgramu` is the running executable's folder;
// `vytvorit` makes a missing per-user folder (the program writes its file there, dvx09
// only reads).
ConfigurationDirectory AdresarKonfigurace(const QString& adresarProgramu, bool vytvorit);
