// A full download and a full upload of the 25 rows at 9600 baud, through the real transfer
// window and QSerialPort, against the device simulator on a pseudo-terminal (which paces its
// answers at the line's speed). Reported beside each wall time: the tick bound (the ticks the
// state machine took times 10 ms) and the wire time (every byte of the exchange at 9600 baud).
#include "CountingMessageBoxes.h"
#include "SpusteniSimulatoru.h"
#include "device/KomunikacniOkno.h"
#include "platform/BusyPointer.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/MonotonicClock.h"
#include "platform/OnDemandMedia.h"
#include "platform/ProgramDirectory.h"
#include "platform/Prostredi.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtListDialogs.h"
#include "platform/QtPrinters.h"
#include "platform/QtSerialPort.h"
#include "platform/Random.h"
#include "platform/SerialAdapters.h"
#include "state/Aplikace.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr double BajtuNaRadek = 12;  // six out, six back
constexpr double BituNaBajt = 10;    // start, eight data bits, stop

void BM_Prenos(benchmark::State& state) {
  QTemporaryDir adresar;
  QProcess simulator;
  if (!SpustitSimulator(simulator, QStringLiteral(DVX_SIMULATOR), adresar.path())) {
    state.SkipWithError("the simulator did not start");
    return;
  }

  CountingMessageBoxes zpravy;
  NoBusyPointer busy;
  FixedProgramDirectory programovyAdresar(adresar.path());
  QtRandom random;
  SystemClock clock;
  QtFileSystem soubory;
  QtFileDialogs dialogySouboru;
  QtPrinters tiskarny(NazevProduktu);
  QtSerialPortFactory porty;
  SystemSerialAdapters adaptery;
  QtListDialogs seznamy;
  // The transfer needs no music.
  OnDemandMedia hudba(QStringList{});
  ElapsedMonotonicClock monotonniHodiny;
  const Prostredi prostredi{zpravy,  busy,           programovyAdresar, random,         clock,
                            soubory, dialogySouboru, tiskarny,          porty,          adaptery,
                            seznamy, hudba,          dialogySouboru,    monotonniHodiny};

  HlavniModul modul;
  NastavitVychoziOdpaly(modul.odpaly);
  NastavitVychoziKonfiguraci(modul.konfigurace);
  // Every firing with a time, so each row carries three time bytes both ways.
  for (int i = 1; i < PocetRadku; ++i)
    modul.odpaly[i].time.live = QStringLiteral("01%105").arg(i + 10);
  modul.SmerPrenosu = static_cast<int>(state.range(0));

  double tiku = 0;
  for (auto _ : state) {
    simulator.readAllStandardOutput();  // keeps the simulator's output pipe from filling
    QElapsedTimer hodiny;
    hodiny.start();
    KomunikacniOkno okno(
        modul, prostredi, [](const QString&) {}, nullptr);
    okno.spustit();
    state.SetIterationTime(hodiny.nsecsElapsed() / 1e9);
    tiku = okno.pocetTiku();
    if (zpravy.count > 0) {
      state.SkipWithError(zpravy.last.toStdString().c_str());
      break;
    }
  }
  simulator.terminate();
  simulator.waitForFinished(5000);

  const double tikMs = 10.0;
  const double drat = PocetRadku * BajtuNaRadek * BituNaBajt / 9600.0 * 1000.0;
  state.counters["ticks"] = tiku;
  state.counters["tick_bound_ms"] = tiku * tikMs;
  state.counters["wire_ms"] = drat;
}
BENCHMARK(BM_Prenos)
    ->ArgName("direction")
    ->Arg(SmerNacteni)
    ->Arg(SmerUlozeni)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
