// Pull-out, and combined pull-out and concrete failure of bonded anchors (EN 1992-4,
// 7.2.1.6; EOTA TR 029, 5.2.2.3).
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "calc/Tension.h"
#include "calc/TensionCommon.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uCalcZug {
using namespace qev;
using namespace intern;
using uSprache::getText;

namespace {
constexpr double pi = std::numbers::pi;

void tracePullout(int DNr, int Art) {
  DesignState& s = state();
  TraceFile f(s.datei_ZE_Np, "HerausziehenBetonausbruch", traceSuffix(DNr, Art));
  if (!f.isOpen()) return;
  auto v = [](double x) { return FixText(x, 4, 2); };
  auto a = [](double x) { return FixText(x, 7, 0); };
  f.line("HerausziehenBetonausbruch_" + TKraftArt[Art]);
  f.line("ccrNp =        " + v(s.var_NccrNp[DNr][Art]));
  f.line("scrNp =        " + v(s.var_NscrNp[DNr][Art]));
  f.line("hef(') =     " + v(s.var_hef_strich_p[DNr][Art]));
  f.line("N0Rkp =       " + v(s.var_N0Rkp[DNr][Art]));
  f.line("ApN =         " + a(s.var_ApN[DNr][Art]));
  f.line("A0pN =        " + a(s.var_A0pN[DNr][Art]));
  f.line("Psi_sNp =      " + v(s.var_Psi_sNp[DNr][Art]));
  f.line("Psi_reNp =     " + v(s.var_Psi_reN[DNr][Art]));
  f.line("Psi_ecNp =     " + v(s.var_Psi_ecNp[DNr][Art]));
  f.line("ecNpx =        " + v(s.var_ecNp[DNr][Art][1]));
  f.line("ecNpy =        " + v(s.var_ecNp[DNr][Art][2]));
  if (Art == artSeismic) {
    f.line("alSeisNp =     " + v(s.alSeisNp[DNr]));
    f.line("alphaGapN =    " + v(s.alphaGapN));
  }
  f.line("NRkp =        " + v(s.var_NRkp[DNr][Art]));
}

void logPullout(const char* name, int DNr, int Art, double demand, const char* demandName) {
  const DesignState& s = state();
  if (!s.boolTestlauf) return;
  logHead(name, DNr, Art);
  logVal(demandName, DNr, Art, demand);
  logVal("var_NRkp", DNr, Art, s.var_NRkp[DNr][Art]);
  logVal("var_NRdp", DNr, Art, s.var_NRdp[DNr][Art]);
  logVal("var_StatusNRkp", DNr, Art, s.var_StatusNRkp[DNr][Art]);
}

// Steps 2 to 15 with the given spacings (n loaded anchors): writes the intermediate values
// and N_Rk,p, and returns N_Rk,p.
double verbundWiderstand(int DNr, int Art, int n, LoadedCells& cells, const Spacings& sp) {
  DesignState& s = state();
  const bool newer = s.varCalcMeth <= 1;
  const double d = s.dA[DNr], hef = s.hef[DNr], tucr = s.tau_rkucr[DNr];

  // 2. sustained load (EN 1992-4, (7.14a))
  const double psiSus =
      newer ? std::min(1.0, std::max(s.psi_sus0[DNr], 1 + s.psi_sus0[DNr] - s.var_alphaSus[Art])) : 1.0;
  s.var_Psi_sus[DNr][Art] = psiSus;

  // 3. characteristic spacing at the full depth (EN 1992-4, (7.15); TR 029, (5.2c))
  const double scr =
      newer ? std::min(7.3 * d * std::sqrt(psiSus * tucr), 3 * hef) : std::min(20 * d * std::sqrt(tucr / 7.5), 3 * hef);
  const double ccr = scr / 2;
  s.var_scrNp[DNr][Art] = scr;
  s.var_ccrNp[DNr][Art] = ccr;

  // 4./5. partial factor and concrete strength
  s.var_gammaMpz[DNr][Art] = s.gammaMpz[DNr].raw() / 10000.0;
  const double psiC = Art == artSeismic ? 1.0 : s.PsiC[DNr];
  s.var_PsiCp[DNr][Art] = psiC;

  // 6. narrow member
  const double cmax = sonderfall(cells(), ccr, newer);
  float f = 1.0f;
  if (cmax > 0) {
    const float f1 = static_cast<float>(cmax / ccr);
    const float f2 = static_cast<float>(std::min(std::min(sp.largest, scr) / scr, 1.0));
    f = std::max(f1, f2);
  }
  s.var_text_hefp[DNr][Art] = f < 1 ? "'" : "";
  const double hefS = hef * f;
  s.var_hef_strich_p[DNr][Art] = hefS;

  // 7. characteristic distances used
  if (newer) {
    s.var_NscrNp[DNr][Art] = std::min(7.3 * f * d * std::sqrt(psiSus * tucr), 3 * hefS);
    s.var_NccrNp[DNr][Art] = s.var_NscrNp[DNr][Art] / 2;
  } else {
    s.var_NscrNp[DNr][Art] = scr * f;
    s.var_NccrNp[DNr][Art] = ccr * f;
  }
  const double sU = s.var_NscrNp[DNr][Art], cU = s.var_NccrNp[DNr][Art];

  // 8. bond strength
  double tRk = s.Gerissen ? s.tau_rkcr[DNr] : s.tau_rkucr[DNr];
  if (Art == artSeismic) tRk = s.tau_rkseis[DNr];
  s.var_tau_rk[DNr][Art] = tRk;

  // 9. basic resistance
  s.var_N0Rkp[DNr][Art] = d * pi * hefS * tRk * psiSus / 1000;

  // 10./11. areas and edge factor
  s.var_A0pN[DNr][Art] = sU * sU;
  s.var_ApN[DNr][Art] = intern::fAcN(cells(), 0, cU);
  s.var_Psi_sNp[DNr][Art] = 0.7 + 0.3 * intern::fcmin(cells(), cU) / cU;

  // 12. k3 and the basic group factor (EN 1992-4, (7.17), (7.18); TR 029, (5.2d))
  const bool cracked = s.Gerissen || Art >= artSeismic;
  double ratio;
  if (newer) {
    s.var_k3[DNr][Art] = cracked ? 7.7 : 11.0;
    s.var_trkc[DNr][Art] = s.var_k3[DNr][Art] / (pi * d) * std::sqrt(hefS * s.fckCyl);
    ratio = tRk * psiC / s.var_trkc[DNr][Art];
  } else {
    s.var_k3[DNr][Art] = cracked ? 2.3 : 3.2;
    ratio = d * tRk * psiC / (s.var_k3[DNr][Art] * std::sqrt(hefS * s.fckCube));
  }
  const double sn = std::sqrt(static_cast<double>(n));
  double psi0 = sn - (sn - 1) * std::pow(std::max(ratio, 0.0), 1.5);
  if (psi0 < 1) psi0 = 1;
  s.var_Psi_g0Np[DNr][Art] = psi0;

  // 13./14. group, shell spalling and eccentricity factors
  s.var_Psi_gNp[DNr][Art] = fPsi_gNp(sp.mean, static_cast<float>(psi0), static_cast<float>(sU));
  s.var_Psi_reN[DNr][Art] = fPsi_reN(hef);
  s.var_Psi_ecNp[DNr][Art] = fPsi_ec(DNr, Art, static_cast<float>(sU));
  s.var_ecNp[DNr][Art][1] = s.en[DNr][1];
  s.var_ecNp[DNr][Art][2] = s.en[DNr][2];

  // 15. characteristic resistance
  double NRk = s.var_N0Rkp[DNr][Art] * psiC * s.var_ApN[DNr][Art] / s.var_A0pN[DNr][Art] * s.var_Psi_sNp[DNr][Art] *
               s.var_Psi_ecNp[DNr][Art] * s.var_Psi_reN[DNr][Art] * s.var_Psi_gNp[DNr][Art];
  if (Art == artSeismic) NRk *= s.alSeisNp[DNr] * s.alphaGapN * s.redFactDelNseis[DNr][Art];
  s.var_NRkp[DNr][Art] = NRk;
  return NRk;
}
}  // namespace

void HerausziehenBetonausbruch(int DNr, int Art) {
  DesignState& s = state();
  const bool newer = s.varCalcMeth <= 1;
  const double d = s.dA[DNr], hef = s.hef[DNr], tucr = s.tau_rkucr[DNr];
  const int n = anzBelasteteDuebel(DNr, Art);

  // Without diameter, depth or uncracked bond strength the characteristic spacing is 0 and
  // every area and factor below would divide by it.
  const bool psiCok = Art == artSeismic || s.PsiC[DNr] > 0;
  if (!(d > 0) || !(hef > 0) || !(tucr > 0) || !(newer ? s.fckCyl > 0 : s.fckCube > 0) || !psiCok) {
    nichtBildbar(getText(1206).c_str(), DNr, Art,
                 getText(!(tucr > 0)  ? 1232
                         : !(d > 0)   ? 1233
                         : !(hef > 0) ? 1225
                         : !psiCok    ? 1223
                                      : 1224));
    s.var_NRkp[DNr][Art] = 0;
    s.var_NRdp[DNr][Art] = 0;
    s.var_StatusNRkp[DNr][Art] = -1.0;
    logPullout("HerausziehenBetonausbruch", DNr, Art, s.var_NgSd[DNr][Art], "var_NgSd");
    return;
  }

  // EN 1992-4, 7.2.1.6 forms the group factor and the narrow member of the anchors in
  // tension; the arrangement's spacings can ask less where only some are. The more
  // unfavourable reading governs (the arrangement's on a tie), and its values stand.
  LoadedCells cells(DNr, Art);
  const Spacings ofArrangement{fsmittel(), fsmax(std::numeric_limits<double>::infinity())};
  double NRk = verbundWiderstand(DNr, Art, n, cells, ofArrangement);
  const int loaded = std::popcount(cells());
  if (loaded > 0 && loaded < s.dbdub[s.dub_pic].recduebanz) {
    const Spacings ofLoaded = cellSpacings(cells());
    if (ofLoaded != ofArrangement) {
      const double NRkLoaded = verbundWiderstand(DNr, Art, n, cells, ofLoaded);
      if (NRkLoaded < NRk || (std::isnan(NRkLoaded) && !std::isnan(NRk)))
        NRk = NRkLoaded;
      else
        NRk = verbundWiderstand(DNr, Art, n, cells, ofArrangement);
    }
  }

  // 16. utilisation of the group tension
  const double g = s.var_gammaMpz[DNr][Art];
  if (NRk == 0) {
    s.var_StatusNRkp[DNr][Art] = 0;
  } else if (!gammaOk(g) || !std::isfinite(NRk)) {
    nichtBildbar(getText(1206).c_str(), DNr, Art, getText(gammaOk(g) ? 1227 : 1228));
    s.var_NRkp[DNr][Art] = 0;
    s.var_StatusNRkp[DNr][Art] = -1.0;
  } else {
    s.var_NRdp[DNr][Art] = NRk / g;
    s.var_StatusNRkp[DNr][Art] = s.var_NgSd[DNr][Art] / s.var_NRdp[DNr][Art];
  }
  logPullout("HerausziehenBetonausbruch", DNr, Art, s.var_NgSd[DNr][Art], "var_NgSd");
  if (s.saveHerausziehen) tracePullout(DNr, Art);
}

void StatusHerausziehen(int DNr, int Art) {
  DesignState& s = state();
  s.var_PsiCp[DNr][Art] = s.PsiC[DNr];
  const double g = s.gammaMpz[DNr].raw() / 10000.0;
  switch (Art) {
    case artStandard:
    case artDynStat:
      s.var_N0Rkp[DNr][Art] = s.Gerissen ? s.NRkp_g[DNr] : s.NRkp_u[DNr];
      s.var_gammaMpz[DNr][Art] = g;
      break;
    case artKKW:
      s.var_N0Rkp[DNr][Art] = s.Gerissen ? s.kNRkp_g[DNr] : s.kNRkp_u[DNr];
      s.var_gammaMpz[DNr][Art] = g;
      break;
    case artSeismic:
      s.var_N0Rkp[DNr][Art] = s.NRkp_seis[DNr];
      s.var_gammaMpz[DNr][Art] = g;
      s.var_PsiCp[DNr][Art] = 1.0;
      break;
    case artR30:
    case artR60:
    case artR90:
    case artR120: {
      // Without a fire value of its own: a share of the fire cone value (0.25, R120 0.2).
      const double p = s.NRkpfi[DNr][Art - 6];
      s.var_N0Rkp[DNr][Art] = p != 0 ? p : (Art == artR120 ? 0.2 : 0.25) * s.N0Rkcfi[DNr][Art - 6];
      s.var_gammaMpz[DNr][Art] = 1.0;
      s.var_PsiCp[DNr][Art] = 1.0;
      break;
    }
    default:
      break;  // fatigue kinds: no pull-out value
  }
  const double N0 = s.var_N0Rkp[DNr][Art];
  const double gam = s.var_gammaMpz[DNr][Art];
  if (N0 == 0) {
    s.var_StatusNRkp[DNr][Art] = 0;
  } else if (!gammaOk(gam) || !(s.var_PsiCp[DNr][Art] > 0)) {
    nichtBildbar(getText(1205).c_str(), DNr, Art, getText(gammaOk(gam) ? 1223 : 1228));
    s.var_StatusNRkp[DNr][Art] = -1.0;
  } else {
    if (Art != artSeismic)
      s.var_NRkp[DNr][Art] = N0 * s.var_PsiCp[DNr][Art];
    else
      s.var_NRkp[DNr][Art] = N0 * s.alSeisNp[DNr] * s.alphaGapN * s.var_PsiCp[DNr][Art] * s.redFactDelNseis[DNr][Art];
    s.var_NRdp[DNr][Art] = s.var_NRkp[DNr][Art] / gam;
    s.var_StatusNRkp[DNr][Art] = s.var_NhSd[DNr][Art] / s.var_NRdp[DNr][Art];
  }
  logPullout("StatusHerausziehen", DNr, Art, s.var_NhSd[DNr][Art], "var_NhSd");
}

}  // namespace uCalcZug
