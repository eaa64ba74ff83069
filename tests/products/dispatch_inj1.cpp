#include "dispatch_inj1.h"

#include <stdexcept>

#include "products/Registry.h"
#include "state/uVar.h"

namespace qev::test {

std::string inj1ProcedureFor(int code) {
  auto in = [code](int from, int to) { return code >= from && code <= to && code % 100 == 0; };
  if (in(44000, 44400) || code == 45000 || code == 46000 || in(54000, 54400) || code == 55000 || code == 56000)
    return "p_DORVET";
  if (in(64000, 64300)) return "p_DORVET_rec";
  if (code == 47000 || code == 47100 || code == 57000 || code == 57100) return "p_DORVETBst";
  if (code == 64400) return "p_DORVETBst_rec";
  if (in(75100, 75400) || in(76100, 76400)) return "p_DORVET_IG";
  if (in(77100, 77400) || in(78100, 78400)) return "p_DORVET_IG_var";
  if (in(66000, 66400) || code == 66700) return "p_DORVOXplus";
  if (code == 66500 || code == 66600) return "p_DORVOXplusBst";
  if (in(74100, 74400)) return "p_DORVOXplusIG";
  if (in(79100, 79400)) return "p_DORVOXplusIG_var";
  return "";
}

void selectInj1Type(int code, int sizes) {
  state().Anker = code;
  state().maxDuebelTyp = sizes;
}

void dispatchInj1(int i) {
  auto& s = state();
  s.reduz_min_d[i] = false;
  s.stand_min_d[i] = false;
  s.boolSeisC1[i] = false;
  s.boolSeisC2[i] = false;
  s.N0RksSeis[i] = 0.0;
  s.hsp[i] = true;
  s.boolApproval[i] = true;
  s.lintraSize[i] = true;
  s.k6[i] = 0.5;
  s.k7[i] = 1.0;
  s.DfDurch[i] = 0.0;
  s.DfSeis[i] = 0.0;
  s.psi_sus0[i] = 0.6;
  s.autoBohrer[i] = 2;
  s.d0Alt[i] = 0;
  s.hefmin[i] = 0.0;
  s.hefmax[i] = 0.0;
  s.boolSpaltenEAD[i] = false;
  for (int k = 1; k <= 4; ++k) s.N0Rkcfi[i][k] = 0.0;
  if (i > s.maxDuebelTyp) return;
  const std::string name = inj1ProcedureFor(s.Anker);
  if (!name.empty()) {
    auto proc = products::findProcedure(name);
    if (proc == nullptr) throw std::logic_error("no procedure " + name);
    proc(i);
  }
  if (s.hefmineq[i] == 0.0) s.hefmineq[i] = s.hefmin[i];
}

}  // namespace qev::test
