// The fatigue interaction sheets that head the steel and the concrete page of the fatigue tab:
// the interaction formula, the same with the size's numbers, and the fatigue utilisation.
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

void text(SheetCanvas& c, int x, int y, const std::string& t) { formel(c, x, y, t, "Arial", zhNormal); }
void beta(SheetCanvas& c, int x, int y, const std::string& sub) {
  formel(c, x, y, "b", "Symbol", zhNormal);
  formel(c, x, y, sub, "Arial", zhTief);
}
void alpha(SheetCanvas& c, int x, int y) { formel(c, x, y, "a", "Symbol", zhHoch); }
// The sign of the value line: ≤ where the fatigue utilisation is within 1.00, ">" where not.
void relation(SheetCanvas& c, int x, int y, double u) {
  if (withinLimit(u))
    formel(c, x, y, kLe, "Symbol", zhNormal);
  else
    formel(c, x, y, ">", "Arial", zhNormal);
}

// "Auslastung:" at x on y0 and the fatigue utilisation in per cent below it.
void fatigueUtilisation(SheetCanvas& c, int x, int y0, double u) {
  p_TextOut(c, x, y0, 0, 9, 400, L(62) + ":");
  const Shown v = tableUtilisation(u);
  c.font.color = v.color;
  p_TextOut(c, x, y0 + 20, 0, 9, 400, v.text);
}

}  // namespace

int ErgebnisStahl(int DNr, int Art, int zeile, SheetCanvas& ziel) {
  qev::DesignState& s = qev::state();
  p_TextOut(ziel, 5, zeile, 0, 9, 700, L(161));
  const int y0 = zeile + 20, y1 = y0 + 20;
  s.anfang_x = s.anfang_y = 0;
  const double bN = s.var_StatusNRks[DNr][Art], bV = s.var_StatusVRks[DNr][Art];
  if (bN < 0 || bV < 0) {
    p_TextOut(ziel, 10, y0, 0, 9, 400, L(938));
  } else {
    const bool exponent = bN != 0 && bV != 0;
    const std::string a = sheetValue(s.alphaDynStahl[DNr].toDouble(), 1);
    beta(ziel, 10, y0, "N,s");
    if (exponent) alpha(ziel, 10, y0);
    text(ziel, 60, y0, "+");
    beta(ziel, 90, y0, "V,s");
    if (exponent) alpha(ziel, 90, y0);
    formel(ziel, 300, y0, kLe, "Symbol", zhNormal);
    text(ziel, 315, y0, qev::DecimalText("1.00"));
    text(ziel, 10, y1, sheetValue(bN));
    if (exponent) formel(ziel, 10, y1, a, "Arial", zhHoch);
    text(ziel, 60, y1, "+");
    text(ziel, 90, y1, sheetValue(bV));
    if (exponent) formel(ziel, 90, y1, a, "Arial", zhHoch);
    text(ziel, 180, y1, "=");
    text(ziel, 195, y1, sheetValue(s.status_dyn_stahl[DNr].toDouble()));
    relation(ziel, 300, y1, s.status_dyn_stahl[DNr].toDouble());
    text(ziel, 315, y1, qev::DecimalText("1.00"));
    fatigueUtilisation(ziel, 500, y0, s.status_dyn_stahl[DNr].toDouble());
  }
  ziel.font.color = qev::present::clWindowText;
  return y0 + 40;
}

int ErgebnisBeton(int DNr, int Art, int zeile, SheetCanvas& ziel) {
  qev::DesignState& s = qev::state();
  p_TextOut(ziel, 5, zeile, 0, 9, 700, L(162));
  const int y0 = zeile + 20, y1 = y0 + 20;
  s.anfang_x = s.anfang_y = 0;
  const double dN = s.SchlechtStatusdNRkc[DNr].toDouble(), dV = s.SchlechtStatusdVRkc[DNr].toDouble();
  if (dV < 0 || dN < 0) {
    p_TextOut(ziel, 10, y0, 0, 9, 400, L(938));
    ziel.font.color = qev::present::clWindowText;
    return y0 + 60;
  }
  const bool splitting = s.var_NRksp[DNr][Art] != 0, edges = s.RandTyp != 0, exponent = dV != 0 && dN != 0;

  if (splitting) {
    text(ziel, 10, y0, "MAX [ ");
    beta(ziel, 10, y0, "N,c");
    text(ziel, 10, y0, " ; ");
    beta(ziel, 10, y0, "N,sp ");
    text(ziel, 10, y0, "] ");
  } else {
    beta(ziel, 10, y0, "N,c");
  }
  if (exponent) alpha(ziel, 10, y0);
  text(ziel, 120, y0, "+");
  const int le = edges ? 310 : 290;
  if (edges) {
    text(ziel, 130, y0, "MAX [ ");
    beta(ziel, 130, y0, "V,c");
    text(ziel, 130, y0, " *)");
    text(ziel, 200, y0, " ; ");
    beta(ziel, 210, y0, "V,cp");
    text(ziel, 250, y0, "] ");
    if (exponent) alpha(ziel, 250, y0);
  } else {
    beta(ziel, 130, y0, "V,cp ");
    if (exponent) alpha(ziel, 130, y0);
  }
  formel(ziel, le, y0, kLe, "Symbol", zhNormal);
  text(ziel, le + 15, y0, qev::DecimalText("1.00"));

  const int xN = splitting ? 50 : 10;
  text(ziel, xN, y1, sheetValue(dN));
  if (exponent) formel(ziel, xN, y1, qev::DecimalText("1.5"), "Arial", zhHoch);
  text(ziel, 120, y1, "+");
  const int xV = edges ? 170 : 130;
  text(ziel, xV, y1, sheetValue(edges ? dV : s.var_StatusVRkcpDyn[DNr][Art][0][0]));
  if (exponent) formel(ziel, xV, y1, qev::DecimalText("1.5"), "Symbol", zhHoch);
  text(ziel, edges ? 250 : 230, y1, "=");
  text(ziel, edges ? 260 : 240, y1, sheetValue(s.status_dyn_beton[DNr].toDouble()));
  relation(ziel, le, y1, s.status_dyn_beton[DNr].toDouble());
  text(ziel, le + 15, y1, qev::DecimalText("1.00"));
  fatigueUtilisation(ziel, 420, y0, s.status_dyn_beton[DNr].toDouble());
  ziel.font.color = qev::present::clWindowText;

  if (edges) {
    const int y2 = y0 + 40;
    formel(ziel, 10, y2, "*)", "Symbol", zhNormal);
    beta(ziel, 30, y2, "V,c");
    text(ziel, 60, y2, "=");
    beta(ziel, 70, y2, "V,c+");
    text(ziel, 100, y2, "+");
    beta(ziel, 110, y2, "V,c-");
    text(ziel, 140, y2, "+");
    beta(ziel, 150, y2, "V,cp ");
  }
  return y0 + 60;
}

}  // namespace uErgebnis
