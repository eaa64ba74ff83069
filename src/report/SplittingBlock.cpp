#include "present/ResultOutcome.h"
#include "report/Primitives.h"
#include "report/TensionPage.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;

namespace {}  // namespace

int druckSpalten(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  const bool newer = s.varCalcMeth <= 1;
  const std::string ed = newer ? "Ed" : "Sd";
  const std::string kuerzel = actionSuffix(Art);
  int zugDub = 0;
  if (newer)
    for (int i = 1; i <= s.dbdub[s.dub_pic].recduebanz; ++i)
      if (qev::RoundTo(s.var_DuebelNi[DNr][Art][i], -8) > 0) ++zugDub;
  p.varSpalte = Art == 5 ? 5 : 0;
  p.varGroesse = 9;
  auto piece = [&](int x, int y, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
    formel(x, y, t, font, art, p.varGroesse);
  };
  auto text = [&](int x, int y, const std::string& t) { formel(x, y, t, "Arial", zhNormal, 9, 400); };
  auto frame = [&](int bottom) {
    help_preview->MoveTo(20, row + 6);
    help_preview->LineTo(190, row + 6);
    help_preview->LineTo(190, row + bottom);
    help_preview->LineTo(20, row + bottom);
    help_preview->LineTo(20, row + 6);
  };
  auto two = [](double x) { return RoundFormatfloat(qev::Fixed4(x), 2); };
  auto one = [](double x) { return RoundFormatfloat(qev::Fixed4(x), 1); };

  formel(20, row + 4, T(269), "Arial", zhNormal, 9, 700);
  const bool bothConditions = s.var_spaltBeding1[DNr][Art] && s.var_spaltBeding2[DNr][Art];
  const bool reinforced = (!bothConditions && s.Gerissen && s.spaltbew == 1) || Art >= 7 || (Art == 5 && !s.Gerissen);
  if (reinforced) {
    p.spalte = 20;
    if (s.Sprache == 1 || s.Sprache == 2 || s.Sprache == 14) {
      frame(16);
      const int ref = newer ? 986 : Art == 5 ? 788 : Art >= 7 && Art <= 10 ? 789 : 787;
      text(30, row + 10, T(328) + " " + T(ref));
      return row + 20;  // below the frame
    }
    frame(26);
    text(25, row + 10, T(271));
    text(30, row + 15, T(272));
    text(30, row + 20, T(273));
    text(30, row + 25, newer ? T(998) : T(274));
    return row + 30;
  }
  if (s.var_NRksp[DNr][Art] == 0) {
    p.spalte = 20;
    frame(17);
    text(25, row + 10, T(271));
    piece(30, row + 15, "c", zhNormal);
    piece(30, row + 15, "x1,x2,y1,y2", zhTief);
    piece(30, row + 15, "≥", zhNormal, "Arial Unicode MS");
    piece(30, row + 15, qev::DecimalText(newer && zugDub == 1 ? "1.0 c" : "1.2 c"), zhNormal);
    piece(30, row + 15, "cr,sp", zhTief);
    if (!newer) {
      text(75, row + 15, T(502) + ":");
      piece(90, row + 15, "h", zhNormal);
      piece(90, row + 15, "≥", zhNormal, "Arial Unicode MS");
      piece(90, row + 15, "2 h", zhNormal);
      piece(90, row + 15, s.CM_TR029 ? "min" : "ef", zhTief);
    }
    p.varGroesse = 8;
    const int r = row + 21;
    piece(20, r, "c", zhNormal);
    piece(20, r, "cr,sp", zhTief);
    piece(20, r + 4, one(s.var_Nccrsp[DNr][Art]) + " mm", zhNormal);
    if (!newer) {
      piece(40, r, "h", zhNormal);
      piece(40, r, s.CM_TR029 ? "min" : "ef", zhTief);
      piece(40, r + 4, RoundFormatfloat(qev::Fixed4(s.CM_TR029 ? s.min_d[DNr] : s.hef[DNr]), 0) + " mm", zhNormal);
    }
    return r + 8;
  }

  utilisationColumn(row, s.var_StatusNRksp[DNr][Art]);
  frame(16);
  const int v = p.varSpalte;
  const bool red = Art == 5 && s.redDisplacement;
  int y = row + 10;
  piece(45, y, "N", zhNormal);
  piece(45, y, "g", zhHoch);
  piece(45, y, ed, zhTief);
  piece(45, y, kuerzel, zhTief);
  piece(60 + v, y, "≤", zhNormal, "Arial Unicode MS");
  piece(70 + v, y, "N", zhNormal);
  piece(70 + v, y, "Rk,sp", zhTief);
  piece(70 + v, y, kuerzel, zhTief);
  if (red) piece(70 + v, y, ",red", zhTief);
  piece(85 + 2 * v, y, "/", zhNormal);
  piece(90 + 2 * v, y, "g", zhNormal, "Symbol");
  piece(90 + 2 * v, y, "Msp", zhTief);
  piece(90 + 2 * v, y, kuerzel, zhTief);
  piece(100 + 3 * v, y, "=", zhNormal);
  piece(110 + 3 * v, y, "N", zhNormal);
  piece(110 + 3 * v, y, "Rd,sp", zhTief);
  piece(110 + 3 * v, y, kuerzel, zhTief);
  if (red) piece(110 + 3 * v, y, ",red", zhTief);
  y = row + 15;
  const double ng = s.var_NgSd[DNr][Art], nrd = s.var_NRdsp[DNr][Art];
  piece(45, y, two(ng), zhNormal);
  if (!uErgebnis::printedWithin(ng, nrd))
    piece(60 + v, y, ">", zhNormal);
  else
    piece(60 + v, y, "≤", zhNormal, "Arial Unicode MS");
  piece(70 + v, y, two(s.var_NRksp[DNr][Art]), zhNormal);
  piece(85 + 2 * v, y, "/", zhNormal);
  piece(90 + 2 * v, y, two(s.var_gammaMspz[DNr][Art]), zhNormal);
  piece(100 + 3 * v, y, "=", zhNormal);
  piece(110 + 3 * v, y, two(nrd), zhNormal);

  // The factors and distances of N_Rk,sp in cells of 16 mm; a cell not printed takes no place.
  row += 20;
  p.varGroesse = 8;
  p.varSpalte = 16;
  int x = 20;
  bool first = true;
  auto cell = [&]() {
    if (!first) x += p.varSpalte;
    first = false;
    p.spalte = x;
    return x;
  };
  auto label = [&](int at, const std::string& letter, const char* font, std::initializer_list<std::string> lowered) {
    piece(at, row, letter, zhNormal, font);
    for (const std::string& l : lowered) piece(at, row, l, zhTief);
  };
  const double psiC = s.var_PsiCsp[DNr][Art];
  int at = cell();
  piece(at, row, "N", zhNormal);
  piece(at, row, "o", zhHoch);
  piece(at, row, "Rk,sp", zhTief);
  piece(at, row, kuerzel, zhTief);
  piece(at, row + 4, two(psiC > 0 ? s.var_N0RkSp[DNr][Art] / psiC : s.var_N0RkSp[DNr][Art]) + " kN", zhNormal);
  if (psiC > 0) {
    at = cell();
    label(at, "Y", "Symbol", {"C (" + s.Betonklasse + ")"});
    piece(at, row + 4, two(psiC), zhNormal);
  }
  const double a0 = s.var_A0Sp[DNr][Art], ac = s.var_AcSp[DNr][Art];
  at = cell();
  label(at, "Y", "Symbol", {"A,sp", kuerzel});
  piece(at, row + 4, a0 != 0 ? two(ac / a0) : std::string("-"), zhNormal);  // no ratio without an area
  struct Psi {
    const char* index;
    double value;
  };
  for (const Psi& f : {Psi{"s,sp", s.var_Psi_sSp[DNr][Art]}, Psi{"re,sp", s.var_Psi_reSp[DNr][Art]},
                       Psi{"ec,sp", s.var_Psi_ecSp[DNr][Art]}, Psi{"h,sp", s.var_Psi_hSp[DNr][Art]}}) {
    at = cell();
    label(at, "Y", "Symbol", {f.index, kuerzel});
    piece(at, row + 4, two(f.value), zhNormal);
  }
  if (Art == 5) {
    at = cell();
    label(at, "a", "Symbol", {"gap"});
    piece(at, row + 4, one(s.alphaGapN), zhNormal);
    at = cell();
    label(at, "a", "Symbol", {newer ? "eq" : "seis"});
    piece(at, row + 4, two(s.alSeisNsp[DNr]), zhNormal);
    if (s.userCatC == 2) {
      at = cell();
      label(at, "d", "Symbol", {"N,req"});
      piece(at, row, " / ", zhNormal);
      piece(at, row, "d", zhNormal, "Symbol");
      piece(at, row, newer ? "N,eq(DLS)" : "N,seis(DLS)", zhTief);
      piece(at, row + 4, qev::FormatFloat("0.0##", s.redFactDelNseis[DNr][Art]), zhNormal);
    }
  }

  row += 8;
  x = 20;
  first = true;
  at = cell();
  label(at, "k", "Arial", {"1"});
  piece(at, row + 4, one(s.var_k1sp[DNr][Art]), zhNormal);
  // The unit follows the cone check's areas, so both blocks print their areas alike.
  const bool cm = s.var_A0cN[DNr][Art] > 99999 || s.var_AcN[DNr][Art] > 99999;
  auto area = [&](int where, double mm2) {
    piece(where, row + 4, RoundFormatfloat(qev::Fixed4(cm ? mm2 / 100 : mm2), 0) + (cm ? " cm" : " mm"), zhNormal);
    piece(where, row + 4, "2", zhHoch);
  };
  at = cell();
  label(at, "A", "Arial", {"c,sp", kuerzel});
  area(at, ac);
  at = cell();
  piece(at, row, "A", zhNormal);
  piece(at, row, "o", zhHoch);
  piece(at, row, "c,sp", zhTief);
  piece(at, row, kuerzel, zhTief);
  area(at, a0);
  const std::string& strich = s.var_text_hefsp[DNr][Art];
  at = cell();
  label(at, "h" + strich, "Arial", {"ef"});
  piece(at, row + 4, one(s.var_hefSp[DNr][Art]) + " mm", zhNormal);
  at = cell();
  label(at, "f", "Arial", {newer ? "ck" : "ck,cube"});
  piece(at, row + 4, qev::IntToStr(newer ? s.fckCyl : s.fckCube) + " N/mm", zhNormal);
  piece(at, row + 4, "2", zhHoch);
  at = cell();
  label(at, "c" + strich, "Arial", {"cr,sp", kuerzel});
  piece(at, row + 4, one(s.var_Nccrsp[DNr][Art]) + " mm", zhNormal);
  for (int k = 1; k <= 2; ++k) {
    at = cell();
    label(at, "e", "Arial", {k == 1 ? "c1,sp" : "c2,sp", kuerzel});
    piece(at, row + 4, one(s.var_ecSp[DNr][k][Art]) + " mm", zhNormal);
  }
  return row + 8;
}

}  // namespace uDruck_neu
