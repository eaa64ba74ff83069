// The design run on the hot paths of the program.
// - The result button on three typical designs (BenchDesign.h): one anchor of 22000, four of
//   22000 at an edge, one bonded 44000 whose depth the search finds (44 depths). Budget: 40, 70
//   and 115 µs, the figures of the build before the plate messages named their side with 5 % on
//   top.
// - One Calculation of all ten sizes of the default type 22000 with two kinds of action, four
//   anchors at an edge: the result button and the live preview of a fixed-depth type.
//   Budget: 30 µs.
// - Calculation_varhefAlle over types 97100 (four sizes), 71900 and 80200 on a 240 mm member,
//   with the depth search running every step to hefmax (bench_search runs every type).
// - calc_max_LF with 729 load cases over three sizes of 22000 made a fatigue type, and over the
//   three sizes of the fatigue type 51000. Budget: 2 ms.
// - The result resets: the full pair, and the reset a run does after another run (only the
//   slots and kinds that run wrote).
// Measured (Release, CPU time, on the machine shared with other builds), first round (best of
// five rounds interleaved with the build before): Calculation 168 -> 98 µs; varhefAlle 97100
// 1.30 -> 0.99 ms, 71900 5.57 -> 4.49 ms, 80200 3.80 -> 2.91 ms; calc_max_LF of 22000 10.9 ->
// 6.95 ms (with cyclic loads as well, 13.2 -> 8.8 ms), of 51000 13.9 -> 7.2 ms (13.8 -> 7.4 ms); the
// full resets 63 µs, the run's own reset 8.5 µs. Second round (the parts of the checks kept in
// a run, the tension distribution of a size shared by kinds with the same actions; best of five
// rounds for Calculation, varhefAlle and FatigueSearch51000, of three for calc_max_LF): Calculation
// 80 -> 56 µs; varhefAlle 97100 0.81 -> 0.63 ms, 71900 3.69 -> 2.39 ms, 80200 2.49 -> 1.62 ms;
// calc_max_LF of 22000 5.96 -> 4.12 ms (7.46 -> 5.24 ms), of 51000 6.17 -> 4.18 ms (6.23 -> 4.18
// ms); the run's own reset 7.2 -> 7.3 µs. Third round (the rows' actions at an edge formed once
// per edge for the distribution and arrangement met before, the kept powers in 1024 entries;
// best of ten rounds interleaved): Calculation 55 -> 49 µs; varhefAlle 97100 0.59 -> 0.53 ms,
// 71900 2.28 -> 2.07 ms, 80200 1.53 -> 1.37 ms; calc_max_LF of 22000 4.01 -> 3.63 ms (5.08 ->
// 4.33 ms), of 51000 4.18 -> 3.63 ms (4.29 -> 3.66 ms). The budgets of 30 µs and 2 ms are not
// met without changing results: of a Calculation's time the tension distribution's Newton
// iteration (once per size: the anchors' areas differ) takes a sixth, the clearing of the run
// before and the concrete edge check a tenth each; of a fatigue case's instructions (19 600 per
// size) the concrete edge check a third (the resistances of its rows formed again in every
// case, the rows' actions of each new shear combination), the tension checks a seventh, the
// shear distribution a tenth, the pry-out a tenth. Fourth round (side by side on one core with
// 0c914a4, the build before the plate messages named their side; best of five interleaved
// rounds, CPU time): the result button 36.7 -> 35.9 µs (one anchor), 65.7 -> 64.1 µs (four at
// an edge), 108.6 -> 106.0 µs (the bonded search); Calculation 84.4 -> 83.1 µs; varhefAlle 97100
// 0.86 -> 0.86 ms, 71900 3.36 -> 3.33 ms, 80200 2.29 -> 2.25 ms. With the plate rule's texts
// formed at every size and depth they had been 69.3, 97.6 and 249 µs, 117 µs, and 1.80, 6.58 and
// 4.36 ms. Callgrind, instructions a press of the button: 360 300, 563 100, 821 100 before and
// 360 500, 563 200, 821 400 now (625 100, 827 900, 1 980 000 with those texts).
#include <benchmark/benchmark.h>

#include "BenchDesign.h"
#include "catalogue/Edition.h"
#include "catalogue/TypeLoading.h"
#include "platform/TestHooks.h"
#include "present/ResultButton.h"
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

// The result button on the typical designs (Arg: 0 one anchor, 1 four at an edge, 2 the bonded
// anchor whose depth is searched): coordinates, transfer, the input checks and the run, all the
// user waits for before the results window.
void BM_DesignRun(benchmark::State& st) {
  const auto t = static_cast<bench::Typical>(st.range(0));
  bench::typicalDesign(t);
  for (auto _ : st) {
    uQEV::btnBerechnungClick();
    benchmark::ClobberMemory();
  }
  int shown = 0;
  for (int d = 1; d <= state().maxDuebelTyp; ++d) shown += state().var_ShowDuebel[d] ? 1 : 0;
  // A design the input checks refuse would time the refusal alone.
  if (shown == 0) st.SkipWithError("no size shown");
  st.counters["sizes_shown"] = shown;
}
BENCHMARK(BM_DesignRun)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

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
