// Characteristic distances, projected areas and psi factors of the concrete models.
#include <algorithm>
#include <array>
#include <cmath>

#include "calc/CheckReuse.h"
#include "calc/FixedList.h"
#include "calc/Tension.h"
#include "calc/TensionCommon.h"
#include "state/AnchorageGeometry.h"
#include "state/DesignState.h"
#include "state/Numbers.h"

namespace uCalcZug {
using namespace qev;
using intern::belastet;

namespace {

// An anchor's square of the projected area, cut by the edges.
struct Square {
  double x0, x1, y0, y1;
};
using Squares = FixedList<Square, 9>;
using Coordinates = FixedList<double, 18>;

// The squares over each strip between neighbouring coordinates of a sorted list, as bits:
// bit k for a square k whose open interval lo..hi holds the middle of the strip.
FixedList<unsigned, 17> strips(const Coordinates& c, const Squares& q, double Square::*lo, double Square::*hi) {
  FixedList<unsigned, 17> in;
  for (std::size_t i = 0; i + 1 < c.size(); ++i) {
    const double mid = (c[i] + c[i + 1]) / 2;
    unsigned m = 0;
    for (std::size_t k = 0; k < q.size(); ++k)
      if (mid > q[k].*lo && mid < q[k].*hi) m |= 1u << k;
    in.push_back(m);
  }
  return in;
}

}  // namespace

namespace intern {

namespace {
std::array<EdgeDistance, 4> formEdgeDistances(unsigned cells) {
  const DesignState& s = state();
  std::array<EdgeDistance, 4> r{};
  for (int k = 0; k <= 3; ++k) {
    const uGeometrie::EdgeLines e = uGeometrie::edgeLines(s, k);
    const bool own = uGeometrie::lineLoaded(e.columns, e.ownLine, cells);
    const bool middle = uGeometrie::lineLoaded(e.columns, 2, cells);
    r[static_cast<std::size_t>(k)] = {e.c, uGeometrie::nearestLoadedLine(e.c, own, middle, e.sNear, e.sFar)};
  }
  return r;
}
}  // namespace

std::array<EdgeDistance, 4> edgeDistances(unsigned cells) {
  if (checkReuseScope() == 0) return formEdgeDistances(cells);
  // The checks ask for them several times per depth: kept for the last set of cells and
  // geometry (the edge distances and spacings are all they read).
  const DesignState& s = state();
  using Key = ReuseKey<9>;
  static ReuseRecent<Key, std::array<EdgeDistance, 4>, 2> kept;
  const Key key{static_cast<double>(cells), s.cx1, s.cx2, s.cy1, s.cy2, s.sx1, s.sx2, s.sy1, s.sy2};
  if (const auto* r = kept.find(key)) return *r;
  const std::array<EdgeDistance, 4> r = formEdgeDistances(cells);
  kept.keep(key, r);
  return r;
}

unsigned loadedCells(int DNr, int Art) {
  const DesignState& s = state();
  const Arr<int, 1, 9>& anchorAt = s.dbdub[s.dub_pic].recrasterpos;
  const Arr<double, 1, 6>& n = s.checkMehrfach && s.CM_B ? s.var_DuebelRes[DNr][Art] : s.var_DuebelNi[DNr][Art];
  unsigned m = 0;
  for (int p = 1; p <= 9; ++p) {
    const int a = anchorAt[p];
    if (a >= 1 && belastet(n[a])) m |= 1u << p;
  }
  return m;
}

double sonderfall(unsigned cells, double ccr, bool strict) {
  double cmax = 0;
  int count = 0;
  for (const EdgeDistance& e : edgeDistances(cells)) {
    const bool near = strict ? (e.c > 0 && e.c < ccr) : (e.c > 0 && e.c <= ccr);
    if (!near) continue;
    if (strict ? e.d < ccr : e.d <= ccr) {
      cmax = std::max(cmax, e.d);
      ++count;
    }
  }
  return count >= 3 ? cmax : 0.0;
}

double fcmin(unsigned cells, double ccr) {
  const DesignState& s = state();
  const std::array<EdgeDistance, 4> e = edgeDistances(cells);
  const int last = s.selUntergrund == 0 ? 3 : 1;  // masonry: only the left and right edges
  double r = ccr;
  for (int k = 0; k <= last; ++k)
    if (e[k].c > 0 && e[k].c <= ccr && e[k].d <= ccr) r = std::min(r, e[k].d);
  return r;
}

// Projected area A_c,N (EN 1992-4, 7.2.1.4 and Figure 7.4; ETAG 001 Annex C, 5.2.2.4 b;
// the bond model's A_p,N of EN 1992-4, 7.2.1.6, likewise): each loaded anchor carries a
// square of half side ccr, cut off at every member edge; overlapping squares of a group
// count once. The union of the axis-parallel rectangles is measured on the grid of their
// own edge coordinates. DubNr 1..9 restricts it to the anchor on that raster position.
namespace {
// The area depends on the loaded cells, the distance and the geometry only: the bond's
// distance stops growing with the depth at its cap, and the checks often share a distance.
using AreaKey = ReuseKey<11>;
ReuseRecent<AreaKey, double, 4>& keptAreas() {
  static ReuseRecent<AreaKey, double, 4> k;
  return k;
}
double formAcN(unsigned cells, int DubNr, double ccr);
}  // namespace

double fAcN(unsigned cells, int DubNr, double ccr) {
  if (checkReuseScope() == 0) return formAcN(cells, DubNr, ccr);
  const DesignState& s = state();
  const AreaKey key{
      ccr,  static_cast<double>(cells), static_cast<double>(DubNr), s.cx1, s.cx2, s.cy1, s.cy2, s.sx1, s.sx2, s.sy1,
      s.sy2};
  if (const double* a = keptAreas().find(key)) return *a;
  const double a = formAcN(cells, DubNr, ccr);
  keptAreas().keep(key, a);
  return a;
}

namespace {
double formAcN(unsigned cells, int DubNr, double ccr) {
  const DesignState& s = state();
  const double left = -s.cx1, right = s.sx1 + s.sx2 + s.cx2, top = -s.cy1, bottom = s.sy1 + s.sy2 + s.cy2;
  const double colX[3] = {uGeometrie::columnOffset(s, 1), uGeometrie::columnOffset(s, 2),
                          uGeometrie::columnOffset(s, 3)};
  const double rowY[3] = {uGeometrie::rowOffset(s, 1), uGeometrie::rowOffset(s, 2), uGeometrie::rowOffset(s, 3)};
  Squares rects;
  for (int p = 1; p <= 9; ++p) {
    if (DubNr != 0 && p != DubNr) continue;
    if (!(cells & (1u << p))) continue;
    const double X = colX[(p - 1) % 3], Y = rowY[(p - 1) / 3];
    Square r{X - ccr, X + ccr, Y - ccr, Y + ccr};
    if (s.cx1 > 0) r.x0 = X - std::min(ccr, X - left);
    if (s.cx2 > 0) r.x1 = X + std::min(ccr, right - X);
    if (s.cy1 > 0) r.y0 = Y - std::min(ccr, Y - top);
    if (s.cy2 > 0) r.y1 = Y + std::min(ccr, bottom - Y);
    if (r.x1 > r.x0 && r.y1 > r.y0) rects.push_back(r);
  }
  if (rects.empty()) return 0.0;
  // A strip between equal coordinates adds 0 times a finite length: nothing; so each value is
  // taken once (not so at an infinite coordinate, where it would add NaN: there every one is).
  bool finite = true;
  for (const Square& r : rects)
    finite = finite && std::isfinite(r.x0) && std::isfinite(r.x1) && std::isfinite(r.y0) && std::isfinite(r.y1);
  Coordinates xs, ys;
  auto add = [finite](Coordinates& c, double v) {
    if (finite)
      for (double u : c)
        if (u == v) return;
    c.push_back(v);
  };
  for (const Square& r : rects) {
    add(xs, r.x0);
    add(xs, r.x1);
    add(ys, r.y0);
    add(ys, r.y1);
  }
  sortSmall(xs);
  sortSmall(ys);
  // A cell of the grid is covered where its strip in x and its strip in y share a square. The
  // cells are added in the same order as one by one.
  const FixedList<unsigned, 17> inX = strips(xs, rects, &Square::x0, &Square::x1);
  const FixedList<unsigned, 17> inY = strips(ys, rects, &Square::y0, &Square::y1);
  double area = 0;
  for (std::size_t i = 0; i < inX.size(); ++i) {
    if (inX[i] == 0) continue;
    for (std::size_t j = 0; j < inY.size(); ++j)
      if (inX[i] & inY[j]) area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
  }
  return area;
}
}  // namespace

Spacings cellSpacings(unsigned cells) {
  const DesignState& s = state();
  bool col[3] = {false, false, false}, row[3] = {false, false, false};
  int k = 0;
  for (int p = 1; p <= 9; ++p)
    if (cells & (1u << p)) {
      ++k;
      col[(p - 1) % 3] = row[(p - 1) / 3] = true;
    }
  FixedList<double, 4> gaps;
  // The spacings between neighbouring used lines go to gaps; returns their sum.
  auto between = [&gaps](const bool(&used)[3], const double(&at)[3]) {
    double span = 0;
    int last = -1;
    for (int i = 0; i < 3; ++i) {
      if (!used[i]) continue;
      if (last >= 0 && at[i] - at[last] > 0) {
        gaps.push_back(at[i] - at[last]);
        span += at[i] - at[last];
      }
      last = i;
    }
    return span;
  };
  const double colX[3] = {uGeometrie::columnOffset(s, 1), uGeometrie::columnOffset(s, 2),
                          uGeometrie::columnOffset(s, 3)};
  const double rowY[3] = {uGeometrie::rowOffset(s, 1), uGeometrie::rowOffset(s, 2), uGeometrie::rowOffset(s, 3)};
  const double dx = between(col, colX), dy = between(row, rowY);
  Spacings r{0.0f, 0.0};
  double sum = 0;
  for (double g : gaps) {
    r.largest = std::max(r.largest, g);
    sum += g;
  }
  // A pair on a diagonal is farther apart than either line spacing: that distance is its spacing.
  if (k == 2)
    r.mean = static_cast<float>(std::hypot(dx, dy));
  else if (k > 2 && !gaps.empty())
    r.mean = static_cast<float>(sum / static_cast<double>(gaps.size()));
  return r;
}

}  // namespace intern

int anzBelasteteDuebel(int DNr, int Art) {
  const DesignState& s = state();
  const int n = s.dbdub[s.dub_pic].recduebanz;
  int k = 0;
  for (int i = 1; i <= n; ++i)
    if (belastet(s.var_DuebelNi[DNr][Art][i])) ++k;
  return k;
}

bool fCheckPos(int DNr, int art, int recpos) {
  const DesignState& s = state();
  const int a = s.dbdub[s.dub_pic].recrasterpos[recpos];
  if (a < 1) return false;
  if (s.checkMehrfach && s.CM_B) return belastet(s.var_DuebelRes[DNr][art][a]);
  return belastet(s.var_DuebelNi[DNr][art][a]);
}

double fcmin(int DNR, int Art, double ccr) { return intern::fcmin(intern::loadedCells(DNR, Art), ccr); }

double fcmaxSonderfall(int DNr, int Art, double ccr) {
  return intern::sonderfall(intern::loadedCells(DNr, Art), ccr, false);
}
double fcmaxSonderfallEC(int DNr, int Art, double ccr) {
  return intern::sonderfall(intern::loadedCells(DNr, Art), ccr, true);
}

double fsmax(double scr) {
  const DesignState& s = state();
  double r = 0;
  for (double sp : {s.sx1, s.sx2, s.sy1, s.sy2})
    if (sp > 0) r = std::min(std::max(r, sp), scr);
  return r;
}

float fsmittel() {
  const DesignState& s = state();
  switch (s.dbdub[s.dub_pic].recduebanz) {
    case 2:
      return static_cast<float>(std::max(s.sx1, s.sy1));
    case 3:
      return static_cast<float>(std::max((s.sx1 + s.sx2) / 2, (s.sy1 + s.sy2) / 2));
    case 4:
      return static_cast<float>((s.sx1 + s.sy1) / 2);
    case 6:
      return static_cast<float>(s.sx2 > 0 ? (s.sx1 + s.sx2 + s.sy1) / 3 : (s.sy1 + s.sy2 + s.sx1) / 3);
    default:
      return 0.0f;
  }
}

double fAcN(int DNr, int Art, int DubNr, double /*scr*/, double ccr) {
  return intern::fAcN(intern::loadedCells(DNr, Art), DubNr, ccr);
}

double fPsi_reN(double hef) {
  const DesignState& s = state();
  if (s.varCalcMeth <= 1 && hef >= 100) return 1.0;
  if (s.but_beweinfluss == 1) return 1.0;
  return std::min(1.0, 0.5 + hef / 200);
}

double fPsi_M(int DNr, int Art, double cRand) {
  DesignState& s = state();
  const double h15 = 1.5 * s.hef[DNr];
  double r = 1.0;
  if (s.moertel > 1 || s.matAnbauteil == 1) s.var_Ced[DNr][Art] = 0;
  if (h15 <= 0) return 1.0;  // no depth: no compression-zone bonus
  if (s.var_Ced[DNr][Art] > 0) r = std::max(1.0, 2 - s.var_zDist[DNr][Art] / h15);
  if (h15 > cRand)
    r = 1.0;
  else if (s.var_NgSd[DNr][Art] > 0 && s.var_Ced[DNr][Art] / s.var_NgSd[DNr][Art] < 0.8)
    r = 1.0;
  if (s.var_zDist[DNr][Art] >= h15) r = 1.0;
  return r;
}

float fPsi_ec(int DNr, int Art, float scr) {
  DesignState& s = state();
  const int n = s.dbdub[s.dub_pic].recduebanz;
  int k = 0;
  float sx = 0, sy = 0, stx = 0, sty = 0;
  for (int i = 1; i <= n; ++i) {
    const double t = s.var_DuebelNi[DNr][Art][i];
    if (!belastet(t)) continue;
    ++k;
    const float x = static_cast<float>(s.Duebel[i][1]), y = static_cast<float>(s.Duebel[i][2]);
    sx += x;
    sy += y;
    stx += static_cast<float>(t) * x;
    sty += static_cast<float>(t) * y;
  }
  const double tg = s.var_NgSd[DNr][Art];
  if (k == 0 || tg <= 0) {  // no tension resultant, no eccentricity
    s.en[DNr][1] = 0;
    s.en[DNr][2] = 0;
    return 1.0f;
  }
  const float g[2] = {sx / k, sy / k};
  const float z[2] = {static_cast<float>(stx / tg), static_cast<float>(sty / tg)};
  float psi = 1.0f;
  for (int d = 0; d < 2; ++d) {
    const float e = std::fabs(g[d] - z[d]);
    s.en[DNr][d + 1] = e;
    if (e > 0 && scr > 0) psi *= std::min(1.0f, 1.0f / (1.0f + 2.0f * e / scr));
  }
  return psi;
}

float fPsi_gNp(float s, float Psi, float scr) {
  if (scr <= 0) return 1.0f;  // no characteristic spacing: no group bonus
  return std::max(1.0f, Psi - std::sqrt(s / scr) * (Psi - 1));
}

float fPsi_hSp(int DNr) {
  const DesignState& s = state();
  const double h = s.hBauteil;
  const double twoThirds = 2.0 / 3.0;
  if (s.CM_TR029) {
    if (s.min_d[DNr] <= 0) return 1.0f;
    const double x =
        std::min(reusedPow(h / s.min_d[DNr], twoThirds), std::pow(2 * s.hef[DNr] / s.min_d[DNr], twoThirds));
    return static_cast<float>(std::max(1.0, x));
  }
  if (s.CM_ZUL || !s.hsp[DNr]) return 1.0f;
  const double ref = s.stand_min_d[DNr] ? s.hstd[DNr] : s.min_d[DNr];
  if (ref <= 0) return 1.0f;
  return static_cast<float>(std::min(1.5, reusedPow(h / ref, twoThirds)));
}

float fPsi_hSpEC2(int DNr, int Art, double ccr) {
  const DesignState& s = state();
  if (!s.hsp[DNr]) return 1.0f;
  const double href = s.stand_min_d[DNr] ? s.hstd[DNr] : s.min_d[DNr];
  if (href <= 0) return 1.0f;
  const double twoThirds = 2.0 / 3.0;
  const double a = reusedPow(s.hBauteil / href, twoThirds);
  const double c = fcmin(DNr, Art, 1.2 * ccr);
  double b = std::pow((s.hef[DNr] + 1.5 * c) / href, twoThirds);
  b = std::max(1.0, b);
  if (b >= 2) b = 2.0;
  return static_cast<float>(std::min(a, b));
}

}  // namespace uCalcZug
