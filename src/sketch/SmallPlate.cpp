// The small plate picture: the plate and its anchors at a scale of their own, each anchor with
// its number, so that the anchor forces listed beside it can be told apart; and the axis
// arrows of the masonry sketch, which the print takes over it.
#include <algorithm>
#include <cmath>

#include "sketch/Sketch.h"
#include "state/Numbers.h"

namespace uZeichnung {
using qev::Arr;
using qev::state;

namespace {
int rnd(double v) { return static_cast<int>(qev::Round(v)); }

struct Square {
  int h90, h180;
};
// The square grows with the window scale, on the print boxes too, which grow with it.
Square square(const Unit& u) { return {u.r(90), u.r(180)}; }

// The number's box beside the anchor, away from the middle of the group (above a lone anchor),
// clear of the anchor's picture.
TPoint numberAt(TPoint anchor, double mx, double my, int picW, int picH, int tw, int th) {
  double dx = anchor.X - mx, dy = anchor.Y - my;
  const double len = std::hypot(dx, dy);
  if (len < 1) {
    dx = 0, dy = -1;
  } else {
    dx /= len, dy /= len;
  }
  const double reach = std::max(picW, picH) / 2.0 + std::max(tw, th) / 2.0 + 1;
  return {rnd(anchor.X + dx * reach - tw / 2.0), rnd(anchor.Y + dy * reach - th / 2.0)};
}
}  // namespace

void kleinePlatte(Unit& u, Layers& l, const Arr<Colour, 0, 1>& plateColours) {
  const Square sq = square(u);
  DisplayList& klein = l.meta_platte_klein;
  klein.ops.clear();
  klein.width = klein.height = sq.h180;
  // The member (or wall) at its own scale fills 360 / 3.5 (3.2, 3.65) pixels of the picture at
  // 100 %, whatever the box or the fit; it grows with the zoom as the square does.
  double factor_kleineplatte =
      std::max(u.ziel.width * u.factorx / 360, u.ziel.height * u.factory / 360) * 100 / u.proj.aufloesung;
  if (!(factor_kleineplatte > 0) || !std::isfinite(factor_kleineplatte)) factor_kleineplatte = 1;
  const double k = u.factor / factor_kleineplatte;
  const TPoint mid{sq.h90, sq.h180};
  Canvas c(klein);

  if (u.geo.plattenform == 1368) {
    const float cx[4] = {u.xb / 2, -u.xb / 2, -u.xb / 2, u.xb / 2}, cy[4] = {-u.yl / 2, -u.yl / 2, u.yl / 2, u.yl / 2};
    std::vector<TPoint> stahl_klein;
    for (int i = 0; i < 4; ++i)
      stahl_klein.push_back(u.proj.transform3D(cx[i], cy[i], 0, static_cast<float>(factor_kleineplatte)) + mid);
    c.pen = {0, 1, PenStyle::solid};
    c.brush = {plateColours[1], BrushStyle::solid};
    c.Polygon(stahl_klein);
  } else if (u.geo.plattenform == 1168) {
    // The round plate as the sketch draws it, at the small scale and centred.
    const double r = u.xb / 2 / factor_kleineplatte * u.proj.aufloesung / 100;
    const bool front = u.masonry && u.proj.dirZ == 1000;
    const int XR = rnd(front ? r : 1.225 * r), YR = rnd(front ? r : 0.707 * r);
    l.Meta_platte.width = l.Meta_platte.height = 2 * std::max(XR, YR) + 4;
    if (front)
      MyCircle(l, l.Meta_platte, XR, plateColours);
    else if (u.masonry)
      MyEllipseMW(l.Meta_platte, XR, YR, 120, 720, plateColours, "Platte");
    else
      MyEllipse(l.Meta_platte, XR, YR, 0, 720, plateColours, "Platte");
    c.Draw(mid.X - l.Meta_platte.width / 2, mid.Y - l.Meta_platte.height / 2, l.Meta_platte);
  }

  // The anchors: their pictures rescaled as the points are, at least 6 x 4 pixels. The masonry
  // sketch stamps its pictures at 1 / factor, the concrete one at their own size.
  const double onSketch = u.masonry ? 1 / u.factor : 1;
  double mx = 0, my = 0;
  Arr<TPoint, 1, 6> at;
  for (int i = 1; i <= u.geo.anchors; ++i) {
    at[i] = TPoint{rnd(u.dkoord[i].X * k), rnd(u.dkoord[i].Y * k)} + mid;
    mx += at[i].X, my += at[i].Y;
  }
  if (u.geo.anchors > 0) mx /= u.geo.anchors, my /= u.geo.anchors;
  c.font.name = "Arial";
  c.font.size = u.printTarget() ? u.r(14) : myFontSize(u.ziel, 14);
  c.font.color = 0;
  for (int i = 1; i <= u.geo.anchors; ++i) {
    const bool slotted = u.geo.anchor[i].slotted;
    std::vector<const DisplayList*> pics;
    if (slotted) pics.push_back(&l.meta_langloch);
    if (!slotted || !u.masonry) pics.push_back(&l.Meta_duebel);
    int picW = 0, picH = 0;
    for (const DisplayList* p : pics) {
      const int w = std::max(6, rnd(p->width * onSketch * k)), h = std::max(4, rnd(p->height * onSketch * k));
      klein.stretch(*p, at[i].X - w / 2, at[i].Y - h / 2, w, h);
      picW = std::max(picW, w), picH = std::max(picH, h);
    }
    const std::string n = qev::IntToStr(i);
    const TPoint t = numberAt(at[i], mx, my, picW, picH, c.TextWidth(n), c.TextHeight(n));
    c.TextOut(t.X, t.Y, n);
  }
}

void axisArrowsMW(Unit& u, Layers& l) {
  const Square sq = square(u);
  DisplayList& pfeil = l.Meta_pfeil;
  pfeil.ops.clear();
  pfeil.width = pfeil.height = sq.h180;
  Canvas c(pfeil);
  const bool print = u.printTarget();
  if (print) c.Draw(0, 0, l.meta_platte_klein);
  c.font.name = "Arial";
  c.font.size = print ? u.r(14) : myFontSize(u.ziel, 16);
  c.brush.style = BrushStyle::clear;
  const int bkshoehe = 80;
  const int bmx = rnd(pfeil.width / 2.0), bmy = pfeil.height;
  const struct {
    int richtung;
    const char* letter;
    int d;
  } axes[3] = {{210, "z", 90}, {90, "y", 110}, {330, "x", 90}};
  for (const auto& a : axes) {
    zeichnepfeil(u, pfeil, bmx, bmy, bkshoehe, a.richtung, true);
    c.TextOut(bmx + rnd(u.proj.xx(a.richtung, static_cast<float>(a.d))),
              bmy + rnd(u.proj.yy(a.richtung, static_cast<float>(a.d))), a.letter);
  }
}

namespace {
// The main window's picture box: meta_platte_klein stretched to its square.
DisplayList pictureBox(const Sketch& sk) {
  const int side = rnd(sk.unit.proj.aufloesung * 98 / 100.0);
  DisplayList d;
  d.width = d.height = side;
  d.stretch(sk.layers.meta_platte_klein, 0, 0, side, side);
  return d;
}
}  // namespace

DisplayList img_platte_klein() { return pictureBox(zeichnung(zoomedBox("pbGeometrie", 380, 250), 0)); }

DisplayList img_platte_klein2() { return pictureBox(zeichnungMW(zoomedBox("pbRandMW"), 0)); }

}  // namespace uZeichnung
