// Concrete cone failure (EN 1992-4, 7.2.1.4; ETAG 001 Annex C, 5.2.2.4): both models,
// narrow members, fire, seismic, fatigue and multiple use.
#include <algorithm>
#include <cmath>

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

namespace {
bool isFire(int Art) { return Art >= artR30 && Art <= artR120; }

// Why the last evaluation of a model could not be formed (empty when it could).
Arr<std::string, 1, 2>& coneWhy = state().coneWhy;

// The text is the only mark of a refusal here: a table without the line must still refuse.
std::string grund(long long n) {
  std::string t = getText(n);
  return t.empty() ? "#" + std::to_string(n) : t;
}

void traceCone(int DNr, int Art, int Typ) {
  DesignState& s = state();
  const recBeton& r = s.dbBeton[Typ];
  TraceFile f(s.datei_ZE_Nc, "Betonausbruch", traceSuffix(DNr, Art, IntToStr(Typ)));
  if (!f.isOpen()) return;
  auto v = [](double x) { return FixText(x, 4, 2); };
  auto a = [](double x) { return FixText(x, 7, 0); };
  if (s.CM_ZUL && Typ == 1)
    f.line("Betonausbruch 2 ");
  else if (s.CM_ZUL && Typ == 2)
    f.line("Betonausbruch 1 ");
  else
    f.line("Betonausbruch " + TKraftArt[Art]);
  f.line("ccrN =        " + v(r.recNccr));
  f.line("scrN =        " + v(r.recNscr));
  f.line("hef(') =     " + v(r.recHef));
  if (r.recPsiC > 0) {
    f.line("N0Rkc =       " + v(r.recN0Rk / r.recPsiC));
    f.line("Psi_C =       " + v(r.recPsiC));
    f.line(v(r.recN0Rk));
  } else {
    f.line("N0Rkc =       " + v(r.recN0Rk));
  }
  f.line("AcN =         " + a(r.recAc));
  f.line("A0cN =        " + a(r.recA0));
  f.line("Psi_sN =      " + v(r.recPsi_s));
  f.line("Psi_reN =     " + v(r.recPsi_re));
  f.line("Psi_ecN =     " + v(r.recPsi_ec));
  f.line("Psi_MN =     " + v(r.recPsi_M));
  f.line("ecNx =        " + v(r.recec[1]));
  f.line("ecNy =        " + v(r.recec[2]));
  if (Art == artSeismic) {
    f.line("alSeisNc =     " + v(s.alSeisNc[DNr]));
    f.line("alphaGapN =    " + v(s.alphaGapN));
  }
  if (Art == artDynDyn) f.line("dynFactorZug =     " + v(s.dynFactorZug[DNr]));
  f.line("NRkc =        " + v(r.recNRk));
}
}  // namespace

int getFactorZyklen(double scr) {
  const DesignState& s = state();
  auto reverses = [&](int k) { return s.FEdmin[k] != 0 && s.FEdmax[k] != 0 && (s.FEdmin[k] < 0) != (s.FEdmax[k] < 0); };
  const int rx = reverses(4) ? 1 : 0, ry = reverses(5) ? 1 : 0;
  int r = 0;
  if (s.sy1 < scr) r = rx;
  if (s.sy2 > 0) r = std::max(r, rx);
  if (s.sx1 < scr) r = std::max(r, ry);
  if (s.sx2 > 0) r = std::max(r, ry);
  return r;
}

void Betonausbruch(int DNr, int Art, int Typ) {
  DesignState& s = state();
  recBeton& rec = s.dbBeton[Typ];
  const bool MB = s.checkMehrfach && s.CM_B;
  const bool newer = s.varCalcMeth <= 1;
  coneWhy[Typ].clear();

  // 1. characteristic spacing and edge distance
  double sc, cc;
  if (s.CM_TR029) {
    sc = 3 * s.hef[DNr];
    cc = 0.5 * sc;
  } else if (MB) {
    sc = s.scr[DNr];
    cc = s.ccr[DNr];
  } else {
    sc = s.scrN[DNr];
    cc = s.ccrN[DNr];
  }
  // Multiple use starts from F0Rk (whatever set the distances), model 2 from NRkp_u.
  if (MB) rec.recN0Rk = s.F0Rk[DNr];
  if (Typ == 2) {
    rec.recN0Rk = s.NRkp_u[DNr];
    sc = s.scrN1[DNr];
    cc = s.ccrN1[DNr];
  }
  if (isFire(Art)) {
    sc = MB ? s.scrfi[DNr] : s.scrNfi[DNr];
    cc = MB ? s.ccrfi[DNr] : s.ccrNfi[DNr];
    s.var_gammaMcz[DNr][Art] = 1.0;
  }
  if (!(sc > 0) || !(cc > 0) || !std::isfinite(sc) || !std::isfinite(cc)) {
    coneWhy[Typ] = grund(1222);
    rec = recBeton{};
    return;
  }

  // 2./3. narrow member: reduced embedment and characteristic distances
  LoadedCells cells(DNr, Art);
  const double cmax = MB ? 0.0 : sonderfall(cells(), cc, newer);
  float f = 1.0f;
  if (cmax > 0) f = static_cast<float>(std::max(cmax / cc, std::min(1.0, fsmax(sc) / sc)));
  rec.recText_hef = f < 1 ? "'" : "";
  rec.recNscr = sc * f;
  rec.recNccr = cc * f;
  rec.recHef = s.hef[DNr] * f;

  // 4. k1; seismic, DynDynRepr and fire count as cracked
  const bool cracked = s.Gerissen || Art >= artSeismic;
  double k1 = newer ? (cracked ? 7.7 : 11.0) : (cracked ? 7.2 : 10.1);
  const double fck = newer ? s.fckCyl : s.fckCube;
  const double hef15 = reusedPow(std::max(rec.recHef, 0.0), 1.5);
  // 5. basic resistance under fire, before the national-approval k1
  if (Art >= artR30) {
    if (newer && !s.GRENTA2)
      for (int k = 1; k <= 4; ++k) s.N0Rkcfi[DNr][k] = std::sqrt(20.0) * k1 * hef15 / 1000;
    if (!newer)
      for (int k = 1; k <= 4; ++k) s.N0Rkcfi[DNr][k] = std::sqrt(25.0) * k1 * hef15 / 1000;
  }
  if (s.CM_ZUL) k1 = 11.625;
  rec.reck1 = k1;

  // 6. basic resistance
  if (isFire(Art)) {
    rec.recPsiC = 1.0;
    const double Nf = s.N0Rkcfi[DNr][Art - 6];
    if (MB)
      rec.recN0Rk = s.F0Rkfi[DNr][Art - 6];
    else if (s.GRENTA2)
      rec.recN0Rk = std::pow(f, 1.5) * Nf;
    else if (Art == artR120)
      rec.recN0Rk = std::min(0.8 * s.hef[DNr] / 200 * Nf, Nf);
    else
      rec.recN0Rk = std::min(s.hef[DNr] / 200 * Nf, Nf);
  } else if (MB) {
    rec.recPsiC = 1.0;
    rec.recN0Rk = rec.recN0Rk * f;
  } else if (Typ == 2) {
    if (!(s.PsiC[DNr] > 0)) {
      coneWhy[Typ] = grund(1223);
      rec = recBeton{};
      return;
    }
    rec.recPsiC = s.PsiC[DNr];
    rec.recN0Rk = s.NRkp_u[DNr] * s.PsiC[DNr] * f;
  } else {
    if (!(fck > 0) || !(rec.recHef > 0)) {
      coneWhy[Typ] = grund(!(fck > 0) ? 1224 : 1225);
      rec = recBeton{};
      return;
    }
    rec.recPsiC = 0;
    rec.recN0Rk = std::sqrt(fck) * k1 * hef15 / 1000;
  }

  // 7. areas and factors
  rec.recA0 = rec.recNscr * rec.recNscr;
  rec.recAc = intern::fAcN(cells(), 0, rec.recNccr);
  const double cmin = intern::fcmin(cells(), rec.recNccr);
  rec.recPsi_s = 0.7 + 0.3 * cmin / rec.recNccr;
  rec.recPsi_re = fPsi_reN(s.hef[DNr]);
  rec.recPsi_M = newer ? fPsi_M(DNr, Art, cmin) : 1.0;
  if (!MB) {
    rec.recPsi_ec = fPsi_ec(DNr, Art, static_cast<float>(rec.recNscr));
    rec.recec[1] = s.en[DNr][1];
    rec.recec[2] = s.en[DNr][2];
    rec.recFactMF = 1.0;
  } else {
    rec.recPsi_ec = 1.0;
    // 8. stand-off installation of multiple use
    double aH = 1.0;
    if (s.varCalcMeth == 1 && s.var_Abstandsmontage[DNr][Art] && s.var_Vhsd[DNr][Art] > 0) {
      int a3 = s.a3_Wert ? 1 : 0;
      if (s.moertel == 1) a3 = (s.Mgew[DNr] / 2.0 < s.e) ? 1 : (s.MoertelDruckfestigkeit < 30 ? 1 : 0);
      const double t = std::min(s.hef[DNr], 6.0 * s.dA[DNr]);
      if (s.e1 + t > 0) {
        aH = (t - s.dA[DNr] * a3 / 2.0) / (s.e1 + t);
      } else {
        coneWhy[Typ] = grund(1226);
        rec = recBeton{};
        return;
      }
    }
    s.alphaH[DNr][Art] = aH;
    // No loaded fixing point counted: no share to divide by.
    rec.recFactMF = s.var_anzmf[DNr][Art] != 0 ? 1.0 / s.var_anzmf[DNr][Art] : 1.0;
  }

  // 9. characteristic resistance
  rec.recNRk =
      rec.recN0Rk * rec.recFactMF * rec.recAc / rec.recA0 * rec.recPsi_s * rec.recPsi_ec * rec.recPsi_re * rec.recPsi_M;
  if (MB) rec.recNRk *= s.alphaH[DNr][Art];
  if (Art == artSeismic) rec.recNRk *= s.alSeisNc[DNr] * s.alphaGapN * s.redFactDelNseis[DNr][Art];
  if (!std::isfinite(rec.recNRk)) {
    coneWhy[Typ] = grund(1227);
    rec = recBeton{};
    return;
  }

  // 10. trace file
  if (s.saveBetonausbruch) traceCone(DNr, Art, Typ);
}

void StatusBetonausbruch(int DNr, int Art) {
  DesignState& s = state();
  const bool MB = s.checkMehrfach && s.CM_B;
  // 1. partial factor
  if (isFire(Art))
    s.var_gammaMcz[DNr][Art] = 1.0;
  else
    s.var_gammaMcz[DNr][Art] = MB ? s.gammaM[DNr].toDouble() : s.gammaMcz[DNr].toDouble();

  // 2. both models of a national approval; the smaller resistance governs, model 1 on a tie
  Betonausbruch(DNr, Art, 1);
  int g = 1;
  std::string why = coneWhy[1];
  if (s.CM_ZUL) {
    Betonausbruch(DNr, Art, 2);
    if (why.empty()) why = coneWhy[2];
    if (s.dbBeton[2].recNRk < s.dbBeton[1].recNRk) g = 2;
  }
  const double gam = s.var_gammaMcz[DNr][Art];
  if (why.empty() && s.dbBeton[g].recNRk != 0 && !gammaOk(gam)) why = grund(1228);
  if (!why.empty()) {
    nichtBildbar(getText(1203).c_str(), DNr, Art, why);
    s.var_NRkc[DNr][Art] = 0;
    s.var_NRdc[DNr][Art] = 0;
    s.var_StatusNRkc[DNr][Art] = -1.0;
    if (s.boolTestlauf) {
      logHead("StatusBetonausbruch", DNr, Art);
      logVal("var_StatusNRkc", DNr, Art, -1.0);
    }
    return;
  }

  // 3. copy the governing model
  const recBeton& r = s.dbBeton[g];
  s.var_text_hef[DNr][Art] = r.recText_hef;
  s.var_NscrN[DNr][Art] = r.recNscr;
  s.var_NccrN[DNr][Art] = r.recNccr;
  s.var_hef_strich_c[DNr][Art] = r.recHef;
  s.var_N0Rkc[DNr][Art] = r.recN0Rk;
  s.var_A0cN[DNr][Art] = r.recA0;
  s.var_AcN[DNr][Art] = r.recAc;
  s.var_Psi_sNc[DNr][Art] = r.recPsi_s;
  s.var_Psi_reN[DNr][Art] = r.recPsi_re;
  s.var_Psi_ecN[DNr][Art] = r.recPsi_ec;
  s.var_Psi_MN[DNr][Art] = r.recPsi_M;
  s.var_ecN[DNr][Art][1] = r.recec[1];
  s.var_ecN[DNr][Art][2] = r.recec[2];
  s.var_NRkc[DNr][Art] = r.recNRk;
  s.var_PsiCc[DNr][Art] = r.recPsiC;
  s.var_FactMF[DNr][Art] = r.recFactMF;
  s.var_k1c[DNr][Art] = r.reck1;

  // 4. cycle class, raised by a load reversal
  s.var_nZyklen_c[DNr] = (Art == artDynDyn && s.nZyklen < 8) ? s.nZyklen + getFactorZyklen(s.scrN[DNr]) : s.nZyklen;

  // 5./6. design resistance; fatigue reduces the characteristic one by the lower load
  const double zero = 0.0;
  s.var_NRdc[DNr][Art] = s.var_NRkc[DNr][Art] == 0 ? zero : s.var_NRkc[DNr][Art] / gam;
  if (Art == artDynDyn && s.var_NRdc[DNr][Art] > 0)
    s.var_NRkc[DNr][Art] =
        (1 - s.var_NgElod[DNr][Art] / s.var_NRdc[DNr][Art]) * s.var_NRkc[DNr][Art] * s.nfatN[DNr][s.var_nZyklen_c[DNr]];

  // 7. utilisation
  double& st = s.var_StatusNRkc[DNr][Art];
  if (Art == artDynDyn && s.var_NRkc[DNr][Art] <= 0 && s.var_NgSd[DNr][Art] > 0) {
    st = -1.0;
    s.var_NRkc[DNr][Art] = 0;
  } else if (s.var_NRkc[DNr][Art] == 0) {
    st = 0;
  } else if (MB) {
    st = s.var_Fhsd[DNr][Art] / s.var_NRdc[DNr][Art];
  } else {
    st = s.var_NgSd[DNr][Art] / (s.var_NRkc[DNr][Art] / gam);
  }

  if (s.boolTestlauf) {
    logHead("StatusBetonausbruch", DNr, Art);
    if (MB)
      logVal("var_FhSd", DNr, Art, s.var_Fhsd[DNr][Art]);
    else
      logVal("var_NgSd", DNr, Art, s.var_NgSd[DNr][Art]);
    logVal("var_NRkc", DNr, Art, s.var_NRkc[DNr][Art]);
    logVal("var_NRdc", DNr, Art, s.var_NRkc[DNr][Art] / gam);
    logVal("var_StatusNRkc", DNr, Art, st);
  }
}

}  // namespace uCalcZug
