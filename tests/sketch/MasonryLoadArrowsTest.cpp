#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "sketch/SketchFixture.h"
#include "state/Numbers.h"

namespace qev::test {
using namespace uZeichnung;

using MasonryLoadArrows = SketchFixture;

namespace {
// The wall of solid units (KS 240/115/71) behind the new design's 200 mm plate, drawn on a
// 760 x 500 design window without being fitted into it.
//
// The view (330, 90, 30) at 100 %: T(x, y, z) = (round(0.866 x + 0.866 z), round(0.5 x - y -
// 0.5 z)), halves to even; M(x, y) = (round(0.866 x / f), round((0.5 x - y) / f)).
// Scale: the wall's corners give 318 and 587 pixels at factor 1 (see the masonry sketch
// tests), f = max(318 * 3.2 / 760, 587 * 3.65 / 500) = 4.28510. Origin (380, 250 + 25).
// The wall's right side: 0.5 * 200 - 100 + 367.5 + b_beton round(35.5) = 36, xs = 403.5;
// M(403.5, 0) = (round(349.44 / 4.2851) = 82, round(201.75 / 4.2851) = 47).
// The top: y0 = 71 + Lagen[10] = 71 + (-332 + 9 * 71) = 378; M(0, 378) = (0, -88).
Sketch wall() {
  DesignState& s = state();
  s.varCalcMeth = 3;
  s.selUntergrund = 1;
  s.selMauerwerk = 2;
  s.userStLaenge = 240, s.userStBreite = 115, s.userStHoehe = 71;
  return zeichnungMW({"pbGeometrie", 760, 500, -11, 96}, 1);
}
const Op* find(const DisplayList& d, Op::Kind kind, int penWidth = 0) {
  for (const Op& o : d.ops)
    if (o.kind == kind && (penWidth == 0 || o.pen.width == penWidth) && o.pen.color == kLoadColour) return &o;
  return nullptr;
}
std::vector<const Op*> heads(const DisplayList& d) {
  std::vector<const Op*> h;
  for (const Op& o : d.ops)
    if (o.kind == Op::polygon && o.pts.size() == 3 && o.brush.color == kLoadColour) h.push_back(&o);
  return h;
}
const Op* text(const DisplayList& d) {
  for (const Op& o : d.ops)
    if (o.kind == Op::text && o.font.color == kLoadColour) return &o;
  return nullptr;
}
}  // namespace

TEST_F(MasonryLoadArrows, EachComponentStartsAtTheWallWithItsHeadOnTheSideOfItsSign) {
  SetDecimalSeparator('.');
  const struct {
    const char* name;
    int k;
    double value;
    std::vector<TPoint> shaft;  // force: tail, end; moment: the arc's box, start and end radial
    std::vector<TPoint> head;
    TPoint label;
    int orientation;
    const char* text;
  } cases[] = {
      // A = T(80, 0, 0) + M(403.5, 0) = (69, 40) + (82, 47) = (151, 87). Tail A + T(30, 0, 0) =
      // (177, 102), end + T(35, 0, 0) = (207, 120) (17.5 to 18). Positive: the head at the end,
      // (0, +-6) and the tip T(15, 0, 0) = (13, 8). Label A + T(52, 0, 0) + T(h, h + 8, 0), h = 12:
      // (151 + 45, 87 + 26) + (10, -14) = (206, 99), along x (330 degrees).
      {"Vx > 0", 2, 3, {{557, 377}, {587, 395}}, {{587, 401}, {587, 389}, {600, 403}}, {586, 374}, 3300, "Vx,Sd = 3.0"},
      // A = M(0, 378) + T(0, 60, 0) = (0, -148). Tail A + T(0, 35, 0) = (0, -183), end (0, -218).
      // Negative: the head at the tail, T(-+6, 0, 0) = (-5, -3), (5, 3), the tip T(0, -15, 0) =
      // (0, 15). Label upright (900) on the other side, s = +1: A + T(7, 65, 0) = (6, -148 - 62).
      {"Vy < 0", 3, -2, {{380, 92}, {380, 57}}, {{375, 89}, {385, 95}, {380, 107}}, {386, 65}, 900, "Vy,Sd = -2.0"},
      // A = T(0, 0, -100) = (-87, 50), out of the wall. Tail A, end A + T(0, 0, -35) = (-117, 68).
      // Negative: the head at the tail, corners (-92, 47), (-82, 53), tip A + T(0, 0, 15) =
      // (-74, 42). Label A + T(0, 25, -60) = (-87 - 52, 50 - 25 + 30), turned 30 degrees.
      {"N < 0", 1, -5, {{293, 325}, {263, 343}}, {{288, 322}, {298, 328}, {306, 317}}, {241, 330}, 300, "N,Sd = -5.0"},
      // Centre A + T(45, 0, 0) = (151 + 39, 87 + 22) (22.5 to 22): (570, 384); upright ellipse
      // 10 x 16. Negative: the arc from the top right corner's radial to the bottom right one's,
      // the head near the top at (570 + round(10 sqrt(1 - (14/16)^2)) = 575, 384 - 14): (-4, +3),
      // (+5, +10), (+5, -2). Label A + T(30, -28, 0) = (151 + 26, 87 + 43).
      {"Mx < 0",
       4,
       -1.5,
       {{560, 368}, {580, 400}, {580, 368}, {580, 400}},
       {{571, 373}, {580, 380}, {580, 368}},
       {557, 405},
       0,
       "Mx,Sd = -1.5"},
      // Centre A + T(0, 50, 0) = (0, -198): (380, 77); a flat ellipse 16 x 10, open at the top for
      // both signs. Positive: the head right of the gap at b = round(16 / 2) + 1 = 9, raised
      // round(10 sqrt(1 - (9/16)^2)) = 8: (389, 69); (-4, -1), (+2, +8), (+5, -4). Label
      // A + T(0, 45, 25) = (22, -148 - 58) (-57.5 to -58).
      {"My > 0",
       5,
       1.2,
       {{364, 67}, {396, 87}, {364, 67}, {396, 67}},
       {{385, 68}, {391, 77}, {394, 65}},
       {402, 69},
       0,
       "My,Sd = 1.2"},
      // Centre A + T(0, 0, -10) = (-87 - 9, 50 + 5): (284, 330); upright ellipse 10 x 16.
      // Negative: from the bottom left corner's radial to the left end of the axis, the head at
      // the lowest point (284, 346): (-9, -7), (+3, -5), (-3, +4). Label A + T(0, -20, -20) =
      // (-87 - 17, 50 + 30).
      {"Mz < 0",
       6,
       -0.8,
       {{274, 314}, {294, 346}, {274, 346}, {274, 330}},
       {{275, 339}, {287, 341}, {281, 350}},
       {276, 355},
       0,
       "Mz,Sd = -0.8"},
  };
  for (const auto& c : cases) {
    SetUp();
    SetDecimalSeparator('.');
    state().var_Fd[1][c.k] = c.value;
    const Sketch sk = wall();
    ASSERT_EQ(sk.unit.npx, 380) << c.name;
    ASSERT_EQ(sk.unit.npy, 275) << c.name;
    ASSERT_NEAR(sk.unit.factor, 587 * 3.65 / 500, 1e-12) << c.name;
    const DisplayList& d = sk.layers.meta_einwirkung;
    const bool moment = c.k >= 4;
    const Op* shaft = find(d, moment ? Op::arc : Op::line, 2);
    ASSERT_NE(shaft, nullptr) << c.name;
    EXPECT_EQ(shaft->pts, c.shaft) << c.name;
    const auto h = heads(d);
    ASSERT_EQ(h.size(), 1u) << c.name;
    EXPECT_EQ(h[0]->pts, c.head) << c.name;
    const Op* t = text(d);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->str, c.text) << c.name;
    EXPECT_EQ(t->pts[0], c.label) << c.name;
    EXPECT_EQ(t->font.orientation, c.orientation) << c.name;
    EXPECT_EQ(t->font.size, 8) << c.name;
  }
}

TEST_F(MasonryLoadArrows, TheEccentricitiesAreDimensionedBesideTheirOuterEnds) {
  SetDecimalSeparator('.');
  DesignState& s = state();
  // ey = -40 mm: the dimension at d = 80 + 10 along y from T(90, 10, 0) + M(403.5, 0) =
  // (78, 35) + (82, 47) = (160, 82) on the axis to T(90, -10, 0) + M(403.5, -40) = (78, 55) +
  // (round(349.44 / 4.2851) = 82, round(241.75 / 4.2851) = 56) = (160, 111). The axis end is the
  // upper one: the label 5 pixels right of it and raised by round(12 / 2) = 6.
  s.dey = -40;
  Sketch sk = wall();
  std::vector<const Op*> lines;
  for (const Op& o : sk.layers.meta_einwirkung.ops)
    if (o.kind == Op::line && o.pen.color == kLoadColour) lines.push_back(&o);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2]->pts, (std::vector<TPoint>{{540, 357}, {540, 386}}));
  const Op* t = text(sk.layers.meta_einwirkung);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->str, "ey = -40.0");
  EXPECT_EQ(t->pts[0], (TPoint{545, 351}));

  // ex = 30 mm at the top: extension lines at M(0, 378) = (0, -88) and M(30, 378) = (6, -85),
  // each from T(0, 85 - 10, 0) to T(0, 85 + 10, 0) beyond; the label at the outer end of the
  // one further right, (6, -85 - 95), plus (5, -5), written before the dimension line from
  // (0, -88) + T(-10, 85, 0) = (-9, -178) to (6, -85) + T(10, 85, 0) = (15, -165).
  SetUp();
  SetDecimalSeparator('.');
  state().dex = 30;
  sk = wall();
  std::vector<const Op*> ops;
  for (const Op& o : sk.layers.meta_einwirkung.ops)
    if (o.pen.color == kLoadColour || o.font.color == kLoadColour) ops.push_back(&o);
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0]->pts, (std::vector<TPoint>{{380, 112}, {380, 92}}));
  EXPECT_EQ(ops[1]->pts, (std::vector<TPoint>{{386, 115}, {386, 95}}));
  EXPECT_EQ(ops[2]->kind, Op::text);
  EXPECT_EQ(ops[2]->str, "ex = 30.0");
  EXPECT_EQ(ops[2]->pts[0], (TPoint{391, 90}));
  EXPECT_EQ(ops[3]->pts, (std::vector<TPoint>{{371, 97}, {395, 110}}));
}

TEST_F(MasonryLoadArrows, TheLoadDialogDrawsEveryComponentWithItsPositiveHeadAndNoAxisLines) {
  DesignState& s = state();
  s.varCalcMeth = 3;
  s.selUntergrund = 1;
  s.selMauerwerk = 2;
  s.userStLaenge = 240, s.userStBreite = 115, s.userStHoehe = 71;
  const Sketch sk = zeichnungMW({"pbEinwirkung", 400, 300, -11, 96}, 1);
  const DisplayList& d = sk.layers.meta_einwirkung;
  EXPECT_EQ(heads(d).size(), 6u);
  int arcs = 0;
  for (const Op& o : d.ops) {
    EXPECT_NE(o.pen.style, PenStyle::dash);
    arcs += o.kind == Op::arc;
  }
  EXPECT_EQ(arcs, 3);
}

namespace {
bool overlap(const Bounds& a, const Bounds& b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }
}  // namespace

// The summary "[ kN, kNm ]" with its lines keeps clear of every arrow and of every arrow's
// label, on the print, in the design window and in a large window; it stays in the box.
TEST_F(MasonryLoadArrows, TheLoadSummaryKeepsClearOfEveryArrowAndLabel) {
  SetDecimalSeparator('.');
  struct Case {
    const char* name;
    Arr<double, 1, 6> loads;
    double dex, dey, cx2;
  };
  const Case cases[] = {
      {"Vx -0.5, Vy 0.3", {0, -0.5, 0.3, 0, 0, 0}, 0, 0, 0},
      {"N 1.2, Vx 0.5", {1.2, 0.5, 0, 0, 0, 0}, 0, 0, 0},
      {"Vx 0.5 at an opening", {0.8, 0.5, 0.2, 0, 0, 0}, 0, 0, 150},
      {"Vx -3", {0, -3, 0, 0, 0, 0}, 0, 0, 0},
      {"six loads, eccentric", {4, 3, -2, 1.5, -1.2, 0.8}, 30, -40, 0},
  };
  struct Where {
    const char* name;
    std::function<Sketch()> draw;
  };
  const Where targets[] = {{"print", [] { return sketchForReport(1); }},
                           {"design window", [] { return skizze(sketchTarget("pbGeometrie", 380, 250), 1); }},
                           {"large window", [] { return skizze(sketchTarget("pbGeometrie", 760, 500), 1); }}};
  DesignState& s = state();
  s.varCalcMeth = 3;
  s.selUntergrund = 1;
  s.selMauerwerk = 2;
  s.userStLaenge = 240, s.userStBreite = 115, s.userStHoehe = 71;
  for (const Case& c : cases) {
    s.var_Fd[1] = c.loads;
    s.dex = c.dex, s.dey = c.dey;
    s.RandRechts = c.cx2 > 0, s.cx2 = c.cx2;
    for (const Where& t : targets) {
      const Sketch k = t.draw();
      const auto& ops = k.layers.meta_einwirkung.ops;
      ASSERT_GT(k.unit.summaryOps, 0u);
      Bounds legend;
      for (std::size_t i = 0; i < k.unit.summaryOps; ++i) addOp(legend, ops[i]);
      ASSERT_EQ(ops[0].str, t.name[0] == 'p' ? "[ kN, kNm ]" : "[ mm, kN, kNm ]");
      EXPECT_GE(legend.x1, 0) << c.name << ", " << t.name;
      EXPECT_GE(legend.y1, 0) << c.name << ", " << t.name;
      EXPECT_LE(legend.x2, k.layers.meta_einwirkung.width) << c.name << ", " << t.name;
      EXPECT_LE(legend.y2, k.layers.meta_einwirkung.height) << c.name << ", " << t.name;
      int labels = 0;
      for (std::size_t i = k.unit.summaryOps; i < ops.size(); ++i) {
        Bounds b;
        addOp(b, ops[i]);
        labels += ops[i].kind == Op::text;
        EXPECT_FALSE(overlap(legend, b)) << c.name << ", " << t.name << ": "
                                         << (ops[i].kind == Op::text ? ops[i].str : "an arrow");
      }
      EXPECT_GT(labels, 0) << c.name << ", " << t.name;
    }
  }
}

}  // namespace qev::test
