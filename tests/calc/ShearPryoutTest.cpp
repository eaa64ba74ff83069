// Pry-out failure and its geometry helpers.
#include "calc/Shear.h"
#include "calc/ShearFixture.h"
#include "calc/Tension.h"

namespace qev::test {
namespace {
using namespace uCalcQuerzug;

class PryoutTest : public ShearTest {
 protected:
  // Bonded anchor after the older guideline: hef 80, d 12, tau_Rk,ucr 15, C25/30 cube 30,
  // k = 2, gamma_Mp = 1.5, uncracked.
  void bonded() {
    S.varCalcMeth = 2;
    S.CM_TR029 = true;
    S.hef[D] = 80;
    S.dA[D] = 12;
    S.tau_rkucr[D] = 15;
    S.tau_rkcr[D] = 7;
    S.fckCube = 30;
    S.fckCyl = 25;
    S.PsiC[D] = 1.0;
    S.k_Lastab[D] = 2;
    S.gammaMcpq[D] = 1.5;
    for (int a = 1; a <= 10; ++a) S.alphaH[D][a] = 1.0;
  }
};

TEST_F(PryoutTest, BondedSingleAnchorConeComponentGoverns) {
  // Bond: s_cr,Np = min(3*80, 20*12*sqrt(15/7.5)) = min(240, 339.4) = 240, c_cr,Np = 120;
  //   N0 = pi * 12 * 80 * 15 / 1000 = 45.239 kN; A/A0 = 1, psi_s = 1 (no edge), psi_g = psi_ec = 1,
  //   psi_re = 0.5 + 80/200 = 0.9: N_Rk,p = 40.715 kN; V_Rk,cp = 2 * 40.715 = 81.430 kN;
  //   utilisation 10 / (81.430 / 1.5) = 0.1842.
  // Cone: s_cr,N = 3 * 80 = 240; N0 = 10.1 * sqrt(30) * 80^1.5 / 1000 = 39.584 kN;
  //   N_Rk,c = 39.584 * 0.9 = 35.625 kN; V_Rk,cp = 71.251 kN; utilisation 10 / (71.251/1.5) = 0.2105.
  bonded();
  anchors({5});
  force(1, 1, 10, 0);
  S.var_Vgsd[D][1] = 10;
  querzug_dub = 1;
  setCminVi(D, 1);
  EXPECT_DOUBLE_EQ(S.var_cmin_vi[D][1][1], 120.0);
  StatusPryout(D, 1);
  EXPECT_NEAR(S.dbPryout[1].recStatus, 0.18421, 1e-5);
  EXPECT_NEAR(S.dbPryout[2].recStatus, 0.21052, 1e-5);
  EXPECT_NEAR(S.var_StatusVRkp[D][1], 0.21052, 1e-5);
  EXPECT_NEAR(S.var_VRkcp[D][1], 71.2508, 1e-3);
  EXPECT_FALSE(S.var_verbund[D][1]);
  EXPECT_EQ(S.var_VhDuebNr[D][1], 1);
  EXPECT_EQ(S.var_Vtext_hef[D][1], "");
}

// The nuclear-plant kind keeps three quarters of both components; the other static kinds
// keep the whole resistance. The single anchor of BondedSingleAnchorConeComponentGoverns
// (uncracked, so kind 4 uses k = 10.1 and tau_Rk,ucr like kind 1):
//   bond N_Rk,p = 40.715 kN, cone N_Rk,c = 35.625 kN (see above);
//   kind 4: bond 0.75 * 40.715 = 30.536, V_Rk,cp = 2 * 30.536 = 61.073, 10 / (61.073 / 1.5) = 0.24561;
//           cone 0.75 * 35.625 = 26.719, V_Rk,cp = 53.438, 10 / (53.438 / 1.5) = 0.28070 (governs).
TEST_F(PryoutTest, PryoutFactorOfTheNuclearPlantKindIsThreeQuarters) {
  struct Case {
    int art;
    double bond, cone, VRkcp;
  } cases[] = {{1, 0.18421, 0.21052, 71.2508}, {4, 0.24561, 0.28070, 53.4381}};
  for (const Case& c : cases) {
    bonded();
    anchors({5});
    force(c.art, 1, 10, 0);
    S.var_Vgsd[D][c.art] = 10;
    querzug_dub = 1;
    setCminVi(D, c.art);
    StatusPryout(D, c.art);
    EXPECT_NEAR(S.dbPryout[1].recStatus, c.bond, 1e-5) << "kind " << c.art;
    EXPECT_NEAR(S.dbPryout[2].recStatus, c.cone, 1e-5) << "kind " << c.art;
    EXPECT_NEAR(S.var_StatusVRkp[D][c.art], c.cone, 1e-5) << "kind " << c.art;
    EXPECT_NEAR(S.var_VRkcp[D][c.art], c.VRkcp, 1e-3) << "kind " << c.art;
  }
}

TEST_F(PryoutTest, WithoutBondModelOnlyTheConeDecides) {
  bonded();
  S.CM_TR029 = false;
  S.scrN[D] = 240;
  S.ccrN[D] = 120;
  anchors({5});
  force(1, 1, 10, 0);
  querzug_dub = 1;
  setCminVi(D, 1);  // no bond values: c'cr,Np is small, the cone must still see no edge
  StatusPryout(D, 1);
  EXPECT_EQ(S.dbPryout[1].recStatus, 0.0);
  EXPECT_NEAR(S.var_StatusVRkp[D][1], 0.21052, 1e-5);
}

TEST_F(PryoutTest, GroupFactorTakesMeanSpacingFirst) {
  // Two anchors, sx1 = 100, tau 8: s_cr,Np = min(240, 20*12*sqrt(8/7.5)) = 240;
  // psi0 = sqrt2 - (sqrt2 - 1) * (12*8/(3.2*sqrt(80*30)))^1.5 = 1.41421 - 0.41421 * 0.47920 = 1.21572;
  // psi_g = 1.21572 - sqrt(100/240) * 0.21572 = 1.07647 (the other order would give 1.0).
  bonded();
  S.tau_rkucr[D] = 8;
  S.sx1 = 100;
  anchors({1, 2});
  force(1, 1, 5, 0);
  force(1, 2, 5, 0);
  S.var_Vgsd[D][1] = 10;
  querzug_dub = 2;
  StatusPryout(D, 1);
  EXPECT_NEAR(S.var_VPsi_g0Np[D][1], 1.21572, 1e-5);
  EXPECT_NEAR(S.var_VPsi_gNp[D][1], 1.07647, 1e-5);
  EXPECT_TRUE(S.dbPryout[1].recDubGruppe);
  EXPECT_FLOAT_EQ(uCalcZug::fPsi_gNp(100, 2, 400), 1.5f);
  EXPECT_FLOAT_EQ(uCalcZug::fPsi_gNp(400, 2, 400), 1.0f);
}

// Four anchors 100 apart in x and 200 in y (cells 1, 3, 7, 9), two of them in shear, 5 kN each
// in x: the group of two. Its group factor takes the more unfavourable of the arrangement's
// mean spacing (100 + 200) / 2 = 150 and the spacing of the pair. Older guideline, uncracked,
// tau 8, no edges: s_cr,Np = 240, N0 = pi * 12 * 80 * 8 / 1000 = 24.1274 kN, psi_re = 0.9, k = 2.
//   psi0 (n = 2) = 1.41421 - 0.41421 * 0.47921 = 1.21572 (as GroupFactorTakesMeanSpacingFirst);
//   psi_g = 1.21572 - sqrt(s / 240) * 0.21572: s 150: 0.79057 -> 1.04518; s 200: 0.91287 ->
//   1.01880; s 100: 0.64550 -> 1.07647.
//   Column pair (cells 1, 7, 200 apart): A/A0 = 240 * 440 / 57600 = 1.83333; the pair governs:
//     N_Rk,p = 24.1274 * 1.83333 * 0.9 * 1.01880 = 40.5585; 10 / (2 * 40.5585 / 1.5) = 0.18492
//     (the arrangement's 1.04518 gave 41.6088 and 0.18025). The cone: 39.5838 * 1.83333 * 0.9 =
//     65.3132, 10 / (2 * 65.3132 / 1.5) = 0.11483: the bond component decides.
//   Row pair (cells 1, 3, 100 apart): A/A0 = 340 * 240 / 57600 = 1.41667; the arrangement
//     governs: 24.1274 * 1.41667 * 0.9 * 1.04518 = 32.1523, 10 / (2 * 32.1523 / 1.5) = 0.23327
//     (the pair alone 1.07647: 0.22648).
TEST_F(PryoutTest, GroupFactorOfTheAnchorsInShearWhereItIsMoreUnfavourable) {
  struct Case {
    const char* what;
    int second;  // the other anchor in shear besides anchor 1
    double psiG, u, VRkcp;
  } cases[] = {{"column pair", 3, 1.01880, 0.18492, 81.1170}, {"row pair", 2, 1.04518, 0.23327, 64.3046}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bonded();
    S.tau_rkucr[D] = 8;
    S.sx1 = 100;
    S.sy1 = 200;
    anchors({1, 3, 7, 9});
    for (int k = 1; k <= 4; ++k) force(1, k, k == 1 || k == c.second ? 5 : 0, 0);
    S.var_Vgsd[D][1] = 10;
    querzug_dub = 2;
    StatusPryout(D, 1);
    EXPECT_TRUE(S.var_VDubGruppe[D][1]);
    EXPECT_TRUE(S.var_verbund[D][1]);
    EXPECT_NEAR(S.var_VPsi_g0Np[D][1], 1.21572, 1e-5);
    EXPECT_NEAR(S.var_VPsi_gNp[D][1], c.psiG, 1e-5);
    EXPECT_NEAR(S.var_StatusVRkp[D][1], c.u, 1e-5);
    EXPECT_NEAR(S.var_VRkcp[D][1], c.VRkcp, 1e-3);
  }
}

TEST_F(PryoutTest, OppositeComponentsVerifyAnchorsOneByOneLaterWinsTies) {
  bonded();
  S.sy1 = 300;
  anchors({1, 4});
  force(1, 1, 5, 1);
  force(1, 2, -5, 1);  // x components of both signs
  querzug_dub = 2;
  setCminVi(D, 1);
  StatusPryout(D, 1);
  EXPECT_FALSE(S.var_VDubGruppe[D][1]);
  EXPECT_EQ(S.var_VhDuebNr[D][1], 2);
  EXPECT_NEAR(S.var_VmSd[D][1], std::hypot(5, 1), 1e-12);
}

// Three anchors on one line, 240 mm apart (cells 1, 2, 3), the middle one in a hole slotted
// in y: it takes x alone, so the anchors are verified one by one -- and the group as well,
// the more unfavourable governing. Cone component alone, EN 1992-4, uncracked, no edges,
// s_cr,N = 240 (the squares of the anchors just touch), k = 2, gamma = 1.5:
//   N0_Rk,c = 11.0 * sqrt(25) * 80^1.5 / 1000 = 39.3548 kN, psi_re,N = 0.9, psi_s,N = 1.
//   Loads (2, 1.5), (2, 0), (2, 0.5) kN; the group's (6, 2): V = sqrt(40) = 6.32456 kN.
//   One by one: anchor 1 governs, A/A0 = 1, N_Rk,c = 39.3548 * 0.9 = 35.4193 kN,
//     2.5 / (2 * 35.4193 / 1.5) = 2.5 / 47.2258 = 0.052937.
//   Group: A/A0 = 3; the y components 1.5 and 0.5 at x = 0 and 480 act at 120 mm from their
//     centre (e_x = 120): psi_ec,N = 1 / (1 + 2 * 120 / 240) = 0.5, N_Rk,c = 39.3548 * 3 * 0.5
//     * 0.9 = 53.1290 kN, 6.32456 / (2 * 53.1290 / 1.5) = 0.089281 -- governs.
//   Without the eccentricity psi_ec,N = 1: 6.32456 / (2 * 106.2580 / 1.5) = 0.044641, and the
//     anchors one by one govern with their own values.
TEST_F(PryoutTest, SlottedHolesTakeTheGroupWhereItIsMoreUnfavourable) {
  struct Case {
    double ex;
    bool gruppe;
    double u, VmSd, AcN, psiEc;
    int anker;
  } cases[] = {{120, true, 0.089281, 6.32456, 172800, 0.5, 0}, {0, false, 0.052937, 2.5, 57600, 1.0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("e_x " + std::to_string(c.ex));
    bonded();
    S.varCalcMeth = 0;
    S.CM_TR029 = false;
    S.scrN[D] = 240;
    S.ccrN[D] = 120;
    S.sx1 = S.sx2 = 240;
    anchors({1, 2, 3});
    S.dbdub[0].recLochArt[2][1] = 0;  // slot in y
    force(1, 1, 2, 1.5);
    force(1, 2, 2, 0);
    force(1, 3, 2, 0.5);
    S.var_Vgsd[D][1] = std::hypot(6.0, 2.0);
    S.var_ev_x[D][1] = c.ex;
    S.var_ev_y[D][1] = 0;
    querzug_dub = 3;
    setCminVi(D, 1);
    StatusPryout(D, 1);
    EXPECT_NEAR(S.var_StatusVRkp[D][1], c.u, 5e-6);
    EXPECT_EQ(S.var_VDubGruppe[D][1], c.gruppe);
    EXPECT_EQ(S.var_VhDuebNr[D][1], c.anker);
    EXPECT_NEAR(S.var_VmSd[D][1], c.VmSd, 5e-6);
    EXPECT_NEAR(S.var_VAcN[D][1], c.AcN, 1e-6);
    EXPECT_NEAR(S.var_VPsi_ecN[D][1], c.psiEc, 1e-12);
    EXPECT_NEAR(S.dbPryout[2].recStatus, c.u, 5e-6);
  }
}

TEST_F(PryoutTest, NarrowMemberMarksReducedEmbedment) {
  // Three edges within c_cr,N = 120 (older: equality counts): c_max = 100 -> f = max(100/120, 0) < 1.
  bonded();
  S.cx1 = 100;
  S.cx2 = 100;
  S.cy1 = 100;
  anchors({5});
  force(1, 1, 10, 0);
  querzug_dub = 1;
  setCminVi(D, 1);
  StatusPryout(D, 1);
  EXPECT_EQ(S.var_Vtext_hef[D][1], "'");
  EXPECT_NEAR(S.var_Vhef_strich_c[D][1], 80.0 * 100 / 120, 1e-9);
}

TEST_F(PryoutTest, ProjectedAreaShares) {
  anchors({5});
  force(1, 1, 1, 0);
  EXPECT_FLOAT_EQ(fApN(D, 1, 1, 150, 300), 90000.0f);
  S.cx1 = 100;
  EXPECT_FLOAT_EQ(fApN(D, 1, 1, 150, 300), 75000.0f);
  S.cx1 = 0;
  S.sx1 = 200;
  anchors({1, 2});
  force(1, 1, 1, 0);
  force(1, 2, 1, 0);
  EXPECT_FLOAT_EQ(fApN(D, 1, 1, 150, 300) + fApN(D, 1, 2, 150, 300), 150000.0f);
  // Diagonal of a four-anchor group, spacings 150 and 250: union 2 * 90000 - 150 * 50 = 172500.
  S.sx1 = 150;
  S.sy1 = 250;
  anchors({1, 2, 4, 5});
  force(1, 1, 1, 0);
  force(1, 2, 0, 0);
  force(1, 3, 0, 0);
  force(1, 4, 1, 0);
  EXPECT_FLOAT_EQ(fApN(D, 1, 1, 150, 300), 86250.0f);
  EXPECT_FLOAT_EQ(fApN(D, 1, 1, 150, 300) + fApN(D, 1, 4, 150, 300), 172500.0f);
  EXPECT_FLOAT_EQ(fApN(D, 1, 2, 150, 300), 0.0f);      // not loaded
  EXPECT_FLOAT_EQ(fApN(D, 3, 2, 150, 300) > 0, true);  // fatigue: every anchor counts
  S.sx1 = S.sy1 = 400;
  for (int k = 1; k <= 4; ++k) force(1, k, 1, 0);
  float sum = 0;
  for (int k = 1; k <= 4; ++k) sum += fApN(D, 1, k, 150, 300);
  EXPECT_FLOAT_EQ(sum, 360000.0f);
}

TEST_F(PryoutTest, MeanSpacingAndEdgeHelpers) {
  S.sx1 = 100;
  S.sx2 = 120;
  S.sy1 = 90;
  anchors({1, 2, 3, 4, 5, 6});
  EXPECT_NEAR(fsmittel(), 103.333f, 1e-3);
  anchors({1, 2, 3, 4, 5});
  EXPECT_EQ(fsmittel(), 0.0f);
  // Edges 100, 120, 90 within ccr 120, lines beside them loaded (one anchor in cell 1,
  // spacings 0): three edges count for the older routine (120), two for the strict one.
  S.sx1 = S.sx2 = S.sy1 = 0;
  S.cx1 = 100;
  S.cx2 = 120;
  S.cy1 = 90;
  anchors({1});
  force(1, 1, 1, 0);
  EXPECT_EQ(fcmaxSonderfall(D, 1, 120), 120.0);
  EXPECT_EQ(fcmaxSonderfallEC(D, 1, 120), 0.0);
  // fcmin: left edge 80, ccr 150, sx1 100, only column 2 loaded: 180 > 150 stays 150; at 40: 140.
  S.cx2 = S.cy1 = 0;
  S.cx1 = 80;
  S.sx1 = 100;
  anchors({1, 2});
  force(1, 1, 0, 0);
  force(1, 2, 1, 0);
  EXPECT_EQ(fcmin(D, 1, 150), 150.0);
  S.cx1 = 40;
  EXPECT_EQ(fcmin(D, 1, 150), 140.0);
  EXPECT_FALSE(fCheckPos(D, 1, 1));
  EXPECT_TRUE(fCheckPos(D, 3, 1));
  EXPECT_FALSE(fCheckPos(D, 3, 9));
}

}  // namespace
}  // namespace qev::test
