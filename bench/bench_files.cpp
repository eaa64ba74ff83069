// Writing and reading a project file happen on every save and open; the batch open reads
// one file after another. Budget: each well under 10 ms for a design with every record set.
// Measured (Release, median of three, two rounds interleaved with the build before, on a shared
// machine): reading 21.1 / 23.8 -> 14.4 / 13.4 µs once the writer lists the numbers of its
// records itself instead of formatting the design into a file to read them back.
#include <benchmark/benchmark.h>

#include "files/ProjectData.h"
#include "files/ProjectFormat.h"
#include "files/ProjectReader.h"
#include "state/Arrangement.h"
#include "state/MasonryUnits.h"
#include "state/Resets.h"

using namespace qev;

namespace {
// A design with the values away from their defaults, as a user's file would have them.
uDatei::DesignInputs fullDesign() {
  uSteuerung::setdbdub();
  uSteuerung::setdbMW();
  uSteuerung::deleteAlleWerte();
  DesignState& s = state();
  s.BearbNr = "P-4711", s.BauVorH = "Halle Süd", s.BemBauVor = "Bemerkung", s.PosText = "Pos. 3.1";
  s.x = 310.5, s.y = 250.25, s.sx1 = 120, s.sy1 = 90, s.cx1 = 101, s.cy2 = 104, s.dub_pic = 7, s.RandTyp = 2;
  s.Anker = 22000, s.hBauteil = 350, s.user_dia = 3;
  for (int a = 1; a <= 10; ++a)
    for (int c = 1; c <= 6; ++c) s.var_Fd[a][c] = a * 10 + c + 0.125;
  for (int k = 1; k <= 6; ++k) s.Fsdmin[k] = -k - 0.5, s.Fsdmax[k] = k + 0.25;
  return uDatei::captureInputs(s);
}
}  // namespace

static void BM_formatProject(benchmark::State& st) {
  const auto d = fullDesign();
  for (auto _ : st) benchmark::DoNotOptimize(uDatei::formatProject(d));
}
BENCHMARK(BM_formatProject)->Unit(benchmark::kMicrosecond);

static void BM_readProjectBytes(benchmark::State& st) {
  const auto d = fullDesign();
  const std::string bytes = uDatei::formatProject(d);
  const auto base = uDatei::freshInputs();
  for (auto _ : st) benchmark::DoNotOptimize(uDatei::readProjectBytes(bytes, base));
}
BENCHMARK(BM_readProjectBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
