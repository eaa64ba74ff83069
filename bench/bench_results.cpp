// The results window, headless, after one calculation of all ten sizes of the default type
// 22000 with every kind of action it takes (static, nuclear plant, seismic, fire R30), tension
// and shear with an edge:
// - opening it: the model built, its captions, size list, status overview, notes and the
//   sheets and anchor forces of the first size. Budget: well under 100 ms.
// - every size of the list clicked on every tab (what a user reading the design does).
// Measured in the sanitizer test build (build/test, -O1, ASan/UBSan): opening 0.81 ms; ten
// sizes on five tabs 16.9 ms (0.34 ms per shown size).
#include <benchmark/benchmark.h>

#include "BenchDesign.h"
#include "catalogue/Edition.h"
#include "catalogue/TypeLoading.h"
#include "platform/TestHooks.h"
#include "present/ResultsWindow.h"
#include "products/Dispatch.h"
#include "run/DesignRun.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/Resets.h"

using namespace qev;

namespace {

void design() {
  bench::groupAtAnEdge(22000);
  DesignState& s = state();
  s.fws = 1;
  for (int a : {1, 4, 5, 7}) {
    s.var_Fd[a][1] = 20;
    s.var_Fd[a][2] = 8;
    s.var_Fd[a][4] = 0.5;
    s.var_kraftRechnen[a] = s.var_TensionLoads[a] = s.var_ShearLoads[a] = true;
  }
  uCalculation::Calculation(1, true);
}

void BM_OpenResultsWindow(benchmark::State& st) {
  design();
  for (auto _ : st) {
    uErgebnis::ResultsWindow w;
    w.FormShow();
    w.btn_alleClick();
    benchmark::DoNotOptimize(w.lsbDuebelListe.data());
  }
}
BENCHMARK(BM_OpenResultsWindow)->Unit(benchmark::kMillisecond);

void BM_EverySizeOnEveryTab(benchmark::State& st) {
  design();
  uErgebnis::ResultsWindow w;
  w.FormShow();
  w.btn_alleClick();
  for (auto _ : st) {
    for (const char* tab : {"tb0_loads", "tb1_standard", "tb4_kkw", "tb5_seismic", "tb7_fire"}) {
      w.PageControl1Change(tab);
      for (int i = 0; i < static_cast<int>(w.lsbDuebelListe.size()); ++i) w.lsbDuebelListeClick(i);
    }
    benchmark::ClobberMemory();
  }
  st.counters["sizes"] = static_cast<double>(w.lsbDuebelListe.size());
}
BENCHMARK(BM_EverySizeOnEveryTab)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
