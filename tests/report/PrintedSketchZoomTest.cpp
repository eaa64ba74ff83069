// The sketch of the input page is printed the same at every zoom of the windows: its hidden
// boxes grow with the zoom as the main window does, so the picture stretched into its square
// of the page covers the same part of it at 100, 125 and 150 %, and lies inside the square.
#include <map>
#include <sstream>
#include <string>

#include "report/DesignReport.h"
#include "sketch/Sketch.h"

namespace qev::test {
namespace {

// A part of the page, in mm.
struct Area {
  double x1, y1, x2, y2;
};

// The page's mm per pixel of a picture stretched into the square, keeping its proportions.
double mmPerPixel(const uZeichnung::DisplayList& d, double x1, double y1, double x2, double y2) {
  return std::min((x2 - x1) / d.width, (y2 - y1) / d.height);
}

// What the picture covers on the page once stretched into the square, centred, as the page
// replay and the PDF writer place it.
Area printed(const uZeichnung::DisplayList& d, double x1, double y1, double x2, double y2) {
  const uZeichnung::Bounds b = uZeichnung::extent(d);
  const double k = mmPerPixel(d, x1, y1, x2, y2);
  const double ox = x1 + (x2 - x1 - d.width * k) / 2, oy = y1 + (y2 - y1 - d.height * k) / 2;
  return {ox + b.x1 * k, oy + b.y1 * k, ox + b.x2 * k, oy + b.y2 * k};
}

std::string text(const Area& a) {
  std::ostringstream o;
  o.precision(4);
  o << "(" << a.x1 << ", " << a.y1 << ") to (" << a.x2 << ", " << a.y2 << ")";
  return o.str();
}

struct Printed {
  Area sketch, arrows;
  uDruck_neu::SketchOp place;
  // The height on the page of each text's em and of half a point of its picture's font (mm),
  // by its text (the first where it repeats).
  std::map<std::string, std::pair<double, double>> em;
};

// The first page's sketch and axis arrows as printed at the zoom.
Printed firstPageAt(int zoom) {
  state().aufloesung = zoom;
  const std::vector<uDruck_neu::Page> pages = uDruck_neu::renderReport(state().druckDNr);
  Printed p{};
  for (const auto& op : pages.at(0).ops)
    if (const auto* s = std::get_if<uDruck_neu::SketchOp>(&op)) p.place = *s;
  // The replay draws the sketch when the page is shown or printed, at the zoom of that moment.
  const uZeichnung::Sketch sk = uZeichnung::sketchForReport(p.place.art);
  p.sketch = printed(sk.meta_druck, p.place.x1, p.place.y1, p.place.x2, p.place.y2);
  p.arrows = printed(sk.meta_pfeil_druck, p.place.ax1, p.place.ay1, p.place.ax2, p.place.ay2);
  // A point is 96 / 72 pixels of the picture.
  const double kSketch = mmPerPixel(sk.meta_druck, p.place.x1, p.place.y1, p.place.x2, p.place.y2);
  const double kArrows = mmPerPixel(sk.meta_pfeil_druck, p.place.ax1, p.place.ay1, p.place.ax2, p.place.ay2);
  for (const auto& [d, k] : {std::pair{&sk.meta_druck, kSketch}, std::pair{&sk.meta_pfeil_druck, kArrows}})
    for (const uZeichnung::Op& op : d->ops)
      if (op.kind == uZeichnung::Op::text && !op.str.empty())
        p.em.emplace(op.str, std::pair{op.font.size * 96.0 / 72 * k, 0.5 * 96 / 72 * k});
  return p;
}

bool inside(const Area& a, double x1, double y1, double x2, double y2) {
  return a.x1 >= x1 && a.y1 >= y1 && a.x2 <= x2 && a.y2 <= y2;
}

}  // namespace

struct ZoomDesign {
  const char* name;
  DesignInput input;
};

class PrintedSketchZoom : public DesignReportTest, public ::testing::WithParamInterface<ZoomDesign> {};

TEST_P(PrintedSketchZoom, CoversTheSamePartOfItsSquareAt100125And150PerCent) {
  design(GetParam().input);
  const Printed at100 = firstPageAt(100);
  const uDruck_neu::SketchOp& sq = at100.place;
  ASSERT_EQ(sq.x2 - sq.x1, 106);
  for (int zoom : {100, 125, 150}) {
    SCOPED_TRACE(zoom);
    const Printed p = firstPageAt(zoom);
    EXPECT_TRUE(inside(p.sketch, sq.x1, sq.y1, sq.x2, sq.y2)) << text(p.sketch);
    EXPECT_TRUE(inside(p.arrows, sq.ax1, sq.ay1, sq.ax2, sq.ay2)) << text(p.arrows);
    // 2 % of the 106 mm square is 2.12 mm; of the arrows' 28 mm square 0.56 mm.
    const double tol = 0.02 * (sq.x2 - sq.x1), tolArrows = 0.02 * (sq.ax2 - sq.ax1);
    EXPECT_NEAR(p.sketch.x1, at100.sketch.x1, tol) << text(p.sketch) << " at 100 %: " << text(at100.sketch);
    EXPECT_NEAR(p.sketch.y1, at100.sketch.y1, tol) << text(p.sketch) << " at 100 %: " << text(at100.sketch);
    EXPECT_NEAR(p.sketch.x2, at100.sketch.x2, tol) << text(p.sketch) << " at 100 %: " << text(at100.sketch);
    EXPECT_NEAR(p.sketch.y2, at100.sketch.y2, tol) << text(p.sketch) << " at 100 %: " << text(at100.sketch);
    EXPECT_NEAR(p.arrows.x1, at100.arrows.x1, tolArrows) << text(p.arrows) << " at 100 %: " << text(at100.arrows);
    EXPECT_NEAR(p.arrows.y1, at100.arrows.y1, tolArrows) << text(p.arrows) << " at 100 %: " << text(at100.arrows);
    EXPECT_NEAR(p.arrows.x2, at100.arrows.x2, tolArrows) << text(p.arrows) << " at 100 %: " << text(at100.arrows);
    EXPECT_NEAR(p.arrows.y2, at100.arrows.y2, tolArrows) << text(p.arrows) << " at 100 %: " << text(at100.arrows);
    // Every text is printed at the size it has at 100 %, within the half point a font size is
    // rounded to at the zoom (8 pt is 10 and 12 pt at 125 and 150 %).
    EXPECT_EQ(p.em.size(), at100.em.size());
    for (const auto& [t, em] : p.em) {
      const auto was = at100.em.find(t);
      ASSERT_NE(was, at100.em.end()) << t;
      EXPECT_NEAR(em.first, was->second.first, em.second) << t;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, PrintedSketchZoom,
                         ::testing::Values(
                             // Four anchors of the start type under a tension and a shear.
                             ZoomDesign{"ConcreteFourAnchors",
                                        {22000, 0, 0, 19, 250, 150, 120, 0, false, {12, 4.5, 0, 0, 0, 0}}},
                             ZoomDesign{"ConcreteAtAnEdgeWithMoments",
                                        {22000, 0, 0, 19, 250, 150, 120, 120, false, {8, 3, -2, 1.5, 0, 0.5}}},
                             ZoomDesign{"Masonry", {69100, 3, 1, 1, 350, 250, 0, 0, false, {1.2, 0.4, 0, 0, 0, 0}}}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace qev::test
