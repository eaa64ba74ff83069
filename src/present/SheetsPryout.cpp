// The pry-out sheet: concrete failure on the side away from the load, with the governing
// part (bond or concrete cone) and its factors.
#include "present/SheetPrimitives.h"
#include "present/Sheets.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uErgebnis {
using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;
using qev::present::SheetCanvas;

namespace {

// The Symbol font draws the key "Y" as Ψ.
Symbol psi(const std::string& sub) { return Symbol("Y", "Symbol", zhNormal, sub); }
Symbol stacked(const std::string& letter, const std::string& sup, const std::string& sub) {
  return Symbol(letter, "Arial", zhNormal, sup, "Arial", zhHoch, sub, "Arial", zhTief);
}
Symbol lowered(const std::string& letter, const std::string& sub) { return Symbol(letter, "Arial", zhNormal, sub); }

}  // namespace

// Draws the title, the comparison of action and resistance, then one row of factor columns, and
// returns the line after the closing separator. The same alphaH test decides the ",h" in the
// subscripts and the extra column at the end, so the two have to agree.
int ErgebnisPryout(int DNr, int Art, int zeile, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const SheetSuffix f = suffixOf(Art);
  const std::string& k = f.kuerzel;
  const double alphaH = s.alphaH[DNr][Art];
  const std::string h = alphaH < 1.0 ? ",h" : "";
  p_TextOut(ziel, 5, zeile, 0, 9, 700, uSprache::getText(258));
  zeile += 20;

  const double Rk = s.var_VRkcp[DNr][Art], gM = s.var_gammaMcpq[DNr][Art];
  // The superscript of the action is "g" when the group governs, otherwise the number of the
  // anchor.
  const std::string who = s.var_VDubGruppe[DNr][Art] ? "g" : std::to_string(s.var_VhDuebNr[DNr][Art]);
  // Under the nuclear-plant guideline the resistance is 0.75 times the cold value; the factor
  // is written as the guideline writes it, whatever the locale.
  const std::string rkText = Art == 4 ? qev::DecimalText("0.75\xC2\xB7") + sheetValue(Rk / 0.75) : sheetValue(Rk);
  // The cells are passed as ready text because the second may hold a product: for Art 4 an Rk of
  // 15 reads 0.75 times 20, while the fourth cell still divides the full 15 by gM. The sign is
  // formed from the same shownLoad values as the cells, so it matches the numbers next to it.
  checkPair(ziel, zeile, f.varSpalte,
            {stacked("V", who, f.kuerzelEC2 + k), lowered("V", "Rk,cp" + h + k),
             Symbol("g ", "Symbol", zhNormal, "Mc" + k), lowered("V", "Rd,cp" + h + k)},
            std::array<std::string, 4>{sheetValue(shownLoad(s.var_VmSd[DNr][Art])), rkText, sheetValue(gM),
                                       sheetValue(shownLoad(Rk / gM))},
            printedWithin(shownLoad(s.var_VmSd[DNr][Art]), shownLoad(Rk / gM)),
            sheetUtilisation(s.var_StatusVRkp[DNr][Art]));

  std::vector<Column> cols;
  const auto value = [](double v) { return sheetValue(v); };
  // Only the factors of the part that governs are listed, bond here and concrete cone in the other
  // branch. Area factors are formed here as the ratio of the actual to the reference area.
  if (s.var_verbund[DNr][Art]) {
    cols.push_back({stacked("N", "o", "Rk,p" + k), value(s.var_VN0Rkp[DNr][Art])});
    cols.push_back({psi("A,p,N" + k), value(s.var_VApN[DNr][Art] / s.var_VA0pN[DNr][Art])});
    cols.push_back({psi("s,Np" + k), value(s.var_VPsi_sNp[DNr][Art])});
    cols.push_back({psi("g,Np" + k), value(s.var_VPsi_gNp[DNr][Art])});
    cols.push_back({psi("re,Np" + k), value(s.var_VPsi_reN[DNr][Art])});
    cols.push_back({psi("ec,Np" + k), value(s.var_VPsi_ecNp[DNr][Art])});
    cols.push_back({Symbol("k"), sheetValue(s.k_Lastab[DNr], 1)});
  } else {
    // The stored N0 already contains psiC, so it is divided out before psiC gets its own column:
    // 30 with psiC 1.2 shows as 25 and 1.2. If psiC is 0 or less, N0 stays as it is and the column
    // is dropped, which also avoids a division by zero.
    const double psiC = s.var_PsiCcq[DNr][Art];
    const double N0 = s.var_VN0Rkc[DNr][Art];
    cols.push_back({stacked("N", "o", "Rk,c" + k), value(psiC > 0 ? N0 / psiC : N0)});
    if (psiC > 0) cols.push_back({psi("C"), value(psiC)});
    cols.push_back({psi("A,c,N" + k), value(s.var_VAcN[DNr][Art] / s.var_VA0cN[DNr][Art])});
    cols.push_back({psi("s,N" + k), value(s.var_VPsi_sNc[DNr][Art])});
    cols.push_back({psi("re,N" + k), value(s.var_VPsi_reN[DNr][Art])});
    cols.push_back({psi("ec,N" + k), value(s.var_VPsi_ecN[DNr][Art])});
    const bool newer = s.varCalcMeth <= 1;
    // This factor is a fixed 1.0, not a result from the state, and appears only under the newer
    // code, where the last factor is also written k8 instead of k.
    if (newer) cols.push_back({psi("M,N" + k), value(1.0)});
    cols.push_back({newer ? lowered("k", "8") : Symbol("k"), sheetValue(s.k_Lastab[DNr], 1)});
  }
  if (alphaH < 1.0) cols.push_back({Symbol("a", "Symbol", zhNormal, "h"), value(alphaH)});
  // Has to come before detailColumns, which draws the list as it stands at that moment.
  seismicColumns(cols, DNr, Art, s.alphaGapV, s.alSeisVcp[DNr], "V");
  detailColumns(ziel, zeile, cols);
  // detailColumns was given the same zeile as checkPair, so this one step of 80 covers both
  // blocks.
  zeile += 80;
  return zeichneLinie(zeile, ziel);
}

}  // namespace uErgebnis
