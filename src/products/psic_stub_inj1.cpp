// TEMPORARY STAND-IN, see psic_stub_inj1.h.
#include "products/psic_stub_inj1.h"

#include "state/uVar.h"

namespace uFaktoren {

void p_PsiC_6(int DNR) {
  using qev::state;
  auto& s = state();
  // Cylinder strengths under the newer method, cube strengths otherwise: same factor per class.
  const bool cylinder = s.varCalcMeth == 0 || s.varCalcMeth == 1;
  const int f = cylinder ? s.fckCyl : s.fckCube;
  static constexpr int cyl[] = {20, 25, 30, 35, 40, 45, 50};
  static constexpr int cube[] = {25, 30, 37, 45, 50, 55, 60};
  static constexpr double psi[] = {1.00, 1.02, 1.04, 1.07, 1.08, 1.09, 1.10};
  for (int k = 0; k < 7; ++k)
    if (f == (cylinder ? cyl[k] : cube[k])) {
      s.PsiC[DNR] = psi[k];
      return;
    }
}

}  // namespace uFaktoren
