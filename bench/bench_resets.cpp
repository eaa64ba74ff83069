// The full result resets run where a whole design is reset; a design run clears only what
// earlier runs wrote (bench_run, BM_ResetOfTheRun), the searches the per-size twins before every
// further pass. Budget: the full pair under 0.5 ms; the per-size twins under 5 µs.
// Measured (Release, on a shared machine): deleteWiderstandsseite 60 µs, deleteDuebelkraefte
// 3.4 µs, twins 0.11 µs; the full reset writes some 3 MB of result arrays at memory speed.
#include <benchmark/benchmark.h>

#include "state/Arrangement.h"
#include "state/ResultResets.h"

using namespace qev;

static void BM_deleteWiderstandsseite(benchmark::State& st) {
  for (auto _ : st) {
    uSteuerung::deleteWiderstandsseite();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_deleteWiderstandsseite);

static void BM_deleteDuebelkraefte(benchmark::State& st) {
  for (auto _ : st) {
    uSteuerung::deleteDuebelkraefte();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_deleteDuebelkraefte);

static void BM_EinzelnPair(benchmark::State& st) {
  uSteuerung::setdbdub();
  state().dub_pic = 24;
  state().var_FehlerListe.setLength(11);
  for (int a = 0; a <= 10; ++a) state().var_FehlerListe[a].setLength(31);
  for (auto _ : st) {
    uSteuerung::deleteWiderstandsseiteEinzeln(5, 1);
    uSteuerung::deleteDuebelkraefteEinzeln(5, 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EinzelnPair);

BENCHMARK_MAIN();
