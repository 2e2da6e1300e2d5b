// Reading a program table (*.csv) just under the size limit against a plain read of the
// same bytes, with the heap's peak during each read. The table repeats the same 24 pins
// at the same times, as a long show script names a chain many times, so it is accepted.
#include "files/CteniCsv.h"
#include "files/FormatCsv.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>

// Every allocation of the process goes through these, Qt's included, so the benchmark sees
// how much the heap grew during one read.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void counted(void* p, long long sign) {
  if (!p) return;
  const long long now = g_live += sign * static_cast<long long>(malloc_usable_size(p));
  long long peak = g_peak.load();
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
}
}  // namespace

extern "C" {
void* malloc(size_t n) {
  void* p = __libc_malloc(n);
  counted(p, 1);
  return p;
}
void* calloc(size_t n, size_t size) {
  void* p = __libc_calloc(n, size);
  counted(p, 1);
  return p;
}
void* realloc(void* old, size_t n) {
  if (old) g_live -= static_cast<long long>(malloc_usable_size(old));
  void* p = __libc_realloc(old, n);
  counted(p, 1);
  return p;
}
void free(void* p) {
  if (p) g_live -= static_cast<long long>(malloc_usable_size(p));
  __libc_free(p);
}
}

namespace {

// Rows "id,m:ss.dd,rail,pin,description" until the file is just under `size` bytes.
QByteArray tabulka(qint64 size) {
  QByteArray obsah = "Event ID,Event Time,Rail,Pin,Effect Description\r\n";
  for (int id = 1;; ++id) {
    const int pin = (id - 1) % 24 + 1;
    const QByteArray radek =
        QByteArray::number(id) + ",0:" + QByteArray::number(10 + pin).rightJustified(2, '0') +
        ".25,1," + QByteArray::number(pin) + ",\"75mm Red Peony, chain of 3\"\r\n";
    if (obsah.size() + radek.size() > size) return obsah;
    obsah += radek;
  }
}

struct Soubor {
  QTemporaryDir dir;
  QString cesta;
  qint64 velikost = 0;
  explicit Soubor(qint64 size) : cesta(dir.filePath(QStringLiteral("ohnostroj.csv"))) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly)) return;
    velikost = soubor.write(tabulka(size));
  }
};

qint64 velikost(const benchmark::State& state) { return state.range(0) * 1024 - 1; }

void vykazat(benchmark::State& state, qint64 bajty, long long spicka) {
  state.SetBytesProcessed(state.iterations() * bajty);
  state.counters["file_bytes"] = static_cast<double>(bajty);
  state.counters["peak_heap_bytes"] = static_cast<double>(spicka);
}

template <typename Cteni>
void merit(benchmark::State& state, Cteni cteni) {
  const Soubor soubor(velikost(state));
  long long spicka = 0;
  for (auto _ : state) {
    g_peak = g_live.load();
    const long long pred = g_live.load();
    cteni(soubor.cesta);
    spicka = std::max(spicka, g_peak.load() - pred);
  }
  vykazat(state, soubor.velikost, spicka);
}

// The whole reader: open, stream, check every row, stage the program.
void BM_CteniTabulky(benchmark::State& state) {
  merit(state, [&](const QString& cesta) {
    QtFileSystem soubory;
    Odpaly odpaly;
    NastavitVychoziOdpaly(odpaly);
    if (NacistProgramCsv(soubory, cesta, odpaly).chyba) state.SkipWithError("refused");
    benchmark::DoNotOptimize(odpaly);
  });
}

// Baseline: the same bytes read whole with QFile.
void BM_ProsteCteniCelehoSouboru(benchmark::State& state) {
  merit(state, [&](const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    benchmark::DoNotOptimize(soubor.readAll());
  });
}

// Baseline: the same bytes read in the reader's blocks through the file-system seam.
void BM_ProsteCteniPoBlocich(benchmark::State& state) {
  merit(state, [&](const QString& cesta) {
    QtFileSystem soubory;
    FileError chyba;
    const auto soubor = soubory.openForReading(cesta, chyba);
    std::vector<char> blok(64 * 1024);
    while (soubor->read(blok.data(), static_cast<qint64>(blok.size()), chyba) > 0)
      benchmark::DoNotOptimize(blok.data());
  });
}

// Baseline: the same bytes read line by line with QFile, as a plain text reader would.
void BM_ProsteCteniPoRadcich(benchmark::State& state) {
  merit(state, [&](const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    char radek[4096];
    while (soubor.readLine(radek, sizeof radek) > 0) benchmark::DoNotOptimize(radek);
  });
}

// 64 KiB and 1 MiB: the reader's peak must not grow with the file.
BENCHMARK(BM_CteniTabulky)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsteCteniCelehoSouboru)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsteCteniPoBlocich)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsteCteniPoRadcich)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
