// The fatigue pages: their place in the report, the blocks of page 1 with their heights and
// values, the height predictions of the deferrable blocks, which block goes to which page
// with the force-table columns that belong to it, and the page flags of one report.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "report/FatiguePages.h"
#include "report/PdfStandardFonts.h"
#include "report/Primitives.h"
#include "report/ReportFixture.h"
#include "report/ReportRun.h"
#include "state/LanguageTexts.h"

namespace qev::test {
namespace {

using uDruck_neu::Page;
using uDruck_neu::TextOp;

std::string L(int n) { return uSprache::getText(n); }

bool near(double a, double b) { return std::abs(a - b) < 1e-6; }
// A text of the page at exactly (x, y).
std::optional<TextOp> at(const Page& p, const std::string& text, double x, double y) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text && near(t.x, x) && near(t.y, y)) return t;
  return std::nullopt;
}
// A text of the page on line y, wherever its run put it.
std::optional<TextOp> onLine(const Page& p, const std::string& text, double y) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text && near(t.y, y)) return t;
  return std::nullopt;
}
bool has(const Page& p, const std::string& text) { return findText(p, text).has_value(); }
bool sameText(const Page& a, const Page& b) {
  const auto ta = textsOf(a), tb = textsOf(b);
  if (ta.size() != tb.size()) return false;
  for (size_t i = 0; i < ta.size(); ++i)
    if (ta[i].text != tb[i].text || ta[i].x != tb[i].x || ta[i].y != tb[i].y || ta[i].color != tb[i].color)
      return false;
  return true;
}
// The column headings of the force table (line 67), left to right, as "ΔN Ed,s" for a pair.
std::vector<std::string> tableColumns(const Page& p) {
  std::vector<std::string> out;
  const auto ts = textsOf(p);
  for (size_t i = 0; i + 2 < ts.size(); ++i)
    if (ts[i].text == "Δ" && near(ts[i].y, 67)) out.push_back(ts[i + 1].text + " " + ts[i + 2].text);
  return out;
}

// A fatigue design of the fatigue-rated type: cyclic tension 2..6 kN on four anchors over a
// static 10 kN, run through the fatigue checks of tension. The cyclic-shear results, which
// another part of the run fills, are set by the scenarios through the state.
class FatiguePages : public ReportTest {
 protected:
  static constexpr int F = 1, A = 3;
  void SetUp() override {
    ReportTest::SetUp();
    uDaten::getAnkerdaten(51000);
    S->nZyklen = 8;
    S->var_kraftRechnen[1] = false;
    for (int c = 1; c <= 6; ++c) S->var_Fd[2][c] = 0;
    S->var_Fd[2][1] = 10;
    S->var_kraftRechnen[2] = S->var_TensionLoads[2] = true;
    S->FEdmin[1] = 2;
    S->FEdmax[1] = 6;
    S->var_kraftRechnen[3] = S->var_TensionLoads[3] = true;
    for (int d = 1; d <= S->maxDuebelTyp; ++d) uCalculation::calcDynaDia(d);
    uCalculation::calcDyna();
    ASSERT_TRUE(S->var_DuebelRechnen[F][A]);
    ASSERT_GT(S->var_dNhEd[F][A], 0.0);
  }
  int anchors() const { return S->dbdub[S->dub_pic].recduebanz; }
  // Cyclic shear 0..3 kN on every anchor; with an edge the governing edge is 1 in direction 1,
  // so that "+" is edge 1 and "-" edge 4.
  void cyclicShear(bool edge) {
    S->var_ShearLoads[A] = true;
    S->var_dVhEd[F][A] = 3;
    S->var_VhElod[F][A] = 0;
    S->var_StatusVRks[F][A] = 0.2;
    S->var_VRds[F][A] = 15;
    S->var_maxDuebNrV[F][A] = 1;
    S->SchlechtStatusdVRkc[F] = 0.3;
    S->RandTyp = edge ? 1 : 0;
    S->var_Schlecht_Rand[F][A] = edge ? 1 : 0;
    S->var_massgRichtg[F][A][1] = 1;
    for (int i = 1; i <= 6; ++i) {
      S->var_dVEd[F][A][i] = 3;
      S->var_dVEdcp[F][A][i][0] = 0.5 + i;     // group pry-out: 1.50, 2.50, ...
      S->var_dVEdcp[F][A][i][1] = 10 + i;      // edge pry-out at edge 1
      S->var_dVEdcplus[F][A][i][1] = 20 + i;   // "+" edge 1
      S->var_dVEdcminus[F][A][i][4] = 30 + i;  // "-" edge 4
      S->var_dVEdcminus[F][A][i][1] = 99;      // never the "-" column
    }
  }
  // Tension blocks of known heights: cone and splitting with a negative utilisation, 28 mm each.
  void shortTensionBlocks() {
    S->var_StatusNRkc[F][A] = -1;
    S->var_StatusNRksp[F][A] = -1;
    S->var_NRksp[F][A] = 5;
    S->Gerissen = false;
  }
  // Prediction of the concrete edge block towards "+"/"-": c loaded levels, or none at the
  // governing level (33 mm).
  void edgeLevels(int fall, int loaded) {
    auto& V = fall == 1 ? S->var_V_cplus_sd : S->var_V_cminus_sd;
    auto& k = fall == 1 ? S->var_maxEbeneRandCplus : S->var_maxEbeneRandCminus;
    k[F][A][1][1] = 1;
    for (int level = 0; level <= 3; ++level) V[F][A][1][level][1] = level >= 1 && level <= loaded ? 2.0 : 0.0;
  }
  void useSixAnchors() {
    for (int d = 0; d <= 48; ++d)
      if (S->dbdub[d].recduebanz == 6) {
        S->dub_pic = d;
        return;
      }
    FAIL() << "no arrangement of six anchors";
  }
  std::vector<Page> print(const std::function<void()>& what) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    what();
    uDruck_neu::help_preview = nullptr;
    std::vector<Page> out = c.pages();
    if (out.size() > 1 && out.back().ops.empty()) out.pop_back();  // the sheet opened last
    return out;
  }
  // The fatigue pages of size DNr as the report's page sequence prints them.
  static void druckDynamik(int DNr) {
    uErgebnis::p_Ausdruck(DNr, [](const uErgebnis::PageRef& p) {
      if (p.Art == A && p.page != uErgebnis::ReportPage::druckEingabedaten) uDruck_neu::druckSeite(p);
    });
  }
  std::vector<Page> fatiguePages() {
    return print([] { druckDynamik(F); });
  }
  // One block from row 100 alone; its page and its end.
  std::pair<Page, int> block(int (*b)(int, int, int)) {
    int end = 0;
    const auto pages = print([&] { end = b(F, A, 100); });
    return {pages[0], end};
  }
};

TEST_F(FatiguePages, PageOneOfCyclicTensionHoldsTheTensionBlocksOneBelowTheOther) {
  const auto pages = fatiguePages();
  ASSERT_EQ(pages.size(), 1u);
  const Page& p = pages[0];
  EXPECT_TRUE(at(p, L(625), 20, 59));
  EXPECT_TRUE(at(p, S->Zulassung2, 20, 51) || S->Zulassung2.empty());
  // Four anchors: the blocks start at 43 + 32 + 16 = 91 mm; heights 20, 28, 20, 36.
  ASSERT_EQ(anchors(), 4);
  EXPECT_TRUE(at(p, L(161), 20, 95));
  EXPECT_TRUE(at(p, L(62) + " - " + L(73) + "    ", 30, 115));
  EXPECT_TRUE(at(p, L(162), 20, 143));
  EXPECT_TRUE(at(p, L(62) + " - " + L(595) + "  ", 30, 163));
  EXPECT_TRUE(at(p, L(62) + " - " + L(79) + "  ", 30, 199));
  EXPECT_FALSE(has(p, L(74)));  // no cyclic shear: no steel shear block
  // The table: the two tension pairs only, the cone's under the cracked concrete's label.
  EXPECT_EQ(tableColumns(p), (std::vector<std::string>{"N Ed,s", "N Ed,c"}));
  for (int i = 1; i <= 4; ++i) {
    const double y = 63 + 4 * (i + 2);
    EXPECT_TRUE(at(p, IntToStr(i), 20, y)) << i;
    EXPECT_TRUE(onLine(p, uDruck_neu::RoundFormatfloat(Fixed4(S->var_dNEd[F][A][i]), 2), y)) << i;
  }
  // The steel utilisation as the check stored it, and the total in per cent.
  EXPECT_TRUE(at(p, uDruck_neu::RoundFormatfloat(Fixed4(S->var_StatusNRks[F][A]), 2), 45, 126));
  const auto pct = at(p, uDruck_neu::RoundFormatfloat(Fixed4(S->status_dyn_stahl[F] * 100.0), 1) + "%", 160, 106);
  ASSERT_TRUE(pct);
  EXPECT_EQ(pct->color, S->status_dyn_stahl[F] > 1.0 ? uDruck_neu::red : uDruck_neu::darkGreen);
}

TEST_F(FatiguePages, FollowTheInputPageOfTheFatigueKindOnlyAndRepeatIdentically) {
  cyclicShear(true);
  shortTensionBlocks();
  edgeLevels(1, 1);
  edgeLevels(2, 1);
  auto count = [&](const std::vector<Page>& all) {
    int n = 0;
    for (const Page& p : all) n += has(p, L(625));
    return n;
  };
  const std::vector<Page> all = uDruck_neu::renderReport(F);
  EXPECT_EQ(count(all), 2);  // the edge blocks do not fit on page 1
  // A second report, even after marks left by another printout, gives the same pages.
  S->flagBetonkante1 = S->flagBetonkante2 = S->flagPryout1 = S->flagPryout2 = true;
  const std::vector<Page> again = uDruck_neu::renderReport(F);
  ASSERT_EQ(again.size(), all.size());
  for (size_t i = 0; i < all.size(); ++i) EXPECT_TRUE(sameText(all[i], again[i])) << i;
  struct Case {
    const char* what;
    std::function<void()> set;
  } without[] = {
      {"short printout", [this] { S->druckLang = false; }},
      {"multiple use", [this] { S->checkMehrfach = true; }},
      {"size not calculated", [this] { S->var_DuebelRechnen[F][A] = false; }},
  };
  for (const Case& c : without) {
    const DesignState saved = *S;
    c.set();
    EXPECT_EQ(count(uDruck_neu::renderReport(F)), 0) << c.what;
    *S = saved;
  }
}

TEST_F(FatiguePages, SizeSlotZeroPrintsNothing) {
  cyclicShear(true);
  uDruck_neu::ReportCanvas c;
  uDruck_neu::help_preview = &c;
  uDruck_neu::druckDynamikSeite1(0, A);
  uDruck_neu::druckDynamikSeite2(0, A);
  uDruck_neu::druckDynamikSeite3(0, A);
  druckDynamik(0);
  uDruck_neu::help_preview = nullptr;
  ASSERT_EQ(c.pages().size(), 1u);
  EXPECT_TRUE(c.pages()[0].ops.empty());
}

TEST_F(FatiguePages, PredictionsOfTheDeferrableBlocks) {
  cyclicShear(true);
  S->var_VmSd[F][A] = 0;
  // Pry-out: 33 mm without a pry-out action, else 41; at the edge by its governing level.
  EXPECT_EQ(uDruck_neu::checkPryout(F, A, 100, 1), 133);
  S->var_VmSdDyn[F][A][1][2] = 4;
  EXPECT_EQ(uDruck_neu::checkPryout(F, A, 100, 2), 133);
  S->var_pryoutMom[F][A][1] = 2;
  EXPECT_EQ(uDruck_neu::checkPryout(F, A, 100, 2), 141);
  S->var_VmSd[F][A] = 1;
  EXPECT_EQ(uDruck_neu::checkPryout(F, A, 100, 1), 141);
  // Concrete edge: with two loaded levels 25 + 4 + (5 + 8) + (5 + 8) + 8 = 63 mm.
  edgeLevels(1, 2);
  EXPECT_EQ(uDruck_neu::checkBetonkantenbruch(F, A, 100, 1), 163);
  edgeLevels(2, 3);
  EXPECT_EQ(uDruck_neu::checkBetonkantenbruch(F, A, 100, 2), 175);
  S->var_maxEbeneRandCminus[F][A][1][1] = 0;  // nothing at the governing level
  EXPECT_EQ(uDruck_neu::checkBetonkantenbruch(F, A, 100, 2), 133);
  // An edge or direction the state cannot hold never fits.
  for (auto set : {std::function<void()>([this] { S->var_Schlecht_Rand[F][A] = 0; }),
                   std::function<void()>([this] { S->var_Schlecht_Rand[F][A] = 7; }),
                   std::function<void()>([this] { S->var_massgRichtg[F][A][1] = 3; })}) {
    const DesignState saved = *S;
    set();
    EXPECT_GE(uDruck_neu::checkBetonkantenbruch(F, A, 0, 1), uDruck_neu::fatigueBottom);
    *S = saved;
  }
  S->var_Schlecht_Rand[F][A] = 9;
  EXPECT_GE(uDruck_neu::checkPryout(F, A, 0, 2), uDruck_neu::fatigueBottom);
}

// Without an edge the group's pry-out is the only deferrable block: it stays on page 1 when
// its predicted end lies above 284 mm and goes to page 2 when it is 284 or more.
TEST_F(FatiguePages, GroupPryoutWithoutAnEdgeByItsPredictedEnd) {
  struct Case {
    const char* what;
    bool six;
    double pryAction;
    int start;     // the blocks' first line
    bool onPage1;  // prediction 243 + 33 = 276, 243 + 41 = 284, 251 + 33 = 284
  } cases[] = {
      {"four anchors, ends at 276", false, 0, 91, true},
      {"four anchors with a pry-out action, ends at 284", false, 2, 91, false},
      {"six anchors, ends at 284", true, 0, 99, false},
  };
  for (const Case& c : cases) {
    const DesignState saved = *S;
    cyclicShear(false);
    shortTensionBlocks();
    if (c.six) useSixAnchors();
    S->var_VmSd[F][A] = c.pryAction;
    const auto pages = fatiguePages();
    EXPECT_TRUE(at(pages[0], L(161), 20, c.start + 4)) << c.what;
    // 20 + 28 + 28 + 20 + 28 + 28 mm of blocks above the pry-out block.
    EXPECT_TRUE(at(pages[0], L(62) + " - " + L(79) + "  ", 30, c.start + 124 + 4)) << c.what;
    EXPECT_EQ(S->flagPryout1, true) << c.what;  // printed on page 1 or on page 2
    ASSERT_EQ(pages.size(), c.onPage1 ? 1u : 2u) << c.what;
    const std::vector<std::string> shear = {"V Ed,s", "V Ed,cp"};
    std::vector<std::string> first = {"N Ed,s", "N Ed,c/sp", "V Ed,s"};
    if (c.onPage1) first.push_back("V Ed,cp");
    EXPECT_EQ(tableColumns(pages[0]), first) << c.what;
    if (!c.onPage1) {
      // Page 2: the pry-out pair alone, with the group's values of edge slot 0.
      EXPECT_EQ(tableColumns(pages[1]), (std::vector<std::string>{"V Ed,cp"})) << c.what;
      EXPECT_TRUE(onLine(pages[1], "1.50", 75)) << c.what;
      EXPECT_FALSE(has(pages[1], L(161))) << c.what;
    }
    for (const Page& p : pages) EXPECT_FALSE(has(p, "c+")) << c.what;
    *S = saved;
  }
}

// With an edge: the "+" block fits and is printed, the "-" block does not; the edge pry-out
// and the group pry-out follow on page 2, the "+" block is not repeated there.
TEST_F(FatiguePages, EdgeBlocksDeferredToPageTwoWithTheirColumns) {
  cyclicShear(true);
  shortTensionBlocks();
  edgeLevels(1, 0);  // "+": 33 mm, 243 + 33 = 276 fits
  edgeLevels(2, 1);  // "-": 51 mm, ends at 294 or more
  const auto pages = fatiguePages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(tableColumns(pages[0]), (std::vector<std::string>{"N Ed,s", "N Ed,c/sp", "V Ed,s", "V Ed,c+"}));
  EXPECT_EQ(tableColumns(pages[1]), (std::vector<std::string>{"V Ed,c-", "V Ed,cp", "V Ed,cp"}));
  EXPECT_TRUE(S->flagBetonkante2 && S->flagPryout2 && S->flagPryout1);
  EXPECT_FALSE(S->flagBetonkante1);  // page 2 did not print it again
  // Anchor 1 of page 2: "-" at edge 4 (31), edge pry-out at edge 1 (11), the group (1.5).
  for (const char* v : {"31.00", "11.00", "1.50"}) EXPECT_TRUE(onLine(pages[1], v, 75)) << v;
  EXPECT_TRUE(onLine(pages[0], "21.00", 75));
  EXPECT_FALSE(has(pages[1], "99.00"));

  // Nothing fits beside the tension blocks: every shear block of the edge goes to page 2,
  // and the group's pry-out with them although it would fit on page 1.
  edgeLevels(1, 1);  // 243 + 51 = 294
  const auto later = fatiguePages();
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(tableColumns(later[0]), (std::vector<std::string>{"N Ed,s", "N Ed,c/sp", "V Ed,s"}));
  EXPECT_EQ(tableColumns(later[1]), (std::vector<std::string>{"V Ed,c+", "V Ed,c-", "V Ed,cp", "V Ed,cp"}));
}

// Page 3: the group's pry-out while it is missing, and the edge's when page 2 had no room.
TEST_F(FatiguePages, PageThreeCarriesTheMissingPryoutBlocks) {
  cyclicShear(true);
  struct Case {
    bool groupMissing, edgeMissing;
    std::vector<std::string> anchor1;  // the table's values of anchor 1, left to right
  } cases[] = {
      {true, false, {"1.50", "0.00"}},
      {false, false, {}},
      {true, true, {"11.00", "0.00", "1.50", "0.00"}},
  };
  for (const Case& c : cases) {
    S->flagPryout1 = !c.groupMissing;
    const auto pages = print([&] { uDruck_neu::druckDynamikSeite3(F, A, c.edgeMissing); });
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(tableColumns(pages[0]).size(), c.anchor1.size() / 2) << c.groupMissing << c.edgeMissing;
    std::vector<std::string> row;
    for (const TextOp& t : textsOf(pages[0]))
      if (near(t.y, 75) && t.x > 30) row.push_back(t.text);
    EXPECT_EQ(row, c.anchor1) << c.groupMissing << c.edgeMissing;
    EXPECT_TRUE(at(pages[0], L(249), 20, 63));
  }
}

TEST_F(FatiguePages, SummaryBlocksFormulaAndNoticeForms) {
  S->var_StatusNRks[F][A] = 0.4;
  S->var_StatusVRks[F][A] = 0.3;
  S->alphaDynStahl[F] = 2;
  S->status_dyn_stahl[F] = 1.0004;
  auto [p, end] = block(uDruck_neu::druckStahlNachweisDyna);
  EXPECT_EQ(end, 120);
  // 1.0004 rounds to 100.0 % and is green, yet the sign is ">" (the value is above 1).
  const auto pct = at(p, "100.0%", 160, 115);
  ASSERT_TRUE(pct);
  EXPECT_EQ(pct->color, uDruck_neu::darkGreen);
  EXPECT_TRUE(at(p, ">", 140, 115));
  EXPECT_TRUE(onLine(p, "2.0", 113));  // the exponent α over each utilisation, raised 2 mm
  EXPECT_TRUE(onLine(p, "α", 108));
  S->var_StatusVRks[F][A] = 0;
  std::tie(p, end) = block(uDruck_neu::druckStahlNachweisDyna);
  EXPECT_FALSE(onLine(p, "α", 108));
  EXPECT_FALSE(onLine(p, "2.0", 113));
  S->var_StatusVRks[F][A] = -1;
  std::tie(p, end) = block(uDruck_neu::druckStahlNachweisDyna);
  EXPECT_EQ(end, 120);
  EXPECT_TRUE(at(p, L(938), 35, 110));
  EXPECT_FALSE(has(p, "%"));

  // Concrete: the MAX terms of splitting and of the edge, and "+" moved to 65 with splitting.
  S->SchlechtStatusdNRkc[F] = 0.5;
  S->SchlechtStatusdVRkc[F] = 0.25;
  S->status_dyn_beton[F] = 0.7;
  S->var_NRksp[F][A] = 0;
  S->RandTyp = 0;
  std::tie(p, end) = block(uDruck_neu::druckBetonNachweisDyna);
  EXPECT_EQ(end, 120);
  EXPECT_TRUE(at(p, "+", 55, 110));
  EXPECT_FALSE(has(p, "MAX ["));
  EXPECT_TRUE(onLine(p, "1.5", 113));  // the fixed exponent with the locale separator
  EXPECT_TRUE(at(p, "≤", 140, 115));
  S->var_NRksp[F][A] = 4;
  S->RandTyp = 2;
  std::tie(p, end) = block(uDruck_neu::druckBetonNachweisDyna);
  EXPECT_TRUE(at(p, "+", 65, 110));
  EXPECT_TRUE(at(p, "MAX [", 35, 110));
  EXPECT_TRUE(at(p, "MAX [", 70, 110));
  EXPECT_TRUE(at(p, "0.25", 70, 115));  // with an edge the governing concrete shear
}

TEST_F(FatiguePages, SteelBlocksOfTheMostLoadedAnchor) {
  S->var_StatusNRks[F][A] = 0.5;
  S->var_dNhEd[F][A] = 3;
  S->var_NhElod[F][A] = 0;
  S->var_NRds[F][A] = 20;
  S->gammadFN[F] = 1.0;
  S->var_maxDuebNrN[F][A] = 2;
  S->var_nZyklen_s[F] = 5;
  S->nZyklen = 8;
  auto [p, end] = block(uDruck_neu::druckAuslastungStahlZug);
  EXPECT_EQ(end, 128);
  EXPECT_TRUE(onLine(p, "Rd,s,0,n", 111));   // no lower load
  EXPECT_TRUE(onLine(p, "2", 108));          // the anchor, raised
  EXPECT_TRUE(onLine(p, "Rk,s,0,n'", 121));  // another cycle class than the design's: primed
  EXPECT_TRUE(onLine(p, uDruck_neu::RoundFormatfloat(Fixed4(S->dNRks0n[F][5]), 2) + " kN", 124));
  // A negative utilisation: ∞, the quotient of one cycle and the red note; still 28 mm.
  S->var_StatusNRks[F][A] = -1;
  S->var_NhElod[F][A] = 2;
  S->dNRks0n[F][0] = 30;
  S->gammaM_Nsfatn[F][0] = 1.5;
  std::tie(p, end) = block(uDruck_neu::druckAuslastungStahlZug);
  EXPECT_EQ(end, 128);
  EXPECT_TRUE(at(p, "∞", 45, 115));
  EXPECT_TRUE(onLine(p, "Rd,s,E,n", 111));
  EXPECT_TRUE(at(p, "20.00 kN", 50, 124));  // 30 / 1.5 = 20
  const auto note = at(p, L(937), 70, 124);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->color, uDruck_neu::red);
  // A zero partial factor gives no quotient but a dash.
  S->gammaM_Nsfatn[F][0] = 0;
  std::tie(p, end) = block(uDruck_neu::druckAuslastungStahlZug);
  EXPECT_TRUE(at(p, "-", 50, 124));

  // Shear: columns 18 mm apart, and with a lower shear of the other sign the five
  // parameters of the reversal curve from 117 mm.
  S->var_StatusVRks[F][A] = 0.2;
  S->var_VhElod[F][A] = -1;
  S->dVfix[F][0] = 4.5;
  std::tie(p, end) = block(uDruck_neu::druckAuslastungStahlQuer);
  EXPECT_EQ(end, 128);
  EXPECT_TRUE(at(p, L(62) + " - " + L(74) + "  ", 30, 104));
  EXPECT_TRUE(at(p, "V", 84, 120));
  EXPECT_TRUE(at(p, "4.50 kN", 117, 124));
  EXPECT_TRUE(at(p, "x", 177, 120));
  S->var_VhElod[F][A] = 0;
  std::tie(p, end) = block(uDruck_neu::druckAuslastungStahlQuer);
  EXPECT_FALSE(has(p, "4.50 kN"));
}

// A cyclic shear that reverses, through the fatigue design: Vx from -2 to 6 kN shared by the
// four anchors, each from -0.5 to 1.5 kN. The check takes the whole range 2.0 kN from its lower
// end -0.5 kN; the block shows that lower shear and, for the five parameters of a curve of
// load reversal, which the check does not use, a dash each, never a 0.00 kN that reads as one.
TEST_F(FatiguePages, SteelShearUnderReversalDashesTheParametersTheCheckDoesNotUse) {
  ASSERT_EQ(anchors(), 4);
  S->FEdmin[2] = -2;
  S->FEdmax[2] = 6;
  S->var_ShearLoads[A] = true;
  for (int d = 1; d <= S->maxDuebelTyp; ++d) uCalculation::calcDynaDia(d);
  uCalculation::calcDyna();
  ASSERT_NEAR(S->var_dVhEd[F][A], 2.0, 1e-9);
  ASSERT_NEAR(S->var_VhElod[F][A], -0.5, 1e-9);
  auto [p, end] = block(uDruck_neu::druckAuslastungStahlQuer);
  EXPECT_EQ(end, 128);
  EXPECT_TRUE(at(p, "-0.50 kN", 30, 124));
  const double xs[] = {117, 132, 147, 162, 177};
  for (double x : xs) EXPECT_TRUE(at(p, "-", x, 124)) << x;
  EXPECT_FALSE(has(p, "0.00 kN"));
  EXPECT_FALSE(has(p, "- kN"));
}

TEST_F(FatiguePages, ConeBlockValuesAgainstAHandCalculation) {
  S->var_StatusNRkc[F][A] = 0.27;
  S->var_NgSd[F][A] = 3;
  S->var_NgElod[F][A] = 2;
  S->var_NRkc[F][A] = 20;
  S->var_gammaMcz[F][A] = 1.8;
  S->var_NRdc[F][A] = 12.5;
  S->var_AcN[F][A] = 90000;
  S->var_A0cN[F][A] = 40000;
  S->var_nZyklen_c[F] = 8;
  S->nZyklen = 8;
  auto [p, end] = block(uDruck_neu::druckAuslastungBetonausbruch);
  EXPECT_EQ(end, 136);
  EXPECT_TRUE(at(p, "11.11", 95, 115));     // ΔN_Rd,c = 20 / 1.8 = 11.11
  EXPECT_TRUE(at(p, "22.50 kN", 70, 124));  // N_Rk,c = 12.5 · 1.8 = 22.50
  EXPECT_TRUE(at(p, "2.25", 125, 124));     // Ψ_A,c,N = 90000 / 40000 = 2.25
  EXPECT_TRUE(onLine(p, "Rd,c,E,n", 111));
  EXPECT_TRUE(onLine(p, "k,c,N,fat,n", 121));
  EXPECT_TRUE(at(p, "90000", 50, 132));  // both areas below 99999 mm²: in mm²
  // An area above 99999 mm² switches both to cm²; 150000 mm² = 1500 cm².
  S->var_AcN[F][A] = 150000;
  std::tie(p, end) = block(uDruck_neu::druckAuslastungBetonausbruch);
  EXPECT_TRUE(at(p, "1500", 50, 132));
  EXPECT_TRUE(at(p, "400", 70, 132));
  EXPECT_TRUE(onLine(p, " cm", 132));
  // A zero reference area or partial factor prints a dash, never inf or nan; negative: 28 mm.
  S->var_A0cN[F][A] = 0;
  S->var_gammaMcz[F][A] = 0;
  S->var_StatusNRkc[F][A] = -1;
  std::tie(p, end) = block(uDruck_neu::druckAuslastungBetonausbruch);
  EXPECT_EQ(end, 128);
  EXPECT_TRUE(at(p, "∞", 45, 115));
  EXPECT_TRUE(at(p, "-", 95, 115));
  for (const TextOp& t : textsOf(p))
    EXPECT_TRUE(t.text.find("inf") == std::string::npos && t.text.find("nan") == std::string::npos) << t.text;
}

TEST_F(FatiguePages, SplittingBlockInItsFourForms) {
  S->var_NRksp[F][A] = 10;
  S->var_gammaMspz[F][A] = 2;
  S->var_StatusNRksp[F][A] = 0.3;
  S->var_spaltBeding1[F][A] = true;
  S->var_spaltBeding2[F][A] = false;
  S->Gerissen = true;
  auto [p, end] = block(uDruck_neu::druckAuslastungSpalten);
  EXPECT_EQ(end, 130);  // reinforcement note
  EXPECT_TRUE(at(p, L(272), 40, 115));
  S->Gerissen = false;
  std::tie(p, end) = block(uDruck_neu::druckAuslastungSpalten);
  EXPECT_EQ(end, 136);
  EXPECT_TRUE(at(p, "5.00", 95, 115));  // 10 / 2
  S->var_StatusNRksp[F][A] = -1;
  std::tie(p, end) = block(uDruck_neu::druckAuslastungSpalten);
  EXPECT_EQ(end, 128);
  EXPECT_TRUE(at(p, "0.00", 95, 115));  // the denominator of a negative utilisation
  S->var_NRksp[F][A] = 0;
  for (int method : {1, 2}) {
    S->varCalcMeth = method;
    std::tie(p, end) = block(uDruck_neu::druckAuslastungSpalten);
    EXPECT_EQ(end, 129) << method;
    EXPECT_EQ(at(p, L(502) + ":", 85, 115).has_value(), method == 2) << method;
  }
}

// The pages of the fixture with cyclic shear as a PDF for looking at, when a folder is named.
TEST_F(FatiguePages, PdfOfThePagesForLookingAt) {
  const char* dir = std::getenv("QEV_FATIGUE_PDF_DIR");
  if (!dir) GTEST_SKIP() << "QEV_FATIGUE_PDF_DIR names no folder";
  cyclicShear(true);
  edgeLevels(1, 0);
  edgeLevels(2, 1);
  shortTensionBlocks();
  std::vector<Page> pages = print([] { druckDynamik(F); });
  S->RandTyp = 0;
  S->var_StatusNRkc[F][A] = 0.3;
  S->var_StatusNRksp[F][A] = 0.2;
  const auto plain = fatiguePages();
  pages.insert(pages.end(), plain.begin(), plain.end());
  std::ofstream(std::string(dir) + "/fatigue.pdf", std::ios::binary) << uDruck_neu::pdfWithStandardFonts(pages);
}

}  // namespace
}  // namespace qev::test
