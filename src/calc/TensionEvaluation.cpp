// The driver of the tension checks in concrete, the governing tension check and the
// interaction of tension and shear.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/CheckReuse.h"
#include "calc/Tension.h"
#include "calc/TensionCommon.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uCalcZug {
using namespace qev;
using namespace intern;
using uSprache::getText;

void AuswertungStatusZug(int DNr, int Art) {
  DesignState& s = state();
  const double p = s.var_StatusNRkp[DNr][Art], c = s.var_StatusNRkc[DNr][Art], sp = s.var_StatusNRksp[DNr][Art];
  // A later check replaces the current value only when strictly larger: on a tie the
  // earlier check (under the older guideline: steel) stays governing.
  double S;
  const bool cannotBeMet = p < 0 || c < 0 || sp < 0;
  if (s.varCalcMeth <= 1) {
    S = p;
    if (S < c) S = c;
    if (S < sp) S = sp;
    // A check that cannot be met fails the verification; the maximum must not hide it.
    if (cannotBeMet) S = -1.0;
  } else {
    const double st = s.var_StatusNRks[DNr][Art];
    S = st;
    bool stahl = true;
    for (double u : {p, c, sp})
      if (S < u) {
        S = u;
        stahl = false;
      }
    if (cannotBeMet || st < 0) {
      S = -1.0;
      stahl = !cannotBeMet;
    }
    s.var_Stahlversagen_zug[DNr][Art] = stahl;
  }
  s.var_SchlechtStatusZug[DNr][Art] = S;
}

void calcZug(int DNr, int Art) {
  DesignState& s = state();
  // 1./2. log head and the loaded anchors
  if (s.boolTestlauf) {
    logLine(" ");
    logLine("--- CalcZug(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art) + " ---");
  }
  const int nAnchors = s.dbdub[s.dub_pic].recduebanz;
  int n = 0;
  for (int i = 1; i <= nAnchors; ++i) {
    if (belastet(s.var_DuebelNi[DNr][Art][i])) ++n;
    if (s.boolTestlauf)
      logLine(" var_DuebelNi[DNr,Art," + IntToStr(i) + "] = " + FloatToStr(s.var_DuebelNi[DNr][Art][i]));
  }

  // 3. seismic reduction factors (EN 1992-4, Table C.6 / TR 045, alpha_seis)
  s.alphaGapN = 1.0;
  s.alSeisNs[DNr] = 1.0;
  if (n < 2) {
    s.alSeisNc[DNr] = 0.85;
    s.alSeisNp[DNr] = 1.0;
    s.alSeisNsp[DNr] = 1.0;
  } else {
    s.alSeisNc[DNr] = 0.75;
    s.alSeisNp[DNr] = 0.85;
    s.alSeisNsp[DNr] = 0.85;
  }

  // 4. bond stress and displacement of seismic category C2
  s.redFactDelNseis[DNr][Art] = 1.0;
  if (s.boolSeisC2[DNr] && Art == artSeismic) {
    if (s.delNseis[DNr] == 0) {
      const double d = s.Mgew[DNr], h = s.hef[DNr];
      if (d > 0 && h > 0) {
        const double area = d * std::numbers::pi * h;
        s.tauEk[DNr][Art] = s.var_NhSd[DNr][Art] / 1.4 * 1000 / area;
        s.tauEd[DNr][Art] = s.var_NhSd[DNr][Art] * 1000 / area;
        s.delNseisEk[DNr] = s.faktorDelNseis[DNr] * s.tauEk[DNr][Art];
        s.delNseisEd[DNr] = s.faktorDelNseis[DNr] * s.tauEd[DNr][Art];
        s.tau[DNr][Art] = s.tauEd[DNr][Art];
        s.delNseis[DNr] = s.delNseisEd[DNr];
        s.delNseisULS[DNr] = s.faktorDelNseisULS[DNr] * s.tauEk[DNr][Art];
      } else {
        nichtBildbar(getText(1209).c_str(), DNr, Art, getText(1234));
      }
    }
    // The tension displacement limit binds where anchors take tension; without tension there is
    // nothing to limit, whatever limit was given.
    if (s.redDisplacement && n > 0 && s.delNseis[DNr] > 0)
      s.redFactDelNseis[DNr][Art] = std::min(1.0, s.deltaNseis / s.delNseis[DNr]);
  }

  // 5.-9. the single checks in their order, then the evaluation
  StatusStahlZug(DNr, Art);
  StatusBetonausbruch(DNr, Art);
  if (s.CM_TR029)
    HerausziehenBetonausbruch(DNr, Art);
  else
    StatusHerausziehen(DNr, Art);
  if (Art < artSeismic || ((Art == artSeismic || Art == artDynDynRepr) && s.Gerissen)) StatusSpalten(DNr, Art);
  AuswertungStatusZug(DNr, Art);
}

void calcInteraktion(int DNr, int Art) {
  DesignState& s = state();
  const double bN = s.var_SchlechtStatusZug[DNr][Art], bV = s.var_SchlechtStatusQuer[DNr][Art];
  const int n = s.dbdub[s.dub_pic].recduebanz;
  if (s.varCalcMeth <= 1) {
    // 1./2. steel, anchor by anchor (EN 1992-4, Table 7.3, (7.54))
    double maxStahl = 0;
    for (int i = 1; i <= std::max(n, 1); ++i) {
      const double sN = s.var_StatusNRksi[DNr][Art][i], sV = s.var_StatusVRksi[DNr][Art][i];
      const int a = (sN > 0 && sV > 0 && Art != artSeismic) ? 2 : 1;
      s.var_alpha_i[DNr][Art][i] = a;
      const double v = reusedPow(sN, a) + reusedPow(sV, a);  // the steel's do not change with the depth
      s.var_StatusInteraktionStahli[DNr][Art][i] = v;
      if (i == 1 || v > maxStahl) maxStahl = v;
    }
    s.var_StatusInteraktionStahl[DNr][Art] = maxStahl;
    if (s.var_SchlechtStatusQuerStahl[DNr][Art] < 0) s.var_StatusInteraktionStahl[DNr][Art] = -1.0;

    // 3. concrete (EN 1992-4, (7.55), (7.56)); a negative utilisation cannot be combined
    const bool formable = bN >= 0 && bV >= 0;
    if (formable) {
      s.var_StatusInteraktion[DNr][Art] = bV + bN;
      if (Art != artSeismic) {
        s.var_alpha[DNr][Art] = 1.5;
        s.var_StatusInteraktion2[DNr][Art] = std::pow(bV, 1.5) + std::pow(bN, 1.5);
      }
    } else {
      s.var_StatusInteraktion[DNr][Art] = -1.0;
      s.var_StatusInteraktion2[DNr][Art] = -1.0;
    }

    // 4. largest value
    double& mx = s.var_MaxInteraktion[DNr][Art];
    mx = s.var_StatusInteraktionStahl[DNr][Art];
    if (mx < s.var_StatusVRks2[DNr][Art]) mx = s.var_StatusVRks2[DNr][Art];
    if (!formable) {
      mx = -1.0;
    } else if (Art != artSeismic) {
      const double X = std::min(s.var_StatusInteraktion2[DNr][Art], s.var_StatusInteraktion[DNr][Art] / 1.2);
      if (X > mx) mx = X;
    } else if (s.var_StatusInteraktion[DNr][Art] > mx) {
      mx = s.var_StatusInteraktion[DNr][Art];
    }

    if (s.boolTestlauf) {
      logLine(" ");
      logLine("--- calcInteraktionEC(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art) + " ---");
      logVal("var_StatusInteraktionStahl", DNr, Art, s.var_StatusInteraktionStahl[DNr][Art]);
      for (int i = 1; i <= n; ++i)
        logLine("  var_StatusInteraktionStahli[DNr,Art,Dübel" + IntToStr(i) +
                "] = " + FloatToStr(s.var_StatusInteraktionStahli[DNr][Art][i]));
      logVal("var_SchlechtStatusZug", DNr, Art, bN);
      logVal("var_SchlechtStatusQuer", DNr, Art, bV);
      logVal("var_StatusInteraktion", DNr, Art, s.var_StatusInteraktion[DNr][Art]);
      logVal("var_StatusInteraktion2", DNr, Art, s.var_StatusInteraktion2[DNr][Art]);
      logVal("var_MaxInteraktion", DNr, Art, mx);
    }
    return;
  }

  // Older guideline and masonry (ETAG 001 Annex C, 5.2.4; EOTA TR 029, 5.2.4)
  if (bV < 0 || bN < 0) {
    s.var_StatusInteraktion[DNr][Art] = -1.0;
    s.var_StatusInteraktion2[DNr][Art] = -1.0;
    s.var_MaxInteraktion[DNr][Art] = -1.0;
  } else {
    s.var_StatusInteraktion[DNr][Art] = bV + bN;
    if (Art != artSeismic && !s.CM_MW) {
      const double a = (s.var_Stahlversagen_zug[DNr][Art] && s.var_Stahlversagen_Quer[DNr][Art]) ? 2.0 : 1.5;
      s.var_alpha[DNr][Art] = a;
      s.var_StatusInteraktion2[DNr][Art] = std::pow(bV, a) + std::pow(bN, a);
    }
  }
  if (s.boolTestlauf) {
    logLine(" ");
    logLine("--- calcInteraktion(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art) + " ---");
    logVal("var_SchlechtStatusZug", DNr, Art, bN);
    logVal("var_SchlechtStatusQuer", DNr, Art, bV);
    logVal("var_StatusInteraktion", DNr, Art, s.var_StatusInteraktion[DNr][Art]);
    logVal("var_StatusInteraktion2", DNr, Art, s.var_StatusInteraktion2[DNr][Art]);
  }
}

void calcDynaInteraktion(int DNr, int Art) {
  DesignState& s = state();
  // 1. concrete in tension
  const double c = s.var_StatusNRkc[DNr][Art], sp = s.var_StatusNRksp[DNr][Art];
  s.SchlechtStatusdNRkc[DNr] = (c < 0 || sp < 0) ? -1.0 : std::max(c, sp);
  // 2. concrete in shear: pry-out and the governing edge in its governing direction
  const int e = s.var_Schlecht_Rand[DNr][Art];
  const double cp = s.var_StatusVRkcpDyn[DNr][Art][0][0];
  // An edge whose governing direction was never found (no fatigue edge check ran) adds nothing.
  const int dir = e != 0 ? s.var_massgRichtg[DNr][Art][e] : 0;
  // A refused check (negative) refuses the concrete in shear whatever the other one holds.
  double dVc = cp;
  if (e != 0 && dir != 0) {
    const double edge = s.var_StatusVRkcDyn[DNr][Art][e][dir];
    dVc = (cp < 0 || edge < 0) ? -1.0 : std::max(cp, edge);
  }
  s.SchlechtStatusdVRkc[DNr] = dVc < 0 ? -1.0 : dVc;
  // 3. concrete interaction (EN 1992-4, (7.112))
  const double dN = s.SchlechtStatusdNRkc[DNr], dV = s.SchlechtStatusdVRkc[DNr];
  if (dN < 0 || dV < 0)
    s.status_dyn_beton[DNr] = -1.0;
  else if (dN == 0 || dV == 0)
    s.status_dyn_beton[DNr] = dN + dV;
  else
    s.status_dyn_beton[DNr] = std::pow(dN, 1.5) + std::pow(dV, 1.5);
  // 4. steel interaction with the product's exponent (EN 1992-4, (7.111))
  const double sN = s.var_StatusNRks[DNr][Art], sV = s.var_StatusVRks[DNr][Art];
  const double a = s.alphaDynStahl[DNr].raw() / 10000.0;
  if (sN < 0 || sV < 0) {
    s.status_dyn_stahl[DNr] = -1.0;
  } else if (sN == 0 || sV == 0) {
    s.status_dyn_stahl[DNr] = sN + sV;
  } else if (!(a > 0)) {
    nichtBildbar(getText(1210).c_str(), DNr, Art, getText(1235));
    s.status_dyn_stahl[DNr] = -1.0;
  } else {
    s.status_dyn_stahl[DNr] = std::pow(sN, a) + std::pow(sV, a);
  }
  if (s.boolTestlauf) {
    logLine(" ");
    logLine("--- calcDynaInteraktion(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art) + " ---");
    logLine("  SchlechtStatusdNRkc[DNr] = " + FloatToStr(s.SchlechtStatusdNRkc[DNr]));
    logLine("  SchlechtStatusdVRkc[DNr] = " + FloatToStr(s.SchlechtStatusdVRkc[DNr]));
    logLine("  status_dyn_beton[DNr]] = " + FloatToStr(s.status_dyn_beton[DNr]));
    logVal("var_StatusNRks", DNr, Art, sN);
    logVal("var_StatusVRks", DNr, Art, sV);
    logLine("  status_dyn_stahl[DNr] = " + FloatToStr(s.status_dyn_stahl[DNr]));
  }
}

}  // namespace uCalcZug
