// The multiple-use sheets: the maximum load per fixing point and the concrete failure of the
// fixing point. They carry only the fire suffix of the kinds and draw no separator.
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

std::string L(int n) { return uSprache::getText(n); }
const char* kLe = "\xC2\xA3";  // the Symbol font's key of ≤

std::string ec2() { return qev::state().varCalcMeth <= 1 ? "Ed" : "Sd"; }
std::string fireSuffix(int Art) { return Art >= 7 && Art <= 10 ? ",fi" : ""; }

// These two sheets print their per cent and values for every load, 0 included; only a
// refused check shows its sentence in their place.
Shown shown(double u) {
  Shown v = sheetUtilisation(u);
  if (v.outcome == Outcome::DoesNotApply) {
    v.outcome = Outcome::Utilisation;
    v.text = RoundFormatfloat(qev::Fixed4(u * 100), 1) + "%";
    v.color = qev::present::clGreen;
  }
  return v;
}

void utilisation(SheetCanvas& c, int y, const Shown& v) {
  p_TextOut(c, 500, y, 0, 9, 400, L(62) + ":");
  c.font.color = v.color;
  p_TextOut(c, v.outcome == Outcome::Utilisation ? 500 : 10, y + 20, 0, 9, 400, v.text);
  c.font.color = qev::present::clWindowText;
}

}  // namespace

int ErgebnisMehrfachMaxLast(int DNr, int Art, int, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const std::string K = fireSuffix(Art);
  p_TextOut(ziel, 5, 5, 0, 9, 700, L(754));
  const bool four = s.var_Fgsd[DNr][Art] > 2.0;
  const Shown u = shown(s.var_statusFgSd[DNr][Art]);
  utilisation(ziel, 25, u);
  drawSymbol(ziel, 10, 25, Symbol("F", "Arial", zhNormal, "g", "Arial", zhHoch, ec2() + K, "Arial", zhTief));
  p_TextOut(ziel, 50, 25, 1, 9, 400, kLe);
  drawSymbol(ziel, 70, 25, Symbol("F", "Arial", zhNormal, "d,max" + K + " (n1>=" + (four ? "4" : "3") + ")"));
  if (u.outcome == Outcome::Utilisation) {
    p_TextOut(ziel, 10, 45, 0, 9, 400, sheetValue(s.var_Fgsd[DNr][Art]));
    // The load against the fixing point's limit, as its per cent is coloured.
    relationSign(ziel, 50, 45, 9, withinLimit(s.var_statusFgSd[DNr][Art]));
    // The limit as the guideline gives it, with the separator of the numbers beside it.
    p_TextOut(ziel, 70, 45, 0, 9, 400, qev::DecimalText(four ? "3.0 kN" : "2.0 kN"));
  }
  return 25 + 3 * 20;
}

int ErgebnisMehrfach(int DNr, int Art, int zeile, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const std::string K = fireSuffix(Art);
  const std::string H = s.alphaH[DNr][Art] < 1.0 ? ",h" : "";
  p_TextOut(ziel, 5, zeile, 0, 9, 700, L(255));
  zeile += 20;
  const Shown u = shown(s.var_StatusNRkc[DNr][Art]);
  utilisation(ziel, zeile, u);
  drawSymbol(ziel, 10, zeile,
             Symbol("F", "Arial", zhNormal, s.CM_B ? "h" : "g", "Arial", zhHoch, ec2() + K, "Arial", zhTief));
  p_TextOut(ziel, 50, zeile, 1, 9, 400, kLe);
  drawSymbol(ziel, 70, zeile, Symbol("F", "Arial", zhNormal, "Rk" + H + K));
  p_TextOut(ziel, 120, zeile, 0, 9, 400, "/");
  drawSymbol(ziel, 140, zeile, Symbol("g ", "Symbol", zhNormal, "M" + K));
  p_TextOut(ziel, 190, zeile, 0, 9, 400, "=");
  drawSymbol(ziel, 210, zeile, Symbol("F", "Arial", zhNormal, "Rd" + H + K));
  if (u.outcome == Outcome::Utilisation) {
    const int y = zeile + 20;
    const double action = s.CM_B ? s.var_Fhsd[DNr][Art] : s.var_Fgsd[DNr][Art];
    p_TextOut(ziel, 10, y, 0, 9, 400, sheetValue(action));
    relationSign(ziel, 50, y, 9, printedWithin(action, s.var_NRdc[DNr][Art]));
    p_TextOut(ziel, 70, y, 0, 9, 400, sheetValue(s.var_NRkc[DNr][Art]));
    p_TextOut(ziel, 120, y, 0, 9, 400, "/");
    p_TextOut(ziel, 140, y, 0, 9, 400, sheetValue(s.var_gammaMcz[DNr][Art]));
    p_TextOut(ziel, 190, y, 0, 9, 400, "=");
    p_TextOut(ziel, 210, y, 0, 9, 400, sheetValue(s.var_NRdc[DNr][Art]));
  }
  if (!s.CM_B) return zeile + 2 * 20;
  std::vector<Column> cols{
      {Symbol("1/n"), sheetValue(s.var_FactMF[DNr][Art])},
      {Symbol("F", "Arial", zhNormal, "o", "Arial", zhHoch, "Rk" + K, "Arial", zhTief),
       sheetValue(s.var_N0Rkc[DNr][Art])},
      {Symbol("Y", "Symbol", zhNormal, "C"), sheetValue(s.var_PsiCc[DNr][Art])},
      {Symbol("Y", "Symbol", zhNormal, "A,c,N" + K), sheetValue(s.var_AcN[DNr][Art] / s.var_A0cN[DNr][Art])},
      {Symbol("Y", "Symbol", zhNormal, "s" + K), sheetValue(s.var_Psi_sNc[DNr][Art])},
      {Symbol("Y", "Symbol", zhNormal, "re" + K), sheetValue(s.var_Psi_reN[DNr][Art])}};
  if (s.alphaH[DNr][Art] < 1.0) cols.push_back({Symbol("a", "Symbol", zhNormal, "h"), sheetValue(s.alphaH[DNr][Art])});
  detailColumns(ziel, zeile, cols);
  return zeile + 4 * 20;
}

}  // namespace uErgebnis
