// The golden record of the sketch's dimension texts: for every recorded design (tests/run/
// GoldenDesigns.h), the texts of the five dimension chains with their places, on the design
// window (numbers), in the plate dialog (names) and on the print picture, compared line by
// line with golden/sketches.txt.gz. A line is "design target<TAB>chain#n<TAB>text @x,y"; the
// lines are sorted.
//
// A deliberate change rewrites the record, whose diff then goes into review:
//   QEV_GOLDEN_WRITE=1 build/test/tests/test_sketch --gtest_filter='Golden*'
#include <string>
#include <vector>

#include "run/GoldenDesigns.h"
#include "run/GoldenRecord.h"
#include "sketch/Sketch.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

using golden::Line;

void dumpChain(const uZeichnung::DisplayList& d, const std::string& key, const char* chain, std::vector<Line>& out) {
  int n = 0;
  for (const uZeichnung::Op& o : d.ops) {
    if (o.kind != uZeichnung::Op::text) continue;
    const std::string i = std::to_string(n++);
    out.push_back({key, std::string(chain) + "#" + std::string(i.size() < 2 ? 1 : 0, '0') + i,
                   o.str + " @" + std::to_string(o.pts[0].X) + "," + std::to_string(o.pts[0].Y)});
  }
}

using GoldenSketches = golden::Golden;

TEST_F(GoldenSketches, EveryDimensionTextOfTheRecordedDesignsIsAsRecorded) {
  std::vector<Line> lines;
  struct Target {
    const char* name;
    int w, h;
  };
  const Target targets[] = {{"pbGeometrie", 380, 250}, {"pbAbmessung", 300, 260}, {"pbdruck", 350, 250}};
  for (const golden::Design& g : golden::designs()) {
    runDesign(g);
    if (HasFatalFailure()) return;
    SetDecimalSeparator(',');
    S->aufloesung = 100;
    S->zfactor = 1.0;
    for (const Target& t : targets) {
      const uZeichnung::Sketch k = uZeichnung::skizze({t.name, t.w, t.h, -11, 96}, 1);
      const std::string key = std::string(g.name) + " " + t.name;
      dumpChain(k.layers.meta_mkoben, key, "above", lines);
      dumpChain(k.layers.meta_mkrechts, key, "right", lines);
      dumpChain(k.layers.meta_mkunten, key, "below", lines);
      dumpChain(k.layers.meta_mklinks, key, "left", lines);
      dumpChain(k.layers.meta_mkvert, key, "depth", lines);
    }
  }
  golden::expectSortedRecord(
      "sketches.txt.gz", std::move(lines),
      "# Dimension texts of the sketches of the recorded designs: design target, chain#n, text @x,y. Written by "
      "GoldenSketchTest.cpp with QEV_GOLDEN_WRITE=1; do not edit.");
}

}  // namespace
}  // namespace qev::test
