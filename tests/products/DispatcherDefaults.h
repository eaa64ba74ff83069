#pragma once
// What the per-size dispatcher does around a product data procedure: the slot's defaults
// before the call, the bound on the size, and the seismic minimum depth after it.
#include <stdexcept>
#include <string>

#include "products/Registry.h"
#include "state/uVar.h"

namespace qev::test {

inline void setSlotDefaults(int i) {
  DesignState& s = state();
  s.reduz_min_d[i] = false;
  s.stand_min_d[i] = false;
  s.boolSeisC1[i] = false;
  s.boolSeisC2[i] = false;
  s.N0RksSeis[i] = 0;
  s.hsp[i] = true;
  s.boolApproval[i] = true;
  s.lintraSize[i] = true;
  s.k6[i] = 0.5;
  s.k7[i] = 1.0;
  s.DfDurch[i] = 0;
  s.DfSeis[i] = 0;
  s.psi_sus0[i] = 0.6;
  s.autoBohrer[i] = 2;
  s.d0Alt[i] = 0;
  s.hefmin[i] = 0;
  s.hefmax[i] = 0;
  s.boolSpaltenEAD[i] = false;
  for (int k = 1; k <= 4; ++k) s.N0Rkcfi[i][k] = 0;
}

// Fills slot i of the loaded type (Anker, maxDuebelTyp set by the test) with the named
// procedure, as the dispatcher would.
inline void fillSlot(const std::string& proc, int i) {
  const products::ProductProc p = products::findProcedure(proc);
  if (!p) throw std::logic_error("no product data procedure " + proc);
  DesignState& s = state();
  setSlotDefaults(i);
  if (i < 0 || i > s.maxDuebelTyp) return;
  p(i);
  if (s.hefmineq[i] == 0.0) s.hefmineq[i] = s.hefmin[i];
}

// Slot 0 first (it holds the product-wide clearance hole), then size i.
inline void fillSize(const std::string& proc, int i) {
  fillSlot(proc, 0);
  if (i != 0) fillSlot(proc, i);
}

}  // namespace qev::test
