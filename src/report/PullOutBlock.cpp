/*
 * Prints the tension check against pull-out for one size and one kind of action. The flag CM_MW
 * switches the title, the shape of the inequality and the partial factor, and ends the block after
 * the inequality. Otherwise a row of parameters follows, with a second row of concrete cone values
 * when a fire kind has no pull-out value of its own. A characteristic resistance of 0 replaces the
 * inequality by a short text.
 */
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

// Returns the row below the block: row + 19 without a resistance, row + 24 with CM_MW, row + 28
// with one parameter row and row + 36 with two.
int druckHerausziehen(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  const std::string ed = s.varCalcMeth <= 1 ? "Ed" : "Sd";
  std::string kuerzel;
  if (Art == 5) kuerzel = s.varCalcMeth <= 1 ? ",eq" : ",seis";
  if (Art >= 7 && Art <= 10) kuerzel = ",fi";
  p.varSpalte = Art == 5 ? 5 : 0;
  p.varGroesse = 9;
  auto piece = [&](int x, int y, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
    formel(x, y, t, font, art, p.varGroesse);
  };
  const bool mw = s.CM_MW;

  formel(20, row + 4, uSprache::getText(mw ? 852 : 254), "Arial", zhNormal, 9, 700);
  // Title and frame are printed separately from the utilisation, because the case without a
  // resistance below shows the frame but no per cent figure.
  blockFrame(row + 6, row + 16);
  const double nrkp = s.var_NRkp[DNr][Art];
  if (nrkp == 0) {
    formel(45, row + 10, uSprache::getText(329), "Arial", zhNormal, 9, 400);
    return row + 19;
  }
  utilisationColumn(row, s.var_StatusNRkp[DNr][Art]);

  const int v = p.varSpalte;
  // Each column builds on the one before it. With v = 0 the slash stands at 85, or at 100 with
  // CM_MW, where the joint factor takes up d and e; with v = 5 these become 95 and 115.
  const int a = 45, b = a + 15 + v, c = b + 10, d = c + 15 + v, e = d + 5;
  const int f = mw ? e + 10 + v : c + 15 + v, g = f + 5, h = g + 10 + v, i = h + 10;
  const bool red = Art == 5 && s.redDisplacement;
  int y = row + 10;
  piece(a, y, "N", zhNormal);
  piece(a, y, "h", zhHoch);
  piece(a, y, ed, zhTief);
  piece(a, y, kuerzel, zhTief);
  piece(b, y, "≤", zhNormal, "Arial Unicode MS");
  piece(c, y, "N", zhNormal);
  piece(c, y, "Rk,p", zhTief);
  piece(c, y, kuerzel, zhTief);
  if (red) piece(c, y, ",red", zhTief);
  if (mw) {
    piece(d, y, "·", zhNormal);
    piece(e, y, "a", zhNormal, "Symbol");
    piece(e, y, "j", zhTief);
  }
  piece(f, y, "/", zhNormal);
  piece(g, y, "g", zhNormal, "Symbol");
  piece(g, y, mw ? "Mm" : "Mp", zhTief);
  piece(g, y, kuerzel, zhTief);
  piece(h, y, "=", zhNormal);
  piece(i, y, "N", zhNormal);
  piece(i, y, "Rd,p", zhTief);
  piece(i, y, kuerzel, zhTief);
  if (red) piece(i, y, ",red", zhTief);

  y = row + 15;
  // Hides the two() of Primitives.h within this function, so the calls below use this one.
  auto two = [](double x) { return RoundFormatfloat(qev::Fixed4(x), 2); };
  const double nh = s.var_NhSd[DNr][Art], nrd = s.var_NRdp[DNr][Art];
  piece(a, y, two(nh), zhNormal);
  if (!uErgebnis::printedWithin(nh, nrd))
    piece(b, y, ">", zhNormal);
  else
    piece(b, y, "≤", zhNormal, "Arial Unicode MS");
  if (mw) {
    // Without a joint factor the divided value has no meaning: a dash instead of a division by 0.
    const double aj = s.var_alphajN[DNr][Art];
    // The joint factor is already contained in nrkp, so it is divided out before being shown
    // beside it: 24 kN with a factor of 0.6 prints as 40.00 · 0.60.
    piece(c, y, aj != 0 ? two(nrkp / aj) : std::string("-"), zhNormal);
    piece(d, y, "·", zhNormal);
    piece(e, y, two(aj), zhNormal);
  } else {
    piece(c, y, two(nrkp), zhNormal);
  }
  piece(f, y, "/", zhNormal);
  piece(g, y, two(mw ? s.var_gammaMm[DNr][Art] : s.var_gammaMpz[DNr][Art]), zhNormal);
  piece(h, y, "=", zhNormal);
  piece(i, y, two(nrd), zhNormal);
  row += 20;
  if (mw) return row + 4;

  p.varGroesse = 8;
  const bool fire = Art >= 7 && Art <= 10;
  // Kinds 7 to 10 map to the entries 1 to 4. The test of fire must come first, since it keeps a
  // smaller kind from giving a wrong index, such as -1 for kind 5.
  const bool noFireValue = fire && s.NRkpfi[DNr][Art - 6] == 0;
  p.spalte = 20;
  piece(20, row, "N", zhNormal);
  if (fire) piece(20, row, "0", zhHoch);
  piece(20, row, noFireValue ? "Rk,c" : "Rk,p", zhTief);
  piece(20, row, kuerzel, zhTief);
  piece(20, row + 4, two(s.var_N0Rkp[DNr][Art]) + " kN", zhNormal);
  p.spalte = 40;
  piece(40, row, "Y", zhNormal, "Symbol");
  piece(40, row, "C", zhTief);
  piece(40, row, ",(" + s.Betonklasse + ")", zhTief);
  piece(40, row + 4, two(s.var_PsiCp[DNr][Art]), zhNormal);
  if (Art == 5) {
    p.spalte = 60;
    piece(60, row, "a", zhNormal, "Symbol");
    piece(60, row, "gap", zhTief);
    piece(60, row + 4, RoundFormatfloat(qev::Fixed4(s.alphaGapN), 1), zhNormal);
    p.spalte = 80;
    piece(80, row, "a", zhNormal, "Symbol");
    piece(80, row, s.varCalcMeth <= 1 ? "eq" : "seis", zhTief);
    piece(80, row + 4, two(s.alSeisNp[DNr]), zhNormal);
    if (s.userCatC == 2) {
      p.spalte = 100;
      piece(100, row, "d", zhNormal, "Symbol");
      piece(100, row, "N,req", zhTief);
      piece(100, row, " / ", zhNormal);
      piece(100, row, "d", zhNormal, "Symbol");
      piece(100, row, s.varCalcMeth <= 1 ? "N,eq(DLS)" : "N,seis(DLS)", zhTief);
      // At least one and at most three decimals: 0.5 stays 0.5, and 0.6667 becomes 0.667.
      piece(100, row + 4, qev::FormatFloat("0.0##", s.redFactDelNseis[DNr][Art]), zhNormal);
    }
  }
  if (noFireValue) {
    // The fire resistance rests on the concrete cone: its parameters.
    row += 8;
    piece(20, row, "k", zhNormal);
    piece(20, row, "1", zhTief);
    // The 7.2 here and the 25 N/mm² below are fixed print values; changing them alters the page,
    // not the calculated resistance.
    piece(20, row + 4, RoundFormatfloat(qev::Fixed4(7.2), 1), zhNormal);
    piece(40, row, "h", zhNormal);
    piece(40, row, "ef", zhTief);
    piece(40, row + 4, RoundFormatfloat(qev::Fixed4(s.hef[DNr]), 0) + " mm", zhNormal);
    piece(60, row, "f", zhNormal);
    piece(60, row, "ck,cube", zhTief);
    piece(60, row + 4, "25 N/mm", zhNormal);
    piece(60, row + 4, "2", zhHoch);
    p.spalte = 60;
  }
  return row + 8;
}

}  // namespace uDruck_neu
