// Concrete edge failure in shear towards each of the four edges, row by row, with the
// narrow-member rule, the psi factors and the seismic, fire and fatigue variants.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/CheckReuse.h"
#include "calc/Shear.h"
#include "calc/ShearTrace.h"
#include "state/Numbers.h"

namespace uCalcQuerzug {
using namespace qev;

float& c1 = state().c1;
float& c2 = state().c2;

double getPsi_reV(int DNr, int Art) {
  const DesignState& S = state();
  const bool ungerissenStatisch = !S.Gerissen && Art < 5;
  if (S.varCalcMeth > 1) {
    if ((S.Gerissen || Art >= 5) && S.but_rueckhaenge == 1) return 1.2;
    if (ungerissenStatisch) return 1.0;
    if (S.but_rueckhaenge == 2) return 1.4;
    return 1.0;
  }
  if (ungerissenStatisch) return 1.0;
  if (S.but_rueckhaenge == 2 && S.hef[DNr] >= 2.5 * S.betondeckung) return 1.4;
  return 1.0;
}

// Torsion of the group. EN 1992-4, 6.2.2.3 (3) and Figure 6.4 take a torsion moment into
// the anchor loads at an edge: the components towards the edge of the anchors nearest to
// it carry the edge failure, and the eccentricity of their resultant enters through
// psi_ec,V (7.2.2.5, eq. (7.46)); the parallel components of opposite sign are folded into
// the normal direction with the angle factor of eq. (7.45) when the row's actions are
// formed. EN 1992-4 has no further factor for torsion; counting it again here would reduce
// the resistance twice for one effect. The factor is therefore 1.0 for every layout, with
// torsion or without. (ETAG 001 Annex C, 5.2.3.4, and TR 029, 5.2.3.4, likewise: the older
// guideline does not call this routine.)
double getPsiTorsion(int DNr, int Art, int Ri) {
  (void)DNr;
  (void)Art;
  if (Ri < 1 || Ri > 4) throwRange(Ri, 1, 4, "edge");
  return 1.0;
}

namespace {
void kantenTrace(int DNr, int Art, int Ri) {
  DesignState& S = state();
  const std::string suffix = "_" + TKraftArt[Art] + "_" + S.Dueb_kurz + "_" + IntToStr(DNr) + "_M" +
                             FloatToStr(S.Mgew[DNr]) + "_Richt" + IntToStr(Ri) + ".txt";
  if (!openTrace(S.datei_ZE_Vc, "BKB-NW", suffix)) return;
  traceLine("Rand " + Randstring[Ri]);
  for (int eb = 1; eb <= 3; ++eb) {
    traceLine("Ebene " + IntToStr(eb));
    auto l = [&](const char* label, double v, int prec) { traceLine(label + FixedStr(v, prec, 2)); };
    l("Rand_c1       = ", S.Rand_c1[DNr][Ri][eb], 4);
    l("V0Rkc         = ", S.var_V0Rkc[DNr][Art][Ri][eb], 4);
    l("AcV           = ", S.var_AcV[DNr][Art][Ri][eb], 7);
    l("A0cV          = ", S.var_A0cV[DNr][Art][Ri][eb], 7);
    l("Psi_sV        = ", S.var_Psi_sV[DNr][Art][Ri][eb], 4);
    l("Psi_hV        = ", S.var_Psi_hV[DNr][Art][Ri][eb], 4);
    l("AlphaV        = ", S.var_alphaV_rel[DNr][Art][Ri][eb], 4);
    l("Psi_AlphaV    = ", S.var_Psi_AlphaV[DNr][Art][Ri][eb], 4);
    l("ecV           = ", S.var_ev_rel[DNr][Art][Ri][eb], 7);
    l("Psi_ecV       = ", S.var_Psi_ecV[DNr][Art][Ri][eb], 7);
    l("VRkc          = ", S.var_VRkc[DNr][Art][Ri][eb], 7);
    l("V_rel_sd      = ", S.var_V_rel_sd[DNr][Art][Ri][eb], 7);
    traceLine("");
  }
  if (Art == 5) {
    traceLine("alSeisVc          = " + FixedStr(S.alSeisVc[DNr], 7, 2));
    traceLine("alphaGapV      = " + FixedStr(S.alphaGapV, 7, 2));
    traceLine("redFactDelVseis      = " + FixedStr(S.redFactDelVseis[DNr][Art], 7, 2));
  }
  closeTrace();
}

double psiAlpha(double alpha, double f) {
  const double c = std::cos(alpha), s = f * std::sin(alpha);
  return uVar::fMAX(std::sqrt(1.0 / (c * c + s * s)), 1.0);
}
double psiEc(double ev) { return uVar::fMIN(1.0 / (1.0 + 2.0 * ev / (3.0 * c1)), 1.0); }
}  // namespace

double psiAlphaFactor() { return state().varCalcMeth > 1 ? 0.4 : 0.5; }

double effectiveLength(int DNr) {
  const DesignState& S = state();
  const double hef = S.wlf[DNr], d = S.dnom[DNr];
  // EN 1992-4:2018, 7.2.2.5 (eq. 7.41, note): l_f = min(h_ef, 12·d_nom) for d_nom ≤ 24 mm,
  // min(h_ef, max(8·d_nom, 300 mm)) above. ETAG 001 Annex C, 5.2.3.4 (c), EOTA TR 029 and
  // CEN/TS 1992-4: l_f = min(h_ef, 8·d_nom).
  const double cap = S.varCalcMeth <= 1 ? (d <= 24 ? 12 * d : std::max(8 * d, 300.0)) : 8 * d;
  return std::min(hef, cap);
}

void Betonkantenbruch(int DNR, int Art, int Ri) {
  DesignState& S = state();
  if (Ri < 1 || Ri > 4) throwRange(Ri, 1, 4, "edge");
  const int DNr = DNR;
  Resultierende1.clear(), evrel1.clear(), alphaVrel1.clear(), Moment1.clear();
  Resultierende2.clear(), evrel2.clear(), alphaVrel2.clear(), Moment2.clear();
  for (auto& s : beteilDuebel) s.clear();
  // c1 of the rows, side edges and spacings parallel to the edge.
  double c[4] = {0, 0, 0, 0};
  double c21x, c22x, s1, s2;
  switch (Ri) {
    case 1:
      c[1] = S.cx2, c[2] = S.cx2 + S.sx2, c[3] = S.cx2 + S.sx2 + S.sx1;
      c21x = S.cy1, c22x = S.cy2, s1 = S.sy1, s2 = S.sy2;
      break;
    case 2:
      c[1] = S.cy1, c[2] = S.cy1 + S.sy1, c[3] = S.cy1 + S.sy1 + S.sy2;
      c21x = S.cx1, c22x = S.cx2, s1 = S.sx1, s2 = S.sx2;
      break;
    case 3:
      c[1] = S.cx1, c[2] = S.cx1 + S.sx1, c[3] = S.cx1 + S.sx1 + S.sx2;
      c21x = S.cy1, c22x = S.cy2, s1 = S.sy1, s2 = S.sy2;
      break;
    default:
      c[1] = S.cy2, c[2] = S.cy2 + S.sy2, c[3] = S.cy2 + S.sy2 + S.sy1;
      c21x = S.cx1, c22x = S.cx2, s1 = S.sx1, s2 = S.sx2;
      break;
  }
  for (int eb = 1; eb <= 3; ++eb) S.Rand_c1[DNr][Ri][eb] = c[eb];
  S.boolRandcstrich[DNr][Ri] = false;
  const double hef = S.hef[DNr], dnom = S.dnom[DNr];
  const double fern = std::max(10.0 * hef, 60.0 * dnom);
  // ETAG 001 Annex C, 5.2.3.4: an edge farther than max(10 hef, 60 d) has no influence.
  if (S.varCalcMeth > 1) {
    if (c21x >= fern) c21x = 0;
    if (c22x >= fern) c22x = 0;
  }
  S.var_gammaMcq[DNr][Art] = Art <= 6 ? S.gammaMcq[DNr].toDouble() : 1.0;
  const double gam = S.var_gammaMcq[DNr][Art];
  const double h = S.hBauteil;
  EdgeRowActions rows(DNr, Art, Ri, S.propQuerlastverteilung || S.varCalcMeth == 1);
  for (int eb = 1; eb <= 3; ++eb) {
    const double cTest = S.Rand_c1[DNr][Ri][1];
    if ((S.varCalcMeth > 1 && fern <= cTest) || cTest == 0) {
      S.var_VRkc[DNr][Art][Ri][eb] = 0;
      continue;
    }
    const double cRow = c[eb];
    // Narrow member (EN 1992-4, 7.2.2.5 (9); ETAG 001 Annex C, 5.2.3.4 (c)): both side edges
    // and the thickness within 1.5 c1 replace c1 by c1'.
    if (std::min(c21x, c22x) > 0 && std::max(c21x, c22x) <= 1.5 * cRow && h <= 1.5 * cRow) {
      const double c2max = std::max(c21x, c22x);
      const double smax = (S.varCalcMeth > 1 && !S.propQuerlastverteilung) ? s1 : std::max(s1, s2);
      const double a = std::max(c2max, h) / 1.5, b = std::min(3.0 * cRow, smax) / 3.0;
      const double cs = a > b ? a : b;
      S.Rand_c1[DNr][Ri][eb] = cs;
      c1 = static_cast<float>(cs);
      S.boolRandcstrich[DNr][Ri] = true;
    } else {
      c1 = static_cast<float>(cRow);
    }
    const double C1 = c1;
    const double c21 = c21x > 0 ? c21x : 1.5 * C1;
    const double c22 = c22x > 0 ? c22x : 1.5 * C1;
    double cc2 = 1.5 * C1;
    if (c21x > 0) cc2 = std::min(cc2, c21x);
    if (c22x > 0) cc2 = std::min(cc2, c22x);
    c2 = static_cast<float>(cc2);
    const double C2 = c2;
    const double k1 = (!S.Gerissen && Art <= 4) ? 2.4 : 1.7;
    S.var_k1cV[DNr][Art] = k1;
    // EN 1992-4, eq. (7.41) to (7.43); ETAG 001 Annex C, eq. (5.8a) to (5.8c).
    const double lf = effectiveLength(DNr), d = S.dnom[DNr];
    const double alpha = 0.1 * reusedPow(lf / C1, 0.5), beta = 0.1 * reusedPow(d / C1, 0.2);
    const double fck = S.varCalcMeth < 2 ? S.fckCyl : S.fckCube;
    double V0 = k1 * reusedPow(d, alpha) * reusedPow(lf, beta) * std::sqrt(fck) * reusedPow(C1, 1.5) / 1000.0;
    const double fckfi = S.varCalcMeth > 1 ? 25.0 : 20.0;
    if (Art == 4) V0 *= 0.75;
    if (Art >= 7 && Art <= 9)
      V0 = (0.25 * k1) * reusedPow(d, alpha) * reusedPow(lf, beta) * std::sqrt(fckfi) * reusedPow(C1, 1.5) / 1000.0;
    if (Art == 10)
      V0 = (0.2 * k1) * reusedPow(d, alpha) * reusedPow(lf, beta) * std::sqrt(fckfi) * reusedPow(C1, 1.5) / 1000.0;
    S.var_V0Rkc[DNr][Art][Ri][eb] = V0;
    const double hs = std::min(1.5 * C1, h);
    double AcV;
    if (S.varCalcMeth > 1 && !S.propQuerlastverteilung)
      AcV = (std::min(1.5 * C1, c21) + std::min(3.0 * C1, s1) + std::min(1.5 * C1, c22)) * hs;
    else
      AcV = (std::min(1.5 * C1, c21) + std::min(3.0 * C1, s1) + std::min(3.0 * C1, s2) + std::min(1.5 * C1, c22)) * hs;
    const double A0cV = 4.5 * C1 * C1;
    S.var_AcV[DNr][Art][Ri][eb] = AcV;
    S.var_A0cV[DNr][Art][Ri][eb] = A0cV;
    const double psi_s = S.RandTyp < 2 ? 1.0 : std::min(1.0, 0.7 + 0.3 * C2 / (1.5 * C1));
    const double psi_h = std::max(1.0, reusedPow(1.5 * C1 / h, 0.5));
    S.var_Psi_sV[DNr][Art][Ri][eb] = psi_s;
    S.var_Psi_hV[DNr][Art][Ri][eb] = psi_h;
    const double psi_re = getPsi_reV(DNr, Art);
    S.var_Psi_reV[DNr][Art] = psi_re;
    rows.write(eb);
    const double f = psiAlphaFactor();
    // Readings 1 and 2: the row's two load sets as it gathers them; 3 and 4: the same sets with
    // the row under its own anchors' components alone, where the row gathers at all. The most
    // unfavourable governs, and a reading that cannot be formed (NaN) always does.
    double R[5] = {0, Resultierende1[eb], Resultierende2[eb], 0, 0};
    double ev[5] = {0, evrel1[eb], evrel2[eb], 0, 0};
    double al[5] = {0, alphaVrel1[eb], alphaVrel2[eb], 0, 0};
    const std::optional<EdgeRowReading> own = rows.own(eb);
    const int readings = own ? 4 : 2;
    if (own)
      for (std::size_t k = 1; k <= 2; ++k) R[2 + k] = own->R[k], ev[2 + k] = own->ev[k], al[2 + k] = own->al[k];
    double u[5] = {0, 0, 0, 0, 0}, pA[5] = {0, 0, 0, 0, 0}, pE[5] = {0, 0, 0, 0, 0};
    int g = 1;
    for (int k = 1; k <= readings; ++k) {
      // The angles of a row do not change with the depth: psi_alpha,V is kept for them.
      pA[k] = reused<&psiAlpha>(al[k], f);
      pE[k] = psiEc(ev[k]);
      double V = V0 * AcV / A0cV * psi_s * psi_h * pA[k] * pE[k] * psi_re;
      if (Art == 3) V *= S.nfatV[DNr][S.nZyklen];
      u[k] = R[k] / (V / gam);
      if (!std::isnan(u[g]) && (u[k] > u[g] || std::isnan(u[k]))) g = k;
    }
    S.var_alphaV_rel[DNr][Art][Ri][eb] = al[g];
    S.var_ev_rel[DNr][Art][Ri][eb] = ev[g];
    S.var_V_rel_sd[DNr][Art][Ri][eb] = R[g];
    const double pa = pA[g], pe = pE[g];
    S.var_Psi_AlphaV[DNr][Art][Ri][eb] = pa;
    S.var_Psi_ecV[DNr][Art][Ri][eb] = pe;
    S.var_psiTorsion[DNr][Art][Ri] = S.varCalcMeth > 1 ? 1.0 : getPsiTorsion(DNr, Art, Ri);
    double VRkc =
        V0 * AcV / A0cV * psi_s * psi_h * pa * pe * psi_re * S.var_psiTorsion[DNr][Art][Ri] * S.alphaH[DNr][Art];
    if (Art == 5) VRkc *= S.alSeisVc[DNr] * S.alphaGapV * S.redFactDelVseis[DNr][Art];
    S.var_VRkc[DNr][Art][Ri][eb] = VRkc;
    S.var_beteiligteDuebel[DNr][Art][Ri][eb] = beteilDuebel[eb];
  }
  if (S.saveBetonkantenbruch) kantenTrace(DNr, Art, Ri);
}

void StatusBetonkantenbruch(int DNr, int Art) {
  DesignState& S = state();
  double u[5][4] = {};
  S.var_Schlecht_Rand[DNr][Art] = 1;
  for (int Ri = 1; Ri <= 4; ++Ri) Betonkantenbruch(DNr, Art, Ri);
  const double gam = S.var_gammaMcq[DNr][Art];
  for (int Ri = 1; Ri <= 4; ++Ri) {
    int& mx = S.var_maxEbeneRand[DNr][Art][Ri];
    mx = 1;
    for (int eb = 1; eb <= 3; ++eb) {
      const double VRkc = S.var_VRkc[DNr][Art][Ri][eb];
      if (VRkc != 0) {
        // A missing partial factor gives no design resistance: it must not read as a pass.
        u[Ri][eb] =
            gam > 0 ? S.var_V_rel_sd[DNr][Art][Ri][eb] / (VRkc / gam) : std::numeric_limits<double>::quiet_NaN();
      }
      if (u[Ri][mx] <= u[Ri][eb] || std::isnan(u[Ri][eb])) mx = eb;
      if (std::isnan(u[Ri][eb])) break;
    }
    S.var_StatusVRkc[DNr][Art][Ri] = u[Ri][mx];
    const int g = S.var_Schlecht_Rand[DNr][Art];
    const double sg = S.var_StatusVRkc[DNr][Art][g], si = S.var_StatusVRkc[DNr][Art][Ri];
    if ((sg <= si && !std::isnan(sg)) || std::isnan(si)) S.var_Schlecht_Rand[DNr][Art] = Ri;
  }
  if (S.boolTestlauf) {
    auto& L = S.varTestlaufListe;
    const int g = S.var_Schlecht_Rand[DNr][Art];
    L.push_back("StatusBetonkantenbruch(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art));
    L.push_back(" Auslastung des maßgebenden Randes " + Randstring[g]);
    L.push_back("  var_StatusVRkc[DNr,Art,var_Schlecht_Rand] = " + FloatToStr(S.var_StatusVRkc[DNr][Art][g]));
    for (int k = 1; k <= 3; ++k)
      L.push_back("    var_V_rel_sd[DNr,Art,var_Schlecht_Rand," + IntToStr(k) +
                  "]) = " + FloatToStr(S.var_V_rel_sd[DNr][Art][g][k]));
    for (int k = 1; k <= 3; ++k)
      L.push_back("    var_VRkc[DNr,Art,var_Schlecht_Rand," + IntToStr(k) +
                  "] = " + FloatToStr(S.var_VRkc[DNr][Art][g][k]));
    for (int k = 1; k <= 3; ++k)
      L.push_back("    var_StatusVRkcEbene[DNr,Art,var_Schlecht_Rand," + IntToStr(k) + "] = " + FloatToStr(u[g][k]));
    L.push_back(" Auslastung der maßgebenden Ebene pro Rand:");
    for (int r = 1; r <= 4; ++r)
      L.push_back("    var_StatusVRkc[DNr,Art,rand" + IntToStr(r) + "] = " + FloatToStr(S.var_StatusVRkc[DNr][Art][r]));
  }
}

}  // namespace uCalcQuerzug
