// Anchor circle, ellipse and slotted hole: outlines from the cosine table, each call replacing
// the picture of the layer it is given.
#include <cmath>
#include <numbers>

#include "sketch/Sketch.h"
#include "state/Numbers.h"

namespace uZeichnung {
using qev::Arr;
using qev::Round;

namespace {
int rnd(double v) { return static_cast<int>(Round(v)); }

std::vector<TPoint> outline(int kux, int kuy, int XR, int YR, double Angel, unsigned Points) {
  unsigned Increment = 720 / (Points == 0 ? 1 : Points);
  if (Increment == 0) Increment = 1;
  const double XSin = GetMySin(Angel), XCos = GetMyCos(Angel);
  std::vector<TPoint> pts;
  pts.reserve(721);
  for (unsigned I = 0; I <= 720; I += Increment) {
    const double t = I / 2.0;
    const double NX = GetMySin(t) * XR, NY = GetMyCos(t) * YR;
    const double XP = NX * XSin - XCos * NY, YP = NX * XCos + NY * XSin;
    if (pts.size() >= 721) qev::throwRange(static_cast<long long>(pts.size()), 0, 720, "outline points");
    pts.push_back({kux + rnd(XP), kuy + rnd(YP)});
  }
  return pts;
}
}  // namespace

namespace {
void ellipse(DisplayList& grafik, int XR, int YR, double Angel, unsigned Points, const Arr<Colour, 0, 1>& farbe,
             const std::string& EllipsenTyp, int penWidth) {
  const qev::DesignState& s = qev::state();
  const int w = grafik.width, h = grafik.height;
  grafik.ops.clear();
  Canvas c(grafik);
  const auto pts = outline(rnd(w / 2.0), rnd(h / 2.0), XR, YR, Angel, Points);
  c.pen = {farbe[0], penWidth, PenStyle::solid};
  c.brush = {farbe[1], BrushStyle::solid};
  c.Polygon(pts);
  if (s.varCalcMeth <= 1 && s.matAnbauteil == 1 && EllipsenTyp == "Platte") {
    c.brush = {0x006699CC, BrushStyle::bdiagonal};
    c.Polygon(pts);
  }
}
}  // namespace

void MyEllipse(DisplayList& grafik, int XR, int YR, double Angel, unsigned Points, const Arr<Colour, 0, 1>& farbe,
               const std::string& EllipsenTyp) {
  ellipse(grafik, XR, YR, Angel, Points, farbe, EllipsenTyp, 1);
}

void MyEllipseMW(DisplayList& myGraphic, int XR, int YR, double Angel, unsigned Points, const Arr<Colour, 0, 1>& farbe,
                 const std::string& EllipsenTyp) {
  // The anchor of a filled annular gap is outlined boldly.
  const bool bold = qev::state().boolRingspalt && EllipsenTyp == "Duebel";
  ellipse(myGraphic, XR, YR, Angel, Points, farbe, EllipsenTyp, bold ? 3 : 1);
}

void MyCircle(const Layers& l, DisplayList& grafik, int R, const Arr<Colour, 0, 1>& farbe) {
  const qev::DesignState& s = qev::state();
  const int w = grafik.width, h = grafik.height;
  grafik.ops.clear();
  Canvas c(grafik);
  // The circle of the box (kux - R, kuy - R, kux + R, kuy + R), half a degree a point.
  const auto pts = outline(rnd(w / 2.0), rnd(h / 2.0), R, R, 0, 720);
  c.pen = {farbe[0], s.boolRingspalt && &grafik == &l.Meta_duebel ? 3 : 1, PenStyle::solid};
  c.brush = {farbe[1], BrushStyle::solid};
  c.Polygon(pts);
  // Timber under the two newer methods is hatched, whatever the circle stands for.
  if (s.varCalcMeth <= 1 && s.matAnbauteil == 1) {
    c.brush = {0x006699CC, BrushStyle::bdiagonal};
    c.Polygon(pts);
  }
}

namespace {
// The slot's body joins the two ends at the polar angle phi of their outlines; the masonry
// sketch always turns it by a quarter, the concrete one only for a slot below 90 degrees.
void slot(DisplayList& grafik, int XR, int YR, double Angel, unsigned Points, const Arr<Colour, 0, 1>& farbe,
          int winkel, bool quarterAlways) {
  const int W = grafik.width, H = grafik.height;
  grafik.ops.clear();
  Canvas c(grafik);
  const float LLL = XR / 2.0f;
  const int kux1 = rnd(W / 2.0 + LLL * cosDeg(winkel)), kuy1 = rnd(H / 2.0 - LLL * sinDeg(winkel));
  const int kux2 = rnd(W / 2.0 + LLL * cosDeg(winkel + 180)), kuy2 = rnd(H / 2.0 - LLL * sinDeg(winkel + 180));
  c.pen = {farbe[0], 1, PenStyle::solid};
  c.brush = {farbe[1], BrushStyle::solid};
  c.Polygon(outline(kux1, kuy1, XR, YR, Angel, Points));
  c.Polygon(outline(kux2, kuy2, XR, YR, Angel, Points));
  if (XR <= 0 || XR < YR) throw qev::RangeError("slotted hole narrower than it is long");
  const double deg = std::numbers::pi / 180;
  double phi = std::atan(std::tan(std::abs(winkel - 90) * deg) * YR * YR / (double(XR) * XR)) / deg;
  const double eps = std::sqrt(double(XR) * XR - double(YR) * YR) / XR;
  const double r = YR / std::sqrt(1 - eps * eps * std::pow(std::cos(phi * deg), 2));
  if (quarterAlways || winkel < 90) phi += 90;
  const double a = static_cast<double>(Round(phi)), b = static_cast<double>(Round(phi + 180));
  c.Polygon({{kux1 + rnd(r * cosDeg(a)), kuy1 + rnd(-r * sinDeg(a))},
             {kux2 + rnd(r * cosDeg(a)), kuy2 + rnd(-r * sinDeg(a))},
             {kux2 + rnd(r * cosDeg(b)), kuy2 + rnd(-r * sinDeg(b))},
             {kux1 + rnd(r * cosDeg(b)), kuy1 + rnd(-r * sinDeg(b))}});
}

}  // namespace

void Langloch(DisplayList& grafik, int XR, int YR, double Angel, unsigned Points, const Arr<Colour, 0, 1>& farbe,
              int winkel) {
  slot(grafik, XR, YR, Angel, Points, farbe, winkel, false);
}

void LanglochMW(DisplayList& grafik, int XR, int YR, double Angel, unsigned Points, const Arr<Colour, 0, 1>& farbe,
                int winkel) {
  slot(grafik, XR, YR, Angel, Points, farbe, winkel, true);
}

}  // namespace uZeichnung
