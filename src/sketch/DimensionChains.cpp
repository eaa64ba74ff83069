// Dimension chains: thicknesses along the depth, edge distances and spacings above and to
// the right of the plate, overhangs and plate sizes below and to the left. Numbers on the
// design window, letters in the dialogs and on the print pictures.
#include <cmath>
#include <functional>

#include "sketch/Sketch.h"
#include "state/Numbers.h"

namespace uZeichnung {
using qev::state;

namespace {
int rnd(double v) { return static_cast<int>(qev::Round(v)); }

bool letters(const Unit& u) {
  const std::string& n = u.ziel.Name;
  return n == "pbAbmessung" || n == (u.masonry ? "pbRandMW" : "pbRandabstand") || n == "pbdruck" || n == "pb_brand" ||
         n == "pb_dyna";
}
std::string label(const Unit& u, double value, const char* letter) {
  return letters(u) ? std::string(letter) : qev::GeneralInput(value, 5);
}

struct ChainCanvas {
  Canvas c;
  const Unit& u;
  ChainCanvas(const Unit& unit, DisplayList& d) : c(d), u(unit) {
    c.font.name = "Arial";
    c.font.size = myFontSize(u.ziel, 8);
  }
  void line(TPoint a, TPoint b) {
    c.MoveTo(a.X + u.npx, a.Y + u.npy);
    c.LineTo(b.X + u.npx, b.Y + u.npy);
  }
  // Text centred on p.
  void centred(TPoint p, const std::string& s) {
    c.TextOut(p.X + u.npx - rnd(c.TextWidth(s) / 2.0), p.Y + u.npy - rnd(c.TextHeight(s) / 2.0), s);
  }
};

struct Mark {
  float pos;
  bool shown;
};

// A chain along one axis: point(pos, across) gives the pixel offset of a mark at the model
// position pos moved across pixels away from the dimensioned edge; off(pos, dx) moves along.
struct Chain {
  std::function<TPoint(float pos, int across)> point;
  std::function<TPoint(int along)> alongOffset;
};

void ticksAndLine(ChainCanvas& cc, const Chain& ch, const std::vector<Mark>& marks, int dist) {
  int shown = 0;
  for (const Mark& m : marks) shown += m.shown;
  if (shown < 2) return;
  const Mark* first = nullptr;
  const Mark* last = nullptr;
  for (const Mark& m : marks)
    if (m.shown) {
      cc.line(ch.point(m.pos, dist - 10), ch.point(m.pos, dist + 10));
      if (!first) first = &m;
      last = &m;
    }
  cc.line(ch.point(first->pos, dist) + ch.alongOffset(-10), ch.point(last->pos, dist) + ch.alongOffset(10));
}

// The anchor columns (rows) as marks: position and whether an anchor of the arrangement lies there.
std::vector<Mark> lineMarks(const Unit& u, bool columns) {
  std::vector<Mark> m;
  for (int k = 1; k <= 3; ++k) {
    const int cell = columns ? uGeometrie::rasterCell(k, 1) : uGeometrie::rasterCell(1, k);
    const float pos = columns ? u.zDuebel[cell][1] : u.zDuebel[cell][2];
    m.push_back({pos, columns ? u.geo.columnUsed[k] : u.geo.rowUsed[k]});
  }
  return m;
}

// Texts of the spacings between the shown lines and of the edge or overhang distances.
void spacingTexts(ChainCanvas& cc, const Chain& ch, const std::vector<Mark>& lines, float s1, float s2, double v1,
                  double v2, const char* l1, const char* l2, int at) {
  const Mark &a = lines[0], &b = lines[1], &c = lines[2];
  if (s1 > 0) cc.centred(ch.point((a.pos + (b.shown ? b.pos : c.pos)) / 2, at), label(cc.u, v1, l1));
  if (s2 > 0) cc.centred(ch.point((b.pos + c.pos) / 2, at), label(cc.u, v2, l2));
}
float firstShown(const std::vector<Mark>& l) { return l[0].shown ? l[0].pos : (l[1].shown ? l[1].pos : l[2].pos); }
float lastShown(const std::vector<Mark>& l) { return l[2].shown ? l[2].pos : (l[1].shown ? l[1].pos : l[0].pos); }
}  // namespace

void masskette_vertikal(const Unit& u, Layers& l) {
  const qev::DesignState& s = state();
  ChainCanvas cc(u, l.meta_mkvert);
  const float bx = std::min(-u.xb / 2, -u.xb / 2 + u.zlx1 - u.rx1);
  const float by = u.masonry ? u.wallTop : std::max(u.yl / 2, u.yl / 2 - u.zly1 + u.ry1);
  bool mark[5] = {false, true, false, false, true};
  int from = u.d_platte, to = u.d_platte + u.d_beton;
  if (s.moertel > 0) {
    from = 0;
    mark[3] = s.e > 0;
    to = mark[3] ? u.d_platte + u.e_schicht + u.d_beton : u.d_platte + u.d_beton;
    mark[2] = u.yl > 0;
  }
  const int dvert[5] = {0, u.d_platte, 0, u.d_platte + u.e_schicht,
                        mark[2] ? u.d_platte + u.e_schicht + u.d_beton : u.d_platte + u.d_beton};
  double tz[4] = {0, 0, 0, 0};
  if (!mark[2]) {
    tz[1] = (dvert[1] + dvert[4]) / 2.0;
  } else if (mark[3]) {
    tz[1] = (dvert[3] + dvert[4]) / 2.0, tz[2] = -(dvert[1] + dvert[2]) / 2.0, tz[3] = (dvert[1] + dvert[3]) / 2.0;
  } else {
    tz[1] = (dvert[2] + dvert[4]) / 2.0, tz[2] = (dvert[1] + dvert[2]) / 2.0;
  }
  const int distMK = -90;
  auto P = [&](double z, int dx) {
    return u.proj.transform3D(bx, by, static_cast<float>(z), static_cast<float>(u.factor)) + u.T(dx, 0, 0);
  };
  for (int i = 1; i <= 4; ++i)
    if (mark[i]) cc.line(P(dvert[i], distMK - 10), P(dvert[i], distMK + 10));
  cc.line(P(from - 10, distMK), P(to + 10, distMK));
  const std::string t[4] = {"", label(u, s.hBauteil, "h"), label(u, s.t, "t"), label(u, s.e, "e")};
  for (int i = 1; i <= 3; ++i) {
    if (!mark[i]) continue;
    TPoint p = P(tz[i], distMK - 20);
    if (i == 2) {
      p.X -= rnd(cc.c.TextWidth(t[i]) / 2.0);
    } else {
      // Ending at the anchor, the text stays clear of the chain line it labels.
      p.Y -= rnd(cc.c.TextHeight(t[i]) / 2.0);
      p.X -= cc.c.TextWidth(t[i]);
    }
    cc.c.TextOut(p.X + u.npx, p.Y + u.npy, t[i]);
  }
}

void masskette_oben(const Unit& u, Layers& l) {
  const qev::DesignState& s = state();
  ChainCanvas cc(u, l.meta_mkoben);
  const float y = u.masonry ? u.wallTop : std::max(u.yl / 2, u.yl / 2 - u.zly1 + u.ry1);
  const int vertmove = u.d_platte + u.e_schicht, distMK = u.masonry ? 35 : u.Gel_art == 2 ? 45 : 30;
  Chain ch{[&](float x, int across) { return u.M(x, y, static_cast<float>(vertmove)) + u.T(0, across, 0); },
           [&](int along) { return u.T(along, 0, 0); }};
  const auto cols = lineMarks(u, true);
  const float left = -u.xb / 2 + u.zlx1 - u.rx1, right = u.xb / 2 - u.zlx2 + u.rx2;
  std::vector<Mark> marks{{left, s.RandLinks}, cols[0], cols[1], cols[2], {right, s.RandRechts}};
  ticksAndLine(cc, ch, marks, distMK);
  const int at = distMK + 15;
  // The masonry wall may be drawn shorter than the edge distance: its texts stand at the edge.
  if (s.RandLinks) cc.centred(ch.point(u.masonry ? left : (left + firstShown(cols)) / 2, at), label(u, s.cx1, "cx1"));
  spacingTexts(cc, ch, cols, u.ssx1, u.ssx2, s.sx1, s.sx2, "sx1", "sx2", at);
  if (s.RandRechts) cc.centred(ch.point(u.masonry ? right : (lastShown(cols) + right) / 2, at), label(u, s.cx2, "cx2"));
}

void masskette_rechts(const Unit& u, Layers& l) {
  const qev::DesignState& s = state();
  ChainCanvas cc(u, l.meta_mkrechts);
  const float x = std::max(u.xb / 2, u.xb / 2 - u.zlx2 + u.rx2);
  const int vertmove = u.d_platte + u.e_schicht, distMK = u.Gel_art == 2 ? 45 : 30;
  Chain ch{[&](float y, int across) { return u.M(x, y, static_cast<float>(vertmove)) + u.T(across, 0, 0); },
           [&](int along) { return u.T(0, -along, 0); }};
  const auto rows = lineMarks(u, false);
  const float top = u.yl / 2 - u.zly1 + u.ry1, bottom = -u.yl / 2 + u.zly2 - u.ry2;
  std::vector<Mark> marks{{top, s.RandOben}, rows[0], rows[1], rows[2], {bottom, s.RandUnten}};
  ticksAndLine(cc, ch, marks, distMK);
  const int at = distMK + 15;
  if (s.RandOben) cc.centred(ch.point((top + firstShown(rows)) / 2, at), label(u, s.cy1, "cy1"));
  spacingTexts(cc, ch, rows, u.ssy1, u.ssy2, s.sy1, s.sy2, "sy1", "sy2", at);
  if (s.RandUnten) cc.centred(ch.point((lastShown(rows) + bottom) / 2, at), label(u, s.cy2, "cy2"));
}

namespace {
// The plate chains: overhangs and spacings on the first row, the plate size on the second.
void plateChain(ChainCanvas& cc, const Chain& ch, const Unit& u, const std::vector<Mark>& lines, float half, float s1,
                float s2, double v1, double v2, double o1, double o2, double size, const char* l1, const char* l2,
                const char* ls1, const char* ls2, const char* lsize, int row1, int row2) {
  cc.c.pen.color = 0xFF0000;
  cc.c.font.color = 0xFF0000;
  const bool plate = half > 0;
  std::vector<Mark> marks{{-half, plate}, lines[0], lines[1], lines[2], {half, plate}};
  ticksAndLine(cc, ch, marks, row1);
  if (!plate) return;
  const int at = row1 - 15;
  const float a = firstShown(lines), b = lastShown(lines);
  const std::string t1 = label(u, o1, l1), t2 = label(u, o2, l2);
  const float w1 = static_cast<float>(cc.c.TextWidth(t1) * u.factor),
              w2 = static_cast<float>(cc.c.TextWidth(t2) * u.factor);
  cc.centred(ch.point(a + half >= w1 ? (-half + a) / 2 : -half - w1, at), t1);
  spacingTexts(cc, ch, lines, s1, s2, v1, v2, ls1, ls2, at);
  cc.centred(ch.point(half - b >= w2 ? (b + half) / 2 : half + w2, at), t2);
  std::vector<Mark> outer{{-half, true}, {half, true}};
  ticksAndLine(cc, ch, outer, row2);
  cc.centred(ch.point(0, row2 - 15), label(u, size, lsize));
}
}  // namespace

void masskette_unten(const Unit& u, Layers& l) {
  const qev::DesignState& s = state();
  ChainCanvas cc(u, l.meta_mkunten);
  const float y = u.masonry ? u.wallFoot : -u.yl / 2;
  Chain ch{[&](float x, int across) { return u.M(x, y) + u.T(0, across, 0); },
           [&](int along) { return u.T(along, 0, 0); }};
  const bool round = u.geo.plattenform == 1168;
  plateChain(cc, ch, u, lineMarks(u, true), u.xb / 2, u.ssx1, u.ssx2, s.sx1, s.sx2, s.lx1, s.lx2, s.x, "lx1", "lx2",
             "sx1", "sx2", round ? "d" : "x", -20 - u.e_schicht, -50 - u.e_schicht);
}

void masskette_links(const Unit& u, Layers& l) {
  const qev::DesignState& s = state();
  ChainCanvas cc(u, l.meta_mklinks);
  const float x = -u.xb / 2;
  Chain ch{[&](float y, int across) { return u.M(x, y) + u.T(across, 0, 0); },
           [&](int along) { return u.T(0, -along, 0); }};
  const bool round = u.geo.plattenform == 1168;
  // Rows run from the top (row 1 at +y) downwards: the plate edges in the same order.
  std::vector<Mark> rows = lineMarks(u, false);
  for (Mark& m : rows) m.pos = -m.pos;
  Chain flipped{[&](float y, int across) { return ch.point(-y, across); }, ch.alongOffset};
  plateChain(cc, flipped, u, rows, u.yl / 2, u.ssy1, u.ssy2, s.sy1, s.sy2, s.ly1, s.ly2, round ? s.x : s.y, "ly1",
             "ly2", "sy1", "sy2", round ? "d" : "y", -20 - u.e_schicht, -50 - u.e_schicht);
}

}  // namespace uZeichnung
