// The concrete edge sheet: the most unfavourable edge with one line per row of anchors that
// carries shear towards it, the governing row in bold, and each row's factors below.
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
Symbol psi(const std::string& sub) { return Symbol("Y", "Symbol", zhNormal, sub); }
Symbol lowered(const std::string& letter, const std::string& sub) { return Symbol(letter, "Arial", zhNormal, sub); }

// The edge's name; an edge distance of 0 means the check ran on the reduced distance.
std::string edgeLabel(int e) {
  const qev::DesignState& s = qev::state();
  switch (e) {
    case 1:
      return s.cx2 != 0 ? "cx2" : "c'1 (x+)";
    case 2:
      return s.cy1 != 0 ? "cy1" : "c'1 (y+)";
    case 3:
      return s.cx1 != 0 ? "cx1" : "c'1 (x-)";
    case 4:
      return s.cy2 != 0 ? "cy2" : "c'1 (y-)";
    default:
      return "";
  }
}

}  // namespace

int ErgebnisBetonkantenbruch(int DNr, int Art, int zeile, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const SheetSuffix f = suffixOf(Art);
  const std::string& k = f.kuerzel;
  const int e = s.var_Schlecht_Rand[DNr][Art];
  const int r = s.var_maxEbeneRand[DNr][Art][e];
  const auto& V = s.var_V_rel_sd[DNr][Art][e];
  const std::string h = s.alphaH[DNr][Art] < 1.0 ? ",h" : "";

  if (V[r] == 0) {
    p_TextOut(ziel, 5, zeile, 0, 9, 700, L(259));
    zeile += 20;
    p_TextOut(ziel, 10, zeile, 0, 9, 400, L(328));
    return zeile + 20;
  }
  p_TextOut(ziel, 5, zeile, 0, 9, 700, L(259) + " " + L(260) + " " + edgeLabel(e));
  zeile += 20;

  const std::array<int, 7> x = cellColumns(f.varSpalte);
  drawSymbol(ziel, x[0], zeile,
             Symbol("V", "Arial", zhNormal, "g'", "Arial", zhHoch, f.kuerzelEC2 + k, "Arial", zhTief));
  drawSymbol(ziel, x[2], zeile, lowered("V", "Rk,c" + h + k));
  drawSymbol(ziel, x[4], zeile, Symbol("g ", "Symbol", zhNormal, "Mc" + k));
  drawSymbol(ziel, x[6], zeile, lowered("V", "Rd,c" + h + k));
  auto signs = [&](int row, int size, bool within) {
    relationSign(ziel, x[1], row, size, within);
    p_TextOut(ziel, x[3], row, 0, size, 400, "/");
    p_TextOut(ziel, x[5], row, 0, size, 400, "=");
  };
  signs(zeile, 9, true);
  p_TextOut(ziel, 500, zeile, 0, 9, 400, L(62) + ":");

  const double gM = s.var_gammaMcq[DNr][Art];
  std::vector<int> rows;
  for (int row = 1; row <= 3; ++row)
    if (V[row] != 0) rows.push_back(row);
  const int m = static_cast<int>(rows.size());
  for (int j = 0; j < m; ++j) {
    const int row = rows[static_cast<std::size_t>(j)], y = zeile + 20 + 16 * j;
    const double Rk = s.var_VRkc[DNr][Art][e][row];
    const int weight = row == r ? 700 : 400;
    p_TextOut(ziel, x[0], y, 0, 8, weight, sheetValue(shownLoad(V[row])));
    p_TextOut(ziel, x[2], y, 0, 8, weight, sheetValue(Rk));
    p_TextOut(ziel, x[4], y, 0, 8, weight, sheetValue(gM));
    p_TextOut(ziel, x[6], y, 0, 8, weight, sheetValue(shownLoad(Rk / gM)));
    signs(y, 8, printedWithin(shownLoad(V[row]), shownLoad(Rk / gM)));
    // The row's utilisation against its design resistance, as the run rates it: showing
    // admissible loads divides the row's action and resistance, not how far the row is used.
    const Shown u = sheetUtilisation(V[row] / (Rk / gM));
    ziel.font.color = u.color;
    p_TextOut(ziel, 500, y, 0, 8, weight, u.text);
    ziel.font.color = qev::present::clWindowText;
  }

  // The factors of each row: one symbol line, then one value line per row.
  const bool newer = s.varCalcMeth <= 1;
  const bool standOff = s.alphaH[DNr][Art] < 1.0;
  std::vector<Column> cols{{Symbol("V", "Arial", zhNormal, "o", "Arial", zhHoch, "Rk,c" + k, "Arial", zhTief), ""},
                           {psi("A,c,V" + k), ""},
                           {psi("s,V" + k), ""},
                           {psi("h,V" + k), ""},
                           {Symbol("Y", "Symbol", zhNormal, "a", "Symbol", zhTief, ",V" + k, "Arial", zhTief), ""},
                           {psi("ec,V" + k), ""},
                           {psi("re,V" + k), ""}};
  if (newer) cols.push_back({psi("T" + k), ""});
  if (standOff) cols.push_back({Symbol("a", "Symbol", zhNormal, "h"), ""});
  seismicColumns(cols, DNr, Art, s.alphaGapV, s.alSeisVc[DNr], "V");
  const int symbolRow = zeile + 20 * (m + 1);
  for (std::size_t i = 0; i < cols.size(); ++i) {
    const int cx = 10 + 50 * static_cast<int>(i);
    drawSymbol(ziel, cx, symbolRow, cols[i].symbol.smaller());
    if (!cols[i].second.text1.empty()) drawSymbol(ziel, cx + 38, symbolRow, cols[i].second.smaller());
  }
  for (int j = 0; j < m; ++j) {
    const int row = rows[static_cast<std::size_t>(j)], y = zeile + 20 * (m + 2) + 16 * j;
    std::vector<std::string> v{sheetValue(s.var_V0Rkc[DNr][Art][e][row]),
                               sheetValue(s.var_AcV[DNr][Art][e][row] / s.var_A0cV[DNr][Art][e][row]),
                               sheetValue(s.var_Psi_sV[DNr][Art][e][row]),
                               sheetValue(s.var_Psi_hV[DNr][Art][e][row]),
                               sheetValue(s.var_Psi_AlphaV[DNr][Art][e][row]),
                               sheetValue(s.var_Psi_ecV[DNr][Art][e][row]),
                               sheetValue(s.var_Psi_reV[DNr][Art])};
    if (newer) v.push_back(sheetValue(s.var_psiTorsion[DNr][Art][e]));
    if (standOff) v.push_back(sheetValue(s.alphaH[DNr][Art]));
    // The seismic columns' values, as seismicColumns wrote them.
    for (std::size_t i = v.size(); i < cols.size(); ++i) v.push_back(cols[i].value);
    for (std::size_t i = 0; i < v.size(); ++i) p_TextOut(ziel, 10 + 50 * static_cast<int>(i), y, 0, 8, 400, v[i]);
  }
  return zeile + 20 * (m + 2) + 16 * m + 20;
}

}  // namespace uErgebnis
