// The edge check of a whole design run, with the rows the run keeps: where the front row gathers
// the shares of the anchors behind it, the results window must show the more unfavourable of
// the gathered row and the row under its own anchors' components. The checks called alone form
// every row afresh; only a run keeps them, so a reading lost on the way in or out of the kept
// rows shows here and nowhere else.
//
// Type 22000, four anchors (cells 1, 3, 7, 9) at (±100, ±100) on a 300 x 300 plate, uncracked
// C25/30 (fck = 25), member 1000 mm, one edge: cx2 = c1 to the right of the column x3. Design
// actions Vx = 1 kN, Vy = 3 kN, Mz = 0.6 kNm at the centre of the anchors (EN 1992-4, method 0).
//
// Distribution (rigid plate, round holes): the shear 1/4 each, Mz = 600 kN·mm over
// Ip = 4 · (100² + 100²) = 80000 mm² gives 0.0075 kN/mm times (−y, x):
//   front row (x = +100): cell 3 (y = +100): (0.25 − 0.75, 0.75 + 0.75) = (−0.5, 1.5)
//                         cell 9 (y = −100): (0.25 + 0.75, 0.75 + 0.75) = ( 1.0, 1.5)
//   behind (x = −100), the shear alone at the centre of the anchors: 0.25 in x each.
// Row 1 seen from cx2 (cells 3, 9; the row 200 mm long, its centre between them):
//   own:      N = max(−0.5, 0) + 1.0 = 1.0, P = 1.5 + 1.5 = 3, R = √10 = 3.162278,
//             M = 1.0 · 100, e_V = 100 mm                                            (7.48)
//   gathered: N = 0.25 + 1.25 = 1.5, P = 3, R = √11.25 = 3.354102,
//             M = (1.25 − 0.25) · 100 = 100, e_V = 66.6667 mm
//   ψα,V = √(R² / (N² + 0.25 P²)) (7.45): own √(10 / 3.25) = 1.754116, gathered √(11.25 / 4.5) = 1.581139
// The size the window opens with: the first that passes, M8 hef 35 (d_nom 8, l_f = h_ef = 35,
// γMc 1.5, k1 = 2.4 uncracked), ψs,V = ψh,V = ψre,V = 1 (no side edge, h = 1000).
//   α = 0.1 (l_f / c1)^0.5, β = 0.1 (d / c1)^0.2, V0Rk,c = 2.4 · 8^α · 35^β · √25 · c1^1.5 / 1000 (7.41)
// c1 = 60: α = 0.076376, β = 0.066833, 8^α = 1.172127, 35^β = 1.268218, c1^1.5 = 464.758
//   V0Rk,c = 2.4 · 1.172127 · 1.268218 · 5 · 464.758 / 1000 = 8.290423 kN
//   A_c,V = (90 + min(180, 200) + 90) · 90 = 32400, A0 = 4.5 · 60² = 16200: ratio 2        (7.40)
//   own:      ψec,V = 1 / (1 + 200/180) = 0.473684 (7.46), V_Rk,c = 8.290423 · 2 · 1.754116 ·
//             0.473684 = 13.776977, u = 3.162278 / (13.776977 / 1.5) = 0.344300 -- governs
//   gathered: ψec,V = 1 / (1 + 133.333/180) = 0.574468, V_Rk,c = 15.060611, u = 0.334060
// c1 = 100: α = 0.059161, β = 0.060342, 8^α = 1.130909, 35^β = 1.239287, c1^1.5 = 1000
//   V0Rk,c = 2.4 · 1.130909 · 1.239287 · 5 = 16.818241 kN
//   A_c,V = (150 + 200 + 150) · 150 = 75000, A0 = 45000: ratio 1.666667
//   gathered: ψec,V = 1 / (1 + 133.333/300) = 0.692308, V_Rk,c = 16.818241 · 1.666667 · 1.581139 ·
//             0.692308 = 30.683046, u = 3.354102 / (30.683046 / 1.5) = 0.163972 -- governs
//   own:      ψec,V = 1 / (1 + 200/300) = 0.6, V_Rk,c = 29.501145, u = 0.160788
// Under method 0 the rows still gather with the annular gap filled: the same values.
// Row 3 (cells 1, 7 at c1 + 200) and pry-out (0.0989) stay below row 1.
#include <algorithm>
#include <ostream>
#include <string>

#include "DesignRunFixture.h"

namespace qev::test {
namespace {

constexpr int A = 1;     // static
constexpr int Edge = 1;  // cx2

struct EdgeRunCase {
  const char* what;
  double c1;
  bool filledGap;
  double V0, R, ev, psiAlpha, psiEc, VRk, u;
};
void PrintTo(const EdgeRunCase& c, std::ostream* os) { *os << c.what; }

class EdgeReadingsRun : public RunTest, public ::testing::WithParamInterface<EdgeRunCase> {
 protected:
  // The design of the comment above at the edge distance c1.
  void design(double c1, bool filledGap) {
    S->varCalcMeth = 0;
    S->fckCyl = 25, S->fckCube = 30, S->Gerissen = false, S->hBauteil = 1000;
    S->cx1 = S->cy1 = S->cy2 = 0, S->cx2 = c1;
    S->RandRechts = true, S->RandLinks = S->RandOben = S->RandUnten = false;
    S->RandTyp = 1;
    S->boolRingspalt = filledGap;
    uSteuerung::setAchsabstaende();
    S->dex = S->dey = 0;
    loads(A, {0, 1, 3, 0, 0, 0.6});
  }
  // The road of the result button for a type of fixed depth: coordinates, transfer, the input
  // checks, then the design run.
  void pressResult() {
    uSteuerung::setDuebelKoordinaten();
    uQEV::calc_Einwirkungen();
    ASSERT_TRUE(uCalculation::via::Test_Alles());
    uCalculation::Calculation(1, false);
    ASSERT_FALSE(S->fehler_kraefte);
  }
  // The size the results window opens with: the first listed, the list holding the sizes that
  // passed (0 when none did).
  int shownSize() const {
    for (int d = 1; d <= std::min(S->maxDuebelTyp, 30); ++d)
      if (S->var_ShowDuebel[d] && S->lintraSize[d] && !S->Duebeltyp[d].empty()) return d;
    return 0;
  }
};

TEST_P(EdgeReadingsRun, TheResultsShowTheMoreUnfavourableOfTheGatheredAndTheOwnReading) {
  const EdgeRunCase& c = GetParam();
  design(c.c1, c.filledGap);
  ASSERT_NO_FATAL_FAILURE(pressResult());
  ASSERT_EQ(S->boolRingspalt, c.filledGap) << "the input checks kept the annular gap as set";
  const int D = shownSize();
  ASSERT_EQ(D, 1);
  ASSERT_EQ(S->Duebeltyp[D], "M8 hef 35");
  ASSERT_EQ(S->dnom[D], 8);
  ASSERT_EQ(S->wlf[D], 35);
  ASSERT_EQ(S->hef[D], 35);
  ASSERT_EQ(S->gammaMcq[D].toDouble(), 1.5);
  ASSERT_FALSE(S->propQuerlastverteilung) << "the rows of method 0 gather with the gap filled too";
  // The distribution the hand calculation rests on (anchors 2 and 4 on cells 3 and 9).
  EXPECT_NEAR(S->var_DuebelQi[D][A][2][1], -0.5, 1e-9);
  EXPECT_NEAR(S->var_DuebelQi[D][A][4][1], 1.0, 1e-9);
  EXPECT_NEAR(S->var_DuebelQi[D][A][4][2], 1.5, 1e-9);
  EXPECT_NEAR(S->var_DuebelQVi[D][A][1][1], 0.25, 1e-9);

  EXPECT_EQ(S->var_Schlecht_Rand[D][A], Edge);
  EXPECT_EQ(S->var_maxEbeneRand[D][A][Edge], 1);
  EXPECT_NEAR(S->var_V0Rkc[D][A][Edge][1], c.V0, 1e-5);
  // The governing reading's values, as the sheet and the report print them.
  EXPECT_NEAR(S->var_V_rel_sd[D][A][Edge][1], c.R, 1e-6);
  EXPECT_NEAR(S->var_ev_rel[D][A][Edge][1], c.ev, 1e-4);
  EXPECT_NEAR(S->var_Psi_AlphaV[D][A][Edge][1], c.psiAlpha, 1e-6);
  EXPECT_NEAR(S->var_Psi_ecV[D][A][Edge][1], c.psiEc, 1e-6);
  EXPECT_NEAR(S->var_VRkc[D][A][Edge][1], c.VRk, 1e-5);
  EXPECT_NEAR(S->var_StatusVRkc[D][A][Edge], c.u, 1e-6);
  // The shear box of the status overview: edge failure governs over pry-out.
  EXPECT_NEAR(S->var_SchlechtStatusQuer[D][A], c.u, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeReadingsRun,
                         ::testing::Values(EdgeRunCase{"c1_60_own_governs", 60, false, 8.290423, 3.162278, 100,
                                                       1.754116, 0.473684, 13.776977, 0.344300},
                                           EdgeRunCase{"c1_100_gathered_governs", 100, false, 16.818241, 3.354102,
                                                       200.0 / 3, 1.581139, 0.692308, 30.683046, 0.163972},
                                           EdgeRunCase{"c1_60_filled_gap_own_governs", 60, true, 8.290423, 3.162278,
                                                       100, 1.754116, 0.473684, 13.776977, 0.344300}),
                         [](const ::testing::TestParamInfo<EdgeRunCase>& i) { return std::string(i.param.what); });

}  // namespace
}  // namespace qev::test
