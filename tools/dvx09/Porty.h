#pragma once

#include <QStringList>

class ProgramDirectory;
class SerialAdapters;

// What `dvx09 ports` prints: one line an adapter, its fields separated by tabs (device,
// state, stable name, description, maker, serial number, USB vendor:product, the numbers
// that open it, and why it cannot be used where it cannot; "-" for a field the system does
// not give), then one line a number COM1 to COM9 as the port window shows them.
// `vybranyPort` is the configured port, which is marked.
QStringList RadkyPortu(SerialAdapters& adaptery, const ProgramDirectory& adresar, int vybranyPort);
