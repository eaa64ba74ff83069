// The sketch finds its fit into the box from measurements of what it keeps inside and is then
// drawn once: the picture must be the one that drawing again after every step of the fit gives,
// operation for operation, for the design window, the report and the dialog boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "sketch/SketchFixture.h"

namespace qev::test {
using namespace uZeichnung;

namespace {

// The fit as it was first built: the whole sketch drawn again after each step.
Sketch drawnAgainAndAgain(const Target& ziel, int Art) {
  // A reference, so both drawings of a target read the same design; only the copy of the target
  // changes between steps.
  const DesignState& s = state();
  auto draw = [&](const Target& t) { return s.selUntergrund == 1 ? zeichnungMW(t, Art) : zeichnung(t, Art); };
  Sketch out = draw(ziel);
  // The box counts as fitted when what must stay inside keeps 2 pixels clear on all four sides.
  const int margin = 2, w = ziel.width, h = ziel.height;
  Target t = ziel;
  // The loop gives up after 12 corrections, so a sketch that still sticks out is returned as last
  // drawn.
  for (int step = 0; step < 12; ++step) {
    const Bounds b = keptInside(out);
    if (b.empty()) break;
    const bool outX = b.x1 < margin || b.x2 > w - margin, outY = b.y1 < margin || b.y2 > h - margin;
    if (!outX && !outY) break;
    // Moves the centre of the measured extent to the centre of the box, on the overflowing axis
    // only. With w = 380 and an extent from 20 to 400 the shift is (380 - 420) / 2 = -20, which
    // gives 0 to 380. It is added to the earlier shift because the measured picture already
    // contains that one.
    if (outX) t.fitX += (w - b.x1 - b.x2) / 2;
    if (outY) t.fitY += (h - b.y1 - b.y2) / 2;
    // Shifting cannot help an extent larger than the box less its margins: the 380 pixels above
    // exceed 376, so the scale changes in the same step. The factors compound, and arrows starting
    // at 1 would reach 0.27 at the eighth step, where 0.3 holds them.
    if (b.x2 - b.x1 > w - 2 * margin || b.y2 - b.y1 > h - 2 * margin) {
      t.fit *= 1.12;
      t.arrows = std::max(0.3, t.arrows * 0.85);
    }
    out = draw(t);
  }
  return out;
}

// Writes size, pens, brushes, fonts, strings and points in drawing order, so one string comparison
// covers them and a failure shows the operation that differs.
std::string text(const DisplayList& d) {
  std::ostringstream o;
  o << d.width << "x" << d.height << "\n";
  for (const Op& op : d.ops) {
    o << op.kind << " " << op.pen.color << "/" << op.pen.width << "/" << static_cast<int>(op.pen.style) << " "
      << op.brush.color << "/" << static_cast<int>(op.brush.style) << " " << op.font.name << "/" << op.font.size << "/"
      << op.font.color << "/" << op.font.orientation << " \"" << op.str << "\"";
    for (const TPoint& p : op.pts) o << " " << p.X << "," << p.Y;
    o << "\n";
  }
  return o.str();
}

using Case = SketchCase;

}  // namespace

// WithParamInterface adds only the parameter, as the fixture already brings the test base class.
// SetUp resets the design before each case.
class SketchFit : public SketchFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(SketchFit, IsThePictureOfDrawingAgainAfterEveryStep) {
  // The design changes the shared state, so it has to run before either drawing.
  GetParam().design();
  const Target targets[] = {
      {"pbGeometrie", 380, 250, -11, 96},  {"pbdruck", 350, 350, -11, 96},     {"pb_brand", 350, 350, -11, 96},
      {"pbEinwirkung", 457, 518, -11, 96}, {"pbAbmessung", 395, 410, -11, 96}, {"pbRandabstand", 374, 280, -11, 96},
      {"pbRandMW", 374, 280, -11, 96},     {"pbGeometrie", 190, 125, -11, 96}, {"pbGeometrie", 1280, 760, -11, 96}};
  for (const Target& t : targets) {
    const Sketch once = skizze(t, 1), again = drawnAgainAndAgain(t, 1);
    EXPECT_EQ(text(once.picture), text(again.picture)) << t.Name << " " << t.width << " x " << t.height;
    EXPECT_EQ(text(once.meta_druck), text(again.meta_druck)) << t.Name;
    EXPECT_EQ(once.unit.npx, again.unit.npx) << t.Name;
    EXPECT_EQ(once.unit.npy, again.unit.npy) << t.Name;
    // Compared without tolerance: even a rounding difference in the accumulated scale fails.
    EXPECT_EQ(once.unit.factor, again.unit.factor) << t.Name;
  }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Designs, SketchFit,
                         ::testing::Values(Case{"OneAnchorNoLoads", [] {}},
                                           Case{"ShearAlongXAtAnEdge", SketchFixture::shearAlongXAtAnEdge},
                                           Case{"AllSixComponents", SketchFixture::allSixComponents},
                                           Case{"SixAtACornerWithEccentricity", [] { SketchFixture::sixAtCorner(); }},
                                           Case{"WidePlateNoEdges", SketchFixture::widePlateNoEdges},
                                           Case{"MasonrySmallUnits",
                                                [] {
                                                  // Sets selUntergrund to 1, which sends the reference
                                                  // drawing through zeichnungMW.
                                                  SketchFixture::masonry(2);
                                                  state().var_Fd[1] = {4, 3, -2, 0, 0, 0};
                                                }},
                                           Case{"MasonryWithShearAndEdges",
                                                [] {
                                                  SketchFixture::masonry(5);
                                                  DesignState& s = state();
                                                  s.x = 160, s.y = 160, s.RandLinks = s.RandRechts = true;
                                                  s.cx1 = 200, s.cx2 = 300;
                                                  s.var_Fd[1] = {1.5, 0.8, -0.6, 0, 0, 0.2};
                                                }}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace qev::test
