// Pry-out failure: a bond component (bonded anchors on the bond model) and a concrete-cone
// component; the larger utilisation of the two decides (ties go to the cone).
#include <cmath>
#include <limits>

#include "calc/CheckReuse.h"
#include "calc/Shear.h"
#include "calc/ShearTrace.h"
#include "calc/Tension.h"
#include "calc/TensionCommon.h"
#include "state/Numbers.h"

namespace uCalcQuerzug {
using namespace qev;

namespace {
constexpr double kPi = 3.14159265358979323846;
double round8(double v) { return std::round(v * 1e8) / 1e8; }
bool belastet(int DNr, int Art, int i) { return aboveZero8(state().var_DuebelQ_res[DNr][Art][i]); }

// V / (k * N_Rk / gamma); 0 without resistance. A missing partial factor cannot pass.
double ausnutzung(double V, double kN, double gamma) {
  if (!(kN > 0)) return 0;
  if (!(gamma > 0)) return std::numeric_limits<double>::quiet_NaN();
  return V / (kN / gamma);
}

double psiSus(int DNr, int Art) {
  const DesignState& S = state();
  if (S.varCalcMeth > 1) return 1.0;
  const double p0 = S.psi_sus0[DNr];
  return std::min(1.0, std::max(p0, 1.0 + p0 - S.var_alphaSus[Art]));
}

double scrNpUnreduziert(int DNr, double psi_sus) {
  const DesignState& S = state();
  const double d = S.dA[DNr], hef = S.hef[DNr], tau = S.tau_rkucr[DNr];
  if (S.varCalcMeth > 1) return std::min(3.0 * hef, 20.0 * d * std::sqrt(tau / 7.5));
  return std::min(3.0 * hef, 7.3 * d * std::sqrt(psi_sus * tau));
}

// Narrow-member reduction factor of the embedment (three or more edges within ccr), with the
// largest spacing smax (capped at scr).
double reduktion(int DNr, int Art, double ccr, double scr, double smax) {
  const double cmax = state().varCalcMeth > 1 ? fcmaxSonderfall(DNr, Art, ccr) : fcmaxSonderfallEC(DNr, Art, ccr);
  if (cmax > 0) return std::max(cmax / ccr, std::min(smax / scr, 1.0));
  return 1.0;
}

// Eccentricity factor of the group, x times y; the eccentricities used are kept in ec.
double psiEc(int DNr, int Art, int n, double scr, Arr<double, 1, 2>& ec) {
  const DesignState& S = state();
  ec[1] = ec[2] = 0;
  if (n < 2) return 1.0;
  ec[1] = S.var_ev_x[DNr][Art];
  ec[2] = S.var_ev_y[DNr][Art];
  double psi = 1.0;
  for (int k = 1; k <= 2; ++k)
    if (ec[k] > 0) psi *= std::min(1.0, 1.0 / (1.0 + 2.0 * ec[k] / scr));
  return psi;
}

double seismikFaktor(int DNr, int Art) {
  const DesignState& S = state();
  if (Art == 4) return 0.75;
  if (Art == 5) return S.alSeisVcp[DNr] * S.alphaGapV * S.redFactDelVseis[DNr][Art];
  return 1.0;
}

bool keinRand() {
  const DesignState& S = state();
  return !(S.cx1 > 0 || S.cx2 > 0 || S.cy1 > 0 || S.cy2 > 0);
}
}  // namespace

double fccrNpOhneRand(int DNr, int Art) { return scrNpUnreduziert(DNr, psiSus(DNr, Art)) / 2.0; }

namespace {
// The bond component with the given spacings; fills dbPryout[1] and returns k * N_Rk,p.
double verbundKomponente(int DNr, int Art, int n, const uCalcZug::intern::Spacings& sp) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  recPryout& rec = S.dbPryout[1];
  const bool eu = S.varCalcMeth <= 1;
  const double gamma = S.gammaMcpq[DNr].toDouble();
  S.var_gammaMcpq[DNr][Art] = gamma;
  const double psi_sus = psiSus(DNr, Art);
  S.var_Psi_sus[DNr][Art] = psi_sus;
  const double d = S.dA[DNr], hef = S.hef[DNr];
  const double scr = scrNpUnreduziert(DNr, psi_sus), ccr = scr / 2.0;
  S.var_scrNp[DNr][Art] = scr;
  S.var_ccrNp[DNr][Art] = ccr;
  const double PsiCpq = Art == 5 ? 1.0 : S.PsiC[DNr];
  S.var_PsiCpq[DNr][Art] = PsiCpq;
  const double f = reduktion(DNr, Art, ccr, scr, std::min(sp.largest, scr));
  S.var_Vtext_hefp[DNr][Art] = f < 1 ? "'" : "";
  const double hefs = hef * f;
  S.var_Vhef_strich_p[DNr][Art] = hefs;
  double scrs, ccrs;
  if (!eu) {
    scrs = scr * f;
    ccrs = ccr * f;
  } else {
    scrs = std::min(3.0 * hefs, 7.3 * f * d * std::sqrt(psi_sus * S.tau_rkucr[DNr]));
    ccrs = scrs / 2.0;
  }
  S.var_VscrNp[DNr][Art] = scrs;
  S.var_VccrNp[DNr][Art] = ccrs;
  double tau = S.Gerissen ? S.tau_rkcr[DNr] : S.tau_rkucr[DNr];
  if (Art == 5) tau = S.tau_rkseis[DNr];
  S.var_Vtau_rk[DNr][Art] = tau;
  double N0 = kPi * d * hefs * tau / 1000.0;
  if (eu) N0 *= psi_sus;
  S.var_VN0Rkp[DNr][Art] = N0;
  const double A0 = scrs * scrs;
  S.var_VA0pN[DNr][Art] = A0;
  const bool hoch = S.Gerissen || Art >= 5;
  const double rn = std::sqrt(static_cast<double>(std::max(n, 0)));
  double psi0, k;
  if (!eu) {
    k = hoch ? 2.3 : 3.2;
    psi0 = rn - (rn - 1.0) * std::pow(d * tau * PsiCpq / (k * std::sqrt(hefs * S.fckCube)), 1.5);
  } else {
    k = hoch ? 7.7 : 11.0;
    const double trkc = k / (kPi * d) * std::sqrt(S.fckCyl * hefs);
    S.var_Vtrkc[DNr][Art] = trkc;
    psi0 = rn - (rn - 1.0) * std::pow(tau * PsiCpq / trkc, 1.5);
  }
  if (psi0 < 1.0) psi0 = 1.0;
  S.var_k3[DNr][Art] = k;
  S.var_VPsi_g0Np[DNr][Art] = psi0;
  // Mean spacing, psi0, critical spacing: the order of the factor's definition.
  const double psi_g = uCalcZug::fPsi_gNp(sp.mean, static_cast<float>(psi0), static_cast<float>(scrs));
  S.var_VPsi_gNp[DNr][Art] = psi_g;
  const double psi_ec = psiEc(DNr, Art, n, scrs, S.var_VecNp[DNr][Art]);
  S.var_VPsi_ecNp[DNr][Art] = psi_ec;
  const double psi_re = uCalcZug::fPsi_reN(hef);
  S.var_VPsi_reN[DNr][Art] = psi_re;
  const double kl = S.k_Lastab[DNr];
  auto NRk = [&](double A, double psi_s) {
    if (!(A0 > 0)) return 0.0;
    double v = N0 * PsiCpq * A / A0 * psi_s * psi_g * psi_ec * psi_re * S.alphaH[DNr][Art];
    return v * seismikFaktor(DNr, Art);
  };
  Arr<float, 1, maxDuebel> anteil;
  fApNAlle(DNr, Art, static_cast<float>(ccrs), static_cast<float>(scrs), anteil);
  if (n == 1) {
    rec.recStatus = 0;
    rec.recHDuebNr = 0;
    for (int i = 1; i <= dub.recduebanz; ++i) {
      if (!belastet(DNr, Art, i)) continue;
      const double A = anteil[i];
      const double psi_s = ccrs > 0 ? std::min(0.7 + 0.3 * S.var_cmin_vi[DNr][Art][i] / ccrs, 1.0) : 1.0;
      const double N = NRk(A, psi_s);
      const double V = S.var_DuebelQ_res[DNr][Art][i];
      const double u = ausnutzung(V, kl * N, gamma);
      if (u >= rec.recStatus || std::isnan(u)) {
        rec.recStatus = u;
        S.var_VApN[DNr][Art] = A;
        S.var_VPsi_sNp[DNr][Art] = psi_s;
        S.var_VNRkp[DNr][Art] = N;
        rec.recVmSd = V;
        rec.recHDuebNr = i;
      }
    }
    rec.recDubGruppe = false;
  } else {
    double A = 0;
    for (int i = 1; i <= dub.recduebanz; ++i)
      if (belastet(DNr, Art, i)) A += anteil[i];
    const double psi_s = ccrs > 0 ? 0.7 + 0.3 * fcmin(DNr, Art, ccrs) / ccrs : 1.0;
    const double N = NRk(A, psi_s);
    S.var_VApN[DNr][Art] = A;
    S.var_VPsi_sNp[DNr][Art] = psi_s;
    S.var_VNRkp[DNr][Art] = N;
    rec.recStatus = ausnutzung(S.var_Vgsd[DNr][Art], kl * N, gamma);
    rec.recVmSd = S.var_Vgsd[DNr][Art];
    rec.recHDuebNr = 0;
    rec.recDubGruppe = true;
  }
  return kl * S.var_VNRkp[DNr][Art];
}
}  // namespace

double pryoutHerausziehen(int DNr, int Art, int n) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  // The group factor and the narrow member of the anchors in shear (EN 1992-4, 7.2.2.4 with
  // 7.2.1.6); the arrangement's spacings can ask less where only some take shear. The more
  // unfavourable reading governs (the arrangement's on a tie), and its values stand.
  using uCalcZug::intern::Spacings;
  const Spacings ofArrangement{fsmittel(), uCalcZug::fsmax(std::numeric_limits<double>::infinity())};
  double VRk = verbundKomponente(DNr, Art, n, ofArrangement);
  unsigned cells = 0;
  int loaded = 0;
  for (int i = 1; i <= dub.recduebanz; ++i)
    if (belastet(DNr, Art, i)) {
      cells |= 1u << dub.recdubpos[i];
      ++loaded;
    }
  if (loaded == 0 || loaded == dub.recduebanz) return VRk;
  const Spacings ofLoaded = uCalcZug::intern::cellSpacings(cells);
  if (ofLoaded == ofArrangement) return VRk;
  const double uArrangement = S.dbPryout[1].recStatus;
  const double VRkLoaded = verbundKomponente(DNr, Art, n, ofLoaded);
  const double uLoaded = S.dbPryout[1].recStatus;
  const bool loadedWorse = std::isnan(uLoaded) ? !std::isnan(uArrangement) : uLoaded > uArrangement;
  return loadedWorse ? VRkLoaded : verbundKomponente(DNr, Art, n, ofArrangement);
}

double pryoutBetonausbruch(int DNr, int Art, int n) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  recPryout& rec = S.dbPryout[2];
  const bool eu = S.varCalcMeth <= 1;
  const bool brand = Art >= 7 && Art <= 10;
  const double hef = S.hef[DNr];
  double scr, ccr;
  if (S.CM_TR029) {
    scr = 3.0 * hef;
    ccr = scr / 2.0;
  } else if (S.CM_ZUL) {
    scr = S.scrN1[DNr];
    ccr = S.ccrN1[DNr];
  } else {
    scr = S.scrN[DNr];
    ccr = S.ccrN[DNr];
  }
  double gamma;
  if (brand) {
    scr = S.scrNfi[DNr];
    ccr = scr / 2.0;
    gamma = 1.0;
  } else {
    gamma = S.gammaMcpq[DNr].toDouble();
  }
  S.var_gammaMcpq[DNr][Art] = gamma;
  const double f = reduktion(DNr, Art, ccr, scr, uCalcZug::fsmax(scr));
  S.var_Vtext_hef[DNr][Art] = f < 1 ? "'" : "";
  const double scrs = scr * f, ccrs = ccr * f, hefs = hef * f;
  S.var_VscrN[DNr][Art] = scrs;
  S.var_VccrN[DNr][Art] = ccrs;
  S.var_Vhef_strich_c[DNr][Art] = hefs;
  const bool hoch = S.Gerissen || Art >= 5;
  double k1, fck;
  if (!eu) {
    k1 = hoch ? 7.2 : 10.1;
    fck = S.fckCube;
  } else {
    k1 = hoch ? 7.7 : 11.0;
    fck = S.fckCyl;
  }
  S.var_k1cp[DNr][Art] = k1;
  if (brand) {
    const double v = !eu ? std::sqrt(25.0) * 7.2 * reusedPow(hefs, 1.5) / 1000.0
                         : std::sqrt(20.0) * 7.7 * reusedPow(hefs, 1.5) / 1000.0;
    for (int k = 1; k <= 4; ++k) S.VN0Rkcfi[DNr][k] = v;
  }
  double N0;
  if (!brand) {
    if (S.CM_ZUL) {
      S.var_PsiCcq[DNr][Art] = S.PsiC[DNr];
      N0 = S.NRkp_u[DNr] * S.PsiC[DNr] * f;
    } else {
      S.var_PsiCcq[DNr][Art] = 0;
      N0 = k1 * std::sqrt(fck) * reusedPow(hefs, 1.5) / 1000.0;
    }
  } else if (Art <= 9) {
    const double v = S.VN0Rkcfi[DNr][Art - 6];
    N0 = std::min(hef / 200.0 * v, v);
  } else {
    const double v = S.VN0Rkcfi[DNr][4];
    N0 = std::min(0.8 * hef / 200.0 * v, v);
  }
  S.var_VN0Rkc[DNr][Art] = N0;
  const double A0 = scrs * scrs;
  S.var_VA0cN[DNr][Art] = A0;
  S.var_VAcN[DNr][Art] = 0;
  double psi_ec;
  if (Art == 3) {
    S.var_ev[DNr][Art] = 0;
    S.var_VecN[DNr][Art][1] = S.var_VecN[DNr][Art][2] = 0;
    psi_ec = 1.0;
  } else {
    psi_ec = psiEc(DNr, Art, n, scrs, S.var_VecN[DNr][Art]);
    // One number per size and kind: the resultant eccentricity of the cone component.
    S.var_ev[DNr][Art] = std::hypot(S.var_VecN[DNr][Art][1], S.var_VecN[DNr][Art][2]);
  }
  S.var_VPsi_ecN[DNr][Art] = psi_ec;
  const double psi_re = uCalcZug::fPsi_reN(hef);
  S.var_VPsi_reN[DNr][Art] = psi_re;
  const double kl = S.k_Lastab[DNr];
  auto NRk = [&](double A, double psi_s) {
    if (!(A0 > 0)) return 0.0;
    return N0 * A / A0 * psi_s * psi_ec * psi_re * S.alphaH[DNr][Art] * seismikFaktor(DNr, Art);
  };
  Arr<float, 1, maxDuebel> anteil;
  fApNAlle(DNr, Art, static_cast<float>(ccrs), static_cast<float>(scrs), anteil);
  if (n == 1) {
    rec.recStatus = 0;
    rec.recHDuebNr = 0;
    for (int i = 1; i <= dub.recduebanz; ++i) {
      if (Art != 3 && !belastet(DNr, Art, i)) continue;
      const double A = anteil[i];
      // With no edge at all the least edge distance is that of the cone, c'cr,N: the one
      // written for the bond component (c'cr,Np) may be smaller and must not reduce psi_s,N.
      const double cmin = keinRand() ? ccrs : S.var_cmin_vi[DNr][Art][i];
      const double psi_s = ccrs > 0 ? std::min(0.7 + 0.3 * cmin / ccrs, 1.0) : 1.0;
      const double N = NRk(A, psi_s);
      const double V = S.var_DuebelQ_res[DNr][Art][i];
      const double u = ausnutzung(V, kl * N, gamma);
      if (u >= rec.recStatus || std::isnan(u)) {
        rec.recStatus = u;
        S.var_VAcN[DNr][Art] = A;
        S.var_VPsi_sNc[DNr][Art] = psi_s;
        S.var_VNRkc[DNr][Art] = N;
        rec.recVmSd = V;
        rec.recHDuebNr = i;
      }
    }
    rec.recDubGruppe = false;
  } else {
    double A = 0;
    for (int i = 1; i <= dub.recduebanz; ++i)
      if (belastet(DNr, Art, i)) A += anteil[i];
    const double psi_s = ccrs > 0 ? 0.7 + 0.3 * fcmin(DNr, Art, ccrs) / ccrs : 1.0;
    const double N = NRk(A, psi_s);
    S.var_VAcN[DNr][Art] = A;
    S.var_VPsi_sNc[DNr][Art] = psi_s;
    S.var_VNRkc[DNr][Art] = N;
    rec.recStatus = ausnutzung(S.var_Vgsd[DNr][Art], kl * N, gamma);
    rec.recVmSd = S.var_Vgsd[DNr][Art];
    rec.recHDuebNr = 0;
    rec.recDubGruppe = true;
  }
  return kl * S.var_VNRkc[DNr][Art];
}

namespace {
void pryoutTrace(int DNr, int Art) {
  DesignState& S = state();
  const std::string suffix =
      "_" + TKraftArt[Art] + "_" + S.Dueb_kurz + "_" + IntToStr(DNr) + "_M" + FloatToStr(S.Mgew[DNr]) + ".txt";
  if (!openTrace(S.datei_ZE_Vcp, "Pryout_", suffix)) return;
  auto v = [](double x) { return FixedStr(x, 4, 2); };
  auto a = [](double x) { return FixedStr(x, 7, 0); };
  traceLine("Auslastung Herausziehen=       " + FixedStr(S.dbPryout[1].recStatus, 4, 3));
  traceLine("Auslastung Betonversagen=       " + FixedStr(S.dbPryout[2].recStatus, 4, 3));
  traceLine("VRkcp=       " + v(S.var_VRkcp[DNr][Art]));
  traceLine("StatusVRkp=   " + v(S.var_StatusVRkp[DNr][Art]));
  traceLine("ev_x=   " + v(S.var_ev_x[DNr][Art]));
  traceLine("ev_y=   " + v(S.var_ev_y[DNr][Art]));
  traceLine("Kombi Herausziehen");
  traceLine("VN0Rkp=       " + v(S.var_VN0Rkp[DNr][Art]));
  traceLine("VApN=         " + a(S.var_VApN[DNr][Art]));
  traceLine("VA0pN=        " + a(S.var_VA0pN[DNr][Art]));
  traceLine("VPsi_sNp=     " + v(S.var_VPsi_sNp[DNr][Art]));
  traceLine("VPsi_g0Np=     " + v(S.var_VPsi_g0Np[DNr][Art]));
  traceLine("VPsi_gNp=     " + v(S.var_VPsi_gNp[DNr][Art]));
  traceLine("VPsi_ecNp=    " + v(S.var_VPsi_ecNp[DNr][Art]));
  traceLine("VscrNp=        " + v(S.var_VscrNp[DNr][Art]));
  traceLine("VccrNp=        " + v(S.var_VccrNp[DNr][Art]));
  traceLine("VNRkp=        " + v(S.var_VNRkp[DNr][Art]));
  traceLine("Betonausbruch");
  traceLine("VN0Rkc=      " + v(S.var_VN0Rkc[DNr][Art]));
  traceLine("VAcN=        " + a(S.var_VAcN[DNr][Art]));
  traceLine("VA0cN=        " + a(S.var_VA0cN[DNr][Art]));
  traceLine("VPsi_sNc=     " + v(S.var_VPsi_sNc[DNr][Art]));
  traceLine("VPsi_ecN=    " + v(S.var_VPsi_ecN[DNr][Art]));
  traceLine("VscrN=       " + v(S.var_VscrN[DNr][Art]));
  traceLine("VccrN=       " + v(S.var_VccrN[DNr][Art]));
  traceLine("VNRkc=       " + v(S.var_VNRkc[DNr][Art]));
  closeTrace();
}
}  // namespace

namespace {
// Both components for n anchors (1: one by one); the decisive one goes to the results.
// Returns the pry-out utilisation so formed.
double komponenten(int DNr, int Art, int n) {
  DesignState& S = state();
  if (S.CM_TR029) {
    S.dbPryout[1].recVRkcp = pryoutHerausziehen(DNr, Art, n);
  } else {
    S.dbPryout[1].recVRkcp = 0;
    S.dbPryout[1].recStatus = 0;
  }
  S.dbPryout[2].recVRkcp = pryoutBetonausbruch(DNr, Art, n);
  if (S.dbPryout[1].recVRkcp == 0 && S.dbPryout[2].recVRkcp == 0) {
    S.var_StatusVRkp[DNr][Art] = 0;
  } else {
    const double s1 = S.dbPryout[1].recStatus, s2 = S.dbPryout[2].recStatus;
    int m = s1 <= s2 ? 2 : 1;
    if (std::isnan(s2)) m = 2;
    const recPryout& r = S.dbPryout[m];
    S.var_StatusVRkp[DNr][Art] = r.recStatus;
    S.var_VRkcp[DNr][Art] = r.recVRkcp;
    S.var_VmSd[DNr][Art] = r.recVmSd;
    S.var_VDubGruppe[DNr][Art] = r.recDubGruppe;
    S.var_VhDuebNr[DNr][Art] = r.recHDuebNr;
    S.var_verbund[DNr][Art] = m == 1;
  }
  return S.var_StatusVRkp[DNr][Art];
}
}  // namespace

void StatusPryout(int DNr, int Art) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  // A direction whose components have both signs (torsion) makes the anchors act one by one.
  // An anchor loaded in one direction only brings a zero into the other; beside non-zero
  // components of that direction the direction is then not strictly of one sign either.
  bool posX = false, negX = false, posY = false, negY = false, nullX = false, nullY = false;
  for (int i = 1; i <= dub.recduebanz; ++i) {
    const double qx = round8(S.var_DuebelQi[DNr][Art][i][1]), qy = round8(S.var_DuebelQi[DNr][Art][i][2]);
    if (qx == 0 && qy == 0) continue;
    posX |= qx > 0;
    negX |= qx < 0;
    posY |= qy > 0;
    negY |= qy < 0;
    nullX |= qx == 0;
    nullY |= qy == 0;
  }
  const bool gemischt = (posX && negX) || (posY && negY);
  const bool teilweise = !gemischt && ((nullX && (posX || negX)) || (nullY && (posY || negY)));
  if (teilweise && querzug_dub > 1) {
    // Some anchors take no shear in one direction (slotted holes), the others one sign: the
    // design code verifies such a group as a whole (EN 1992-4, 7.2.2.4; ETAG 001 Annex C,
    // 5.2.3.3), and one by one can ask less than that. The more unfavourable of the two
    // governs, the group on a tie; the results shown are those of the governing one. The group
    // is formed last, as it governs mostly: its results then stand without a third call.
    const double einzeln = komponenten(DNr, Art, 1);
    const double gruppe = komponenten(DNr, Art, querzug_dub);
    const bool einzelnSchlechter = std::isnan(einzeln) ? !std::isnan(gruppe) : einzeln > gruppe;
    if (einzelnSchlechter) komponenten(DNr, Art, 1);
  } else {
    komponenten(DNr, Art, gemischt || teilweise ? 1 : querzug_dub);
  }
  if (S.boolTestlauf) {
    auto& L = S.varTestlaufListe;
    L.push_back("StatusPryout(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art));
    L.push_back("  var_VmSd[DNr,Art] = " + FloatToStr(S.var_VmSd[DNr][Art]));
    L.push_back("  var_VRkcp[DNr,Art] = " + FloatToStr(S.var_VRkcp[DNr][Art]));
    L.push_back("  var_StatusVRkp[DNr,Art] = " + FloatToStr(S.var_StatusVRkp[DNr][Art]));
    L.push_back("    dbPryout[1].recStatus = " + FloatToStr(S.dbPryout[1].recStatus));
    L.push_back("    dbPryout[2].recStatus] = " + FloatToStr(S.dbPryout[2].recStatus));
  }
  if (S.savePryout) pryoutTrace(DNr, Art);
}

}  // namespace uCalcQuerzug
