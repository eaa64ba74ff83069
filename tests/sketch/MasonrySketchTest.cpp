#include <gtest/gtest.h>

#include <algorithm>

#include "sketch/SketchFixture.h"
#include "state/Numbers.h"

namespace qev::test {
using namespace uZeichnung;

using MasonrySketch = SketchFixture;

namespace {
constexpr int kSolid = 2;   // KS 240/115/71
constexpr int kHollow = 6;  // HLz 497/240/238

// The front faces of the units: the polygons of the courses (pen 2 wide) with a height.
std::vector<std::vector<TPoint>> frontFaces(const DisplayList& d) {
  std::vector<std::vector<TPoint>> f;
  for (const Op& o : d.ops)
    if (o.kind == Op::polygon && o.pen.width == 2 && o.pts.size() == 4 && o.pts[0].Y != o.pts[3].Y &&
        !(o.pts[0] == o.pts[1]))
      f.push_back(o.pts);
  return f;
}
std::vector<double> row(const DynArr<double>& a, int from, int to) {
  std::vector<double> v;
  for (int i = from; i <= to; ++i) v.push_back(a[i]);
  return v;
}
}  // namespace

TEST_F(MasonrySketch, CoursesAndUnitCentresFollowTheWallAndTheBond) {
  // Solid units L 240, h 71, joint 5; the margin is 1.5 x (240 + 5) = 367.5 as neither size
  // passes 300. Courses: floor(735 / 71) = 10 in every case, centres from -367.5 + 35.5 = -332.
  const struct {
    const char* name;
    double x;  // plate width
    bool right;
    double cx2;
    int n, m;
    double restG, restU;
    std::vector<double> voll, halb;  // centres from index 1 and from index 0
  } cases[] = {
      // Plate 600: rx = max(300 + 200, 367.5) = 500, wb = 1000. n = floor(1000 / 245) = 4,
      // restG = 1000 - 980 = 20; m = floor(875 / 245) = 3, restU = 875 - 735 = 140.
      // Full units from -500 + 120 = -380 every 245, the cut one 120 + 5 + 10 after the last;
      // half unit at -500 + 60, the first full one 60 + 5 + 120 after it, the cut one 120 + 5 + 70 after the last.
      {"plate 600, no edge", 600, false, 0, 4, 3, 20, 140, {-380, -135, 110, 355, 490}, {-440, -255, -10, 235, 430}},
      // An opening at the right, cx2 = 100: R = 100, Lf = -367.5, wb = 467.5; n = 1, restG = 222.5;
      // m = floor(342.5 / 245) = 1, restU = 97.5. The cut units at the left (-367.5 + 111.25),
      // the courses end flush at 100: a full unit at -20 (to 100), or a half unit at 40 (-20..100).
      {"opening at the right", 200, true, 100, 1, 1, 222.5, 97.5, {-256.25, -20}, {-318.75, -145, 40}},
  };
  for (const auto& c : cases) {
    SetUp();
    masonry(kSolid);
    state().x = c.x;
    state().RandRechts = c.right, state().cx2 = c.cx2;
    const Sketch sk = draw();
    const Wall& w = sk.wall;
    EXPECT_EQ(w.nLagerfugen, 10) << c.name;
    EXPECT_DOUBLE_EQ(w.Lagen[1], -332) << c.name;
    EXPECT_DOUBLE_EQ(w.Lagen[10], -332 + 9 * 71) << c.name;
    EXPECT_EQ(w.nVolleSteineGeradeLage, c.n) << c.name;
    EXPECT_EQ(w.nVolleSteineUngeradeLage, c.m) << c.name;
    EXPECT_DOUBLE_EQ(w.restG, c.restG) << c.name;
    EXPECT_DOUBLE_EQ(w.restU, c.restU) << c.name;
    EXPECT_FALSE(w.boolNurRestStein);
    EXPECT_EQ(row(w.SteinreiheVoll, 1, c.n + 1), c.voll) << c.name;
    EXPECT_EQ(row(w.SteinreiheHalb, 0, c.m + 1), c.halb) << c.name;
  }
}

TEST_F(MasonrySketch, AWallNarrowerThanHalfAUnitIsOneCutUnitPerCourse) {
  masonry(kSolid);
  DesignState& s = state();
  s.RandLinks = s.RandRechts = true, s.cx1 = s.cx2 = 50;  // wall -50..50: wb = 100 < 240 / 2
  const Wall w = draw().wall;
  EXPECT_EQ(w.nVolleSteineGeradeLage, 0);
  EXPECT_EQ(w.nVolleSteineUngeradeLage, 0);
  EXPECT_TRUE(w.boolNurRestStein);
  EXPECT_DOUBLE_EQ(w.restU, 100);
  EXPECT_DOUBLE_EQ(w.restG, 100);
  EXPECT_DOUBLE_EQ(w.SteinreiheVoll[1], 0);  // -50 + 100 / 2
  EXPECT_DOUBLE_EQ(w.SteinreiheHalb[0], 0);
  EXPECT_THROW((void)w.SteinreiheVoll[2], RangeError);
  // Laid from the right edge against a left edge: each course is the cut unit alone with its
  // front face, right front edge, top face, right depth edge and end face, and no left joint.
  const Sketch sk = draw();
  const auto& ops = sk.layers.MyMetafile.ops;
  ASSERT_GE(ops.size(), 51u);
  const Op::Kind unit[5] = {Op::polygon, Op::line, Op::polygon, Op::line, Op::polygon};
  for (std::size_t i = 0; i < 50; ++i) {
    EXPECT_EQ(ops[i].kind, unit[i % 5]) << i;
    EXPECT_EQ(ops[i].pen.width, 2) << i;
  }
  EXPECT_EQ(ops[50].pen.width, 1);  // the floor slab follows the courses
}

TEST_F(MasonrySketch, UnitSizesFollowTheBondAndAreAtMost300High) {
  masonry(kHollow);
  DesignState& s = state();
  Wall w = draw().wall;
  EXPECT_EQ(w.imgStLaenge, 497);
  EXPECT_EQ(draw().unit.d_beton, 48);  // round(240 / 5)
  s.selVerband = 1;
  s.userStHoehe = 500;
  const Sketch sk = draw();
  EXPECT_EQ(sk.wall.imgStLaenge, 240);
  EXPECT_EQ(sk.wall.imgStBreite, 497);
  EXPECT_EQ(sk.wall.imgSthoehe, 300);
  EXPECT_EQ(sk.unit.d_beton, 99);  // round(497 / 5)
  // Without a layer the layer thickness is still 3 pixels after scaling.
  EXPECT_EQ(sk.unit.e_schicht, 3);
}

TEST_F(MasonrySketch, UnitsTooFineOrTooManyToShowMakeTheWallOneBlock) {
  masonry(kSolid);
  DesignState& s = state();
  EXPECT_FALSE(draw().wall.plainWall);
  EXPECT_GT(frontFaces(draw().layers.MyMetafile).size(), 20u);
  // Units of 1 mm: the margin is 1.5 x (1 + 5) = 9 mm, so floor(18 / 1) = 18 courses. Beside a
  // plate of 1e6 mm the wall is 1e6 + 400 mm wide: floor(1000400 / 6) = 166733 units a course,
  // 3e6 units in all, each far under a pixel. Drawn unit by unit the picture took seconds.
  s.userStLaenge = s.userStBreite = s.userStHoehe = 1;
  s.x = 1e6;
  const Sketch sk = draw();
  EXPECT_EQ(sk.wall.nLagerfugen, 18);
  EXPECT_TRUE(sk.wall.plainWall);
  EXPECT_LT(sk.layers.MyMetafile.ops.size(), 400u);
  // Ordinary units beside the same plate: too many units to show, one block as well.
  s.userStLaenge = 240, s.userStBreite = 115, s.userStHoehe = 71;
  EXPECT_TRUE(draw().wall.plainWall);
}

TEST_F(MasonrySketch, TheScaleFitsWallAndSlabs) {
  // Solid units, plate 200: wall -367.5..367.5 wide; floor slab foot -367.5 - 35.5 = -403,
  // top of the surcharge slab 307 + 71 = 378. In the view (330, 90, 30): X = 0.866 x,
  // Y = 0.5 x - y. Corner (367.5, -403): X = 318.3 -> 318, Y = 183.75 + 403 = 586.75 -> 587.
  // factor = max(318 * 3.2 / 380, 587 * 3.65 / 250) = max(2.678, 8.570).
  // The wall's own scale, before skizze fits the chains into the box.
  masonry(kSolid);
  const Sketch sk = zeichnungMW({"pbGeometrie", 380, 250, -11, 96}, 1);
  EXPECT_NEAR(sk.unit.factor, 587 * 3.65 / 250, 1e-9);
  EXPECT_EQ(sk.unit.npy, 125 + 25);
}

TEST_F(MasonrySketch, UnitColoursComeFromTheTableAndTurnWhiteOnlyForAFaxPrint) {
  // The fifteen units: the faces take the unit's three colours, the outlines pale cream.
  for (int k = 1; k <= 15; ++k) {
    SetUp();
    masonry(k);
    const Sketch sk = draw();
    const recMW& unit = state().dbBrick[k];
    EXPECT_EQ(sk.wall.farbtopf, unit.recStFarbe) << k;
    const auto it = std::find_if(sk.layers.MyMetafile.ops.begin(), sk.layers.MyMetafile.ops.end(),
                                 [](const Op& o) { return o.kind == Op::polygon && o.pen.width == 2; });
    ASSERT_NE(it, sk.layers.MyMetafile.ops.end()) << k;
    EXPECT_EQ(it->brush.color, unit.recStFarbe[0]) << k;
    EXPECT_EQ(it->pen.color, 0xF0FBFF) << k;
  }
  // HLz: (186, 143, 100) as 0x00BBGGRR.
  EXPECT_EQ(state().dbBrick[kHollow].recStFarbe[0], 0x648FBA);

  const struct {
    const char* target;
    bool fax;
    int mortared;
    Colour face, outline, joint;
  } cases[] = {
      {"pbGeometrie", false, 0, 0x648FBA, 0xF0FBFF, 0xF0FBFF},
      {"pbGeometrie", false, 1, 0x648FBA, 0xF0FBFF, 0x336699},  // joints in the end-face colour (153, 102, 51)
      {"pbGeometrie", true, 1, 0x648FBA, 0xF0FBFF, 0x336699},   // fax printing leaves the screen alone
      {"pbdruck", true, 0, 0xFFFFFF, 0x808080, 0x808080},
      {"pbdruck", true, 1, 0xFFFFFF, 0x808080, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    masonry(kHollow);
    state().checkFaxOptim = c.fax;
    state().selStoFuvermoer = c.mortared;
    const Sketch sk = draw(c.target, 350, 350);
    const auto& ops = sk.layers.MyMetafile.ops;
    const auto face = std::find_if(ops.begin(), ops.end(), [](const Op& o) { return o.kind == Op::polygon; });
    ASSERT_NE(face, ops.end());
    EXPECT_EQ(face->brush.color, c.face) << c.target << c.mortared;
    EXPECT_EQ(face->pen.color, c.outline) << c.target << c.mortared;
    // The courses come first. HLz: n = floor(1004 / 502) = 2, so the bottom course draws unit 1
    // as F, ER, T, DR and unit 2 as F, ER, EL, ...: its left front edge, the joint, is op 6.
    ASSERT_EQ(face, ops.begin());
    ASSERT_GE(ops.size(), 7u);
    EXPECT_EQ(ops[4].kind, Op::polygon);
    ASSERT_EQ(ops[6].kind, Op::line);
    EXPECT_EQ(ops[6].pen.color, c.joint) << c.target << c.mortared;
  }
}

TEST_F(MasonrySketch, TheFrontViewIsFlatWithRectangularUnitsAndNoDepthChain) {
  masonry(kSolid);
  state().x = 600;  // five units in every course (see above)
  const Sketch sk = draw("pbRandMW", 360, 300);
  EXPECT_EQ(sk.order,
            (std::vector<std::string>{"MyMetafile", "meta_mkoben", "meta_mkunten", "meta_mkrechts", "meta_mklinks"}));
  const auto faces = frontFaces(sk.layers.MyMetafile);
  EXPECT_EQ(faces.size(), 10u * 5u);
  for (const auto& f : faces) {
    EXPECT_EQ(f[0].Y, f[1].Y);  // bottom edge level
    EXPECT_EQ(f[1].X, f[2].X);  // left edge upright
  }
  // Full units are 240 mm wide on the screen, a plain scale; the depth adds nothing.
  const auto& first = faces.front();
  EXPECT_NEAR(first[0].X - first[1].X, 240 / sk.unit.factor, 1);
  // Top faces (c3, c7, c6, c2) shrink to their top edge: the back corners are the front ones.
  int tops = 0;
  for (const Op& o : sk.layers.MyMetafile.ops) {
    if (o.kind == Op::polygon && o.pen.width == 2 && o.pts[0].Y == o.pts[3].Y) {
      ++tops;
      EXPECT_EQ(o.pts[1], o.pts[0]);
      EXPECT_EQ(o.pts[2], o.pts[3]);
    }
  }
  EXPECT_EQ(tops, 50);
  // Dialog letters instead of numbers.
  bool letter = false;
  for (const Op& o : sk.layers.meta_mkunten.ops) letter |= o.kind == Op::text && o.str == "x";
  EXPECT_TRUE(letter);
}

TEST_F(MasonrySketch, AtAnOpeningEveryOtherCourseEndsFlushWithAHalfUnit) {
  // Front view, so the screen x of a model x is npx + round(x / factor).
  masonry(kSolid);
  DesignState& s = state();
  s.RandRechts = true, s.cx2 = 100;  // wall edge at x = 100 (see the course table)
  const Sketch sk = draw("pbRandMW", 360, 300);
  const auto faces = frontFaces(sk.layers.MyMetafile);
  ASSERT_EQ(faces.size(), 5u * 2 + 5u * 3);  // odd courses: cut + full; even: cut + full + half
  const int edge = sk.unit.npx + static_cast<int>(Round(100 / sk.unit.factor));
  const double half = 120 / sk.unit.factor, full = 240 / sk.unit.factor;
  std::size_t k = 0;
  for (int course = 1; course <= 10; ++course) {
    const std::size_t units = course % 2 == 1 ? 2 : 3;
    const auto& last = faces[k + units - 1];
    EXPECT_NEAR(last[0].X, edge, 1) << course;
    EXPECT_NEAR(last[0].X - last[1].X, course % 2 == 1 ? full : half, 1.5) << course;
    k += units;
  }
  // The drawing order ends every even course with the half unit's end face.
  EXPECT_DOUBLE_EQ(sk.wall.SteinreiheHalb[2] + 60, 100);
}

TEST_F(MasonrySketch, ForcesPointTheWayOfTheirSignInTheWallView) {
  // The wall view turns the axes: +x runs down to the right, +y up, the depth into the wall up
  // to the right, so a positive N (tension) points out of the wall, down to the left.
  masonry(kSolid);
  DesignState& s = state();
  for (int k : {1, 2, 3})
    for (double v : {6.0, -6.0}) {
      s.var_Fd[1].clear();
      s.var_Fd[1][k] = v;
      const Sketch sk = draw("pbGeometrie", 760, 500);
      const Unit& u = sk.unit;
      std::vector<const Op*> heads, shafts;
      for (const Op& o : sk.layers.meta_einwirkung.ops) {
        if (o.kind == Op::polygon && o.pts.size() == 3 && o.brush.color == kLoadColour) heads.push_back(&o);
        if (o.kind == Op::line && o.pen.width == 2 && o.pen.color == kLoadColour) shafts.push_back(&o);
      }
      ASSERT_EQ(heads.size(), 1u) << k << " " << v;
      ASSERT_EQ(shafts.size(), 1u) << k << " " << v;
      const double mx = (shafts[0]->pts[0].X + shafts[0]->pts[1].X) / 2.0,
                   my = (shafts[0]->pts[0].Y + shafts[0]->pts[1].Y) / 2.0;
      double hx = 0, hy = 0;
      for (const TPoint& p : heads[0]->pts) hx += p.X / 3.0, hy += p.Y / 3.0;
      const TPoint axis = k == 2 ? u.T(100, 0, 0) : k == 3 ? u.T(0, 100, 0) : u.T(0, 0, -100);
      EXPECT_GT(((hx - mx) * axis.X + (hy - my) * axis.Y) * v, 0) << k << " " << v;
    }
  const TPoint out = draw().unit.T(0, 0, -100);
  EXPECT_LT(out.X, 0);  // out of the wall is to the left ...
  EXPECT_GT(out.Y, 0);  // ... and down
}

TEST_F(MasonrySketch, ABaseOfConcreteDrawsTheConcreteSketch) {
  EXPECT_TRUE(skizze({"pbGeometrie", 380, 250, -11, 96}, 1).wall.Lagen.empty());
  masonry(kSolid);
  EXPECT_EQ(skizze({"pbGeometrie", 380, 250, -11, 96}, 1).wall.nLagerfugen, 10);
  EXPECT_EQ(sketchForReport(1).wall.nLagerfugen, 10);
}

}  // namespace qev::test

namespace qev::test {
using namespace uZeichnung;

namespace {
bool inside(const DisplayList& d) {
  for (const Op& o : d.ops)
    for (const TPoint& p : o.pts)
      if (p.X < 0 || p.Y < 0 || p.X > d.width || p.Y > d.height) return false;
  return true;
}
}  // namespace

TEST_F(MasonrySketch, AnchorSymbolsHaveTheirOwnRadiiInABoxThatHoldsThem) {
  // Plate 200: s = min(100 * 15 / 100, 100 * 200 / 1000) = 15. Wall view: ell_breite 15,
  // ell_hoehe round(15 / 1.5) = 10, the ellipse's radii round(1.225 * 15) = 18 and
  // round(0.707 * 15) = 11, turned 120 degrees. Its first point: XR (cos 120, -sin 120) =
  // (-9, -15.59) from the centre of its 2 * (18 + 2) = 40 box: (11, 4). The box of
  // 2 ell_breite x 2 ell_hoehe = 30 x 20 would cut it (it reaches 16.5 up and down).
  masonry(kSolid);
  Sketch sk = zeichnungMW({"pbGeometrie", 380, 250, -11, 96}, 1);
  EXPECT_EQ(sk.unit.ell_breite, 15);
  EXPECT_EQ(sk.unit.ell_hoehe, 10);
  const DisplayList& d = sk.layers.Meta_duebel;
  EXPECT_EQ(d.width, 40);
  ASSERT_EQ(d.ops.size(), 1u);
  ASSERT_EQ(d.ops[0].pts.size(), 241u);  // 200 points: a step of 3 half-degrees
  EXPECT_EQ(d.ops[0].pts[0], (TPoint{11, 4}));
  EXPECT_TRUE(inside(d));
  EXPECT_EQ(d.ops[0].pen.width, 1);
  EXPECT_EQ(d.ops[0].brush.color, 0x662806);
  // Stamped once at 1 / factor, round(40 / 8.5702) = 5 pixels, centred on the anchor at the
  // plate centre (190, 150): from (188, 148), the first point (188 + round(11 * 5 / 40),
  // 148 + round(4 * 5 / 40)) = (189, 148).
  int stamps = 0;
  for (const Op& o : sk.layers.MyMetafile.ops)
    if (o.kind == Op::polygon && o.brush.color == 0x662806) {
      ++stamps;
      EXPECT_EQ(o.pts[0], (TPoint{189, 148}));
    }
  EXPECT_EQ(stamps, 1);

  // Front view: ell_breite round(7.5) = 8, a circle of radius round(9.8) = 10 in a 24 box,
  // 721 points from (22, 12).
  sk = draw("pbRandMW", 360, 300);
  const DisplayList& c = sk.layers.Meta_duebel;
  EXPECT_EQ(sk.unit.ell_breite, 8);
  EXPECT_EQ(c.width, 24);
  ASSERT_EQ(c.ops.size(), 1u);
  ASSERT_EQ(c.ops[0].pts.size(), 721u);
  EXPECT_EQ(c.ops[0].pts[0], (TPoint{22, 12}));
  EXPECT_EQ(c.ops[0].pts[360], (TPoint{2, 12}));
  EXPECT_TRUE(inside(c));

  // A slot along x (arrangement 3, anchor 1): ends ell_breite / 2 either side, radii 15 and 10;
  // its box 2 * (ceil(1.5 * 15) + 2) = 50 holds both ends and the body.
  SetUp();
  masonry(kSolid);
  arrangement(3);
  sk = draw();
  EXPECT_EQ(sk.layers.meta_langloch.width, 50);
  ASSERT_EQ(sk.layers.meta_langloch.ops.size(), 3u);
  EXPECT_TRUE(inside(sk.layers.meta_langloch));
}

TEST_F(MasonrySketch, AFilledAnnularGapGivesA3PixelOutlineAndTimberHatchesTheFrontCircles) {
  const struct {
    const char* target;
    bool gap, timber;
    int pen;
    Colour outline, fill;
    std::size_t polygons;  // the hatch is a second polygon
  } cases[] = {
      {"pbGeometrie", true, false, 3, 0xFFFFFF, 0x662806, 1},
      {"pbRandMW", true, false, 3, 0xFFFFFF, 0x662806, 1},
      {"pbRandMW", false, true, 1, 0x0A3650, 0x0A3650, 2},
      {"pbAbmessung", true, true, 3, 0xFFFFFF, 0x0A3650, 2},
      // The wall view's ellipse is never hatched; only a plate is.
      {"pbGeometrie", false, true, 1, 0x0A3650, 0x0A3650, 1},
      // A fax print outlines the gap in red.
      {"pbdruck", true, false, 3, 255, 0x662806, 1},
  };
  for (const auto& c : cases) {
    SetUp();
    masonry(kSolid);
    DesignState& s = state();
    s.boolRingspalt = c.gap;
    s.checkFaxOptim = true;
    if (c.timber) s.varCalcMeth = 0, s.matAnbauteil = 1;
    const Sketch sk = draw(c.target, 360, 300);
    const DisplayList& d = sk.layers.Meta_duebel;
    ASSERT_EQ(d.ops.size(), c.polygons) << c.target;
    EXPECT_EQ(d.ops[0].pen.width, c.pen) << c.target;
    EXPECT_EQ(d.ops[0].pen.color, c.outline) << c.target;
    EXPECT_EQ(d.ops[0].brush.color, c.fill) << c.target;
    if (c.polygons == 2) {
      EXPECT_EQ(d.ops[1].brush.style, BrushStyle::bdiagonal) << c.target;
      EXPECT_EQ(d.ops[1].brush.color, 0x6699CC) << c.target;
    }
  }
  // The concrete anchor keeps its 1 pixel outline.
  SetUp();
  state().selUntergrund = 0, state().varCalcMeth = 0;
  state().boolRingspalt = true;
  EXPECT_EQ(draw().layers.Meta_duebel.ops[0].pen.width, 1);
}

TEST_F(MasonrySketch, TheAxisArrowsRunOutOfTheWallUpAndAlongTheWall) {
  // From the middle of the bottom edge of the 180 square (90, 180), 80 pixels along 210 (z, out
  // of the wall), 90 (y) and 330 (x): (90 - 69, 180 + 40), (90, 100), (90 + 69, 220). The letters
  // at 90, 110 and 90 pixels: (90 - 78, 180 + 45), (90, 70), (168, 225); font 16 on the screen.
  masonry(kSolid);
  const Sketch sk = draw();
  const DisplayList& p = sk.layers.Meta_pfeil;
  EXPECT_EQ(p.width, 180);
  EXPECT_EQ(p.height, 180);
  const struct {
    TPoint tip, letterAt;
    const char* letter;
  } axes[] = {{{21, 220}, {12, 225}, "z"}, {{90, 100}, {90, 70}, "y"}, {{159, 220}, {168, 225}, "x"}};
  ASSERT_EQ(p.ops.size(), 9u);
  for (int i = 0; i < 3; ++i) {
    const Op& shaft = p.ops[3 * i];
    const Op& head = p.ops[3 * i + 1];
    const Op& letter = p.ops[3 * i + 2];
    EXPECT_EQ(shaft.pts, (std::vector<TPoint>{{90, 180}, axes[i].tip})) << axes[i].letter;
    EXPECT_EQ(shaft.pen.width, 2);
    ASSERT_EQ(head.kind, Op::polygon);
    EXPECT_EQ(head.pts[0], axes[i].tip) << axes[i].letter;
    EXPECT_EQ(letter.str, axes[i].letter);
    EXPECT_EQ(letter.pts[0], axes[i].letterAt) << axes[i].letter;
    EXPECT_EQ(letter.font.size, 16);
  }
  // The design window shows them at half size in its bottom left corner.
  const std::size_t n = p.ops.size();
  ASSERT_GE(sk.picture.ops.size(), n);
  for (std::size_t i = 0; i < n; ++i)
    for (const TPoint& q : sk.picture.ops[i].pts) {
      EXPECT_GE(q.X, 0);
      EXPECT_LT(q.X, 380 / 3);
      EXPECT_GT(q.Y, 250 / 2);
      EXPECT_LT(q.Y, 250);
    }
  EXPECT_EQ(sk.picture.ops[2].font.size, 8);
  // The print writes them in 14 points over the small plate picture, all inside its 180 square.
  const Sketch print = sketchForReport(1);
  const DisplayList& a = print.meta_pfeil_druck;
  bool z = false, one = false;
  for (const Op& o : a.ops) {
    if (o.kind == Op::text && o.str == "z") {
      z = true;
      EXPECT_EQ(o.font.size, 14);
    }
    one |= o.kind == Op::text && o.str == "1";
  }
  EXPECT_TRUE(z);
  EXPECT_TRUE(one);
  const Bounds b = extent(a);
  EXPECT_GE(b.y1, 0);
  EXPECT_LE(b.y2, 180);
  EXPECT_GE(b.x1, 0);
  EXPECT_LE(b.x2, 180);
}

}  // namespace qev::test
