// The masonry shear sheets: local failure of the unit and edge failure of the unit at the left
// or right edge, each for the single anchor and the group, with a row per direction to the bed
// joint (⊥ and ∥) and, when both apply, the sum of their utilisations.
#include <cmath>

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
const char* kDot = "\xC2\xB7";

// userLoad: the action is the load the user gave (the group's), not an anchor's share.
struct Direction {
  double action, Rk, Rd, u;
  bool userLoad = false;
};

SheetCanvas& panel(ResultsWindow& w, const std::string& cp, const std::string& image, const std::string& caption) {
  SheetCanvas& c = w.img(image);
  c.clear();
  w.ctl(cp).text = caption;
  w.ctl(cp).visible = true;
  return c;
}

void percentAt(SheetCanvas& c, int y, double u, bool coloured) {
  const Shown v = sheetUtilisation(u);
  c.font.color = coloured ? v.color : qev::present::clWindowText;
  p_TextOut(c, 500, y, 0, 9, 400, v.text);
  c.font.color = qev::present::clWindowText;
}

// The heading: action, ≤, resistance · α_j / γ_Mm = design resistance, and "Auslastung:".
void heading(SheetCanvas& c, const std::string& sup, const std::string& rkSup, const std::string& kind) {
  drawSymbol(c, 30, 10, Symbol("V", "Arial", zhNormal, sup, "Arial", zhHoch, "Sd", "Arial", zhTief));
  p_TextOut(c, 70, 10, 1, 9, 400, kLe);
  drawSymbol(c, 90, 10, Symbol("V", "Arial", zhNormal, rkSup, "Arial", zhHoch, "Rk," + kind, "Arial", zhTief));
  p_TextOut(c, 140, 10, 0, 9, 400, kDot);
  drawSymbol(c, 160, 10, Symbol("a ", "Symbol", zhNormal, "j"));
  p_TextOut(c, 210, 10, 0, 9, 400, "/");
  drawSymbol(c, 230, 10, Symbol("g ", "Symbol", zhNormal, "Mm"));
  p_TextOut(c, 285, 10, 0, 9, 400, "=");
  drawSymbol(c, 305, 10, Symbol("V", "Arial", zhNormal, rkSup, "Arial", zhHoch, "Rd," + kind, "Arial", zhTief));
  p_TextOut(c, 500, 10, 0, 9, 400, L(62) + ":");
}

// One value row from x 30; the resistance shown without its joint factor, which stands beside it.
// The user's load shows with every decimal it holds while it is shown as given, not divided
// into an admissible load.
void valueRow(SheetCanvas& c, int y, const Direction& d, int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  const double aj = s.var_alphajV;
  const bool asGiven = d.userLoad && shownLoad(d.action) == d.action;
  const std::string rd = sheetValue(shownLoad(d.Rd));
  p_TextOut(c, 30, y, 0, 9, 400,
            asGiven ? qev::FormatInput("0.00", qev::Fixed4(d.action).toDouble()) : sheetValue(shownLoad(d.action)));
  relationSign(
      c, 70, y, 9,
      asGiven ? printedInputWithin(d.action, shownLoad(d.Rd)) : printedWithin(shownLoad(d.action), shownLoad(d.Rd)));
  p_TextOut(c, 90, y, 0, 9, 400, sheetValue(d.Rk / aj));
  p_TextOut(c, 140, y, 0, 9, 400, kDot);
  p_TextOut(c, 160, y, 0, 9, 400, sheetValue(aj));
  p_TextOut(c, 210, y, 0, 9, 400, "/");
  p_TextOut(c, 230, y, 0, 9, 400, sheetValue(s.var_gammaMm[DNr][Art]));
  p_TextOut(c, 285, y, 0, 9, 400, "=");
  p_TextOut(c, 305, y, 0, 9, 400, rd);
}

// The direction rows and the sum row; returns whether both directions are present. The image
// takes the panel's height: 150 with the sum row, 78 without.
// The group's action on a direction line: the checks take the resistance perpendicular to the
// bed joint against the shear across it (Vy) and the parallel one against Vx, so the line shows
// the component its utilisation was formed from.
double groupAction(int Art, bool perpendicular) { return std::fabs(qev::state().var_Fd[Art][perpendicular ? 3 : 2]); }

void directionRows(SheetCanvas& c, const Direction& perp, const Direction& par, double governing,
                   const std::string& kind, bool rounded, int DNr, int Art) {
  auto present = [&](double u) { return (rounded ? qev::RoundTo(u, -8) : u) > 0; };
  const bool p = present(perp.u), q = present(par.u), both = p && q;
  int n = 1;
  if (p) {
    const int y = 10 + n * 20;
    p_TextOut(c, 10, y, 1, 9, 400, "^");
    valueRow(c, y, perp, DNr, Art);
    percentAt(c, y, perp.u, !both);
    ++n;
  }
  if (q) {
    const int y = 10 + n * 20;
    p_TextOut(c, 10, y, 0, 9, 400, "II");
    valueRow(c, y, par, DNr, Art);
    percentAt(c, y, par.u, !both);
  }
  if (both) {
    n += 2;
    const int y = 10 + n * 20;
    drawSymbol(c, 30, y, Symbol("b", "Symbol", zhNormal, "V," + kind + ",", "Arial", zhTief, "^", "Symbol", zhTief));
    p_TextOut(c, 70, y, 0, 9, 400, "+ ");
    drawSymbol(c, 90, y, Symbol("b", "Symbol", zhNormal, "V," + kind + ",II"));
    p_TextOut(c, 140, y, 0, 9, 400, "=");
    p_TextOut(c, 160, y, 0, 9, 400, sheetValue(perp.u) + " ");
    p_TextOut(c, 210, y, 0, 9, 400, "+ ");
    p_TextOut(c, 230, y, 0, 9, 400, " " + sheetValue(par.u) + " ");
    p_TextOut(c, 285, y, 0, 9, 400, "=");
    p_TextOut(c, 305, y, 0, 9, 400, sheetValue(governing));
    percentAt(c, y, governing, true);
  }
  c.setHeight(scaled(both ? 150 : 78));
}

}  // namespace

void setSteinversagen(ResultsWindow& w, int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  SheetCanvas& c = panel(w, "cp_SteinversagenEinzel", "imgSteinversagen1", L(855) + " (" + L(869) + ")");
  const bool ksl = s.selMauerwerk == 3;  // the unit whose failure is verified per direction
  heading(c, ksl ? std::to_string(s.var_VhDuebNr[DNr][Art]) : "h", "", "b");
  if (ksl) {
    directionRows(
        c,
        {s.var_VSdSKRb[DNr][Art], s.var_VRkbSKR1[DNr][Art], s.var_VRdbSKR1[DNr][Art], s.var_StatusVRkbSKR1[DNr][Art]},
        {s.var_VSdIIb[DNr][Art], s.var_VRkbII1[DNr][Art], s.var_VRdbII1[DNr][Art], s.var_StatusVRkbII1[DNr][Art]},
        s.var_StatusVRkb1[DNr][Art], "b", true, DNr, Art);
  } else {
    valueRow(c, 30, {s.var_VhSdb[DNr][Art], s.var_VRkb1[DNr][Art], s.var_VRdb1[DNr][Art], 0}, DNr, Art);
    percentAt(c, 30, s.var_StatusVRkb1[DNr][Art], true);
    c.setHeight(scaled(78));
  }
  const bool group = s.var_StatusVRkb2[DNr][Art] > 0;
  w.ctl("cp_SteinversagenGruppe").visible = group;
  if (!group) return;
  SheetCanvas& g = panel(w, "cp_SteinversagenGruppe", "imgSteinversagen2", L(855) + " (" + L(870) + ")");
  heading(g, "g", "g", "b");
  directionRows(
      g,
      {groupAction(Art, true), s.var_VRkbSKR2[DNr][Art], s.var_VRdbSKR2[DNr][Art], s.var_StatusVRkbSKR2[DNr][Art],
       true},
      {groupAction(Art, false), s.var_VRkbII2[DNr][Art], s.var_VRdbII2[DNr][Art], s.var_StatusVRkbII2[DNr][Art], true},
      s.var_StatusVRkb2[DNr][Art], "b", false, DNr, Art);
}

void setKantenbruch(ResultsWindow& w, int DNr, int Art, int Ri) {
  const qev::DesignState& s = qev::state();
  const std::string side = Ri == 1 ? "Links" : "Rechts";
  const std::string image = Ri == 1 ? "imgKanteLi" : "imgKanteRe";
  const double c = Ri == 1 ? s.cx1 : s.cx2;
  const bool joint = (s.cFuge > 0 && s.cFuge < c) || c == 0;
  const std::string where = joint ? " cF,min (" : (Ri == 1 ? " cx1 (" : " cx2 (");
  auto caption = [&](int which) { return L(856) + " " + L(260) + where + L(which) + ")"; };

  const bool single = qev::RoundTo(s.var_StatusVRkc1[DNr][Art][Ri], -8) > 0;
  w.ctl("cp_Kantenbruch" + side + "Einzel").visible = single;
  if (single) {
    SheetCanvas& e = panel(w, "cp_Kantenbruch" + side + "Einzel", image + "1", caption(869));
    heading(e, std::to_string(s.var_VhcDuebNr[DNr][Art][Ri]), "", "c");
    directionRows(e,
                  {s.var_VSdSKRc[DNr][Art][Ri], s.var_VRkcSKR1[DNr][Art][Ri], s.var_VRdcSKR1[DNr][Art][Ri],
                   s.var_StatusVRkcSKR1[DNr][Art][Ri]},
                  {s.var_VSdIIc[DNr][Art][Ri], s.var_VRkcII1[DNr][Art][Ri], s.var_VRdcII1[DNr][Art][Ri],
                   s.var_StatusVRkcII1[DNr][Art][Ri]},
                  s.var_StatusVRkc1[DNr][Art][Ri], "c", true, DNr, Art);
  }
  const bool group = qev::RoundTo(s.var_StatusVRkc2[DNr][Art][Ri], -8) > 0;
  w.ctl("cp_Kantenbruch" + side + "Gruppe").visible = group;
  if (!group) return;
  SheetCanvas& g = panel(w, "cp_Kantenbruch" + side + "Gruppe", image + "2", caption(870));
  heading(g, "g", "g", "c");
  directionRows(g,
                {groupAction(Art, true), s.var_VRkcSKR2[DNr][Art][Ri], s.var_VRdcSKR2[DNr][Art][Ri],
                 s.var_StatusVRkcSKR2[DNr][Art][Ri], true},
                {groupAction(Art, false), s.var_VRkcII2[DNr][Art][Ri], s.var_VRdcII2[DNr][Art][Ri],
                 s.var_StatusVRkcII2[DNr][Art][Ri], true},
                s.var_StatusVRkc2[DNr][Art][Ri], "c", true, DNr, Art);
}

}  // namespace uErgebnis
