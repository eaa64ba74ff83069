#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sketch/SketchFixture.h"
#include "state/Numbers.h"

namespace qev::test {
using namespace uZeichnung;

using ConcreteSketch = SketchFixture;

namespace {
std::vector<std::string> texts(const DisplayList& d) {
  std::vector<std::string> t;
  for (const Op& o : d.ops)
    if (o.kind == Op::text) t.push_back(o.str);
  return t;
}
}  // namespace

TEST_F(ConcreteSketch, TheScaleFitsTheMemberIntoTheBox) {
  // One anchor on 200 x 200, no edges: zlx = 100, rx = 100 - 0 + 0 + 50 = 150, so the
  // member reaches 100 - 100 + 150 = 150 mm from the centre. Its corner (150, -150) projects
  // to X = 129.90 + 129.90 = 259.8 -> 260, the corner (-150, -150) to Y = 75 + 75 = 150.
  // On 380 x 250: factor = max(260 * 3.5 / 380, 150 * 3.5 / 250) = max(2.3947, 2.1).
  const Sketch s = draw();
  EXPECT_NEAR(s.unit.factor, 260 * 3.5 / 380, 1e-9);
  EXPECT_FLOAT_EQ(s.unit.rx1, 150);
  EXPECT_EQ(state().factor, s.unit.factor);
  // The user's zoom 2 halves the factor and so doubles the picture.
  state().zfactor = 2;
  EXPECT_NEAR(draw().unit.factor, 260 * 3.5 / 380 / 2, 1e-9);
}

TEST_F(ConcreteSketch, AnEccentricShearLoadOnARectangularPlateDrawsSmaller) {
  const double plain = draw().unit.factor;
  DesignState& s = state();
  s.dex = 40;
  s.var_ShearLoads[1] = true;
  // The eccentricity adds M(40, 0) = (35, -20) px at factor 1 to the third corner (0, ...)
  // which stays below the other extremes, so only the 4/3.5 applies.
  EXPECT_NEAR(draw().unit.factor, plain * 4 / 3.5, 1e-9);
}

TEST_F(ConcreteSketch, ThePanMovesTheOriginNotTheScale) {
  // Against the sketch as drawn before skizze fits it into the box (a moved view is not fitted).
  const Sketch a = zeichnung({"pbGeometrie", 380, 250, -11, 96}, 1);
  state().KoordMouseStart = {10, 10};
  state().KoordMouseStop = {60, 40};
  const Sketch b = draw();
  EXPECT_EQ(b.unit.npx, a.unit.npx + 50);
  EXPECT_EQ(b.unit.npy, a.unit.npy + 30);
  EXPECT_EQ(b.unit.factor, a.unit.factor);
}

TEST_F(ConcreteSketch, LayersAreComposedInTheOrderOfTheTarget) {
  const std::vector<std::string> chains{"meta_mkoben", "meta_mkunten", "meta_mkrechts", "meta_mklinks", "meta_mkvert"};
  auto with = [&](std::vector<std::string> head, std::vector<std::string> tail) {
    head.insert(head.end(), chains.begin(), chains.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const struct {
    const char* target;
    std::vector<std::string> order;
  } cases[] = {
      {"pbGeometrie", with({"Meta_pfeil", "MyMetafile"}, {"meta_einwirkung"})},
      {"pbPaint", with({"Meta_pfeil", "MyMetafile"}, {"meta_einwirkung"})},
      {"pbAbmessung", with({"MyMetafile"}, {})},
      {"pbRandabstand", with({"MyMetafile"}, {})},
      {"pbdruck", with({"MyMetafile"}, {"meta_einwirkung"})},
      {"pb_dyna", with({"MyMetafile"}, {"meta_einwirkung"})},
      {"pbEinwirkung", {"MyMetafile", "meta_einwirkung"}},
  };
  for (const auto& c : cases) EXPECT_EQ(draw(c.target).order, c.order) << c.target;
  // Only a print target leaves the two print pictures for the report.
  const Sketch print = sketchForReport(1);
  EXPECT_FALSE(print.meta_druck.empty());
  EXPECT_EQ(print.meta_pfeil_druck.width, 180);
  EXPECT_EQ(print.meta_druck.width, 350);
  EXPECT_TRUE(draw().meta_druck.empty());
}

TEST_F(ConcreteSketch, DimensionTextsAreNumbersOnTheDesignWindowAndLettersInTheDialogs) {
  SetDecimalSeparator('.');
  sixAtCorner();
  const Sketch w = draw();
  const auto oben = texts(w.layers.meta_mkoben), rechts = texts(w.layers.meta_mkrechts);
  const auto unten = texts(w.layers.meta_mkunten), links = texts(w.layers.meta_mklinks);
  EXPECT_EQ(oben, (std::vector<std::string>{"80", "100", "100"}));  // cx1, sx1, sx2; no right edge
  EXPECT_EQ(rechts, (std::vector<std::string>{"120", "70"}));       // sy1, cy2; no top edge
  EXPECT_EQ(unten, (std::vector<std::string>{"50", "100", "100", "50", "300"}));
  EXPECT_EQ(links, (std::vector<std::string>{"50", "120", "50", "220"}));
  EXPECT_EQ(texts(w.layers.meta_mkvert), std::vector<std::string>{"240"});  // direct installation: h only
  const Sketch d = draw("pbAbmessung");
  EXPECT_EQ(texts(d.layers.meta_mkoben), (std::vector<std::string>{"cx1", "sx1", "sx2"}));
  EXPECT_EQ(texts(d.layers.meta_mkunten), (std::vector<std::string>{"lx1", "sx1", "sx2", "lx2", "x"}));
  EXPECT_EQ(texts(d.layers.meta_mkvert), std::vector<std::string>{"h"});
}

// Every dimension chain of an asymmetric design: four edges of different distances, holes off
// the plate centre with four different overhangs and two different spacings, in both turns of
// the group of six. Each chain holds the value of each distance once, in the order along the
// chain, and each text stands further along than the one before (left to right above and
// below, top to bottom on the right and on the left): no chain shows the value of the
// opposite side.
TEST_F(ConcreteSketch, EveryDimensionChainShowsItsOwnDistancesInTheirPlaces) {
  SetDecimalSeparator('.');
  auto sixOf = [](int recdir) {
    for (int k = 0; k <= 48; ++k) {
      const recdub& r = state().dbdub[k];
      if (r.recduebanz == 6 && r.recdir == recdir && !r.reclangloch && r.plattenform == 1368) return k;
    }
    return -1;
  };
  struct Case {
    const char* name;
    int recdir;  // 1: three columns in two rows; 2: two columns in three rows
    double sx1, sx2, sy1, sy2;
    std::vector<std::string> oben, rechts, unten, links;
  };
  // Edges cx1 60, cx2 85, cy1 110, cy2 150; overhangs lx1 35, lx2 55, ly1 45, ly2 65.
  const Case cases[] = {
      {"three columns",
       1,
       90,
       110,
       130,
       0,
       {"60", "90", "110", "85"},
       {"110", "130", "150"},
       {"35", "90", "110", "55", "290"},
       {"45", "130", "65", "240"}},
      {"three rows",
       2,
       140,
       0,
       70,
       95,
       {"60", "140", "85"},
       {"110", "70", "95", "150"},
       {"35", "140", "55", "230"},
       {"45", "70", "95", "65", "275"}},
  };
  for (const Case& c : cases) {
    const int k = sixOf(c.recdir);
    ASSERT_GE(k, 0) << c.name;
    arrangement(k);
    DesignState& s = state();
    s.loch_sym = false;
    s.sx1 = c.sx1, s.sx2 = c.sx2, s.sy1 = c.sy1, s.sy2 = c.sy2;
    s.lx1 = 35, s.lx2 = 55, s.ly1 = 45, s.ly2 = 65;
    s.x = s.lx1 + s.sx1 + s.sx2 + s.lx2;
    s.y = s.ly1 + s.sy1 + s.sy2 + s.ly2;
    s.RandLinks = s.RandRechts = s.RandOben = s.RandUnten = true;
    s.RandTyp = 4;
    s.cx1 = 60, s.cx2 = 85, s.cy1 = 110, s.cy2 = 150;
    const Sketch w = draw();
    EXPECT_EQ(texts(w.layers.meta_mkoben), c.oben) << c.name;
    EXPECT_EQ(texts(w.layers.meta_mkrechts), c.rechts) << c.name;
    EXPECT_EQ(texts(w.layers.meta_mkunten), c.unten) << c.name;
    EXPECT_EQ(texts(w.layers.meta_mklinks), c.links) << c.name;
    // Along the chain: x grows above and in the first row below, y grows on the right and in
    // the first row on the left (the last text below and on the left is the plate size).
    auto places = [](const DisplayList& d) {
      std::vector<TPoint> p;
      for (const Op& o : d.ops)
        if (o.kind == Op::text) p.push_back(o.pts[0]);
      return p;
    };
    auto alongX = [&](const DisplayList& d, std::size_t n, const char* chain) {
      const auto p = places(d);
      for (std::size_t i = 1; i < n && i < p.size(); ++i) EXPECT_GT(p[i].X, p[i - 1].X) << c.name << ", " << chain;
    };
    auto alongY = [&](const DisplayList& d, std::size_t n, const char* chain) {
      const auto p = places(d);
      for (std::size_t i = 1; i < n && i < p.size(); ++i) EXPECT_GT(p[i].Y, p[i - 1].Y) << c.name << ", " << chain;
    };
    alongX(w.layers.meta_mkoben, c.oben.size(), "above");
    alongY(w.layers.meta_mkrechts, c.rechts.size(), "right");
    alongX(w.layers.meta_mkunten, c.unten.size() - 1, "below");
    alongY(w.layers.meta_mklinks, c.links.size() - 1, "left");
    // In the dialogs the same chains carry the names in the same places.
    const Sketch d = draw("pbAbmessung");
    const std::vector<std::string> letters = c.recdir == 1 ? std::vector<std::string>{"cx1", "sx1", "sx2", "cx2"}
                                                           : std::vector<std::string>{"cx1", "sx1", "cx2"};
    EXPECT_EQ(texts(d.layers.meta_mkoben), letters) << c.name;
    EXPECT_EQ(texts(d.layers.meta_mklinks).front(), "ly1") << c.name;
    EXPECT_EQ(texts(d.layers.meta_mkunten).front(), "lx1") << c.name;
  }
}

TEST_F(ConcreteSketch, TheVerticalChainShowsPlateAndLayerWithAStandOff) {
  DesignState& s = state();
  s.moertel = 2, s.e = 10, s.t = 15;
  const auto t = texts(draw().layers.meta_mkvert);
  EXPECT_EQ(t, (std::vector<std::string>{"240", "15", "10"}));
  s.e = 0;  // a stand-off kind without a distance: no mark and no text e
  EXPECT_EQ(texts(draw().layers.meta_mkvert), (std::vector<std::string>{"240", "15"}));
}

TEST_F(ConcreteSketch, ARoundPlateIsDimensionedByItsDiameter) {
  arrangement(38);
  state().x = 0;  // drawn with diameter 200
  const Sketch d = draw("pbAbmessung");
  EXPECT_FLOAT_EQ(d.unit.xb, 200);
  EXPECT_EQ(texts(d.layers.meta_mkunten).back(), "d");
  EXPECT_EQ(texts(d.layers.meta_mklinks).back(), "d");
}

TEST_F(ConcreteSketch, SelectedEdgesAreHeavyLinesOnTheDashedMember) {
  DesignState& s = state();
  s.RandLinks = s.RandUnten = true;
  s.cx1 = 80, s.cy2 = 80;
  const Sketch k = draw();
  // The member's heavy lines: 1-2, 5-6, 1-0, 5-4 and the depth edge 1-5 at their corner.
  std::vector<std::pair<TPoint, TPoint>> heavy;
  for (const Op& o : k.layers.MyMetafile.ops)
    if (o.kind == Op::line && o.pen.width == 2) heavy.push_back({o.pts[0], o.pts[1]});
  auto P = [&](int i) { return TPoint{k.unit.beton[i].X + k.unit.npx, k.unit.beton[i].Y + k.unit.npy}; };
  const std::vector<std::pair<TPoint, TPoint>> want{
      {P(1), P(2)}, {P(5), P(6)}, {P(1), P(0)}, {P(5), P(4)}, {P(1), P(5)}};
  EXPECT_EQ(heavy, want);
  // The member's own faces are drawn with a dashed pen.
  EXPECT_EQ(k.layers.MyMetafile.ops.front().pen.style, PenStyle::dash);
}

TEST_F(ConcreteSketch, SlottedHolesAreStampedUnderTheirAnchors) {
  sixAtCorner();
  const Sketch k = draw();
  // Each anchor is one 241-point ellipse (200 points: step 3 half-degrees); each slot two
  // end ellipses and the quadrilateral between them.
  int ellipses = 0, quads = 0;
  for (const Op& o : k.layers.MyMetafile.ops) {
    if (o.kind != Op::polygon) continue;
    if (o.pts.size() == 241) ++ellipses;
    if (o.pts.size() == 4 && o.brush.color == 0xFFFFFF) ++quads;
  }
  EXPECT_EQ(ellipses, 6 + 2 * 3);
  EXPECT_EQ(quads, 3);
}

// The summary of the design window names the hole sizes the user gave: the clearance hole
// and the slots' length with the direction the slots run in, on one line.
TEST_F(ConcreteSketch, TheLoadSummaryNamesTheSlottedHoleTheUserGave) {
  SetDecimalSeparator('.');
  DesignState& s = state();
  sixAtCorner();
  ASSERT_EQ(s.dbdub[s.dub_pic].reclldir, 2);
  auto summary = [] {
    std::vector<std::string> holes;
    for (const std::string& l : texts(draw().layers.meta_einwirkung))
      if (l.find("df") != std::string::npos) holes.push_back(l);
    return holes;
  };
  // The product's slots (2.5 d of each size) have no one length to show.
  EXPECT_TRUE(summary().empty());
  s.std_dfl = false, s.user_dfl = 35;
  EXPECT_EQ(summary(), std::vector<std::string>{" dfL(y): 35.0"});
  s.user_df = 14;
  EXPECT_EQ(summary(), std::vector<std::string>{" df: 14.0; dfL(y): 35.0"});
  // The dialog's summary and the printed sketch give loads only.
  for (const char* target : {"pbEinwirkung", "pbdruck"})
    for (const std::string& l : texts(draw(target).layers.meta_einwirkung))
      EXPECT_EQ(l.find("df"), std::string::npos) << target << ": " << l;
  // Slots along x.
  int alongX = -1;
  for (int k = 0; k <= 48 && alongX < 0; ++k)
    if (s.dbdub[k].reclldir == 1 && s.dbdub[k].plattenform == 1368) alongX = k;
  ASSERT_GE(alongX, 0);
  arrangement(alongX);
  uSteuerung::setAchsabstaende();
  s.user_df = 0;
  EXPECT_EQ(summary(), std::vector<std::string>{" dfL(x): 35.0"});
  // Without slots the user's slot length is not the design's.
  arrangement(0);
  uSteuerung::setAchsabstaende();
  EXPECT_TRUE(summary().empty());
}

TEST_F(ConcreteSketch, EllipseAndSlotOutlines) {
  DisplayList g;
  g.width = g.height = 40;
  MyEllipse(g, 10, 10, 0, 720, {0, 0xFFFFFF}, "Duebel");
  ASSERT_EQ(g.ops.size(), 1u);
  const auto& p = g.ops[0].pts;
  ASSERT_EQ(p.size(), 721u);
  EXPECT_EQ(p[0], (TPoint{30, 20}));
  EXPECT_EQ(p[180], (TPoint{20, 10}));  // t = 90 degrees
  EXPECT_EQ(p[720], p[0]);
  MyEllipse(g, 20, 10, 90, 720, {0, 0xFFFFFF}, "Duebel");
  EXPECT_EQ(g.ops[0].pts[0], (TPoint{20, 0}));  // upright: the first point 20 px above the centre
  MyEllipse(g, 10, 10, 0, 1000, {0, 0xFFFFFF}, "Duebel");
  EXPECT_EQ(g.ops[0].pts.size(), 721u);
  // A plate of timber under the newer code is hatched; an anchor is not.
  state().matAnbauteil = 1;
  MyEllipse(g, 10, 10, 0, 200, {0, 0xFFFFFF}, "Platte");
  ASSERT_EQ(g.ops.size(), 2u);
  EXPECT_EQ(g.ops[1].brush.style, BrushStyle::bdiagonal);
  MyEllipse(g, 10, 10, 0, 200, {0, 0xFFFFFF}, "Duebel");
  EXPECT_EQ(g.ops.size(), 1u);
  // Round ends, slot at 150 degrees: phi = 60, the long sides lie YR = 10 from the axis.
  DisplayList l;
  l.width = l.height = 80;
  Langloch(l, 10, 10, 0, 200, {0, 0xFFFFFF}, 150);
  ASSERT_EQ(l.ops.size(), 3u);
  const auto& q = l.ops[2].pts;
  const double ax = std::cos(150 * M_PI / 180), ay = -std::sin(150 * M_PI / 180);
  for (const TPoint& c : q) {
    const double dx = c.X - 40, dy = c.Y - 40;
    EXPECT_NEAR(std::abs(dx * ay - dy * ax), 10, 1.0);  // distance from the slot's axis
  }
}

TEST_F(ConcreteSketch, DirectionArrowHeadIsThirteenLongAndTwelveWide) {
  Unit u;
  DisplayList d;
  zeichnepfeil(u, d, 50, 50, 30, 30, false);
  ASSERT_EQ(d.ops.size(), 2u);
  EXPECT_EQ(d.ops[0].pen.width, 2);
  EXPECT_EQ(d.ops[0].pts[1], (TPoint{50, 50}));
  EXPECT_EQ(d.ops[0].pts[0], (TPoint{50 - 26, 50 + 15}));  // 30 px back along 210 degrees
  const auto& h = d.ops[1].pts;
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0], (TPoint{50, 50}));
  EXPECT_NEAR(std::hypot(h[1].X - h[2].X, h[1].Y - h[2].Y), 12, 1.5);
}

}  // namespace qev::test
