#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "sketch/SketchFixture.h"
#include "state/AnchorageGeometry.h"
#include "state/Numbers.h"

namespace qev::test {
using namespace uZeichnung;

using SmallPlate = SketchFixture;

namespace {
struct Box {
  double x1, y1, x2, y2;
  double cx() const { return (x1 + x2) / 2; }
  double cy() const { return (y1 + y2) / 2; }
};
Box box(const Op& o) {
  Bounds b;
  if (o.kind == Op::text)
    addTextBox(b, o);
  else
    for (const TPoint& p : o.pts) b.add(p.X, p.Y);
  return {double(b.x1), double(b.y1), double(b.x2), double(b.y2)};
}
bool overlap(const Box& a, const Box& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

// Where anchor i stands in the small picture: its model point projected at the picture's own
// scale fk, from the plate centre (90, 180).
std::vector<TPoint> anchorPoints(const Unit& u) {
  const double fk = std::max(u.ziel.width * u.factorx / 360, u.ziel.height * u.factory / 360);
  std::vector<TPoint> at;
  for (int i = 1; i <= u.geo.anchors; ++i) {
    const int cell = u.geo.anchor[i].cell;
    at.push_back(u.proj.transform3D(u.zDuebel[cell][1], u.zDuebel[cell][2], 0, static_cast<float>(fk)) +
                 TPoint{90, 180});
  }
  return at;
}
}  // namespace

TEST_F(SmallPlate, TheConcretePlateIsDrawnAtItsOwnScale) {
  // One anchor on 200 x 200: the member's corners give 260 and 150 pixels at factor 1 (see the
  // concrete sketch tests), so the picture's scale is fk = max(380 * (260 * 3.5 / 380),
  // 250 * (150 * 3.5 / 250)) / 360 = 2.52778 mm per pixel. The corner (100, -100) in the view
  // (30, 150, 270): X = (86.60 + 86.60) / 2.52778 = 68.5 -> 69, Y = (50 - 50) / fk = 0; so the
  // plate is (159, 180), (90, 220), (21, 180), (90, 140) about the centre (90, 180).
  const Sketch sk = zeichnung({"pbGeometrie", 380, 250, -11, 96}, 1);
  const DisplayList& k = sk.layers.meta_platte_klein;
  EXPECT_EQ(k.width, 180);
  EXPECT_EQ(k.height, 180);
  ASSERT_FALSE(k.ops.empty());
  EXPECT_EQ(k.ops[0].kind, Op::polygon);
  EXPECT_EQ(k.ops[0].pts, (std::vector<TPoint>{{159, 180}, {90, 220}, {21, 180}, {90, 140}}));
  EXPECT_EQ(k.ops[0].brush.color, 0xbb9078);
  // The user's zoom and the box do not change it.
  state().zfactor = 2;
  EXPECT_EQ(zeichnung({"pbGeometrie", 600, 300, -11, 96}, 1).layers.meta_platte_klein.ops[0].pts, k.ops[0].pts);
}

TEST_F(SmallPlate, EachAnchorNumberStandsAtItsAnchor) {
  const struct {
    const char* name;
    bool masonry;
    int arrangement;
    double x, y, sx1, sy1;
  } cases[] = {
      {"concrete, one anchor", false, 0, 200, 200, 0, 0},
      {"concrete, four anchors", false, 19, 250, 250, 150, 150},
      {"concrete, six anchors", false, 24, 300, 220, 100, 120},
      {"masonry, one anchor", true, 0, 200, 200, 0, 0},
      {"masonry, four anchors", true, 19, 250, 250, 150, 150},
      {"masonry, six anchors", true, 24, 300, 220, 100, 120},
  };
  for (const auto& c : cases) {
    SetUp();
    DesignState& s = state();
    if (c.masonry) masonry(2);
    arrangement(c.arrangement);
    s.x = c.x, s.y = c.y, s.sx1 = s.sx2 = c.sx1, s.sy1 = s.sy2 = c.sy1;
    uSteuerung::setAchsabstaende();
    // The masonry picture is the front view the results take it from.
    const Sketch sk =
        c.masonry ? zeichnungMW({"pbRandMW", 350, 350, -11, 96}, 0) : zeichnung({"pbGeometrie", 380, 250, -11, 96}, 0);
    const DisplayList& k = sk.layers.meta_platte_klein;
    const std::vector<TPoint> at = anchorPoints(sk.unit);
    const int n = sk.unit.geo.anchors;
    ASSERT_EQ(static_cast<int>(at.size()), n) << c.name;
    // The anchors' pictures: polygons in the anchor colour, centred on their points.
    const Colour fill = c.masonry ? 0x662806 : 0x505050;
    std::vector<Box> pictures;
    for (const Op& o : k.ops)
      if (o.kind == Op::polygon && o.brush.color == fill) pictures.push_back(box(o));
    ASSERT_EQ(static_cast<int>(pictures.size()), n) << c.name;
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(pictures[i].cx(), at[i].X, 1.5) << c.name << " anchor " << i + 1;
      EXPECT_NEAR(pictures[i].cy(), at[i].Y, 1.5) << c.name << " anchor " << i + 1;
      EXPECT_GE(pictures[i].x2 - pictures[i].x1, 5) << c.name;  // at least 6 x 4 pixels
    }
    // The numbers 1..n, each nearer its own anchor than any other, beside it and on no anchor.
    std::vector<const Op*> numbers;
    for (const Op& o : k.ops)
      if (o.kind == Op::text) numbers.push_back(&o);
    ASSERT_EQ(static_cast<int>(numbers.size()), n) << c.name;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(numbers[i]->str, IntToStr(i + 1)) << c.name;
      EXPECT_EQ(numbers[i]->font.size, 14) << c.name;
      const Box t = box(*numbers[i]);
      int nearest = -1;
      double best = std::numeric_limits<double>::max();
      for (int j = 0; j < n; ++j) {
        const double d = std::hypot(t.cx() - at[j].X, t.cy() - at[j].Y);
        if (d < best) best = d, nearest = j;
      }
      EXPECT_EQ(nearest, i) << c.name << " number " << i + 1;
      EXPECT_LT(best, 30) << c.name << " number " << i + 1;
      for (const Box& p : pictures) EXPECT_FALSE(overlap(t, p)) << c.name << " number " << i + 1;
    }
  }
}

// Every arrangement with slotted holes, in concrete: each anchor is drawn at its point, the
// slotted ones with their slot under the anchor's picture, and numbered. The picture of anchor
// i is what comes after the number of anchor i - 1: the slot's three polygons (two ends and
// the body, in the slot colour) where the hole is slotted, then the anchor's polygon, then
// its number.
TEST_F(SmallPlate, EveryAnchorOfASlottedArrangementIsDrawnWithItsSlot) {
  int arrangements = 0;
  for (int k = 0; k <= 48; ++k) {
    SetUp();
    if (!state().dbdub[k].reclangloch) continue;
    ++arrangements;
    arrangement(k);
    DesignState& s = state();
    s.x = s.y = 400, s.sx1 = s.sx2 = s.sy1 = s.sy2 = 120;
    uSteuerung::setAchsabstaende();
    const Sketch sk = zeichnung({"pbGeometrie", 380, 250, -11, 96}, 1);
    const Unit& u = sk.unit;
    const int n = u.geo.anchors;
    ASSERT_GE(n, 1) << "arrangement " << k;
    const std::vector<TPoint> at = anchorPoints(u);
    struct Drawn {
      std::vector<Box> slot, anchor;
      std::string number;
    };
    std::vector<Drawn> drawn(1);
    for (const Op& o : sk.layers.meta_platte_klein.ops) {
      if (o.kind == Op::text) {
        drawn.back().number = o.str;
        drawn.emplace_back();
      } else if (o.kind == Op::polygon && o.brush.color == 0x505050) {
        drawn.back().anchor.push_back(box(o));
      } else if (o.kind == Op::polygon && o.brush.color == 0xFFFFFF) {
        drawn.back().slot.push_back(box(o));
      }
    }
    drawn.pop_back();  // nothing follows the last number
    ASSERT_EQ(static_cast<int>(drawn.size()), n) << "arrangement " << k;
    int slotted = 0;
    for (int i = 0; i < n; ++i) {
      const Drawn& d = drawn[static_cast<std::size_t>(i)];
      const bool slot = u.geo.anchor[i + 1].slotted;
      slotted += slot;
      const std::string what = "arrangement " + IntToStr(k) + " anchor " + IntToStr(i + 1);
      EXPECT_EQ(d.number, IntToStr(i + 1)) << what;
      ASSERT_EQ(d.anchor.size(), 1u) << what;
      EXPECT_NEAR(d.anchor[0].cx(), at[i].X, 1.5) << what;
      EXPECT_NEAR(d.anchor[0].cy(), at[i].Y, 1.5) << what;
      ASSERT_EQ(d.slot.size(), slot ? 3u : 0u) << what;
      if (!slot) continue;
      Box b = d.slot[0];
      for (const Box& p : d.slot)
        b = {std::min(b.x1, p.x1), std::min(b.y1, p.y1), std::max(b.x2, p.x2), std::max(b.y2, p.y2)};
      EXPECT_NEAR(b.cx(), at[i].X, 1.5) << what;
      EXPECT_NEAR(b.cy(), at[i].Y, 1.5) << what;
      // The slot is longer than the hole of the anchor it holds.
      EXPECT_GT(std::max(b.x2 - b.x1, b.y2 - b.y1),
                std::max(d.anchor[0].x2 - d.anchor[0].x1, d.anchor[0].y2 - d.anchor[0].y1))
          << what;
    }
    EXPECT_EQ(slotted, state().dbdub[k].recllanz) << "arrangement " << k;
  }
  EXPECT_GT(arrangements, 0);
}

TEST_F(SmallPlate, TheNumbersFollowTheOrderOfTheAnchorForces) {
  // Four anchors in cells 1, 3, 7, 9 (top left, top right, bottom left, bottom right of the
  // plate). In the view (30, 150, 270) x runs up to the right and y up to the left, so anchor 1
  // (-75, 75) is the left corner, 2 (75, 75) the top, 3 (-75, -75) the bottom, 4 the right.
  arrangement(19);
  DesignState& s = state();
  s.x = s.y = 250, s.sx1 = s.sy1 = 150;
  uSteuerung::setAchsabstaende();
  const Sketch sk = zeichnung({"pbGeometrie", 380, 250, -11, 96}, 1);
  std::vector<Box> t;
  for (const Op& o : sk.layers.meta_platte_klein.ops)
    if (o.kind == Op::text) t.push_back(box(o));
  ASSERT_EQ(t.size(), 4u);
  EXPECT_LT(t[0].cx(), t[1].cx());
  EXPECT_LT(t[0].cx(), t[2].cx());
  EXPECT_LT(t[1].cy(), t[0].cy());
  EXPECT_GT(t[2].cy(), t[3].cy());
  EXPECT_GT(t[3].cx(), t[1].cx());
  EXPECT_GT(t[3].cx(), t[2].cx());
}

TEST_F(SmallPlate, TheResultsTakeItInTheirPictureBox) {
  // A square of round(aufloesung * 98 / 100): 98 at 100 %, 147 at 150 %; the plate centre at the
  // middle of its bottom edge.
  DisplayList p = img_platte_klein();
  EXPECT_EQ(p.width, 98);
  EXPECT_EQ(p.height, 98);
  Bounds b = extent(p);
  EXPECT_NEAR((b.x1 + b.x2) / 2.0, 49, 2);
  EXPECT_LT(b.y1, 98);
  EXPECT_GT(b.y2, 98);
  state().aufloesung = 150;
  EXPECT_EQ(img_platte_klein().width, 147);
  masonry(2);
  p = img_platte_klein2();
  EXPECT_EQ(p.width, 147);
  b = extent(p);
  EXPECT_NEAR((b.x1 + b.x2) / 2.0, 73.5, 2);
}

// The picture follows the zoom as its box does: at 125 and 150 % it is the 100 % one enlarged,
// so plate, anchors and numbers cover the same part of the results window's box (and of the
// masonry print's axis picture, which holds it).
TEST_F(SmallPlate, TheResultsPictureGrowsWithTheZoom) {
  // What a picture covers, over its side: the extent of plate and anchors and the centre of
  // each number; and the numbers' height in pixels.
  struct Seen {
    std::vector<double> places;
    double numberHeight = 0;
  };
  auto seen = [](const DisplayList& d) {
    Seen v;
    Bounds drawn;
    for (const Op& o : d.ops)
      if (o.kind == Op::text) {
        const Box t = box(o);
        v.places.push_back(t.cx() / d.width);
        v.places.push_back(t.cy() / d.height);
        v.numberHeight = t.y2 - t.y1;
      } else {
        addOp(drawn, o);
      }
    v.places.insert(v.places.begin(), {double(drawn.x1) / d.width, double(drawn.y1) / d.height,
                                       double(drawn.x2) / d.width, double(drawn.y2) / d.height});
    return v;
  };
  for (bool masonryBase : {false, true}) {
    SetUp();
    if (masonryBase) masonry(2);
    arrangement(19);
    state().x = state().y = 250, state().sx1 = state().sy1 = 150;
    uSteuerung::setAchsabstaende();
    auto pictures = [&] {
      std::map<std::string, Seen> v;
      if (masonryBase) {
        v["img_platte_klein2"] = seen(img_platte_klein2());
        v["the print's"] = seen(sketchForReport(1).layers.meta_platte_klein);
      } else {
        v["img_platte_klein"] = seen(img_platte_klein());
      }
      return v;
    };
    state().aufloesung = 100;
    const auto at100 = pictures();
    for (int zoom : {125, 150}) {
      state().aufloesung = zoom;
      for (const auto& [what, now] : pictures()) {
        SCOPED_TRACE(what + " at " + std::to_string(zoom) + " %");
        const Seen& was = at100.at(what);
        ASSERT_EQ(now.places.size(), 4u + 2 * 4);  // the extent and four numbers
        ASSERT_EQ(now.places.size(), was.places.size());
        // 2 % of the side; a number 3.5 %: it stands clear of its anchor's stamp box, whose
        // 8-pixel margin is the sketch's own and does not grow.
        for (std::size_t i = 0; i < now.places.size(); ++i)
          EXPECT_NEAR(now.places[i], was.places[i], i < 4 ? 0.02 : 0.035) << i;
        // The numbers take the font of their box, which grows with it (on the screen's boxes by
        // their rule: 14, 16, 18 pt at a font height of -11, -14, -17, a little less than the
        // zoom).
        EXPECT_GT(now.numberHeight, was.numberHeight);
      }
    }
  }
}

TEST_F(SmallPlate, ARoundPlateIsCentredAtItsOwnScale) {
  // Round plate of 200 mm, one anchor: the plate's ellipse at fk (see above) has radii
  // round(1.225 * 100 / 2.52778) = 48 and round(0.707 * 100 / 2.52778) = 28, centred on (90, 180).
  arrangement(38);
  state().x = 200;
  const Sketch sk = zeichnung({"pbGeometrie", 380, 250, -11, 96}, 1);
  const Op& plate = sk.layers.meta_platte_klein.ops.at(0);
  const Box b = box(plate);
  EXPECT_NEAR(b.cx(), 90, 1);
  EXPECT_NEAR(b.cy(), 180, 1);
  EXPECT_NEAR(b.x2 - b.x1, 2 * 48, 1);
  EXPECT_NEAR(b.y2 - b.y1, 2 * 28, 1);
}

}  // namespace qev::test
