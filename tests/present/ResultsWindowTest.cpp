// The results window's model after a calculation of the default type: what each control and
// each recorded sheet shows, the one rule for utilisations, and the print order.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/TestHooks.h"
#include "present/ResultButton.h"
#include "present/ResultOutcome.h"
#include "present/ResultsWindow.h"
#include "present/SheetPrimitives.h"
#include "products/Registry.h"
#include "run/DesignRunFixture.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

using uErgebnis::Outcome;
using uErgebnis::ReportPage;

std::string L(int n) { return uSprache::getText(n); }

class ResultsModel : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator(',');
  }
  // The default design with a real static load, calculated by the result button.
  uErgebnis::ResultsWindow calculated(double N, double Vx = 0) {
    loads(1, {N, Vx, 0, 0, 0, 0});
    uQEV::btnBerechnungClick();
    uErgebnis::ResultsWindow w;
    w.FormShow();
    return w;
  }
  int entryOf(const uErgebnis::ResultsWindow& w, int DNr) {
    for (int i = 0; i < static_cast<int>(w.lsbDuebelListe.size()); ++i)
      if (w.f_Suche_Ausgewahlten_Duebel(w.lsbDuebelListe[i]) == DNr) return i;
    return -1;
  }
};

struct ShownCase {
  double u;
  bool demand;
  Outcome outcome;
  const char* text;  // nullptr: the language line
  int line;
  present::SheetColor color;
};

class SheetUtilisation : public ResultsModel, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(SheetUtilisation, ShowsPerCentOrWhyNot) {
  const ShownCase& c = GetParam();
  const uErgebnis::Shown s = uErgebnis::sheetUtilisation(c.u, c.demand);
  EXPECT_EQ(s.outcome, c.outcome);
  EXPECT_EQ(s.text, c.text ? std::string(c.text) : L(c.line));
  EXPECT_EQ(s.color, c.color);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetUtilisation,
                         ::testing::Values(
                             // 0.657 × 100 = 65.7, one decimal.
                             ShownCase{0.657, true, Outcome::Utilisation, "65,7%", 0, present::clGreen},
                             // 1.0004 rounds to 1.000 for the test, shown 100.0; 1.0006 rounds to 1.001: red 100.1.
                             ShownCase{1.0004, true, Outcome::Utilisation, "100,0%", 0, present::clGreen},
                             ShownCase{1.0006, true, Outcome::Utilisation, "100,1%", 0, present::clRed},
                             ShownCase{-1, true, Outcome::Refused, nullptr, 347, present::clRed},
                             ShownCase{std::numeric_limits<double>::quiet_NaN(), true, Outcome::Refused, nullptr, 347,
                                       present::clRed},
                             ShownCase{0, true, Outcome::DoesNotApply, nullptr, 328, present::clBlack},
                             ShownCase{0.4, false, Outcome::DoesNotApply, nullptr, 328, present::clBlack}));

TEST_F(ResultsModel, FlexibleDecimalsAndSeparatorLineFollowTheirRules) {
  using uErgebnis::RoundFormatfloat;
  EXPECT_EQ(RoundFormatfloat(Fixed4(0.005), 2, 1), "0,005");
  EXPECT_EQ(RoundFormatfloat(Fixed4(0.01), 2, 1), "0,01");
  EXPECT_EQ(RoundFormatfloat(Fixed4(1.0), 2, 1), "1,00");
  EXPECT_EQ(RoundFormatfloat(Fixed4(0.125), 2, 1), "0,125");
  EXPECT_EQ(RoundFormatfloat(Fixed4(1.125), 2, 1), "1,13");
  EXPECT_EQ(RoundFormatfloat(Fixed4(7), 4), "7,00");
  present::SheetCanvas c(604, 407);
  S->aufloesung = 100;
  EXPECT_EQ(uErgebnis::zeichneLinie(100, c), 105);
  ASSERT_EQ(c.ops().size(), 2u);
  EXPECT_EQ(c.ops()[0].y, 100);
  EXPECT_EQ(c.ops()[0].x2, 590);
  EXPECT_EQ(c.ops()[1].y, 101);
  EXPECT_EQ(c.ops()[0].color, present::clSilver);
  S->aufloesung = 150;
  c.clear();
  // 5 · 150 / 100 = 7.5, halves to even: 8; 590 · 1.5 = 885.
  EXPECT_EQ(uErgebnis::zeichneLinie(100, c), 108);
  EXPECT_EQ(c.ops()[0].y, 150);
  EXPECT_EQ(c.ops()[0].x2, 885);
}

TEST_F(ResultsModel, RealLoadShowsEveryRequestedKindGoverningValuesNotesAndForces) {
  auto w = calculated(40, 10);
  ASSERT_FALSE(w.lsbDuebelListe.empty());
  EXPECT_EQ(w.Caption, L(57));
  EXPECT_TRUE(w.ctl("tb1_standard").visible);
  EXPECT_FALSE(w.ctl("tb5_seismic").visible);
  EXPECT_TRUE(w.ctl("TabSheet4").visible);  // tension and shear: interaction
  const int DNr = w.selectedSize();
  ASSERT_GE(DNr, 1);
  EXPECT_EQ(w.ctl("txtProdukt").text, S->Dueb_kurz + " " + S->Duebeltyp[DNr]);
  EXPECT_TRUE(w.ctl("pn1").visible);
  EXPECT_EQ(w.ctl("lbl5").text, L(734));
  EXPECT_EQ(w.ctl("img1_auslastung").icon, uErgebnis::iconStatic);
  // The tension box shows the larger of the governing tension and the steel tension.
  const double zug = std::max(S->var_SchlechtStatusZug[DNr][1], S->var_StatusNRks[DNr][1]);
  EXPECT_EQ(w.ctl("sctZugStatus1").text, uErgebnis::RoundFormatfloat(Fixed4(zug), 2));
  EXPECT_EQ(w.ctl("img_sctZugStatus1").image, RoundTo(zug, -3) <= 1 ? uErgebnis::markOK : uErgebnis::markNotOK);
  EXPECT_EQ(w.ctl("sctZugStatus1").color, RoundTo(zug, -3) <= 1 ? present::clBlack : present::clRed);
  EXPECT_FALSE(w.Fehler_memo1.empty());
  // The overview tab shows the forces of all four anchors under kind 1.
  const auto& f = w.img("img_schnittkraefte");
  EXPECT_NE(f.findText(" 4"), nullptr);
  EXPECT_EQ(f.findText(" 5"), nullptr);
  EXPECT_NE(f.findText(uErgebnis::RoundFormatfloat(Fixed4(S->var_DuebelNi[DNr][1][1]), 2, 1)), nullptr);
  // The static tab: four tension and four shear sheets and the interaction, each titled.
  w.PageControl1Change("tb1_standard");
  const auto& zugSheets = w.img("img_zug");
  for (int line : {253, 254, 255, 269}) EXPECT_NE(zugSheets.findText(L(line)), nullptr) << line;
  EXPECT_NE(w.img("img_quer").findText(L(258)), nullptr);
  EXPECT_NE(w.img("img_interaktion").findText(L(920)), nullptr);
  const auto* steel = zugSheets.findText(uErgebnis::sheetUtilisation(S->var_StatusNRks[DNr][1]).text);
  ASSERT_NE(steel, nullptr);
  EXPECT_EQ(steel->x, 500);
}

// The old summary multiplied a per-cent value by a hundred ("6571 %" for 65.7 %). The run
// stores utilisations as ratios and the largest one in per cent; each shows once as per cent.
TEST_F(ResultsModel, UtilisationsShowInPerCentNotAHundredTimesOver) {
  auto w = calculated(40, 10);
  const int DNr = w.selectedSize();
  ASSERT_GE(DNr, 1);
  // The steel tension of the run taken as 0.6571: 0.6571 x 100 = 65.71, one decimal: 65.7.
  S->var_StatusNRks[DNr][1] = 0.6571;
  w.PageControl1Change("tb1_standard");
  const auto* steel = w.img("img_zug").findText("65,7%");
  ASSERT_NE(steel, nullptr);
  EXPECT_EQ(steel->font.color, present::clGreen);
  EXPECT_EQ(w.img("img_zug").findTextContaining("6571"), nullptr);
  EXPECT_EQ(w.img("img_zug").findTextContaining("657,1"), nullptr);
  // A largest utilisation of 112.34 % in per cent: 112.34 - 100 = 12.34, shown 12,3.
  S->var_IstDuebelOK[DNr][0] = false;
  S->var_MaxStatus[DNr][0] = 112.34;
  w.zeigeHinweise();
  EXPECT_NE(std::find(w.Fehler_memo1.begin(), w.Fehler_memo1.end(), L(266) + " 12,3" + L(267)), w.Fehler_memo1.end());
}

TEST_F(ResultsModel, FailingSizeShowsTheNotOkMarkInRedAndTheExcess) {
  auto w = calculated(400);
  w.btn_alleClick();
  int failing = 0;
  for (int d = 1; d <= S->maxDuebelTyp && !failing; ++d)
    if (S->var_DuebelRechnen[d][1] && !S->var_IstDuebelOK[d][0] && S->var_MaxStatus[d][0] > 100) failing = d;
  ASSERT_GT(failing, 0);
  w.lsbDuebelListeClick(entryOf(w, failing));
  EXPECT_EQ(w.ctl("img5").image, uErgebnis::markNotOK);
  bool excess = false;
  for (const auto& l : w.Fehler_memo1) excess = excess || l.rfind(L(266) + " ", 0) == 0;
  EXPECT_TRUE(excess);
  w.PageControl1Change("tb1_standard");
  bool red = false;
  for (const auto& op : w.img("img_zug").ops()) red = red || op.font.color == present::clRed;
  EXPECT_TRUE(red);
}

TEST_F(ResultsModel, RefusedCheckShowsItsReasonAndIsNeverAPass) {
  auto w = calculated(40, 10);
  const int DNr = w.selectedSize();
  ASSERT_GE(DNr, 1);
  // The lever-arm check could not be carried out: −1, with its reason.
  S->var_SchlechtStatusQuer[DNr][1] = -1;
  S->var_SchlechtStatusQuerStahl[DNr][1] = -1;
  S->var_StatusVRks2[DNr][1] = -1;
  S->var_Abstandsmontage[DNr][1] = true;
  S->var_SchlechtStatusZug[DNr][1] = -1;
  S->var_StatusNRks[DNr][1] = -1;
  S->var_IstDuebelOK[DNr][0] = false;
  S->var_FehlerListe[1][DNr].push_back("no bending resistance for the lever arm");
  w.ZeigeStatus(0);
  EXPECT_EQ(w.ctl("sctQuerStatus1").text, "> 1,00");
  EXPECT_EQ(w.ctl("sctQuerStatus1").color, present::clRed);
  EXPECT_EQ(w.ctl("img_sctQuerStatus1").image, uErgebnis::markNotOK);
  // Under the plain rule too: a refused tension never shows as an OK number.
  EXPECT_EQ(w.ctl("sctZugStatus1").text, "> 1,00");
  EXPECT_EQ(w.ctl("img5").image, uErgebnis::markNotOK);
  EXPECT_NE(std::find(w.Fehler_memo1.begin(), w.Fehler_memo1.end(), "no bending resistance for the lever arm"),
            w.Fehler_memo1.end());
  w.PageControl1Change("tb1_standard");
  const auto* refused = w.img("img_zug").findText(L(347));
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->font.color, present::clRed);
  // Without a bending resistance the lever-arm sheet says so, in red, with no utilisation.
  S->var_MRks[DNr][1] = 0;
  w.zeigeErgebnis(DNr, 1);
  const auto* noBending = w.img("img_quer").findTextContaining(L(401));
  ASSERT_NE(noBending, nullptr);
  EXPECT_EQ(noBending->font.color, present::clRed);
}

// The wedge anchor as its product data give it, without the partial factor of pull-out.
void withoutPullOutFactor(int i) {
  products::findProcedure(products::procedureNameFor(22000))(i);
  state().gammaMpz[i] = Fixed4(0.0);
}

// A refused pull-out check: the size fails, and its notes name the pull-out and why, not the
// bending of a lever arm this design does not have.
TEST_F(ResultsModel, RefusedPullOutNamesItsCheckNotTheBending) {
  testHooks().procedures[products::procedureNameFor(22000)] = &withoutPullOutFactor;
  auto w = calculated(20);
  w.btn_alleClick();
  const int DNr = w.selectedSize();
  ASSERT_GE(DNr, 1);
  ASSERT_LT(S->var_StatusNRkp[DNr][1], 0) << "the pull-out check was carried out";
  EXPECT_FALSE(S->var_IstDuebelOK[DNr][0]);
  EXPECT_LT(S->var_MaxStatus[DNr][0], 0);
  EXPECT_EQ(S->var_StatusVRks2[DNr][1], 0);  // no lever arm
  const std::string why = uSprache::getText(1200, {L(1205), S->Duebeltyp[DNr], TKraftArt[1], L(1228)});
  const auto& m = w.Fehler_memo1;
  EXPECT_NE(std::find(m.begin(), m.end(), why), m.end()) << why;
  EXPECT_EQ(std::find(m.begin(), m.end(), L(401)), m.end());
  // The same line is the report's reason of the kind: its mark of the kind is no pass.
  ASSERT_FALSE(S->var_FehlerListe[1][DNr].empty());
  EXPECT_EQ(S->var_FehlerListe[1][DNr][0], why);
}

// The lever-arm check that cannot be carried out is the one refusal the bending note names;
// a negative utilisation that no check explains reads as no proof possible.
TEST_F(ResultsModel, BendingNoteOnlyForTheLeverArm) {
  auto w = calculated(40, 10);
  const int DNr = w.selectedSize();
  ASSERT_GE(DNr, 1);
  S->var_IstDuebelOK[DNr][0] = false;
  S->var_MaxStatus[DNr][0] = -1;
  for (int k = 0; k <= 10; ++k) S->var_FehlerListe[k][DNr].clear();
  w.zeigeHinweise();
  EXPECT_NE(std::find(w.Fehler_memo1.begin(), w.Fehler_memo1.end(), L(347)), w.Fehler_memo1.end());
  EXPECT_EQ(std::find(w.Fehler_memo1.begin(), w.Fehler_memo1.end(), L(401)), w.Fehler_memo1.end());
  S->var_StatusVRks2[DNr][1] = -1;
  w.zeigeHinweise();
  EXPECT_NE(std::find(w.Fehler_memo1.begin(), w.Fehler_memo1.end(), L(401)), w.Fehler_memo1.end());
  EXPECT_EQ(std::find(w.Fehler_memo1.begin(), w.Fehler_memo1.end(), L(347)), w.Fehler_memo1.end());
}

// A size refused before its checks shows its value boxes empty; with the value go the sign and
// the limit, so that an empty box states no comparison. A designed size shows each value
// with its sign and limit.
TEST_F(ResultsModel, RefusedSizesEmptyBoxesShowNoSignAndNoLimit) {
  S->hBauteil = 120;  // too thin for the larger sizes
  auto w = calculated(40, 10);
  w.btn_alleClick();
  int refused = -1, designed = -1;
  for (int e = 0; e < static_cast<int>(w.lsbDuebelListe.size()); ++e) {
    const int d = w.f_Suche_Ausgewahlten_Duebel(w.lsbDuebelListe[static_cast<std::size_t>(e)]);
    if (!S->var_DuebelRechnen[d][1] && refused < 0) refused = e;
    if (S->var_DuebelRechnen[d][1] && S->var_IstDuebelOK[d][0] && designed < 0) designed = e;
  }
  ASSERT_GE(refused, 0) << "every size was designed";
  ASSERT_GE(designed, 0);
  struct Box {
    const char* name;
    const char* limit;
  } boxes[] = {{"sctZugStatus1", "1,0"}, {"sctQuerStatus1", "1,0"}, {"sctInterStatus1", "1,0"}};
  w.lsbDuebelListeClick(designed);
  for (const Box& b : boxes) {
    EXPECT_FALSE(w.ctl(b.name).text.empty()) << b.name;
    EXPECT_TRUE(w.ctl(uErgebnis::relationOf(b.name)).visible) << b.name;
    EXPECT_EQ(w.ctl(uErgebnis::relationOf(b.name)).text, uErgebnis::kWithin) << b.name;
    EXPECT_TRUE(w.ctl(uErgebnis::limitOf(b.name)).visible) << b.name;
    EXPECT_EQ(w.ctl(uErgebnis::limitOf(b.name)).text, b.limit) << b.name;
  }
  w.lsbDuebelListeClick(refused);
  for (const char* box :
       {"sctZugStatus1", "sctQuerStatus1", "sctInterStatus1", "sctZugStatus2", "sctQuerStatus2", "sctInterStatus2",
        "sctZugStatus3", "sctQuerStatus3", "sctInterStatus3", "sctStatusStahl", "sctStatusBeton"}) {
    EXPECT_EQ(w.ctl(box).text, "") << box;
    EXPECT_FALSE(w.ctl(uErgebnis::relationOf(box)).visible) << box;
    EXPECT_FALSE(w.ctl(uErgebnis::limitOf(box)).visible) << box;
  }
}

TEST_F(ResultsModel, MasonryDesignFillsTheCategoryPanelsAndOneEdgeByTheShearSide) {
  auto w = calculated(40, 10);
  const int DNr = w.selectedSize();
  ASSERT_GE(DNr, 1);
  S->CM_MW = true;
  S->varCalcMeth = 3;
  S->selStoFuvermoer = 1;
  S->cx1 = S->cx2 = 0;
  S->var_Fd[1][2] = 5;
  S->var_StatusNRkb1[DNr][1] = 0.42;
  S->var_StatusVRkb1[DNr][1] = 0.31;
  // Both sides have an edge utilisation: the side is chosen by the shear, not by the values.
  S->var_StatusVRkc1[DNr][1][1] = S->var_StatusVRkc1[DNr][1][2] = 0.2;
  w.zeigeErgebnis(DNr, 1);
  EXPECT_TRUE(w.ctl("cpgZug").visible);
  EXPECT_FALSE(w.ctl("img_zug").visible);
  EXPECT_EQ(w.ctl("cp_StahlZug").text, L(253));
  EXPECT_EQ(w.ctl("cp_AusbruchMWEinzel").text, L(853) + " (" + L(869) + ")");
  EXPECT_NE(w.img("imgAusbruchMW1").findText("42,0%"), nullptr);
  EXPECT_NE(w.img("imgSteinversagen1").findText("31,0%"), nullptr);
  // Shear Vx positive and no edge: only the right edge sheet.
  EXPECT_TRUE(w.ctl("cp_KantenbruchRechtsEinzel").visible);
  EXPECT_FALSE(w.ctl("cp_KantenbruchLinksEinzel").visible);
  EXPECT_TRUE(w.ctl("cpgInteraktion").visible);
  EXPECT_FALSE(w.img("imgInteraktion").empty());
}

// The concrete fatigue checks under cyclic shear do not exist yet: the run refuses them (-1),
// and their blocks say so in red, never as a zero or "not needed".
TEST_F(ResultsModel, FatigueEdgeAndPryoutBlocksUnderCyclicShearShowRefused) {
  uErgebnis::ResultsWindow w;
  S->var_dNhEd[1][3] = 2;
  S->var_dVhEd[1][3] = 1;
  S->RandTyp = 1;
  S->Gerissen = true;
  S->status_dyn_stahl[1] = 0.4;
  S->status_dyn_beton[1] = -1.0;
  S->SchlechtStatusdNRkc[1] = 0.3;
  S->var_StatusNRkc[1][3] = 0.3;
  S->SchlechtStatusdVRkc[1] = -1.0;
  w.zeigeErgebnis(1, 3);
  const auto& c = w.img("img_beton_auslastung_dyn");
  EXPECT_EQ(c.height(), 655);  // tension and shear ranges at edges in cracked concrete
  int refused = 0, notNeeded = 0;
  for (const auto& op : c.ops()) {
    if (op.text == L(347)) {
      ++refused;
      EXPECT_EQ(op.font.color, present::clRed);
    }
    if (op.text == L(328)) ++notNeeded;
  }
  EXPECT_EQ(refused, 4);    // the two edge blocks and the two pry-out blocks
  EXPECT_EQ(notNeeded, 1);  // only splitting, which this design does not check
  const auto* cone = c.findText("0,30");
  ASSERT_NE(cone, nullptr);  // the cone under the tension range, on its value line
  EXPECT_EQ(cone->x, 25);
}

TEST_F(ResultsModel, NoValidSizeListsNothingAndPointsToAllSizes) {
  auto w = calculated(4000);
  w.btn_gueltigClick();
  ASSERT_TRUE(w.lsbDuebelListe.empty());
  EXPECT_FALSE(w.ctl("PageControl1").enabled);
  ASSERT_EQ(w.Fehler_memo1.size(), 2u);
  EXPECT_EQ(w.Fehler_memo1[0], L(347));
  EXPECT_EQ(w.Fehler_memo1[1], L(348) + " " + L(349));
  fakes.messages.expectBoxes = true;
  EXPECT_FALSE(w.btDruckClick(true));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(windows.opened.empty());
}

TEST_F(ResultsModel, PrintButtonStoresTheSizeAndOpensThePreview) {
  auto w = calculated(40);
  ASSERT_FALSE(w.lsbDuebelListe.empty());
  EXPECT_TRUE(w.btDruckClick(true));
  EXPECT_EQ(S->druckDNr, w.selectedSize());
  ASSERT_EQ(windows.opened.size(), 1u);
  EXPECT_EQ(windows.opened[0], Window::frmPreview);
}

TEST_F(ResultsModel, PagesFollowTheKindsTheLoadsAndThePaginationFlags) {
  auto w = calculated(40);
  const int d = w.selectedSize();
  using P = uErgebnis::PageRef;
  // Tension only: input page, tension page, closing page.
  EXPECT_EQ(uErgebnis::p_Ausdruck(d), (std::vector<P>{{ReportPage::druckEingabedaten, d, 1},
                                                      {ReportPage::druckZug, d, 1},
                                                      {ReportPage::druckLetzteSeite, d, 0}}));
  // A shear page that leaves flagSeite2 gets its continuation.
  S->var_Vhsd[d][1] = 3;
  auto pages = uErgebnis::p_Ausdruck(d, [&](const P& p) {
    if (p.page == ReportPage::druckQuerzug) S->flagSeite2 = 1;
  });
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(pages[3].page, ReportPage::druckQuerzug2);
  S->druckLang = false;
  EXPECT_EQ(uErgebnis::p_Ausdruck(d).size(), 2u);
}

// The fatigue pages of the sequence by the page flags each page leaves (page 2 turns them from
// "printed on page 1" into "printed on page 2"): page 2 while an edge block or the group's
// pry-out is missing, page 3 while a pry-out block is missing, the edge's with it when neither
// page had room for it; nothing after page 1 without a cyclic shear range.
TEST_F(ResultsModel, FatiguePagesFollowTheFlagsTheirPagesLeave) {
  using P = uErgebnis::PageRef;
  using R = ReportPage;
  constexpr int d = 3;
  struct Flags {
    bool pryout1, pryout2, kante1, kante2;
  };
  struct Case {
    const char* what;
    double range;
    int edges;
    Flags page1, page2;
    std::vector<P> fatigue;  // the pages between the input page and the closing page
  } cases[] = {
      {"no cyclic shear range", 0, 1, {false, false, false, false}, {}, {{R::druckDynamikSeite1, d, 3}}},
      {"no edge, all on page 1", 2, 0, {true, false, false, false}, {}, {{R::druckDynamikSeite1, d, 3}}},
      {"no edge, the group's pry-out on page 2",
       2,
       0,
       {false, false, false, false},
       {true, false, false, false},
       {{R::druckDynamikSeite1, d, 3}, {R::druckDynamikSeite2, d, 3}}},
      {"an edge, all on page 1", 2, 1, {true, true, true, true}, {}, {{R::druckDynamikSeite1, d, 3}}},
      {"the edge's pry-out fits neither page",
       2,
       1,
       {true, false, true, false},
       {true, false, false, true},
       {{R::druckDynamikSeite1, d, 3}, {R::druckDynamikSeite2, d, 3}, {R::druckDynamikSeite3, d, 3, true}}},
      {"the edge's pry-out was on page 1",
       2,
       1,
       {true, true, true, false},
       {true, false, false, true},
       {{R::druckDynamikSeite1, d, 3}, {R::druckDynamikSeite2, d, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 1; k <= 10; ++k) S->var_kraftRechnen[k] = k == 3;
    S->druckLang = true;
    S->checkMehrfach = false;
    S->var_DuebelRechnen[d][3] = true;
    S->var_ShearLoads[3] = true;
    S->var_dVhEd[d][3] = c.range;
    S->RandTyp = c.edges;
    S->var_Schlecht_Rand[d][3] = c.edges ? 1 : 0;
    S->var_pryoutMom[d][3][1] = 1;
    auto set = [&](const Flags& f) {
      S->flagPryout1 = f.pryout1, S->flagPryout2 = f.pryout2;
      S->flagBetonkante1 = f.kante1, S->flagBetonkante2 = f.kante2;
    };
    const auto pages = uErgebnis::p_Ausdruck(d, [&](const P& p) {
      if (p.page == R::druckDynamikSeite1) set(c.page1);
      if (p.page == R::druckDynamikSeite2) set(c.page2);
    });
    std::vector<P> want{{R::druckEingabedaten, d, 3}};
    want.insert(want.end(), c.fatigue.begin(), c.fatigue.end());
    want.push_back({R::druckLetzteSeite, d, 0});
    EXPECT_EQ(pages, want);
  }
}

}  // namespace
}  // namespace qev::test
