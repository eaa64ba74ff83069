// The embedment-depth search of every variable-depth type in concrete, as the live preview runs
// it after each change: Calculation_varhefAlle over all sizes on a 400 mm member (four anchors
// at an edge, tension, shear and a moment), every size searched from hefmin to hefmax (the pass
// test is held false: the worst case). One round runs every type once; each type keeps its
// best round. Counters: the slowest type (its code, its time, the depths its search visits and
// its cost per depth in µs) and the median over the types, in milliseconds; the time column is
// one round over all types.
// Budget: slowest type 2 ms, median 1 ms, 1 µs a depth. A text formed at every depth shows here
// first: every depth of every size passes the size's admissibility, whose messages are wanted
// only where a rule falls short.
// Measured (Release, best of five rounds interleaved with the build before, on the machine shared
// with other builds): first round 10.99 -> 8.36 ms slowest, 6.68 -> 5.26 ms median; second round
// (the parts of the checks kept within the search, the distributions across kinds) slowest 7.54
// -> 4.86 ms (71800, 71900, 82800, 82900: 2011 depths each, 2.4 µs a depth), median 4.69 -> 3.04
// ms; third round (the rows' actions at an edge formed once per edge for the distribution and
// arrangement met before, the kept powers in 1024 entries; best of ten rounds) slowest 4.64 ->
// 4.10 ms, median 2.87 -> 2.57 ms. Not met, and not without changing results: a depth still
// takes some 27 000 instructions (30 000 before), nearly all in what changes with the depth.
// The pry-out (23 %) forms the shares of its squares again as the bond's spacing and 3 h_ef
// grow; the tension checks (23 %) the cone and splitting areas; the concrete edge check (20 %)
// raises l_f, which grows with the depth up to its cap, to two powers per row; the product data
// and the size's admissibility, which both read the depth, take a tenth, the distributions'
// reuse, the reset and the verdict the rest. Fourth round (side by side on one core with the
// build before the plate messages named their side, 0c914a4; best of five interleaved rounds):
// the plate rule had formed the minima's texts at every depth, side short or not, 6.60 µs a
// depth of the slowest type (2 011 depths), 13.3 ms slowest, 8.4 ms median; formed only where
// a side falls short, 3.38 µs, 6.81 ms and 4.27 ms against 3.41 µs, 6.85 ms and 4.31 ms before
// (callgrind over one whole run of this program: 26 973 instructions a depth against 26 968).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchDesign.h"
#include "catalogue/Edition.h"
#include "catalogue/TypeLoading.h"
#include "catalogue/TypeTable.h"
#include "platform/TestHooks.h"
#include "products/Dispatch.h"
#include "run/DesignRun.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/Resets.h"

using namespace qev;

namespace {

// The pass test is asked once a depth (one kind of action): the depths the search visits.
long depthsVisited = 0;

bool design(int code) {
  bench::groupAtAnEdge(code, 400);
  DesignState& s = state();
  if (!s.propVarHef || s.selUntergrund == 1 || s.CM_MW || s.dyna) return false;
  s.dey = 50;
  s.var_Fd[1][1] = 40;
  s.var_Fd[1][2] = 20;
  s.var_Fd[1][4] = 1;
  s.var_kraftRechnen[1] = true;
  s.festhef = false;
  testHooks().funcIstStatus100 = [](int, int) {
    ++depthsVisited;
    return false;
  };
  return true;
}

std::vector<int> variableDepthTypes() {
  std::vector<int> codes;
  for (const auto& r : catalogue::typeRows())
    if (r.has(catalogue::tf::VH) && design(r.code)) codes.push_back(r.code);
  return codes;
}

void BM_SearchEveryVariableDepthType(benchmark::State& st) {
  const std::vector<int> codes = variableDepthTypes();
  std::vector<double> best(codes.size(), 1e300);
  std::vector<long> depths(codes.size(), 0);
  for (auto _ : st) {
    double round = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      design(codes[i]);
      depthsVisited = 0;
      const auto t0 = std::chrono::steady_clock::now();
      uCalculation::Calculation_varhefAlle(1, true);
      const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      benchmark::ClobberMemory();
      depths[i] = depthsVisited;
      best[i] = std::min(best[i], t);
      round += t;
    }
    st.SetIterationTime(round);
  }
  testHooks() = {};
  std::vector<double> sorted = best;
  std::sort(sorted.begin(), sorted.end());
  const auto slowest = static_cast<std::size_t>(std::max_element(best.begin(), best.end()) - best.begin());
  st.counters["types"] = static_cast<double>(codes.size());
  st.counters["slowest_ms"] = sorted.back() * 1e3;
  st.counters["slowest_type"] = codes[slowest];
  st.counters["slowest_depths"] = static_cast<double>(depths[slowest]);
  st.counters["us_per_depth"] = best[slowest] * 1e6 / static_cast<double>(std::max(depths[slowest], 1L));
  st.counters["median_ms"] = sorted[sorted.size() / 2] * 1e3;
}
BENCHMARK(BM_SearchEveryVariableDepthType)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
