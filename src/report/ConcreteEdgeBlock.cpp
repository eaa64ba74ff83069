#include <cmath>
#include <numbers>
#include <vector>

#include "calc/Shear.h"
#include "present/ResultOutcome.h"
#include "report/Primitives.h"
#include "report/ShearPage.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;

namespace {
// The rows of the governing edge that carry shear towards it, in their order.
std::vector<int> loadedRows(int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  const int snr = s.var_Schlecht_Rand[DNr][Art];
  std::vector<int> rows;
  for (int eb = 1; eb <= 3; ++eb)
    if (s.var_V_rel_sd[DNr][Art][snr][eb] != 0) rows.push_back(eb);
  return rows;
}

bool noteForm(int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  const int snr = s.var_Schlecht_Rand[DNr][Art];
  return s.var_V_rel_sd[DNr][Art][snr][s.var_maxEbeneRand[DNr][Art][snr]] == 0;
}

std::string edgeName(int snr) {
  const qev::DesignState& s = qev::state();
  switch (snr) {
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

int hoeheBetonkantenbruch(int DNr, int Art) {
  if (noteForm(DNr, Art)) return 33;
  // Head 16 + 4 a row, two tables of a label line and a line a row plus 1 mm, the closing line.
  return 34 + 12 * static_cast<int>(loadedRows(DNr, Art).size());
}

int druckBetonkantenbruch(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  const bool newer = s.varCalcMeth <= 1;
  const std::string ed = newer ? "Ed" : "Sd";
  const std::string kuerzel = actionSuffix(Art);
  p.varSpalte = Art == 5 ? 5 : 0;
  auto fmt = [](double v, int digits) { return RoundFormatfloat(qev::Fixed4(v), digits); };
  int weight = 400;
  auto piece = [&](int x, int y, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
    formel(x, y, t, font, art, p.varGroesse, weight);
  };
  auto frame = [](int top, int bottom) {
    help_preview->MoveTo(20, top);
    help_preview->LineTo(190, top);
    help_preview->LineTo(190, bottom);
    help_preview->LineTo(20, bottom);
    help_preview->LineTo(20, top);
  };
  const int snr = s.var_Schlecht_Rand[DNr][Art];
  const int massgEbene = s.var_maxEbeneRand[DNr][Art][snr];

  if (noteForm(DNr, Art)) {
    p.varGroesse = 9;
    formel(20, row + 4, T(259), "Arial", zhNormal, 9, 700);
    frame(row + 6, row + 21);
    piece(25, row + 10, T(507), zhNormal);
    piece(25, row + 15, "a) c ≥ 10h", zhNormal);
    piece(25, row + 15, "ef", zhTief);
    piece(50, row + 15, T(502), zhNormal);
    piece(60, row + 15, "c ≥ 60d", zhNormal);
    piece(25, row + 20, "b)  " + T(508), zhNormal);
    row += 25;
    p.varGroesse = 8;
    piece(20, row, "h", zhNormal);
    piece(20, row, "ef", zhTief);
    piece(20, row + 4, fmt(s.hef[DNr], 0) + " mm", zhNormal);
    piece(40, row, "d", zhNormal);
    piece(40, row + 4, fmt(s.dnom[DNr], 0) + " mm", zhNormal);
    return row + 8;
  }

  // The head: the inequality in symbols on the grid of the other shear blocks.
  p.varGroesse = 9;
  formel(20, row + 4, T(259) + " " + T(260) + " " + edgeName(snr), "Arial", zhNormal, 9, 700);
  formel(160, row + 10, T(62) + ":", "Arial", zhNormal, 9, 400);
  const int v = p.varSpalte;
  const int a = 45, b = a + 15 + v, c = b + 10, d = c + 15 + v, e = d + 5, f = e + 10 + v, g = f + 10;
  const bool red = Art == 5 && s.redDisplacement;
  int y = row + 10;
  piece(a, y, "V", zhNormal);
  piece(a, y, "g", zhHoch);
  piece(a, y, ed + kuerzel, zhTief);
  piece(b, y, "≤", zhNormal, "Arial Unicode MS");
  piece(c, y, "V", zhNormal);
  piece(c, y, "Rk,c ", zhTief);
  piece(c, y, kuerzel, zhTief);
  if (red) piece(c, y, ",red", zhTief);
  piece(d, y, "/", zhNormal);
  piece(e, y, "g", zhNormal, "Symbol");
  piece(e, y, "Mc", zhTief);
  piece(e, y, kuerzel, zhTief);
  piece(f, y, "=", zhNormal);
  piece(g, y, "V", zhNormal);
  piece(g, y, "Rd,c", zhTief);
  piece(g, y, kuerzel, zhTief);
  if (red) piece(g, y, ",red", zhTief);

  // One check line a loaded row; with more than one, the governing row in bold.
  const std::vector<int> rows = loadedRows(DNr, Art);
  const bool several = rows.size() > 1;
  const double gamma = s.var_gammaMcq[DNr][Art];
  auto at = [&](const auto& perRow, int eb) { return perRow[DNr][Art][snr][eb]; };
  int l = 0;
  for (int eb : rows) {
    weight = eb == massgEbene && several ? 700 : 400;
    y = row + 15 + 4 * l;
    const double vsd = at(s.var_V_rel_sd, eb), vrk = at(s.var_VRkc, eb);
    const double vrd = gamma != 0 ? vrk / gamma : 0;
    piece(35, y, qev::IntToStr(l + 1), zhNormal);
    piece(a, y, fmt(vsd, 2), zhNormal);
    if (gamma != 0 && !uErgebnis::printedWithin(vsd, vrd))
      piece(b, y, ">", zhNormal);
    else
      piece(b, y, "≤", zhNormal, "Arial Unicode MS");
    piece(c, y, fmt(vrk, 2), zhNormal);
    piece(d, y, "/", zhNormal);
    piece(e, y, fmt(gamma, 2), zhNormal);
    piece(f, y, "=", zhNormal);
    // A factor of 0 (a kind not calculated) prints "-" rather than a division by zero.
    piece(g, y, gamma != 0 ? fmt(vrd, 2) : "-", zhNormal);
    if (vrd != 0) {
      const double u = vsd / vrd;
      printUtilisation(160, y, u, weight);
    } else {
      piece(160, y, "-", zhNormal);
    }
    ++l;
  }
  weight = 400;
  frame(row + 6, row + 12 + 4 * l);
  row += 16 + 4 * l;
  p.varGroesse = 8;

  // The factors of each loaded row.
  auto psiLabel = [&](int x, const std::string& index) {
    piece(x, row, "Y", zhNormal, "Symbol");
    piece(x, row, index, zhTief);
    piece(x, row, kuerzel, zhTief);
  };
  piece(25, row, "V", zhNormal);
  piece(25, row, "o", zhHoch);
  piece(25, row, "Rk,c", zhTief);
  piece(25, row, kuerzel, zhTief);
  psiLabel(45, "A,c,V");
  psiLabel(60, "s,V");
  psiLabel(75, "h,V");
  piece(90, row, "Y", zhNormal, "Symbol");
  piece(90, row, "a", zhTief, "Symbol");
  piece(90, row, ",V", zhTief);
  piece(90, row, kuerzel, zhTief);
  psiLabel(105, "ec,V ");
  psiLabel(120, "re,V");
  const double alphaH = s.alphaH[DNr][Art];
  int x = 120;
  if (newer) psiLabel(x += 15, "T");
  auto alpha = [&](const std::string& index) {
    piece(x += 15, row, "a", zhNormal, "Symbol");
    piece(x, row, index, zhTief);
  };
  if (alphaH < 1) alpha("h");
  if (Art == 5) {
    alpha("gap");
    alpha(newer ? "eq" : "seis");
    if (s.userCatC == 2) {
      x += 15;
      piece(x, row, "d", zhNormal, "Symbol");
      piece(x, row, "V,req", zhTief);
      piece(x, row, " / ", zhNormal);
      piece(x, row, "d", zhNormal, "Symbol");
      piece(x, row, newer ? "V,eq(DLS)" : "V,seis(DLS)", zhTief);
    }
  }
  l = 1;
  for (int eb : rows) {
    weight = eb == massgEbene && several ? 700 : 400;
    y = row + 4 * l;
    const double a0 = at(s.var_A0cV, eb);
    piece(20, y, qev::IntToStr(l), zhNormal);
    piece(25, y, fmt(at(s.var_V0Rkc, eb), 2) + " kN", zhNormal);
    piece(45, y, a0 != 0 ? fmt(at(s.var_AcV, eb) / a0, 2) : std::string("-"), zhNormal);
    piece(60, y, fmt(at(s.var_Psi_sV, eb), 2), zhNormal);
    piece(75, y, fmt(at(s.var_Psi_hV, eb), 2), zhNormal);
    piece(90, y, fmt(at(s.var_Psi_AlphaV, eb), 2), zhNormal);
    piece(105, y, fmt(at(s.var_Psi_ecV, eb), 2), zhNormal);
    piece(120, y, fmt(s.var_Psi_reV[DNr][Art], 2), zhNormal);
    x = 120;
    if (newer) piece(x += 15, y, fmt(s.var_psiTorsion[DNr][Art][snr], 2), zhNormal);
    if (alphaH < 1) piece(x += 15, y, fmt(alphaH, 2), zhNormal);
    if (Art == 5) {
      piece(x += 15, y, fmt(s.alphaGapV, 1), zhNormal);
      piece(x += 15, y, fmt(s.alSeisVc[DNr], 2), zhNormal);
      if (s.userCatC == 2) piece(x += 15, y, qev::FormatFloat("0.0##", s.redFactDelVseis[DNr][Art]), zhNormal);
    }
    ++l;
  }
  weight = 400;
  row += 4 * l + 1;

  // The geometry of each loaded row.
  piece(25, row, T(86), zhNormal);
  piece(45, row, "c", zhNormal);
  piece(45, row, "1 ", zhTief);
  if (s.boolRandcstrich[DNr][snr]) {
    piece(45, row, " (c'", zhNormal);
    piece(45, row, "1", zhTief);
    piece(45, row, ")", zhNormal);
  }
  piece(65, row, "A", zhNormal);
  piece(65, row, "c,V", zhTief);
  piece(65, row, kuerzel, zhTief);
  piece(85, row, "A", zhNormal);
  piece(85, row, "o", zhHoch);
  piece(85, row, "c,V", zhTief);
  piece(85, row, kuerzel, zhTief);
  piece(105, row, "a", zhNormal, "Symbol");
  piece(105, row, "V ", zhTief);
  piece(125, row, "e", zhNormal);
  piece(125, row, "V ", zhTief);
  l = 1;
  for (int eb : rows) {
    weight = eb == massgEbene && several ? 700 : 400;
    y = row + 4 * l;
    const double A = at(s.var_AcV, eb), A0 = at(s.var_A0cV, eb);
    // Both areas of a line in cm² once either exceeds 99999 mm².
    const bool cm = A > 99999 || A0 > 99999;
    auto area = [&](int ax, double value) {
      piece(ax, y, (cm ? fmt(value / 100, 0) : fmt(value, 0)) + (cm ? " cm" : " mm"), zhNormal);
      piece(ax, y, "2", zhHoch);
    };
    piece(20, y, qev::IntToStr(l), zhNormal);
    piece(25, y, at(s.var_beteiligteDuebel, eb), zhNormal);
    piece(45, y, fmt(s.Rand_c1[DNr][snr][eb], 1) + " mm", zhNormal);
    area(65, A);
    area(85, A0);
    piece(105, y, myformatfloat(qev::Fixed4(at(s.var_alphaV_rel, eb) * 180 / std::numbers::pi)), zhNormal);
    piece(125, y, myformatfloat(qev::Fixed4(at(s.var_ev_rel, eb))) + " mm", zhNormal);
    ++l;
  }
  weight = 400;
  row += 4 * l + 1;

  // Product and concrete: l_f as the check used it, capped by the design code.
  p.spalte = 20;
  piece(20, row, "k", zhNormal);
  piece(20, row, newer ? "9" : "1", zhTief);
  piece(20, row + 4, fmt(s.var_k1cV[DNr][Art], 1), zhNormal);
  piece(40, row, "d", zhNormal);
  piece(40, row, "nom", zhTief);
  piece(40, row + 4, fmt(s.dnom[DNr], 0) + " mm", zhNormal);
  piece(60, row, "l", zhNormal);
  piece(60, row, "f", zhTief);
  piece(60, row + 4, fmt(uCalcQuerzug::effectiveLength(DNr), 0) + " mm", zhNormal);
  piece(80, row, "f", zhNormal);
  piece(80, row, newer ? "ck" : "ck,cube", zhTief);
  piece(80, row + 4, fmt(newer ? s.fckCyl : s.fckCube, 0) + " N/mm", zhNormal);
  piece(80, row + 4, "2", zhHoch);
  p.spalte = 80;
  return row + 8;
}

}  // namespace uDruck_neu
