// The texts and load arrows of the sketch stay inside its box: the design window's 380 x 250,
// the report's 350 x 350 and the dialog boxes, for loads in every direction, with and without
// edges, in concrete and in masonry. A view the user has zoomed or moved is left as asked.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "sketch/SketchFixture.h"

namespace qev::test {
using namespace uZeichnung;

namespace {

// What lies outside the box (w x h): every text of the picture and every part of the arrows
// drawn in the load colour.
std::string outside(const DisplayList& d, int w, int h) {
  std::ostringstream o;
  auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x <= w && y <= h; };
  for (const Op& op : d.ops) {
    if (op.kind == Op::text && !op.str.empty()) {
      const TPoint p = op.pts[0];
      const int tw = textWidth(op.font, op.str), th = textHeight(op.font);
      if (!in(p.X, p.Y) || !in(p.X + tw, p.Y + th))
        o << "\"" << op.str << "\" at " << p.X << "," << p.Y << " to " << p.X + tw << "," << p.Y + th << "\n";
    } else if (op.pen.color == kLoadColour && op.kind != Op::text) {
      const std::size_t n = op.kind == Op::arc ? 2 : op.pts.size();
      for (std::size_t i = 0; i < n; ++i)
        if (!in(op.pts[i].X, op.pts[i].Y)) {
          o << "arrow part " << op.kind << " at " << op.pts[i].X << "," << op.pts[i].Y << "\n";
          break;
        }
    }
  }
  return o.str();
}

using Case = SketchCase;

}  // namespace

class InsideTheBox : public SketchFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(InsideTheBox, TextsAndArrowsOfEveryTarget) {
  GetParam().design();
  const struct {
    const char* name;
    int w, h;
  } targets[] = {{"pbGeometrie", 380, 250},  {"pbdruck", 350, 350},     {"pbPaint", 1280, 760},
                 {"pbEinwirkung", 457, 518}, {"pbAbmessung", 395, 410}, {"pbRandabstand", 374, 280}};
  for (const auto& t : targets) {
    const Sketch sk = draw(t.name, t.w, t.h);
    EXPECT_EQ(outside(sk.picture, t.w, t.h), "") << t.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, InsideTheBox,
                         ::testing::Values(
                             // The road's design.
                             Case{"ShearAlongX", SketchFixture::shearAlongXAtAnEdge},
                             Case{"AllSixComponents", SketchFixture::allSixComponents},
                             Case{"SixAtACornerWithEccentricity", [] { SketchFixture::sixAtCorner(); }},
                             Case{"WidePlateNoEdges", SketchFixture::widePlateNoEdges},
                             Case{"MasonryWithShear",
                                  [] {
                                    SketchFixture::masonry(5);
                                    DesignState& s = state();
                                    s.x = 160, s.y = 160;
                                    s.var_Fd[1] = {1.5, 0.8, -0.6, 0, 0, 0};
                                  }}),
                         [](const auto& i) { return std::string(i.param.name); });

using SketchView = SketchFixture;

// The fit only shifts and shrinks a view the user has left alone: his zoom and his pan stay.
TEST_F(SketchView, TheUsersZoomIsNotUndone) {
  state().var_Fd[1] = {12, 4.5, 0, 0, 0, 0};
  state().zfactor = 2;
  const Sketch zoomed = draw();
  EXPECT_EQ(zoomed.unit.npx, 190);
  EXPECT_NEAR(zoomed.unit.factor, zeichnung({"pbGeometrie", 380, 250, -11, 96}, 1).unit.factor, 1e-12);
  EXPECT_NE(outside(zoomed.picture, 380, 250), "") << "at zoom 2 the arrow runs out, as the user asked";
}

}  // namespace qev::test
