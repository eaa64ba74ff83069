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
std::string fmt(double v, int digits) { return RoundFormatfloat(qev::Fixed4(v), digits); }

// Title, the utilisation at the right and the frame of a result box from y.
void head(int y, int title, double u) { blockHead(y, uSprache::getText(title), u); }
}  // namespace

int druckTragfaehigkeit(int DNr, int Art, int y) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  const bool newer = s.varCalcMeth <= 1;
  const std::string ed = newer ? "Ed" : "Sd";
  const std::string kuerzel = Art >= 7 && Art <= 10 ? ",fi" : "";
  const double alphaH = s.alphaH[DNr][Art];
  const std::string h = alphaH < 1.0 ? ",h" : "";
  p.varGroesse = 9;
  auto piece = [&](int x, int yy, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
    formel(x, yy, t, font, art, p.varGroesse);
  };
  head(y, 390, s.var_StatusNRkc[DNr][Art]);

  // The inequality; the grid widens by what the calling page left in varSpalte.
  const InequalityGrid q = inequalityGrid(p.varSpalte);
  printInequalitySymbols(q, y + 10, {"F", "h", ed, kuerzel, "Rk", "Mc", "Rd", h, false});
  const double fh = s.var_Fhsd[DNr][Art], frd = s.var_NRdc[DNr][Art];
  printInequalityNumbers(q, y + 15, {fh, frd, {fmt(s.var_NRkc[DNr][Art], 2)}, fmt(s.var_gammaMcz[DNr][Art], 2)});

  // The quantities of F_Rk in two rows of cells 20 mm apart; a cell that does not apply
  // takes no place.
  y += 20;
  p.varGroesse = 8;
  p.spalte = 20;
  auto cell = [&](std::initializer_list<std::pair<std::string, qev::TTextArt>> parts, const std::string& value,
                  bool symbolFirst = false) {
    bool first = true;
    for (const auto& [text, art] : parts) {
      piece(p.spalte, y, text, art, first && symbolFirst ? "Symbol" : "Arial");
      first = false;
    }
    piece(p.spalte, y + 4, value, zhNormal);
    p.spalte += 20;
  };
  auto squaredAfter = [&] { piece(p.spalte - 20, y + 4, "2", zhHoch); };
  const double psiC = s.var_PsiCc[DNr][Art];
  const double A = s.var_AcN[DNr][Art], A0 = s.var_A0cN[DNr][Art];
  cell({{"1/n", zhNormal}}, fmt(s.var_FactMF[DNr][Art], 2));
  cell({{"F", zhNormal}, {"o", zhHoch}, {"Rk", zhTief}, {kuerzel, zhTief}},
       fmt(psiC > 0 ? s.var_N0Rkc[DNr][Art] / psiC : s.var_N0Rkc[DNr][Art], 2) + " kN");
  if (psiC > 0) cell({{"Y", zhNormal}, {"C (" + s.Betonklasse + ")", zhTief}}, fmt(psiC, 2), true);
  // A reference area of 0 (a kind not calculated) prints "-" rather than a division by zero.
  cell({{"Y", zhNormal}, {"A,c", zhTief}, {kuerzel, zhTief}}, A0 != 0 ? fmt(A / A0, 2) : std::string("-"), true);
  cell({{"Y", zhNormal}, {"s", zhTief}, {kuerzel, zhTief}}, fmt(s.var_Psi_sNc[DNr][Art], 2), true);
  cell({{"Y", zhNormal}, {"re", zhTief}, {kuerzel, zhTief}}, fmt(s.var_Psi_reN[DNr][Art], 2), true);
  if (alphaH < 1.0) cell({{"a", zhNormal}, {"h", zhTief}}, fmt(alphaH, 2), true);

  y += 8;
  p.spalte = 20;
  const bool cm = A > 99999 || A0 > 99999;
  auto area = [&](double value) { return (cm ? fmt(value / 100, 0) : fmt(value, 0)) + (cm ? " cm" : " mm"); };
  const std::string& text = s.var_text_hef[DNr][Art];
  cell({{"n", zhNormal}}, qev::IntToStr(s.var_anzmf[DNr][Art]));
  cell({{"A", zhNormal}, {"c", zhTief}, {kuerzel, zhTief}}, area(A));
  squaredAfter();
  cell({{"A", zhNormal}, {"o", zhHoch}, {"c", zhTief}, {kuerzel, zhTief}}, area(A0));
  squaredAfter();
  cell({{"h" + text, zhNormal}, {"ef", zhTief}}, fmt(s.var_hef_strich_c[DNr][Art], 1) + " mm");
  cell({{"f", zhNormal}, {newer ? "ck" : "ck,cube", zhTief}}, fmt(newer ? s.fckCyl : s.fckCube, 0) + " N/mm");
  squaredAfter();
  cell({{"c" + text, zhNormal}, {"cr", zhTief}, {kuerzel, zhTief}}, fmt(s.var_NccrN[DNr][Art], 1) + " mm");
  p.spalte -= 20;  // the x of the last cell
  return y + 8;
}

int druckMaximallast(int DNr, int Art, int y) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  p.varGroesse = 9;
  const std::string ed = s.varCalcMeth > 1 ? "Sd" : "Ed";
  const std::string fi = Art >= 7 && Art <= 10 ? ",fi" : "";
  const double u = s.var_statusFgSd[DNr][Art], fg = s.var_Fgsd[DNr][Art];
  // Above 2 kN a fixing point needs at least four of them carrying 3 kN, else three and 2 kN.
  const bool four = fg > 2.0;
  auto piece = [&](int x, int yy, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
    formel(x, yy, t, font, art, 9);
  };
  head(y, 754, u);
  const int a = 45, b = a + 15 + p.varSpalte, c = b + 10;
  piece(a, y + 10, "F", zhNormal);
  piece(a, y + 10, "g", zhHoch);
  piece(a, y + 10, ed + fi, zhTief);
  piece(b, y + 10, "≤", zhNormal, "Arial Unicode MS");
  piece(c, y + 10, "F", zhNormal);
  piece(c, y + 10, "d,max", zhTief);
  piece(c, y + 10, fi, zhTief);
  piece(c, y + 10, "(n1", zhTief);
  piece(c, y + 10, "≥", zhTief, "Arial Unicode MS");
  piece(c, y + 10, four ? "4)" : "3)", zhTief);
  piece(a, y + 15, fmt(fg, 2), zhNormal);
  if (uErgebnis::withinLimit(u))
    piece(b, y + 15, "≤", zhNormal, "Arial Unicode MS");
  else
    piece(b, y + 15, ">", zhNormal);
  // The limit as the guideline gives it, with the separator of the numbers beside it.
  piece(c, y + 15, qev::DecimalText(four ? "3.00" : "2.00"), zhNormal);
  p.spalte = c;
  return y + 20;
}

}  // namespace uDruck_neu
