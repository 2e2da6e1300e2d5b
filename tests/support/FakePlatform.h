#pragma once

#include "platform/BusyPointer.h"
#include "platform/ProgramDirectory.h"
#include "platform/Prostredi.h"
#include "platform/Random.h"
#include "support/FakeFileDialogs.h"
#include "support/FakeListDialogs.h"
#include "support/FakeMedia.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeSerialAdapters.h"
#include "support/FakeSerialPort.h"
#include "support/FaultyFileSystem.h"
#include "support/RecordingPrinter.h"

#include <QTemporaryDir>

#include <deque>

// Random numbers from a list (cycled), so a test knows the next shift amount.
class ScriptedRandom : public Random {
 public:
  void seed(quint32 value) override { seeds.push_back(value); }
  double next() override {
    if (values.empty()) return 0.5;
    const double v = values.front();
    values.pop_front();
    values.push_back(v);
    return v;
  }
  std::deque<double> values;
  std::vector<quint32> seeds;
};

class FixedClock : public Clock {
 public:
  QDateTime now() const override { return time; }
  QDateTime time = QDateTime(QDate(2026, 12, 12), QTime(15, 30, 0));
};

// Counts how often the busy pointer was shown and checks that it is always restored.
class CountingBusyPointer : public BusyPointer {
 public:
  void show() override {
    ++shown;
    ++depth;
  }
  void restore() override { --depth; }
  int shown = 0;
  int depth = 0;
};

// A complete fake environment over a fresh temporary program directory.
struct FakePlatform {
  FakeMessageBoxes zpravy;
  CountingBusyPointer busy;
  QTemporaryDir tempDir;
  FixedProgramDirectory adresar{tempDir.path()};
  ScriptedRandom random;
  FixedClock clock;
  FaultyFileSystem soubory;
  FakeFileDialogs dialogySouboru;
  FakePrinters tiskarny;
  FakeSerialPortFactory porty;
  FakeSerialAdapters adaptery;
  FakeListDialogs seznamy;
  ManualClock monotonniHodiny;
  FakeMediaBackend hudba{monotonniHodiny};
  FakeFileDialogs dialogyHudby;

  Prostredi prostredi() {
    return Prostredi{zpravy,   busy,  adresar,  random,  clock, soubory,      dialogySouboru,
                     tiskarny, porty, adaptery, seznamy, hudba, dialogyHudby, monotonniHodiny};
  }
};
