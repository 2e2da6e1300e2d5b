// `dvx09 upload` of a full program at 9600 baud against the device simulator on a
// pseudo-terminal, timed from the process's start to its exit, beside the tick bound: the
// ticks the same transfer takes in the tool's driver times 10 ms, measured in this run, and
// beside that transfer's own time in this process (which shows how late the timer fires).
#include "PrenosBezOkna.h"
#include "SpusteniSimulatoru.h"
#include "platform/QtSerialPort.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

void BM_Dvx09Upload(benchmark::State& state) {
  QTemporaryDir adresar;
  const QString program = QDir(adresar.path()).filePath(QStringLiteral("program.d09"));
  QFile soubor(program);
  if (!soubor.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the program");
  // Every firing with a time, so each row carries three time bytes both ways.
  soubor.write("00:00:30:00\r\n");
  for (int k = 1; k < PocetRadku; ++k)
    soubor.write(
        QStringLiteral("%1:01:%2:05\r\n").arg(k, 2, 10, QLatin1Char('0')).arg(k + 10).toLatin1());
  soubor.close();

  QProcess simulator;
  if (!SpustitSimulator(simulator, QStringLiteral(DVX_SIMULATOR), adresar.path()))
    return state.SkipWithError("the simulator did not start");
  const QString port = QDir(adresar.path()).filePath(QStringLiteral("COM1"));

  // The tick bound, from the same transfer in the tool's driver.
  HlavniModul modul;
  NastavitVychoziOdpaly(modul.odpaly);
  NastavitVychoziKonfiguraci(modul.konfigurace);
  for (int i = 1; i < PocetRadku; ++i)
    modul.odpaly[i].time.live = QStringLiteral("01%105").arg(i + 10);
  modul.SmerPrenosu = SmerUlozeni;
  QString chyby;
  QTextStream chybovyVystup(&chyby);
  double tiku = 0;
  double ovladac = 0;  // milliseconds of the same transfer in this process
  {
    QtSerialPort seriovyPort;
    PrenosBezOkna prenos(modul, seriovyPort, chybovyVystup, false);
    QElapsedTimer hodiny;
    hodiny.start();
    if (!prenos.spustit(port)) return state.SkipWithError(chyby.toStdString().c_str());
    ovladac = hodiny.nsecsElapsed() / 1e6;
    tiku = prenos.pocetTiku();
  }

  double celkem = 0;  // milliseconds of all runs
  for (auto _ : state) {
    simulator.readAllStandardOutput();  // keeps the simulator's output pipe from filling
    QProcess dvx09;
    QElapsedTimer hodiny;
    hodiny.start();
    dvx09.start(QStringLiteral(DVX09),
                {QStringLiteral("upload"), QStringLiteral("-p"), port, program});
    dvx09.waitForFinished(60000);
    state.SetIterationTime(hodiny.nsecsElapsed() / 1e9);
    celkem += hodiny.nsecsElapsed() / 1e6;
    if (dvx09.exitCode() != 0) {
      state.SkipWithError(dvx09.readAllStandardError().toStdString().c_str());
      break;
    }
  }
  simulator.terminate();
  simulator.waitForFinished(5000);
  state.counters["ticks"] = tiku;
  state.counters["tick_bound_ms"] = tiku * 10.0;
  state.counters["in_process_ms"] = ovladac;
  if (state.iterations() > 0)
    state.counters["ratio"] = celkem / static_cast<double>(state.iterations()) / (tiku * 10.0);
}
BENCHMARK(BM_Dvx09Upload)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
