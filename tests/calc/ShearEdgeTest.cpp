// Concrete edge failure: hand-worked resistances and the choice of governing row and edge.
#include <cmath>
#include <optional>
#include <string>

#include "calc/CheckReuse.h"
#include "calc/Shear.h"
#include "calc/ShearFixture.h"

namespace qev::test {
namespace {
using namespace uCalcQuerzug;

constexpr double kTol = 1e-3;  // the hand values are worked to four significant digits or better

class EdgeTest : public ShearTest {};

TEST_F(EdgeTest, SingleAnchorNewerMethodMatchesHandValue) {
  // d 12, lf 96, c1 100, uncracked (k1 2.4), fck 25:
  // alpha = 0.1 sqrt(96/100) = 0.097980, beta = 0.1 (12/100)^0.2 = 0.065439
  // V0Rk,c = 2.4 * 12^0.097980 * 96^0.065439 * 5 * 100^1.5 / 1000
  //        = 2.4 * 1.27566 * 1.34810 * 5 * 1000 / 1000 = 20.637 kN
  // A/A0 = 1, psi_s = psi_h = psi_alpha = psi_ec = psi_re = 1: VRk,c = 20.637 kN
  // utilisation = 5 / (20.637 / 1.5) = 0.3634
  edgeAnchor();
  S.varCalcMeth = 0;
  S.cx2 = 100;
  anchors({1});
  force(1, 1, 5, 0);
  StatusBetonkantenbruch(D, 1);
  EXPECT_NEAR(S.var_V0Rkc[D][1][1][3], 20.637, kTol);
  EXPECT_NEAR(S.var_VRkc[D][1][1][3], 20.637, kTol);
  EXPECT_NEAR(S.var_StatusVRkc[D][1][1], 0.3634, 1e-4);
  EXPECT_EQ(S.var_maxEbeneRand[D][1][1], 3);  // the anchor's cell lies in the third row seen from cx2
  EXPECT_EQ(S.var_Schlecht_Rand[D][1], 1);
  EXPECT_EQ(S.var_beteiligteDuebel[D][1][1][3], "1");
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(S.var_StatusVRkc[D][1][r], 0.0) << "edge " << r << " does not exist";
}

TEST_F(EdgeTest, NarrowMemberReplacesC1) {
  // Side edges 80 and 120, h = 120, c1 = 100: both side edges present, max(80,120) = 120 <= 150
  // and h = 120 <= 150, so c1' = max(max(120,120)/1.5, min(300, 0)/3) = 80.
  // alpha = 0.1 sqrt(96/80) = 0.109545, beta = 0.1 (12/80)^0.2 = 0.068426
  // V0Rk,c = 2.4 * 12^alpha * 96^beta * 5 * 80^1.5 / 1000 = 15.405 kN
  // AcV = (min(120,80) + 0 + 0 + min(120,120)) * min(120,120) = 24000, A0 = 4.5 * 80^2 = 28800
  // psi_s = 0.7 + 0.3 * 80 / 120 = 0.9, psi_h = max(1, sqrt(120/120)) = 1
  // VRk,c = 15.405 * 24000/28800 * 0.9 = 11.554 kN; utilisation 5 / (11.554/1.5) = 0.6491
  edgeAnchor();
  S.varCalcMeth = 0;
  S.cx2 = 100;
  S.cy1 = 80;
  S.cy2 = 120;
  S.hBauteil = 120;
  S.RandTyp = 3;
  anchors({1});
  force(1, 1, 5, 0);
  Betonkantenbruch(D, 1, 1);
  EXPECT_TRUE(S.boolRandcstrich[D][1]);
  EXPECT_DOUBLE_EQ(S.Rand_c1[D][1][3], 80.0);
  EXPECT_NEAR(S.var_V0Rkc[D][1][1][3], 15.405, kTol);
  EXPECT_DOUBLE_EQ(S.var_AcV[D][1][1][3], 24000.0);
  EXPECT_DOUBLE_EQ(S.var_A0cV[D][1][1][3], 28800.0);
  EXPECT_NEAR(S.var_Psi_sV[D][1][1][3], 0.9, 1e-9);
  EXPECT_NEAR(S.var_VRkc[D][1][1][3], 11.554, kTol);
  EXPECT_NEAR(S.var_V_rel_sd[D][1][1][3] / (S.var_VRkc[D][1][1][3] / 1.5), 0.6491, 1e-4);
}

TEST_F(EdgeTest, NarrowMemberNeedsBothSideEdges) {
  edgeAnchor();
  S.cx2 = 100;
  S.cy1 = 80;
  S.hBauteil = 120;
  anchors({1});
  force(1, 1, 5, 0);
  Betonkantenbruch(D, 1, 1);
  EXPECT_FALSE(S.boolRandcstrich[D][1]);
  EXPECT_DOUBLE_EQ(S.Rand_c1[D][1][3], 100.0);
}

TEST_F(EdgeTest, LoadParallelToEdgeOlderGuideline) {
  // Older guideline, fck,cube 30: V0Rk,c = 2.4 * 12^0.097980 * 96^0.065439 * sqrt(30) = 22.606 kN;
  // the load is parallel to the edge cx2 (alpha = 90 deg): psi_alpha = 1/sqrt(0 + (0.4 * 1)^2) = 2.5;
  // VRk,c = 22.606 * 2.5 = 56.515 kN; utilisation 5 / (56.515 / 1.5) = 0.1327.
  edgeAnchor();
  S.varCalcMeth = 2;
  S.cx2 = 100;
  anchors({1});
  force(1, 1, 0, 5);
  Betonkantenbruch(D, 1, 1);
  EXPECT_NEAR(S.var_alphaV_rel[D][1][1][3], 3.14159265358979 / 2, 1e-12);
  EXPECT_NEAR(S.var_Psi_AlphaV[D][1][1][3], 2.5, 1e-9);
  EXPECT_NEAR(S.var_VRkc[D][1][1][3], 56.515, kTol);
  StatusBetonkantenbruch(D, 1);
  EXPECT_NEAR(S.var_StatusVRkc[D][1][1], 0.1327, 1e-4);
}

TEST_F(EdgeTest, ParallelLoadNewerMethodDoublesResistance) {
  edgeAnchor();
  S.varCalcMeth = 0;
  S.cx2 = 100;
  anchors({1});
  force(1, 1, 0, 5);
  Betonkantenbruch(D, 1, 1);
  EXPECT_NEAR(S.var_Psi_AlphaV[D][1][1][3], 2.0, 1e-9);  // factor 0.5 under EN 1992-4
}

// l_f is the product's wlf capped as the design code caps it; the product value stays.
struct LfCase {
  int meth;
  double dnom, wlf, c1, lf, V0;  // lf and V0Rk,c worked by hand
};
class EdgeLength : public EdgeTest, public ::testing::WithParamInterface<LfCase> {};

TEST_P(EdgeLength, CappedEffectiveLengthEntersTheResistance) {
  const LfCase& c = GetParam();
  edgeAnchor();
  S.varCalcMeth = c.meth;
  S.dnom[D] = S.dA[D] = c.dnom;
  S.wlf[D] = S.hef[D] = c.wlf;
  S.cx2 = c.c1;
  anchors({1});
  force(1, 1, 5, 0);
  EXPECT_DOUBLE_EQ(effectiveLength(D), c.lf);
  Betonkantenbruch(D, 1, 1);
  if (c.V0 > 0) {
    EXPECT_NEAR(S.var_V0Rkc[D][1][1][3], c.V0, kTol);
  }
  EXPECT_EQ(S.wlf[D], c.wlf);
}

// Uncracked (k1 2.4); EN 1992-4 with fck 25, the older guideline with fck,cube 30.
// V0Rk,c = k1 · d^a · lf^b · sqrt(fck) · c1^1.5 / 1000, a = 0.1 sqrt(lf/c1), b = 0.1 (d/c1)^0.2.
INSTANTIATE_TEST_SUITE_P(Cases, EdgeLength,
                         ::testing::Values(
                             // M12, h_ef 165, EN 1992-4: lf = min(165, 12·12 = 144) = 144; c1 100:
                             // a = 0.1 sqrt(1.44) = 0.12, b = 0.065439; 12^0.12 = 1.347416, 144^0.065439 = 1.384334
                             // V0 = 2.4 · 1.347416 · 1.384334 · 5 · 1000 / 1000 = 22.383 kN
                             // (uncapped, lf 165: 2.4 · 1.376016 · 1.396721 · 5 = 23.063 kN, 3.0 % more)
                             LfCase{0, 12, 165, 100, 144, 22.383},
                             // The same size under the older guideline: lf = min(165, 8·12 = 96) = 96;
                             // V0 = 2.4 · 1.275668 · 1.348086 · sqrt(30) = 22.606 kN
                             LfCase{2, 12, 165, 100, 96, 22.606},
                             // Below the cap: lf = h_ef = 120; a = 0.109545, 12^a = 1.312860, 120^b = 1.367916,
                             // V0 = 2.4 · 1.312860 · 1.367916 · 5 = 21.551 kN
                             LfCase{0, 12, 120, 100, 120, 21.551},
                             // d_nom 30 > 24, EN 1992-4: lf = min(400, max(240, 300)) = 300; c1 200:
                             // a = 0.1 sqrt(1.5) = 0.122474, b = 0.1 (0.15)^0.2 = 0.068426;
                             // 30^a = 1.516735, 300^b = 1.477401; V0 = 2.4 · 1.516735 · 1.477401 · 5 · 200^1.5 / 1000
                             //   = 26.8906 · 2828.427 / 1000 = 76.056 kN
                             LfCase{0, 30, 400, 200, 300, 76.056},
                             // d_nom 30, older guideline: lf = min(400, 240) = 240; a = 0.109545, 30^a = 1.451478,
                             // 240^b = 1.455014; V0 = 2.4 · 1.451478 · 1.455014 · sqrt(30) · 2.828427 = 78.523 kN
                             LfCase{2, 30, 400, 200, 240, 78.523},
                             // The bounds of the two caps of EN 1992-4: 12·24 = 288 at 24 mm, max(8·25, 300) at 25 mm.
                             LfCase{0, 24, 400, 200, 288, 0}, LfCase{1, 25, 400, 200, 300, 0}));

struct SkipCase {
  int meth;
  double cx2;
  bool verified;
};
class EdgeSkip : public EdgeTest, public ::testing::WithParamInterface<SkipCase> {};
TEST_P(EdgeSkip, FarEdgeIsSkippedOnlyUnderOlderGuideline) {
  // 10 hef = 960 > 60 d = 720: under the older guideline an edge at 960 mm has no influence.
  const SkipCase c = GetParam();
  edgeAnchor();
  S.varCalcMeth = c.meth;
  S.cx2 = c.cx2;
  anchors({1});
  force(1, 1, 5, 0);
  StatusBetonkantenbruch(D, 1);
  EXPECT_EQ(S.var_VRkc[D][1][1][3] > 0, c.verified);
  EXPECT_EQ(S.var_StatusVRkc[D][1][1] > 0, c.verified);
}
INSTANTIATE_TEST_SUITE_P(Cases, EdgeSkip,
                         ::testing::Values(SkipCase{2, 960, false}, SkipCase{2, 959.9, true}, SkipCase{0, 960, true},
                                           SkipCase{0, 0, false}, SkipCase{2, 0, false}));

TEST_F(EdgeTest, FireKindsUseFixedStrength) {
  // R30: 0.25 * k1 with sqrt(20) (newer) or sqrt(25) (older), whatever the class; gamma 1.0.
  // k1 is 1.7 for every kind above 4, cracked or not.
  edgeAnchor();
  S.cx2 = 100;
  S.fckCyl = 50;
  S.fckCube = 60;
  anchors({1});
  force(7, 1, 5, 0);
  S.varCalcMeth = 0;
  Betonkantenbruch(D, 7, 1);
  // 0.25 * 1.7 * 1.27566 * 1.34810 * sqrt(20) * 1000 / 1000 = 3.2686
  EXPECT_NEAR(S.var_V0Rkc[D][7][1][3], 3.2686, 1e-3);
  EXPECT_DOUBLE_EQ(S.var_gammaMcq[D][7], 1.0);
  S.varCalcMeth = 2;
  Betonkantenbruch(D, 7, 1);
  // 0.25 * 1.7 * 1.27566 * 1.34810 * 5 = 3.6544
  EXPECT_NEAR(S.var_V0Rkc[D][7][1][3], 3.6544, 1e-3);
  Betonkantenbruch(D, 10, 1);  // R120: 0.2 * k1
  EXPECT_NEAR(S.var_V0Rkc[D][10][1][3], 3.6544 * 0.8, 1e-3);
}

TEST_F(EdgeTest, SeismicAndNuclearVariants) {
  // Seismic: k1 = 1.7 (uncracked or not) and the seismic factors; nuclear-plant set: x 0.75.
  edgeAnchor();
  S.varCalcMeth = 0;
  S.cx2 = 100;
  anchors({1});
  force(4, 1, 5, 0);
  force(5, 1, 5, 0);
  Betonkantenbruch(D, 4, 1);
  EXPECT_NEAR(S.var_V0Rkc[D][4][1][3], 20.6365 * 0.75, 1e-3);
  S.alSeisVc[D] = 0.85;
  S.alphaGapV = 0.5;
  S.redFactDelVseis[D][5] = 0.8;
  Betonkantenbruch(D, 5, 1);
  EXPECT_NEAR(S.var_V0Rkc[D][5][1][3], 20.6365 * 1.7 / 2.4, 1e-3);
  EXPECT_NEAR(S.var_VRkc[D][5][1][3], 20.6365 * 1.7 / 2.4 * 0.85 * 0.5 * 0.8, 1e-3);
}

TEST_F(EdgeTest, FatigueFactorEntersTheUtilisationOnly) {
  edgeAnchor();
  S.cx2 = 100;
  anchors({1});
  force(3, 1, 5, 0);
  S.nZyklen = 2;
  S.nfatV[D][2] = 0.5;
  StatusBetonkantenbruch(D, 3);
  EXPECT_NEAR(S.var_VRkc[D][3][1][3], 20.6365, 1e-3);  // no fatigue factor in the stored resistance
}

TEST_F(EdgeTest, EqualRowsAndEdgesLaterOneGoverns) {
  // One anchor in the middle cell, edges at 100 on both x sides: the same utilisation on
  // both; the later edge (3 = cx1) wins. Rows: the anchor is in row 2 from either side.
  edgeAnchor();
  S.cx1 = 100;
  S.cx2 = 100;
  anchors({5});
  force(1, 1, 5, 0);  // towards cx2 ...
  StatusBetonkantenbruch(D, 1);
  EXPECT_GT(S.var_StatusVRkc[D][1][1], 0);
  EXPECT_EQ(S.var_StatusVRkc[D][1][3], 0);  // ... and away from cx1
  force(1, 1, 0, 5);                        // parallel to both
  StatusBetonkantenbruch(D, 1);
  EXPECT_DOUBLE_EQ(S.var_StatusVRkc[D][1][1], S.var_StatusVRkc[D][1][3]);
  EXPECT_EQ(S.var_Schlecht_Rand[D][1], 3);
  EXPECT_EQ(S.var_maxEbeneRand[D][1][1], 2);
}

// A row of anchors next to the edge under torsion: anchors 2, 4, 6 on cells 3, 6, 9 of a
// six-anchor group, cx2 = 84 mm, rows at y = +225, 0, -225 about the row centre. Components
// towards the edge 0 (-1.15 points away), 0.09 and 1.33 kN; parallel 2.68 kN each.
//   M = -(0 * 225 + 0.09 * 0 + 1.33 * (-225)) = 299.25 kNmm, V_n = 0 + 0.09 + 1.33 = 1.42 kN
//   e_V = M / V_n = 299.25 / 1.42 = 210.74 mm (EN 1992-4 (7.48), along the edge)
//   psi_ec,V = 1 / (1 + 2 * 210.74 / (3 * 84)) = 1 / 2.67254 = 0.37418
//   (dividing by the resultant sqrt(1.42^2 + 8.04^2) = 8.16444 gives 36.65 mm and 0.77466)
// d 12, l_f 96, uncracked C25/30: alpha = 0.1 sqrt(96/84) = 0.106904, beta = 0.1 (12/84)^0.2
//   = 0.067761; V0_Rk,c = 2.4 * 1.304275 * 1.362451 * 5 * 84^1.5 / 1000 = 16.4169 kN
// A_c,V = (126 + 225 + 225 + 126) * 126 = 88452, A0_c,V = 4.5 * 84^2 = 31752, ratio 2.785714
// Inclined: alpha_V = atan(8.04 / 1.42) = 1.395982, psi_alpha = 1 / sqrt(cos^2 + 0.25 sin^2)
//   = 1.914994; V_Rk,c = 16.4169 * 2.785714 * 1.914994 * 0.37418 = 32.7696 kN,
//   utilisation 8.16444 / (32.7696 / 1.5) = 0.37372 (with 36.65 mm it would be 0.18052).
// Normal (no parallel part): psi_alpha = 1, V_Rk,c = 16.4169 * 2.785714 * 0.37418 = 17.1121 kN,
//   utilisation 1.42 / (17.1121 / 1.5) = 0.12447 -- the same by either divisor.
// The older guideline measures e_V alike; its angle factor 0.4 gives psi_alpha =
//   1 / sqrt(0.030249 + 0.16 * 0.969751) = 2.322381.
TEST_F(EdgeTest, EccentricityIsMeasuredAlongTheEdge) {
  struct Case {
    int meth, art;
    double parallel, ev, psiEc, psiAlpha, u;  // u < 0: not compared (other factors of the kind)
  } cases[] = {{0, 1, 2.68, 210.7394, 0.374177, 1.914994, 0.37372},
               {0, 1, 0.0, 210.7394, 0.374177, 1.0, 0.12447},
               {0, 5, 2.68, 210.7394, 0.374177, 1.914994, -1},
               {0, 7, 2.68, 210.7394, 0.374177, 1.914994, -1},
               {2, 1, 2.68, 210.7394, 0.374177, 2.322381, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("method " + std::to_string(c.meth) + ", kind " + std::to_string(c.art) + ", parallel " +
                 std::to_string(c.parallel));
    edgeAnchor();
    S.varCalcMeth = c.meth;
    S.cx2 = 84;
    S.x = 300, S.lx1 = 50, S.sx1 = S.sx2 = 100;
    S.y = 550, S.ly1 = 50, S.sy1 = S.sy2 = 225;
    S.alSeisVc[D] = S.alphaGapV = S.redFactDelVseis[D][5] = 1.0;
    anchors({1, 3, 4, 6, 7, 9});
    const double towards[] = {-1.15, 0.09, 1.33};  // raster rows y1, y2, y3
    for (int k = 1; k <= 6; ++k) force(c.art, k, towards[(k - 1) / 2], c.parallel, 0, c.parallel);
    StatusBetonkantenbruch(D, c.art);
    EXPECT_EQ(S.var_Schlecht_Rand[D][c.art], 1);
    EXPECT_EQ(S.var_maxEbeneRand[D][c.art][1], 1);
    EXPECT_EQ(S.var_beteiligteDuebel[D][c.art][1][1], "2,4,6");
    EXPECT_NEAR(S.var_ev_rel[D][c.art][1][1], c.ev, 5e-5);
    EXPECT_NEAR(S.var_Psi_ecV[D][c.art][1][1], c.psiEc, 5e-7);
    EXPECT_NEAR(S.var_Psi_AlphaV[D][c.art][1][1], c.psiAlpha, 5e-7);
    if (c.meth == 0 && c.art == 1) {
      EXPECT_NEAR(S.var_V0Rkc[D][1][1][1], 16.4169, 5e-5);
    }
    if (c.u >= 0) {
      EXPECT_NEAR(S.var_StatusVRkc[D][c.art][1], c.u, 5e-5);
    }
  }
}

// A shear pointing away from the edge cx2 with a torsion that pushes one front anchor towards
// it: a filled annular gap under method 0, whose edge rows still gather the anchors behind.
// Four anchors on a 100 x 100 square (cells 2, 3, 5, 6), shear (-2, 0) kN and torsion
// 400 kNmm: polar moment 4 * (50^2 + 50^2) = 20000 mm^2, torsion share 400 / 20000 = 0.02 kN/mm
// times (-y, x), so cell 3 (50, 50) takes (-1.5, 1), cell 6 (50, -50) (0.5, 1), cell 2
// (-50, 50) (-1.5, -1), cell 5 (-50, -50) (0.5, -1); the shear alone -0.5 in x each.
// Row 1 (cells 3 and 6) at c1 = 100: cell 3 takes max(-1.5, 0) + max(-0.5, 0) = 0, cell 6
// 0.5 + max(-0.5, 0) = 0.5; parallel 1 + 1 = 2. (Adding first and cutting the sum gave
// -1.5 - 0.5 -> 0 and 0.5 - 0.5 = 0: the row kept only its parallel load.)
//   V = sqrt(0.5^2 + 2^2) = 2.06155 kN, alpha_V = atan(2 / 0.5), cos^2 = 1/17, sin^2 = 16/17,
//   psi_alpha,V = 1 / sqrt(1/17 + 0.25 * 16/17) = sqrt(3.4) = 1.843909            (7.45)
//   e_V = M / V_normal = 0.5 * 50 / 0.5 = 50 mm about the row's centre,
//   psi_ec,V = 1 / (1 + 2 * 50 / (3 * 100)) = 0.75                                  (7.46)
//   A_c,V = (150 + min(300, 100) + 0 + 150) * min(150, 1000) = 60000, A0 = 4.5 * 100^2 = 45000
//   V0 = 20.6365 kN (d 12, l_f 96, c1 100, k1 2.4, fck 25, as above)            (7.41)-(7.43)
//   V_Rk,c = 20.6365 * 60000/45000 * 1.843909 * 0.75 = 38.0519 kN                   (7.40)
//   utilisation 2.06155 / (38.0519 / 1.5) = 0.081266 (it was 2 / (55.03 / 1.5) = 0.05451).
TEST_F(EdgeTest, ASharePointingAwayNeverCancelsAFrontAnchorsLoadTowardsTheEdge) {
  struct Case {
    int meth, art;
    double u;  // < 0: not compared (other factors of the method or kind)
  } cases[] = {{0, 1, 0.081266}, {0, 5, -1}, {0, 7, -1}, {2, 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("method " + std::to_string(c.meth) + ", kind " + std::to_string(c.art));
    edgeAnchor();
    S.varCalcMeth = c.meth;
    S.boolRingspalt = true;
    S.cx2 = 100;
    S.x = 300, S.lx1 = 50, S.sx1 = S.sx2 = 100;
    S.y = 300, S.ly1 = 100, S.sy1 = 100, S.sy2 = 0;
    S.alSeisVc[D] = S.alphaGapV = S.redFactDelVseis[D][5] = 1.0;
    anchors({2, 3, 5, 6});
    force(c.art, 1, -1.5, -1, -0.5, 0);
    force(c.art, 2, -1.5, 1, -0.5, 0);
    force(c.art, 3, 0.5, -1, -0.5, 0);
    force(c.art, 4, 0.5, 1, -0.5, 0);
    StatusBetonkantenbruch(D, c.art);
    EXPECT_EQ(S.var_maxEbeneRand[D][c.art][1], 1);
    EXPECT_NEAR(S.var_V_rel_sd[D][c.art][1][1], 2.061553, 5e-6);
    EXPECT_NEAR(S.var_ev_rel[D][c.art][1][1], 50.0, 1e-9);
    EXPECT_NEAR(S.var_Psi_ecV[D][c.art][1][1], 0.75, 1e-9);
    if (c.meth == 0) {
      EXPECT_NEAR(S.var_Psi_AlphaV[D][c.art][1][1], 1.843909, 5e-7);
    }
    if (c.u >= 0) {
      EXPECT_NEAR(S.var_VRkc[D][c.art][1][1], 38.0519, 5e-4);
      EXPECT_NEAR(S.var_StatusVRkc[D][c.art][1], c.u, 5e-6);
    }
  }
}

// Gathering can pull e_V towards the row's centre: the row is verified gathered and under its
// own anchors' components, and the more unfavourable governs. Cells 2, 3, 5, 6, the lines
// 200 mm apart (row 1: cell 3 at +100, cell 6 at -100 along the edge cx2); cell 6 takes
// 1 kN towards the edge, cell 3 nothing, cell 2 behind cell 3 0.5 kN.
//   Own:      V = 1,   M = 1 * 100 = 100,             e_V = 100 mm
//   Gathered: V = 1.5, M = 100 - 0.5 * 100 = 50,      e_V = 33.333 mm
//   A_c,V = (1.5 c1 + min(3 c1, 200) + 1.5 c1) * 1.5 c1, A0 = 4.5 c1^2, psi_alpha,V = 1.
// c1 = 60: V0 = 2.4 * 12^0.126491 * 96^0.072478 * 5 * 60^1.5 / 1000 = 10.6313 kN,
//   A_c,V / A0 = 32400 / 16200 = 2;
//   own: psi_ec,V = 1 / (1 + 200/180) = 0.473684, V_Rk,c = 10.6313 * 2 * 0.473684 = 10.0718,
//        u = 1 / (10.0718 / 1.5) = 0.148931 -- governs;
//   gathered: psi_ec,V = 1 / (1 + 66.667/180) = 0.729730, V_Rk,c = 15.5160, u = 1.5 / 10.3440 = 0.145012.
// c1 = 100: V0 = 20.6365 kN, A_c,V / A0 = 75000 / 45000 = 1.666667;
//   gathered: psi_ec,V = 1 / (1 + 66.667/300) = 0.818182, u = 1.5 * 1.5 / (20.6365 * 1.666667 * 0.818182)
//        = 0.079955 -- governs;
//   own: psi_ec,V = 1 / (1 + 200/300) = 0.6, u = 1.5 / (20.6365 * 1.666667 * 0.6) = 0.072687.
TEST_F(EdgeTest, TheMoreUnfavourableOfTheGatheredRowAndTheRowUnderItsOwnLoadGoverns) {
  struct Case {
    double c1, V, ev, u;
  } cases[] = {{60, 1.0, 100.0, 0.148931}, {100, 1.5, 100.0 / 3, 0.079955}};
  for (const Case& c : cases) {
    SCOPED_TRACE("c1 " + std::to_string(c.c1));
    edgeAnchor();
    S.varCalcMeth = 0;
    S.cx2 = c.c1;
    S.x = 300, S.lx1 = 50, S.sx1 = S.sx2 = 100;
    S.y = 400, S.ly1 = 100, S.sy1 = 200, S.sy2 = 0;
    anchors({2, 3, 5, 6});
    force(1, 1, 0.5, 0);
    force(1, 2, 0, 0);
    force(1, 3, 0, 0);
    force(1, 4, 1.0, 0);
    StatusBetonkantenbruch(D, 1);
    EXPECT_EQ(S.var_maxEbeneRand[D][1][1], 1);
    EXPECT_NEAR(S.var_V_rel_sd[D][1][1][1], c.V, 1e-9);
    EXPECT_NEAR(S.var_ev_rel[D][1][1][1], c.ev, 1e-9);
    EXPECT_NEAR(S.var_StatusVRkc[D][1][1], c.u, 5e-6);
  }
}

// Parallel components of both signs along the row: load set 1 folds the positive one, set 2 the
// negative one (f |V_par| towards the edge on the same cell, f = 0.5, older guideline 0.4), and
// each set is read gathered and under the row's own anchors' components. Cells 2, 3, 5, 6 as
// above, c1 = 60: cell 3 (+100 along the edge) parallel +0.4, nothing towards the edge; cell 6
// (-100) 0.5 towards the edge, parallel -1; cell 2 behind cell 3 0.5 towards it. (The rigid
// plate gives the anchors of a row one parallel component, so no design run meets this case.)
//   u = R / (V_Rk,c / 1.5), V_Rk,c = V0 * 2 * psi_alpha,V * psi_ec,V (A_c,V / A0 = 32400 / 16200);
//   psi_alpha,V = sqrt(R^2 / (N^2 + (f P)^2)) (7.45), psi_ec,V = 1 / (1 + 2 e_V / 180) (7.46).
// Method 0, V0 = 10.6313 kN (as above), set 2 folds cell 6: 0.5 + 0.5 * 1 = 1.0; set 1 cell 3: 0.2.
//   set 2 own:      N = 1.0, P = 0.4, e_V = 100, R = sqrt(1.16) = 1.077033,
//                   psi_alpha = sqrt(1.16 / 1.04) = 1.056118, psi_ec = 0.473684,
//                   V_Rk,c = 10.6313 * 2 * 1.056118 * 0.473684 = 10.6370, u = 0.151881 -- governs
//   set 2 gathered: N = 1.5, e_V = (1.0 - 0.5) * 100 / 1.5 = 33.333, R = 1.552417, u = 0.146296
//   set 1 own:      N = 0.7, P = -1, e_V = 42.857, R = 1.220656, u = 0.089585
//   set 1 gathered: N = 1.2, e_V = 16.667, R = 1.562050, u = 0.108694
// Older guideline (method 2), fck,cube 30: V0 = 10.6313 * sqrt(30/25) = 11.6460 kN, l_f =
// min(96, 8 * 12) = 96; set 2 folds cell 6: 0.5 + 0.4 = 0.9, set 1 cell 3: 0.16.
//   set 2 own:      N = 0.9, P = 0.4, e_V = 100, R = sqrt(0.97) = 0.984886,
//                   psi_alpha = sqrt(0.97 / (0.81 + 0.0256)) = 1.077424, psi_ec = 0.473684,
//                   V_Rk,c = 11.6460 * 2 * 1.077424 * 0.473684 = 11.8873, u = 0.124278 -- governs
//   set 2 gathered: N = 1.4, e_V = 0.4 * 100 / 1.4 = 28.571, u = 0.119555; set 1: 0.078149, 0.091131.
// Under method 0 and the older guideline the rows gather with the annular gap filled as well,
// and a design run keeps its rows: each case alone and within a reuse scope.
TEST_F(EdgeTest, TheOwnReadingOfTheSecondLoadSetGovernsWhereItIsTheMoreUnfavourable) {
  struct Case {
    int meth;
    bool filledGap;
    double N, ev, alpha, psiAlpha, u;
  } cases[] = {{0, false, 1.0, 100.0, 0.380506, 1.056118, 0.151881},
               {0, true, 1.0, 100.0, 0.380506, 1.056118, 0.151881},
               {2, true, 0.9, 100.0, 0.418224, 1.077424, 0.124278}};
  for (const Case& c : cases)
    for (bool kept : {false, true}) {
      SCOPED_TRACE("method " + std::to_string(c.meth) + (c.filledGap ? ", gap filled" : "") +
                   (kept ? ", rows kept" : ""));
      edgeAnchor();
      S.varCalcMeth = c.meth;
      S.boolRingspalt = c.filledGap;
      S.cx2 = 60;
      S.x = 300, S.lx1 = 50, S.sx1 = S.sx2 = 100;
      S.y = 400, S.ly1 = 100, S.sy1 = 200, S.sy2 = 0;
      anchors({2, 3, 5, 6});
      force(1, 1, 0.5, 0);
      force(1, 2, 0, 0.4);
      force(1, 3, 0, 0);
      force(1, 4, 0.5, -1);
      {
        std::optional<CheckReuse> scope;
        if (kept) scope.emplace();
        StatusBetonkantenbruch(D, 1);
      }
      EXPECT_EQ(S.var_maxEbeneRand[D][1][1], 1);
      EXPECT_NEAR(S.var_V_rel_sd[D][1][1][1], std::hypot(c.N, 0.4), 1e-9);
      EXPECT_NEAR(S.var_ev_rel[D][1][1][1], c.ev, 1e-9);
      EXPECT_NEAR(S.var_alphaV_rel[D][1][1][1], c.alpha, 5e-7);
      EXPECT_NEAR(S.var_Psi_AlphaV[D][1][1][1], c.psiAlpha, 5e-7);
      EXPECT_NEAR(S.var_Psi_ecV[D][1][1][1], 0.473684, 5e-7);
      EXPECT_NEAR(S.var_StatusVRkc[D][1][1], c.u, 5e-6);
    }
}

TEST_F(EdgeTest, ReinforcementFactor) {
  edgeAnchor();
  S.varCalcMeth = 2;
  S.Gerissen = true;
  S.but_rueckhaenge = 1;
  EXPECT_DOUBLE_EQ(getPsi_reV(D, 1), 1.2);
  S.but_rueckhaenge = 2;
  EXPECT_DOUBLE_EQ(getPsi_reV(D, 1), 1.4);
  S.Gerissen = false;
  EXPECT_DOUBLE_EQ(getPsi_reV(D, 1), 1.0);
  EXPECT_DOUBLE_EQ(getPsi_reV(D, 5), 1.4);
  S.varCalcMeth = 0;
  S.betondeckung = 40;  // hef 96 < 2.5 * 40 = 100
  EXPECT_DOUBLE_EQ(getPsi_reV(D, 5), 1.0);
  S.betondeckung = 38;
  EXPECT_DOUBLE_EQ(getPsi_reV(D, 5), 1.4);
}

TEST_F(EdgeTest, TorsionFactorIsOneWithAndWithoutTorsion) {
  edgeAnchor();
  S.cx2 = 100;
  anchors({1, 3});
  S.sx1 = 100;
  force(1, 1, 5, 3);
  force(1, 2, 5, -3);
  StatusBetonkantenbruch(D, 1);
  EXPECT_DOUBLE_EQ(S.var_psiTorsion[D][1][1], 1.0);
  EXPECT_DOUBLE_EQ(getPsiTorsion(D, 1, 1), 1.0);
}

TEST_F(EdgeTest, MissingPartialFactorDoesNotPass) {
  edgeAnchor();
  S.gammaMcq[D] = 0;
  S.cx2 = 100;
  anchors({1});
  force(1, 1, 5, 0);
  StatusBetonkantenbruch(D, 1);
  EXPECT_TRUE(std::isnan(S.var_StatusVRkc[D][1][1]));
}

TEST_F(EdgeTest, TraceFileWrittenPerEdge) {
  edgeAnchor();
  S.cx2 = 100;
  S.saveBetonkantenbruch = true;
  S.Dueb_kurz = "K";
  S.Mgew[D] = 12;
  anchors({1});
  force(1, 1, 5, 0);
  StatusBetonkantenbruch(D, 1);
  ASSERT_EQ(trace.asked.size(), 2u);  // one dialog for the actions, one for the resistances
  EXPECT_EQ(S.datei_ZE_Vc, "/tmp/trace");
  bool found = false;
  for (const auto& f : trace.files)
    if (f.first == "/tmp/trace_Standard_K_1_M12_Richt1.txt") {
      found = true;
      EXPECT_EQ(f.second[0], "Rand cx2");
    }
  EXPECT_TRUE(found);
}

TEST_F(EdgeTest, TraceOnlyUnderAnAbsolutePathTheUserChose) {
  // A relative answer would land in the current folder: no trace, asked no more.
  edgeAnchor();
  S.cx2 = 100;
  S.saveBetonkantenbruch = true;
  S.Dueb_kurz = "K";
  S.Mgew[D] = 12;
  trace.answer = "trace";
  anchors({1});
  force(1, 1, 5, 0);
  StatusBetonkantenbruch(D, 1);
  StatusBetonkantenbruch(D, 1);
  EXPECT_TRUE(trace.opened.empty());
  EXPECT_EQ(S.datei_ZE_Vc, "*");
  EXPECT_LE(trace.asked.size(), 2u);
  EXPECT_NEAR(S.var_StatusVRkc[D][1][1], 0.3634, 1e-4);
}

TEST_F(EdgeTest, UnwritableTraceReportedOnceAndSwitchedOff) {
  edgeAnchor();
  S.cx2 = 100;
  S.saveBetonkantenbruch = true;
  S.Dueb_kurz = "K";
  S.Mgew[D] = 12;
  S.datei_ZE_VcLoads = "*";
  trace.failPaths = {"/tmp/trace_Standard_K_1_M12_Richt1.txt"};
  fakes.messages.expectBoxes = true;
  anchors({1});
  force(1, 1, 5, 0);
  StatusBetonkantenbruch(D, 1);
  StatusBetonkantenbruch(D, 1);
  EXPECT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(S.datei_ZE_Vc, "*");
  EXPECT_NEAR(S.var_StatusVRkc[D][1][1], 0.3634, 1e-4);  // the check itself goes on
}

}  // namespace
}  // namespace qev::test
