// Fatigue of concrete edge failure under cyclic shear (kind of action 3), per edge, anchor row
// and direction, in the two senses of the cyclic shear at that edge.
//
// Reading (EN 1992-4, 8.4 and Table 8.1; EOTA TR 061, 2.2; the older guideline's angle rule,
// ETAG 001 Annex C, 5.2.3.4 (e)):
//  - Sense plus (c+): the component towards the edge, together with the parallel component in
//    direction r (1: the positive axis along the edge, 2: the negative one), as one action at
//    the angle alpha_V with psi_alpha,V and psi_ec,V as in the static check (e_V measured
//    along the edge: the moment of the components towards it over their sum).
//  - Sense minus (c-): the component away from the edge, at alpha_V = 90 degrees with the
//    method's psi_alpha,V there (psiAlphaAway: 2.0 after EN 1992-4, 2.5 after the older
//    guideline, as the static check takes a load away from the edge) and e_V = 0. The report's
//    fixed 2.5 would overstate the resistance by a quarter under EN 1992-4.
//  - The parallel component is counted once (in c+); the three shares add up linearly,
//    beta_V,c = beta_V,c+ + beta_V,c- + beta_V,cp (the pry-out share away from the edge), which
//    is never below the vector interaction of the same components.
//  - Delta V_Rd,c,0,n = eta_k,c,V,fat,n · V_Rk,c / gamma_M,c,fat with V_Rk,c from the rows of the
//    static check (the capped l_f included); the ranges are measured from zero (the upper
//    values), see ShearPryoutFatigue.cpp for why that is never less safe than the lower-load
//    reduction.
//  - A row's share in c+ gathers the components towards the edge of the anchors behind it
//    (holes with clearance, as the static check), unless the annular gap is filled under the
//    newer distribution; where it gathers, the row under its own anchors' components is
//    verified too and the more unfavourable governs. The c- share and the parallel share are
//    the row's own anchors'.
//  - An edge at c1 >= max(10 h_ef, 60 d_nom) needs no check, under every method.
#include <algorithm>
#include <cmath>

#include "calc/Shear.h"
#include "calc/TensionCommon.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uCalcQuerzug {
using namespace qev;

namespace {
constexpr double kPi = 3.14159265358979323846;

double edgeDistance(int e) {
  const DesignState& S = state();
  switch (e) {
    case 1:
      return S.cx2;
    case 2:
      return S.cy1;
    case 3:
      return S.cx1;
    default:
      return S.cy2;
  }
}

double utilisation(double V, double Rd) {
  if (!(V > 0)) return 0.0;
  if (!(Rd > 0) || !std::isfinite(Rd)) return kDynRefused;
  return V / Rd;
}

// Sum of utilisations where any refused one refuses the sum.
double plus(double a, double b) { return (a < 0 || b < 0) ? kDynRefused : a + b; }

// The larger utilisation; a refused one governs.
bool worse(double cand, double cur) {
  if (cur < 0) return false;
  return cand < 0 || cand > cur;
}

// Largest components of one anchor over the load cases, seen from edge e.
struct Parts {
  double towards = 0, away = 0, parPos = 0, parNeg = 0;
};
Parts partsOf(int DNr, int Art, int j, int e) {
  const DesignState& S = state();
  const int ni = (e == 1 || e == 3) ? 1 : 2, pi = 3 - ni;
  const double lo = S.minQi[DNr][Art][j][ni], hi = S.maxQi[DNr][Art][j][ni];
  Parts p;
  const double pos = std::max(hi, 0.0), neg = std::fabs(std::min(lo, 0.0));
  // Edges 1 (cx2) and 2 (cy1) are loaded by positive components, 3 and 4 by negative ones.
  p.towards = (e == 1 || e == 2) ? pos : neg;
  p.away = (e == 1 || e == 2) ? neg : pos;
  p.parPos = std::max(S.maxQi[DNr][Art][j][pi], 0.0);
  p.parNeg = std::fabs(std::min(S.minQi[DNr][Art][j][pi], 0.0));
  return p;
}

void clearEdge(int DNr, int Art, int e) {
  DesignState& S = state();
  for (int eb = 0; eb <= 3; ++eb)
    for (int r = 0; r <= 2; ++r) {
      S.var_V_cplus_sd[DNr][Art][e][eb][r] = S.var_V_cminus_sd[DNr][Art][e][eb][r] = 0;
      S.var_VRkcplus[DNr][Art][e][eb][r] = S.var_VRkcminus[DNr][Art][e][eb][r] = 0;
      S.var_VRdcplus[DNr][Art][e][eb][r] = S.var_VRdcminus[DNr][Art][e][eb][r] = 0;
      S.var_Psi_AlphaV_dyn[DNr][Art][e][eb][r] = S.var_Psi_ecV_dyn[DNr][Art][e][eb][r] = 0;
      S.var_alphaV_dyn[DNr][Art][e][eb][r] = S.var_ev_dyn[DNr][Art][e][eb][r] = 0;
    }
  for (int r = 1; r <= 2; ++r) {
    S.var_StatusVRkCplus[DNr][Art][e][r] = S.var_StatusVRkCminus[DNr][Art][e][r] = 0;
    S.var_StatusVRkcDyn[DNr][Art][e][r] = 0;
    S.var_maxEbeneRandCplus[DNr][Art][e][r] = S.var_maxEbeneRandCminus[DNr][Art][e][r] = 0;
  }
  S.var_massgRichtg[DNr][Art][e] = 0;
}
}  // namespace

double psiAlphaAway() { return 1.0 / psiAlphaFactor(); }

void calcDynaBetonkante(int DNr, int Art) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  const int n = dub.recduebanz;
  if (n > maxDuebel) throwRange(n, 0, maxDuebel, "anchor count");
  for (int e = 0; e <= 4; ++e) clearEdge(DNr, Art, e);
  S.var_Schlecht_Rand[DNr][Art] = 0;
  if (S.RandTyp == 0) return;

  const double f = psiAlphaFactor();
  const double eta = S.nfatV[DNr][S.nZyklen];
  const double gam = Art <= 6 ? S.gammaMcq[DNr].toDouble() : 1.0;
  S.var_gammaMcq[DNr][Art] = gam;
  const double fern = std::max(10.0 * S.hef[DNr], 60.0 * S.dnom[DNr]);
  const bool sammeln = !((S.propQuerlastverteilung || S.varCalcMeth == 1) && S.boolRingspalt);
  setHebelarme(0, 0);
  bool refused = false;
  int schlecht = 0;
  double schlechtWert = 0;

  for (int e = 1; e <= 4; ++e) {
    const double c = edgeDistance(e);
    if (!(c > 0) || c >= fern) continue;
    // The rows' resistances of this edge as the static check forms them for this kind.
    Betonkantenbruch(DNr, Art, e);
    const bool xNormal = e == 1 || e == 3;
    Arr<Parts, 1, 6> parts;
    Arr<int, 1, 6> row;
    Arr<double, 1, 6> along;  // position of the anchor along the edge
    for (int j = 1; j <= n; ++j) {
      const int p = dub.recdubpos[j];
      row[j] = rowOfCell(e, p);
      parts[j] = partsOf(DNr, Art, j, e);
      along[j] = p >= 1 && p <= 9 ? (xNormal ? S.hebelPosEbeneY[p] : S.hebelPosEbeneX[p]) : 0.0;
    }
    Arr<double, 1, 2> uPlus{}, uMinus{};
    Arr<int, 1, 2> ebPlus{}, ebMinus{};
    for (int eb = 1; eb <= 3; ++eb) {
      int m = 0;
      double mitte = 0, away = 0;
      Arr<double, 1, 2> par{};
      for (int j = 1; j <= n; ++j) {
        if (row[j] != eb) continue;
        ++m;
        mitte += along[j];
        away += parts[j].away;
        par[1] += parts[j].parPos;
        par[2] += parts[j].parNeg;
      }
      if (m == 0) continue;  // no anchor in this row: nothing acts on it
      mitte /= m;
      // [0]: the row gathering the components towards the edge of the anchors behind it (where
      // it gathers), [1]: the row under its own anchors' alone; the more unfavourable governs,
      // as gathering can pull e_V towards the row's centre.
      double towards[2] = {0, 0}, lever[2] = {0, 0};
      for (int j = 1; j <= n; ++j) {
        if (row[j] == 0 || row[j] < eb) continue;
        for (int w = 0; w < 2; ++w) {
          if (row[j] > eb && (w == 1 || !sammeln)) continue;
          towards[w] += parts[j].towards;
          lever[w] += parts[j].towards * (along[j] - mitte);
        }
      }
      const double A0 = S.var_A0cV[DNr][Art][e][eb];
      const double base = A0 > 0 ? S.var_V0Rkc[DNr][Art][e][eb] * S.var_AcV[DNr][Art][e][eb] / A0 *
                                       S.var_Psi_sV[DNr][Art][e][eb] * S.var_Psi_hV[DNr][Art][e][eb] *
                                       S.var_Psi_reV[DNr][Art] * S.var_psiTorsion[DNr][Art][e] * S.alphaH[DNr][Art]
                                 : 0.0;
      const double c1 = S.Rand_c1[DNr][e][eb];
      for (int r = 1; r <= 2; ++r) {
        struct Plus {
          double V, alpha, ev, psiA, psiE, VRk, VRd, u;
        };
        auto plusShare = [&](int w) {
          Plus p{};
          p.V = std::hypot(towards[w], par[r]);
          p.alpha = towards[w] == 0 ? (par[r] > 0 ? kPi / 2 : 0.0) : std::atan(par[r] / towards[w]);
          // e_V along the edge, from the components towards it alone (as the static check).
          p.ev = towards[w] > 0 ? std::fabs(lever[w]) / towards[w] : 0.0;
          const double ca = std::cos(p.alpha), sa = f * std::sin(p.alpha);
          p.psiA = std::max(std::sqrt(1.0 / (ca * ca + sa * sa)), 1.0);
          p.psiE = c1 > 0 ? std::min(1.0 / (1.0 + 2.0 * p.ev / (3.0 * c1)), 1.0) : 1.0;
          p.VRk = base * p.psiA * p.psiE;
          p.VRd = gam > 0 ? eta * p.VRk / gam : 0.0;
          p.u = utilisation(p.V, p.VRd);
          return p;
        };
        Plus pl = plusShare(0);
        if (towards[1] != towards[0]) {  // something was handed on from behind
          const Plus eigen = plusShare(1);
          if (worse(eigen.u, pl.u)) pl = eigen;
        }
        S.var_V_cplus_sd[DNr][Art][e][eb][r] = pl.V;
        S.var_VRkcplus[DNr][Art][e][eb][r] = pl.VRk;
        S.var_VRdcplus[DNr][Art][e][eb][r] = pl.VRd;
        S.var_alphaV_dyn[DNr][Art][e][eb][r] = pl.alpha;
        S.var_ev_dyn[DNr][Art][e][eb][r] = pl.ev;
        S.var_Psi_AlphaV_dyn[DNr][Art][e][eb][r] = pl.psiA;
        S.var_Psi_ecV_dyn[DNr][Art][e][eb][r] = pl.psiE;
        const double up = pl.u;
        if (ebPlus[r] == 0 || worse(up, uPlus[r])) uPlus[r] = up, ebPlus[r] = eb;

        const double VRkM = base * psiAlphaAway();
        const double VRdM = gam > 0 ? eta * VRkM / gam : 0.0;
        S.var_V_cminus_sd[DNr][Art][e][eb][r] = away;
        S.var_VRkcminus[DNr][Art][e][eb][r] = VRkM;
        S.var_VRdcminus[DNr][Art][e][eb][r] = VRdM;
        const double um = utilisation(away, VRdM);
        if (ebMinus[r] == 0 || worse(um, uMinus[r])) uMinus[r] = um, ebMinus[r] = eb;
      }
    }
    if (ebPlus[1] == 0) continue;  // no anchor in any row
    const double cp = S.var_StatusVRkcpDyn[DNr][Art][e][0];
    int richt = 1;
    for (int r = 1; r <= 2; ++r) {
      S.var_StatusVRkCplus[DNr][Art][e][r] = uPlus[r];
      S.var_StatusVRkCminus[DNr][Art][e][r] = uMinus[r];
      S.var_maxEbeneRandCplus[DNr][Art][e][r] = ebPlus[r];
      S.var_maxEbeneRandCminus[DNr][Art][e][r] = ebMinus[r];
      S.var_StatusVRkcDyn[DNr][Art][e][r] = plus(plus(uPlus[r], uMinus[r]), cp);
      refused = refused || uPlus[r] < 0 || uMinus[r] < 0;
    }
    if (worse(S.var_StatusVRkcDyn[DNr][Art][e][2], S.var_StatusVRkcDyn[DNr][Art][e][1])) richt = 2;
    S.var_massgRichtg[DNr][Art][e] = richt;
    const double wert = S.var_StatusVRkcDyn[DNr][Art][e][richt];
    if (schlecht == 0 || worse(wert, schlechtWert)) schlecht = e, schlechtWert = wert;
  }
  S.var_Schlecht_Rand[DNr][Art] = schlecht;
  if (refused) uCalcZug::intern::nichtBildbar(uSprache::getText(2103).c_str(), DNr, Art, uSprache::getText(2104));
  if (S.boolTestlauf) {
    auto& L = S.varTestlaufListe;
    L.push_back("calcDynaBetonkante(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art));
    L.push_back("  var_Schlecht_Rand[DNr,Art] = " + IntToStr(schlecht));
    if (schlecht > 0) {
      const int r = S.var_massgRichtg[DNr][Art][schlecht];
      L.push_back("  var_massgRichtg[DNr,Art,Rand] = " + IntToStr(r));
      L.push_back("  var_StatusVRkCplus[DNr,Art,Rand,Richt] = " +
                  FloatToStr(S.var_StatusVRkCplus[DNr][Art][schlecht][r]));
      L.push_back("  var_StatusVRkCminus[DNr,Art,Rand,Richt] = " +
                  FloatToStr(S.var_StatusVRkCminus[DNr][Art][schlecht][r]));
      L.push_back("  var_StatusVRkcDyn[DNr,Art,Rand,Richt] = " +
                  FloatToStr(S.var_StatusVRkcDyn[DNr][Art][schlecht][r]));
    }
  }
}

}  // namespace uCalcQuerzug
