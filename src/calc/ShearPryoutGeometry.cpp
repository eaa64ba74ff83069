// Geometry of the pry-out check: loaded raster positions, mean spacing, least and largest
// edge distances of the loaded lines, and the projected area that one loaded anchor adds.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "calc/CheckReuse.h"
#include "calc/FixedList.h"
#include "calc/Shear.h"
#include "calc/TensionCommon.h"
#include "state/AnchorageGeometry.h"

namespace uCalcQuerzug {
using namespace qev;

namespace {
bool anchorLoaded(int DNr, int Art, int k) { return Art == 3 || aboveZero8(state().var_DuebelQ_res[DNr][Art][k]); }

// The raster cells whose anchors take shear (bit p for cell p), as fCheckPos answers for each.
unsigned shearCells(int DNr, int Art) {
  const DesignState& S = state();
  const Arr<int, 1, 9>& anchorAt = S.dbdub[S.dub_pic].recrasterpos;
  const Arr<double, 1, maxDuebel>& q = S.var_DuebelQ_res[DNr][Art];
  unsigned m = 0;
  for (int p = 1; p <= 9; ++p) {
    const int a = anchorAt[p];
    if (a >= 1 && (Art == 3 || aboveZero8(q[a]))) m |= 1u << p;
  }
  return m;
}

struct RandWerte {
  double v[4];
};

// The distance from each edge to its nearest loaded line; negative where the edge does not
// count. strict: an edge or distance exactly at ccr does not count.
RandWerte alleRaender(int DNr, int Art, double ccr, bool strict) {
  const std::array<uCalcZug::intern::EdgeDistance, 4> e = uCalcZug::intern::edgeDistances(shearCells(DNr, Art));
  auto inside = [&](double v) { return strict ? v < ccr : v <= ccr; };
  RandWerte r;
  for (std::size_t k = 0; k <= 3; ++k) r.v[k] = e[k].c > 0 && inside(e[k].c) && inside(e[k].d) ? e[k].d : -1;
  return r;
}

double sonderfall(int DNr, int Art, double ccr, bool strict) {
  const RandWerte r = alleRaender(DNr, Art, ccr, strict);
  double cmax = 0;
  int count = 0;
  for (double d : r.v)
    if (d >= 0) {
      cmax = uVar::fMAX(cmax, d);
      ++count;
    }
  return count >= 3 ? cmax : 0;
}
}  // namespace

bool fCheckPos(int DNr, int art, int recpos) {
  const DesignState& S = state();
  const int a = S.dbdub[S.dub_pic].recrasterpos[recpos];
  if (a < 1) return false;
  return art == 3 || aboveZero8(S.var_DuebelQ_res[DNr][art][a]);
}

float fsmittel() {
  const DesignState& S = state();
  switch (S.dbdub[S.dub_pic].recduebanz) {
    case 2:
      return static_cast<float>(S.sx1 + S.sy1);
    case 3:
      return static_cast<float>((S.sx1 + S.sx2 + S.sy1 + S.sy2) / 2.0);
    case 4:
      return static_cast<float>((S.sx1 + S.sy1) / 2.0);
    case 6:
      return static_cast<float>((S.sx1 + S.sx2 + S.sy1 + S.sy2) / 3.0);
    default:  // 1, 5 and anything else
      return 0.0f;
  }
}

double fcmin(int DNR, int Art, double ccr) {
  const DesignState& S = state();
  const RandWerte r = alleRaender(DNR, Art, ccr, false);
  double res = ccr;
  // In masonry the edges above and below are those of the wall courses: only the edges
  // left and right limit the breakout, and a head joint nearer than them limits it too.
  const int n = S.selUntergrund == 0 ? 4 : 2;
  for (int k = 0; k < n; ++k)
    if (r.v[k] >= 0) res = uVar::fMIN(res, r.v[k]);
  if (S.selUntergrund != 0 && S.cFuge > 0) res = uVar::fMIN(res, S.cFuge);
  return res;
}

double fcmaxSonderfall(int DNr, int Art, double ccr) { return sonderfall(DNr, Art, ccr, false); }
double fcmaxSonderfallEC(int DNr, int Art, double ccr) { return sonderfall(DNr, Art, ccr, true); }

// The idealised breakout body of each loaded anchor is a square of side scr about it, cut
// by the edges (EN 1992-4, 7.2.1.4 (2) and 7.2.2.4: A0 = scr^2; ETAG 001 Annex C, 5.2.2.4
// b) alike). Toward a loaded neighbour on the same raster line the square ends halfway,
// i.e. at half of min(scr, s). Where the squares of diagonal neighbours still overlap, the
// overlap is shared equally among the squares that cover it. The shares of all loaded
// anchors then add up exactly to the union of their squares, the area A_c,N of the group.
// An edge distance of 0 is no edge; ccr is not needed beyond that, since the reach is scr/2.
namespace {
struct Rect {
  int k, col, row;
  double x, y, l, r, u, d;
};
// The squares of the loaded anchors, cut by the edges and the loaded neighbours.
FixedList<Rect, 9> squares(int DNR, int Art, float scr) {
  const DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  const double h = scr / 2.0;
  const double xs[3] = {0, uGeometrie::columnOffset(S, 2), uGeometrie::columnOffset(S, 3)};
  const double ys[3] = {0, uGeometrie::rowOffset(S, 2), uGeometrie::rowOffset(S, 3)};
  FixedList<Rect, 9> rects;  // one per raster position
  for (int k = 1; k <= dub.recduebanz; ++k) {
    const int p = dub.recdubpos[k];
    if (p < 1 || p > 9 || !anchorLoaded(DNR, Art, k)) continue;
    Rect q;
    q.k = k;
    q.col = (p - 1) % 3;  // p is a cell 1..9
    q.row = (p - 1) / 3;
    q.x = xs[q.col];
    q.y = ys[q.row];
    q.l = S.cx1 > 0 ? std::min(h, q.x + S.cx1) : h;
    q.r = S.cx2 > 0 ? std::min(h, xs[2] + S.cx2 - q.x) : h;
    q.u = S.cy1 > 0 ? std::min(h, q.y + S.cy1) : h;
    q.d = S.cy2 > 0 ? std::min(h, ys[2] + S.cy2 - q.y) : h;
    rects.push_back(q);
  }
  for (Rect& a : rects)
    for (const Rect& b : rects) {
      if (a.k == b.k) continue;
      if (a.row == b.row && b.x != a.x) {
        if (b.x > a.x)
          a.r = std::min(a.r, (b.x - a.x) / 2.0);
        else
          a.l = std::min(a.l, (a.x - b.x) / 2.0);
      }
      if (a.col == b.col && b.y != a.y) {
        if (b.y > a.y)
          a.d = std::min(a.d, (b.y - a.y) / 2.0);
        else
          a.u = std::min(a.u, (a.y - b.y) / 2.0);
      }
    }
  return rects;
}

// The share of anchor dubnr in the squares.
float share(const FixedList<Rect, 9>& rects, int dubnr) {
  const Rect* me = nullptr;
  for (const Rect& q : rects)
    if (q.k == dubnr) me = &q;
  if (!me) return 0.0f;
  // Share of the overlaps: split the anchor's rectangle at every edge of the others.
  FixedList<double, 20> gx, gy;  // the anchor's own two edges and those of the others inside
  gx.push_back(me->x - me->l);
  gx.push_back(me->x + me->r);
  gy.push_back(me->y - me->u);
  gy.push_back(me->y + me->d);
  for (const Rect& q : rects) {
    for (double v : {q.x - q.l, q.x + q.r})
      if (v > gx[0] && v < gx[1]) gx.push_back(v);
    for (double v : {q.y - q.u, q.y + q.d})
      if (v > gy[0] && v < gy[1]) gy.push_back(v);
  }
  sortSmall(gx);
  sortSmall(gy);
  // A strip between equal coordinates has no width and is passed over below anyway.
  uniqueSorted(gx);
  uniqueSorted(gy);
  // The squares over the middle of each strip, as bits: a cell of the grid is covered by the
  // squares its strip in x and its strip in y share.
  std::array<unsigned, 19> inX{}, inY{};
  for (std::size_t i = 0; i + 1 < gx.size(); ++i) {
    const double cx = (gx[i] + gx[i + 1]) / 2;
    for (std::size_t k = 0; k < rects.size(); ++k)
      if (cx > rects[k].x - rects[k].l && cx < rects[k].x + rects[k].r) inX[i] |= 1u << k;
  }
  for (std::size_t j = 0; j + 1 < gy.size(); ++j) {
    const double cy = (gy[j] + gy[j + 1]) / 2;
    for (std::size_t k = 0; k < rects.size(); ++k)
      if (cy > rects[k].y - rects[k].u && cy < rects[k].y + rects[k].d) inY[j] |= 1u << k;
  }
  double area = 0;
  for (std::size_t i = 0; i + 1 < gx.size(); ++i)
    for (std::size_t j = 0; j + 1 < gy.size(); ++j) {
      const double w = gx[i + 1] - gx[i], hh = gy[j + 1] - gy[j];
      if (w <= 0 || hh <= 0) continue;
      const int cover = std::popcount(inX[i] & inY[j]);
      if (cover > 0) area += w * hh / cover;
    }
  return static_cast<float>(area);
}

// The shares depend on the characteristic spacing, the loaded anchors and the geometry only:
// the bond's spacing stops growing with the depth at its cap, and the two components often
// have the same one.
using ShareKey = ReuseKey<10 + 2 * maxDuebel>;
ReuseRecent<ShareKey, Arr<float, 1, maxDuebel>, 4>& keptShares() {
  static ReuseRecent<ShareKey, Arr<float, 1, maxDuebel>, 4> k;
  return k;
}
}  // namespace

float fApN(int DNR, int Art, int dubnr, float ccr, float scr) {
  (void)ccr;
  if (!anchorLoaded(DNR, Art, dubnr)) return 0.0f;
  return share(squares(DNR, Art, scr), dubnr);
}

void fApNAlle(int DNR, int Art, float ccr, float scr, Arr<float, 1, maxDuebel>& anteil) {
  (void)ccr;
  const DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  const int n = dub.recduebanz;
  if (n > maxDuebel) throwRange(n, 0, maxDuebel, "anchor count");
  Arr<bool, 1, maxDuebel> loaded;
  for (int i = 1; i <= n; ++i) loaded[i] = anchorLoaded(DNR, Art, i);
  const bool kept = checkReuseScope() != 0;
  ShareKey key;
  if (kept) {
    const Arr<double, 1, 10> g{scr, S.sx1, S.sx2, S.sy1, S.sy2, S.cx1, S.cx2, S.cy1, S.cy2, static_cast<double>(n)};
    key.appendAll(g);
    for (int i = 1; i <= n; ++i) key.push_back(dub.recdubpos[i]), key.push_back(loaded[i] ? 1.0 : 0.0);
    if (const Arr<float, 1, maxDuebel>* a = keptShares().find(key)) {
      anteil = *a;
      return;
    }
  }
  const FixedList<Rect, 9> rects = squares(DNR, Art, scr);
  for (int i = 1; i <= maxDuebel; ++i) anteil[i] = i <= n && loaded[i] ? share(rects, i) : 0.0f;
  if (kept) keptShares().keep(key, anteil);
}

}  // namespace uCalcQuerzug
