// Load arrows along and about x, y and z with their labels and the eccentricity
// dimensions, added to the load layer. A positive force points along its positive axis: a
// positive Vx towards the edge cx2, a positive Vy towards cy1, a positive N out of the member.
#include <cmath>

#include "sketch/LoadArrowFrame.h"
#include "state/Numbers.h"

namespace uZeichnung {
using qev::state;
using namespace loadArrows;

// Lays out components 4 (moment) and 2 (force) beyond the member's right side, then the dimension
// of dey. Everything hangs on the anchor A, and the Frame appends it all to meta_einwirkung.
void einwirkung_Xfat(Unit& u, Layers& l, bool fatigue) {
  const qev::DesignState& s = state();
  Frame f(u, l.meta_einwirkung, fatigue);
  int distPfeil = 20, distMK = nearTarget(u) ? 20 : 60;
  // Makes room for the dimension below. With u.ziel.arrows at 1, the tip of a negative force head
  // lies at 20 - 15 = 5 past A, inside the tick that reaches 10; the extra 20 moves it to 25.
  if (s.dey != 0) distPfeil += 20;
  distPfeil = apart(u, distPfeil), distMK = apart(u, distMK);
  // The further of the plate edge and the edge given by rx2, so that the arrows clear both; the
  // second wins only when rx2 exceeds zlx2.
  const float xs = std::max(0.5f * u.xb - u.zlx2 + u.rx2, 0.5f * u.xb);
  const TPoint A = u.T(distMK, 0, 0) + u.M(xs, 0) + u.M(0, static_cast<float>(s.dey));
  if (drawn(u, fatigue, 4)) {
    const TPoint p1 = A + u.T(distPfeil + 43, 0, 0);
    // Must run before the box is computed, since it sets u.arcx and u.arcy. It also leaves the pen
    // 2 wide for the arc.
    f.momentCentre(u, p1, u.T(-20, 0, 0), u.T(20, 0, 0));
    const int w = u.r(10), h = u.r(16);
    const int L = u.arcx - w, T = u.arcy - h, R = u.arcx + w, B = u.arcy + h;
    const int xPos = u.arcx, yPos = u.arcy + h;
    // Half the ellipse's width at h - 2 above its centre, which puts the negative head on the
    // curve: w = 10 and h = 16 give 10 * sqrt(1 - 0.875^2) = 4.84, so 5.
    const int e = rnd(w * std::sqrt(1 - std::pow((h - 2.0) / h, 2)));
    const int xNeg = u.arcx - e, yNeg = u.arcy - (h - 2);
    // A drawn component always has a head: a value of either sign, the dialog, or a fatigue load.
    const bool pos = positive(u, fatigue, 4), neg = negative(u, fatigue, 4);
    // The positive arc runs from the bottom over the right and top to the left and passes both
    // head points, so it also serves a fatigue load with two heads. The arc precedes the heads
    // because screenHead sets the pen back to 1.
    if (pos)
      f.c.Arc(L, T, R, B, u.arcx, B, L, u.arcy - 5);
    else
      f.c.Arc(L, T, R, B, L, B, L, T);
    // Mirrors the corner offsets in x: the positive head's corners lie at +3, -9 and -3 from xPos,
    // where einwirkung_Yfat has -3, +9 and +3 at its lowest point.
    const int sgn = -1;
    if (pos)
      f.screenHead({{xPos - sgn * u.r(3), yPos - u.r(5)},
                    {xPos + sgn * u.r(9), yPos - u.r(7)},
                    {xPos + sgn * u.r(3), yPos + u.r(4)}});
    if (neg)
      f.screenHead({{xNeg - sgn * u.r(4), yNeg + u.r(3)},
                    {xNeg + sgn * u.r(5), yNeg + u.r(10)},
                    {xNeg + sgn * u.r(5), yNeg - u.r(2)}});
    f.text(u, A + u.T(distPfeil + 30, 0, -40), fatigue ? u.bemTextDyn[4] : u.bemtext[4]);
  }
  if (drawn(u, fatigue, 2)) {
    const TPoint p1 = A + u.T(distPfeil, 0, 0), p2 = p1 + u.T(35, 0, 0);
    force(f, u, p1, p2, {p2 + u.T(0, -6, 0), p2 + u.T(0, 6, 0), p2 + u.T(15, 0, 0)},
          {p1 + u.T(0, -6, 0), p1 + u.T(0, 6, 0), p1 + u.T(-15, 0, 0)}, positive(u, fatigue, 2),
          negative(u, fatigue, 2));
    f.text(u, A + u.T(distPfeil, -10, 0), fatigue ? u.bemTextDyn[2] : u.bemtext[2]);
  }
  if (s.dey != 0) {
    f.c.pen.width = 1;
    // Gives 1 or -1; the division needs the test for zero above.
    const int sg = rnd(s.dey / std::abs(s.dey));
    f.line(u, u.T(distMK - 10, 0, 0) + u.M(xs, 0), u.T(distMK + 10, 0, 0) + u.M(xs, 0));
    f.line(u, A + u.T(-10, 0, 0), A + u.T(10, 0, 0));
    f.line(u, u.T(distMK, -10.0f * sg, 0) + u.M(xs, 0),
           u.T(distMK, 10.0f * sg, 0) + u.M(xs, static_cast<float>(s.dey)));
    // The label sits midway only if the static force is positive and dey is at least 50 either
    // way; otherwise it goes 40 past the axis on the side away from the load. For a positive
    // force, dey = 80 gives 40 and dey = 30 gives -40.
    const float ym = (u.hFd[2] > 0 && std::abs(s.dey) >= 50) ? static_cast<float>(s.dey / 2) : -40.0f * sg;
    const std::string& t = u.bem_text[23];
    const TPoint c = u.T(distMK + 15, 0, 0) + u.M(xs, ym);
    // TextOut takes the top left corner, so half the text's extent is taken off to centre it on c.
    f.text(u, {c.X - rnd(f.c.TextWidth(t) / 2.0), c.Y - rnd(f.c.TextHeight(t) / 2.0)}, t);
  }
}

void einwirkung_Yfat(Unit& u, Layers& l, bool fatigue) {
  const qev::DesignState& s = state();
  Frame f(u, l.meta_einwirkung, fatigue);
  int distMK = nearTarget(u) ? 40 : 60, distPfeil = 20;
  // Gel_art 2 and 0 replace the distance chosen by target, and 1 negates it to -40 or -60, which
  // puts the arrows on the opposite side.
  if (u.Gel_art == 2) distMK = 25;
  if (u.Gel_art == 1) distMK = -distMK, distPfeil = -distPfeil;
  if (u.Gel_art == 0) distMK = 20, distPfeil = 0;
  if (s.dex != 0) distPfeil += 20;
  distPfeil = apart(u, distPfeil), distMK = apart(u, distMK);
  const float y1 = std::max(u.yl / 2, u.yl / 2 - u.zly1 + u.ry1);
  // For Gel_art 1 the start is the lower edge, hence min instead of max, to go with the negated
  // distances.
  const float y0 = u.Gel_art == 1 ? std::min(-u.yl / 2, -u.yl / 2 + u.zly2 - u.ry2) : y1;
  const TPoint A = u.M(0, y0) + u.T(0, distMK, 0) + u.M(static_cast<float>(s.dex), 0);
  if (drawn(u, fatigue, 5)) {
    const TPoint p1 = A + u.T(0, distPfeil + 43, 0);
    f.momentCentre(u, p1, u.T(0, -20, 0), u.T(0, 20, 0));
    const int w = u.r(10), h = u.r(16);
    const int L = u.arcx - w, T = u.arcy - h, R = u.arcx + w, B = u.arcy + h;
    (void)L;
    const int a = h - 2;
    // The cast matters: as integers 14 / 16 would be 0 and the head would land a full w from the
    // centre instead of 5.
    const int xP = u.arcx + rnd(w * std::sqrt(1 - std::pow(double(a) / h, 2))), yP = u.arcy - a;
    const int xN = u.arcx, yN = u.arcy + h;
    const bool pos = positive(u, fatigue, 5), neg = negative(u, fatigue, 5);
    // The first arc is open on the right and passes both head points, so a fatigue load, where pos
    // and neg both hold, takes it.
    if (pos)
      f.c.Arc(L, T, R, B, R, T, R, B);
    else if (neg)
      f.c.Arc(L, T, R, B, R, u.arcy - 5, u.arcx, B);
    if (pos) f.screenHead({{xP - u.r(4), yP + u.r(3)}, {xP + u.r(5), yP + u.r(10)}, {xP + u.r(5), yP - u.r(2)}});
    if (neg) f.screenHead({{xN - u.r(3), yN - u.r(5)}, {xN + u.r(9), yN - u.r(7)}, {xN + u.r(3), yN + u.r(4)}});
    f.text(u, A + u.T(0, distPfeil + 51, -30), fatigue ? u.bemTextDyn[5] : u.bemtext[5]);
  }
  if (drawn(u, fatigue, 3)) {
    const TPoint p1 = A + u.T(0, distPfeil, 0), p2 = p1 + u.T(0, 35, 0);
    force(f, u, p1, p2, {p2 + u.T(-6, 0, 0), p2 + u.T(6, 0, 0), p2 + u.T(0, 15, 0)},
          {p1 + u.T(-6, 0, 0), p1 + u.T(6, 0, 0), p1 + u.T(0, -15, 0)}, positive(u, fatigue, 3),
          negative(u, fatigue, 3));
    f.text(u, A + u.T(20, distPfeil + 10, 0), fatigue ? u.bemTextDyn[3] : u.bemtext[3]);
  }
  if (s.dex != 0) {
    f.c.pen.width = 1;
    const int sg = s.dex > 0 ? 1 : -1;
    const float dex = static_cast<float>(s.dex);
    f.line(u, u.M(0, y1) + u.T(0, distMK - 10, 0), u.M(0, y1) + u.T(0, distMK + 10, 0));
    f.line(u, A + u.T(0, -10, 0), A + u.T(0, 10, 0));
    f.line(u, u.M(0, y1) + u.T(-10.0f * sg, distMK, 0), u.M(dex, y1) + u.T(10.0f * sg, distMK, 0));
    const float xm = (u.hFd[3] > 0 && std::abs(s.dex) >= 50) ? dex / 2 : -25.0f * sg;
    const std::string& t = u.bem_text[22];
    const TPoint c = u.M(xm, y1) + u.T(0, distMK + 15, 0);
    f.text(u, {c.X - rnd(f.c.TextWidth(t) / 2.0), c.Y - rnd(f.c.TextHeight(t) / 2.0)}, t);
  }
}

// Lays out components 6 and 1 in front of the load point, shifted by both dex and dey. The
// distances are negative, and no eccentricity dimension is drawn here.
void einwirkung_Zfat(Unit& u, Layers& l, bool fatigue) {
  const qev::DesignState& s = state();
  Frame f(u, l.meta_einwirkung, fatigue);
  const int distMK = apart(u, nearTarget(u) ? -60 : -100), distPfeil = apart(u, u.Gel_art < 3 ? -35 : -65);
  const TPoint A = u.M(static_cast<float>(s.dex), static_cast<float>(s.dey)) + u.T(0, 0, distMK);
  if (!s.dyna && drawn(u, fatigue, 6)) {
    const TPoint p1 = A + u.T(0, 0, distPfeil);
    f.momentCentre(u, p1, u.T(0, 0, -20), u.T(0, 0, 20));
    const int w = u.r(16), h = u.r(10);
    const int L = u.arcx - w, T = u.arcy - h, R = u.arcx + w, B = u.arcy + h;
    f.c.Arc(L, T, R, B, L, T, R, T);
    // A point on the ellipse beside the gap at the top, used on either side: w = 16 and h = 10
    // give xp = 9 and yp = 8.
    const int xp = rnd(w / 2.0) + 1, yp = rnd(h * std::sqrt(1 - double(xp) * xp / (double(w) * w)));
    const int rxh = u.arcx + xp, lxh = u.arcx - xp, yh = u.arcy - yp;
    f.c.pen.width = 1;
    f.c.brush = {f.colour, BrushStyle::solid};
    // The static value picks a single head even in a fatigue call, unlike components 4 and 5,
    // which then carry two.
    if (dialogBox(u) || u.hFd[6] > 0)
      f.c.Polygon({{rxh - u.r(4), yh - u.r(1)}, {rxh + u.r(2), yh + u.r(8)}, {rxh + u.r(5), yh - u.r(4)}});
    else if (u.hFd[6] < 0)
      f.c.Polygon({{lxh + u.r(4), yh - u.r(1)}, {lxh - u.r(2), yh + u.r(8)}, {lxh - u.r(5), yh - u.r(4)}});
    f.c.brush = {0xFFFFFF, BrushStyle::solid};
    f.text(u, A + u.T(25, 0, distPfeil), u.bemtext[6]);
  }
  if (drawn(u, fatigue, 1)) {
    // The shaft ends at distPfeil whatever its value: -35 starts it at A, -65 starts it 30 in
    // front. A positive head reaches 15 further out.
    const TPoint p1 = A + u.T(0, 0, distPfeil + 35), p2 = p1 + u.T(0, 0, -35);
    force(f, u, p1, p2, {p2 + u.T(-6, 0, 0), p2 + u.T(6, 0, 0), p2 + u.T(0, 0, -15)},
          {p1 + u.T(-6, 0, 0), p1 + u.T(6, 0, 0), p1 + u.T(0, 0, 15)}, positive(u, fatigue, 1),
          negative(u, fatigue, 1));
    f.text(u, A + u.T(10, 0, distPfeil + 35), fatigue ? u.bemTextDyn[1] : u.bemtext[1]);
  }
}

}  // namespace uZeichnung
