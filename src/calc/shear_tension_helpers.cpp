// USED UNTIL THE TENSION MODULE LANDS: these are the tension side's routines under their own
// names; when the tension module is merged, delete this file and shear_tension_helpers.h.
#include "calc/shear_tension_helpers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "state/Numbers.h"

namespace uCalcZug {

double fsmax(double scr) {
  const DesignState& S = state();
  double r = 0;
  for (double s : {S.sx1, S.sx2, S.sy1, S.sy2})
    if (s > 0) r = std::min(std::max(r, s), scr);
  return r;
}

double fPsi_reN(double hef) {
  const DesignState& S = state();
  if (S.varCalcMeth <= 1 && hef >= 100) return 1.0;
  if (S.but_beweinfluss == 1) return 1.0;
  return std::min(1.0, 0.5 + hef / 200.0);
}

float fPsi_gNp(float s, float Psi, float scr) {
  const float v = Psi - std::sqrt(s / scr) * (Psi - 1.0f);
  return std::max(1.0f, v);
}

void StatusStahlZug(int DNr, int Art) {
  DesignState& S = state();
  S.var_gammaMsz[DNr][Art] = S.checkMehrfach ? S.gammaM[DNr].toDouble() : S.gammaMsz[DNr].toDouble();
  switch (Art) {
    case 1:
    case 2:
      S.var_NRks[DNr][Art] = S.checkMehrfach ? S.F0Rk[DNr] : S.NRks[DNr];
      break;
    case 4:
    case 5:
      throw std::logic_error("StatusStahlZug: nuclear-plant and seismic kinds need the tension module");
    case 7:
    case 8:
    case 9:
    case 10:
      S.var_NRks[DNr][Art] = S.checkMehrfach ? S.F0Rkfi[DNr][Art - 6] : S.NRksfi[DNr][Art - 6];
      S.var_gammaMsz[DNr][Art] = 1.0;
      break;
    default:
      break;
  }
  const double NRks = S.var_NRks[DNr][Art];
  if (NRks == 0) {
    S.var_StatusNRks[DNr][Art] = 0;
  } else {
    S.var_NRds[DNr][Art] = NRks / S.var_gammaMsz[DNr][Art];
    S.var_StatusNRks[DNr][Art] = S.var_NhSd[DNr][Art] / S.var_NRds[DNr][Art];
  }
  if (S.varCalcMeth <= 1) {
    S.var_NRds[DNr][Art] = NRks / S.var_gammaMsz[DNr][Art];
    const recdub& dub = S.dbdub[S.dub_pic];
    for (int i = 1; i <= dub.recduebanz; ++i)
      S.var_StatusNRksi[DNr][Art][i] = NRks == 0 ? 0 : std::fabs(S.var_DuebelNi[DNr][Art][i]) / S.var_NRds[DNr][Art];
  }
  if (S.boolTestlauf) {
    auto& L = S.varTestlaufListe;
    L.push_back("StatusStahlZug(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art));
    L.push_back("  var_NhSd[DNr,Art] = " + FloatToStr(S.var_NhSd[DNr][Art]));
    L.push_back("  var_NRds[DNr,Art] = " + FloatToStr(S.var_NRds[DNr][Art]));
    L.push_back("  var_StatusNRks[DNr,Art] = " + FloatToStr(S.var_StatusNRks[DNr][Art]));
    if (S.varCalcMeth <= 1)
      for (int i = 1; i <= S.dbdub[S.dub_pic].recduebanz; ++i)
        L.push_back("    var_StatusNRksi[DNr,Art," + IntToStr(i) + "] = " + FloatToStr(S.var_StatusNRksi[DNr][Art][i]));
  }
}

}  // namespace uCalcZug
