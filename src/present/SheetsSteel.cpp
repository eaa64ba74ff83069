// The steel sheets: failure in tension, in shear without lever arm and in shear with lever
// arm (stand-off installation). They show the values of the tension and shear checks.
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

// The partial factor: γ in the Symbol font with its subscript.
Symbol gamma(const std::string& sub) { return Symbol("g ", "Symbol", zhNormal, sub); }
// A letter with a superscript and a subscript stacked behind it.
Symbol stacked(const std::string& letter, const std::string& sup, const std::string& sub) {
  return Symbol(letter, "Arial", zhNormal, sup, "Arial", zhHoch, sub, "Arial", zhTief);
}
Symbol lowered(const std::string& letter, const std::string& sub) { return Symbol(letter, "Arial", zhNormal, sub); }

// The title on the canvas, or in masonry the caption of the sheet's panel.
int title(ResultsWindow& w, bool inPanel, const std::string& panel, const std::string& text, int zeile,
          SheetCanvas& ziel) {
  // A caption takes no space on the canvas, so zeile comes back unchanged; a drawn title moves it
  // down by 20. Callers must go on with the returned value.
  if (inPanel) {
    w.ctl(panel).text = text;
    return zeile;
  }
  p_TextOut(ziel, 5, zeile, 0, 9, 700, text);
  return zeile + 20;
}

}  // namespace

// Compares the action on the most loaded anchor with the steel resistance, using the stored design
// value instead of dividing again.
int ErgebnisStahlZug(ResultsWindow& w, int DNr, int Art, int zeile, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const SheetSuffix f = suffixOf(Art);
  zeile = title(w, s.CM_MW, "cp_StahlZug", L(253), zeile, ziel);
  checkPair(ziel, zeile, f.varSpalte,
            {stacked("N", "h", f.kuerzelEC2 + f.kuerzel), lowered("N", "Rk,s" + f.kuerzel), gamma("Ms" + f.kuerzel),
             lowered("N", "Rd,s" + f.kuerzel)},
            {s.var_NhSd[DNr][Art], s.var_NRks[DNr][Art], s.var_gammaMsz[DNr][Art], s.var_NRds[DNr][Art]},
            sheetUtilisation(s.var_StatusNRks[DNr][Art]));
  zeile += 40;
  return s.CM_MW ? 5 : zeichneLinie(zeile, ziel);
}

int ErgebnisStahlQuerzug(ResultsWindow& w, int DNr, int Art, int zeile, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const SheetSuffix f = suffixOf(Art);
  // The resistance carries ",h" only when alphaH reduces it, that is below 1.0; at exactly 1.0 the
  // plain symbol stays.
  const std::string h = s.alphaH[DNr][Art] < 1.0 ? ",h" : "";
  const std::string text = L(253) + " " + L(172);
  if (s.CM_MW) {
    w.ctl("cp_StahlQuerzug").text = text;
  } else {
    p_TextOut(ziel, 5, zeile, 0, 9, 700, text);
  }
  if (s.selUntergrund != 1) zeile += 20;
  checkPair(ziel, zeile, f.varSpalte,
            {stacked("V", "h", f.kuerzelEC2 + f.kuerzel), lowered("V", "Rk,s" + h + f.kuerzel), gamma("Ms" + f.kuerzel),
             lowered("V", "Rd,s" + h + f.kuerzel)},
            {s.var_Vhsd[DNr][Art], s.var_VRks[DNr][Art], s.var_gammaMsq[DNr][Art], s.var_VRds[DNr][Art]},
            sheetUtilisation(s.var_StatusVRks[DNr][Art]));
  zeile += 40;
  return s.CM_MW ? 5 : zeichneLinie(zeile, ziel);
}

// Has three outcomes: nothing to show without a stand-off installation, a red sentence when no
// bending resistance is left, or the comparison followed by the values behind it.
int ErgebnisStahlQuerzugHebelarm(ResultsWindow& w, int DNr, int Art, int zeile, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const bool masonry = s.selUntergrund == 1;
  // Outside masonry the unchanged zeile lets the next sheet take this place. In masonry the panel
  // is hidden and 0 returned; the line after this block shows it again, since an earlier call may
  // have hidden it.
  if (!s.var_Abstandsmontage[DNr][Art]) {
    if (!masonry) return zeile;
    w.ctl("cp_StahlQuerzugHebel").visible = false;
    return 0;
  }
  if (masonry) w.ctl("cp_StahlQuerzugHebel").visible = true;
  const SheetSuffix f = suffixOf(Art);
  zeile = title(w, masonry, "cp_StahlQuerzugHebel", L(253) + " " + L(171), zeile, ziel);

  // A bending resistance of 0 or less leaves nothing to compare, so the reason is printed and the
  // function ends before the table. Unless checkMehrfach is set, the reason names the steel
  // tension utilisation, for example 1.05 as "105%".
  if (s.var_MRks[DNr][Art] <= 0) {
    ziel.font.color = qev::present::clRed;
    const std::string why = s.checkMehrfach ? L(247) + " " + L(401)
                                            : RoundFormatfloat(qev::Fixed4(s.var_StatusNRks[DNr][Art] * 100), 0) +
                                                  "% " + L(400) + " " + L(401);
    p_TextOut(ziel, 10, zeile, 0, 8, 400, why);
    ziel.font.color = qev::present::clWindowText;
    zeile += 40;
    return zeichneLinie(zeile, ziel);
  }

  const bool newer = s.varCalcMeth <= 1;
  // Under the newer code the sheet refers to one particular anchor: n is the superscript of action
  // and resistance and, further down, the index of its tension force. The older methods write "h"
  // on the action and none on the resistance.
  const int n = s.var_massDuebNrV2[DNr][Art];
  const std::string nr = newer ? std::to_string(n) : "";
  const std::string sub = f.kuerzelEC2 + f.kuerzel;
  const Symbol rk = newer ? stacked("V", nr, "Rk,s,M" + f.kuerzel) : lowered("V", "Rk,s" + f.kuerzel);
  const Symbol rd = newer ? stacked("V", nr, "Rd,s,M" + f.kuerzel) : lowered("V", "Rd,s" + f.kuerzel);
  checkPair(ziel, zeile, f.varSpalte, {stacked("V", newer ? nr : "h", sub), rk, gamma("Ms" + f.kuerzel), rd},
            {s.var_Vhsd[DNr][Art], s.var_VRks2[DNr][Art], s.var_gammaMsm[DNr][Art], s.var_VRds2[DNr][Art]},
            sheetUtilisation(s.var_StatusVRks2[DNr][Art]));

  // The values behind the lever-arm resistance, in the smaller size.
  auto detail = [&](int x, const Symbol& sym, const std::string& value) {
    // zeile is captured by reference and still holds the line of the comparison, whose two rows
    // end above zeile + 40. The calls to detail must therefore stay ahead of the step of 80 below,
    // or the symbols and values would land 80 too low.
    drawSymbol(ziel, x, zeile + 40, sym.smaller());
    p_TextOut(ziel, x, zeile + 60, 0, 8, 400, value);
  };
  auto two = [](double v) { return RoundFormatfloat(qev::Fixed4(v), 2); };
  const std::string lever = RoundFormatfloat(qev::Fixed4(s.Hebelarm[DNr]), 1);
  // Masonry lists only the basic moment and the lever arm; the other branch adds the tension
  // reduction, the reduced moment and the restraint, in columns 50 apart.
  if (s.CM_MW) {
    detail(10, stacked("M", "0", "Rk,s"), two(s.var_M0Rks[DNr][Art]));
    detail(60, Symbol("l"), lever);
  } else {
    // The tension has to belong to the anchor whose shear is checked, so the newer code takes that
    // of anchor n and the older methods the highest one. With N 6 and a design resistance of 24
    // the column shows 1 - 6 / 24 = 0.75.
    const double N = newer ? s.var_DuebelNi[DNr][Art][n] : s.var_NhSd[DNr][Art];
    detail(10, Symbol("1-b", "Symbol", zhNormal, "Ns"), two(1 - N / s.var_NRds[DNr][Art]));
    detail(60, stacked("M", "0", "Rk,s"), two(s.var_M0Rks[DNr][Art]));
    detail(110, lowered("M", "Rk,s"), two(s.var_MRks[DNr][Art]));
    detail(160, newer ? lowered("l", "a") : Symbol("l"), lever);
    // The restraint the user chose, with every decimal it holds.
    detail(210, Symbol("a", "Symbol", zhNormal, "M"), qev::FormatInput("0.00", qev::Fixed4(s.AlphaM).toDouble()));
  }
  // Four lines of 20: two for the comparison and two for the details under it.
  zeile += 80;
  return masonry ? 5 : zeichneLinie(zeile, ziel);
}

}  // namespace uErgebnis
