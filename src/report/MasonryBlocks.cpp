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

namespace {

void piece(int x, int y, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
  formel(x, y, t, font, art, seite().varGroesse);
}

// Title, utilisation and frame of a masonry check.
void box(int row, const std::string& title, double utilisation) {
  qev::ReportPage& p = seite();
  p.varGroesse = 9;
  blockHead(row, title, utilisation);
}

void sign(int x, int y, bool greater) {
  if (greater)
    piece(x, y, ">", zhNormal);
  else
    piece(x, y, "≤", zhNormal, "Arial Unicode MS");
}

// The resistance before the joint factor; a dash when there is no factor to divide by.
std::string withoutJointFactor(double resistance, double alphaJ) {
  return alphaJ != 0 ? two(resistance / alphaJ) : std::string("-");
}

}  // namespace

int druckAusbruchMW(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  p.varSpalte = 0;
  const double aj = s.var_alphajN[DNr][Art], gamma = s.var_gammaMm[DNr][Art];
  // group: N^g, its resistance and utilisation; the single anchor: N^h and its numbers.
  auto check = [&](bool group, double action, double nrk, double nrd, double utilisation) {
    box(row, T(853) + " (" + T(group ? 870 : 869) + ")", utilisation);
    int y = row + 10;
    const char* mark = group ? "g" : "h";
    piece(45, y, "N", zhNormal);
    piece(45, y, mark, zhHoch);
    piece(45, y, "Sd", zhTief);
    piece(60, y, "≤", zhNormal, "Arial Unicode MS");
    piece(70, y, "N", zhNormal);
    if (group) piece(70, y, "g", zhHoch);
    piece(70, y, "Rk,b", zhTief);
    piece(85, y, "·", zhNormal);
    piece(90, y, "a", zhNormal, "Symbol");
    piece(90, y, "j", zhTief);
    piece(100, y, "/", zhNormal);
    piece(105, y, "g", zhNormal, "Symbol");
    piece(105, y, "Mm", zhTief);
    piece(115, y, "=", zhNormal);
    piece(125, y, "N", zhNormal);
    if (group) piece(125, y, "g", zhHoch);
    piece(125, y, "Rd,b", zhTief);
    y = row + 15;
    piece(45, y, two(action), zhNormal);
    // The group compares its utilisation, the single anchor the two rounded numbers.
    sign(60, y, group ? !uErgebnis::withinLimit(utilisation) : !uErgebnis::printedWithin(action, nrd));
    piece(70, y, withoutJointFactor(nrk, aj), zhNormal);
    piece(85, y, "·", zhNormal);
    piece(90, y, two(aj), zhNormal);
    piece(100, y, "/", zhNormal);
    piece(105, y, two(gamma), zhNormal);
    piece(115, y, "=", zhNormal);
    piece(125, y, two(nrd), zhNormal);
  };
  check(false, s.var_NhSd[DNr][Art], s.var_NRkb1[DNr][Art], s.var_NRdb1[DNr][Art], s.var_StatusNRkb1[DNr][Art]);
  row += 24;
  if (s.var_NRkb2[DNr][Art] == 0) return row;
  check(true, s.var_NgSd[DNr][Art], s.var_NRkb2[DNr][Art], s.var_NRdb2[DNr][Art], s.var_StatusNRkb2[DNr][Art]);
  row += 20;
  p.varGroesse = 8;
  piece(20, row, "N", zhNormal);
  piece(20, row, "Rk,b", zhTief);
  piece(20, row + 4, two(s.var_N0Rkb2[DNr][Art]) + " kN", zhNormal);
  piece(40, row, "a", zhNormal, "Symbol");
  piece(40, row, "g,N,", zhTief);
  formel(40, row, "^", "Symbol", zhTief, p.varGroesse);
  piece(40, row + 4, two(s.alphagNskr[DNr][Art]), zhNormal);
  piece(60, row, "a", zhNormal, "Symbol");
  piece(60, row, "g,N,II", zhTief);
  piece(60, row + 4, two(s.alphagNII[DNr][Art]), zhNormal);
  p.spalte = 60;
  if (s.betaZuganker[DNr][Art] != 1) {
    piece(80, row, T(896), zhNormal);
    piece(80, row + 4, two(s.betaZuganker[DNr][Art]), zhNormal);
    p.spalte = 80;
  }
  return row + 8;
}

int druckHerausziehenStein(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  p.varSpalte = 0;
  std::string kuerzel;
  if (Art == 5) kuerzel = s.varCalcMeth <= 1 ? ",eq" : ",seis";
  if (Art >= 7 && Art <= 10) kuerzel = ",fi";
  box(row, T(854), s.var_StatusNRkpb[DNr][Art]);
  int y = row + 10;
  piece(45, y, "N", zhNormal);
  piece(45, y, "Sd", zhTief);
  piece(45, y, kuerzel, zhTief);
  piece(60, y, "≤", zhNormal, "Arial Unicode MS");
  piece(70, y, "N", zhNormal);
  piece(70, y, "Rk,pb", zhTief);
  piece(70, y, kuerzel, zhTief);
  piece(85, y, "/", zhNormal);
  piece(90, y, "g", zhNormal, "Symbol");
  piece(90, y, "Mm", zhTief);
  piece(90, y, kuerzel, zhTief);
  piece(100, y, "=", zhNormal);
  piece(110, y, "N", zhNormal);
  piece(110, y, "Rd,pb", zhTief);
  piece(110, y, kuerzel, zhTief);
  y = row + 15;
  const double n = s.var_NpbSd[DNr][Art], nrd = s.var_NRdpb[DNr][Art];
  piece(45, y, two(n), zhNormal);
  sign(60, y, !uErgebnis::printedWithin(n, nrd));
  piece(70, y, two(s.var_NRkpb[DNr][Art]), zhNormal);
  piece(85, y, "/", zhNormal);
  piece(90, y, two(s.var_gammaMm[DNr][Art]), zhNormal);
  piece(100, y, "=", zhNormal);
  piece(110, y, two(nrd), zhNormal);

  // The unit as it lies in the wall, shortened to the edges and the spacing between them.
  double laenge = s.selVerband == 1 ? s.userStBreite : s.userStLaenge;
  const double breite = s.selVerband == 1 ? s.userStLaenge : s.userStBreite;
  if (s.cx1 > 0 && s.cx2 > 0 && s.cx1 + s.sx1 + s.cx2 < laenge) laenge = s.cx1 + s.sx1 + s.cx2;
  row += 20;
  p.varGroesse = 8;
  const std::string stein = T(839);
  struct Size {
    int x;
    const char* letter;
    double value;
  };
  for (const Size& c : {Size{20, "l", laenge}, Size{40, "b", breite}, Size{60, "h", double(s.userStHoehe)}}) {
    piece(c.x, row, c.letter, zhNormal);
    piece(c.x, row, stein, zhTief);
    piece(c.x, row + 4, RoundFormatfloat(qev::Fixed4(c.value), 0) + " mm", zhNormal);
  }
  piece(80, row, "f", zhNormal);
  piece(80, row, "vk0", zhTief);
  piece(80, row + 4, two(s.fvk0) + " N/mm", zhNormal);
  piece(80, row + 4, "2", zhHoch);
  piece(100, row, "s", zhNormal, "Symbol");
  piece(100, row, "d", zhTief);
  piece(100, row + 4, qev::FormatInput("0.00", s.userAuflast) + " N/mm", zhNormal);
  piece(100, row + 4, "2", zhHoch);
  p.spalte = 100;
  return row + 8;
}

}  // namespace uDruck_neu
