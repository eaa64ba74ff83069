// Splitting under tension (EN 1992-4, 7.2.1.7; ETAG 001 Annex C, 5.2.2.6; EOTA TR 029,
// 5.2.2.6): whether it must be verified, its two cases and the governing one.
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
// Why the last Spalten call could not form its resistance (empty when it could).
std::string& spaltWhy = state().spaltWhy;

// The text is the only mark of a refusal here: a table without the line must still refuse.
std::string grund(long long n) {
  std::string t = getText(n);
  return t.empty() ? "#" + std::to_string(n) : t;
}

void traceSplit(int DNr, int Art, int Typ) {
  DesignState& s = state();
  const recSpalten& r = s.dbSpalten[Typ];
  bool written = false;
  {
    TraceFile f(s.datei_ZE_Nsp, "Spalten" + IntToStr(Typ), traceSuffix(DNr, Art));
    if (!f.isOpen()) return;
    auto v = [](double x) { return FixText(x, 6, 4); };
    auto a = [](double x) { return FixText(x, 7, 4); };
    f.line("Spalten" + IntToStr(Typ) + " " + TKraftArt[Art]);
    f.line("ccrSp =        " + v(r.recNccrsp));
    f.line("hefsp(') =    " + v(r.recHefSp));
    f.line("N0Rksp =       " + v(r.recN0RkSp));
    if (r.recPsiCsp > 0) f.line("Psi_C =       " + v(r.recPsiCsp));
    f.line("AcSp =         " + a(r.recAcSp));
    f.line("A0cSp =        " + a(r.recA0Sp));
    f.line("Psi_sSp =      " + v(r.recPsi_sSp));
    f.line("Psi_reSp =     " + v(r.recPsi_reSp));
    f.line("Psi_ecSp =     " + v(r.recPsi_ecSp));
    f.line("ecSpx =        " + v(r.rececsp[1]));
    f.line("ecSpy =        " + v(r.rececsp[2]));
    f.line("Psi_hSp =     " + v(r.recPsi_hSp));
    f.line("NRksp =        " + v(r.recNRksp));
    written = true;
  }
  // The splitting trace asks again before every file.
  if (written) s.datei_ZE_Nsp.clear();
}

// Reference thickness of the member-thickness factor, or 0 when the factor is 1 anyway.
double hRefSp(int DNr) {
  const DesignState& s = state();
  if (s.varCalcMeth <= 1) {
    if (!s.hsp[DNr]) return 1.0;
    return s.stand_min_d[DNr] ? s.hstd[DNr] : s.min_d[DNr];
  }
  if (s.CM_TR029) return s.min_d[DNr];
  if (s.CM_ZUL || !s.hsp[DNr]) return 1.0;
  return s.stand_min_d[DNr] ? s.hstd[DNr] : s.min_d[DNr];
}

// Fatigue: the lower load uses up part of the static design resistance.
double fatigueReduced(double R, double nfat, double NgElod, double gamma) {
  const double Rd = R / gamma;
  if (!(Rd > 0)) return 0.0;
  return R * nfat * (1 - NgElod / Rd);
}
}  // namespace

double Spalten(int DNr, int Art, int Typ, double N_0rksp, double scr_sp, double ccr_sp) {
  DesignState& s = state();
  recSpalten& rec = s.dbSpalten[Typ];
  const bool newer = s.varCalcMeth <= 1;
  spaltWhy.clear();
  s.var_gammaMspz[DNr][Art] = s.gammaMspz[DNr].raw() / 10000.0;
  const double fck = newer ? s.fckCyl : s.fckCube;
  if (!(scr_sp > 0) || !(ccr_sp > 0) || !std::isfinite(scr_sp) || !std::isfinite(ccr_sp))
    spaltWhy = grund(1229);
  else if (!(s.hef[DNr] > 0))
    spaltWhy = grund(1225);
  else if (!(fck > 0))
    spaltWhy = grund(1224);
  else if (!(hRefSp(DNr) > 0))
    spaltWhy = grund(1230);
  if (!spaltWhy.empty()) {
    rec = recSpalten{};
    return 0.0;
  }

  // 2./3. narrow member
  LoadedCells cells(DNr, Art);
  const double cmax = sonderfall(cells(), ccr_sp, newer);
  float f = 1.0f;
  if (cmax > 0) f = static_cast<float>(std::max(cmax / ccr_sp, std::min(fsmax(scr_sp) / scr_sp, 1.0)));
  rec.recText_hefSp = f < 1 ? "'" : "";
  rec.recNscrsp = scr_sp * f;
  rec.recNccrsp = ccr_sp * f;
  rec.recHefSp = s.hef[DNr] * f;
  const double hefSp = rec.recHefSp;

  // 4. cone value
  rec.reck1sp = newer ? (s.Gerissen ? 7.7 : 11.0) : (s.Gerissen ? 7.2 : 10.1);
  const double Nc = rec.reck1sp * std::sqrt(fck) * reusedPow(hefSp, 1.5) / 1000;

  // 5. basic resistance: derived from pull-out (capped by the cone), the product's, or the cone's
  enum { derived, product, cone } rule;
  if (newer) {
    const bool fam = s.dorvan || s.GRENTA2;
    const bool derive = N_0rksp == 0 || (s.Gerissen && ((!fam && Art == artStandard) || (fam && Art == artSeismic)));
    rule = derive ? derived : product;
  } else {
    rule = (N_0rksp == 0 || s.Gerissen) ? (s.boolSpaltenEAD[DNr] ? derived : cone) : product;
  }
  const double f15 = reusedPow(static_cast<double>(f), 1.5);
  if (rule == derived) {
    rec.recPsiCsp = 0;
    rec.recN0RkSp = Nc;
    const double N0p = s.var_N0Rkp[DNr][Art], hp = s.var_hef_strich_p[DNr][Art];
    if (N0p > 0 && (!s.CM_TR029 || hp > 0)) {
      const double P = s.CM_TR029 ? N0p / hp * hefSp * s.var_PsiCp[DNr][Art] : f15 * N0p * s.var_PsiCp[DNr][Art];
      if (P <= Nc) {
        rec.recN0RkSp = P;
        rec.recPsiCsp = s.var_PsiCp[DNr][Art];
      }
    }
  } else if (rule == product) {
    const double psiC = (s.GRENTA2 && newer) ? 1.0 : static_cast<double>(s.PsiC[DNr]);
    rec.recPsiCsp = psiC;
    rec.recN0RkSp = N_0rksp * psiC * ((!newer && s.CM_ZUL) ? static_cast<double>(f) : f15);
  } else {
    rec.recPsiCsp = 0;
    rec.recN0RkSp = Nc;
  }

  // 6. areas and factors
  rec.recA0Sp = rec.recNscrsp * rec.recNscrsp;
  rec.recPsi_reSp = fPsi_reN(s.hef[DNr]);
  rec.recPsi_hSp = newer ? fPsi_hSpEC2(DNr, Art, rec.recNccrsp) : fPsi_hSp(DNr);
  rec.recAcSp = intern::fAcN(cells(), 0, rec.recNccrsp);
  rec.recPsi_sSp = 0.7 + 0.3 * intern::fcmin(cells(), rec.recNccrsp) / rec.recNccrsp;
  rec.recPsi_ecSp = fPsi_ec(DNr, Art, static_cast<float>(rec.recNscrsp));
  rec.rececsp[1] = s.en[DNr][1];
  rec.rececsp[2] = s.en[DNr][2];

  // 7. characteristic resistance (psi_c is inside the basic value)
  rec.recNRksp =
      rec.recN0RkSp * rec.recAcSp / rec.recA0Sp * rec.recPsi_sSp * rec.recPsi_reSp * rec.recPsi_ecSp * rec.recPsi_hSp;
  if (Art == artSeismic) rec.recNRksp *= s.alSeisNsp[DNr] * s.alphaGapN * s.redFactDelNseis[DNr][Art];
  if (!std::isfinite(rec.recNRksp)) {
    spaltWhy = grund(1227);
    rec = recSpalten{};
    return 0.0;
  }

  if (s.saveSpalten) traceSplit(DNr, Art, Typ);
  return rec.recNRksp;
}

void StatusSpalten(int DNr, int Art) {
  DesignState& s = state();
  const bool newer = s.varCalcMeth <= 1;
  const double h = s.hBauteil, hef = s.hef[DNr];
  const int n = anzBelasteteDuebel(DNr, Art);
  std::string why;
  LoadedCells cells(DNr, Art);

  // 2. member thickness above which splitting need not be verified
  const double hReq = newer ? s.min_d[DNr] : (s.CM_TR029 ? 2 * s.min_d[DNr] : 2 * hef);

  // 3. characteristic distances of some families, from the member thickness
  bool ruleSet = false;
  double ccrSp = 0;
  if (s.dorvet || s.dorvoxplus || s.dorvot) {
    if (hef > 0)
      ccrSp = std::min(2.4 * hef, std::max(hef, 2 * hef * (2.5 - h / hef)));
    else
      why = grund(1225);
    ruleSet = true;
  } else if (s.galter3) {
    const double clim = std::max(10 * hef, 60.0 * s.dnom[DNr]);
    const double c = intern::fcmin(cells(), clim);
    s.var_hsp[DNr] = std::min(hef + 1.5 * std::sqrt(2.0) * c, h);
    const double den = 3.41 * s.var_hsp[DNr] - 0.59 * hef;
    if (den > 0)
      ccrSp = (s.Asp[DNr] + 0.8 * std::pow(s.var_hsp[DNr] - hef, 2)) / den;
    else
      why = grund(1231);
    ruleSet = true;
  } else if (s.dorvet_rec || s.dorvil || s.dorvetplus || s.patTULVOR) {
    if (h >= 2 * hef)
      ccrSp = hef;
    else if (h <= 1.3 * hef)
      ccrSp = 2.4 * hef;
    else
      ccrSp = 5 * hef - 2 * h;
    ruleSet = true;
  }
  if (ruleSet) {
    s.ccrSp[DNr] = ccrSp;
    s.scrSp[DNr] = 2 * ccrSp;
    s.ccrSp2[DNr] = s.ccrSp[DNr];
    s.scrSp2[DNr] = s.scrSp[DNr];
  }

  // 4. basic resistances and partial factor
  double N01 = s.CM_ZUL ? s.NRkp_u[DNr] : s.N0RkSp_1[DNr];
  double N02 = s.N0RkSp_2[DNr];
  if (Art == artKKW) {
    N01 = s.kN0RkSp_1[DNr];
    N02 = s.kN0RkSp_2[DNr];
  }
  const double gam = s.gammaMspz[DNr].raw() / 10000.0;
  s.var_gammaMspz[DNr][Art] = gam;

  // 5. case 1 needed?
  auto needed = [&](double ccr, bool& beding) {
    const double clim = (newer && n == 1) ? ccr : 1.2 * ccr;
    beding = false;
    if (intern::fcmin(cells(), clim) >= clim && h >= hReq) {
      beding = true;
      return false;
    }
    return !(s.Gerissen && s.spaltbew == 1);
  };
  bool b1 = false, b2 = false;
  const bool eval1 = needed(s.ccrSp[DNr], b1);
  s.var_spaltBeding1[DNr][Art] = b1;

  // 6./7. case 1
  int nz1 = s.nZyklen;
  if (Art == artDynDyn && s.nZyklen < 8) nz1 = s.nZyklen + getFactorZyklen(s.scrSp[DNr]);
  double R1 = 0;
  if (eval1 && why.empty()) {
    R1 = Spalten(DNr, Art, 1, N01, s.scrSp[DNr], s.ccrSp[DNr]);
    if (!spaltWhy.empty()) why = spaltWhy;
    if (Art == artDynDyn) R1 = fatigueReduced(R1, s.nfatN[DNr][nz1], s.var_NgElod[DNr][Art], gam);
  }

  // 8./9. case 2
  bool eval2 = needed(s.ccrSp2[DNr], b2);
  s.var_spaltBeding2[DNr][Art] = b2;
  eval2 = eval2 && s.spalten_neu;
  int nz2 = 0;
  double R2 = 0;
  if (eval2 && why.empty()) {
    if (Art == artDynDyn) nz2 = s.nZyklen < 8 ? s.nZyklen + getFactorZyklen(s.scrSp2[DNr]) : s.nZyklen;
    R2 = Spalten(DNr, Art, 2, N02, s.scrSp2[DNr], s.ccrSp2[DNr]);
    if (!spaltWhy.empty()) why = spaltWhy;
    if (Art == artDynDyn) R2 = fatigueReduced(R2, s.nfatN[DNr][nz2], s.var_NgElod[DNr][Art], gam);
  }

  if ((eval1 || eval2) && why.empty() && !gammaOk(gam)) why = grund(1228);
  if (!why.empty() && (eval1 || eval2)) {
    nichtBildbar(getText(1204).c_str(), DNr, Art, why);
    s.var_NRksp[DNr][Art] = 0;
    s.var_NRdsp[DNr][Art] = 0;
    s.var_StatusNRksp[DNr][Art] = -1.0;
    if (s.boolTestlauf) {
      logHead("StatusSpalten", DNr, Art);
      logVal("var_StatusNRksp", DNr, Art, -1.0);
    }
    return;
  }

  // 10. governing case: the larger resistance, case 2 on a tie
  bool copied = false;
  auto copyAll = [&](int k, int nz) {
    const recSpalten& r = s.dbSpalten[k];
    s.var_Nccrsp[DNr][Art] = r.recNccrsp;
    s.var_hefSp[DNr][Art] = r.recHefSp;
    s.var_text_hefsp[DNr][Art] = r.recText_hefSp;
    s.var_N0RkSp[DNr][Art] = r.recN0RkSp;
    s.var_PsiCsp[DNr][Art] = r.recPsiCsp;
    s.var_AcSp[DNr][Art] = r.recAcSp;
    s.var_A0Sp[DNr][Art] = r.recA0Sp;
    s.var_Psi_sSp[DNr][Art] = r.recPsi_sSp;
    s.var_Psi_reSp[DNr][Art] = r.recPsi_reSp;
    s.var_Psi_hSp[DNr][Art] = r.recPsi_hSp;
    s.var_Psi_ecSp[DNr][Art] = r.recPsi_ecSp;
    s.var_ecSp[DNr][1][Art] = r.rececsp[1];
    s.var_ecSp[DNr][2][Art] = r.rececsp[2];
    s.var_NRksp[DNr][Art] = r.recNRksp;
    s.var_k1sp[DNr][Art] = r.reck1sp;
    s.var_nZyklen_sp[DNr] = nz;
    copied = true;
  };
  if (!eval1 && !eval2) {
    s.var_Nccrsp[DNr][Art] = s.ccrSp2[DNr] > 0 ? s.ccrSp2[DNr] : s.ccrSp[DNr];
  } else if (eval1 && R1 <= 0) {
    s.var_NRksp[DNr][Art] = s.dbSpalten[1].recNRksp;
    s.var_nZyklen_sp[DNr] = nz1;
    copied = true;
  } else if (eval2 && R2 <= 0) {
    s.var_NRksp[DNr][Art] = s.dbSpalten[2].recNRksp;
    s.var_nZyklen_sp[DNr] = nz2;
    copied = true;
  } else if (R2 > 0 && R2 >= R1) {
    copyAll(2, nz2);
  } else {
    copyAll(1, nz1);
  }

  // 11. design resistance; fatigue reduces the characteristic one
  s.var_NRdsp[DNr][Art] = copied ? s.var_NRksp[DNr][Art] / gam : 0.0;
  if (Art == artDynDyn && s.var_NRdsp[DNr][Art] > 0)
    s.var_NRksp[DNr][Art] = s.var_NRksp[DNr][Art] * s.nfatN[DNr][s.var_nZyklen_sp[DNr]] *
                            (1 - s.var_NgElod[DNr][Art] / s.var_NRdsp[DNr][Art]);

  // 12. utilisation: a needed case without resistance cannot be met
  double& st = s.var_StatusNRksp[DNr][Art];
  const double NRk = s.var_NRksp[DNr][Art];
  if ((eval1 || eval2) && NRk <= 0 && s.var_NgSd[DNr][Art] > 0)
    st = -1.0;
  else if (NRk == 0 || !copied)
    st = 0;
  else
    st = s.var_NgSd[DNr][Art] / (NRk / gam);

  if (s.boolTestlauf) {
    logHead("StatusSpalten", DNr, Art);
    logVal("var_NgSd", DNr, Art, s.var_NgSd[DNr][Art]);
    logVal("var_NRksp", DNr, Art, NRk);
    logVal("var_NRdsp", DNr, Art, gammaOk(gam) ? NRk / gam : 0.0);
    logVal("var_StatusNRksp", DNr, Art, st);
    logLine("    var_NRksp1[DNr,Art] = " + FloatToStr(s.dbSpalten[1].recNRksp));
    logLine("    var_NRksp2[DNr,Art] = " + FloatToStr(s.dbSpalten[2].recNRksp));
  }
}

}  // namespace uCalcZug
