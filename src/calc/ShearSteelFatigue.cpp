// Steel in shear under cyclic shear (kind of action 3): the action of the steel check.
//
// The fatigue steel check compares the shear of the most loaded anchor with Delta V_Rk,s /
// gamma_Ms,V,fat (StatusStahlQuerzug). That action must be the range of the anchor's shear,
// not the shear of whichever load case the fatigue distribution computed last (with a reversing
// component that is the case 0, and the check read 0). Steel feels the full vector difference:
// the range of an anchor is the largest |Q(a) − Q(b)| over every pair of load cases, so a
// reversal from −2 to +6 kN counts 8 kN. The zero vector counts as one more case: a range
// measured from zero (the upper value, without the lower-load reduction of the resistance) is
// never less safe than the range above a lower load with that reduction, as for the concrete.
//
// The lower shear shown with the check is the lower end of that range, measured along it
// towards the larger of its two ends: negative when the anchor's shear reverses. The resistance curve is taken without
// a lower load whatever its sign, so no parameter of a curve of load reversal enters the check; the products carry
// none. They are marked as not used (not a number), so that the sheet and the report print a dash rather than a 0.00
// that reads as a value.
#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/Shear.h"

namespace uCalcQuerzug {
using namespace qev;

namespace {
int sign(double v) { return (v > 0) - (v < 0); }
// Candidates of one component of the cyclic limits, as the fatigue distribution takes them.
int candidates(double a, double b) {
  if (a == 0 && b == 0) return 1;
  if (a != 0 && b != 0 && sign(a) != sign(b)) return 3;
  if (a != 0 && b != 0 && a == b) return 1;
  return 2;
}
}  // namespace

void setDynaSteelShearRange(int DNr, int Art) {
  DesignState& S = state();
  const int n = S.dbdub[S.dub_pic].recduebanz;
  if (n > maxDuebel) throwRange(n, 0, maxDuebel, "anchor count");
  const int faelle = candidates(S.FEdmin[2], S.FEdmax[2]) * candidates(S.FEdmin[3], S.FEdmax[3]) *
                     candidates(S.FEdmin[6], S.FEdmax[6]);
  double groesst = 0, unten = 0;
  int anker = 0;
  for (int j = 1; j <= n; ++j) {
    // The range r from the lower end lo to the upper end, both measured along the range.
    double r = 0, lo = 0;
    for (int a = 1; a <= faelle; ++a) {
      const auto& qa = S.var_DuebeldQi[DNr][a][j];
      const double fromZero = std::hypot(qa[1], qa[2]);
      if (fromZero > r) r = fromZero, lo = 0;
      for (int b = a + 1; b <= faelle; ++b) {
        const auto& qb = S.var_DuebeldQi[DNr][b][j];
        const double dx = qa[1] - qb[1], dy = qa[2] - qb[2], d = std::hypot(dx, dy);
        if (!(d > r)) continue;
        // Measured towards the larger of the two shears: the smaller one is the lower end.
        const bool aGroesser = fromZero >= std::hypot(qb[1], qb[2]);
        const double kx = aGroesser ? qb[1] : qa[1], ky = aGroesser ? qb[2] : qa[2], w = aGroesser ? 1 : -1;
        r = d;
        lo = w * (kx * dx + ky * dy) / d;
      }
    }
    if (anker == 0 || r > groesst) groesst = r, unten = lo, anker = j;
  }
  S.var_Vhsd[DNr][Art] = groesst;
  S.var_dVhEd[DNr][Art] = groesst;
  S.var_maxDuebNrV[DNr][Art] = anker;
  // Rounding noise of an end at zero is no reversal.
  S.var_VhElod[DNr][Art] = std::fabs(unten) < 1e-9 ? 0.0 : unten;
  constexpr double nichtGenutzt = std::numeric_limits<double>::quiet_NaN();
  for (int k = 0; k <= 3; ++k)
    S.dVfix[DNr][k] = S.dDelta[DNr][k] = S.dBeta[DNr][k] = S.dRadius[DNr][k] = S.xNull[DNr][k] = nichtGenutzt;
}

}  // namespace uCalcQuerzug
