// The status panels of the results window's overview for every kind of action and design
// method: which utilisation each value box shows, against which limit, black with the OK mark
// or red with the not-OK mark; and the fire tab, whose sheets are those of the chosen class.
#include <functional>
#include <string>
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

using uErgebnis::markNotOK;
using uErgebnis::markOK;

std::string L(int n) { return uSprache::getText(n); }

// Each case puts its utilisations into the state and the overview is rebuilt for the size.

// A value box: its text and whether it shows as within its limit (black, OK mark).
struct Box {
  std::string name;  // the value box; its mark is "img_" + name
  std::string text;
  bool ok;
};

struct PanelCase {
  const char* name;
  int meth;
  int art;
  std::function<void(DesignState&, int DNr, int art)> set;
  std::vector<Box> boxes;
  const char* interLimit;  // the interaction's limit text; nullptr: none shown; kAny: not looked at
};
constexpr const char* kAny = "*";

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class Panel : public StatusPanels, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(Panel, ShowsItsUtilisationAgainstItsLimit) {
  const PanelCase& c = GetParam();
  DesignState& s = *S;
  s.varCalcMeth = c.meth;
  c.set(s, DNr, c.art);
  w.ZeigeStatus(0);
  const std::string n = c.art == 1 ? "1" : c.art == 5 ? "3" : "2";
  for (const Box& b : c.boxes) {
    // The fatigue boxes are named in full, the others take their panel's number.
    const std::string name = b.name.starts_with("sctStatus") ? b.name : b.name + n;
    EXPECT_EQ(w.ctl(name).text, b.text) << c.name << ": " << name;
    EXPECT_EQ(w.ctl(name).color, b.ok ? present::clBlack : present::clRed) << c.name << ": " << name;
    const std::string mark = name == "sctStatusStahl"   ? "img_StatusStahl"
                             : name == "sctStatusBeton" ? "img_StatusBeton"
                                                        : "img_" + name;
    EXPECT_EQ(w.ctl(mark).image, b.ok ? markOK : markNotOK) << c.name << ": " << mark;
  }
  if (c.interLimit == kAny) return;
  if (c.interLimit) {
    EXPECT_TRUE(w.ctl("sctInterStatus" + n + "2").visible) << c.name;
    EXPECT_EQ(w.ctl("sctInterStatus" + n + "3").text, c.interLimit) << c.name;
  } else if (c.art != 3) {
    EXPECT_FALSE(w.ctl("sctInterStatus" + n + "2").visible) << c.name;
    EXPECT_EQ(w.ctl("sctInterStatus" + n + "3").text, "") << c.name;
    EXPECT_EQ(w.ctl("sctInterStatus" + n).text, "") << c.name;
  }
}

// Tension and shear utilisations of one kind.
auto tension(double governing, double steel) {
  return [=](DesignState& s, int d, int a) {
    s.var_SchlechtStatusZug[d][a] = governing;
    s.var_StatusNRks[d][a] = steel;
  };
}
auto shear(double governing, double steel) {
  return [=](DesignState& s, int d, int a) {
    s.var_SchlechtStatusQuer[d][a] = governing;
    s.var_SchlechtStatusQuerStahl[d][a] = steel;
  };
}
// The interaction: linear sum i1, sum of powers i2, the steel interaction and the largest.
auto interaction(double i1, double i2, double steel = 0, double largest = 0) {
  return [=](DesignState& s, int d, int a) {
    s.var_StatusInteraktion[d][a] = i1;
    s.var_StatusInteraktion2[d][a] = i2;
    s.var_StatusInteraktionStahl[d][a] = steel;
    s.var_MaxInteraktion[d][a] = largest;
  };
}

constexpr int newer = 0, older = 2, masonry = 3;
constexpr int statik = 1, seismic = 5, fire = 8;

INSTANTIATE_TEST_SUITE_P(
    Cases, Panel,
    ::testing::Values(
        // Tension: the governing check; under the newer code the larger of it and the steel check.
        PanelCase{"static older tension", older, statik, tension(0.5, 0.7), {{"sctZugStatus", "0,50", true}}, kAny},
        PanelCase{"static newer tension", newer, statik, tension(0.5, 0.7), {{"sctZugStatus", "0,70", true}}, kAny},
        PanelCase{
            "static older tension above", older, statik, tension(1.0006, 0.2), {{"sctZugStatus", "1,00", false}}, kAny},
        // Shear: a refused check (−1) is never a pass; under the newer code the static panel
        // tests the steel shear and shows the larger, the seismic panel the governing one.
        PanelCase{
            "static older refused shear", older, statik, shear(-1, 0.4), {{"sctQuerStatus", "> 1,00", false}}, kAny},
        PanelCase{"static newer refused governing shear",
                  newer,
                  statik,
                  shear(-1, 0.4),
                  {{"sctQuerStatus", "0,40", true}},
                  kAny},
        PanelCase{"static newer refused steel shear",
                  newer,
                  statik,
                  shear(0.3, -1),
                  {{"sctQuerStatus", "> 1,00", false}},
                  kAny},
        PanelCase{"seismic newer refused governing shear",
                  newer,
                  seismic,
                  shear(-1, 0.4),
                  {{"sctQuerStatus", "> 1,00", false}},
                  kAny},
        PanelCase{"seismic newer shear", newer, seismic, shear(0.3, 0.6), {{"sctQuerStatus", "0,60", true}}, kAny},
        // Interaction under the older guideline: 1.15 / 1.2 = 0.958 <= 1.02, so the linear sum
        // against 1.2; 1.32 / 1.2 = 1.1 > 1.02, so the sum of powers against 1.0.
        PanelCase{"static older interaction linear",
                  older,
                  statik,
                  interaction(1.15, 1.02),
                  {{"sctInterStatus", "1,15", true}},
                  "1,2"},
        PanelCase{"static older interaction powers",
                  older,
                  statik,
                  interaction(1.32, 1.02),
                  {{"sctInterStatus", "1,02", false}},
                  "1,0"},
        // 1.2 / 1.2 = 1.000 passes, 1.21 / 1.2 = 1.008 does not.
        PanelCase{"static older interaction at 1.2",
                  older,
                  statik,
                  interaction(1.2, 1.1),
                  {{"sctInterStatus", "1,20", true}},
                  "1,2"},
        PanelCase{"static older interaction beyond 1.2",
                  older,
                  statik,
                  interaction(1.21, 1.1),
                  {{"sctInterStatus", "1,21", false}},
                  "1,2"},
        PanelCase{"static older interaction refused",
                  older,
                  statik,
                  interaction(-1, 1.1),
                  {{"sctInterStatus", "> 1,20", false}},
                  "1,2"},
        // A masonry unit whose interaction limit is 1.0 (unit 3): the linear sum against 1.0.
        PanelCase{"static masonry interaction limit 1.0",
                  masonry,
                  statik,
                  [](DesignState& s, int d, int a) {
                    s.CM_MW = true;
                    s.selMauerwerk = 3;
                    interaction(1.1, 0.5)(s, d, a);
                  },
                  {{"sctInterStatus", "1,10", false}},
                  "1,0"},
        // Under the newer code the largest interaction, unless the steel interaction is refused.
        PanelCase{"static newer interaction",
                  newer,
                  statik,
                  interaction(0.9, 0.8, 0.3, 0.85),
                  {{"sctInterStatus", "0,85", true}},
                  "1,0"},
        PanelCase{"static newer interaction refused steel",
                  newer,
                  statik,
                  interaction(0.9, 0.8, -1, 0.85),
                  {{"sctInterStatus", "> 1,00", false}},
                  "1,0"},
        PanelCase{"static without shear",
                  older,
                  statik,
                  [](DesignState& s, int d, int a) { s.var_Vhsd[d][a] = 0; },
                  {},
                  nullptr},
        // The seismic interaction: the linear sum against 1.0.
        PanelCase{
            "seismic interaction", older, seismic, interaction(0.95, 0.7), {{"sctInterStatus", "0,95", true}}, "1,0"},
        PanelCase{"seismic interaction above",
                  newer,
                  seismic,
                  interaction(1.01, 0.7),
                  {{"sctInterStatus", "1,01", false}},
                  "1,0"},
        PanelCase{"seismic without shear",
                  newer,
                  seismic,
                  [](DesignState& s, int, int a) { s.var_Fd[a][2] = 0; },
                  {},
                  nullptr},
        // Fire under the older guideline: 1.15 / 1.2 = 0.958 <= 1.02: the linear sum against 1.2.
        PanelCase{"fire older interaction linear",
                  older,
                  fire,
                  interaction(1.15, 1.02),
                  {{"sctInterStatus", "1,15", true}},
                  "1,2"},
        PanelCase{"fire older interaction powers",
                  older,
                  fire,
                  interaction(1.32, 1.02),
                  {{"sctInterStatus", "1,02", false}},
                  "1,0"},
        // Fire under the newer code: the smaller of 0.9 / 1.2 = 0.75 and 0.8 is above the steel
        // interaction 0.2, so the older rule (0.75 <= 0.8: 0.9 against 1.2); with steel 0.9 above
        // min(0.6 / 1.2, 0.55) = 0.5 the steel interaction against 1.0.
        PanelCase{"fire newer interaction concrete",
                  newer,
                  fire,
                  interaction(0.9, 0.8, 0.2),
                  {{"sctInterStatus", "0,90", true}},
                  "1,2"},
        PanelCase{"fire newer interaction steel",
                  newer,
                  fire,
                  interaction(0.6, 0.55, 0.9),
                  {{"sctInterStatus", "0,90", true}},
                  "1,0"},
        // min(1.2 / 1.2, 0.7) = 0.7 is below the steel interaction 0.8, though 1.2 / 1.2 is not.
        PanelCase{"fire newer interaction steel between",
                  newer,
                  fire,
                  interaction(1.2, 0.7, 0.8),
                  {{"sctInterStatus", "0,80", true}},
                  "1,0"},
        PanelCase{"fire newer interaction refused steel",
                  newer,
                  fire,
                  interaction(0.6, 0.55, -1),
                  {{"sctInterStatus", "> 1,00", false}},
                  "1,0"},
        // The nuclear-plant guideline in the fire panel's place, with the same rules.
        PanelCase{"nuclear older interaction powers",
                  older,
                  4,
                  [](DesignState& s, int d, int a) {
                    s.var_kraftRechnen[8] = false;
                    s.var_kraftRechnen[a] = true;
                    s.var_DuebelRechnen[d][a] = s.var_lastCheck[d][a] = true;
                    s.var_Fd[a][1] = 6, s.var_Fd[a][2] = 2;
                    interaction(1.32, 1.02)(s, d, a);
                  },
                  {{"sctInterStatus", "1,02", false}},
                  "1,0"},
        PanelCase{"fire newer tension", newer, fire, tension(0.2, 0.45), {{"sctZugStatus", "0,45", true}}, kAny},
        // Fatigue: above 1.0 red; above 100 and refused "> 1,00".
        PanelCase{"fatigue",
                  newer,
                  3,
                  [](DesignState& s, int d, int) {
                    s.dyna = true;
                    s.var_kraftRechnen[3] = true;
                    s.var_DuebelRechnen[d][3] = true;
                    s.status_dyn_stahl[d] = Fixed4(2.5);
                    s.status_dyn_beton[d] = Fixed4(0.8);
                  },
                  {{"sctStatusStahl", "2,50", false}, {"sctStatusBeton", "0,80", true}},
                  nullptr},
        PanelCase{"fatigue far above and refused",
                  newer,
                  3,
                  [](DesignState& s, int d, int) {
                    s.dyna = true;
                    s.var_kraftRechnen[3] = true;
                    s.var_DuebelRechnen[d][3] = true;
                    s.status_dyn_stahl[d] = Fixed4(150);
                    s.status_dyn_beton[d] = Fixed4(-1);
                  },
                  {{"sctStatusStahl", "> 1,00", false}, {"sctStatusBeton", "> 1,00", false}},
                  nullptr}),
    [](const auto& i) { return "Case" + std::to_string(i.index); });

// A refused check reads "> 1.00" with the separator of every other value: a point under a
// locale that writes one, in the boxes that take the default text and in those that name theirs.
TEST_F(StatusPanels, ARefusedValueTakesTheLocalesSeparator) {
  S->varCalcMeth = older;
  shear(-1, 0.4)(*S, DNr, statik);
  interaction(-1, -1)(*S, DNr, statik);
  for (const char sep : {'.', ','}) {
    SetDecimalSeparator(sep);
    w.ZeigeStatus(0);
    const std::string refused = sep == '.' ? "> 1.00" : "> 1,00";
    EXPECT_EQ(w.ctl("sctQuerStatus1").text, refused) << sep;
    EXPECT_EQ(w.ctl("sctInterStatus1").text, refused) << sep;
  }
}

TEST_F(StatusPanels, EachRowNamesItsKindOfAction) {
  w.ZeigeStatus(0);
  EXPECT_EQ(w.ctl("lbl5").text, L(734));
  EXPECT_EQ(w.ctl("lbl4").text, L(737) + " C2");
  EXPECT_EQ(w.ctl("lbl2").text, L(736) + " R 60");
  EXPECT_TRUE(w.ctl("pn1").visible && w.ctl("pn2").visible && w.ctl("pn3").visible);
  EXPECT_EQ(w.ctl("img1_auslastung").icon, uErgebnis::iconStatic);
  EXPECT_EQ(w.ctl("img3_auslastung").icon, uErgebnis::iconSeismic);
  EXPECT_EQ(w.ctl("img2_auslastung").icon, uErgebnis::iconFire);
  // Without fire loads the third row is the nuclear-plant guideline's.
  S->var_kraftRechnen[8] = false;
  S->var_kraftRechnen[4] = S->var_DuebelRechnen[DNr][4] = true;
  w.ZeigeStatus(0);
  EXPECT_EQ(w.ctl("lbl2").text, L(738));
  EXPECT_EQ(w.ctl("img2_auslastung").icon, uErgebnis::iconKKW);
}

// The fire tab shows the sheets of the chosen class: the default design with fire loads of one
// class alone, for each class in turn; the steel tension sheet holds that class's resistance
// and utilisation.
using FireTab = RunTest;

TEST_F(FireTab, ShowsTheSheetsOfTheChosenClass) {
  static const char* const captions[] = {"", "R 30", "R 60", "R 90", "R 120"};
  for (int k = 1; k <= 4; ++k) {
    freshState();
    RunTest::SetUp();
    SetDecimalSeparator(',');
    uSprache::reloadLanguageTables();
    S->fws = k;
    S->fws_text = captions[k];
    loads(1, {20, 5, 0, 0, 0, 0});
    loads(k + 6, {4, 1, 0, 0, 0, 0});
    uQEV::btnBerechnungClick();
    uErgebnis::ResultsWindow w;
    w.FormShow();
    const int d = w.selectedSize();
    ASSERT_GE(d, 1) << k;
    ASSERT_TRUE(S->var_DuebelRechnen[d][k + 6]) << k;
    EXPECT_TRUE(w.ctl("tb7_fire").visible) << k;
    w.PageControl1Change("tb7_fire");
    EXPECT_EQ(w.getLastart(), k + 6);
    const auto& zug = w.img("img_zug_fi");
    EXPECT_NE(zug.findText(uErgebnis::sheetValue(S->NRksfi[d][k])), nullptr) << captions[k];
    EXPECT_NE(zug.findText(uErgebnis::sheetUtilisation(S->var_StatusNRks[d][k + 6]).text), nullptr) << captions[k];
    EXPECT_EQ(w.ctl("lbl2").text, L(736) + " " + captions[k]);
  }
}

}  // namespace
}  // namespace qev::test
