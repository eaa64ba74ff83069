#include "report/MasonryShearBlocks.h"

#include <cmath>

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

std::string fmt(double x, int digits) { return RoundFormatfloat(qev::Fixed4(x), digits); }
bool present(double u) { return qev::RoundTo(u, -8) > 0; }

void piece(double x, double y, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
  formel(x, y, t, font, art, seite().varGroesse);
}

void start() {
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  p.varSpalte = 0;
  p.varGroesse = 9;
}

// Title and "Auslastung:" of a box.
void heading(int row, const std::string& title) {
  formel(20, row + 4, title, "Arial", zhNormal, 9, 700);
  formel(160, row + 10, T(62) + ":", "Arial", zhNormal, 9, 400);
}

void sign(int x, int y, bool within) {
  if (!within)
    piece(x, y, ">", zhNormal);
  else
    piece(x, y, "≤", zhNormal, "Arial Unicode MS");
}

// A refused check prints its sentence in red whatever colour the line asks for.
void percent(int y, double u, qev::TTextColor colour) {
  if (uErgebnis::outcomeOf(u) == uErgebnis::Outcome::Refused) return printUtilisation(160, y, u);
  seite().fontMyColor = colour;
  formel(160, y, percentText(u), "Arial", zhNormal, 9, 400, colour);
}

// The frame of a box whose last line is line n.
void frame(int row, int n) {
  help_preview->MoveTo(20, row + 6);
  help_preview->LineTo(190, row + 6);
  help_preview->LineTo(190, row + 5 * n + 2);
  help_preview->LineTo(20, row + 5 * n + 2);
  help_preview->LineTo(20, row + 6);
}

// V with its superscript (none when empty) and subscript.
void force(int x, int y, const std::string& sup, const std::string& sub) {
  piece(x, y, "V", zhNormal);
  if (!sup.empty()) piece(x, y, sup, zhHoch);
  piece(x, y, sub, zhTief);
}

// action ≤ V_Rk · α_j / γ_Mm = V_Rd in symbols; kind "b" (unit) or "c" (edge).
void formulaLine(int row, const std::string& supAction, bool group, const std::string& kind) {
  const int y = row + 10;
  const std::string g = group ? "g" : "";
  force(45, y, supAction, "Sd");
  piece(60, y, "≤", zhNormal, "Arial Unicode MS");
  force(70, y, g, "Rk," + kind);
  piece(85, y, "·", zhNormal);
  piece(90, y, "a", zhNormal, "Symbol");
  piece(90, y, "j", zhTief);
  piece(100, y, "/", zhNormal);
  piece(105, y, "g", zhNormal, "Symbol");
  piece(105, y, "Mm", zhTief);
  piece(115, y, "=", zhNormal);
  force(125, y, g, "Rd," + kind);
}

// userLoad: the action is the load the user gave (the group's), not an anchor's share.
struct Direction {
  double action, Rk, Rd, u;
  bool userLoad = false;
};

// The resistance is stored with the joint factor, which the line shows beside it; a dash when
// there is no factor to divide by.
// The user's load shows with every decimal it holds, and the sign compares it with the design
// resistance as printed.
void valueLine(int y, const Direction& d, int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  const double aj = s.var_alphajV;
  if (d.userLoad && printable(d.action) && printable(d.Rd)) {
    piece(45, y, qev::FormatInput("0.00", qev::Fixed4(d.action).toDouble()), zhNormal);
    sign(60, y, uErgebnis::printedInputWithin(d.action, d.Rd));
  } else {
    piece(45, y, two(d.action), zhNormal);
    sign(60, y, uErgebnis::printedWithin(d.action, d.Rd));
  }
  piece(70, y, aj != 0 ? two(d.Rk / aj) : std::string("-"), zhNormal);
  piece(85, y, "·", zhNormal);
  piece(90, y, two(aj), zhNormal);
  piece(100, y, "/", zhNormal);
  piece(105, y, two(s.var_gammaMm[DNr][Art]), zhNormal);
  piece(115, y, "=", zhNormal);
  piece(125, y, two(d.Rd), zhNormal);
}

// The ⊥ and II lines, each when its utilisation is present, and their sum when both are; a
// direction's percentage is black when the other direction is used too. Returns the last line.
int directionLines(int row, const Direction& perp, const Direction& par, double total, const std::string& kind, int DNr,
                   int Art) {
  int n = 2;
  const bool p = present(perp.u), q = present(par.u);
  if (p) {
    ++n;
    const int y = row + 5 * n;
    piece(30, y, "^", zhNormal, "Symbol");
    valueLine(y, perp, DNr, Art);
    percent(y, perp.u, par.u > 0 ? qev::tBlack : utilisationColour(perp.u));
  }
  if (q) {
    ++n;
    const int y = row + 5 * n;
    piece(30, y, "II", zhNormal);
    valueLine(y, par, DNr, Art);
    percent(y, par.u, perp.u > 0 ? qev::tBlack : utilisationColour(par.u));
  }
  if (p && q) {
    n += 2;
    const int y = row + 5 * n;
    piece(45, y, "b", zhNormal, "Symbol");
    piece(45, y, "V," + kind + ",", zhTief);
    piece(45, y, "^", zhTief, "Symbol");
    piece(60, y, "+", zhNormal);
    piece(70, y, "b", zhNormal, "Symbol");
    piece(70, y, "V," + kind + ",II", zhTief);
    piece(85, y, "=", zhNormal);
    piece(90, y, two(perp.u), zhNormal);
    piece(100, y, "+", zhNormal);
    piece(105, y, two(par.u), zhNormal);
    piece(115, y, "=", zhNormal);
    piece(125, y, two(total), zhNormal);
    percent(y, total, utilisationColour(total));
  }
  return n;
}

// The group's action of a direction: the calculation checks the ⊥ resistances against the
// shear across the bed joint (Vy) and the II resistances against the shear along it (Vx).
double groupAction(int Art, bool perpendicular) { return std::fabs(qev::state().var_Fd[Art][perpendicular ? 3 : 2]); }

// One row of group values below a box: the basic resistance of one anchor and the two group
// factors, labels at row, values 4 mm lower.
void groupRow(int row, const std::string& rk, bool perpendicular, double v0, double aPerp, double aPar) {
  piece(20, row, "V", zhNormal);
  piece(20, row, rk + (perpendicular ? "," : ",II"), zhTief);
  if (perpendicular) piece(20, row, "^", zhTief, "Symbol");
  piece(20, row + 4, two(v0) + " kN", zhNormal);
  piece(40, row, "a", zhNormal, "Symbol");
  piece(40, row, "g,V,", zhTief);
  piece(40, row, "^", zhTief, "Symbol");
  piece(40, row + 4, two(aPerp), zhNormal);
  piece(60, row, "a", zhNormal, "Symbol");
  piece(60, row, "g,V,II", zhTief);
  piece(60, row + 4, two(aPar), zhNormal);
}

}  // namespace

int druckSteinversagenEinzel(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  start();
  heading(row, T(855) + " (" + T(869) + ")");
  const bool perDirection = s.selMauerwerk == 3;
  formulaLine(row, perDirection ? qev::IntToStr(s.var_VhDuebNr[DNr][Art]) : "h", false, "b");
  int n = 2;
  if (perDirection) {
    n = directionLines(
        row,
        {s.var_VSdSKRb[DNr][Art], s.var_VRkbSKR1[DNr][Art], s.var_VRdbSKR1[DNr][Art], s.var_StatusVRkbSKR1[DNr][Art]},
        {s.var_VSdIIb[DNr][Art], s.var_VRkbII1[DNr][Art], s.var_VRdbII1[DNr][Art], s.var_StatusVRkbII1[DNr][Art]},
        s.var_StatusVRkb1[DNr][Art], "b", DNr, Art);
  } else {
    n = 3;
    valueLine(row + 15, {s.var_VhSdb[DNr][Art], s.var_VRkb1[DNr][Art], s.var_VRdb1[DNr][Art], 0}, DNr, Art);
    percent(row + 15, s.var_StatusVRkb1[DNr][Art], utilisationColour(s.var_StatusVRkb1[DNr][Art]));
  }
  frame(row, n);
  return row + 5 * (n + 1) + 4;
}

int druckSteinversagenGruppe(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  start();
  heading(row, T(855) + " (" + T(870) + ")");
  formulaLine(row, "g", true, "b");
  const double uPerp = s.var_StatusVRkbSKR2[DNr][Art], uPar = s.var_StatusVRkbII2[DNr][Art];
  const int n =
      directionLines(row, {groupAction(Art, true), s.var_VRkbSKR2[DNr][Art], s.var_VRdbSKR2[DNr][Art], uPerp, true},
                     {groupAction(Art, false), s.var_VRkbII2[DNr][Art], s.var_VRdbII2[DNr][Art], uPar, true},
                     s.var_StatusVRkb2[DNr][Art], "b", DNr, Art);
  frame(row, n);
  row += 5 * (n + 1);
  p.varGroesse = 8;
  if (present(uPerp)) {
    groupRow(row, "Rk,b", true, s.var_V0Rkbskr2[DNr][Art], s.alphagVskrSkr[DNr][Art], s.alphagVskrII[DNr][Art]);
    row += 8;
  }
  if (present(uPar)) {
    groupRow(row, "Rk,b", false, s.var_V0RkbII2[DNr][Art], s.alphagVparaSkr[DNr][Art], s.alphagVparaII[DNr][Art]);
    row += 8;
  }
  return row;
}

int druckHinausDrueckenStein(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  std::string kuerzel;
  if (Art == 5) kuerzel = s.varCalcMeth <= 1 ? ",eq" : ",seis";
  if (Art >= 7 && Art <= 10) kuerzel = ",fi";
  p.varSpalte = 0;
  const double u = s.var_StatusVRkpb[DNr][Art];
  if (!present(u)) return row;
  p.varGroesse = 9;
  formel(20, row + 4, T(857), "Arial", zhNormal, 9, 700);
  frame(row, 2);
  formel(160, row + 10, T(62) + ":", "Arial", zhNormal, 9, 400);
  percent(row + 15, u, utilisationColour(u));
  int y = row + 10;
  auto symbol = [&](int x, const char* letter, const char* font, const char* sub) {
    piece(x, y, letter, zhNormal, font);
    piece(x, y, sub, zhTief);
    piece(x, y, kuerzel, zhTief);
  };
  symbol(45, "V", "Arial", "Sd");
  piece(60, y, "≤", zhNormal, "Arial Unicode MS");
  symbol(70, "V", "Arial", "Rk,pb");
  piece(85, y, "/", zhNormal);
  symbol(90, "g", "Symbol", "Mm");
  piece(100, y, "=", zhNormal);
  symbol(110, "V", "Arial", "Rd,pb");
  y = row + 15;
  const double v = s.var_VpbSd[DNr][Art], vrd = s.var_VRdpb[DNr][Art];
  piece(45, y, two(v), zhNormal);
  sign(60, y, uErgebnis::printedWithin(v, vrd));
  piece(70, y, two(s.var_VRkpb[DNr][Art]), zhNormal);
  piece(85, y, "/", zhNormal);
  piece(90, y, two(s.var_gammaMm[DNr][Art]), zhNormal);
  piece(100, y, "=", zhNormal);
  piece(110, y, two(vrd), zhNormal);
  row += 20;

  // The unit as it lies in the wall, shortened to the edges and the spacing between them.
  double laenge = s.selVerband == 1 ? s.userStBreite : s.userStLaenge;
  const double breite = s.selVerband == 1 ? s.userStLaenge : s.userStBreite;
  if (s.cx1 > 0 && s.cx2 > 0 && s.cx1 + s.sx1 + s.cx2 < laenge) laenge = s.cx1 + s.sx1 + s.cx2;
  p.varGroesse = 8;
  const std::string stein = T(839);
  piece(20, row, "l", zhNormal);
  piece(20, row, stein, zhTief);
  piece(20, row + 4, fmt(laenge, 0) + " mm", zhNormal);
  piece(40, row, "b", zhNormal);
  piece(40, row, stein, zhTief);
  piece(40, row + 4, fmt(breite, 0) + " mm", zhNormal);
  piece(60, row, "f", zhNormal);
  piece(60, row, "vk0", zhTief);
  piece(60, row + 4, two(s.fvk0) + " N/mm", zhNormal);
  piece(60, row + 4, "2", zhHoch);
  piece(80, row, "s", zhNormal, "Symbol");
  piece(80, row, "d", zhTief);
  piece(80, row + 4, qev::FormatInput("0.00", s.userAuflast) + " N/mm", zhNormal);
  piece(80, row + 4, "2", zhHoch);
  return row + 8;
}

namespace {

// The edge blocks of both kinds; group selects the arrays ending in 2.
int kantenbruch(int DNr, int Art, int Ri, int row, bool group) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  const int richtung = Ri;
  if (Ri == 3) Ri = qev::RoundTo(s.var_Fd[Art][2], -8) > 0 ? 2 : 1;
  p.varSpalte = 0;
  p.varGroesse = 9;
  const double total = group ? s.var_StatusVRkc2[DNr][Art][Ri] : s.var_StatusVRkc1[DNr][Art][Ri];
  if (!present(total)) return row;

  std::string edge = " cF,min (";
  if (richtung != 3) {
    const double c = richtung == 1 ? s.cx1 : s.cx2;
    if (!((s.cFuge > 0 && s.cFuge < c) || c == 0)) edge = richtung == 1 ? " cx1 (" : " cx2 (";
  }
  heading(row, T(856) + " " + T(260) + edge + T(group ? 870 : 869) + ")");
  formulaLine(row, group ? "g" : qev::IntToStr(s.var_VhcDuebNr[DNr][Art][Ri]), group, "c");
  const Direction perp = group ? Direction{groupAction(Art, true), s.var_VRkcSKR2[DNr][Art][Ri],
                                           s.var_VRdcSKR2[DNr][Art][Ri], s.var_StatusVRkcSKR2[DNr][Art][Ri], true}
                               : Direction{s.var_VSdSKRc[DNr][Art][Ri], s.var_VRkcSKR1[DNr][Art][Ri],
                                           s.var_VRdcSKR1[DNr][Art][Ri], s.var_StatusVRkcSKR1[DNr][Art][Ri]};
  const Direction par = group ? Direction{groupAction(Art, false), s.var_VRkcII2[DNr][Art][Ri],
                                          s.var_VRdcII2[DNr][Art][Ri], s.var_StatusVRkcII2[DNr][Art][Ri], true}
                              : Direction{s.var_VSdIIc[DNr][Art][Ri], s.var_VRkcII1[DNr][Art][Ri],
                                          s.var_VRdcII1[DNr][Art][Ri], s.var_StatusVRkcII1[DNr][Art][Ri]};
  const int n = directionLines(row, perp, par, total, "c", DNr, Art);
  frame(row, n);
  row += 5 * (n + 1);
  p.varGroesse = 8;

  if (group) {
    if (present(perp.u)) {
      groupRow(row, "Rk,c", true, s.var_V0Rkcskr2[DNr][Art][Ri], s.alphagVskrSkrc[DNr][Art][Ri],
               s.alphagVskrIIc[DNr][Art][Ri]);
      row += 8;
    }
    if (present(par.u)) {
      groupRow(row, "Rk,c", false, s.var_V0RkcII2[DNr][Art][Ri], s.alphagVparaSkrc[DNr][Art][Ri],
               s.alphagVparaIIc[DNr][Art][Ri]);
      row += 8;
    }
  }

  // The quantities of the resistance formula, when the calculation took the basic resistance
  // from it; the columns close up when a k column is left out.
  const bool kPerp = (group ? s.flagFormelSkr2 : s.flagFormelSkr1)[DNr][Art][Ri];
  const bool kPar = (group ? s.flagFormelII2 : s.flagFormelII1)[DNr][Art][Ri];
  if (!kPerp && !kPar) return row;
  p.spalte = 0;
  auto column = [&](const char* letter, const char* sub, const char* subFont) {
    p.spalte += 20;
    piece(p.spalte, row, letter, zhNormal);
    piece(p.spalte, row, sub, zhTief, subFont);
  };
  const int v = row + 4;
  if (kPerp) {
    column("k", "^", "Symbol");
    piece(p.spalte, v, two(0.25), zhNormal);
  }
  if (kPar) {
    column("k", "II", "Arial");
    piece(p.spalte, v, two(0.45), zhNormal);
  }
  column("d", "nom", "Arial");
  piece(p.spalte, v, fmt(s.dnom[DNr], 0) + " mm", zhNormal);
  column("h", "nom", "Arial");
  piece(p.spalte, v, fmt(s.hef[DNr], 0), zhNormal);
  piece(p.spalte, v, " mm", zhNormal);
  column("f", "b", "Arial");
  piece(p.spalte, v, two(s.dbBrick[s.selMauerwerk].recStrength[s.selStrength]), zhNormal);
  piece(p.spalte, v, " N/mm", zhNormal);
  piece(p.spalte, v, "2", zhHoch);
  column("c", "1", "Arial");
  piece(p.spalte, v, two(s.var_cRandmin[DNr][Art][Ri]), zhNormal);
  piece(p.spalte, v, " mm", zhNormal);
  return row + 8;
}

}  // namespace

int druckKantenbruchEinzel(int DNr, int Art, int Ri, int row) { return kantenbruch(DNr, Art, Ri, row, false); }
int druckKantenbruchGruppe(int DNr, int Art, int Ri, int row) { return kantenbruch(DNr, Art, Ri, row, true); }

bool stossfugenFall(int Art) {
  const qev::DesignState& s = qev::state();
  if (s.selStoFuvermoer != 1) return false;
  const double cx1 = s.cx1, cx2 = s.cx2, cF = s.cFuge;
  const bool vx0 = qev::RoundTo(s.var_Fd[Art][2], -8) == 0;
  return (cx1 == 0 && cx2 == 0) || (cx1 == 0 && cF > 0 && cF < cx2) || (cx2 == 0 && cF > 0 && cF < cx1) ||
         (cF > 0 && cF <= cx1 && cF <= cx2 && vx0);
}

void druckQuerzugMW(int DNr, int Art) {
  qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.zeile = druckSteinversagenEinzel(DNr, Art, p.zeile);
  if (s.Gruppe > 1) p.zeile = druckSteinversagenGruppe(DNr, Art, p.zeile);
  const double vx = qev::RoundTo(s.var_Fd[Art][2], -8);
  if (stossfugenFall(Art)) {
    p.zeile = druckKantenbruchEinzel(DNr, Art, 3, p.zeile);
    if (s.Gruppe > 1 && aufDieserSeite(p.zeile + 59, s.flag1)) p.zeile = druckKantenbruchGruppe(DNr, Art, 3, p.zeile);
  } else {
    if (s.cx1 > 0 || s.cFuge > 0) {
      p.zeile = druckKantenbruchEinzel(DNr, Art, 1, p.zeile);
      if (s.Gruppe > 1 && aufDieserSeite(p.zeile + (vx >= 0 ? 36 : 59), s.flag1))
        p.zeile = druckKantenbruchGruppe(DNr, Art, 1, p.zeile);
    }
    if (s.cx2 > 0 || s.cFuge > 0) {
      if (aufDieserSeite(p.zeile + (vx <= 0 ? 28 : 35), s.flag2))
        p.zeile = druckKantenbruchEinzel(DNr, Art, 2, p.zeile);
      if (s.Gruppe > 1 && aufDieserSeite(p.zeile + (vx <= 0 ? 36 : 59), s.flag3))
        p.zeile = druckKantenbruchGruppe(DNr, Art, 2, p.zeile);
    }
  }
  if (present(s.var_StatusVRkpb[DNr][Art]) && aufDieserSeite(p.zeile + 28, s.flag4))
    p.zeile = druckHinausDrueckenStein(DNr, Art, p.zeile);
}

void druckQuerzug2MW(int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  // The same joint test as the shear page, so that a deferred group block comes out as it
  // would have there.
  if (stossfugenFall(Art)) {
    if (s.Gruppe > 1 && s.flag1) p.zeile = druckKantenbruchGruppe(DNr, Art, 3, p.zeile);
  } else {
    if ((s.cx1 > 0 || s.cFuge > 0) && s.Gruppe > 1 && s.flag1) p.zeile = druckKantenbruchGruppe(DNr, Art, 1, p.zeile);
    if (s.cx2 > 0 || s.cFuge > 0) {
      if (s.flag2) p.zeile = druckKantenbruchEinzel(DNr, Art, 2, p.zeile);
      if (s.Gruppe > 1 && s.flag3) p.zeile = druckKantenbruchGruppe(DNr, Art, 2, p.zeile);
    }
  }
  if (s.flag4) p.zeile = druckHinausDrueckenStein(DNr, Art, p.zeile);
}

}  // namespace uDruck_neu
