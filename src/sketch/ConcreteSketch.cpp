// The concrete sketch: fills the unit state from the design state, draws the layers in
// their order and composes them for the target.
#include <algorithm>
#include <cmath>

#include "sketch/Sketch.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace uZeichnung {
using qev::Arr;
using qev::Round;
using qev::state;

int Unit::r(int k) const { return static_cast<int>(Round(proj.aufloesung * k / 100.0)); }
bool Unit::faxPrint() const { return state().checkFaxOptim && printTarget(); }

namespace {
int rnd(double v) { return static_cast<int>(Round(v)); }
float orDefault(double v, float d) { return v <= 0 ? d : static_cast<float>(v); }

}  // namespace

// Plate, spacings, overhangs, anchor grid, thicknesses and the member extent.
void fillGeometry(Unit& u) {
  const qev::DesignState& s = state();
  const int form = u.geo.plattenform;
  if (form == 1168) {
    u.xb = u.yl = orDefault(s.x, 200);
  } else if (form == 1368) {
    u.xb = orDefault(s.x, 200);
    u.yl = orDefault(s.y, 200);
  }
  auto sp = [](double v) { return orDefault(v, 50); };
  switch (s.Gruppe) {
    case 2:
      u.ssy1 = sp(s.sy1);
      break;
    case 3:
      u.ssy1 = sp(s.sy1), u.ssy2 = sp(s.sy2);
      break;
    case 4:
      u.ssy1 = sp(s.sy1), u.ssx1 = sp(s.sx1);
      break;
    case 6:
      u.ssy1 = sp(s.sy1), u.ssx1 = sp(s.sx1), u.ssy2 = sp(s.sy2);
      break;
    case 20:
      u.ssx1 = sp(s.sx1);
      break;
    case 30:
      u.ssx1 = sp(s.sx1), u.ssx2 = sp(s.sx2);
      break;
    case 60:
      u.ssx1 = sp(s.sx1), u.ssx2 = sp(s.sx2), u.ssy1 = sp(s.sy1);
      break;
    default:
      break;
  }
  const bool ownX = s.lx1 != s.lx2, ownY = s.ly1 != s.ly2;
  u.zlx1 = ownX && s.lx1 > 0 ? static_cast<float>(s.lx1) : (u.xb - u.ssx1 - u.ssx2) / 2;
  u.zlx2 = ownX && s.lx2 > 0 ? static_cast<float>(s.lx2) : u.xb - u.ssx1 - u.ssx2 - u.zlx1;
  u.zly1 = ownY && s.ly1 > 0 ? static_cast<float>(s.ly1) : (u.yl - u.ssy1 - u.ssy2) / 2;
  u.zly2 = ownY && s.ly2 > 0 ? static_cast<float>(s.ly2) : u.yl - u.ssy1 - u.ssy2 - u.zly1;
  const float c1 = -u.xb / 2 + u.zlx1, c2 = c1 + u.ssx1, c3 = c2 + u.ssx2;
  const float r1 = u.yl / 2 - u.zly1, r2 = r1 - u.ssy1, r3 = r2 - u.ssy2;
  const float cs[3] = {c1, c2, c3}, rs[3] = {r1, r2, r3};
  for (int cell = 1; cell <= 9; ++cell) {
    u.zDuebel[cell][1] = cs[uGeometrie::rasterColumn(cell) - 1];
    u.zDuebel[cell][2] = rs[uGeometrie::rasterRow(cell) - 1];
  }
  u.d_platte = std::max(u.xb, u.yl) == 0 ? 0 : 8;
  u.d_beton = u.Gel_art == 1 ? 50 : 25;
  u.e_schicht = s.moertel > 0 && s.e > 0 ? 8 : 0;
  if (!s.loch_sym) {
    u.dlx = (u.xb / 2 - u.zlx2) - (u.ssx1 + u.ssx2) / 2;
    u.dly = (u.yl / 2 - u.zly2) - (u.ssy1 + u.ssy2) / 2;
  }
  const float plate = std::max(u.xb, u.yl);
  auto extent = [&](bool rand, double c, float half, float sAll, float sFirst, float d) {
    if (!rand) return half - sAll / 2 + d + 50;
    if (c != 0) return std::min(static_cast<float>(c), half - sFirst / 2 + 50 + d);
    return plate == 0 ? 50.0f : half - sFirst / 2 + d;
  };
  u.rx1 = extent(s.RandLinks, s.cx1, u.xb / 2, u.ssx1 + u.ssx2, u.ssx1, u.dlx);
  u.rx2 = extent(s.RandRechts, s.cx2, u.xb / 2, u.ssx1 + u.ssx2, u.ssx1, -u.dlx);
  u.ry1 = extent(s.RandOben, s.cy1, u.yl / 2, u.ssy1 + u.ssy2, u.ssy1, u.dly);
  u.ry2 = extent(s.RandUnten, s.cy2, u.yl / 2, u.ssy1 + u.ssy2, u.ssy1, -u.dly);
}

// The load components and their labels for the kind of action.
void fillLoads(Unit& u, int Art) {
  const qev::DesignState& s = state();
  const int art = Art >= 1 && Art <= 10 ? Art : 1;
  for (int k = 1; k <= 6; ++k) u.hFd[k] = s.var_Fd[art][k];
  if (s.dyna)
    for (int k = 1; k <= 6; ++k) u.hfdDyn[k] = s.dFd[k];
  std::string idx = s.varCalcMeth <= 1 ? ",Ed" : ",Sd";
  if (u.ziel.Name == "pbEinwirkung") {
    if (Art == 4) idx += ",A2/3";
    if (Art == 5) idx += s.varCalcMeth <= 1 ? ",eq" : ",seis";
    if (Art >= 7 && Art <= 10) idx += ",fi";
  }
  static const char* names[7] = {"", "N", "Vx", "Vy", "Mx", "My", "Mz"};
  const bool ec = s.varCalcMeth <= 1;
  for (int k = 1; k <= 6; ++k) {
    u.bemtext[k] = std::string(names[k]) + idx + " = " + myformatfloat2(u.hFd[k]);
    const double lo = ec ? s.FEdmin[k] : s.Fsdmin[k], hi = ec ? s.FEdmax[k] : s.Fsdmax[k];
    u.bemTextDyn[k] = std::string(names[k]) + ",min / " + names[k] +
                      ",max = " + qev::FormatInput("+0.0##;-0.0##;0.0", lo) + " / " +
                      qev::FormatInput("+0.0##;-0.0##;0.0", hi);
  }
  u.bem_text[22] = "ex = " + myformatfloat2(s.dex);
  u.bem_text[23] = "ey = " + myformatfloat2(s.dey);
}

// The load summary in the bottom right corner; placeSummary moves it where an arrow lies there.
void loadSummary(Unit& u, Layers& l) {
  const qev::DesignState& s = state();
  Canvas c(l.meta_einwirkung);
  c.font.size = myFontSize(u.ziel, 8);
  c.font.color = 0;
  const bool shortUnits = u.ziel.Name == "pbEinwirkung" || u.printTarget();
  std::vector<std::string> lines{shortUnits ? "[ kN, kNm ]" : "[ mm, kN, kNm ]"};
  for (int k = 1; k <= 6; ++k) {
    if (u.hFd[k] == 0 && !(s.dyna && u.hfdDyn[k] != 0)) continue;
    lines.push_back(s.dyna && u.hfdDyn[k] != 0 ? u.bemTextDyn[k] : u.bemtext[k]);
  }
  if (!shortUnits) {
    if (s.dex != 0) lines.push_back(u.bem_text[22]);
    if (s.dey != 0) lines.push_back(u.bem_text[23]);
    // The hole sizes the user gave: the clearance hole and the slots' length along their
    // direction, on one line; the product's own sizes depend on the size and are not shown.
    std::string holes;
    if (s.user_df > 0) holes = " df: " + myformatfloat2(s.user_df);
    if (u.geo.slotDirection != 0 && !s.std_dfl && s.user_dfl > 0)
      holes += (holes.empty() ? "" : ";") + std::string(" dfL") + (u.geo.slotDirection == 2 ? "(y): " : "(x): ") +
               myformatfloat2(s.user_dfl);
    if (!holes.empty()) lines.push_back(holes);
  }
  const int lh = c.TextHeight("[");
  int w = 0;
  for (const std::string& t : lines) w = std::max(w, c.TextWidth(t));
  const int x = std::max(4, u.ziel.width - 4 - w);
  int y = std::max(4, u.ziel.height - 4 - lh * static_cast<int>(lines.size()));
  for (const std::string& t : lines) {
    c.TextOut(x, y, t);
    y += lh;
  }
  u.summaryOps = l.meta_einwirkung.ops.size();
}

namespace {
bool overlap(const Bounds& a, const Bounds& b) {
  return !a.empty() && !b.empty() && a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}
int overlapArea(const Bounds& a, const Bounds& b) {
  if (!overlap(a, b)) return 0;
  return (std::min(a.x2, b.x2) - std::max(a.x1, b.x1) + 1) * (std::min(a.y2, b.y2) - std::max(a.y1, b.y1) + 1);
}
Bounds opBox(const Op& o) {
  Bounds b;
  addOp(b, o);
  return b;
}
}  // namespace

void placeSummary(Unit& u, Layers& l) {
  std::vector<Op>& ops = l.meta_einwirkung.ops;
  const std::size_t n = std::min(u.summaryOps, ops.size());
  Bounds box;
  for (std::size_t i = 0; i < n; ++i) addOp(box, ops[i]);
  if (box.empty()) return;
  std::vector<Bounds> arrows, others;
  for (std::size_t i = n; i < ops.size(); ++i) arrows.push_back(opBox(ops[i]));
  for (const DisplayList* d :
       {&l.MyMetafile, &l.meta_mkoben, &l.meta_mkunten, &l.meta_mkrechts, &l.meta_mklinks, &l.meta_mkvert})
    for (const Op& o : d->ops) others.push_back(opBox(o));
  // Two pixels of air around the summary.
  auto at = [&](int x, int y) { return Bounds{x - 2, y - 2, x + box.x2 - box.x1 + 2, y + box.y2 - box.y1 + 2}; };
  auto hits = [](const Bounds& b, const std::vector<Bounds>& v) {
    int a = 0;
    for (const Bounds& o : v) a += overlapArea(b, o);
    return a;
  };
  if (hits(at(box.x1, box.y1), arrows) == 0) return;
  // An arrow or its label lies in the bottom right corner: the first corner clear of every
  // arrow, of the member and of the chains, else the first clear of the arrows, else the one
  // the arrows cover least. The design window's bottom left corner holds the axis cross.
  const int w = u.ziel.width, h = u.ziel.height, bw = box.x2 - box.x1, bh = box.y2 - box.y1;
  std::vector<TPoint> corners{{box.x1, box.y1}, {std::max(4, w - 4 - bw), 4}, {4, 4}};
  if (u.printTarget() || u.ziel.Name == "pbEinwirkung") corners.push_back({4, std::max(4, h - 4 - bh)});
  const TPoint* best = nullptr;
  int bestScore = 0;
  for (const TPoint& c : corners) {
    const Bounds b = at(c.X, c.Y);
    const int onArrows = hits(b, arrows);
    // Any arrow counts before all of the rest.
    const int score = onArrows > 0 ? (1 << 20) + onArrows : hits(b, others) > 0 ? 1 : 0;
    if (!best || score < bestScore) best = &c, bestScore = score;
    if (score == 0) break;
  }
  const int dx = best->X - box.x1, dy = best->Y - box.y1;
  for (std::size_t i = 0; i < n; ++i)
    for (TPoint& p : ops[i].pts) p.X += dx, p.Y += dy;
}

namespace {
// Anchors and slotted holes, stamped at every anchor position on the base layer.
void anchors(Unit& u, Layers& l) {
  const qev::DesignState& s = state();
  const double df = s.user_df > 0 ? s.user_df : (s.Df[1] > 0 ? s.Df[1] : 14.0);
  const double rho = std::max(3.0, df / 2 / u.factor * u.proj.aufloesung / 100);
  u.ell_breite = rnd(1.225 * rho);
  u.ell_hoehe = std::max(1, rnd(0.707 * rho));
  const bool fax = u.faxPrint();
  Arr<Colour, 0, 1> anchor{0, fax ? 0xFFFFFF : 0x505050};
  Arr<Colour, 0, 1> slot{0, 0xFFFFFF};
  const int lldir = u.geo.slotDirection == 2 ? u.proj.dirY : u.proj.dirX;
  const int box = 4 * u.ell_breite + 8;
  Canvas base(l.MyMetafile);
  for (int i = 1; i <= u.geo.anchors; ++i) {
    const uGeometrie::Anchor& a = u.geo.anchor[i];
    const TPoint p = u.dkoord[i] = u.M(u.zDuebel[a.cell][1], u.zDuebel[a.cell][2]);
    const int ox = u.npx + p.X - box / 2, oy = u.npy + p.Y - box / 2;
    if (a.slotted) {
      l.meta_langloch.width = l.meta_langloch.height = box;
      Langloch(l.meta_langloch, u.ell_breite, u.ell_hoehe, 0, 200, slot, lldir);
      base.Draw(ox, oy, l.meta_langloch);
    }
    l.Meta_duebel.width = l.Meta_duebel.height = box;
    MyEllipse(l.Meta_duebel, u.ell_breite, u.ell_hoehe, 0, 200, anchor, "Duebel");
    base.Draw(ox, oy, l.Meta_duebel);
  }
}

}  // namespace

// The axis arrows x, y, z from one origin, with their letters.
void axisArrows(Unit& u, Layers& l) {
  // The arrows' lengths grow with the zoom, so their origin does too: the cross is the 100 %
  // one enlarged, its letters inside the corner.
  const int ox = u.r(36), oy = u.r(40), len = 26;
  Canvas c(l.Meta_pfeil);
  c.font.size = myFontSize(u.ziel, 8);
  const struct {
    int dir;
    const char* letter;
  } axes[3] = {{u.proj.dirX, "x"}, {u.proj.dirY, "y"}, {u.proj.dirZ, "z"}};
  for (const auto& a : axes) {
    const int tx = ox + rnd(u.proj.xx(a.dir, len)), ty = oy + rnd(u.proj.yy(a.dir, len));
    zeichnepfeil(u, l.Meta_pfeil, tx, ty, len, a.dir, false);
    c.TextOut(ox + rnd(u.proj.xx(a.dir, len + 12)) - 3, oy + rnd(u.proj.yy(a.dir, len + 12)) - 7, a.letter);
  }
  l.Meta_pfeil.width = l.Meta_pfeil.height = 90;
}

Sketch zeichnung(const Target& ziel, int Art) {
  qev::DesignState& s = state();
  Sketch out;
  Unit& u = out.unit;
  Layers& l = out.layers;
  u.ziel = ziel;
  u.Gel_art = s.Gel_art;
  if (u.Gel_art == 1)
    u.proj.dirX = 330, u.proj.dirY = 90, u.proj.dirZ = 30;
  else if (u.Gel_art == 2)
    u.proj.dirX = 30, u.proj.dirY = 150, u.proj.dirZ = 90;
  // A state without a window scale yet (before the settings are read) draws at 100 %.
  u.proj.aufloesung = qev::zoomPercent();
  u.geo = uGeometrie::anchorageGeometry(s);
  for (DisplayList* d : {&l.MyMetafile, &l.Meta_platte, &l.Meta_platte_schicht, &l.meta_mkoben, &l.meta_mkunten,
                         &l.meta_mkrechts, &l.meta_mklinks, &l.meta_mkvert, &l.meta_einwirkung})
    d->width = ziel.width, d->height = ziel.height;
  fillGeometry(u);
  u.dNPx = s.KoordMouseStop.X - s.KoordMouseStart.X;
  u.dNpy = s.KoordMouseStop.Y - s.KoordMouseStart.Y;
  u.npx = u.dNPx + ziel.fitX + rnd(ziel.width / 2.0);
  u.npy = u.dNpy + ziel.fitY + rnd(ziel.height / 2.0);

  // Member corners (model mm about the plate centre): 0 (+x, -y), 1 (-x, -y), 2 (-x, +y), 3 (+x, +y).
  const float mx1 = -u.xb / 2 + u.zlx1 - u.rx1, mx2 = u.xb / 2 - u.zlx2 + u.rx2;
  const float my1 = -u.yl / 2 + u.zly2 - u.ry2, my2 = u.yl / 2 - u.zly1 + u.ry1;
  const float member[4][2] = {{mx2, my1}, {mx1, my1}, {mx1, my2}, {mx2, my2}};
  const float plate[4][2] = {
      {u.xb / 2, -u.yl / 2}, {-u.xb / 2, -u.yl / 2}, {-u.xb / 2, u.yl / 2}, {u.xb / 2, u.yl / 2}};
  float layer[4][2];
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 2; ++k) {
      const bool low = (k == 0) ? (i == 1 || i == 2) : (i == 0 || i == 1);
      layer[i][k] = low ? std::max(plate[i][k], member[i][k]) : std::min(plate[i][k], member[i][k]);
    }

  // Scale: the member outline fills 1/3.5 of the box, a loaded eccentric plate 1/4.
  u.factor = 1;
  TPoint pts[4];
  for (int i = 0; i < 4; ++i) pts[i] = u.M(member[i][0], member[i][1]);
  if (s.dex > 0) pts[2] = pts[2] + u.M(static_cast<float>(s.dex), 0);
  if (s.dey > 0) pts[0] = pts[0] + u.M(0, static_cast<float>(s.dey));
  int maxx = 0, maxy = 0;
  for (const TPoint& p : pts) maxx = std::max(maxx, std::abs(p.X)), maxy = std::max(maxy, std::abs(p.Y));
  const double fx = ziel.width > 0 ? maxx * 3.5 / ziel.width : 1, fy = ziel.height > 0 ? maxy * 3.5 / ziel.height : 1;
  u.factorx = fx, u.factory = fy;
  u.factor = std::max(fx, fy);
  const int art = Art >= 1 && Art <= 10 ? Art : 1;
  if ((s.dex != 0 || s.dey != 0) && s.var_ShearLoads[art] && u.geo.plattenform == 1368) u.factor *= 4 / 3.5;
  u.factor *= ziel.fit;
  if (s.zfactor > 0) u.factor /= s.zfactor;
  if (!(u.factor > 0)) u.factor = 1;

  // Member.
  u.Material = 0;
  const float zb = static_cast<float>(u.d_platte + u.e_schicht);
  for (int i = 0; i < 4; ++i) {
    u.beton[i] = u.M(member[i][0], member[i][1], zb);
    u.beton[i + 4] = u.M(member[i][0], member[i][1], zb + u.d_beton);
    u.stahl[i] = u.M(plate[i][0], plate[i][1], 0);
    u.stahl[i + 4] = u.M(plate[i][0], plate[i][1], static_cast<float>(u.d_platte));
    u.schicht[i] = u.M(layer[i][0], layer[i][1], static_cast<float>(u.d_platte));
    u.schicht[i + 4] = u.M(layer[i][0], layer[i][1], zb);
  }
  Arr<Colour, 0, 2> pot{0xA4A0A0, 0xC0C0C0, 0x808080};
  if (!ziel.measure) skizzepolygon(u, l, u.beton, pot);

  // Plate and layer.
  u.Material = 1;
  const bool timber = s.varCalcMeth <= 1 && s.matAnbauteil == 1;
  const Colour plateFill = StringToColor(timber ? "$004B7999" : "$00bb9078");
  // Outline and fill of the plate as the small plate picture takes them; the round plate keeps
  // its steel colour.
  const bool white =
      u.geo.plattenform == 1168 ? s.checkFaxOptim && (ziel.Name == "pbdruck" || ziel.Name == "pb_dyna") : u.faxPrint();
  const Arr<Colour, 0, 1> plateColours{
      0, white ? 0xFFFFFF : (u.geo.plattenform == 1168 ? StringToColor("$00bb9078") : plateFill)};
  if (ziel.measure) {
    // Nothing of the plate is kept inside the box.
  } else if (u.geo.plattenform == 1368) {
    if (s.moertel > 0 && s.e > 0) {
      const Colour lf = StringToColor("$00d5d7df");
      skizzeschicht(u, l, u.schicht, {0x808080, lf, lf});
    }
    skizzepolygon(u, l, u.stahl, {plateFill, plateFill, plateFill});
  } else if (u.geo.plattenform == 1168) {
    const int XR = rnd(1.225 * u.xb / 2 / u.factor * u.proj.aufloesung / 100);
    const int YR = rnd(0.707 * u.xb / 2 / u.factor * u.proj.aufloesung / 100);
    const int w = 2 * XR + 8, h = 2 * YR + 8;
    Canvas base(l.MyMetafile);
    if (s.moertel > 1 || (s.moertel > 0 && s.e > 0)) {
      l.Meta_platte_schicht.width = w, l.Meta_platte_schicht.height = h;
      const Arr<Colour, 0, 1> c =
          s.moertel > 1 ? Arr<Colour, 0, 1>{0x808080, 0x808080} : Arr<Colour, 0, 1>{0, StringToColor("$00d5d7df")};
      MyEllipse(l.Meta_platte_schicht, XR, YR, 0, 720, c, "Schicht");
      const TPoint d = u.T(0, 0, zb);
      base.Draw(u.npx + d.X - w / 2, u.npy + d.Y - h / 2, l.Meta_platte_schicht);
    }
    l.Meta_platte.width = w, l.Meta_platte.height = h;
    MyEllipse(l.Meta_platte, XR, YR, 0, 720, plateColours, "Platte");
    base.Draw(u.npx - w / 2, u.npy - h / 2, l.Meta_platte);
  }
  if (!ziel.measure) anchors(u, l);

  // Loads.
  fillLoads(u, Art);
  loadSummary(u, l);
  einwirkung_Xfat(u, l, false);
  einwirkung_Yfat(u, l, false);
  einwirkung_Zfat(u, l, false);
  if (s.dyna) {
    einwirkung_Xfat(u, l, true);
    einwirkung_Yfat(u, l, true);
    einwirkung_Zfat(u, l, true);
  }
  if (!ziel.measure) kleinePlatte(u, l, plateColours);
  axisArrows(u, l);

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
  const int raise = rnd(u.proj.aufloesung * (u.Gel_art == 1 ? 120 : u.Gel_art == 2 ? 150 : 90) / 100.0);
  const std::string& n = ziel.Name;
  if (n == "pbAbmessung" || n == "pbRandabstand") {
    compose(out.picture, {{"MyMetafile", &l.MyMetafile},
                          {"meta_mkoben", &l.meta_mkoben},
                          {"meta_mkunten", &l.meta_mkunten},
                          {"meta_mkrechts", &l.meta_mkrechts},
                          {"meta_mklinks", &l.meta_mklinks},
                          {"meta_mkvert", &l.meta_mkvert}});
  } else if (u.printTarget()) {
    out.meta_druck.width = ziel.width, out.meta_druck.height = ziel.height;
    compose(out.meta_druck, {{"MyMetafile", &l.MyMetafile},
                             {"meta_mkoben", &l.meta_mkoben},
                             {"meta_mkunten", &l.meta_mkunten},
                             {"meta_mkrechts", &l.meta_mkrechts},
                             {"meta_mklinks", &l.meta_mklinks},
                             {"meta_mkvert", &l.meta_mkvert},
                             {"meta_einwirkung", &l.meta_einwirkung}});
    out.meta_pfeil_druck.width = out.meta_pfeil_druck.height = u.r(180);
    out.meta_pfeil_druck.draw(l.Meta_pfeil);
    out.picture = out.meta_druck;
  } else if (n == "pbEinwirkung") {
    compose(out.picture, {{"MyMetafile", &l.MyMetafile}, {"meta_einwirkung", &l.meta_einwirkung}});
  } else {
    out.order.push_back("Meta_pfeil");
    out.picture.draw(l.Meta_pfeil, 0, ziel.height - raise);
    compose(out.picture, {{"MyMetafile", &l.MyMetafile},
                          {"meta_mkoben", &l.meta_mkoben},
                          {"meta_mkunten", &l.meta_mkunten},
                          {"meta_mkrechts", &l.meta_mkrechts},
                          {"meta_mklinks", &l.meta_mklinks},
                          {"meta_mkvert", &l.meta_mkvert},
                          {"meta_einwirkung", &l.meta_einwirkung}});
  }
  s.factor = u.factor;
  s.Material = u.Material;
  s.farbtopf = {plateFill, plateFill, plateFill};
  return out;
}

Bounds keptInside(const Sketch& sk) {
  const Layers& l = sk.layers;
  Bounds b;
  // Turned labels reach where they are turned to.
  auto addOp = [&](const Op& op) { uZeichnung::addOp(b, op); };
  for (const std::string& name : sk.order) {
    if (name == "MyMetafile") {
      // The member and the wall may run out of the box; their texts may not.
      for (const Op& op : l.MyMetafile.ops)
        if (op.kind == Op::text) addOp(op);
    } else if (name == "meta_einwirkung") {
      for (std::size_t i = sk.unit.summaryOps; i < l.meta_einwirkung.ops.size(); ++i) addOp(l.meta_einwirkung.ops[i]);
    } else {
      const DisplayList* d = name == "meta_mkoben"     ? &l.meta_mkoben
                             : name == "meta_mkunten"  ? &l.meta_mkunten
                             : name == "meta_mkrechts" ? &l.meta_mkrechts
                             : name == "meta_mklinks"  ? &l.meta_mklinks
                             : name == "meta_mkvert"   ? &l.meta_mkvert
                                                       : nullptr;
      if (d)
        for (const Op& op : d->ops) addOp(op);
    }
  }
  return b;
}

Sketch skizze(const Target& ziel, int Art) {
  const qev::DesignState& s = state();
  auto draw = [&](const Target& t) { return s.selUntergrund == 1 ? zeichnungMW(t, Art) : zeichnung(t, Art); };
  // A view the user has zoomed or moved is drawn as asked.
  const bool userView = s.KoordMouseStop.X != s.KoordMouseStart.X || s.KoordMouseStop.Y != s.KoordMouseStart.Y ||
                        (s.zfactor > 0 && s.zfactor != 1);
  if (userView || ziel.width <= 0 || ziel.height <= 0) return draw(ziel);
  const int margin = 2, w = ziel.width, h = ziel.height;
  Target t = ziel;
  t.measure = true;
  // Centre what runs out along that axis; where it is larger than the box, draw it smaller and
  // the arrows nearer to the member. The arrows keep their length, so this goes step by step:
  // measured again where the scale changes; a shift alone moves the measured box with it, since
  // everything kept inside hangs on the centre of the picture.
  Bounds b = keptInside(draw(t));
  for (int step = 0; step < 12; ++step) {
    if (b.empty()) break;
    const bool outX = b.x1 < margin || b.x2 > w - margin, outY = b.y1 < margin || b.y2 > h - margin;
    if (!outX && !outY) break;
    const int dx = outX ? (w - b.x1 - b.x2) / 2 : 0, dy = outY ? (h - b.y1 - b.y2) / 2 : 0;
    t.fitX += dx;
    t.fitY += dy;
    if (b.x2 - b.x1 > w - 2 * margin || b.y2 - b.y1 > h - 2 * margin) {
      t.fit *= 1.12;
      t.arrows = std::max(0.3, t.arrows * 0.85);
      b = keptInside(draw(t));
    } else {
      b = {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
    }
  }
  t.measure = false;
  return draw(t);
}

namespace {
// A length of the window at 100 %, at the zoom, as the window's controls scale.
int atZoom(int v) { return qev::atZoom(v, qev::zoomPercent()); }
}  // namespace

Target sketchTarget(const std::string& name, int width, int height) { return {name, width, height, -atZoom(11), 96}; }

Target zoomedBox(const std::string& name, int width, int height) {
  return sketchTarget(name, atZoom(width), atZoom(height));
}

Sketch sketchForReport(int Art) {
  const char* name = Art == 3 ? "pb_dyna" : (Art >= 7 && Art <= 10 ? "pb_brand" : "pbdruck");
  return skizze(zoomedBox(name), Art);
}

}  // namespace uZeichnung
