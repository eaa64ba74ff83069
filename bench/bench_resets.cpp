// The result resets run at the start of every design run and before every pass of the
// searches; the fatigue search calls the full pair some seven hundred times.
// Budget: the full pair under 0.5 ms (700 calls < 0.35 s); the per-size twins under 5 µs.
// Measured (release): deleteWiderstandsseite 0.23 ms, deleteDuebelkraefte 9 µs, twins 0.2 µs;
// the full reset writes some 3 MB of result arrays and runs at memory speed.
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
