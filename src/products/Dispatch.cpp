#include "products/Dispatch.h"

#include <algorithm>
#include <string>

#include "platform/TestHooks.h"
#include "state/DesignState.h"
#include "state/Errors.h"

namespace qev::products {

const char* procedureNameFor(int code) {
  const auto& e = dispatchEntries();
  const auto it = std::lower_bound(e.begin(), e.end(), code, [](const DispatchEntry& d, int c) { return d.code < c; });
  return it != e.end() && it->code == code ? it->proc : nullptr;
}

ProductProc lookupProcedure(std::string_view name) {
  const auto& own = testHooks().procedures;
  const auto it = own.find(name);
  if (it != own.end()) return it->second;
  return findProcedure(name);
}

ProductProc procedureFor(int code) {
  const auto& e = dispatchEntries();
  const auto it = std::lower_bound(e.begin(), e.end(), code, [](const DispatchEntry& d, int c) { return d.code < c; });
  if (it == e.end() || it->code != code) return nullptr;
  // A test's own procedure goes by its name; otherwise the registry's, found once per code:
  // p_Daten runs at every depth of the embedment searches.
  if (!testHooks().procedures.empty()) return lookupProcedure(it->proc);
  static const std::vector<ProductProc> registered = [&e] {
    std::vector<ProductProc> r;
    r.reserve(e.size());
    for (const DispatchEntry& d : e) r.push_back(findProcedure(d.proc));
    return r;
  }();
  return registered[static_cast<std::size_t>(it - e.begin())];
}

}  // namespace qev::products

namespace uDaten {

void p_Daten(int DNr) {
  // Refused before any write, so a bad slot cannot leave a half-reset size behind.
  if (DNr < 0 || DNr > 30) qev::throwRange(DNr, 0, 30, "p_Daten size slot");
  auto& s = qev::state();
  s.reduz_min_d[DNr] = false;
  s.stand_min_d[DNr] = false;
  s.boolSeisC1[DNr] = false;
  s.boolSeisC2[DNr] = false;
  s.N0RksSeis[DNr] = 0.0;
  s.hsp[DNr] = true;
  s.boolApproval[DNr] = true;
  s.lintraSize[DNr] = true;
  s.k6[DNr] = 0.5;
  s.k7[DNr] = 1.0;
  s.DfDurch[DNr] = 0.0;
  s.DfSeis[DNr] = 0.0;
  s.psi_sus0[DNr] = 0.6;
  s.autoBohrer[DNr] = 2;
  s.d0Alt[DNr] = 0;
  s.hefmin[DNr] = 0.0;
  s.hefmax[DNr] = 0.0;
  s.boolSpaltenEAD[DNr] = false;
  // Sizes whose fire values or bending resistance the product data cannot give say so
  // themselves; every other size has them.
  s.ohneBrandwerte[DNr] = false;
  s.ohneM0Rks[DNr] = false;
  for (int f = 1; f <= 4; ++f) s.N0Rkcfi[DNr][f] = 0.0;
  // Not left over from an earlier type: the seismic minimum depth follows hefmin again below
  // unless the procedure writes it, and psi_c is neutral until a factor table writes it.
  s.hefmineq[DNr] = 0.0;
  s.PsiC[DNr] = 1.0;

  if (DNr > s.maxDuebelTyp) return;

  if (auto proc = qev::products::procedureFor(s.Anker)) proc(DNr);

  if (s.hefmineq[DNr] == 0.0) s.hefmineq[DNr] = s.hefmin[DNr];
}

}  // namespace uDaten
