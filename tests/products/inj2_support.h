#pragma once
// What the per-size dispatcher does around a product procedure, for the tests of the
// injection, capsule and masonry procedures: a freshly chosen type (the state reset), the
// defaults of the slot before the call and the seismic minimum depth after it.
#include <gtest/gtest.h>

#include <string>

#include "products/Registry.h"
#include "state/MasonryUnits.h"
#include "state/uVar.h"

namespace inj2test {

inline qev::DesignState& S() { return qev::state(); }

// A type just chosen: the state as at program start, the unit table, product slotted holes,
// cracked C20/25 under the newer method.
inline void chooseType(int code, int sizes) {
  qev::resetStateForTests();
  uSteuerung::setdbMW();
  qev::DesignState& s = S();
  s.Anker = code;
  s.maxDuebelTyp = sizes;
  s.std_dfl = true;
  s.Gerissen = true;
  s.varCalcMeth = 0;
  s.fckCyl = 20;
  s.fckCube = 25;
  s.selMauerwerk = 1;
}

// p_Daten(i) for a procedure found by its name.
inline void runSlot(const char* proc, int i) {
  qev::DesignState& s = S();
  s.reduz_min_d[i] = s.stand_min_d[i] = s.boolSeisC1[i] = s.boolSeisC2[i] = s.boolSpaltenEAD[i] = false;
  s.hsp[i] = s.boolApproval[i] = s.lintraSize[i] = true;
  s.N0RksSeis[i] = s.DfDurch[i] = s.DfSeis[i] = s.hefmin[i] = s.hefmax[i] = 0;
  for (int f = 1; f <= 4; ++f) s.N0Rkcfi[i][f] = 0;
  s.k6[i] = 0.5;
  s.k7[i] = 1.0;
  s.psi_sus0[i] = 0.6;
  s.autoBohrer[i] = 2;
  s.d0Alt[i] = 0;
  if (i < 0 || i > s.maxDuebelTyp) return;
  qev::products::ProductProc p = qev::products::findProcedure(proc);
  ASSERT_NE(p, nullptr) << proc;
  p(i);
  if (s.hefmineq[i] == 0) s.hefmineq[i] = s.hefmin[i];
}

// Slot 0 first, as the input checks and the design run call them.
inline void runAll(const char* proc) {
  for (int i = 0; i <= S().maxDuebelTyp; ++i) runSlot(proc, i);
}

}  // namespace inj2test
