// The cost of what the operator waits for after every command: the sort and the redraw of
// all 25 readouts and 24 labels, and a change of the digit style.
#include "display/Displej.h"
#include "platform/BusyPointer.h"
#include "state/SetriditAPrekreslit.h"

#include <benchmark/benchmark.h>

namespace {

struct Pripraveny {
  Pripraveny(const char* styl, const char* trideni) {
    NastavitVychoziOdpaly(modul.odpaly);
    NastavitVychoziKonfiguraci(modul.konfigurace);
    modul.konfigurace[Polozka::ZnakovaSada].current = QString::fromLatin1(styl);
    modul.konfigurace[Polozka::Trideni].current = QString::fromLatin1(trideni);
    // A full program with times in reverse order, so the sort by time moves every row.
    for (int i = 1; i < PocetRadku; ++i)
      modul.odpaly[i].time.live = QStringLiteral("%1%2%3")
                                      .arg(25 - i, 2, 10, QLatin1Char('0'))
                                      .arg(i * 2, 2, 10, QLatin1Char('0'))
                                      .arg((i % 20) * 5, 2, 10, QLatin1Char('0'));
    displej.VykreslitMrizku();
    displej.NastavitZnakovouSadu(modul);
  }
  HlavniModul modul;
  Displej displej{SystemColors::classic()};
  NoBusyPointer busy;
};

void BM_SetriditAPrekreslit(benchmark::State& state) {
  const char* styly[] = {"1", "2", "3"};
  Pripraveny p(styly[state.range(0)], state.range(1) ? "2" : "1");
  for (auto _ : state) {
    SetriditAPrekreslit(p.modul, p.displej, p.busy);
    benchmark::DoNotOptimize(p.displej.PlatnoHlavni().image().constBits());
  }
}
BENCHMARK(BM_SetriditAPrekreslit)
    ->ArgNames({"style", "by_time"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_NastavitZnakovouSadu(benchmark::State& state) {
  Pripraveny p("1", "1");
  int styl = 0;
  const char* styly[] = {"1", "2", "3"};
  for (auto _ : state) {
    p.modul.konfigurace[Polozka::ZnakovaSada].current = QString::fromLatin1(styly[styl]);
    styl = (styl + 1) % 3;
    p.displej.NastavitZnakovouSadu(p.modul);
    benchmark::DoNotOptimize(p.displej.PlatnoHlavni().image().constBits());
  }
}
BENCHMARK(BM_NastavitZnakovouSadu)->Unit(benchmark::kMicrosecond);

}  // namespace
