#pragma once

class BusyPointer;
class Clock;
class FileDialogs;
class FileSystem;
class ListDialogs;
class MediaBackend;
class MessageBoxes;
class MonotonicClock;
class Printers;
class ProgramDirectory;
class Random;
class SerialAdapters;
class SerialPortFactory;

// The platform services the windows use, injected so a test can answer a message box,
// point the program directory at a temporary folder or fix the clock.
struct Prostredi {
  MessageBoxes& zpravy;
  BusyPointer& busy;
  const ProgramDirectory& adresar;
  Random& random;
  Clock& clock;
  FileSystem& soubory;
  FileDialogs& dialogySouboru;
  Printers& tiskarny;
  SerialPortFactory& porty;
  SerialAdapters& adaptery;
  ListDialogs& seznamy;  // the choice of a show script's module
  // The rehearsal's music and its clock; its file dialog keeps a folder of its own.
  MediaBackend& hudba;
  FileDialogs& dialogyHudby;
  MonotonicClock& monotonniHodiny;
};
