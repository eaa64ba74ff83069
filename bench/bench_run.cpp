// The design run on the hot paths of the program.
// - One Calculation of all ten sizes of the default type 22000 with two kinds of action: the
//   result button and the live preview of a fixed-depth type.
// - Calculation_varhefAlle over type 97100 (four sizes, variable embedment), with the depth
//   search running every step to hefmax: the live preview runs it on every change.
//   Budget: 16 ms.
// - calc_max_LF with 729 load cases over three sizes. Budget: 100 ms.
// - The result resets alone, as each Calculation runs them once. The fatigue search clears
//   only the sizes and kinds it computes after its first case; with the full resets in every
//   case they took 729 x 0.35..1.2 ms and were nearly the whole search (914 ms).
// Measured (release, scripts/bench): Calculation 0.86 ms; Calculation_varhefAlle 3.9 ms for
// 289 depths; calc_max_LF 23 ms; the full resets 0.35 ms.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"
#include "catalogue/Edition.h"
#include "catalogue/TypeLoading.h"
#include "platform/TestHooks.h"
#include "products/Dispatch.h"
#include "run/DesignRun.h"
#include "run/RunNeeds.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/Resets.h"
#include "state/ResultResets.h"

using namespace qev;

namespace {

void design(int code) {
  bench::groupAtAnEdge(code);
  DesignState& s = state();
  s.dey = 50;
  for (int a : {1, 4}) {
    s.var_Fd[a][1] = 40;
    s.var_Fd[a][2] = 20;
    s.var_Fd[a][4] = 1;
    s.var_kraftRechnen[a] = true;
  }
}

void BM_Calculation(benchmark::State& st) {
  design(22000);
  for (auto _ : st) {
    uCalculation::Calculation(1, true);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Calculation)->Unit(benchmark::kMillisecond);

void BM_Calculation_varhefAlle(benchmark::State& st) {
  const int code = st.range(0);
  design(code);
  state().festhef = false;
  state().var_kraftRechnen[4] = false;
  // Never good enough: every size is searched from hefmin to hefmax (the worst case).
  testHooks().funcIstStatus100 = [](int, int) { return false; };
  int steps = 0;
  for (int d = 1; d <= state().maxDuebelTyp; ++d) {
    uDaten::p_Daten(d);
    steps += static_cast<int>(state().hefmax[d] - state().hefmin[d] + 1);
  }
  for (auto _ : st) {
    uCalculation::Calculation_varhefAlle(1, true);
    benchmark::ClobberMemory();
  }
  st.counters["depths"] = steps;
  testHooks() = {};
}
// 97100: four sizes, 289 depths; 71900: the most depths of the catalogue (2 919, with 71800,
// 82800, 82900); 80200: the median of the 102 variable-depth types.
BENCHMARK(BM_Calculation_varhefAlle)->Arg(97100)->Arg(71900)->Arg(80200)->Unit(benchmark::kMillisecond);

// Arg 0: the static limits alone (no cyclic part). Arg 1: also a cyclic tension and a cyclic
// shear reversing in x and y at the edge cx2 = 150 mm, so that the fatigue checks of every
// size run after the search (edge failure and pry-out under cyclic shear included).
void BM_calc_max_LF(benchmark::State& st) {
  design(22000);
  DesignState& s = state();
  s.dyna = true;
  s.maxDuebelTyp = 3;
  s.var_kraftRechnen[1] = s.var_kraftRechnen[4] = false;
  const double lo[6] = {-2, -1, -1, -0.1, -0.1, -0.1}, hi[6] = {3, 1, 1, 0.1, 0.1, 0.1};
  for (int c = 1; c <= 6; ++c) s.Fsdmin[c] = lo[c - 1], s.Fsdmax[c] = hi[c - 1];
  if (st.range(0) == 1) {
    s.RandTyp = 1;
    s.cx2 = 150;
    s.nZyklen = 8;
    const double clo[6] = {1, -1, -0.5, 0, 0, 0}, chi[6] = {3, 2, 0.5, 0, 0, 0.05};
    for (int c = 1; c <= 6; ++c) {
      s.FEdmin[c] = clo[c - 1], s.FEdmax[c] = chi[c - 1];
      s.dFd[c] = chi[c - 1] - clo[c - 1];  // the amplitude the actions dialog writes
    }
  }
  for (auto _ : st) {
    uCalculation::calc_max_LF();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_calc_max_LF)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The fatigue search of the fatigue type 51000 (three sizes) at the edge cx1 = 150 mm: every
// static component reverses, so 3^6 = 729 cases; Arg 1 adds the cyclic tension and shear and
// the fatigue checks of every size after the search. Budget: 2 ms.
void BM_FatigueSearch51000(benchmark::State& st) {
  design(51000);
  DesignState& s = state();
  s.var_kraftRechnen[1] = s.var_kraftRechnen[4] = false;
  const double lo[6] = {-2, -1, -1, -0.1, -0.1, -0.1}, hi[6] = {3, 1, 1, 0.1, 0.1, 0.1};
  for (int c = 1; c <= 6; ++c) s.Fsdmin[c] = lo[c - 1], s.Fsdmax[c] = hi[c - 1];
  if (st.range(0) == 1) {
    s.nZyklen = 8;
    const double clo[6] = {1, -1, -0.5, 0, 0, 0}, chi[6] = {3, 2, 0.5, 0, 0, 0.05};
    for (int c = 1; c <= 6; ++c) {
      s.FEdmin[c] = clo[c - 1], s.FEdmax[c] = chi[c - 1];
      s.dFd[c] = chi[c - 1] - clo[c - 1];
    }
  }
  for (auto _ : st) {
    uCalculation::calc_max_LF();
    benchmark::ClobberMemory();
  }
  st.counters["cases"] = 729;
}
BENCHMARK(BM_FatigueSearch51000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ResetsOfOneCalculation(benchmark::State& st) {
  design(22000);
  for (auto _ : st) {
    uSteuerung::deleteWiderstandsseite();
    uSteuerung::deleteDuebelkraefte();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ResetsOfOneCalculation)->Unit(benchmark::kMicrosecond);

// The reset a Calculation of 22000 runs after another one: the ten sizes in the kinds 1 and 4.
void BM_ResetOfTheRun(benchmark::State& st) {
  design(22000);
  uCalculation::Calculation(1, true);
  for (auto _ : st) {
    uCalculation::clearResults();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ResetOfTheRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
