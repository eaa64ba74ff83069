// The concrete blocks of the first fatigue page under pulsating tension: cone failure and
// splitting, each with the utilisation formula and the parameters of the fatigue resistance.
#include <cmath>

#include "report/FatiguePages.h"
#include "report/Primitives.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;

namespace {

std::string withUnit(const std::string& v, const char* unit) { return v == "-" ? v : v + unit; }

void piece(int x, int y, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
  formel(x, y, t, font, art, seite().varGroesse);
}
void frame(int top, int bottom) { blockFrame(top, bottom, 30); }

// The quantities of one concrete resistance (cone or splitting), named by their index.
struct ConcreteSide {
  const char* index;  // "c" or "sp"
  double status, range, lower, nRk, gammaM, nRd;
};

// Formula and number line of the box; "Rd,x,0,n" names the resistance without a lower load.
void utilisationLines(const ConcreteSide& k, int row, const std::string& denominator) {
  const int v = seite().varSpalte;
  const std::string ix = k.index;
  int y = row + 10;
  piece(45, y, "b", zhNormal, "Symbol");
  piece(45, y, "N," + ix, zhTief);
  piece(60, y, "=", zhNormal);
  piece(70, y, "D", zhNormal, "Symbol");
  piece(70, y, "N", zhNormal);
  piece(70, y, "g", zhHoch);
  piece(70, y, "Ed," + ix, zhTief);
  piece(85 + v, y, "/", zhNormal);
  piece(95 + v, y, "D", zhNormal, "Symbol");
  piece(95 + v, y, "N", zhNormal);
  piece(95 + v, y, qev::RoundTo(k.lower, -8) == 0 ? "Rd," + ix + ",0,n" : "Rd," + ix + ",E,n", zhTief);
  y = row + 15;
  if (k.status < 0)
    piece(45, y, "¥", zhNormal, "Symbol");
  else
    piece(45, y, orDash(k.status, 2), zhNormal);
  piece(60, y, "=", zhNormal);
  piece(70, y, orDash(k.range, 2), zhNormal);
  piece(85 + v, y, "/", zhNormal);
  piece(95 + v, y, denominator, zhNormal);
}

// Labels at row, values at row + 4.
void label(int x, int row, std::initializer_list<std::pair<std::string, qev::TTextArt>> pieces,
           const char* first = "Arial") {
  seite().spalte = x;
  bool isFirst = true;
  for (const auto& [t, art] : pieces) {
    if (!t.empty()) piece(x, row, t, art, isFirst ? first : "Arial");
    isFirst = false;
  }
}
void value(int x, int row, const std::string& v) { piece(x, row + 4, v, zhNormal); }

// The short row of a negative utilisation: lower load, design resistance, the red note.
void lowerLoadUsesAll(const ConcreteSide& k, int row) {
  const std::string ix = k.index;
  label(30, row, {{"N", zhNormal}, {"g", zhHoch}, {"Elod," + ix, zhTief}});
  value(30, row, withUnit(orDash(k.lower, 2), " kN"));
  label(50, row, {{"N", zhNormal}, {"Rd," + ix, zhTief}});
  value(50, row, withUnit(orDash(k.nRd, 2), " kN"));
  formel(70, row + 4, T(937), "Arial", zhNormal, 8, 400, qev::tRed);
}

// The cycle reduction factor, primed when its check used another cycle class than the input.
void eta(int x, int row, int cls, const std::string& factor) {
  const bool primed = cls != qev::state().nZyklen;
  label(x, row, {{"h", zhNormal}, {primed ? "k,c,N,fat,n'" : "k,c,N,fat,n", zhTief}}, "Symbol");
  value(x, row, factor);
}

// An area value in mm², or in cm² when either area of the pair exceeds 99999 mm².
void area(int x, int row, double mm2, bool cm) {
  const std::string v = orDash(cm ? mm2 / 100 : mm2, 0);
  value(x, row, v);
  if (v == "-") return;
  value(x, row, cm ? " cm" : " mm");
  piece(x, row + 4, "2", zhHoch);
}

// Value, then the unit as a piece of its own.
void valueThen(int x, int row, const std::string& v, const char* unit) {
  value(x, row, v);
  if (v != "-") value(x, row, unit);
}

void strength(int x, int row) {
  const qev::DesignState& s = qev::state();
  const bool cyl = s.varCalcMeth <= 1;
  label(x, row, {{"f", zhNormal}, {cyl ? "ck" : "ck,cube", zhTief}});
  value(x, row, qev::IntToStr(cyl ? s.fckCyl : s.fckCube));
  value(x, row, " N/mm");
  piece(x, row + 4, "2", zhHoch);
}
}  // namespace

int druckAuslastungBetonausbruch(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  p.varGroesse = 9;
  p.spalte = 30;
  const ConcreteSide k{"c",
                       s.var_StatusNRkc[DNr][Art],
                       s.var_NgSd[DNr][Art],
                       s.var_NgElod[DNr][Art],
                       s.var_NRkc[DNr][Art],
                       s.var_gammaMcz[DNr][Art],
                       s.var_NRdc[DNr][Art]};
  formel(30, row + 4, T(62) + " - " + T(595) + "  ", "Arial", zhNormal, 9, 700);
  frame(row + 6, row + 16);
  utilisationLines(k, row, quotientOrDash(k.nRk, k.gammaM, 2));
  row += 20;
  p.varGroesse = 8;
  if (k.status < 0) {
    lowerLoadUsesAll(k, row);
    return row + 8;
  }
  label(30, row, {{"N", zhNormal}, {"g", zhHoch}, {"Elod,c", zhTief}});
  value(30, row, withUnit(orDash(k.lower, 2), " kN"));
  const int cls = s.var_nZyklen_c[DNr];
  eta(50, row, cls, orDash(s.nfatN[DNr][cls], 3));
  label(70, row, {{"N", zhNormal}, {"Rk,c", zhTief}});
  value(70, row, withUnit(orDash(k.nRd * k.gammaM, 2), " kN"));
  label(90, row, {{"g", zhNormal}, {"Mc,fat", zhTief}}, "Symbol");
  value(90, row, orDash(k.gammaM, 2));
  label(105, row, {{"N", zhNormal}, {"o", zhHoch}, {"Rk,c", zhTief}});
  value(105, row, withUnit(orDash(s.var_N0Rkc[DNr][Art], 2), " kN"));
  const double ac = s.var_AcN[DNr][Art], a0 = s.var_A0cN[DNr][Art];
  label(125, row, {{"Y", zhNormal}, {"A,c,N", zhTief}}, "Symbol");
  value(125, row, quotientOrDash(ac, a0, 2));
  label(140, row, {{"Y", zhNormal}, {"s", zhTief}, {",N", zhTief}}, "Symbol");
  value(140, row, orDash(s.var_Psi_sNc[DNr][Art], 2));
  label(155, row, {{"Y", zhNormal}, {"re", zhTief}, {",N", zhTief}}, "Symbol");
  value(155, row, orDash(s.var_Psi_reN[DNr][Art], 2));
  label(170, row, {{"Y", zhNormal}, {"ec,N", zhTief}}, "Symbol");
  value(170, row, orDash(s.var_Psi_ecN[DNr][Art], 2));

  row += 8;
  p.spalte = 30;
  label(30, row, {{"k", zhNormal}, {"1", zhTief}});
  value(30, row, orDash(s.var_k1c[DNr][Art], 1));
  const bool cm = a0 > 99999 || ac > 99999;
  // In mm² the multiple-use report names the areas without ",N".
  const bool n = cm || !s.checkMehrfach;
  label(50, row, {{"A", zhNormal}, {"c", zhTief}, {n ? ",N" : "", zhTief}});
  area(50, row, ac, cm);
  label(70, row, {{"A", zhNormal}, {"o", zhHoch}, {"c", zhTief}, {n ? ",N" : "", zhTief}});
  area(70, row, a0, cm);
  const std::string& strich = s.var_text_hef[DNr][Art];
  label(90, row, {{"h" + strich, zhNormal}, {"ef", zhTief}});
  valueThen(90, row, orDash(s.var_hef_strich_c[DNr][Art], 1), " mm");
  strength(105, row);
  label(125, row, {{"c" + strich, zhNormal}, {"cr", zhTief}, {",N", zhTief}});
  valueThen(125, row, orDash(s.var_NccrN[DNr][Art], 1), " mm");
  label(140, row, {{"e", zhNormal}, {"c1,N", zhTief}});
  valueThen(140, row, orDash(s.var_ecN[DNr][Art][1], 1), " mm");
  label(155, row, {{"e", zhNormal}, {"c2,N", zhTief}});
  valueThen(155, row, orDash(s.var_ecN[DNr][Art][2], 1), " mm");
  return row + 8;
}

int druckAuslastungSpalten(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  p.varSpalte = 0;
  p.varGroesse = 9;
  formel(30, row + 4, T(62) + " - " + T(79) + "  ", "Arial", zhNormal, 9, 700);
  const bool both = s.var_spaltBeding1[DNr][Art] && s.var_spaltBeding2[DNr][Art];
  if (!both && s.Gerissen) {
    p.spalte = 30;
    p.varGroesse = 8;
    frame(row + 6, row + 26);
    formel(35, row + 10, T(271), "Arial", zhNormal, 8, 400);
    formel(40, row + 15, T(272), "Arial", zhNormal, 8, 400);
    formel(40, row + 20, T(273), "Arial", zhNormal, 8, 400);
    formel(40, row + 25, s.varCalcMeth <= 1 ? T(998) : T(274), "Arial", zhNormal, 8, 400);
    return row + 30;
  }
  if (s.var_NRksp[DNr][Art] == 0) {
    const int entry = row;
    p.spalte = 30;
    frame(row + 6, row + 17);
    formel(35, row + 10, T(271), "Arial", zhNormal, 9, 400);
    const int y = row + 15;
    piece(40, y, "c", zhNormal);
    piece(40, y, "x1,x2,y1,y2", zhTief);
    piece(40, y, "≥", zhNormal, "Arial Unicode MS");
    piece(40, y, qev::DecimalText("1.2 c"), zhNormal);
    piece(40, y, "cr,sp", zhTief);
    const bool thickness = s.varCalcMeth > 1;
    if (thickness) {
      formel(85, y, T(502) + ":", "Arial", zhNormal, 9, 400);
      piece(100, y, "h", zhNormal);
      piece(100, y, "≥", zhNormal, "Arial Unicode MS");
      piece(100, y, "2 h", zhNormal);
      piece(100, y, s.CM_TR029 ? "min" : "ef", zhTief);
    }
    row += 21;
    p.varGroesse = 8;
    p.spalte = 30;
    label(30, row, {{"c", zhNormal}, {"cr,sp", zhTief}});
    value(30, row, withUnit(orDash(s.var_Nccrsp[DNr][Art], 1), " mm"));
    if (thickness) {
      label(50, row, {{"h", zhNormal}, {s.CM_TR029 ? "min" : "ef", zhTief}});
      value(50, row, withUnit(orDash(s.CM_TR029 ? s.min_d[DNr] : s.hef[DNr], 0), " mm"));
    }
    return entry + 29;
  }

  p.spalte = 30;
  const ConcreteSide k{"sp",
                       s.var_StatusNRksp[DNr][Art],
                       s.var_NgSd[DNr][Art],
                       s.var_NgElod[DNr][Art],
                       s.var_NRksp[DNr][Art],
                       s.var_gammaMspz[DNr][Art],
                       s.var_NRdsp[DNr][Art]};
  frame(row + 6, row + 16);
  utilisationLines(k, row, k.status < 0 ? orDash(0, 2) : quotientOrDash(k.nRk, k.gammaM, 2));
  row += 20;
  p.varGroesse = 8;
  if (k.status < 0) {
    lowerLoadUsesAll(k, row);
    return row + 8;
  }
  label(30, row, {{"N", zhNormal}, {"g", zhHoch}, {"Elod,sp", zhTief}});
  value(30, row, withUnit(orDash(k.lower, 2), " kN"));
  const int cls = s.var_nZyklen_sp[DNr];
  eta(50, row, cls, orDash(s.nfatN[DNr][cls], 3));
  label(70, row, {{"N", zhNormal}, {"Rk,sp", zhTief}});
  value(70, row, withUnit(orDash(k.nRd * k.gammaM, 2), " kN"));
  label(90, row, {{"g", zhNormal}, {"Mc,fat", zhTief}}, "Symbol");
  value(90, row, orDash(k.gammaM, 2));
  label(105, row, {{"N", zhNormal}, {"o", zhHoch}, {"Rk,sp", zhTief}});
  value(105, row, withUnit(orDash(s.var_N0RkSp[DNr][Art], 2), " kN"));
  const double ac = s.var_AcSp[DNr][Art], a0 = s.var_A0Sp[DNr][Art];
  label(125, row, {{"Y", zhNormal}, {"A,sp", zhTief}}, "Symbol");
  value(125, row, quotientOrDash(ac, a0, 2));
  const std::pair<const char*, double> factors[] = {{"s,sp", s.var_Psi_sSp[DNr][Art]},
                                                    {"re,sp", s.var_Psi_reSp[DNr][Art]},
                                                    {"ec,sp", s.var_Psi_ecSp[DNr][Art]},
                                                    {"h,sp", s.var_Psi_hSp[DNr][Art]}};
  int x = 140;
  for (const auto& [index, f] : factors) {
    label(x, row, {{"Y", zhNormal}, {index, zhTief}}, "Symbol");
    value(x, row, orDash(f, 2));
    x += 15;
  }

  row += 8;
  p.spalte = 30;
  label(30, row, {{"k", zhNormal}, {"1", zhTief}});
  value(30, row, orDash(s.var_k1sp[DNr][Art], 1));
  const bool cm = a0 > 99999 || ac > 99999;
  label(50, row, {{"A", zhNormal}, {"c,sp", zhTief}});
  area(50, row, ac, cm);
  label(70, row, {{"A", zhNormal}, {"o", zhHoch}, {"c,sp", zhTief}});
  area(70, row, a0, cm);
  const std::string& strich = s.var_text_hefsp[DNr][Art];
  label(90, row, {{"h" + strich, zhNormal}, {"ef", zhTief}});
  valueThen(90, row, orDash(s.var_hefSp[DNr][Art], 1), " mm");
  strength(105, row);
  label(125, row, {{"c" + strich, zhNormal}, {"cr,sp", zhTief}});
  valueThen(125, row, orDash(s.var_Nccrsp[DNr][Art], 1), " mm");
  label(140, row, {{"e", zhNormal}, {"c1,sp", zhTief}});
  valueThen(140, row, orDash(s.var_ecSp[DNr][1][Art], 1), " mm");
  label(155, row, {{"e", zhNormal}, {"c2,sp", zhTief}});
  valueThen(155, row, orDash(s.var_ecSp[DNr][2][Art], 1), " mm");
  return row + 8;
}

}  // namespace uDruck_neu
