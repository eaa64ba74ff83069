// The sheets of the concrete checks in tension: pull-out (with its bond-model and masonry
// forms), concrete cone and splitting. They show the values of the tension checks.
#include "present/SheetPrimitives.h"
#include "present/Sheets.h"
#include "state/LanguageTexts.h"

namespace uErgebnis {
using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;
using qev::present::SheetCanvas;

namespace {

std::string L(int n) { return uSprache::getText(n); }

Symbol gamma(const std::string& sub) { return Symbol("g ", "Symbol", zhNormal, sub); }
Symbol psi(const std::string& sub) { return Symbol("Y", "Symbol", zhNormal, sub); }
Symbol stacked(const std::string& letter, const std::string& sup, const std::string& sub) {
  return Symbol(letter, "Arial", zhNormal, sup, "Arial", zhHoch, sub, "Arial", zhTief);
}
Symbol lowered(const std::string& letter, const std::string& sub) { return Symbol(letter, "Arial", zhNormal, sub); }

void heading(SheetCanvas& c, int zeile, int line) { p_TextOut(c, 5, zeile, 0, 9, 700, L(line)); }

// The basic resistance, divided by the concrete-strength factor when the product has one.
double basic(double N0, double psiC) { return psiC > 0 ? N0 / psiC : N0; }

}  // namespace

int ErgebnisBetonausbruch(int DNr, int Art, int zeile, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const SheetSuffix f = suffixOf(Art);
  const std::string& k = f.kuerzel;
  heading(ziel, zeile, 255);
  zeile += 20;
  checkPair(ziel, zeile, f.varSpalte,
            {stacked("N", "g", f.kuerzelEC2 + k), lowered("N", "Rk,c" + k), gamma("Mc" + k), lowered("N", "Rd,c" + k)},
            {s.var_NgSd[DNr][Art], s.var_NRkc[DNr][Art], s.var_gammaMcz[DNr][Art], s.var_NRdc[DNr][Art]},
            sheetUtilisation(s.var_StatusNRkc[DNr][Art]));
  const double psiC = s.var_PsiCc[DNr][Art];
  std::vector<Column> cols;
  cols.push_back({stacked("N", "o", "Rk,c" + k), sheetValue(basic(s.var_N0Rkc[DNr][Art], psiC))});
  if (psiC > 0) cols.push_back({psi("C"), sheetValue(psiC)});
  cols.push_back({psi("A,c,N" + k), sheetValue(s.var_AcN[DNr][Art] / s.var_A0cN[DNr][Art])});
  cols.push_back({psi("s,N" + k), sheetValue(s.var_Psi_sNc[DNr][Art])});
  cols.push_back({psi("re,N" + k), sheetValue(s.var_Psi_reN[DNr][Art])});
  cols.push_back({psi("ec,N" + k), sheetValue(s.var_Psi_ecN[DNr][Art])});
  if (s.varCalcMeth <= 1) cols.push_back({psi("M,N" + k), sheetValue(s.var_Psi_MN[DNr][Art])});
  seismicColumns(cols, DNr, Art, s.alphaGapN, s.alSeisNc[DNr], "N");
  detailColumns(ziel, zeile, cols);
  zeile += 80;
  return zeichneLinie(zeile, ziel);
}

int ErgebnisSpalten(int DNr, int Art, int zeile, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const SheetSuffix f = suffixOf(Art);
  const std::string& k = f.kuerzel;
  heading(ziel, zeile, 269);
  zeile += 20;
  if (s.var_NRksp[DNr][Art] == 0) {
    p_TextOut(ziel, 10, zeile, 0, 9, 400, L(328));
    return zeile + 20;
  }
  checkPair(
      ziel, zeile, f.varSpalte,
      {stacked("N", "g", f.kuerzelEC2 + k), lowered("N", "Rk,sp" + k), gamma("Msp" + k), lowered("N", "Rd,sp" + k)},
      {s.var_NgSd[DNr][Art], s.var_NRksp[DNr][Art], s.var_gammaMspz[DNr][Art], s.var_NRdsp[DNr][Art]},
      sheetUtilisation(s.var_StatusNRksp[DNr][Art]));
  const double psiC = s.var_PsiCsp[DNr][Art];
  std::vector<Column> cols;
  cols.push_back({stacked("N", "o", "Rk,sp" + k), sheetValue(basic(s.var_N0RkSp[DNr][Art], psiC))});
  if (psiC > 0) cols.push_back({psi("C"), sheetValue(psiC)});
  cols.push_back({psi("A,c,sp" + k), sheetValue(s.var_AcSp[DNr][Art] / s.var_A0Sp[DNr][Art])});
  cols.push_back({psi("s,sp" + k), sheetValue(s.var_Psi_sSp[DNr][Art])});
  cols.push_back({psi("re,sp" + k), sheetValue(s.var_Psi_reSp[DNr][Art])});
  cols.push_back({psi("ec,sp" + k), sheetValue(s.var_Psi_ecSp[DNr][Art])});
  cols.push_back({psi("h,sp" + k), sheetValue(s.var_Psi_hSp[DNr][Art])});
  seismicColumns(cols, DNr, Art, s.alphaGapN, s.alSeisNsp[DNr], "N");
  detailColumns(ziel, zeile, cols);
  return zeile + 80;
}

int ErgebnisHerausziehen(ResultsWindow& w, int DNr, int Art, int zeile, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const SheetSuffix f = suffixOf(Art);
  const std::string& k = f.kuerzel;
  if (s.CM_TR029) {
    heading(ziel, zeile, 494);
  } else if (s.CM_MW) {
    w.ctl("cp_Herausziehen").text = L(852);
  } else {
    heading(ziel, zeile, 254);
  }
  if (!s.CM_MW) zeile += 20;

  if (s.var_NRkp[DNr][Art] == 0) {
    p_TextOut(ziel, 10, zeile, 0, 9, 400, L(329));
    zeile += 20;
  } else {
    const bool masonry = s.CM_MW && !s.CM_TR029;
    const ExtraCell joint{Symbol("a ", "Symbol", zhNormal, "j" + k), s.var_alphajN[DNr][Art]};
    const double Rk = masonry ? s.var_NRkp[DNr][Art] / s.var_alphajN[DNr][Art] : s.var_NRkp[DNr][Art];
    checkPair(ziel, zeile, f.varSpalte,
              {s.CM_TR029 ? stacked("N", "g", f.kuerzelEC2 + k) : stacked("N", "h", f.kuerzelEC2 + k),
               lowered("N", "Rk,p" + k), gamma((masonry ? "Mm" : "Mp") + k), lowered("N", "Rd,p" + k)},
              {s.CM_TR029 ? s.var_NgSd[DNr][Art] : s.var_NhSd[DNr][Art], Rk,
               masonry ? s.var_gammaMm[DNr][Art] : s.var_gammaMpz[DNr][Art], s.var_NRdp[DNr][Art]},
              sheetUtilisation(s.var_StatusNRkp[DNr][Art]), masonry ? &joint : nullptr);
    if (masonry) {
      zeile += 40;
    } else {
      const double psiC = DNr >= 1 ? s.var_PsiCp[DNr][Art] : 0;
      std::vector<Column> cols;
      if (s.CM_TR029) {
        cols.push_back({stacked("N", "o", "Rk,p" + k), sheetValue(s.var_N0Rkp[DNr][Art])});
        cols.push_back({psi("C"), sheetValue(psiC)});
        cols.push_back({psi("A,p,N" + k), sheetValue(s.var_ApN[DNr][Art] / s.var_A0pN[DNr][Art])});
        cols.push_back({psi("s,Np" + k), sheetValue(s.var_Psi_sNp[DNr][Art])});
        cols.push_back({psi("g,Np"), sheetValue(s.var_Psi_gNp[DNr][Art])});
        cols.push_back({psi("ec,Np" + k), sheetValue(s.var_Psi_ecNp[DNr][Art])});
        cols.push_back({psi("re,N" + k), sheetValue(s.var_Psi_reN[DNr][Art])});
      } else if (Art >= 7) {
        // Under fire the pull-out resistance is a share of the cold one: 0.25 up to R90, 0.20 for R120.
        cols.push_back({Symbol(""), sheetValue(s.fws == 4 ? 0.20 : 0.25)});
        if (s.NRkpfi[DNr][s.fws] == 0)
          cols.push_back({stacked("N", "0", "Rk,c"), sheetValue(s.N0Rkcfi[DNr][Art - 6])});
        else
          cols.push_back({lowered("N", "Rk,p"), sheetValue(s.NRkp_g[DNr])});
        cols.push_back({psi("C"), sheetValue(psiC)});
      } else {
        cols.push_back({lowered("N", "Rk,p" + k), sheetValue(s.var_N0Rkp[DNr][Art])});
        cols.push_back({psi("C"), sheetValue(psiC)});
      }
      seismicColumns(cols, DNr, Art, s.alphaGapN, s.alSeisNp[DNr], "N");
      detailColumns(ziel, zeile, cols);
      zeile += 80;
    }
  }
  return s.CM_MW ? 5 : zeichneLinie(zeile, ziel);
}

}  // namespace uErgebnis
