// The design window redraws its sketch after every change and on every paint event; a drag
// or a zoom step repaints it at once. Budget: building the layers and painting them onto the
// paint box's 380 x 250 image well under one frame of 16 ms, for the default design, for
// the fullest one (six anchors, slotted holes, two edges, all six loads), and for a masonry
// wall of small units; the sketch built once per paint, its fit into the box found by
// measuring only what it keeps inside. Measured (Release, offscreen, antialiased, best of five
// rounds interleaved with the build that drew the whole sketch again after every step of the
// fit, CPU time, on a shared machine): default 0.31 -> 0.29 ms (building alone 0.11 -> 0.10 ms:
// one step of the fit), six anchors at a corner 1.39 -> 0.97 ms (building 0.65 -> 0.42 ms: four
// whole sketches before, three measurings and one sketch now), masonry 2.02 -> 1.55 ms
// (building 1.00 -> 0.62 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "gui/sketch/Replay.h"
#include "sketch/Sketch.h"
#include "state/Arrangement.h"
#include "state/MasonryUnits.h"
#include "state/Resets.h"

using namespace qev;

namespace {
void newDesign() {
  resetForTests();
  uSteuerung::setdbdub();
  uSteuerung::setdbMW();
  uSteuerung::deleteAlleWerte();
  state().aufloesung = 100;
  state().zfactor = 1;
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
}
void sixAtCorner() {
  newDesign();
  DesignState& s = state();
  s.dub_pic = 30;
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
  s.x = 300, s.y = 220, s.sx1 = 100, s.sx2 = 100, s.sy1 = 120;
  uSteuerung::setAchsabstaende();
  s.RandLinks = s.RandUnten = true, s.cx1 = 80, s.cy2 = 70;
  s.var_Fd[1] = {10, 5, -3, 1.5, -2, 0.5};
  s.var_ShearLoads[1] = true;
  s.dex = 20;
}
// The smallest solid units (KS 240/115/71) give the most units: ten courses of three to four.
void masonryWall() {
  newDesign();
  DesignState& s = state();
  s.varCalcMeth = 3, s.selUntergrund = 1, s.selMauerwerk = 2;
  s.userStLaenge = 240, s.userStBreite = 115, s.userStHoehe = 71;
  s.var_Fd[1] = {4, 3, -2, 0, 0, 0};
}
void buildAndPaint(benchmark::State& st) {
  QImage img(380, 250, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : st) {
    const uZeichnung::Sketch s = uZeichnung::skizze(uZeichnung::sketchTarget("pbGeometrie", 380, 250), 1);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    gui::replay(s.picture, p);
    benchmark::DoNotOptimize(img.bits());
  }
}
void buildOnly(benchmark::State& st) {
  for (auto _ : st) {
    const uZeichnung::Sketch s = uZeichnung::skizze(uZeichnung::sketchTarget("pbGeometrie", 380, 250), 1);
    benchmark::DoNotOptimize(s.picture.ops.data());
  }
}
}  // namespace

static void BM_SketchDefaultBuildAndPaint(benchmark::State& st) {
  newDesign();
  buildAndPaint(st);
}
BENCHMARK(BM_SketchDefaultBuildAndPaint)->Unit(benchmark::kMillisecond);

static void BM_SketchSixAtCornerBuildAndPaint(benchmark::State& st) {
  sixAtCorner();
  buildAndPaint(st);
}
BENCHMARK(BM_SketchSixAtCornerBuildAndPaint)->Unit(benchmark::kMillisecond);

static void BM_SketchSixAtCornerBuildOnly(benchmark::State& st) {
  sixAtCorner();
  buildOnly(st);
}
BENCHMARK(BM_SketchSixAtCornerBuildOnly)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

static void BM_SketchMasonryBuildAndPaint(benchmark::State& st) {
  masonryWall();
  buildAndPaint(st);
}
BENCHMARK(BM_SketchMasonryBuildAndPaint)->Unit(benchmark::kMillisecond);

static void BM_SketchDefaultBuildOnly(benchmark::State& st) {
  newDesign();
  buildOnly(st);
}
BENCHMARK(BM_SketchDefaultBuildOnly)->Unit(benchmark::kMillisecond);

static void BM_SketchMasonryBuildOnly(benchmark::State& st) {
  masonryWall();
  buildOnly(st);
}
BENCHMARK(BM_SketchMasonryBuildOnly)->Unit(benchmark::kMillisecond);
