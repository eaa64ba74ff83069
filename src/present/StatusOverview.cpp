// The status overview of the selected size: product text, geometry marks, one row per group
// of kinds of action and the four status panels, then the notes and the sheets.
#include <algorithm>
#include <cmath>

#include "present/ResultOutcome.h"
#include "present/ResultsWindow.h"
#include "present/SheetPrimitives.h"
#include "run/Verdict.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uErgebnis {
using qev::DesignState;

namespace {

std::string L(int n) { return uSprache::getText(n); }

// The interaction against 1.2: either rounded x ≤ 1.2 or rounded x / 1.2 ≤ 1.0, as each
// panel tests it.
Shown limit12(double x, bool divided) {
  Shown s = statusValue(x, 1.2, "> 1.20");
  if (s.outcome == Outcome::Refused) return s;
  s.ok = divided ? qev::RoundTo(x / 1.2, -3) <= 1.0 : qev::RoundTo(x, -3) <= 1.2;
  s.color = s.ok ? qev::present::clBlack : qev::present::clRed;
  return s;
}

// The fatigue values: above 100 (10000 %) they show as "> 1.00".
Shown fatigue(double x) {
  Shown s = statusValue(x);
  if (s.outcome != Outcome::Refused && !s.ok && x > 100) s.text = qev::DecimalText("> 1.00");
  return s;
}

bool tensionPart(const DesignState& s, int Art) {
  const auto& f = s.var_Fd[Art];
  return f[1] != 0 || f[4] != 0 || f[5] != 0;
}
bool shearPart(const DesignState& s, int Art) {
  const auto& f = s.var_Fd[Art];
  return f[2] != 0 || f[3] != 0 || f[6] != 0;
}

}  // namespace

namespace {

// A value box, its mark and the sign between it and its limit: ≤ within the limit, ">" where
// the value (a refused check's "> 1.00" too) is not. Sign and limit show with the value only.
void put(ResultsWindow& w, const std::string& box, const std::string& mark, const Shown& v) {
  w.ctl(mark).image = markNone;
  w.ctl(box).text = v.text;
  w.ctl(box).color = v.color;
  w.ctl(mark).image = v.ok ? markOK : markNotOK;
  w.ctl(relationOf(box)).text = v.ok ? kWithin : kBeyond;
  w.ctl(relationOf(box)).visible = w.ctl(limitOf(box)).visible = true;
}

void setMark(ResultsWindow& w, const std::string& mark, bool ok) { w.ctl(mark).image = ok ? markOK : markNotOK; }

// Tension and shear of a panel (suffix 1, 2 or 3); the seismic panel tests the governing
// shear for its sign under the newer code, the others the steel shear.
void tensionShear(ResultsWindow& w, int DNr, int Art, const std::string& n, bool seismic) {
  const DesignState& s = qev::state();
  const bool older = s.varCalcMeth >= 2;
  const double zug = s.var_SchlechtStatusZug[DNr][Art];
  put(w, "sctZugStatus" + n, "img_sctZugStatus" + n,
      statusValue(older ? zug : std::max(zug, s.var_StatusNRks[DNr][Art])));
  const double quer = s.var_SchlechtStatusQuer[DNr][Art];
  const double querStahl = s.var_SchlechtStatusQuerStahl[DNr][Art];
  Shown q;
  if (older)
    q = statusValue(quer);
  else if ((seismic ? quer : querStahl) >= 0)
    q = statusValue(std::max(quer, querStahl));
  else
    q = statusValue(-1);
  put(w, "sctQuerStatus" + n, "img_sctQuerStatus" + n, q);
}

void noInteraction(ResultsWindow& w, const std::string& n) {
  const std::string box = "sctInterStatus" + n;
  w.ctl(relationOf(box)).visible = w.ctl(limitOf(box)).visible = false;
  w.ctl(limitOf(box)).text.clear();
  w.ctl(box).text.clear();
}

void interaction(ResultsWindow& w, const std::string& n, const Shown& v, const char* limit) {
  put(w, "sctInterStatus" + n, "img_sctInterStatus" + n, v);
  w.ctl(limitOf("sctInterStatus" + n)).text = qev::DecimalText(limit);
}

// The row of a group of kinds: its mark and the print gate.
void rowMark(ResultsWindow& w, const std::string& mark, int DNr, int Art) {
  const DesignState& s = qev::state();
  const bool pass = uTest::funcIstStatus100(DNr, Art) && s.var_lastCheck[DNr][Art] && s.var_DuebelRechnen[DNr][Art];
  setMark(w, mark, pass);
  if (!s.var_lastCheck[DNr][Art]) w.ctl("btDruck").enabled = false;
}

}  // namespace

void ResultsWindow::statusStatic(int DNr) {
  const DesignState& s = qev::state();
  const int Art = s.dyna && s.var_kraftRechnen[2] ? 2 : s.var_kraftRechnen[1] ? 1 : 0;
  if (Art == 0) {
    ctl("pn1").visible = false;
    return;
  }
  ctl("lbl5").text = L(734);
  rowMark(*this, "img5", DNr, Art);
  ctl("pn1").visible = true;
  ctl("img1_auslastung").icon = ctl("img5a").icon = iconStatic;
  if (!s.var_DuebelRechnen[DNr][Art]) return;
  if (s.checkMehrfach) {
    ctl("lblZug").text = L(386);
    ctl("lblQuerzug").visible = false;
    put(*this, "sctZugStatus1", "img_sctZugStatus1", statusValue(s.var_SchlechtStatus[DNr][Art], 1.0, ">1.00"));
    ctl("pn11").visible = ctl("pnMehrfach").visible = false;
    return;
  }
  ctl("lblZug").text = L(63) + ":";
  ctl("lblQuerzug").visible = ctl("pn11").visible = ctl("pnMehrfach").visible = true;
  tensionShear(*this, DNr, Art, "1", false);
  if (s.var_NhSd[DNr][Art] == 0 || s.var_Vhsd[DNr][Art] == 0) {
    noInteraction(*this, "1");
    return;
  }
  const double i1 = s.var_StatusInteraktion[DNr][Art], i2 = s.var_StatusInteraktion2[DNr][Art];
  if (s.varCalcMeth >= 2) {
    if (!s.CM_MW && i1 / 1.2 > i2)
      interaction(*this, "1", statusValue(i2), "1.0");
    else if (s.CM_MW && s.selMauerwerk >= 1 && s.selMauerwerk <= 15 && s.dbBrick[s.selMauerwerk].recArt == 1)
      interaction(*this, "1", statusValue(i1), "1.0");
    else
      interaction(*this, "1", limit12(i1, true), "1.2");
  } else {
    interaction(
        *this, "1",
        s.var_StatusInteraktionStahl[DNr][Art] >= 0 ? statusValue(s.var_MaxInteraktion[DNr][Art]) : statusValue(-1),
        "1.0");
  }
}

void ResultsWindow::statusSeismicFatigue(int DNr) {
  const DesignState& s = qev::state();
  const int Art = s.dyna && s.var_kraftRechnen[3] ? 3 : s.var_kraftRechnen[5] ? 5 : 0;
  if (Art == 0) return;
  if (Art == 5) {
    ctl("pn3").visible = true;
    ctl("img3_auslastung").icon = ctl("img4a").icon = iconSeismic;
    ctl("lbl4").text = L(737) + " C" + qev::IntToStr(s.userCatC);
  } else {
    ctl("pn4").visible = true;
    ctl("img4_auslastung").icon = ctl("img4a").icon = iconFatigue;
    ctl("lbl4").text = L(735);
  }
  rowMark(*this, "img4", DNr, Art);
  if (Art == 5) {
    if (!s.var_DuebelRechnen[DNr][5]) {
      ctl("pn3").visible = false;
      return;
    }
    tensionShear(*this, DNr, 5, "3", true);
    if (tensionPart(s, 5) && shearPart(s, 5))
      interaction(*this, "3", statusValue(s.var_StatusInteraktion[DNr][5]), "1.0");
    else
      noInteraction(*this, "3");
    return;
  }
  if (!s.var_DuebelRechnen[DNr][3]) {
    ctl("pn4").visible = false;
    return;
  }
  put(*this, "sctStatusStahl", "img_StatusStahl", fatigue(s.status_dyn_stahl[DNr].toDouble()));
  put(*this, "sctStatusBeton", "img_StatusBeton", fatigue(s.status_dyn_beton[DNr].toDouble()));
}

void ResultsWindow::statusFireKKW(int DNr) {
  const DesignState& s = qev::state();
  const int fire = s.fws > 0 && s.fws <= 4 && s.var_kraftRechnen[s.fws + 6] ? s.fws + 6 : 0;
  const int Art = fire ? fire : s.var_kraftRechnen[4] ? 4 : 0;
  if (Art == 0) return;
  ctl("pn2").visible = true;
  ctl("img2_auslastung").icon = ctl("img2a").icon = Art == 4 ? iconKKW : iconFire;
  ctl("lbl2").text = Art == 4 ? L(738) : L(736) + " " + s.fws_text;
  rowMark(*this, "img2", DNr, Art);
  if (!s.var_DuebelRechnen[DNr][Art]) {
    ctl("pn2").visible = false;
    return;
  }
  if (s.checkMehrfach) {
    put(*this, "sctZugStatus2", "img_sctZugStatus2", statusValue(s.var_SchlechtStatus[DNr][Art], 1.0, ">1.00"));
    ctl("pn21").visible = false;
    return;
  }
  ctl("pn21").visible = true;
  tensionShear(*this, DNr, Art, "2", false);
  if (!(tensionPart(s, Art) && shearPart(s, Art))) {
    noInteraction(*this, "2");
    return;
  }
  const double i1 = s.var_StatusInteraktion[DNr][Art], i2 = s.var_StatusInteraktion2[DNr][Art];
  auto olderChoice = [&] {
    if (i1 / 1.2 <= i2)
      interaction(*this, "2", limit12(i1, false), "1.2");
    else
      interaction(*this, "2", statusValue(i2), "1.0");
  };
  if (s.varCalcMeth >= 2) {
    olderChoice();
    return;
  }
  const double stahl = s.var_StatusInteraktionStahl[DNr][Art];
  if (stahl < 0 || !std::isfinite(stahl)) {
    interaction(*this, "2", statusValue(-1), "1.0");
    return;
  }
  if (std::min(i1 / 1.2, i2) >= stahl)
    olderChoice();
  else
    interaction(*this, "2", statusValue(stahl), "1.0");
}

void ResultsWindow::ZeigeStatus(int /*lastfall*/) {
  const DesignState& s = qev::state();
  ctl("btDruck").enabled = true;
  const int DNr = selectedSize();
  for (const char* m :
       {"img_randstatus", "img_sctAnkerStatus", "img_sctAchsStatus", "img_sctDickeStatus", "img2", "img4", "img5"})
    ctl(m).image = markNone;
  for (const char* i : {"img2a", "img4a", "img5a"}) ctl(i).icon = -1;
  for (const char* l : {"lbl2", "lbl4", "lbl5"}) ctl(l).text.clear();
  std::string t = s.Dueb_kurz + " " + s.Duebeltyp[DNr];
  if (s.propVarHef || s.patrone) t += " hef = " + RoundFormatfloat(qev::Fixed4(s.hef[DNr]), 0) + "mm     ";
  ctl("txtProdukt").text = t;
  setMark(*this, "img_sctAchsStatus", s.AchsCheck[DNr] && s.RandAchsCheck[DNr]);
  setMark(*this, "img_sctDickeStatus", s.DickeCheck[DNr]);
  setMark(*this, "img_randstatus", s.RandCheck[DNr] && s.RandAchsCheck[DNr]);
  setMark(*this, "img_sctAnkerStatus", s.StahlplattenCheck[DNr] && s.tfixCheck[DNr]);
  statusStatic(DNr);
  statusSeismicFatigue(DNr);
  statusFireKKW(DNr);
  const int Art = getLastart();
  zeigeHinweise();
  zeigeDetailwerte(DNr, Art);
}

}  // namespace uErgebnis
