// Fatigue of concrete under cyclic shear: edge failure by edge, row, direction and sense, the
// pry-out shares, and the concrete interaction that reads them.
#include "calc/Shear.h"
#include "calc/ShearFixture.h"
#include "calc/Tension.h"

namespace qev::test {
namespace {
using namespace uCalcQuerzug;

constexpr int F = 3;  // the cyclic kind of action

class FatigueShearTest : public ShearTest {
 protected:
  // Two anchors on one line normal to the edge cx2 = 100 mm: anchor 1 on cell 3 (row 1,
  // c1 = 100), anchor 2 on cell 2 (row 2, c1 = 100 + s = 200). The edge anchor d = 12,
  // l_f = h_ef = 96, uncracked C25/30 (EN 1992-4), gamma_Mc = gamma_Mcp = 1.5, k = 2,
  // eta_k,c,V,fat,n = 0.652 in the cycle class 8.
  void SetUp() override {
    edgeAnchor();
    S.varCalcMeth = 0;
    anchors({3, 2});
    S.cx2 = 100;
    S.sx2 = 100;
    S.Duebel[1][1] = 50;
    S.Duebel[2][1] = -50;
    S.nZyklen = 8;
    S.nfatV[D][8] = 0.652;
    S.gammaMcpq[D] = 1.5;
    S.k_Lastab[D] = 2;
    S.scrN[D] = 288;
    S.ccrN[D] = 144;
    // Extremes of the anchors' shear over the cyclic load cases: anchor 1 x from -1 to 3 kN,
    // anchor 2 x from -1 to 2 kN, both y from 0 to 1 kN.
    cyclic(1, -1, 3, 0, 1);
    cyclic(2, -1, 2, 0, 1);
  }
  void cyclic(int j, double xlo, double xhi, double ylo, double yhi) {
    S.minQi[D][F][j][1] = xlo;
    S.maxQi[D][F][j][1] = xhi;
    S.minQi[D][F][j][2] = ylo;
    S.maxQi[D][F][j][2] = yhi;
    S.maxQres[D][F][j] = std::hypot(std::max(std::fabs(xlo), std::fabs(xhi)), std::max(std::fabs(ylo), std::fabs(yhi)));
  }
};

// Hand calculation, edge 1 (cx2), EN 1992-4 (f = 0.5 in psi_alpha,V):
//  V0_Rk,c row 1 (c1 = 100): alpha = 0.1 sqrt(96/100) = 0.097980, beta = 0.1 (12/100)^0.2 = 0.065439,
//    2.4 * 12^0.097980 * 96^0.065439 * sqrt(25) * 100^1.5 / 1000 = 2.4 * 1.275668 * 1.348086 * 5 * 1
//    = 20.6365 kN; A_c,V = (150 + 150) * 150 = A0_c,V = 45000; psi_s = psi_h = psi_re = 1.
//  V0_Rk,c row 2 (c1 = 200): alpha = 0.069282, beta = 0.056968,
//    2.4 * 1.187867 * 1.296958 * 5 * 200^1.5 / 1000 = 52.2902 kN; A_c,V = A0_c,V = 180000.
//  Sense plus, direction 1 (parallel part towards +y): row 1 takes 3 + 2 = 5 kN towards the edge
//    (anchor 2 behind it hands its part on) and 1 kN parallel: Delta V_Ed = sqrt(26) = 5.0990,
//    alpha_V = atan(1/5) = 0.197396, psi_alpha = 1/sqrt(cos^2 + 0.25 sin^2) = 1.014743,
//    V_Rk,c = 20.9408, Delta V_Rd,c,0,n = 0.652 * 20.9408 / 1.5 = 9.1023, beta = 0.5602.
//    Row 2: 2 kN and 1 kN: 2.2361, alpha = atan(0.5), psi_alpha = 1.084652, V_Rk,c = 56.7166,
//    Delta V_Rd = 24.6528, beta = 0.0907. Row 1 governs.
//  Direction 2 (nothing towards -y): row 1 5 / (0.652 * 20.6365 / 1.5) = 5 / 8.9700 = 0.5574.
//  Sense minus (away from the edge, 1 kN per row, taken at 90 degrees: psi_alpha = 1 / 0.5 = 2.0):
//    row 1 V_Rk,c = 2.0 * 20.63653 = 41.2731, Delta V_Rd = 0.652 * 41.2731 / 1.5 = 17.9400,
//    beta = 1 / 17.9400 = 0.055741; row 2 V_Rk,c = 2.0 * 52.2902 = 104.5804, Delta V_Rd =
//    0.652 * 104.5804 / 1.5 = 45.4576, beta = 0.0220. Row 1 governs.
TEST_F(FatigueShearTest, EdgeRowsInBothSensesAgreeWithTheHandCalculation) {
  calcDynaBetonQuer(D, F);
  ASSERT_EQ(S.var_Schlecht_Rand[D][F], 1);
  EXPECT_EQ(S.var_massgRichtg[D][F][1], 1);
  const auto& plusV = S.var_V_cplus_sd[D][F][1];
  EXPECT_NEAR(plusV[1][1], 5.0990, 5e-5);
  EXPECT_NEAR(plusV[2][1], 2.2361, 5e-5);
  EXPECT_NEAR(plusV[1][2], 5.0, 1e-12);
  EXPECT_NEAR(S.var_alphaV_dyn[D][F][1][1][1], 0.197396, 5e-7);
  EXPECT_NEAR(S.var_Psi_AlphaV_dyn[D][F][1][1][1], 1.014743, 5e-7);
  EXPECT_NEAR(S.var_Psi_ecV_dyn[D][F][1][1][1], 1.0, 1e-12);
  EXPECT_NEAR(S.var_VRkcplus[D][F][1][1][1], 20.9408, 5e-5);
  EXPECT_NEAR(S.var_VRdcplus[D][F][1][1][1], 9.1023, 5e-5);
  EXPECT_NEAR(S.var_VRkcplus[D][F][1][2][1], 56.7166, 5e-5);
  EXPECT_NEAR(S.var_VRdcplus[D][F][1][2][1], 24.6528, 5e-5);
  EXPECT_EQ(S.var_maxEbeneRandCplus[D][F][1][1], 1);
  EXPECT_NEAR(S.var_StatusVRkCplus[D][F][1][1], 0.5602, 5e-5);
  EXPECT_NEAR(S.var_StatusVRkCplus[D][F][1][2], 0.5574, 5e-5);
  EXPECT_NEAR(S.var_V_cminus_sd[D][F][1][1][1], 1.0, 1e-12);
  EXPECT_NEAR(S.var_VRkcminus[D][F][1][1][1], 41.2731, 5e-5);
  EXPECT_NEAR(S.var_VRdcminus[D][F][1][1][1], 17.9400, 5e-5);
  EXPECT_NEAR(S.var_VRdcminus[D][F][1][2][1], 45.4576, 5e-5);
  EXPECT_EQ(S.var_maxEbeneRandCminus[D][F][1][1], 1);
  EXPECT_NEAR(S.var_StatusVRkCminus[D][F][1][1], 0.055741, 5e-6);
  // The shares the report and the sheet read beside the row values.
  EXPECT_NEAR(S.var_V0Rkc[D][F][1][1], 20.6365, 5e-5);
  EXPECT_NEAR(S.var_V0Rkc[D][F][1][2], 52.2902, 5e-5);
  EXPECT_DOUBLE_EQ(S.var_gammaMcq[D][F], 1.5);
  // Pry-out away from cx2: 1 + 1 kN on the group's Delta V_Rd,cp = 0.652 V_Rk,cp / 1.5.
  const double VRdcp = S.var_VrdcpDyn[D][F][1][0];
  ASSERT_GT(VRdcp, 0.0);
  EXPECT_NEAR(VRdcp, 0.652 * S.var_VRkcpDyn[D][F][1][0] / 1.5, 1e-12);
  EXPECT_NEAR(S.var_VmSdDyn[D][F][1][0], 2.0, 1e-12);
  const double cp1 = S.var_StatusVRkcpDyn[D][F][1][0];
  EXPECT_NEAR(cp1, 2.0 / VRdcp, 1e-12);
  // beta_V,c = beta_V,c+ + beta_V,c- + beta_V,cp at the edge.
  EXPECT_NEAR(S.var_StatusVRkcDyn[D][F][1][1], 0.560193 + 0.055741 + cp1, 5e-6);
  // The group: the sum of the largest resultants, sqrt(10) + sqrt(5) = 5.3983 kN, measured from 0.
  EXPECT_NEAR(S.var_VmSdDyn[D][F][0][0], 5.3983, 5e-5);
  EXPECT_EQ(S.var_VgElodcp[D][F][0], 0.0);
  EXPECT_TRUE(S.var_VDubGruppeDyn[D][F][0][0]);
  uCalcZug::calcDynaInteraktion(D, F);
  EXPECT_NEAR(S.SchlechtStatusdVRkc[D].toDouble(),
              std::max(S.var_StatusVRkcpDyn[D][F][0][0], S.var_StatusVRkcDyn[D][F][1][1]), 1e-4);
}

// An edge at c1 >= max(10 h_ef, 60 d) = 960 mm needs no check: no edge result, and the
// concrete in shear is the pry-out of the group alone. Just inside, the edge is checked.
TEST_F(FatigueShearTest, FarEdgeGivesNoEdgeResult) {
  struct Case {
    double cx2;
    int edge;
  };
  for (const Case c : {Case{960, 0}, Case{959, 1}}) {
    S.cx2 = c.cx2;
    calcDynaBetonQuer(D, F);
    EXPECT_EQ(S.var_Schlecht_Rand[D][F], c.edge) << c.cx2;
    EXPECT_EQ(S.var_V_cplus_sd[D][F][1][1][1] > 0, c.edge == 1) << c.cx2;
    if (c.edge == 0) {
      EXPECT_EQ(S.var_StatusVRkcDyn[D][F][1][1], 0.0);
      EXPECT_EQ(S.var_massgRichtg[D][F][1], 0);
      uCalcZug::calcDynaInteraktion(D, F);
      EXPECT_NEAR(S.SchlechtStatusdVRkc[D].toDouble(), S.var_StatusVRkcpDyn[D][F][0][0], 1e-4);
    }
  }
}

// A cyclic shear on a zero resistance cannot pass: refused (negative), a note, and the
// concrete interaction refused with it, never an infinite or NaN utilisation.
TEST_F(FatigueShearTest, ZeroResistanceIsRefused) {
  struct Case {
    const char* what;
    void (*spoil)(DesignState&);
  };
  const Case cases[] = {
      {"no concrete strength", [](DesignState& s) { s.fckCyl = 0; }},
      {"no fatigue factor", [](DesignState& s) { s.nfatV[D][8] = 0; }},
      {"no partial factor",
       [](DesignState& s) {
         s.gammaMcq[D] = 0;
         s.gammaMcpq[D] = 0;
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    fakes.notes.lines.clear();
    c.spoil(S);
    calcDynaBetonQuer(D, F);
    EXPECT_LT(S.var_StatusVRkcpDyn[D][F][0][0], 0.0) << c.what;
    EXPECT_LT(S.var_StatusVRkcDyn[D][F][1][1], 0.0) << c.what;
    EXPECT_EQ(S.var_Schlecht_Rand[D][F], 1) << c.what;
    EXPECT_FALSE(fakes.notes.lines.empty()) << c.what;
    uCalcZug::calcDynaInteraktion(D, F);
    EXPECT_EQ(S.SchlechtStatusdVRkc[D].toDouble(), -1.0) << c.what;
    EXPECT_EQ(S.status_dyn_beton[D].toDouble(), -1.0) << c.what;
  }
}

// The row of EdgeTest.EccentricityIsMeasuredAlongTheEdge under cyclic shear: anchors on cells
// 3, 6, 9 next to cx2 = 84 mm at y = +225, 0, -225; towards the edge up to 0, 0.09 and
// 1.33 kN (the first only away from it), up to 2.68 kN each towards +y.
//   e_V = |0.09 * 0 + 1.33 * (-225)| / (0.09 + 1.33) = 299.25 / 1.42 = 210.74 mm in both
//   directions (the parallel part does not enter it): psi_ec,V = 1 / (1 + 2 * 210.74 / 252) = 0.37418
//   V0_Rk,c * A_c,V / A0_c,V = 16.4169 * 2.785714 = 45.7328 kN (see the static case);
//   direction 1: alpha_V = atan(8.04 / 1.42), psi_alpha = 1.914994, V_Rk,c = 32.7696 kN;
//   direction 2: nothing parallel, psi_alpha = 1, V_Rk,c = 17.1121 kN.
TEST_F(FatigueShearTest, EccentricityAlongTheEdgeFromTheComponentsTowardsIt) {
  S.cx2 = 84;
  S.y = 550, S.ly1 = 50, S.sy1 = S.sy2 = 225;
  anchors({3, 6, 9});
  cyclic(1, -1.15, 0, 0, 2.68);
  cyclic(2, 0, 0.09, 0, 2.68);
  cyclic(3, 0, 1.33, 0, 2.68);
  calcDynaBetonkante(D, F);
  const double VRk[] = {0, 32.7696, 17.1121};
  for (int r = 1; r <= 2; ++r) {
    EXPECT_NEAR(S.var_ev_dyn[D][F][1][1][r], 210.7394, 5e-5) << "direction " << r;
    EXPECT_NEAR(S.var_Psi_ecV_dyn[D][F][1][1][r], 0.374177, 5e-7) << "direction " << r;
    EXPECT_NEAR(S.var_VRkcplus[D][F][1][1][r], VRk[r], 5e-5) << "direction " << r;
  }
  EXPECT_NEAR(S.var_V_cplus_sd[D][F][1][1][1], std::hypot(1.42, 8.04), 1e-12);
}

// The row of EdgeTest.TheMoreUnfavourableOfTheGatheredRowAndTheRowUnderItsOwnLoadGoverns at
// c1 = 60 under cyclic shear: cells 2, 3, 5, 6, row 1 (cells 3 and 6) 200 mm long; up to 1 kN
// towards cx2 on cell 6 and 0.5 kN on cell 2 behind cell 3. V0_Rk,c * A_c,V / A0_c,V =
// 10.6313 * 2 = 21.2626 kN, psi_alpha,V = 1, eta 0.652, gamma_Mc 1.5.
//   Own:      e_V = 100 mm, psi_ec,V = 0.473684, V_Rk,c = 10.0717, Delta V_Rd = 4.37785,
//             beta = 1 / 4.37785 = 0.228422 -- governs;
//   Gathered: e_V = 50 / 1.5 = 33.333 mm, psi_ec,V = 0.729730, V_Rk,c = 15.5159,
//             Delta V_Rd = 6.74426, beta = 1.5 / 6.74426 = 0.222411.
TEST_F(FatigueShearTest, TheRowUnderItsOwnComponentsGovernsWhereGatheringEasesE_V) {
  S.cx2 = 60;
  S.x = 300, S.lx1 = 50, S.sx1 = S.sx2 = 100;
  S.y = 400, S.ly1 = 100, S.sy1 = 200, S.sy2 = 0;
  anchors({2, 3, 5, 6});
  cyclic(1, 0, 0.5, 0, 0);
  cyclic(2, 0, 0, 0, 0);
  cyclic(3, 0, 0, 0, 0);
  cyclic(4, 0, 1.0, 0, 0);
  calcDynaBetonkante(D, F);
  EXPECT_EQ(S.var_maxEbeneRandCplus[D][F][1][1], 1);
  EXPECT_NEAR(S.var_V_cplus_sd[D][F][1][1][1], 1.0, 1e-12);
  EXPECT_NEAR(S.var_ev_dyn[D][F][1][1][1], 100.0, 1e-9);
  EXPECT_NEAR(S.var_Psi_ecV_dyn[D][F][1][1][1], 0.473684, 5e-7);
  EXPECT_NEAR(S.var_StatusVRkCplus[D][F][1][1], 0.228422, 5e-6);
}

// The group's pry-out under an eccentric cyclic shear, all four anchors loaded and no edge:
// cells 1, 3, 7, 9 with s = 300 mm >= s_cr,N = 288, so each anchor's cone is whole. Largest
// resultants 4, 2, 1.5 and 0.5 kN at (-150, 150), (150, 150), (-150, -150), (150, -150):
//   sum 8 kN; e_x = |(-4 + 2 - 1.5 + 0.5) * 150| / 8 = 450 / 8 = 56.25 mm,
//   e_y = |(4 + 2 - 1.5 - 0.5) * 150| / 8 = 600 / 8 = 75 mm (the anchors' centre is the origin);
//   psi_ec,N = 1 / (1 + 2 * 56.25 / 288) * 1 / (1 + 2 * 75 / 288) = 0.719101 * 0.657534 = 0.472834.
//   N0_Rk,c = 11.0 * sqrt(25) * 96^1.5 / 1000 = 55 * 940.604 / 1000 = 51.7332 kN;
//   A_c,N / A0_c,N = 4 * 288^2 / 288^2 = 4; psi_s,N = 1 (no edge); psi_re,N = 0.5 + 96 / 200 = 0.98;
//   V_Rk,cp = 2 * 51.7332 * 4 * 0.98 * 0.472834 = 405.5885 * 0.472834 = 191.7759 kN;
//   Delta V_Rd,cp,0,n = 0.652 * 191.7759 / 1.5 = 83.3586 kN; beta = 8 / 83.3586 = 0.095971.
TEST_F(FatigueShearTest, PryoutOfAnEccentricCyclicShearTakesTheEccentricityFactorOfBothAxes) {
  S.RandTyp = 0;
  S.cx2 = 0;
  S.sx1 = S.sx2 = S.sy1 = S.sy2 = 150;
  anchors({1, 3, 7, 9});
  const double x[] = {0, -150, 150, -150, 150}, y[] = {0, 150, 150, -150, -150}, up[] = {0, 4, 2, 1.5, 0.5};
  for (int j = 1; j <= 4; ++j) {
    S.Duebel[j][1] = x[j];
    S.Duebel[j][2] = y[j];
    cyclic(j, 0, up[j], 0, 0);
  }
  calcDynaPryout(D, F);
  EXPECT_TRUE(S.var_VDubGruppeDyn[D][F][0][0]);
  EXPECT_NEAR(S.var_VecNDyn[D][F][0][0][1], 56.25, 1e-9);
  EXPECT_NEAR(S.var_VecNDyn[D][F][0][0][2], 75.0, 1e-9);
  EXPECT_NEAR(S.var_VPsi_ecNDyn[D][F][0][0], 0.472834, 5e-7);
  EXPECT_NEAR(S.var_VmSdDyn[D][F][0][0], 8.0, 1e-12);
  EXPECT_NEAR(S.var_VRkcpDyn[D][F][0][0], 191.7759, 5e-4);
  EXPECT_NEAR(S.var_VrdcpDyn[D][F][0][0], 83.3586, 5e-4);
  EXPECT_NEAR(S.var_StatusVRkcpDyn[D][F][0][0], 0.095971, 5e-7);
}

// Without any cyclic shear the checks give 0 everywhere, not a refusal.
TEST_F(FatigueShearTest, NoCyclicShearGivesZeroNotRefused) {
  for (int j = 1; j <= 2; ++j) cyclic(j, 0, 0, 0, 0);
  S.fckCyl = 0;  // a zero resistance with nothing on it is no failure
  calcDynaBetonQuer(D, F);
  EXPECT_EQ(S.var_StatusVRkcpDyn[D][F][0][0], 0.0);
  EXPECT_EQ(S.var_StatusVRkcDyn[D][F][1][1], 0.0);
  EXPECT_TRUE(fakes.notes.lines.empty());
}

// Steel in shear: the action is the largest range of an anchor's shear vector between two
// load cases or from zero, and the group factor psi_F,V = 0.81 reduces the resistance.
// Delta V_Rk,s = 15 kN, gamma_Ms,V,fat = 1.35: Delta V_Rd,s = 11.111 kN.
TEST_F(FatigueShearTest, SteelTakesTheFullRangeOfTheShearVector) {
  struct Case {
    double lo, hi;  // cyclic Vx of the design, per anchor half of it
    double range;
    double lower;  // the lower end of the range, along it
  };
  // -2 .. 6: the cases -1, 3, 0 kN per anchor: 3 - (-1) = 4 from -1 (a reversal); 2 .. 6: the
  // cases 1 and 3: 3 from zero.
  for (const Case c : {Case{-2, 6, 4, -1}, Case{2, 6, 3, 0}}) {
    S.FEdmin[2] = c.lo;
    S.FEdmax[2] = c.hi;
    const double cases[3] = {c.lo, c.hi, 0};
    for (int lf = 1; lf <= 3; ++lf)
      for (int j = 1; j <= 2; ++j) {
        S.var_DuebeldQi[D][lf][j][1] = cases[lf - 1] / 2;
        S.var_DuebeldQi[D][lf][j][2] = 0;
      }
    setDynaSteelShearRange(D, F);
    EXPECT_NEAR(S.var_Vhsd[D][F], c.range, 1e-12) << c.lo;
    EXPECT_NEAR(S.var_dVhEd[D][F], c.range, 1e-12) << c.lo;
    EXPECT_EQ(S.var_maxDuebNrV[D][F], 1) << c.lo;
    EXPECT_NEAR(S.var_VhElod[D][F], c.lower, 1e-12) << c.lo;
    S.dVRks[D] = 15;
    S.gammadMsq[D] = 1.35;
    StatusStahlQuerzug(D, F);
    EXPECT_NEAR(S.var_StatusVRks[D][F], c.range / (0.81 * 15 / 1.35), 1e-9) << c.lo;
  }
}

// The lower end of a range of two directions, measured along the range towards its larger
// end: anchor 1 takes (3, 0) in one load case and (0, -4) kN in another; the range is
// |(-3, -4)| = 5 kN (more than the 4 from zero), along u = (-3, -4) / 5 towards (0, -4), from
// (3, 0) · u = -9 / 5 = -1.8 to (0, -4) · u = 16 / 5 = 3.2 kN. The check takes the range whole and no curve of load
// reversal: its parameters are marked as not used.
TEST_F(FatigueShearTest, SteelShearRecordsTheLowerEndOfAReversal) {
  S.FEdmin[2] = 0, S.FEdmax[2] = 6;
  S.FEdmin[3] = -8, S.FEdmax[3] = 0;
  const double q[5][2] = {{0, 0}, {3, 0}, {0, -4}, {0, 0}, {0, 0}};
  for (int lf = 1; lf <= 4; ++lf)
    for (int j = 1; j <= 2; ++j) {
      S.var_DuebeldQi[D][lf][j][1] = j == 1 ? q[lf][0] : 0;
      S.var_DuebeldQi[D][lf][j][2] = j == 1 ? q[lf][1] : 0;
    }
  setDynaSteelShearRange(D, F);
  EXPECT_NEAR(S.var_dVhEd[D][F], 5, 1e-12);
  EXPECT_NEAR(S.var_VhElod[D][F], -1.8, 1e-12);
  EXPECT_EQ(S.var_maxDuebNrV[D][F], 1);
  for (int k = 0; k <= 3; ++k)
    for (const auto* p : {&S.dVfix, &S.dDelta, &S.dBeta, &S.dRadius, &S.xNull}) EXPECT_TRUE(std::isnan((*p)[D][k]));
}

}  // namespace
}  // namespace qev::test
