// Shear checks in masonry: driver and evaluation, pushing out of one unit, brick failure,
// brick edge failure, the group factors and the refusal of a unit without values.
#include "MasonryFixture.h"

namespace qev::test {
namespace {

constexpr double kTol = 1e-9;  // exact arithmetic of a few products and quotients

using namespace uCalcQuerzug;

// A brick edge table for the tests only: 2.0 kN in both directions for any size.
double testVRkc(int, int, int, int, bool, int) { return 2.0; }

TEST_F(MWTest, PushingOutOfOneUnitByHand) {
  // Unit 2 (240 x 115), joint mortar class 1: f_vk0 = 0.2; sigma_d = 0.1.
  // V0_Rk,pb = 2 * 240 * 115 * (0.5 * 0.2 + 0.4 * 0.1) / 1000 = 2 * 240 * 115 * 0.14 / 1000
  //          = 7.728 kN; V_Rd,pb = 7.728 / 2.5 = 3.0912 kN; 1.5 / 3.0912 = 0.485248...
  unit(2);
  S.selMoertel = 1;
  S.userAuflast = 0.1;
  S.cx2 = 200;
  S.var_Fd[A][2] = 1.5;
  shear(1, 1.5, 0);
  calcQuerzugMW(D, A);
  EXPECT_DOUBLE_EQ(S.fvk0, 0.2);
  EXPECT_NEAR(S.var_V0Rkpb[D][A], 7.728, kTol);
  EXPECT_NEAR(S.var_VRdpb[D][A], 3.0912, kTol);
  EXPECT_DOUBLE_EQ(S.var_VpbSd[D][A], 1.5);  // one anchor: |Vx| of the action
  EXPECT_NEAR(S.var_StatusVRkpb[D][A], 0.485, 5e-4);
  EXPECT_NEAR(S.var_StatusVRkpb[D][A], 1.5 / 3.0912, kTol);
}

// Steel in shear with lever arm for a rod on a stand-off in masonry: the arm runs from half
// the rod's diameter, whatever the a3 switch, and neither the restraint alpha_M nor the
// tension reduces the bending resistance (both would in concrete: here alpha_M = 2 and
// N / N_Rd,s = 4 / 8). M8, d = 8 mm, e1 = 15 mm, M0_Rk,s = 15 Nm, gamma_Ms = 1.25, V = 0.5 kN:
//   l = 8 / 2 + 15 = 19 mm; M_Rk,s = 15 Nm; V_Rk,s,M = 15 / 19 = 0.789474 kN;
//   V_Rd,s,M = 0.789474 / 1.25 = 0.631579 kN; beta = 0.5 / 0.631579 = 0.791667.
TEST_F(MWTest, LeverArmOfAStandOffInMasonryByHand) {
  struct Case {
    const char* name;
    void (*run)(int, int);
  };
  for (const Case& c : {Case{"masonry shear driver", calcQuerzugMW},
                        Case{"lever arm of the newer code", StatusStahlQuerzugHebelarm_EC}}) {
    SetUp();
    S.Hebelarm[D] = S.var_MRks[D][A] = S.var_VRks2[D][A] = S.var_VRds2[D][A] = S.var_StatusVRks2[D][A] = 0;
    S.dA[D] = 8;
    S.e = 10;
    S.e1 = 15;
    S.a3_Wert = false;
    S.AlphaM = 2.0;
    S.M0Rks[D] = 15;
    S.gammaMsm[D] = 1.25;
    S.var_Abstandsmontage[D][A] = true;
    tensions({4});
    S.var_NRds[D][A] = 8;
    shear(1, 0.5, 0);
    c.run(D, A);
    EXPECT_DOUBLE_EQ(S.Hebelarm[D], 19.0) << c.name;
    EXPECT_DOUBLE_EQ(S.var_MRks[D][A], 15.0) << c.name;
    EXPECT_NEAR(S.var_VRks2[D][A], 15.0 / 19, kTol) << c.name;
    EXPECT_NEAR(S.var_VRds2[D][A], 0.631579, 5e-7) << c.name;
    EXPECT_NEAR(S.var_StatusVRks2[D][A], 0.791667, 5e-7) << c.name;
    EXPECT_TRUE(S.BiegungCheck[D]) << c.name;
  }
  // The driver's verdict holds it: no check in the unit can hide a lever arm above 1.
  S.M0Rks[D] = 9;  // 0.5 / (9 / 19 / 1.25) = 1.319444
  calcQuerzugMW(D, A);
  EXPECT_NEAR(S.var_StatusVRks2[D][A], 1.319444, 5e-7);
  EXPECT_FALSE(S.BiegungCheck[D]);
  EXPECT_GE(S.var_SchlechtStatusQuer[D][A], S.var_StatusVRks2[D][A]);
}

TEST_F(MWTest, WhenPushingOutApplies) {
  unit(2);
  S.selMoertel = 1;
  S.userAuflast = 0.1;
  S.var_gammaMm[D][A] = 2.5;
  querzug_dub = 1;
  struct Case {
    double vx, cx1, cx2, cFuge;
    bool applies;
  } cases[] = {
      {0.000000004, 0, 200, 0, false},                                                 // 0 after rounding to 8 decimals
      {1.0, 100, 0, 0, false},                                                         // pushes away from the only edge
      {-1.0, 100, 0, 0, true},         {1.0, 0, 100, 0, true}, {1.0, 0, 0, 60, true},  // a head joint near: either way
      {1.0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    S.var_Fd[A][2] = c.vx;
    S.cx1 = c.cx1, S.cx2 = c.cx2, S.cFuge = c.cFuge;
    S.var_StatusVRkpb[D][A] = 99;
    StatusHerausschiebenStein(D, A);
    EXPECT_EQ(S.var_V0Rkpb[D][A] > 0, c.applies) << c.vx << " " << c.cx1 << " " << c.cx2;
    EXPECT_EQ(S.var_StatusVRkpb[D][A] > 0, c.applies);
  }
}

TEST_F(MWTest, PushingOutLengthOfTheWallPiece) {
  // cx1 50 + sx1 100 + cx2 50 = 200 < 240: 2 * 200 * 115 * 0.14 = 6440 N.
  // Header bond: l = 115 (within 200), b = 240: 2 * 115 * 240 * 0.14 = 7728 N; with
  // sx1 0 the piece is 100 long: header 2*100*240*0.14 = 6720 N, stretcher 3220 N.
  unit(2);
  S.selMoertel = 1;
  S.userAuflast = 0.1;
  S.var_gammaMm[D][A] = 2.5;
  S.var_Fd[A][2] = 1.0;
  querzug_dub = 1;
  S.cx1 = 50, S.cx2 = 50, S.sx1 = 100;
  StatusHerausschiebenStein(D, A);
  EXPECT_NEAR(S.var_V0Rkpb[D][A], 6.44, kTol);
  S.sx1 = 0;
  StatusHerausschiebenStein(D, A);
  EXPECT_NEAR(S.var_V0Rkpb[D][A], 3.22, kTol);
  S.selVerband = 1;
  StatusHerausschiebenStein(D, A);
  EXPECT_NEAR(S.var_V0Rkpb[D][A], 6.72, kTol);
}

TEST_F(MWTest, ShearOnTheUnitPushedOutByAGroup) {
  unit(2);  // 240 long, 71 high
  S.cx2 = 200;
  S.var_Fd[A][2] = 4.0;
  arrangement({1, 3, 7, 9}, 4, 300, 100);  // columns and rows in different units
  EXPECT_DOUBLE_EQ(getVpbSd(D, A), 1.0);
  S.sx1 = 200;  // columns in one unit
  EXPECT_DOUBLE_EQ(getVpbSd(D, A), 2.0);
  arrangement({4, 6}, 20, 200);
  EXPECT_DOUBLE_EQ(getVpbSd(D, A), 4.0);
  // apart: each unit takes its own anchor's share, at least half
  arrangement({4, 6}, 20, 300);
  shear(1, 3.0, 0);
  shear(2, 1.0, 0);
  EXPECT_DOUBLE_EQ(getVpbSd(D, A), 3.0);
  S.var_Fd[A][2] = -4.0;  // towards cx1, which is no edge
  EXPECT_DOUBLE_EQ(getVpbSd(D, A), 0.0);
}

TEST_F(MWTest, BrickFailureOfASingleAnchorByHand) {
  // Unit 1, rod M8 (column 1): table 6.0 kN, factorVrkb 0.8: 4.8 kN; alpha_j 1.0 (joints
  // visible), gamma_Mm 2.0: V_Rd,b = 2.4 kN in both directions.
  // Along the bed joint 1.2 kN: 1.2 / 2.4 = 0.5. With 0.9 kN across as well: 0.375 across,
  // sqrt(0.5^2 + 0.375^2) = 0.625 = 1.5 / 2.4, the check of the resultant 1.5 kN.
  shear(1, 1.2, 0);
  calcQuerzugMW(D, A);
  EXPECT_DOUBLE_EQ(S.var_V0RkbII1[D][A], 4.8);
  EXPECT_NEAR(S.var_VRdbII1[D][A], 2.4, kTol);
  EXPECT_NEAR(S.var_StatusVRkbII1[D][A], 0.5, kTol);
  EXPECT_NEAR(S.var_StatusVRkb1[D][A], 0.5, kTol);
  shear(1, 1.2, 0.9);
  calcQuerzugMW(D, A);
  EXPECT_NEAR(S.var_StatusVRkbSKR1[D][A], 0.375, kTol);
  EXPECT_NEAR(S.var_StatusVRkb1[D][A], 0.625, kTol);
  EXPECT_EQ(S.var_StatusVRkb2[D][A], 0.0);  // one anchor: no group
  // Steel: V_Rd,s = 7 / 1.67; 1.5 / 4.191616... = 0.357857...; brick failure governs.
  EXPECT_NEAR(S.var_SchlechtStatusQuer[D][A], 0.625, kTol);
  EXPECT_FALSE(S.var_Stahlversagen_Quer[D][A]);
  EXPECT_TRUE(S.var_lastCheck[D][A]);
}

TEST_F(MWTest, BrickFailureOfAPairAlongTheBedJoint) {
  // Unit 1, pair along x at sx1 = 240 = s_cr,II, no edge. Load along x is perpendicular
  // to the free edges: alpha_g from the rows VskrII (c_cr, s_cr, 2): 2.0.
  // V_Rk,b,g = 4.8 * 2.0 * 1.0 = 9.6 kN, V_Rd = 4.8 kN; 1.0 + 1.0 kN: 2.0 / 4.8 = 0.41667.
  arrangement({4, 6}, 20, 240);
  shear(1, 1.0, 0);
  shear(2, 1.0, 0);
  calcQuerzugMW(D, A);
  EXPECT_EQ(querzug_dub, 2);
  EXPECT_DOUBLE_EQ(S.alphagVskrII[D][A], 2.0);
  EXPECT_DOUBLE_EQ(S.alphagVskrSkr[D][A], 1.0);
  EXPECT_NEAR(S.var_VRkbII2[D][A], 9.6, kTol);
  EXPECT_NEAR(S.var_StatusVRkb2[D][A], 2.0 / 4.8, kTol);
  // At 100 mm no row holds: refused, not passed.
  S.sx1 = 100;
  calcQuerzugMW(D, A);
  EXPECT_EQ(S.var_StatusVRkb2[D][A], -1.0);
  EXPECT_EQ(S.var_SchlechtStatusQuer[D][A], -1.0);
  EXPECT_FALSE(S.var_lastCheck[D][A]);
  EXPECT_TRUE(noteContains("Gruppenbeiwerte"));
}

TEST_F(MWTest, ShearGroupFactorLookups) {
  // Unit 2, VparaII: c (60, 115, 0), s (120, 120, 0), factor (1, 1.7, 2); c_cr 120, s_cr 240.
  unit(2);
  S.MWccr[D] = 120;
  S.scrII[D] = 240;
  struct Case {
    double c, s, alpha;
  } cases[] = {
      {115, 120, 1.7},                                   // rows 0 and 1
      {60, 120, 1.0},  {0, 240, 2.0},                    // no edge: only the spacings decide
      {0, 120, 1.7},   {130, 240, 2.0}, {50, 240, 0.0},  // below the first row
      {115, 100, 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(getAlphagVparaII(D, A, c.c, c.s), c.alpha) << c.c << " " << c.s;
  // Unit 15, VparaSKR: c (60, 124, 124), s 120, factor (0.6, 2, 2); without an edge the
  // edge distance is raised to the rows' 124, so every row holds.
  unit(15);
  S.MWccr[D] = 120;
  S.scrskr[D] = 240;
  EXPECT_DOUBLE_EQ(getAlphagVparaskr(D, A, 0, 120), 2.0);
  EXPECT_DOUBLE_EQ(getAlphagVparaskr(D, A, 100, 120), 0.6);
  // Unit 15, VskrSKR: c (60, 0, 0), s (120, 120, 0), factor (0.6, 1, 2): c_cr and s_cr.
  EXPECT_DOUBLE_EQ(getAlphagVskrskr(D, A, 120, 120), 1.0);
  EXPECT_DOUBLE_EQ(getAlphagVskrskr(D, A, 120, 240), 2.0);
  // Unit 14, VskrII: all limits the characteristic ones but s 494: 0 below.
  unit(14);
  S.MWccr[D] = 120;
  S.scrII[D] = 240;
  EXPECT_DOUBLE_EQ(getAlphagVskrII(D, A, 0, 300), 0.0);
  EXPECT_DOUBLE_EQ(getAlphagVskrII(D, A, 0, 494), 2.0);
}

TEST_F(MWTest, EdgeDistanceOfAnAnchorInTheUnit) {
  S.cx1 = 50, S.cx2 = 60, S.sx1 = 100;
  struct Case {
    int pos, stoFu;
    double cFuge, c1, c2;
  } cases[] = {
      {4, 0, 0, 50, 160},  {6, 0, 0, 150, 60},
      {5, 0, 0, 50, 60},   {4, 1, 40, 40, 40},  // a head joint nearer than the edges
      {4, 0, 40, 50, 160},                      // mortared head joints do not count
  };
  for (const Case& c : cases) {
    S.selStoFuvermoer = c.stoFu;
    S.cFuge = c.cFuge;
    EXPECT_DOUBLE_EQ(getcminMW(c.pos, 1), c.c1) << c.pos;
    EXPECT_DOUBLE_EQ(getcminMW(c.pos, 2), c.c2) << c.pos;
  }
  S.cx2 = 0, S.selStoFuvermoer = 1, S.cFuge = 80;
  EXPECT_DOUBLE_EQ(getcminMW(4, 2), 80.0);  // no edge: the joint
  EXPECT_DOUBLE_EQ(getcminMW(4, 1), 50.0);
}

// The brick edge checks of the tests: the table value 2.0 kN of the test lookup, factorVrkb
// 1.0, joints plastered (alpha_j 0.75), unit 1 (gamma 2.0) and the edge cx1 at 100 mm.
class MWEdgeTest : public MWTest {
 protected:
  void edgeTable() {
    testHooks().VRkc = &testVRkc;
    S.factorVrkb = 1.0;
    S.selFugensichtb = 1;
    S.cx1 = 100;
  }
};

TEST_F(MWEdgeTest, BrickEdgeFailureByHand) {
  // Test table 2.0 kN, factorVrkb 1.0, joints plastered (alpha_j 0.75), unit 1 (gamma 2.0):
  // V_Rk,c = 2.0 * 0.75 = 1.5 kN, V_Rd,c = 0.75 kN; single anchor 100 mm from cx1
  // (c_cr 120, c_min 75), 0.3 kN along x: 0.3 / 0.75 = 0.4.
  edgeTable();
  shear(1, -0.3, 0);
  calcQuerzugMW(D, A);
  EXPECT_NEAR(S.var_VRdcII1[D][A][1], 0.75, kTol);
  EXPECT_NEAR(S.var_StatusVRkc1[D][A][1], 0.4, kTol);
  EXPECT_EQ(S.var_StatusVRkc1[D][A][2], 0.0);  // no edge on the right: not run
  EXPECT_EQ(S.var_VhcDuebNr[D][A][1], 1);
  EXPECT_TRUE(S.flagFormelII1[D][A][1]);
  // at c_cr the edge does not reduce: brick failure covers it
  S.cx1 = 120;
  calcQuerzugMW(D, A);
  EXPECT_EQ(S.var_StatusVRkc1[D][A][1], 0.0);
  EXPECT_FALSE(S.flagFormelII1[D][A][1]);
  // below c_min the product does not cover the anchorage
  S.cx1 = 60;
  calcQuerzugMW(D, A);
  EXPECT_EQ(S.var_StatusVRkc1[D][A][1], -1.0);
  EXPECT_EQ(S.var_SchlechtStatusQuer[D][A], -1.0);
  EXPECT_FALSE(S.var_lastCheck[D][A]);
}

// Each side keeps its own record of the edge check: the anchor is 100 mm from cx1, within
// c_cr = 120 (the edge resistance applies there), and 500 mm from cx2, beyond it (the brick
// failure check covers that side). The side calculated last must not overwrite the first.
TEST_F(MWEdgeTest, BrickEdgeFailureKeepsEachSidesRecord) {
  edgeTable();
  S.cx2 = 500;
  shear(1, -0.3, 0);
  calcQuerzugMW(D, A);
  EXPECT_NEAR(S.var_StatusVRkc1[D][A][1], 0.4, kTol);
  EXPECT_EQ(S.var_StatusVRkc1[D][A][2], 0.0);
  EXPECT_TRUE(S.flagFormelII1[D][A][1] && S.flagFormelSkr1[D][A][1]);
  EXPECT_FALSE(S.flagFormelII1[D][A][2] || S.flagFormelSkr1[D][A][2]);
  EXPECT_DOUBLE_EQ(S.var_cRandmin[D][A][1], 100.0);
  EXPECT_DOUBLE_EQ(S.var_cRandmin[D][A][2], 500.0);
}

TEST_F(MWEdgeTest, BrickEdgeFailureOfAPairAtTheEdge) {
  // Pair along x at 240 at cx1 = 100: the near anchor 0.5 kN: 0.5 / 0.75 = 0.6667 (the far
  // one is 340 from cx1). Group at c = 100: VskrII rows of unit 1 need c_cr: no row, refused.
  edgeTable();
  arrangement({4, 6}, 20, 240);
  shear(1, 0.5, 0);
  shear(2, 0.5, 0);
  calcQuerzugMW(D, A);
  EXPECT_NEAR(S.var_StatusVRkc1[D][A][1], 0.5 / 0.75, kTol);
  EXPECT_DOUBLE_EQ(S.var_cRandminGruppe, 100.0);
  EXPECT_EQ(S.var_StatusVRkc2[D][A][1], -1.0);
  EXPECT_TRUE(noteContains("Gruppenbeiwerte"));
}

TEST_F(MWTest, EdgeChecksRunOnlyWithAnEdgeOrAJoint) {
  S.boolTestlauf = true;
  auto ranEdge = [&](int ri) {
    const std::string head = "ri(chtung) = " + std::to_string(ri);
    for (const std::string& l : S.varTestlaufListe)
      if (l.find("StatusKantenbruchMW") != std::string::npos && l.find(head) != std::string::npos) return true;
    return false;
  };
  shear(1, 0.1, 0);
  calcQuerzugMW(D, A);
  EXPECT_FALSE(ranEdge(1));
  EXPECT_FALSE(ranEdge(2));
  S.varTestlaufListe.clear();
  S.cFuge = 60;
  calcQuerzugMW(D, A);
  EXPECT_TRUE(ranEdge(1));
  EXPECT_TRUE(ranEdge(2));
}

TEST_F(MWTest, ShearDriverFactors) {
  struct Case {
    int unit, sichtbar;
    double gamma, alphaj;
  } cases[] = {{1, 0, 2.0, 1.0}, {2, 1, 2.5, 0.75}, {15, 0, 2.5, 1.0}};
  for (const Case& c : cases) {
    unit(c.unit);
    S.selFugensichtb = c.sichtbar;
    calcQuerzugMW(D, A);
    EXPECT_DOUBLE_EQ(S.var_gammaMm[D][A], c.gamma);
    EXPECT_DOUBLE_EQ(S.var_alphajV, c.alphaj);
    EXPECT_DOUBLE_EQ(S.alphaH[D][A], 1.0);
  }
  arrangement({4, 6}, 20, 240);
  S.var_DuebelQ_res[D][A][1] = 0.000000004;
  S.var_DuebelQ_res[D][A][2] = 0.00000001;
  calcQuerzugMW(D, A);
  EXPECT_EQ(querzug_dub, 1);
}

TEST_F(MWTest, ShearEvaluation) {
  auto eval = [&](double s, double s2, double b1, double pb) {
    S.var_StatusVRks[D][A] = s;
    S.var_StatusVRks2[D][A] = s2;
    S.var_StatusVRkb1[D][A] = b1;
    S.var_StatusVRkpb[D][A] = pb;
    AuswertungStatusQuerzugMW(D, A);
    return S.var_SchlechtStatusQuer[D][A];
  };
  EXPECT_EQ(eval(0.2, -1, 0.9, 0), -1.0);  // lever arm impossible
  EXPECT_DOUBLE_EQ(eval(0.5, 0, 0.5, 0), 0.5);
  EXPECT_TRUE(S.var_Stahlversagen_Quer[D][A]);  // a tie keeps steel
  EXPECT_DOUBLE_EQ(eval(0.5, 0, 0.5, 0.7), 0.7);
  EXPECT_FALSE(S.var_Stahlversagen_Quer[D][A]);
  EXPECT_EQ(eval(0.5, 0, -1, 0), -1.0);  // a refused check governs
  EXPECT_FALSE(S.var_Stahlversagen_Quer[D][A]);
}

// A unit without shear values refuses the size when there is shear, never passes it.
TEST_F(MWTest, UnitWithoutShearValuesIsRefused) {
  struct Case {
    const char* name;
    int unit;
    double cx1;
  } cases[] = {
      {"brick failure, unit 2", 2, 0},
      {"brick failure, unit 13", 13, 0},
      {"brick edge failure, unit 1", 1, 100},  // no edge values at all yet
  };
  for (const Case& c : cases) {
    uSteuerung::deleteWiderstandsseite();
    S.factorVrkb = 0.8;
    S.var_lastCheck[D][A] = true;
    fakes.notes.lines.clear();
    unit(c.unit);
    S.cx1 = c.cx1;
    shear(1, 0.5, 0);
    calcQuerzugMW(D, A);
    EXPECT_EQ(S.var_SchlechtStatusQuer[D][A], -1.0) << c.name;
    EXPECT_FALSE(S.var_lastCheck[D][A]) << c.name;
    EXPECT_TRUE(noteContains("keinen Widerstand")) << c.name;
  }
  // no shear at all: nothing to resist, nothing refused
  uSteuerung::deleteWiderstandsseite();
  S.var_lastCheck[D][A] = true;
  fakes.notes.lines.clear();
  unit(2);
  S.cx1 = 0;
  S.var_DuebelQi[D][A][1][1] = 0;
  S.var_DuebelQ_res[D][A][1] = 0;
  calcQuerzugMW(D, A);
  EXPECT_EQ(S.var_StatusVRkb1[D][A], 0.0);
  EXPECT_TRUE(S.var_lastCheck[D][A]);
}

TEST_F(MWTest, MissingBrickFactorIsRefused) {
  S.factorVrkb = 0;
  shear(1, 0.5, 0);
  calcQuerzugMW(D, A);
  EXPECT_EQ(S.var_StatusVRkb1[D][A], -1.0);
  EXPECT_TRUE(noteContains("Beiwert"));
}

}  // namespace
}  // namespace qev::test
