// The load arrows of the masonry sketch: the six components at the wall, with their own
// distances, start points at the wall's right side, its top and in front of the plate, a flat
// My ellipse and an upright Mz one, labels turned along their axes and the eccentricity
// dimensions. Always in the load colour; the heads follow the static values.
#include <cmath>

#include "sketch/LoadArrowFrame.h"

namespace uZeichnung {
using qev::state;
using namespace loadArrows;

namespace {
int sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
}  // namespace

void einwirkung_XfatMW(Unit& u, Layers& l, const Wall& w, bool fatigue) {
  const qev::DesignState& s = state();
  Frame f(u, l.meta_einwirkung, false);
  const int distMK = apart(u, nearTarget(u) ? 55 : 80), distPfeil = apart(u, nearTarget(u) ? 15 : 30);
  // The wall's right side, beyond the concrete support where there is no edge.
  const float right = 0.5f * u.xb - u.zlx2 + u.rx2 + (s.RandRechts ? 0.0f : static_cast<float>(w.b_beton));
  const float xs = std::max(right, 0.5f * u.xb);
  const TPoint A = u.T(distMK, 0, 0) + u.M(xs, 0) + u.M(0, static_cast<float>(s.dey));
  if (drawn(u, fatigue, 4)) {
    const TPoint p1 = A + u.T(distPfeil + 15, 0, 0);
    f.momentCentre(u, p1, u.T(-20, 0, 0), u.T(20, 0, 0));
    const int aw = u.r(10), ah = u.r(16);
    const int L = u.arcx - aw, T = u.arcy - ah, R = u.arcx + aw, B = u.arcy + ah;
    // The positive head at the lowest point, the negative one near the top on the right.
    const int xPos = u.arcx, yPos = u.arcy + ah;
    const int xNeg = u.arcx + rnd(aw * std::sqrt(1 - std::pow((ah - 2.0) / ah, 2))), yNeg = u.arcy - (ah - 2);
    const bool pos = positiveMW(u, 4), neg = negativeMW(u, 4);
    if (pos)
      f.c.Arc(L, T, R, B, R, u.arcy, R, B);
    else if (neg)
      f.c.Arc(L, T, R, B, R, T, R, B);
    if (pos)
      f.screenHead({{xPos - u.r(3), yPos - u.r(5)}, {xPos + u.r(9), yPos - u.r(7)}, {xPos + u.r(3), yPos + u.r(4)}});
    if (neg)
      f.screenHead({{xNeg - u.r(4), yNeg + u.r(3)}, {xNeg + u.r(5), yNeg + u.r(10)}, {xNeg + u.r(5), yNeg - u.r(2)}});
    f.text(u, A + u.T(distPfeil, -28, 0), u.bemtext[4]);
  }
  if (drawn(u, fatigue, 2)) {
    const TPoint p1 = A + u.T(distPfeil, 0, 0), p2 = p1 + u.T(35, 0, 0);
    force(f, u, p1, p2, {p2 + u.T(0, -6, 0), p2 + u.T(0, 6, 0), p2 + u.T(15, 0, 0)},
          {p1 + u.T(-2, -6, 0), p1 + u.T(2, 6, 0), p1 + u.T(-15, 0, 0)}, positiveMW(u, 2), negativeMW(u, 2));
    // Along the x axis of the wall view, below the shaft.
    const int h = f.c.TextHeight(u.bemtext[2]);
    f.turnedText(u, A + u.T(distPfeil + 22, 0, 0) + u.T(h, h + 8, 0), u.bemtext[2], 3300);
  }
  if (s.dey != 0) {
    f.c.pen.width = 1;
    const int sg = sign(s.dey);
    const TPoint axis = u.M(xs, 0);
    f.line(u, u.T(distMK, 0, 0) + axis, u.T(distMK + 20, 0, 0) + axis);
    f.line(u, A, A + u.T(20, 0, 0));
    const int d = distMK + 10;
    const TPoint from = u.T(d, -10.0f * sg, 0) + axis, to = u.T(d, 10.0f * sg, 0) + u.M(xs, static_cast<float>(s.dey));
    f.line(u, from, to);
    // Beside the upper end of the dimension line.
    const TPoint upper = s.dey > 0 ? to : from;
    const std::string& t = u.bem_text[23];
    f.text(u, {upper.X + 5, upper.Y - rnd(f.c.TextHeight(t) / 2.0)}, t);
  }
}

void einwirkung_YfatMW(Unit& u, Layers& l, const Wall& w, bool fatigue) {
  const qev::DesignState& s = state();
  Frame f(u, l.meta_einwirkung, false);
  const int rawMK = nearTarget(u) ? 40 : 60;
  const int distMK = apart(u, rawMK), distPfeil = apart(u, nearTarget(u) ? 30 : 35);
  // One unit height above the top course line.
  const float y0 = static_cast<float>(w.imgSthoehe + w.Lagen[w.nLagerfugen]);
  const TPoint A = u.M(0, y0) + u.T(0, distMK, 0) + u.M(static_cast<float>(s.dex), 0);
  if (drawn(u, fatigue, 5)) {
    const TPoint p1 = A + u.T(0, distPfeil + 15, 0);
    f.momentCentre(u, p1, u.T(0, -20, 0), u.T(0, 20, 0));
    // A flat ellipse open at the top; the heads sit at either end of the gap.
    const int aw = u.r(16), ah = u.r(10);
    const int L = u.arcx - aw, T = u.arcy - ah, R = u.arcx + aw, B = u.arcy + ah;
    const int b = rnd(aw / 2.0) + 1;
    const int y = u.arcy - rnd(ah * std::sqrt(1 - std::pow(static_cast<double>(b) / aw, 2)));
    const int xPos = u.arcx + b, xNeg = u.arcx - b;
    const bool pos = positiveMW(u, 5), neg = negativeMW(u, 5);
    if (pos || neg) f.c.Arc(L, T, R, B, L, T, R, T);
    if (pos) f.screenHead({{xPos - u.r(4), y - u.r(1)}, {xPos + u.r(2), y + u.r(8)}, {xPos + u.r(5), y - u.r(4)}});
    if (neg) f.screenHead({{xNeg + u.r(4), y - u.r(1)}, {xNeg - u.r(2), y + u.r(8)}, {xNeg - u.r(5), y - u.r(4)}});
    f.text(u, A + u.T(0, distPfeil + 10, 25), u.bemtext[5]);
  }
  if (drawn(u, fatigue, 3)) {
    const TPoint p1 = A + u.T(0, distPfeil, 0), p2 = p1 + u.T(0, 35, 0);
    force(f, u, p1, p2, {p2 + u.T(-6, 0, 0), p2 + u.T(6, 0, 0), p2 + u.T(0, 15, 0)},
          {p1 + u.T(-6, 0, 0), p1 + u.T(6, 0, 0), p1 + u.T(0, -15, 0)}, positiveMW(u, 3), negativeMW(u, 3));
    // Upright, on the side the head is not.
    const int sv = dialogBox(u) ? -1 : -sign(u.hFd[3]);
    f.turnedText(u, A + u.T(15.0f * sv - 8, distPfeil + 22.0f + 8.0f * sv, 0), u.bemtext[3], 900);
  }
  if (s.dex != 0) {
    f.c.pen.width = 1;
    const int sv = sign(s.dex);
    const int d = apart(u, rawMK + 25);
    const TPoint a = u.M(0, y0), e = u.M(static_cast<float>(s.dex), y0);
    for (const TPoint p : {a, e}) f.line(u, p + u.T(0, d - 10, 0), p + u.T(0, d + 10, 0));
    // Beside the outer end of the extension line further right, before the dimension line.
    const TPoint outer = (s.dex > 0 ? e : a) + u.T(0, d + 10, 0);
    f.text(u, {outer.X + 5, outer.Y - 5}, u.bem_text[22]);
    f.line(u, a + u.T(-10.0f * sv, d, 0), e + u.T(10.0f * sv, d, 0));
  }
}

void einwirkung_ZfatMW(Unit& u, Layers& l, bool fatigue) {
  const qev::DesignState& s = state();
  Frame f(u, l.meta_einwirkung, false);
  const int distMK = apart(u, nearTarget(u) ? -80 : -100), distPfeil = 0;
  // In front of the load point, out of the wall.
  const TPoint A = u.M(static_cast<float>(s.dex), static_cast<float>(s.dey)) + u.T(0, 0, distMK);
  if (drawn(u, fatigue, 6)) {
    const TPoint p1 = A + u.T(0, 0, distPfeil - 10);
    f.momentCentre(u, p1, u.T(0, 0, -20), u.T(0, 0, 20));
    // An upright ellipse open on the left; a negative torsion stops at its left end.
    const int aw = u.r(10), ah = u.r(16);
    const int L = u.arcx - aw, T = u.arcy - ah, R = u.arcx + aw, B = u.arcy + ah;
    const bool pos = positiveMW(u, 6), neg = negativeMW(u, 6);
    if (pos)
      f.c.Arc(L, T, R, B, L, B, L, T);
    else if (neg)
      f.c.Arc(L, T, R, B, L, B, L, u.arcy);
    const int yp = ah - 3, xp = rnd(aw * std::sqrt(1 - static_cast<double>(yp) * yp / (static_cast<double>(ah) * ah)));
    const int x1 = u.arcx - xp, y1 = u.arcy - yp, x2 = u.arcx, y2 = u.arcy + ah;
    if (pos) f.screenHead({{x1 - u.r(5), y1 - u.r(2)}, {x1 + u.r(4), y1 + u.r(3)}, {x1 - u.r(5), y1 + u.r(8)}});
    if (neg) f.screenHead({{x2 - u.r(9), y2 - u.r(7)}, {x2 + u.r(3), y2 - u.r(5)}, {x2 - u.r(3), y2 + u.r(4)}});
    f.text(u, A + u.T(0, -20, distPfeil - 20), u.bemtext[6]);
  }
  if (drawn(u, fatigue, 1)) {
    const TPoint p1 = A + u.T(0, 0, distPfeil), p2 = p1 + u.T(0, 0, -35);
    force(f, u, p1, p2, {p2 + u.T(-6, 0, 0), p2 + u.T(6, 0, 0), p2 + u.T(0, 0, -15)},
          {p1 + u.T(-6, 0, 0), p1 + u.T(6, 0, 0), p1 + u.T(0, 0, 15)}, positiveMW(u, 1), negativeMW(u, 1));
    f.turnedText(u, A + u.T(0, 25, -60), u.bemtext[1], 300);
  }
}

}  // namespace uZeichnung
