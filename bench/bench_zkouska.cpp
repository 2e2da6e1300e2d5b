// The rehearsal window with its music, through the real media stack on the offscreen
// platform (no sound device needed):
// - BM_ZkouskaSHudbou plays a generated 60 s WAV (DVX_BENCH_SEKUNDY to shorten it) and
//   samples the player's own position and the shown clock every 50 ms. Reported: the
//   largest gap between them after the first second, beside the baseline of the same
//   samples taken from the player's last coarse report alone; and the process's CPU time
//   over the run as a share of one core, beside the baseline of the same window open for
//   the same time with its clock stopped.
// - BM_ObalkaPetiMinut decodes a generated 5-minute WAV and draws its waveform, beside the
//   baseline of reading the same bytes from the file.
#include "CountingMessageBoxes.h"
#include "app/HlavniOkno.h"
#include "platform/BusyPointer.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/MonotonicClock.h"
#include "platform/Printers.h"
#include "platform/ProgramDirectory.h"
#include "platform/Prostredi.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtListDialogs.h"
#include "platform/QtMediaPlayer.h"
#include "platform/QtSerialPort.h"
#include "platform/Random.h"
#include "platform/SerialAdapters.h"
#include "state/Aplikace.h"
#include "zkouska/OknoZkousky.h"

#include "support/GeneratedWav.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

class NoFileDialogs : public FileDialogs {
 public:
  std::optional<QString> open(const QString&, const QString&) override { return {}; }
  std::optional<QString> save(const QString&, const QString&) override { return {}; }
};

// Real players that the benchmark can also ask for their position, and the last report.
class MeasuredMedia : public QtMediaBackend {
 public:
  std::unique_ptr<MediaPlayer> createPlayer() override {
    auto p = std::make_unique<QtMediaPlayer>();
    player = p.get();
    return p;
  }
  QtMediaPlayer* player = nullptr;
};

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

qint64 Seconds() {
  const int s = qEnvironmentVariableIntValue("DVX_BENCH_SEKUNDY");
  return s > 0 ? s : 60;
}

struct Rehearsal {
  Rehearsal() {
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    for (int i = 1; i < PocetRadku; ++i)
      modul.odpaly[i].time.live =
          QStringLiteral("00%1%2").arg(i * 2, 2, 10, QLatin1Char('0')).arg(50);
    okno = std::make_unique<HlavniOkno>(
        modul, Prostredi{zpravy, busy, adresar, random, systemClock, soubory, dialogy, tiskarny,
                         porty, adaptery, seznamy, media, dialogy, clock});
  }
  CountingMessageBoxes zpravy{Answer::No};
  NoBusyPointer busy;
  QTemporaryDir dir;
  FixedProgramDirectory adresar{dir.path()};
  QtRandom random;
  SystemClock systemClock;
  QtFileSystem soubory;
  NoFileDialogs dialogy;
  struct NoPrinters : Printers {
    QStringList installed() const override { return {}; }
    QString defaultPrinter() const override { return {}; }
    std::unique_ptr<Printer> makeCurrent(const QString&) override { return nullptr; }
  } tiskarny;
  QtSerialPortFactory porty;
  SystemSerialAdapters adaptery;
  QtListDialogs seznamy;
  ElapsedMonotonicClock clock;
  MeasuredMedia media;
  HlavniModul modul;
  std::unique_ptr<HlavniOkno> okno;
};

void BM_ZkouskaSHudbou(benchmark::State& state) {
  const bool hraje = state.range(0) == 1;
  const qint64 sekundy = Seconds();
  for (auto _ : state) {
    Rehearsal r;
    const QString wav = r.dir.filePath(QStringLiteral("show.wav"));
    if (!ZapsatWav(wav, sekundy * 1000 + 500, [](qint64 ms) { return ms % 2000 < 1000; })) {
      state.SkipWithError("cannot write the WAV");
      return;
    }
    OknoZkousky okno(
        *r.okno,
        Prostredi{r.zpravy, r.busy, r.adresar, r.random, r.systemClock, r.soubory, r.dialogy,
                  r.tiskarny, r.porty, r.adaptery, r.seznamy, r.media, r.dialogy, r.clock},
        1);
    okno.show();
    okno.nacistHudbu(wav);
    QElapsedTimer cekani;
    cekani.start();
    while (!okno.maHudbu() && r.zpravy.count == 0 && cekani.elapsed() < 5000) Wait(10);
    if (!okno.maHudbu()) {
      state.SkipWithError(("the music did not load: " + r.zpravy.last).toStdString().c_str());
      return;
    }
    qint64 posledniHlaseni = 0;
    r.media.player->onPosition = [&, predchozi = r.media.player->onPosition](qint64 p) {
      posledniHlaseni = p;
      if (predchozi) predchozi(p);
    };
    if (hraje) okno.klavesa(Qt::Key_Space, r.clock.now());
    const double cpu0 = CpuSeconds();
    QElapsedTimer beh;
    beh.start();
    qint64 odchylka = 0, odchylkaHlaseni = 0;
    int vzorku = 0;
    while (beh.elapsed() < sekundy * 1000) {
      Wait(50);
      if (!hraje || beh.elapsed() < 1000) continue;
      const qint64 pozice = r.media.player->position();
      odchylka = std::max(odchylka, std::abs(okno.zkouska().cas() - pozice));
      odchylkaHlaseni = std::max(odchylkaHlaseni, std::abs(posledniHlaseni - pozice));
      ++vzorku;
    }
    const double podil = (CpuSeconds() - cpu0) / (beh.elapsed() / 1000.0);
    state.counters["cpu_percent_of_core"] = 100 * podil;
    if (hraje) {
      state.counters["max_gap_shown_ms"] = static_cast<double>(odchylka);
      state.counters["max_gap_last_report_ms"] = static_cast<double>(odchylkaHlaseni);
      state.counters["samples"] = vzorku;
    }
    okno.zkouska().hodiny().pozastavit();
    okno.done(0);
  }
}

void BM_ObalkaPetiMinut(benchmark::State& state) {
  QTemporaryDir dir;
  const QString wav = dir.filePath(QStringLiteral("pet_minut.wav"));
  ZapsatWav(
      wav, 5 * 60 * 1000, [](qint64 ms) { return ms % 3000 < 2000; }, 44100);
  const bool dekodovat = state.range(0) == 1;
  for (auto _ : state) {
    if (!dekodovat) {
      QFile f(wav);
      f.open(QIODevice::ReadOnly);
      benchmark::DoNotOptimize(f.readAll().size());
      continue;
    }
    QtAudioDecoder decoder;
    ObalkaZvuku obalka;
    bool hotovo = false;
    decoder.onBlock = [&](qint64 s, int r, int c, SampleFormat f, const void* d, int n) {
      obalka.pridat(s, r, c, f, d, n);
    };
    decoder.onFinished = [&](qint64 d) {
      obalka.dokoncit(d);
      hotovo = true;
    };
    decoder.onFailed = [&](const QString&) { hotovo = true; };
    decoder.decode(wav);
    while (!hotovo) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QImage obraz = NakreslitObalku(obalka, QSize(604, 60), Qt::black, Qt::white);
    if (obalka.delkaMs() < 299000) state.SkipWithError("the track was not decoded whole");
    benchmark::DoNotOptimize(obraz.constBits());
  }
}

}  // namespace

BENCHMARK(BM_ZkouskaSHudbou)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("hraje")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_ObalkaPetiMinut)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("dekodovat")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
