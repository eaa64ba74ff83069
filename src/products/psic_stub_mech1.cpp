// TEMPORARY STAND-IN: the concrete-strength factors that the drop-in, wedge, cone-model
// bonded and screw procedures call, so that their tests run on real factors before the
// catalogue's own factor tables are merged. Delete this file at merge; the catalogue's
// implementation replaces it.
#include <cmath>

#include "catalogue/uFaktoren.h"

namespace uKatalog {
namespace {

// Strength and reference of the procedures that follow the design method.
void byMethod(double& f, double& ref) {
  const DesignState& s = state();
  if (s.varCalcMeth <= 1) {
    f = s.fckCyl;
    ref = 20;
  } else {
    f = s.fckCube;
    ref = 25;
  }
}

void powerByMethod(int DNR, double e) {
  double f, ref;
  byMethod(f, ref);
  state().PsiC[DNR] = f == ref ? 1.0 : std::pow(f / ref, e);
}

// Cylinder-strength power law with one exponent per size 1..n; other sizes get nothing
// unless the class is C20/25.
template <int N>
void powerBySize(int DNR, const Arr<double, 1, N>& cracked, const Arr<double, 1, N>& uncracked) {
  DesignState& s = state();
  if (s.fckCyl == 20) {
    s.PsiC[DNR] = 1.0;
    return;
  }
  if (DNR < 1 || DNR > N) return;
  const double e = s.Gerissen ? cracked[DNR] : uncracked[DNR];
  s.PsiC[DNR] = std::pow(s.fckCyl / 20.0, e);
}

}  // namespace

void p_PsiC_3(int DNR) { state().PsiC[DNR] = 1.0; }
void p_PsiC_10(int DNR) { powerByMethod(DNR, 0.5); }
void p_PsiC_11(int DNR) { powerByMethod(DNR, DNR == 3 ? 0.3 : 0.5); }
void p_PsiC_11a(int DNR) { powerByMethod(DNR, DNR == 5 ? 0.3 : 0.5); }

void p_PsiC_12(int DNR) {
  powerBySize<4>(DNR, {0.439, 0.265, 0.5, 0.339}, {0.489, 0.448, 0.5, 0.203});
}
void p_PsiC_13(int DNR) {
  powerBySize<4>(DNR, {0.488, 0.5, 0.435, 0.35}, {0.24, 0.364, 0.213, 0.196});
}
void p_PsiC_18(int DNR) {
  powerBySize<8>(DNR, {0.35, 0.5, 0.5, 0.5, 0.5, 0.5, 0.39, 0.39}, {0.5, 0.38, 0.5, 0.5, 0.3, 0.5, 0.5, 0.5});
}

}  // namespace uKatalog
