// Reading a program table (*.csv) just under the size limit against a plain read of the
// same bytes, with the heap's peak during each read. The table repeats the same 24 pins
// at the same times, as a long show script names a chain many times, so it is accepted.
// A show script for 100 modules of the same size: reading one module, and splitting it into
// 100 program files as `dvx09 split` does, against the same plain reads. The split is timed
// on the disk of the temporary files and on the memory file system, each beside what the
// file system itself takes to write, sync and rename the same 100 files, so that what is
// the program's and what is the disk's can be told apart.
#include "Prikazy.h"
#include "RozdeleniSkriptu.h"
#include "files/CteniCsv.h"
#include "files/FormatCsv.h"
#include "platform/ProgramDirectory.h"
#include "platform/SerialAdapters.h"
#include "platform/SerialPort.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>

// Every allocation of the process goes through these, Qt's included, so the benchmark sees
// how much the heap grew during one read.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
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
// What the aligned operator new and its kind ask for.
void* aligned_alloc(size_t alignment, size_t n) {
  void* p = __libc_memalign(alignment, n);
  counted(p, 1);
  return p;
}
void* memalign(size_t alignment, size_t n) { return aligned_alloc(alignment, n); }
int posix_memalign(void** p, size_t alignment, size_t n) {
  *p = aligned_alloc(alignment, n);
  return *p || n == 0 ? 0 : ENOMEM;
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

// A show for 100 modules as show-design software exports it: an event and an effect time,
// the prefire, the module and pin, the effect; each module's 24 pins in turn, every pin a
// chain named several times.
QByteArray skript(qint64 size) {
  QByteArray obsah = "Event Time,Module,Pin,Effect Time,Prefire,Effect Name\r\n0:01.00,,SQ,,,\r\n";
  for (int radek = 0;; ++radek) {
    const int modul = radek % 100 + 1;
    const int pin = radek / 100 % 24 + 1;
    const QByteArray cas = "0:" + QByteArray::number(10 + pin) + ".25";
    const QByteArray dalsi = cas + "," + QByteArray::number(modul) + "," + QByteArray::number(pin) +
                             ",0:" + QByteArray::number(12 + pin) +
                             ".25,2.0,\"75mm Red Peony\"\r\n";
    if (obsah.size() + dalsi.size() > size) return obsah;
    obsah += dalsi;
  }
}

struct Soubor {
  QTemporaryDir dir;
  QString cesta;
  qint64 velikost = 0;
  Soubor(qint64 size, QByteArray (*obsah)(qint64) = tabulka)
      : cesta(dir.filePath(QStringLiteral("ohnostroj.csv"))) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly)) return;
    velikost = soubor.write(obsah(size));
  }
};

qint64 velikost(const benchmark::State& state) { return state.range(0) * 1024 - 1; }

void vykazat(benchmark::State& state, qint64 bajty, long long spicka) {
  state.SetBytesProcessed(state.iterations() * bajty);
  state.counters["file_bytes"] = static_cast<double>(bajty);
  state.counters["peak_heap_bytes"] = static_cast<double>(spicka);
}

template <typename Cteni>
void merit(benchmark::State& state, Cteni cteni, QByteArray (*obsah)(qint64) = tabulka) {
  const Soubor soubor(velikost(state), obsah);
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

// One module of the show script: read once, the module chosen, its program staged.
void BM_CteniJednohoModulu(benchmark::State& state) {
  merit(
      state,
      [&](const QString& cesta) {
        QtFileSystem soubory;
        Odpaly odpaly;
        NastavitVychoziOdpaly(odpaly);
        const VysledekCteni vysledek =
            NacistProgramCsv(soubory, cesta, odpaly, [](const std::vector<ModulSkriptu>& moduly) {
              return moduly.size() == 100 ? std::optional<int>(49) : std::nullopt;
            });
        if (vysledek.chyba || vysledek.zruseno) state.SkipWithError("refused");
        benchmark::DoNotOptimize(odpaly);
      },
      skript);
}

// What `dvx09 split` runs with: the real file system, no serial ports, its lines kept.
struct Nastroj {
  QtFileSystem soubory;
  FixedProgramDirectory adresar{QDir::tempPath()};
  QString vystup;
  QString chyby;
  QTextStream proudVystupu{&vystup};
  QTextStream proudChyb{&chyby};
  struct ZadnePorty : SerialPortFactory {
    std::unique_ptr<SerialPort> create() override { return nullptr; }
  } porty;
  SystemSerialAdapters adaptery;
  ProstrediNastroje prostredi{soubory, adresar, porty, adaptery, proudVystupu, proudChyb};

  // `dvx09 split SKRIPT -o SLOZKA`: whether all 100 modules were written.
  bool rozdelit(const QString& skript, const QString& slozka) {
    Argumenty a;
    a.prikaz = Prikaz::Split;
    a.soubory = QStringList{skript};
    a.vystup = slozka;
    vystup.clear();
    return RozdelitSkript(a, prostredi) == KodUkonceni::Uspech && vystup.count('\n') == 100;
  }
};

// Where the programs go: a folder on the disk of the temporary files (`naDisku`), or on the
// memory file system of /dev/shm. Invalid, with the reason, where there is no such place.
struct CilovaSlozka {
  std::optional<QTemporaryDir> slozka;
  QString chyba;
  explicit CilovaSlozka(bool naDisku) {
    if (naDisku) {
      slozka.emplace();
    } else {
      const QStorageInfo pamet(QStringLiteral("/dev/shm"));
      const QByteArray typ = pamet.fileSystemType();
      if (!pamet.isValid() || (typ != "tmpfs" && typ != "ramfs")) {
        chyba = QStringLiteral("no memory file system at /dev/shm");
        return;
      }
      slozka.emplace(QStringLiteral("/dev/shm/bench_csv-XXXXXX"));
    }
    if (!slozka->isValid()) chyba = slozka->errorString();
  }
  QString moduly() const { return slozka->filePath(QStringLiteral("moduly")); }
  // The file system, so the figures say whose they are.
  QString popis() const {
    return QString::fromLatin1(QStorageInfo(slozka->path()).fileSystemType()) +
           QStringLiteral(" ") + slozka->path();
  }
};

// Removes the programs of the previous run, and makes the removal durable, so that the next
// run writes new files and does not pay for the removal. Not timed.
void odstranitProgramy(benchmark::State& state, const QString& moduly) {
  state.PauseTiming();
  QDir slozka(moduly);
  for (const QString& soubor : slozka.entryList(QDir::Files | QDir::Hidden))
    QFile::remove(slozka.filePath(soubor));
  const int handle = ::open(QFile::encodeName(moduly).constData(), O_RDONLY | O_DIRECTORY);
  if (handle >= 0) {
    ::syncfs(handle);
    ::close(handle);
  }
  state.ResumeTiming();
}

// `dvx09 split` of the show script: one read, 100 programs built, written and made durable
// as files, each replacing the file of the previous run as when an operator splits the show
// again, or (`noveSoubory`) into a folder emptied before each run.
void rozdelit(benchmark::State& state, bool naDisku, bool noveSoubory) {
  const CilovaSlozka cil(naDisku);
  if (!cil.chyba.isEmpty()) {
    state.SkipWithError(cil.chyba.toUtf8().constData());
    return;
  }
  Nastroj nastroj;
  merit(
      state,
      [&](const QString& cesta) {
        if (noveSoubory) odstranitProgramy(state, cil.moduly());
        if (!nastroj.rozdelit(cesta, cil.moduly())) state.SkipWithError("not split");
      },
      skript);
  state.SetLabel(cil.popis().toStdString());
}

void BM_RozdeleniSkriptu(benchmark::State& state) { rozdelit(state, true, false); }
void BM_RozdeleniSkriptuDoPrazdneSlozky(benchmark::State& state) { rozdelit(state, true, true); }
void BM_RozdeleniSkriptuVPameti(benchmark::State& state) { rozdelit(state, false, false); }

// Baseline: what the file system itself takes for the same 100 files, without the program.
// The files the split writes, the same names and bytes, each written to a new file beside
// it with plain system calls, the whole file system synced once, each renamed over its
// file, the folder synced: the least a durable replacement of all of them can cost.
void prostyZapis(benchmark::State& state, bool naDisku, bool noveSoubory) {
  const CilovaSlozka cil(naDisku);
  if (!cil.chyba.isEmpty()) {
    state.SkipWithError(cil.chyba.toUtf8().constData());
    return;
  }
  // The files as the split writes them.
  const Soubor skriptu(velikost(state), skript);
  QTemporaryDir vzor;
  const QString vzorModulu = vzor.filePath(QStringLiteral("moduly"));
  if (!Nastroj().rozdelit(skriptu.cesta, vzorModulu)) {
    state.SkipWithError("not split");
    return;
  }
  struct Zapis {
    QByteArray cil;
    QByteArray novy;
    QByteArray bajty;
  };
  std::vector<Zapis> zapisy;
  qint64 bajty = 0;
  const QDir slozkaVzoru(vzorModulu);
  QDir().mkpath(cil.moduly());
  for (const QString& jmeno : slozkaVzoru.entryList(QDir::Files)) {
    QFile soubor(slozkaVzoru.filePath(jmeno));
    if (!soubor.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read a program");
    const QByteArray cesta = QFile::encodeName(QDir(cil.moduly()).filePath(jmeno));
    zapisy.push_back({cesta, cesta + ".novy", soubor.readAll()});
    bajty += zapisy.back().bajty.size();
  }
  const QByteArray slozka = QFile::encodeName(cil.moduly());
  std::vector<int> handles(zapisy.size(), -1);
  for (auto _ : state) {
    if (noveSoubory) odstranitProgramy(state, cil.moduly());
    for (size_t i = 0; i < zapisy.size(); ++i) {
      handles[i] =
          ::open(zapisy[i].novy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (handles[i] < 0 || ::write(handles[i], zapisy[i].bajty.constData(),
                                    zapisy[i].bajty.size()) != zapisy[i].bajty.size())
        state.SkipWithError("cannot write");
    }
    if (::syncfs(handles[0]) != 0) state.SkipWithError("cannot sync");
    for (size_t i = 0; i < zapisy.size(); ++i) {
      if (::rename(zapisy[i].novy.constData(), zapisy[i].cil.constData()) != 0)
        state.SkipWithError("cannot rename");
      ::close(handles[i]);
    }
    const int handle = ::open(slozka.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0 || ::fsync(handle) != 0) state.SkipWithError("cannot sync the folder");
    ::close(handle);
  }
  state.counters["files"] = static_cast<double>(zapisy.size());
  state.counters["files_bytes"] = static_cast<double>(bajty);
  state.SetLabel(cil.popis().toStdString());
}

void BM_ProstyZapisSouboruModulu(benchmark::State& state) { prostyZapis(state, true, false); }
void BM_ProstyZapisSouboruModuluDoPrazdneSlozky(benchmark::State& state) {
  prostyZapis(state, true, true);
}
void BM_ProstyZapisSouboruModuluVPameti(benchmark::State& state) {
  prostyZapis(state, false, false);
}

// The split without the files: one read and the programs of all 100 modules built.
void BM_SestaveniVsechModulu(benchmark::State& state) {
  merit(
      state,
      [&](const QString& cesta) {
        QtFileSystem soubory;
        const SkriptCsv skript = PrecistSkriptCsv(soubory, cesta);
        Odpaly odpaly;
        NastavitVychoziOdpaly(odpaly);
        std::vector<ZaokrouhlenyCas> zaokrouhlene;
        Poznamky poznamky;
        for (int modul = 0; modul < static_cast<int>(skript.moduly().size()); ++modul)
          if (skript.sestavit(modul, odpaly, zaokrouhlene, poznamky))
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(odpaly);
      },
      skript);
}

// Baseline for the show script: the same bytes line by line.
void BM_ProsteCteniSkriptuPoRadcich(benchmark::State& state) {
  merit(
      state,
      [&](const QString& cesta) {
        QFile soubor(cesta);
        if (!soubor.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        char radek[4096];
        while (soubor.readLine(radek, sizeof radek) > 0) benchmark::DoNotOptimize(radek);
      },
      skript);
}

BENCHMARK(BM_CteniJednohoModulu)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsteCteniSkriptuPoRadcich)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SestaveniVsechModulu)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RozdeleniSkriptu)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProstyZapisSouboruModulu)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RozdeleniSkriptuDoPrazdneSlozky)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProstyZapisSouboruModuluDoPrazdneSlozky)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RozdeleniSkriptuVPameti)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProstyZapisSouboruModuluVPameti)->Arg(1024)->Unit(benchmark::kMicrosecond);

// 64 KiB and 1 MiB: the reader's peak must not grow with the file.
BENCHMARK(BM_CteniTabulky)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsteCteniCelehoSouboru)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsteCteniPoBlocich)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProsteCteniPoRadcich)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
