// The masonry sketch: the wall of units in courses behind the plate, concrete supports at the
// sides without an edge, a floor slab under and a surcharge slab over the wall, the layer, the
// plate and anchors, the loads and the chains; composed per target as the concrete sketch is.
#include <algorithm>
#include <cmath>

#include "sketch/Sketch.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace uZeichnung {
using qev::Arr;
using qev::state;

namespace {
int rnd(double v) { return static_cast<int>(qev::Round(v)); }
int floorInt(double v) { return static_cast<int>(std::floor(v)); }

// The boxes of the masonry edge dialog and of the plate dialog show the wall flat from the front;
// every other box shows it in the oblique view (330, 90, 30).
bool frontView(const Target& t) { return t.Name == "pbRandMW" || t.Name == "pbAbmessung"; }

// The plate thickness in mm grows with the plate area: 5, 7, 9 ... 27.
int growingThickness(float xb, float yl) {
  if (std::max(xb, yl) == 0) return 0;
  int d = 5;
  for (int i = 1; d * 500.0 * i < static_cast<double>(xb) * yl && d <= 25; ++i) d += 2;
  return d;
}

// A rectangle (model mm) in the corner order of the outlines: right/bottom, left/bottom,
// left/top, right/top.
struct Rect {
  float x1, y1, x2, y2;  // left, bottom, right, top
  float x(int corner) const { return corner == 0 || corner == 3 ? x2 : x1; }
  float y(int corner) const { return corner == 2 || corner == 3 ? y2 : y1; }
};

Arr<TPoint, 0, 7> box(const Unit& u, const Rect& r, float zFront, float zBack) {
  Arr<TPoint, 0, 7> k;
  for (int i = 0; i < 4; ++i) {
    k[i] = u.M(r.x(i), r.y(i), zFront);
    k[i + 4] = u.M(r.x(i), r.y(i), zBack);
  }
  return k;
}

// A unit's outline, centred on (0, 0): its front face at z0, its back face a wall's depth further.
Arr<TPoint, 1, 12> unitOutline(const Unit& u, double length, double height, int z0) {
  const Rect r{static_cast<float>(-length / 2), static_cast<float>(-height / 2), static_cast<float>(length / 2),
               static_cast<float>(height / 2)};
  Arr<TPoint, 1, 12> o;
  for (int i = 0; i < 4; ++i) {
    o[i + 1] = u.M(r.x(i), r.y(i), static_cast<float>(z0));
    o[i + 5] = u.M(r.x(i), r.y(i), static_cast<float>(z0 + u.d_beton));
    o[i + 9] = u.M(r.x(i), r.y(i), static_cast<float>(z0 + u.d_beton / 2.0));
  }
  return o;
}

// Counts, cut units and centres of the units of both kinds of course.
void layCourses(Wall& w, double ry1, double ry2) {
  const qev::DesignState& s = state();
  const double L = w.imgStLaenge, h = w.imgSthoehe, t = w.thkStofu;
  const double wb = w.rechts - w.links;
  w.nVolleSteineGeradeLage = std::max(0, floorInt(wb / (L + t)));
  w.nVolleSteineUngeradeLage = std::max(0, floorInt((wb - L / 2 - t) / (L + t)));
  w.nLagerfugen = std::max(1, floorInt((ry1 + ry2) / h));
  const int n = w.nVolleSteineGeradeLage, m = w.nVolleSteineUngeradeLage;
  w.restG = wb - (L + t) * n;
  w.boolNurRestStein = m == 0 && wb < L / 2;
  w.restU = w.boolNurRestStein ? wb : wb - L / 2 - t - (L + t) * m;

  w.Lagen.clear();
  w.Lagen.setLength(static_cast<std::size_t>(w.nLagerfugen) + 1);
  w.Lagen[1] = -ry2 + h / 2;
  for (int i = 2; i <= w.nLagerfugen; ++i) w.Lagen[i] = w.Lagen[i - 1] + h;

  w.SteinreiheVoll.clear();
  w.SteinreiheVoll.setLength(static_cast<std::size_t>(n) + 2);
  w.SteinreiheHalb.clear();
  w.SteinreiheHalb.setLength(static_cast<std::size_t>(m) + 2);
  auto& V = w.SteinreiheVoll;
  auto& H = w.SteinreiheHalb;
  const double Lf = w.links;
  if (s.RandRechts) {
    // Laid from the right edge: the cut units at the left, the courses end flush at the edge,
    // every other one with a half unit.
    V[1] = Lf + w.restG / 2;
    if (n >= 1) V[2] = V[1] + w.restG / 2 + t + L / 2;
    for (int j = 3; j <= n + 1; ++j) V[j] = V[j - 1] + L + t;
    H[0] = Lf + w.restU / 2;
    if (m >= 1) {
      H[1] = H[0] + w.restU / 2 + t + L / 2;
      for (int j = 2; j <= m; ++j) H[j] = H[j - 1] + L + t;
      H[m + 1] = H[m] + L / 2 + t + L / 4;
    } else if (!w.boolNurRestStein) {
      H[1] = H[0] + L / 4 + w.restU / 2 + t;
    }
  } else {
    if (n >= 1) {
      V[1] = Lf + L / 2;
      for (int j = 2; j <= n; ++j) V[j] = V[j - 1] + L + t;
      V[n + 1] = V[n] + L / 2 + t + w.restG / 2;
    } else {
      V[1] = Lf + w.restG / 2;
    }
    if (w.boolNurRestStein) {
      H[0] = Lf + w.restU / 2;
    } else {
      H[0] = Lf + L / 4;
      if (m >= 1) {
        H[1] = H[0] + L / 4 + t + L / 2;
        for (int j = 2; j <= m; ++j) H[j] = H[j - 1] + L + t;
        H[m + 1] = H[m] + L / 2 + t + w.restU / 2;
      } else {
        H[1] = H[0] + L / 4 + t + w.restU / 2;
      }
    }
  }
}

// Anchors and slotted holes. Their radii follow the plate, not the scale: each symbol is drawn
// at its own size into its layer and stamped at 1 / factor, centred on the anchor point. The
// symbol reaches 1.225 ell_breite from its centre, so its box is made to hold it (the box of
// 2 ell_breite x 2 ell_hoehe alone would cut it).
void anchorsMW(Unit& u, Layers& l, bool front) {
  const qev::DesignState& s = state();
  const double m = std::max(u.xb, u.yl);
  const double sz = std::min(u.proj.aufloesung * 15 / 100.0, u.proj.aufloesung * m / 1000);
  u.ell_breite = front ? rnd(sz / 2) : rnd(sz);
  u.ell_hoehe = front ? u.ell_breite : rnd(u.ell_breite / 1.5);
  if (u.ell_breite == 0) u.ell_breite = 10;
  if (u.ell_hoehe == 0) u.ell_hoehe = 10;
  const bool timber = s.varCalcMeth <= 1 && s.matAnbauteil == 1;
  const Colour body = timber ? 0x0A3650 : 0x662806;
  Arr<Colour, 0, 1> farbe{body, body};
  if (s.boolRingspalt) farbe = {u.faxPrint() ? 255 : 0xFFFFFF, body};
  const int XR = rnd(1.225 * u.ell_breite), YR = front ? XR : rnd(0.707 * u.ell_breite);
  l.Meta_duebel.width = l.Meta_duebel.height = 2 * (std::max(XR, YR) + 2);
  if (front)
    MyCircle(l, l.Meta_duebel, XR, farbe);
  else
    MyEllipseMW(l.Meta_duebel, XR, YR, 120, 200, farbe, "Duebel");
  const int lldir = u.geo.slotDirection == 2 ? 90 : (front ? 180 : 150);
  if (u.geo.slotDirection != 0) {
    // The ends lie ell_breite / 2 either side of the centre and reach ell_breite beyond.
    l.meta_langloch.width = l.meta_langloch.height = 2 * (static_cast<int>(std::ceil(1.5 * u.ell_breite)) + 2);
    LanglochMW(l.meta_langloch, u.ell_breite, u.ell_hoehe, front ? lldir : 120, 200, farbe, lldir);
  }
  for (int i = 1; i <= u.geo.anchors; ++i) {
    const uGeometrie::Anchor& a = u.geo.anchor[i];
    u.dkoord[i] = u.M(u.zDuebel[a.cell][1], u.zDuebel[a.cell][2]);
    const DisplayList& pic = a.slotted ? l.meta_langloch : l.Meta_duebel;
    const int w = std::max(a.slotted ? 3 : 1, rnd(pic.width / u.factor));
    const int h = std::max(1, rnd(pic.height / u.factor));
    l.MyMetafile.stretch(pic, u.npx + u.dkoord[i].X - w / 2, u.npy + u.dkoord[i].Y - h / 2, w, h);
  }
}

// The load point: a black cross at the plate centre and a load-coloured one at the eccentricity.
void loadPoint(const Unit& u, Layers& l) {
  const qev::DesignState& s = state();
  Canvas c(l.MyMetafile);
  auto cross = [&](TPoint at, Colour col) {
    c.pen = {col, 1, PenStyle::solid};
    for (const TPoint d : {u.T(5, 0, 0), u.T(0, 5, 0)}) {
      c.MoveTo(u.npx + at.X - d.X, u.npy + at.Y - d.Y);
      c.LineTo(u.npx + at.X + d.X, u.npy + at.Y + d.Y);
    }
  };
  cross({0, 0}, 0);
  cross(u.M(static_cast<float>(s.dex), static_cast<float>(s.dey)), StringToColor("$002600B4"));
  c.pen = {0, 1, PenStyle::solid};
}

// Round plate and mortar ellipse, at the centre moved along the depth by z pixels.
void ellipseAt(DisplayList& onto, DisplayList& pic, int cx, int cy, int XR, int YR, double angle,
               const Arr<Colour, 0, 1>& farbe, const char* kind) {
  pic.width = 2 * std::max(XR, YR) + 8, pic.height = pic.width;
  MyEllipseMW(pic, XR, YR, angle, 720, farbe, kind);
  Canvas(onto).Draw(cx - pic.width / 2, cy - pic.height / 2, pic);
}
}  // namespace

void skizzepolygonMW(Unit& u, Layers& l, const Arr<TPoint, 0, 7>& koord, const Arr<Colour, 0, 2>& farbtopf,
                     bool rechtsAn, bool obenAn) {
  const qev::DesignState& s = state();
  Canvas c(l.MyMetafile);
  const bool fax = u.faxPrint();
  c.pen = {0, 1, PenStyle::solid};
  if (fax && u.Material == 1 && s.matAnbauteil != 1) c.pen.color = 0xFF0000;
  const bool wood = s.varCalcMeth <= 1 && s.matAnbauteil == 1 && u.Material == 1;
  auto face = [&](std::initializer_list<int> idx, Colour col) {
    std::vector<TPoint> p;
    for (int i : idx) p.push_back(koord[i] + TPoint{u.npx, u.npy});
    c.brush = {fax ? 0xFFFFFF : col, BrushStyle::solid};
    c.Polygon(p);
    if (wood) {
      c.brush = {0x6699CC, BrushStyle::vertical};
      c.Polygon(p);
    }
  };
  face({0, 1, 2, 3}, farbtopf[0]);
  if (obenAn) face({3, 7, 6, 2}, farbtopf[1]);
  if (rechtsAn) face({0, 4, 7, 3}, farbtopf[2]);
}

void skizzeschichtMW(Unit& u, Layers& l, const Arr<TPoint, 0, 7>& koord, const Arr<Colour, 0, 2>& farbtopf) {
  const qev::DesignState& s = state();
  Canvas c(l.MyMetafile);
  const bool fax = u.faxPrint();
  auto P = [&](int i) { return koord[i] + TPoint{u.npx, u.npy}; };
  auto line = [&](TPoint a, TPoint b) {
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  };
  c.pen = {0, 1, PenStyle::solid};
  const bool front = frontView(u.ziel);
  if (s.selFugensichtb == 1) {
    // A render over the wall hides the joints: hatched every 2 pixels in both directions.
    c.pen.color = fax ? 0xC0C0C0 : farbtopf[0];
    const TPoint p0 = P(0), p1 = P(1), p3 = P(3);
    for (int j = 0; j < 100000; ++j) {
      const TPoint hj = front ? TPoint{-2 * j, 0} : u.M(0, 0, static_cast<float>(-2 * j));
      if (p0.X + hj.X < p1.X) break;
      line({p0.X + hj.X, p0.Y - hj.Y}, {p3.X + hj.X, p3.Y - hj.Y});
    }
    for (int j = 0; p0.Y - 2 * j >= p3.Y && j < 100000; ++j) line({p0.X, p0.Y - 2 * j}, {p1.X, p1.Y - 2 * j});
    c.brush.style = BrushStyle::clear;
    c.Polygon({P(0), P(1), P(2), P(3)});
    c.pen.color = 0;
  } else if (s.moertel > 1) {
    const Colour foot = fax ? 0xC0C0C0 : farbtopf[0];
    c.brush = {foot, BrushStyle::solid};
    c.pen.color = foot;
    c.Polygon({P(4), P(5), P(6), P(7)});
    c.pen.color = 0;
  }
  if (s.moertel == 1 || (s.selFugensichtb == 1 && !front)) {
    c.brush = {fax ? 0xFFFFFF : farbtopf[1], BrushStyle::solid};
    c.Polygon({P(3), P(7), P(6), P(2)});
    c.brush = {fax ? 0xFFFFFF : farbtopf[2], BrushStyle::solid};
    c.Polygon({P(0), P(4), P(7), P(3)});
  }
}

Sketch zeichnungMW(const Target& ziel, int Art) {
  qev::DesignState& s = state();
  Sketch out;
  Unit& u = out.unit;
  Wall& w = out.wall;
  Layers& l = out.layers;
  u.ziel = ziel;
  u.masonry = true;
  u.Gel_art = s.Gel_art;
  const bool front = frontView(ziel);
  u.proj.masonry = true;
  u.proj.dirX = 0, u.proj.dirY = 90, u.proj.dirZ = 1000;
  if (!front) u.proj.dirX = 330, u.proj.dirZ = 30;
  u.proj.aufloesung = qev::zoomPercent();
  u.geo = uGeometrie::anchorageGeometry(s);
  for (DisplayList* d : {&l.MyMetafile, &l.Meta_platte, &l.Meta_platte_schicht, &l.meta_mkoben, &l.meta_mkunten,
                         &l.meta_mkrechts, &l.meta_mklinks, &l.meta_mkvert, &l.meta_einwirkung})
    d->width = ziel.width, d->height = ziel.height;
  fillGeometry(u);

  // Thicknesses (mm until the scale is known).
  u.d_platte = growingThickness(u.xb, u.yl);
  u.e_schicht = (s.moertel > 0 && s.e > 0) || s.selFugensichtb == 1 ? growingThickness(u.xb, u.yl) : 0;
  // The bond decides which side of the unit faces the wall.
  w.imgStLaenge = s.selVerband == 0 ? s.userStLaenge : s.userStBreite;
  w.imgStBreite = s.selVerband == 0 ? s.userStBreite : s.userStLaenge;
  w.imgSthoehe = std::min(s.userStHoehe, 300);
  // A unit table without sizes still draws a wall.
  if (w.imgStLaenge <= 0) w.imgStLaenge = 240;
  if (w.imgStBreite <= 0) w.imgStBreite = 115;
  if (w.imgSthoehe <= 0) w.imgSthoehe = 71;
  u.d_beton = rnd(w.imgStBreite / 5.0);
  w.b_beton = rnd(w.imgSthoehe / 2.0);

  u.dNPx = s.KoordMouseStop.X - s.KoordMouseStart.X;
  u.dNpy = s.KoordMouseStop.Y - s.KoordMouseStart.Y;
  u.npx = u.dNPx + ziel.fitX + rnd(ziel.width / 2.0);
  u.npy = u.dNpy + ziel.fitY + (front || ziel.Name == "pbdruck" ? rnd(ziel.height / 2.0) : rnd(ziel.height / 2.0 + 25));
  w.thkStofu = 5, w.thklagfu = 12;
  const double L = w.imgStLaenge, h = w.imgSthoehe, t = w.thkStofu;
  const double maxrandB = L > 300 || w.imgStBreite > 300 ? std::max(L + t, w.imgStBreite + t)
                                                         : std::max(1.5 * (L + t), 1.5 * (w.imgStBreite + t));
  const float mr = static_cast<float>(maxrandB);
  auto extent = [&](bool rand, double c, float d) {
    if (!rand) return std::max(static_cast<float>(s.x / 2 + 200), mr);
    if (c != 0) return std::min(static_cast<float>(c), mr);
    return std::max(u.xb, u.yl) == 0 ? mr : u.xb / 2 - u.ssx1 / 2 + d;
  };
  u.rx1 = extent(s.RandLinks, s.cx1, u.dlx);
  u.rx2 = extent(s.RandRechts, s.cx2, -u.dlx);
  u.ry1 = u.ry2 = mr;

  // The wall, its supports and slabs.
  const float b = static_cast<float>(w.b_beton);
  w.rechts = u.xb / 2 - u.zlx2 + u.rx2;
  w.links = -u.xb / 2 + u.zlx1 - u.rx1;
  layCourses(w, u.ry1, u.ry2);
  const float top = static_cast<float>(w.Lagen[w.nLagerfugen] + h / 2), foot = -u.ry2;
  const float slabR = s.RandRechts ? w.rechts : w.rechts + b, slabL = s.RandLinks ? w.links : w.links - b;
  const float hh = static_cast<float>(h / 2);
  const Rect wall{w.links, foot, w.rechts, top}, rightSupport{w.rechts, foot, w.rechts + b, top},
      leftSupport{w.links - b, foot, w.links, top}, floorSlab{slabL, foot - hh, slabR, foot},
      surcharge{slabL, top, slabR, top + hh};
  const Rect plate{-u.xb / 2, -u.yl / 2, u.xb / 2, u.yl / 2};
  const Rect layerRect = s.selFugensichtb == 1 ? Rect{slabL, foot - hh, slabR, top + hh}
                                               : Rect{std::max(plate.x1, wall.x1), std::max(plate.y1, wall.y1),
                                                      std::min(plate.x2, wall.x2), std::min(plate.y2, wall.y2)};
  u.wallTop = static_cast<float>(w.Lagen[w.nLagerfugen] + h);
  u.wallFoot = foot - hh;

  // Scale: wall and slabs fill 1/3.2 of the width or 1/3.65 of the height.
  u.factor = 1;
  const float xr = std::max(u.xb / 2, w.rechts), xl = std::min(-u.xb / 2, w.links);
  const float yb = foot - hh, yt = static_cast<float>(w.Lagen[w.nLagerfugen] + h);
  TPoint pts[4] = {u.M(xr, yb), u.M(xl, yb), u.M(xl, yt), u.M(xr, yt)};
  if (s.dex > 0) pts[2] = pts[2] + u.M(static_cast<float>(s.dex), 0);
  if (s.dey > 0) pts[0] = pts[0] + u.M(0, static_cast<float>(s.dey));
  int maxx = 0, maxy = 0;
  for (const TPoint& p : pts) maxx = std::max(maxx, std::abs(p.X)), maxy = std::max(maxy, std::abs(p.Y));
  const double fx = ziel.width > 0 ? maxx * 3.2 / ziel.width : 1, fy = ziel.height > 0 ? maxy * 3.65 / ziel.height : 1;
  u.factorx = fx, u.factory = fy;
  u.factor = std::max(fx, fy) * ziel.fit;
  if (s.zfactor > 0) u.factor /= s.zfactor;
  if (!(u.factor > 0)) u.factor = 1;
  u.d_platte = std::max(3, rnd(u.d_platte / u.factor));
  u.e_schicht = std::max(3, rnd(u.e_schicht / u.factor));
  u.Material = 3;

  // The courses.
  const int z0 = u.d_platte + u.e_schicht;
  w.steinVoll = unitOutline(u, L, h, z0);
  w.steinhalb = unitOutline(u, L / 2, h, z0);
  w.steinVollRest = unitOutline(u, w.restG, h, z0);
  w.steinHalbRest = unitOutline(u, w.restU, h, z0);
  const qev::recMW& unit = s.dbBrick[s.selMauerwerk >= 1 ? s.selMauerwerk : 1];
  w.farbtopf = {unit.recStFarbe[0], unit.recStFarbe[1], unit.recStFarbe[2]};
  // Units finer than a pixel, or more of them than a picture can show, cannot be told apart
  // (a file may hold a unit of 1 mm beside a plate of metres): such a wall is one block in the
  // unit's colours, drawn at once instead of unit by unit.
  const double units = (static_cast<double>(w.nVolleSteineGeradeLage) + w.nVolleSteineUngeradeLage + 3) * w.nLagerfugen;
  w.plainWall = L / u.factor < 1 || h / u.factor < 1 || units > kMaxUnitsDrawn;
  if (ziel.measure) {
    // Nothing of the wall is kept inside the box.
  } else if (w.plainWall) {
    skizzepolygonMW(u, l, box(u, wall, static_cast<float>(z0), static_cast<float>(z0 + u.d_beton)), w.farbtopf, true,
                    true);
  } else if (s.RandRechts) {
    skizzeMWvonRechts(u, l, w, w.steinhalb, w.steinVoll, w.steinHalbRest, w.steinVollRest, w.farbtopf);
  } else {
    skizzeMWvonLinks(u, l, w, w.steinhalb, w.steinVoll, w.steinHalbRest, w.steinVollRest, w.farbtopf);
  }

  // Concrete around the wall.
  u.Material = 0;
  const Arr<Colour, 0, 2> concrete{0xA4A0A0, 0xC0C0C0, 0x808080};
  const float zf = static_cast<float>(z0), zb = static_cast<float>(z0 + u.d_beton);
  if (!ziel.measure) {
    if (!s.RandRechts) skizzepolygonMW(u, l, box(u, rightSupport, zf, zb), concrete, true, false);
    if (!s.RandLinks) skizzepolygonMW(u, l, box(u, leftSupport, zf, zb), concrete, false, false);
    skizzepolygonMW(u, l, box(u, floorSlab, zf, zb), concrete, true, false);
    skizzepolygonMW(u, l, box(u, surcharge, zf, zb), concrete, true, true);
  }

  // Layer and plate.
  u.Material = 1;
  const bool timber = s.varCalcMeth <= 1 && s.matAnbauteil == 1;
  const Colour plateFill = StringToColor(timber ? "$004B7999" : "$00bb9078");
  const Colour light = StringToColor("$00d5d7df"), dark = StringToColor("$00a5a6a5");
  const float dp = static_cast<float>(u.d_platte);
  for (int i = 0; i < 4; ++i) {
    u.stahl[i] = u.M(plate.x(i), plate.y(i), 0);
    u.stahl[i + 4] = u.M(plate.x(i), plate.y(i), dp);
    u.schicht[i] = u.M(layerRect.x(i), layerRect.y(i), dp);
    u.schicht[i + 4] = u.M(layerRect.x(i), layerRect.y(i), dp + u.e_schicht);
  }
  const int form = u.geo.plattenform;
  const bool white =
      form == 1168 ? s.checkFaxOptim && (ziel.Name == "pbdruck" || ziel.Name == "pb_dyna") : u.faxPrint();
  const Arr<Colour, 0, 1> plateColours{0, white ? 0xFFFFFF : plateFill};
  if (ziel.measure) {
    // Nothing of the plate is kept inside the box.
  } else if (form == 1368) {
    if ((s.moertel > 0 && s.e > 0) || s.selFugensichtb == 1)
      skizzeschichtMW(u, l, u.schicht, {s.selFugensichtb == 1 ? light : w.farbtopf[2], light, dark});
    skizzepolygonMW(u, l, u.stahl, {plateFill, plateFill, plateFill}, true, true);
  } else if (form == 1168) {
    if (s.selFugensichtb == 1) skizzeschichtMW(u, l, u.schicht, {light, light, light});
    const double r = u.xb / 2 / u.factor * u.proj.aufloesung / 100;
    if (front) {
      l.Meta_platte.width = l.Meta_platte.height = 2 * rnd(r) + 4;
      MyCircle(l, l.Meta_platte, rnd(r), plateColours);
      Canvas(l.MyMetafile).Draw(u.npx - l.Meta_platte.width / 2, u.npy - l.Meta_platte.height / 2, l.Meta_platte);
    } else {
      if (s.selFugensichtb == 0 && s.moertel > 0 && s.e > 0) {
        const Arr<Colour, 0, 1> mortar =
            s.moertel > 1 ? Arr<Colour, 0, 1>{w.farbtopf[2], w.farbtopf[2]} : Arr<Colour, 0, 1>{0, light};
        const int z = u.d_platte + u.e_schicht;
        ellipseAt(l.MyMetafile, l.Meta_platte_schicht, u.npx + rnd(u.proj.xx(30, z)), u.npy + rnd(u.proj.yy(30, z)),
                  rnd(1.225 * r), rnd(0.707 * r), 120, mortar, "Schicht");
      }
      w.helpxb = rnd(1.225 * r), w.helpyl = rnd(0.707 * r);
      // The plate's back face first, then its front.
      ellipseAt(l.MyMetafile, l.Meta_platte, u.npx + rnd(u.proj.xx(30, dp)), u.npy + rnd(u.proj.yy(30, dp)), w.helpxb,
                w.helpyl, 120, plateColours, "Platte");
      ellipseAt(l.MyMetafile, l.Meta_platte, u.npx, u.npy, w.helpxb, w.helpyl, 120, plateColours, "Platte");
    }
  } else if (s.selFugensichtb == 1) {
    skizzeschichtMW(u, l, u.schicht, {light, light, dark});
  }
  if (!ziel.measure) anchorsMW(u, l, front);
  loadPoint(u, l);

  // Loads, the small plate picture, axis arrows, chains.
  fillLoads(u, Art);
  loadSummary(u, l);
  einwirkung_XfatMW(u, l, w, false);
  einwirkung_YfatMW(u, l, w, false);
  einwirkung_ZfatMW(u, l, false);
  if (!ziel.measure) kleinePlatte(u, l, plateColours);
  axisArrowsMW(u, l);
  masskette_oben(u, l);
  masskette_unten(u, l);
  masskette_rechts(u, l);
  masskette_links(u, l);
  masskette_vertikal(u, l);
  placeSummary(u, l);

  // Composition.
  out.picture.width = ziel.width, out.picture.height = ziel.height;
  auto compose = [&](DisplayList& onto, std::initializer_list<std::pair<const char*, const DisplayList*>> parts) {
    for (const auto& [name, d] : parts) {
      out.order.push_back(name);
      if (!ziel.measure) onto.draw(*d);
    }
  };
  const std::initializer_list<std::pair<const char*, const DisplayList*>> full{
      {"MyMetafile", &l.MyMetafile},          {"meta_mkoben", &l.meta_mkoben},   {"meta_mkunten", &l.meta_mkunten},
      {"meta_mkrechts", &l.meta_mkrechts},    {"meta_mklinks", &l.meta_mklinks}, {"meta_mkvert", &l.meta_mkvert},
      {"meta_einwirkung", &l.meta_einwirkung}};
  if (front) {
    compose(out.picture, {{"MyMetafile", &l.MyMetafile},
                          {"meta_mkoben", &l.meta_mkoben},
                          {"meta_mkunten", &l.meta_mkunten},
                          {"meta_mkrechts", &l.meta_mkrechts},
                          {"meta_mklinks", &l.meta_mklinks}});
  } else if (u.printTarget()) {
    out.meta_druck.width = ziel.width, out.meta_druck.height = ziel.height;
    compose(out.meta_druck, full);
    // The axis arrows over the small plate picture. Both are centred on the middle of the
    // picture's bottom edge and reach below it: the print takes them moved up to its middle.
    out.meta_pfeil_druck.width = out.meta_pfeil_druck.height = u.r(180);
    const Bounds b = uZeichnung::extent(l.Meta_pfeil);
    out.meta_pfeil_druck.draw(l.Meta_pfeil, 0, b.empty() ? 0 : u.r(90) - (b.y1 + b.y2) / 2);
    out.picture = out.meta_druck;
  } else {
    // The axis arrows at half their size, as a picture box of h90 shows them, in the bottom
    // left corner.
    out.order.push_back("Meta_pfeil");
    const int h90 = rnd(u.proj.aufloesung * 90 / 100.0);
    DisplayList corner;
    corner.stretch(l.Meta_pfeil, 0, 0, h90, h90);
    const Bounds b = uZeichnung::extent(corner);
    if (!b.empty()) out.picture.draw(corner, std::max(0, 4 - b.x1), ziel.height - 4 - b.y2);
    compose(out.picture, full);
  }
  s.factor = u.factor;
  s.Material = u.Material;
  s.farbtopf = {plateFill, plateFill, plateFill};
  return out;
}

}  // namespace uZeichnung
