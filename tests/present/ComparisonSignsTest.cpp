// The sign of every comparison the result sheets and the status panels print, for a value
// below, at and above its limit: "≤" where the value is within its limit (at it included), ">"
// where it is not, beside the same per cent and colour as before. A sheet that states an untrue
// inequality is a wrong result whatever the per cent beside it says.
#include <cctype>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "present/ResultButton.h"
#include "present/ResultOutcome.h"
#include "present/ResultsWindow.h"
#include "present/SheetPrimitives.h"
#include "present/Sheets.h"
#include "present/StatusPanelsFixture.h"
#include "run/DesignRunFixture.h"
#include "state/LanguageTexts.h"
#include "state/MasonryUnits.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

using present::SheetCanvas;
using uErgebnis::ResultsWindow;

// The three places of a value against its limit, as the share u of the limit.
struct Level {
  const char* name;
  double u;
  const char* sign;
};
const Level kLevels[] = {{"below", 0.8, "≤"}, {"at", 1.0, "≤"}, {"above", 1.25, ">"}};

// ---------------------------------------------------------------- the sheets

// A sheet drawn with its value at u of its limit, and where the sign of its value line lies.
struct SheetCase {
  const char* name;
  std::function<void(DesignState&, double u)> set;
  // Draws the sheet and returns the drawing that holds the comparison.
  std::function<const SheetCanvas&(ResultsWindow&, SheetCanvas&)> draw;
  int x, y;
};

// A check pair of size 1 and kind 1: action 10·u against 15 / 1.5 = 10, utilisation u.
template <class G>
void pair(double& action, double& rk, G& gamma, double& rd, double& status, double u) {
  action = 10 * u;
  rk = 15;
  gamma = 1.5;
  rd = 10;
  status = u;
}

std::vector<SheetCase> sheetCases() {
  return {
      {"steel tension",
       [](DesignState& s, double u) {
         pair(s.var_NhSd[1][1], s.var_NRks[1][1], s.var_gammaMsz[1][1], s.var_NRds[1][1], s.var_StatusNRks[1][1], u);
       },
       [](ResultsWindow& w, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisStahlZug(w, 1, 1, 5, c);
         return c;
       },
       50, 45},
      {"steel shear",
       [](DesignState& s, double u) {
         pair(s.var_Vhsd[1][1], s.var_VRks[1][1], s.var_gammaMsq[1][1], s.var_VRds[1][1], s.var_StatusVRks[1][1], u);
       },
       [](ResultsWindow& w, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisStahlQuerzug(w, 1, 1, 5, c);
         return c;
       },
       50, 45},
      {"steel shear with lever arm",
       [](DesignState& s, double u) {
         pair(s.var_Vhsd[1][1], s.var_VRks2[1][1], s.var_gammaMsm[1][1], s.var_VRds2[1][1], s.var_StatusVRks2[1][1], u);
         s.var_Abstandsmontage[1][1] = true;
         s.var_MRks[1][1] = 24.3;
         s.var_M0Rks[1][1] = 30.4;
         s.var_massDuebNrV2[1][1] = 1;
         s.var_NRds[1][1] = 19;
         s.Hebelarm[1] = 27.25;
       },
       [](ResultsWindow& w, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisStahlQuerzugHebelarm(w, 1, 1, 5, c);
         return c;
       },
       50, 45},
      {"concrete cone",
       [](DesignState& s, double u) {
         pair(s.var_NgSd[1][1], s.var_NRkc[1][1], s.var_gammaMcz[1][1], s.var_NRdc[1][1], s.var_StatusNRkc[1][1], u);
       },
       [](ResultsWindow&, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisBetonausbruch(1, 1, 5, c);
         return c;
       },
       50, 45},
      {"splitting",
       [](DesignState& s, double u) {
         pair(s.var_NgSd[1][1], s.var_NRksp[1][1], s.var_gammaMspz[1][1], s.var_NRdsp[1][1], s.var_StatusNRksp[1][1],
              u);
       },
       [](ResultsWindow&, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisSpalten(1, 1, 5, c);
         return c;
       },
       50, 45},
      {"pull-out",
       [](DesignState& s, double u) {
         pair(s.var_NhSd[1][1], s.var_NRkp[1][1], s.var_gammaMpz[1][1], s.var_NRdp[1][1], s.var_StatusNRkp[1][1], u);
       },
       [](ResultsWindow& w, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisHerausziehen(w, 1, 1, 5, c);
         return c;
       },
       50, 45},
      {"pry-out",
       [](DesignState& s, double u) {
         double rd = 0;
         pair(s.var_VmSd[1][1], s.var_VRkcp[1][1], s.var_gammaMcpq[1][1], rd, s.var_StatusVRkp[1][1], u);
       },
       [](ResultsWindow&, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisPryout(1, 1, 5, c);
         return c;
       },
       50, 45},
      // Edge 3 (cx1), one row: 10·u kN against 15 / 1.5 = 10 kN.
      {"concrete edge",
       [](DesignState& s, double u) {
         s.cx1 = 100;
         s.var_Schlecht_Rand[1][1] = 3;
         s.var_maxEbeneRand[1][1][3] = 1;
         s.var_V_rel_sd[1][1][3][1] = 10 * u;
         s.var_VRkc[1][1][3][1] = 15;
         s.var_gammaMcq[1][1] = 1.5;
       },
       [](ResultsWindow&, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisBetonkantenbruch(1, 1, 5, c);
         return c;
       },
       50, 45},
      // Anchor 1's steel interaction against 1.0, on its row below the heading.
      {"interaction steel per anchor", [](DesignState& s, double u) { s.var_StatusInteraktionStahli[1][1][1] = u; },
       [](ResultsWindow& w, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, c);
         return c;
       },
       250, 65},
      // Four anchors' steel rows (65 to 125) and 40 below them the lever-arm block: its
      // heading at 185, anchor 1 at 205.
      {"interaction lever arm per anchor",
       [](DesignState& s, double u) {
         s.var_Abstandsmontage[1][1] = true;
         s.var_MRks[1][1] = 24.3;
         s.var_StatusVRks2_i[1][1][1] = u;
       },
       [](ResultsWindow& w, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, c);
         return c;
       },
       250, 205},
      // The older guideline's concrete rule: the sum of powers u against 1.0 where the linear
      // sum over 1.2 is larger (3.0 / 1.2 = 2.5 > u).
      {"interaction concrete powers",
       [](DesignState& s, double u) {
         s.varCalcMeth = 2;
         s.var_StatusInteraktion[1][1] = 3.0;
         s.var_StatusInteraktion2[1][1] = u;
         s.var_alpha[1][1] = 1.5;
       },
       [](ResultsWindow& w, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, c);
         return c;
       },
       190, 45},
      // The linear sum 1.2·u against 1.2 (the sum of powers 3.0 is larger). Above: 0.60 +
      // 0.90 = 1.50 against 1.2 is 125 %, and the sheet used to print "1,50 ≤ 1,2".
      {"interaction concrete linear 1.2",
       [](DesignState& s, double u) {
         s.varCalcMeth = 2;
         s.var_SchlechtStatusZug[1][1] = 0.4 * 1.2 * u;
         s.var_SchlechtStatusQuer[1][1] = 0.6 * 1.2 * u;
         s.var_StatusInteraktion[1][1] = 1.2 * u;
         s.var_StatusInteraktion2[1][1] = 3.0;
       },
       [](ResultsWindow& w, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, c);
         return c;
       },
       190, 45},
      // Seismic actions take the linear sum against 1.0.
      {"interaction concrete linear 1.0",
       [](DesignState& s, double u) {
         s.varCalcMeth = 2;
         s.var_StatusInteraktion[1][5] = u;
         s.var_StatusInteraktion2[1][5] = 3.0;
       },
       [](ResultsWindow& w, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisInteraktion(w, 1, 5, 5, c);
         return c;
       },
       190, 45},
      // 3·u kN on the fixing point: above 2 kN its limit is 3.0 kN.
      {"multiple use maximum load",
       [](DesignState& s, double u) {
         s.var_Fgsd[1][1] = 3 * u;
         s.var_statusFgSd[1][1] = u;
       },
       [](ResultsWindow&, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisMehrfachMaxLast(1, 1, 0, c);
         return c;
       },
       50, 45},
      {"multiple use concrete",
       [](DesignState& s, double u) {
         s.alphaH[1][1] = 1.0;
         pair(s.var_Fgsd[1][1], s.var_NRkc[1][1], s.var_gammaMcz[1][1], s.var_NRdc[1][1], s.var_StatusNRkc[1][1], u);
       },
       [](ResultsWindow&, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisMehrfach(1, 1, 5, c);
         return c;
       },
       50, 45},
      {"masonry breakout single",
       [](DesignState& s, double u) {
         s.CM_MW = true;
         s.var_alphajN[1][1] = 0.75;
         pair(s.var_NhSd[1][1], s.var_NRkb1[1][1], s.var_gammaMm[1][1], s.var_NRdb1[1][1], s.var_StatusNRkb1[1][1], u);
       },
       [](ResultsWindow& w, SheetCanvas&) -> const SheetCanvas& {
         uErgebnis::setAusbruchMW(w, 1, 1);
         return w.img("imgAusbruchMW1");
       },
       50, 25},
      {"masonry breakout group",
       [](DesignState& s, double u) {
         s.CM_MW = true;
         s.var_alphajN[1][1] = 0.75;
         pair(s.var_NgSd[1][1], s.var_NRkb2[1][1], s.var_gammaMm[1][1], s.var_NRdb2[1][1], s.var_StatusNRkb2[1][1], u);
       },
       [](ResultsWindow& w, SheetCanvas&) -> const SheetCanvas& {
         uErgebnis::setAusbruchMW(w, 1, 1);
         return w.img("imgAusbruchMW2");
       },
       50, 25},
      {"masonry pull-out",
       [](DesignState& s, double u) {
         s.CM_MW = true;
         s.var_alphajN[1][1] = 0.75;
         pair(s.var_NhSd[1][1], s.var_NRkp[1][1], s.var_gammaMm[1][1], s.var_NRdp[1][1], s.var_StatusNRkp[1][1], u);
       },
       [](ResultsWindow& w, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisHerausziehen(w, 1, 1, 5, c);
         return c;
       },
       50, 25},
      {"masonry pull-out of a unit",
       [](DesignState& s, double u) {
         s.CM_MW = true;
         pair(s.var_NpbSd[1][1], s.var_NRkpb[1][1], s.var_gammaMm[1][1], s.var_NRdpb[1][1], s.var_StatusNRkpb[1][1], u);
       },
       [](ResultsWindow& w, SheetCanvas&) -> const SheetCanvas& {
         uErgebnis::setHerausziehenStein(w, 1, 1);
         return w.img("imgHerausziehenStein");
       },
       50, 25},
      {"masonry push-out of a unit",
       [](DesignState& s, double u) {
         s.CM_MW = true;
         pair(s.var_VpbSd[1][1], s.var_VRkpb[1][1], s.var_gammaMm[1][1], s.var_VRdpb[1][1], s.var_StatusVRkpb[1][1], u);
       },
       [](ResultsWindow& w, SheetCanvas&) -> const SheetCanvas& {
         uErgebnis::setHinausschiebenStein(w, 1, 1);
         return w.img("imgHinausschiebenStein");
       },
       50, 25},
      {"masonry unit failure",
       [](DesignState& s, double u) {
         s.CM_MW = true;
         s.selMauerwerk = 1;  // a unit verified as a whole: one plain row
         s.var_alphajV = 0.5;
         pair(s.var_VhSdb[1][1], s.var_VRkb1[1][1], s.var_gammaMm[1][1], s.var_VRdb1[1][1], s.var_StatusVRkb1[1][1], u);
       },
       [](ResultsWindow& w, SheetCanvas&) -> const SheetCanvas& {
         uErgebnis::setSteinversagen(w, 1, 1);
         return w.img("imgSteinversagen1");
       },
       70, 30},
      // The left edge's row perpendicular to the bed joint.
      {"masonry edge failure",
       [](DesignState& s, double u) {
         s.CM_MW = true;
         s.var_alphajV = 0.5;
         s.var_gammaMm[1][1] = 2.5;
         s.var_VSdSKRc[1][1][1] = 10 * u;
         s.var_VRkcSKR1[1][1][1] = 12.5;
         s.var_VRdcSKR1[1][1][1] = 10;
         s.var_StatusVRkcSKR1[1][1][1] = u;
         s.var_StatusVRkc1[1][1][1] = u;
       },
       [](ResultsWindow& w, SheetCanvas&) -> const SheetCanvas& {
         uErgebnis::setKantenbruch(w, 1, 1, 1);
         return w.img("imgKanteLi1");
       },
       70, 30},
      {"fatigue steel",
       [](DesignState& s, double u) {
         s.var_StatusNRks[1][3] = u;
         s.var_StatusVRks[1][3] = 0;
         s.status_dyn_stahl[1] = u;
       },
       [](ResultsWindow&, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisStahl(1, 3, 5, c);
         return c;
       },
       300, 45},
      {"fatigue concrete",
       [](DesignState& s, double u) {
         s.SchlechtStatusdNRkc[1] = u;
         s.SchlechtStatusdVRkc[1] = 0;
         s.status_dyn_beton[1] = u;
       },
       [](ResultsWindow&, SheetCanvas& c) -> const SheetCanvas& {
         uErgebnis::ErgebnisBeton(1, 3, 5, c);
         return c;
       },
       290, 45},
  };
}

// The signs drawn at (x, y).
std::vector<std::string> signsAt(const SheetCanvas& c, int x, int y) {
  std::vector<std::string> r;
  for (const auto& op : c.ops())
    if (op.kind == present::SheetOp::Kind::Text && op.x == x && op.y == y && (op.text == "≤" || op.text == ">"))
      r.push_back(op.text);
  return r;
}

class SheetSign : public RunTest, public ::testing::WithParamInterface<std::tuple<SheetCase, Level>> {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator(',');
    S->aufloesung = 100;
    S->gamma_lasten = 1.0;
  }
};

TEST_P(SheetSign, ValueLineStatesHowTheValueStandsToItsLimit) {
  const auto& [c, level] = GetParam();
  c.set(*S, level.u);
  ResultsWindow w;
  SheetCanvas sheet(604, 450);
  const SheetCanvas& drawn = c.draw(w, sheet);
  EXPECT_EQ(signsAt(drawn, c.x, c.y), std::vector<std::string>{level.sign}) << c.name << " " << level.name;
  // The formula line above keeps its rule.
  EXPECT_EQ(signsAt(drawn, c.x, c.y - 20), std::vector<std::string>{"≤"}) << c.name << " " << level.name;
}

std::string caseName(const char* a, const char* b) {
  std::string n = std::string(a) + "_" + b;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(EverySheet, SheetSign,
                         ::testing::Combine(::testing::ValuesIn(sheetCases()), ::testing::ValuesIn(kLevels)),
                         [](const auto& i) { return caseName(std::get<0>(i.param).name, std::get<1>(i.param).name); });

// The values compare as they are printed: 2.125 prints as 2,13 (halves away from zero), which
// is more than 2,12 although 2.125 rounds to 2.12 with halves to even; 10.004 prints as 10,00.
TEST(PrintedWithin, ActionAndResistanceCompareAsPrinted) {
  struct Row {
    double action, resistance;
    bool within;
  };
  for (const Row& r : {Row{2.125, 2.12, false}, Row{2.124, 2.12, true}, Row{10.004, 10.0, true},
                       Row{10.006, 10.0, false}, Row{-1.0, 0.5, true}, Row{-0.004, 0.0, true}}) {
    EXPECT_EQ(uErgebnis::printedWithin(r.action, r.resistance), r.within) << r.action << " " << r.resistance;
  }
  // A side without a number ("–") leaves the rule's sign.
  EXPECT_TRUE(uErgebnis::printedWithin(1.0, std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(uErgebnis::printedWithin(std::numeric_limits<double>::quiet_NaN(), 1.0));
}

// Showing admissible loads divides both sides by 1.4 and compares the divided values printed:
// 14.3 / 1.4 = 10.214 prints 10,21, 14 / 1.4 = 10,00; 14.3 / 14 = 102.1 % in red.
TEST_F(SheetSign, AdmissibleLoadsCompareAsPrinted) {
  S->gamma_lasten = 1.4;
  S->var_NhSd[1][1] = 14.3, S->var_NRks[1][1] = 21, S->var_gammaMsz[1][1] = 1.5, S->var_NRds[1][1] = 14;
  S->var_StatusNRks[1][1] = 14.3 / 14;
  ResultsWindow w;
  SheetCanvas sheet(604, 407);
  uErgebnis::ErgebnisStahlZug(w, 1, 1, 5, sheet);
  EXPECT_NE(sheet.findText("10,21"), nullptr);
  EXPECT_NE(sheet.findText("10,00"), nullptr);
  EXPECT_NE(sheet.findText("102,1%"), nullptr);
  EXPECT_EQ(signsAt(sheet, 50, 45), std::vector<std::string>{">"});
}

// ---------------------------------------------------------------- the status panels

class StatusSign : public StatusPanels {};

// A value box with its value at u of its limit.
struct BoxCase {
  const char* box;
  int meth;
  std::function<void(DesignState&, int DNr, double u)> set;
};

void fatigue(DesignState& s, int d) {
  s.dyna = true;
  s.var_kraftRechnen[3] = true;
  s.var_DuebelRechnen[d][3] = true;
}

std::vector<BoxCase> boxCases() {
  constexpr int newer = 0, older = 2;
  return {
      {"sctZugStatus1", older, [](DesignState& s, int d, double u) { s.var_SchlechtStatusZug[d][1] = u; }},
      {"sctQuerStatus1", older, [](DesignState& s, int d, double u) { s.var_SchlechtStatusQuer[d][1] = u; }},
      // The linear sum 1.2·u against 1.2 (1.2·u / 1.2 ≤ the sum of powers 3).
      {"sctInterStatus1", older,
       [](DesignState& s, int d, double u) {
         s.var_StatusInteraktion[d][1] = 1.2 * u;
         s.var_StatusInteraktion2[d][1] = 3;
       }},
      // The largest interaction against 1.0 under the newer code.
      {"sctInterStatus1", newer,
       [](DesignState& s, int d, double u) {
         s.var_StatusInteraktionStahl[d][1] = 0.3;
         s.var_MaxInteraktion[d][1] = u;
       }},
      {"sctZugStatus3", older, [](DesignState& s, int d, double u) { s.var_SchlechtStatusZug[d][5] = u; }},
      {"sctQuerStatus3", older, [](DesignState& s, int d, double u) { s.var_SchlechtStatusQuer[d][5] = u; }},
      {"sctInterStatus3", older, [](DesignState& s, int d, double u) { s.var_StatusInteraktion[d][5] = u; }},
      {"sctZugStatus2", older, [](DesignState& s, int d, double u) { s.var_SchlechtStatusZug[d][8] = u; }},
      {"sctQuerStatus2", older, [](DesignState& s, int d, double u) { s.var_SchlechtStatusQuer[d][8] = u; }},
      // The fire panel's linear sum against 1.2, tested as rounded x ≤ 1.2.
      {"sctInterStatus2", older,
       [](DesignState& s, int d, double u) {
         s.var_StatusInteraktion[d][8] = 1.2 * u;
         s.var_StatusInteraktion2[d][8] = 3;
       }},
      // The fire panel's sum of powers against 1.0 (3 / 1.2 > u).
      {"sctInterStatus2", older,
       [](DesignState& s, int d, double u) {
         s.var_StatusInteraktion[d][8] = 3;
         s.var_StatusInteraktion2[d][8] = u;
       }},
      {"sctStatusStahl", newer,
       [](DesignState& s, int d, double u) {
         fatigue(s, d);
         s.status_dyn_stahl[d] = Fixed4(u);
       }},
      {"sctStatusBeton", newer,
       [](DesignState& s, int d, double u) {
         fatigue(s, d);
         s.status_dyn_beton[d] = Fixed4(u);
       }},
      // Multiple use: the static panel's one value.
      {"sctZugStatus1", newer,
       [](DesignState& s, int d, double u) {
         s.checkMehrfach = true;
         s.var_SchlechtStatus[d][1] = u;
       }},
  };
}

class BoxSign : public StatusSign, public ::testing::WithParamInterface<std::tuple<BoxCase, Level>> {};

TEST_P(BoxSign, SignBesideTheBoxStatesHowItsValueStandsToTheLimit) {
  const auto& [c, level] = GetParam();
  S->varCalcMeth = c.meth;
  c.set(*S, DNr, level.u);
  w.ZeigeStatus(0);
  const std::string box = c.box;
  const bool within = std::string(level.sign) == "≤";
  // The colour and the mark as before; the sign beside them agrees.
  EXPECT_EQ(w.ctl(box).color, within ? present::clBlack : present::clRed) << box << " " << level.name;
  EXPECT_EQ(w.ctl(box + "2").text, level.sign) << box << " " << level.name;
}

INSTANTIATE_TEST_SUITE_P(EveryBox, BoxSign,
                         ::testing::Combine(::testing::ValuesIn(boxCases()), ::testing::ValuesIn(kLevels)),
                         [](const auto& i) {
                           const BoxCase& b = std::get<0>(i.param);
                           return caseName(b.box, std::get<1>(i.param).name) + "_" + std::to_string(i.index);
                         });

// A refused check keeps its "> 1,00" and takes ">" beside it; a size shown afterwards without
// the check, and the reset, give the boxes back their "≤".
TEST_F(StatusSign, ARefusedCheckStandsBesideGreaterThan) {
  S->varCalcMeth = 2;
  S->var_SchlechtStatusQuer[DNr][1] = -1;
  w.ZeigeStatus(0);
  EXPECT_EQ(w.ctl("sctQuerStatus1").text, "> 1,00");
  EXPECT_EQ(w.ctl("sctQuerStatus12").text, ">");
  S->var_SchlechtStatusQuer[DNr][1] = 0.5;
  w.ZeigeStatus(0);
  EXPECT_EQ(w.ctl("sctQuerStatus12").text, "≤");
  S->var_SchlechtStatusQuer[DNr][1] = -1;
  w.ZeigeStatus(0);
  w.p_Werte_zuruecksetzen();
  EXPECT_EQ(w.ctl("sctQuerStatus1").text, "");
  EXPECT_EQ(w.ctl("sctQuerStatus12").text, "≤");
}

}  // namespace
}  // namespace qev::test
