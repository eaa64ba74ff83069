#include "products/inj2_bond.h"

#include <algorithm>

namespace qev::products::inj2 {

void derivedGeometry(int i, int autoBohrer) {
  DesignState& s = S();
  s.DfL[i] = s.std_dfl ? 2.5 * s.Mgew[i] : s.user_dfl;
  s.dA[i] = s.Mgew[i];
  s.min_Df = s.Df[0];
  s.min_dfl = s.DfL[0];
  s.autoBohrer[i] = autoBohrer;
}

void embedVariable(int i) {
  DesignState& s = S();
  if (s.festhef)
    s.hef[i] = s.user_hef;
  else if (s.hef[i] == 0)
    s.hef[i] = s.hefmin[i];
  s.h1[i] = s.hef[i];
}

void minThicknessVariable(int i, int lastSmall) {
  DesignState& s = S();
  if (i <= lastSmall) {
    s.min_d[i] = std::max(s.hef[i] + 30, 100.0);
    s.min_d_varhef[i] = std::max(s.hef[i] + 31, 100.0);
  } else {
    s.min_d[i] = 2 * s.d0[i] + std::max(s.hef[i], s.hefmin[i]);
    s.min_d_varhef[i] = s.min_d[i] + 1;
  }
}

void copyUncracked(int i) {
  DesignState& s = S();
  s.s_min_u[i] = s.s_min_g[i];
  s.c_u[i] = s.c_g[i];
  s.c_min_u[i] = s.c_min_g[i];
  s.s_u[i] = s.s_g[i];
}

void concreteTensionFactor(int i, double g) {
  DesignState& s = S();
  s.gammaMcz[i] = g;
  s.gammaMpz[i] = g;
  s.gammaMspz[i] = g;
}

void shearValues(int i, double wlf) {
  DesignState& s = S();
  s.k_Lastab[i] = 2.0;
  s.gammaMcpq[i] = 1.5;
  s.wlf[i] = wlf;
  s.gammaMcq[i] = 1.5;
}

int dorvilTempClass() {
  switch (S().tempbereich) {
    case 0:
    case 1: return 0;
    case 2: return 1;
    default: return 2;
  }
}

}  // namespace qev::products::inj2

namespace qev::products::inj2 {
void sleeveSteelFactors(int i, int last) {
  DesignState& s = S();
  const int c = s.Anker;
  const bool stainless = c == 72300 || c == 72400 || c == 80300 || c == 80400 || c == 83300 || c == 83400 ||
                         c == 84300 || c == 84400;
  double z = 1.5, q = 1.25;
  if (stainless) {
    z = i == last ? 2.86 : 1.87;
    q = i == last ? 2.38 : 1.56;
  }
  s.gammaMsz[i] = z;
  s.gammaMsq[i] = q;
  s.gammaMsm[i] = q;
}
}  // namespace qev::products::inj2
