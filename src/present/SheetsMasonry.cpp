// The masonry sheets of one check pair each: breakout of the masonry (single anchor and
// group), pull-out of one unit, pushing out of one unit. Each fills the image of its own
// category panel and writes its title into the panel's caption.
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
Symbol lowered(const std::string& letter, const std::string& sub) { return Symbol(letter, "Arial", zhNormal, sub); }
// The superscript is passed before the subscript, the reverse of the usual reading order; swapping
// the two string arguments would still compile.
Symbol stacked(const std::string& letter, const std::string& sup, const std::string& sub) {
  return Symbol(letter, "Arial", zhNormal, sup, "Arial", zhHoch, sub, "Arial", zhTief);
}
Symbol gammaMm() { return Symbol("g ", "Symbol", zhNormal, "Mm"); }

// Clearing first removes what an earlier run drew. Callers use this as an argument of checkPair,
// so the image is empty and the caption set before any drawing starts. Visibility is left to the
// callers.
SheetCanvas& panel(ResultsWindow& w, const std::string& cp, const std::string& image, const std::string& caption) {
  SheetCanvas& c = w.img(image);
  c.clear();
  w.ctl(cp).text = caption;
  return c;
}

std::string singleOrGroup(int which) { return L(853) + " (" + L(which) + ")"; }

}  // namespace

void setAusbruchMW(ResultsWindow& w, int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  // aj is taken back out of the characteristic resistance because it has a cell of its own. A
  // stored 3.0 with aj 0.75 shows as 4.0 with 0.75 beside it, so the factor is not counted twice
  // by the reader.
  const double aj = s.var_alphajN[DNr][Art], gM = s.var_gammaMm[DNr][Art];
  // Both checkPair calls get the address of this one cell, so it has to stay alive until the
  // second has returned.
  const ExtraCell joint{Symbol("a ", "Symbol", zhNormal, "j"), aj};
  checkPair(panel(w, "cp_AusbruchMWEinzel", "imgAusbruchMW1", singleOrGroup(869)), 5, 0,
            {stacked("N", "h", "Sd"), lowered("N", "Rk,b"), gammaMm(), lowered("N", "Rd,b")},
            {s.var_NhSd[DNr][Art], s.var_NRkb1[DNr][Art] / aj, gM, s.var_NRdb1[DNr][Art]},
            sheetUtilisation(s.var_StatusNRkb1[DNr][Art]), &joint);
  // A group resistance of exactly 0 means there is no group sheet. The flag is written in both
  // cases, so a panel hidden for one result reappears for the next.
  const bool group = s.var_NRkb2[DNr][Art] != 0;
  w.ctl("cp_AusbruchMWGruppe").visible = group;
  if (!group) return;
  checkPair(panel(w, "cp_AusbruchMWGruppe", "imgAusbruchMW2", singleOrGroup(870)), 5, 0,
            {stacked("N", "g", "Sd"), stacked("N", "g", "Rk,b"), gammaMm(), stacked("N", "g", "Rd,b")},
            {s.var_NgSd[DNr][Art], s.var_NRkb2[DNr][Art] / aj, gM, s.var_NRdb2[DNr][Art]},
            sheetUtilisation(s.var_StatusNRkb2[DNr][Art]), &joint);
}

// No joint cell is passed here, so the characteristic resistance is shown as stored. The
// visibility of the panel is not touched either.
void setHerausziehenStein(ResultsWindow& w, int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  checkPair(panel(w, "cp_HerausziehenStein", "imgHerausziehenStein", L(854)), 5, 0,
            {lowered("N", "Sd"), lowered("N", "Rk,pb"), gammaMm(), lowered("N", "Rd,pb")},
            {s.var_NpbSd[DNr][Art], s.var_NRkpb[DNr][Art], s.var_gammaMm[DNr][Art], s.var_NRdpb[DNr][Art]},
            sheetUtilisation(s.var_StatusNRkpb[DNr][Art]));
}

void setHinausschiebenStein(ResultsWindow& w, int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  // Rounding to eight decimals makes a numerical remainder such as 0.000000004 count as 0, so it
  // does not bring up the panel.
  const bool applies = qev::RoundTo(s.var_StatusVRkpb[DNr][Art], -8) > 0;
  w.ctl("cp_HinausschiebenStein").visible = applies;
  if (!applies) return;
  checkPair(panel(w, "cp_HinausschiebenStein", "imgHinausschiebenStein", L(857)), 5, 0,
            {lowered("V", "Sd"), lowered("V", "Rk,pb"), gammaMm(), lowered("V", "Rd,pb")},
            {s.var_VpbSd[DNr][Art], s.var_VRkpb[DNr][Art], s.var_gammaMm[DNr][Art], s.var_VRdpb[DNr][Art]},
            sheetUtilisation(s.var_StatusVRkpb[DNr][Art]));
}

}  // namespace uErgebnis
