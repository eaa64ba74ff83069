// TEMPORARY STAND-IN, removed at merge: the real procedure belongs to the input-check share
// of the design run. It is written to the same rule so that the admissibility tests can run.
#include "run/MinGeometryValues.h"
#include "state/uVar.h"

namespace uCalculation {

void p_Get_min_Geometrie_Werte(int DNR) {
  auto& s = qev::state();
  if (!s.Gerissen || s.propDruckzone) {
    s.min_a[DNR] = s.s_min_u[DNR];
    s.min_ar[DNR] = s.c_min_u[DNR];
    s.ar_min_a[DNR] = s.c_u[DNR];
    s.a_min_ar[DNR] = s.s_u[DNR];
  } else {
    s.min_a[DNR] = s.s_min_g[DNR];
    s.min_ar[DNR] = s.c_min_g[DNR];
    s.ar_min_a[DNR] = s.c_g[DNR];
    s.a_min_ar[DNR] = s.s_g[DNR];
  }
}

}  // namespace uCalculation
