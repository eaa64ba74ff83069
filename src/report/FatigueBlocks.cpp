// The summary blocks of the first fatigue page (steel and concrete interaction of cyclic
// tension and shear) and the steel utilisation blocks of the most loaded anchor.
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

void piece(int x, int y, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
  formel(x, y, t, font, art, seite().varGroesse);
}

void frame(int left, int top, int bottom) { blockFrame(top, bottom, left); }

// The per-cent figure beside a summary box: red above 1 (rounded to three decimals).
void percent(qev::Fixed4 u, int row) {
  formel(160, row + 10, T(62) + ":", "Arial", zhNormal, 9, 400);
  printUtilisation(160, row + 15, u.toDouble());
}

// "= total  ≤ 1.00" of a summary value line, and the right end of its formula line.
void total(qev::Fixed4 u, int row) {
  seite().spalte = 145;
  piece(115, row + 15, "=", zhNormal);
  piece(125, row + 15, RoundFormatfloat(u, 2), zhNormal);
  if (u > 1.0)
    piece(140, row + 15, ">", zhNormal);
  else
    piece(140, row + 15, "£", zhNormal, "Symbol");
  piece(145, row + 15, qev::DecimalText("1.00"), zhNormal);
  piece(140, row + 10, "£", zhNormal, "Symbol");
  piece(145, row + 10, qev::DecimalText("1.00"), zhNormal);
}

// The beginning of both summary blocks; false for the notice form, which is then printed.
bool summaryHead(int row, int heading, bool negative, qev::Fixed4 u) {
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  p.varSpalte = 0;
  p.varGroesse = 9;
  formel(20, row + 4, T(heading), "Arial", zhNormal, 9, 700);
  if (negative) {
    frame(20, row + 6, row + 16);
    p.spalte = 35;
    formel(35, row + 10, T(938), "Arial", zhNormal, 9, 400, qev::tBlack);
    return false;
  }
  percent(u, row);
  frame(20, row + 6, row + 16);
  return true;
}
}  // namespace

int druckStahlNachweisDyna(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  const double bN = s.var_StatusNRks[DNr][Art], bV = s.var_StatusVRks[DNr][Art];
  const qev::Fixed4 u = s.status_dyn_stahl[DNr];
  if (!summaryHead(row, 161, bN < 0 || bV < 0, u)) return row + 20;
  const bool mark = bN != 0 && bV != 0;
  const std::string alpha = RoundFormatfloat(s.alphaDynStahl[DNr], 1);
  const int y = row + 10, v = row + 15;
  for (int x : {35, 80}) {
    piece(x, y, "b", zhNormal, "Symbol");
    piece(x, y, x == 35 ? "N,s" : "V,s", zhTief);
    if (mark) piece(x, y, "a", zhHoch, "Symbol");
    piece(x, v, orDash(x == 35 ? bN : bV, 2), zhNormal);
    if (mark) piece(x, v, alpha, zhHoch);
  }
  piece(55, y, "+", zhNormal);
  piece(55, v, "+", zhNormal);
  total(u, row);
  return row + 20;
}

int druckBetonNachweisDyna(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  const double bN = s.SchlechtStatusdNRkc[DNr], bV = s.SchlechtStatusdVRkc[DNr];
  const qev::Fixed4 u = s.status_dyn_beton[DNr];
  if (!summaryHead(row, 162, bN < 0 || bV < 0, u)) return row + 20;
  const bool mark = bN != 0 && bV != 0;
  const bool splitting = s.var_NRksp[DNr][Art] != 0;
  const bool edge = s.RandTyp != 0;
  const int y = row + 10, v = row + 15;
  auto beta = [&](int x, const char* index) {
    piece(x, y, "b", zhNormal, "Symbol");
    piece(x, y, index, zhTief);
  };
  if (splitting) {
    piece(35, y, "MAX [", zhNormal);
    beta(35, "N,c");
    piece(35, y, " ; ", zhNormal);
    beta(35, "N,sp ");
    piece(35, y, "] ", zhNormal);
  } else {
    beta(35, "N,c");
  }
  if (mark) piece(35, y, "a", zhHoch, "Symbol");
  const int plus = splitting ? 65 : 55;
  piece(plus, y, "+", zhNormal);
  if (edge) {
    piece(70, y, "MAX [", zhNormal);
    piece(70, y, "( ", zhNormal, "Symbol");
    beta(70, "V,c+");
    piece(70, y, " + ", zhNormal);
    beta(70, "V,c-");
    piece(70, y, " + ", zhNormal);
    beta(70, "V,cp ");
    piece(70, y, " ) ", zhNormal);
    piece(70, y, " ; ", zhNormal);
    beta(70, "V,cp");
    piece(70, y, "] ", zhNormal);
  } else {
    beta(70, "V,cp");
  }
  if (mark) piece(70, y, "a", zhHoch, "Symbol");

  piece(35, v, orDash(bN, 2), zhNormal);
  if (mark) piece(35, v, qev::DecimalText("1.5"), zhHoch);
  piece(plus, v, "+", zhNormal);
  piece(70, v, orDash(edge ? bV : s.var_StatusVRkcpDyn[DNr][Art][0][0], 2), zhNormal);
  if (mark) piece(70, v, qev::DecimalText("1.5"), zhHoch);
  total(u, row);
  return row + 20;
}

namespace {
// What differs between the steel blocks under cyclic tension and under cyclic shear.
struct SteelSide {
  const char* letter;  // "N" or "V"
  const char* beta;    // "N,s" or "V,s"
  const char* psi;     // "FN" or "FV"
  int heading;
  const char* blanks;
  double status, range, lower, resistance;
  qev::Fixed4 factor;
  int anchor;
};

// Heading, box and both formula lines; leaves row at the quantity row.
void steelFormula(const SteelSide& k, int row) {
  qev::ReportPage& p = seite();
  p.varGroesse = 9;
  p.spalte = 30;
  formel(30, row + 4, T(62) + " - " + T(k.heading) + k.blanks, "Arial", zhNormal, 9, 700);
  frame(30, row + 6, row + 16);
  const std::string nr = qev::IntToStr(k.anchor);
  const int y = row + 10, v = row + 15, slash = 70 + 15 + p.varSpalte;
  piece(45, y, "b", zhNormal, "Symbol");
  piece(45, y, k.beta, zhTief);
  piece(60, y, "=", zhNormal);
  piece(70, y, "D", zhNormal, "Symbol");
  piece(70, y, k.letter, zhNormal);
  piece(70, y, nr, zhHoch);
  piece(70, y, "Ed,s", zhTief);
  piece(slash, y, "/", zhNormal);
  piece(95, y, "( ", zhNormal);
  piece(95, y, "Y", zhNormal, "Symbol");
  piece(95, y, k.psi, zhTief);
  piece(105, y, "·", zhNormal);
  piece(110, y, "D", zhNormal, "Symbol");
  piece(110, y, k.letter, zhNormal);
  piece(110, y, qev::RoundTo(k.lower, -8) == 0 ? "Rd,s,0,n" : "Rd,s,E,n", zhTief);
  piece(110, y, " )", zhNormal);

  if (k.status < 0)
    piece(45, v, "¥", zhNormal, "Symbol");
  else
    piece(45, v, orDash(k.status, 2), zhNormal);
  piece(60, v, "=", zhNormal);
  piece(70, v, orDash(k.range, 2), zhNormal);
  piece(slash, v, "/", zhNormal);
  piece(95, v, "( ", zhNormal);
  piece(95, v, RoundFormatfloat(k.factor, 2), zhNormal);
  piece(105, v, "·", zhNormal);
  piece(110, v, orDash(k.resistance, 2), zhNormal);
  piece(110, v, " )", zhNormal);
}

// A quantity cell: the label's pieces at (x, row), the value at (x, row + 4).
void label(int x, int row, std::initializer_list<std::pair<std::string, qev::TTextArt>> pieces) {
  seite().spalte = x;
  for (const auto& [t, art] : pieces) {
    const bool greek = t.size() == 1 && art == zhNormal && std::string("DgbdY").find(t) != std::string::npos;
    piece(x, row, t, art, greek ? "Symbol" : "Arial");
  }
}
void value(int x, int row, const std::string& v) { piece(x, row + 4, v, zhNormal); }
// A force of the quantity row: its number and " kN", or the dash alone.
std::string kN(const std::string& v) { return v == "-" ? v : v + " kN"; }
std::string kN(double v) { return kN(orDash(v, 2)); }

// The short quantity row of a negative utilisation: lower load, resistance, the red note.
void lowerLoadUsesAll(const SteelSide& k, int row, double lower, const std::string& resistance) {
  const std::string nr = qev::IntToStr(k.anchor);
  label(30, row, {{k.letter, zhNormal}, {nr, zhHoch}, {"Elod,s", zhTief}});
  value(30, row, kN(lower));
  label(50, row, {{k.letter, zhNormal}, {"Rd", zhTief}});
  value(50, row, kN(resistance));
  formel(70, row + 4, T(937), "Arial", zhNormal, 8, 400, qev::tRed);
}
}  // namespace

int druckAuslastungStahlZug(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  p.varSpalte = 0;
  const SteelSide k{"N",
                    "N,s",
                    "FN",
                    73,
                    "    ",
                    s.var_StatusNRks[DNr][Art],
                    s.var_dNhEd[DNr][Art],
                    s.var_NhElod[DNr][Art],
                    s.var_NRds[DNr][Art],
                    s.gammadFN[DNr],
                    s.var_maxDuebNrN[DNr][Art]};
  steelFormula(k, row);
  row += 20;
  p.varGroesse = 8;
  p.spalte = 30;
  if (k.status < 0) {
    lowerLoadUsesAll(k, row, k.lower, quotientOrDash(s.dNRks0n[DNr][0], s.gammaM_Nsfatn[DNr][0], 2));
    return row + 8;
  }
  const int c = s.var_nZyklen_s[DNr];
  const bool primed = c != s.nZyklen;
  const std::string nr = qev::IntToStr(k.anchor);
  label(30, row, {{"N", zhNormal}, {nr, zhHoch}, {"Elod,s", zhTief}});
  value(30, row, kN(k.lower));
  label(50, row, {{"D", zhNormal}, {"N", zhNormal}, {primed ? "Rk,s,0,n'" : "Rk,s,0,n", zhTief}});
  value(50, row, kN(s.dNRks0n[DNr][c]));
  label(70, row, {{"g", zhNormal}, {primed ? "Ms,N,fat,n'" : "Ms,N,fat,n", zhTief}});
  value(70, row, orDash(s.gammaM_Nsfatn[DNr][c], 2));
  label(90, row, {{"D", zhNormal}, {"N", zhNormal}, {"Rk,s,0,1", zhTief}});
  value(90, row, kN(s.dNRks0n[DNr][0]));
  label(110, row, {{"g", zhNormal}, {"Ms,N", zhTief}});
  value(110, row, orDash(s.gammaM_Nsfatn[DNr][0], 2));
  return row + 8;
}

int druckAuslastungStahlQuer(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  const SteelSide k{"V",
                    "V,s",
                    "FV",
                    74,
                    "  ",
                    s.var_StatusVRks[DNr][Art],
                    s.var_dVhEd[DNr][Art],
                    s.var_VhElod[DNr][Art],
                    s.var_VRds[DNr][Art],
                    s.gammadFV[DNr],
                    s.var_maxDuebNrV[DNr][Art]};
  steelFormula(k, row);
  row += 20;
  p.varGroesse = 8;
  p.spalte = 30;
  if (k.status < 0) {
    lowerLoadUsesAll(k, row, k.lower, quotientOrDash(s.dVRks0n[DNr][0], s.gammaM_Vsfatn[DNr][0], 2));
    return row + 8;
  }
  const int n = s.nZyklen;
  const std::string nr = qev::IntToStr(k.anchor);
  p.varSpalte = 18;
  int x = 30;
  label(x, row, {{"V", zhNormal}, {nr, zhHoch}, {"Elod,s", zhTief}});
  value(x, row, kN(k.lower));
  x += p.varSpalte;
  label(x, row, {{"D", zhNormal}, {"V", zhNormal}, {"Rk,s,0,n", zhTief}});
  value(x, row, kN(s.dVRks0n[DNr][n]));
  x += p.varSpalte;
  label(x, row, {{"g", zhNormal}, {"Ms,v,fat,n", zhTief}});
  value(x, row, orDash(s.gammaM_Vsfatn[DNr][n], 2));
  x += p.varSpalte;
  label(x, row, {{"V", zhNormal}, {"Rk,s", zhTief}});
  value(x, row, kN(s.dVRks0n[DNr][0]));
  x += p.varSpalte;
  label(x, row, {{"g", zhNormal}, {"Ms,V", zhTief}});
  value(x, row, orDash(s.gammaM_Vsfatn[DNr][0], 2));
  if (k.lower < 0) {
    // A lower shear of the other sign: the parameters of the resistance curve of reversal.
    p.varSpalte = 15;
    x += p.varSpalte;
    label(x, row, {{"D", zhNormal}, {"V", zhNormal}, {"fix", zhTief}});
    value(x, row, kN(s.dVfix[DNr][0]));
    x += p.varSpalte;
    label(x, row, {{"d", zhNormal}});
    value(x, row, orDash(s.dDelta[DNr][0], 2));
    x += p.varSpalte;
    label(x, row, {{"b", zhNormal}});
    value(x, row, orDash(s.dBeta[DNr][0], 2));
    x += p.varSpalte;
    label(x, row, {{"r", zhNormal}});
    value(x, row, orDash(s.dRadius[DNr][0], 2));
    x += p.varSpalte;
    label(x, row, {{"x", zhNormal}, {"0", zhTief}});
    value(x, row, orDash(s.xNull[DNr][0], 2));
  }
  return row + 8;
}

}  // namespace uDruck_neu
