// The single tension checks, each against cases worked by hand from its formula.
#include <gtest/gtest.h>

#include <cmath>

#include "TensionFixture.h"

using namespace qev;
using namespace qev::test;
using namespace uCalcZug;

namespace {
constexpr double tol = 1e-3;   // hand results are carried to four significant digits or more
constexpr double tolF = 2e-3;  // 32-bit narrow-member factor and eccentricities inside

class Stahl : public ZugTest {};
class Beton : public ZugTest {};
class Herausziehen : public ZugTest {};
class Verbund : public ZugTest {};
class Spalt : public ZugTest {};

// ------------------------------------------------------------------ steel
TEST_F(Stahl, StaticUtilisationOfTheMostLoadedAnchor) {
  state().NRks[D] = 40;
  tensions({10});
  StatusStahlZug(D, 1);
  // 40 / 1.5 = 26.667; 10 / 26.667 = 0.375
  EXPECT_NEAR(state().var_NRds[D][1], 26.6667, tol);
  EXPECT_NEAR(state().var_StatusNRks[D][1], 0.375, 1e-12);
}

TEST_F(Stahl, ResistanceByKindOfAction) {
  DesignState& s = state();
  s.NRksfi[D][3] = 5;
  s.N0RksSeis[D] = 40;
  s.kNRks[D] = 30;
  tensions({2}, artR90);
  StatusStahlZug(D, artR90);
  EXPECT_EQ(s.var_gammaMsz[D][artR90], 1.0);  // no partial factor under fire
  EXPECT_NEAR(s.var_StatusNRks[D][artR90], 0.4, 1e-12);
  StatusStahlZug(D, artSeismic);
  EXPECT_NEAR(s.var_NRks[D][artSeismic], 40, 1e-12);
  s.redFactDelNseis[D][artSeismic] = 0.592;
  StatusStahlZug(D, artSeismic);
  EXPECT_NEAR(s.var_NRks[D][artSeismic], 23.68, 1e-9);  // 40 * 0.592
  StatusStahlZug(D, artKKW);
  EXPECT_EQ(s.var_NRks[D][artKKW], 30);
  s.checkMehrfach = true;
  s.F0Rk[D] = 8;
  s.gammaM[D] = 2.0;
  StatusStahlZug(D, 1);
  EXPECT_EQ(s.var_NRks[D][1], 8);
  EXPECT_EQ(s.var_gammaMsz[D][1], 2.0);
}

TEST_F(Stahl, PerAnchorUtilisationUsesTheAbsoluteTension) {
  arrangement({4, 5, 6}, 100, 100);
  state().NRks[D] = 30;  // 30 / 1.5 = 20
  tensions({12, -3, 0});
  StatusStahlZug(D, 1);
  EXPECT_NEAR(state().var_StatusNRksi[D][1][1], 0.6, 1e-12);
  EXPECT_NEAR(state().var_StatusNRksi[D][1][2], 0.15, 1e-12);
  EXPECT_EQ(state().var_StatusNRksi[D][1][3], 0);
}

TEST_F(Stahl, NoResistanceGivesZeroAndAMissingFactorCannotPass) {
  tensions({10});
  StatusStahlZug(D, 1);
  EXPECT_EQ(state().var_StatusNRks[D][1], 0);
  state().NRks[D] = 40;
  state().gammaMsz[D] = 0;
  StatusStahlZug(D, 1);
  EXPECT_EQ(state().var_StatusNRks[D][1], -1.0);
  EXPECT_FALSE(std::isinf(state().var_StatusNRksi[D][1][1]));
  EXPECT_EQ(fakes.notes.lines.size(), 1u);
}

TEST_F(Stahl, FatigueResistanceShrinksWithTheLowerLoad) {
  DesignState& s = state();
  s.dNRks0n[D][0] = 30, s.gammaM_Nsfatn[D][0] = 1.5;  // static reference 20
  s.dNRks0n[D][3] = 12, s.gammaM_Nsfatn[D][3] = 1.2;  // class 3: 10
  s.dNRks0n[D][4] = 9, s.gammaM_Nsfatn[D][4] = 1.2;   // class 4: 7.5
  s.nZyklen = 3;
  s.var_NElod[D][3][1] = 5, s.var_dNEd[D][3][1] = 3;
  // (1 - 5/20) * 10 = 7.5; 3 / (1.0 * 7.5) = 0.4
  StatusStahlZugDyna(D, 3);
  EXPECT_EQ(s.gammadFN[D].toDouble(), 1.0);
  EXPECT_NEAR(s.var_StatusNRks[D][3], 0.4, 1e-12);
  // Moment about x reverses: class 4, (1 - 0.25) * 7.5 = 5.625; 3 / 5.625 = 0.5333
  s.FEdmin[4] = -1, s.FEdmax[4] = 2;
  StatusStahlZugDyna(D, 3);
  EXPECT_EQ(s.var_nZyklen_s[D], 4);
  EXPECT_NEAR(s.var_StatusNRks[D][3], 0.53333, 1e-5);
  s.nZyklen = 8;
  s.dNRks0n[D][8] = 9, s.gammaM_Nsfatn[D][8] = 1.2;
  StatusStahlZugDyna(D, 3);
  EXPECT_EQ(s.var_nZyklen_s[D], 8);
  // Lower tension at the static design resistance: used up.
  s.var_NElod[D][3][1] = 20;
  StatusStahlZugDyna(D, 3);
  EXPECT_EQ(s.var_StatusNRks[D][3], -1.0);
  EXPECT_EQ(s.var_NRds[D][3], 0);
  EXPECT_EQ(s.var_maxDuebNrN[D][3], 1);
  arrangement({4, 6}, 100);
  StatusStahlZugDyna(D, 3);
  EXPECT_NEAR(s.gammadFN[D].toDouble(), 0.79, 1e-12);
}

TEST_F(Stahl, MaximumLoadPerFixingPoint) {
  const double F[] = {1.8, 2.0, 2.4, 3.3}, expected[] = {0.9, 1.0, 0.8, 1.1};
  for (int k = 0; k < 4; ++k) {
    state().var_Fgsd[D][1] = F[k];
    StatusMaximallast(D, 1);
    EXPECT_NEAR(state().var_statusFgSd[D][1], expected[k], 1e-12) << F[k];
  }
}

// ------------------------------------------------------------------ concrete cone
TEST_F(Beton, SingleAnchorFarFromEdges) {
  struct Case {
    const char* what;
    int meth, Art;
    bool cracked;
    double NRk;
  } cases[] = {
      {"newer, cracked: 7.7 * sqrt(25) * 100^1.5 / 1000", 0, 1, true, 38.5},
      {"newer, uncracked: 11.0 * 5 * 1000 / 1000", 0, 1, false, 55.0},
      {"seismic, uncracked counts as cracked: 38.5 * 0.85", 0, artSeismic, false, 32.725},
      {"older, cracked, cube 25: 7.2 * 5 * 1000 / 1000", 2, 1, true, 36.0},
      {"older, uncracked, cube 25: 10.1 * 5", 2, 1, false, 50.5},
  };
  for (const Case& c : cases) {
    state().varCalcMeth = c.meth;
    state().Gerissen = c.cracked;
    state().fckCube = 25;
    state().alSeisNc[D] = 0.85;
    tensions({10}, c.Art);
    StatusBetonausbruch(D, c.Art);
    EXPECT_NEAR(state().var_NRkc[D][c.Art], c.NRk, 1e-9) << c.what;
    EXPECT_NEAR(state().var_StatusNRkc[D][c.Art], 10 / (c.NRk / 1.5), 1e-9) << c.what;
    EXPECT_EQ(state().var_AcN[D][c.Art], 90000);
  }
}

TEST_F(Beton, PairNearAnEdgeUsesTheClippedAreaAndTheEdgeFactor) {
  // Anchors 200 apart, left edge 100: A = (100 + 200 + 150) * 300 = 135000, A0 = 90000,
  // psi_s = 0.7 + 0.3 * 100 / 150 = 0.9; NRk = 38.5 * 1.5 * 0.9 = 51.975
  arrangement({4, 6}, 200);
  edges(100, 0, 0, 0);
  tensions({12, 12});
  StatusBetonausbruch(D, 1);
  EXPECT_NEAR(state().var_AcN[D][1], 135000, 1e-6);
  EXPECT_NEAR(state().var_Psi_sNc[D][1], 0.9, 1e-12);
  EXPECT_NEAR(state().var_NRkc[D][1], 51.975, 1e-9);
  EXPECT_NEAR(state().var_StatusNRkc[D][1], 24 / 34.65, 1e-9);
  // Unequal tensions 12 and 6 at x = -100, +100: e = 600 / 18 = 33.33,
  // psi_ec = 1 / (1 + 66.67 / 300) = 0.81818; NRk = 51.975 * 0.81818 = 42.525
  tensions({12, 6});
  StatusBetonausbruch(D, 1);
  EXPECT_NEAR(state().var_Psi_ecN[D][1], 0.81818, 1e-4);
  EXPECT_NEAR(state().var_NRkc[D][1], 42.525, 5e-3);
}

TEST_F(Beton, NarrowMemberReducesDepthAndDistances) {
  // Edges 100, 120, 90 within c_cr = 150: f = max(120 / 150, 0) = 0.8, h'ef = 80,
  // s'cr = 240, c'cr = 120; N0 = 7.7 * 5 * 80^1.5 / 1000 = 27.548;
  // A = (100 + 120) * (90 + 120) = 46200, A0 = 57600, psi_s = 0.7 + 0.3 * 90 / 120 = 0.925;
  // NRk = 27.548 * 46200 / 57600 * 0.925 = 20.439
  edges(100, 120, 90, 0);
  tensions({10});
  StatusBetonausbruch(D, 1);
  EXPECT_EQ(state().var_text_hef[D][1], "'");
  EXPECT_NEAR(state().var_hef_strich_c[D][1], 80, tolF);
  EXPECT_NEAR(state().var_N0Rkc[D][1], 27.548, tol);
  EXPECT_NEAR(state().var_NRkc[D][1], 20.439, tol);
  edges(100, 0, 90, 0);
  StatusBetonausbruch(D, 1);
  EXPECT_EQ(state().var_text_hef[D][1], "");
}

TEST_F(Beton, FireUsesTheFireBasicValueWithoutPartialFactor) {
  // N0,fi = sqrt(20) * 7.7 * 1000 / 1000 = 34.435; R120: 0.8 * 100 / 200 = 0.4 of it,
  // R60: 0.5 of it; single anchor, so the area ratio is 1.
  DesignState& s = state();
  s.scrNfi[D] = 400, s.ccrNfi[D] = 200;
  tensions({2}, artR120);
  StatusBetonausbruch(D, artR120);
  EXPECT_NEAR(s.N0Rkcfi[D][4], 34.4354, tol);
  EXPECT_NEAR(s.var_NRkc[D][artR120], 13.7742, tol);
  EXPECT_EQ(s.var_gammaMcz[D][artR120], 1.0);
  tensions({2}, artR60);
  StatusBetonausbruch(D, artR60);
  EXPECT_NEAR(s.var_NRkc[D][artR60], 17.2177, tol);
}

TEST_F(Beton, NationalApprovalTakesTheSmallerModelAndModelOneOnATie) {
  // Model 1 with k1 = 11.625: 11.625 * 5 * 1000 / 1000 = 58.125
  DesignState& s = state();
  s.CM_ZUL = true;
  s.scrN1[D] = 300, s.ccrN1[D] = 150;
  s.NRkp_u[D] = 30;
  tensions({10});
  StatusBetonausbruch(D, 1);
  EXPECT_NEAR(s.var_NRkc[D][1], 30, 1e-9);
  EXPECT_EQ(s.var_PsiCc[D][1], 1.0);  // model 2 carries psi_c
  s.NRkp_u[D] = 58.125;
  StatusBetonausbruch(D, 1);
  EXPECT_NEAR(s.var_NRkc[D][1], 58.125, 1e-9);
  EXPECT_EQ(s.var_PsiCc[D][1], 0.0);  // model 1
}

TEST_F(Beton, FatigueReducesByTheLowerLoadAndCanBeUsedUp) {
  DesignState& s = state();
  s.nfatN[D][0] = 0.8;
  tensions({10}, 3);
  // NRd = 38.5 / 1.5 = 25.667; (1 - 10 / 25.667) * 38.5 * 0.8 = 18.8; 10 / (18.8 / 1.5)
  s.var_NgElod[D][3] = 10;
  StatusBetonausbruch(D, 3);
  EXPECT_NEAR(s.var_NRkc[D][3], 18.8, 1e-9);
  EXPECT_NEAR(s.var_NRdc[D][3], 25.6667, tol);
  EXPECT_NEAR(s.var_StatusNRkc[D][3], 0.79787, 1e-5);
  s.var_NgElod[D][3] = 38.5 / 1.5;
  StatusBetonausbruch(D, 3);
  EXPECT_EQ(s.var_StatusNRkc[D][3], -1.0);
  EXPECT_EQ(s.var_NRkc[D][3], 0);
}

TEST_F(Beton, CycleClassRisesWithALoadReversal) {
  DesignState& s = state();
  s.FEdmin[4] = -2, s.FEdmax[4] = 3;
  EXPECT_EQ(getFactorZyklen(300), 1);  // sy1 = 0 < scr
  s.FEdmin[4] = 0;
  EXPECT_EQ(getFactorZyklen(300), 0);
  s.FEdmin[5] = -1, s.FEdmax[5] = 1;
  s.sx1 = 300;
  EXPECT_EQ(getFactorZyklen(300), 0);
}

TEST_F(Beton, MissingCharacteristicDistanceCannotPassAndIsNoted) {
  state().scrN[D] = 0;
  tensions({10});
  StatusBetonausbruch(D, 1);
  EXPECT_EQ(state().var_StatusNRkc[D][1], -1.0);
  EXPECT_FALSE(std::isnan(state().var_NRkc[D][1]));
  ASSERT_EQ(fakes.notes.lines.size(), 1u);
  EXPECT_NE(fakes.notes.lines[0].find("Betonausbruch"), std::string::npos);
}

// ------------------------------------------------------------------ pull-out
TEST_F(Herausziehen, ResistanceByKindOfAction) {
  DesignState& s = state();
  s.NRkp_g[D] = 16, s.PsiC[D] = 1.22, s.NRkp_seis[D] = 10, s.alSeisNp[D] = 0.85;
  s.N0Rkcfi[D][2] = 12, s.N0Rkcfi[D][4] = 12;
  tensions({6.5});
  StatusHerausziehen(D, 1);
  // 16 * 1.22 = 19.52; / 1.5 = 13.0133; 6.5 / 13.0133 = 0.4995
  EXPECT_NEAR(s.var_NRkp[D][1], 19.52, 1e-12);
  EXPECT_NEAR(s.var_NRdp[D][1], 13.0133, tol);
  EXPECT_NEAR(s.var_StatusNRkp[D][1], 0.4995, 1e-4);
  StatusHerausziehen(D, artSeismic);  // 10 * 0.85, psi_c ignored
  EXPECT_NEAR(s.var_NRkp[D][artSeismic], 8.5, 1e-12);
  EXPECT_NEAR(s.var_NRdp[D][artSeismic], 5.6667, tol);
  StatusHerausziehen(D, artR60);  // 0.25 * 12
  EXPECT_NEAR(s.var_NRdp[D][artR60], 3.0, 1e-12);
  StatusHerausziehen(D, artR120);  // 0.2 * 12
  EXPECT_NEAR(s.var_NRdp[D][artR120], 2.4, 1e-12);
  tensions({6.5}, 3);
  StatusHerausziehen(D, 3);
  EXPECT_EQ(s.var_StatusNRkp[D][3], 0);
  EXPECT_EQ(s.var_NRkp[D][3], 0);
}

// ------------------------------------------------------------------ combined pull-out and concrete
class VerbundSetup : public ZugTest {
 protected:
  void SetUp() override {
    ZugTest::SetUp();
    DesignState& s = state();
    s.CM_TR029 = true;
    s.dA[D] = 12, s.hef[D] = 110, s.tau_rkucr[D] = 15, s.tau_rkcr[D] = 7, s.psi_sus0[D] = 0.6;
    for (int a = 1; a <= 10; ++a) s.var_alphaSus[a] = 0.6;
  }
};

TEST_F(VerbundSetup, SingleAnchorCrackedNewerMethod) {
  // psi_sus = min(1, max(0.6, 1.0)) = 1; 7.3 * 12 * sqrt(15) = 339.27 > 3 * 110, so s_cr = 330;
  // N0 = 12 * pi * 110 * 7 / 1000 = 29.028; NRd = 19.352; 10 / 19.352 = 0.5167
  tensions({10});
  HerausziehenBetonausbruch(D, 1);
  const DesignState& s = state();
  EXPECT_NEAR(s.var_scrNp[D][1], 330, 1e-9);
  EXPECT_NEAR(s.var_ccrNp[D][1], 165, 1e-9);
  EXPECT_NEAR(s.var_N0Rkp[D][1], 29.0283, tol);
  EXPECT_NEAR(s.var_NRkp[D][1], 29.0283, tol);
  EXPECT_NEAR(s.var_StatusNRkp[D][1], 0.51674, 1e-4);
}

TEST_F(VerbundSetup, SustainedLoadShortensTheCharacteristicSpacing) {
  for (int a = 1; a <= 10; ++a) state().var_alphaSus[a] = 0.8;
  tensions({10});
  HerausziehenBetonausbruch(D, 1);
  EXPECT_NEAR(state().var_Psi_sus[D][1], 0.8, 1e-12);
  EXPECT_NEAR(state().var_scrNp[D][1], 303.455, tol);  // 7.3 * 12 * sqrt(0.8 * 15)
  state().varCalcMeth = 2;
  HerausziehenBetonausbruch(D, 1);
  EXPECT_EQ(state().var_Psi_sus[D][1], 1.0);
  EXPECT_NEAR(state().var_scrNp[D][1], 330, 1e-9);  // 20 * 12 * sqrt(2) = 339.41 > 330
}

TEST_F(VerbundSetup, FourAnchorGroupFactor) {
  // tau_Rk,c = 7.7 / (pi * 12) * sqrt(110 * 25) = 10.711; (7 / 10.711)^1.5 = 0.5283;
  // psi0 = 2 - 0.5283 = 1.4717; psi_g = 1.4717 - sqrt(100 / 330) * 0.4717 = 1.2120;
  // A = (100 + 330)^2 = 184900, A0 = 108900; NRk = 29.028 * 1.69789 * 1.2120 = 59.737
  arrangement({1, 3, 7, 9}, 100, 0, 100);
  tensions({10, 10, 10, 10});
  HerausziehenBetonausbruch(D, 1);
  const DesignState& s = state();
  EXPECT_NEAR(s.var_trkc[D][1], 10.711, tol);
  EXPECT_NEAR(s.var_Psi_g0Np[D][1], 1.4717, 1e-4);
  EXPECT_NEAR(s.var_Psi_gNp[D][1], 1.2120, 1e-4);
  EXPECT_NEAR(s.var_ApN[D][1], 184900, 1e-6);
  EXPECT_NEAR(s.var_NRkp[D][1], 59.737, 5e-3);
  EXPECT_NEAR(s.var_StatusNRkp[D][1], 40 / (59.737 / 1.5), 1e-3);
  // Older guideline, cube 30: 12 * 7 / (2.3 * sqrt(3300)) = 0.6358, psi0 = 1.4931
  state().varCalcMeth = 2;
  HerausziehenBetonausbruch(D, 1);
  EXPECT_NEAR(s.var_Psi_g0Np[D][1], 1.4931, 1e-4);
}

// Four anchors 100 apart in x and 200 in y (cells 1, 3, 7, 9), two of them in tension, 10 kN
// each. The group factor is formed with the arrangement's mean spacing (100 + 200) / 2 = 150
// and with the spacing of the loaded pair alone; the smaller N_Rk,p governs and its values
// stand. Newer method, cracked C20/25, h_ef 110, no edges: s_cr,Np = 330, N0 = 29.0283 kN,
// psi_s = psi_ec = psi_re = 1, A0 = 330^2 = 108900.
//   tau_Rk,c = 7.7 / (pi * 12) * sqrt(110 * 25) = 10.7109; (7 / 10.7109)^1.5 = 0.65354^1.5 = 0.52833;
//   psi0_g,Np (n = 2) = sqrt2 - (sqrt2 - 1) * 0.52833 = 1.41421 - 0.41421 * 0.52833 = 1.19537;
//   psi_g,Np = psi0 - sqrt(s / 330) * (psi0 - 1), psi0 - 1 = 0.19537:
//     s 150: 1.19537 - 0.67420 * 0.19537 = 1.06365;   s 200: 1.19537 - 0.77850 * 0.19537 = 1.04327;
//     s 100: 1.19537 - 0.55048 * 0.19537 = 1.08782;   s sqrt(100^2 + 200^2) = 223.61: 1.03455.
//   Column pair (cells 1, 7, 200 apart): A = 330 * 530 = 174900, A/A0 = 1.60606; the pair governs:
//     N_Rk,p = 29.0283 * 1.60606 * 1.04327 = 48.6388 (the arrangement's 1.06365 gave 49.5888);
//     20 / (48.6388 / 1.5) = 0.61679.
//   Row pair (cells 1, 3, 100 apart): A = 430 * 330 = 141900, A/A0 = 1.30303; the arrangement
//     governs: 29.0283 * 1.30303 * 1.06365 = 40.2324 (the pair alone 41.1466); 20 / 26.8216 = 0.74567.
//   Diagonal (cells 1, 9): A = 2 * 108900 - 230 * 130 = 187900, A/A0 = 1.72544; the pair governs:
//     29.0283 * 1.72544 * 1.03455 = 51.8169 (the arrangement's 53.2746); 20 / 34.5446 = 0.57896.
//   Older guideline, column pair: k = 2.3, cube 30: 12 * 7 / (2.3 * sqrt(110 * 30)) = 0.63576,
//     ^1.5 = 0.50692, psi0 = 1.41421 - 0.41421 * 0.50692 = 1.20424; s_cr,Np = min(20 * 12 * sqrt2,
//     330) = 330; s 200: 1.20424 - 0.77850 * 0.20424 = 1.04524; N_Rk,p = 29.0283 * 1.60606 *
//     1.04524 = 48.7303 (the arrangement's 1.06654 gave 49.7235); 20 / 32.4869 = 0.61564.
//   Seismic, column pair, tau_Rk,eq = 7 and alpha_eq = 0.75: the column pair's factors, N_Rk,p =
//     0.75 * 48.6388 = 36.4791; 20 / (36.4791 / 1.5) = 0.82239.
TEST_F(VerbundSetup, GroupFactorOfTheLoadedAnchorsWhereItIsMoreUnfavourable) {
  struct Case {
    const char* what;
    int meth, art;
    std::initializer_list<double> n;
    double psi0, psiG, ApN, NRk, status;
  } cases[] = {
      {"column pair", 0, 1, {10, 0, 10, 0}, 1.19537, 1.04327, 174900, 48.6388, 0.61679},
      {"row pair", 0, 1, {10, 10, 0, 0}, 1.19537, 1.06365, 141900, 40.2324, 0.74567},
      {"diagonal pair", 0, 1, {10, 0, 0, 10}, 1.19537, 1.03455, 187900, 51.8169, 0.57896},
      {"column pair, older guideline", 2, 1, {10, 0, 10, 0}, 1.20424, 1.04524, 174900, 48.7303, 0.61564},
      {"column pair, seismic", 0, artSeismic, {10, 0, 10, 0}, 1.19537, 1.04327, 174900, 36.4791, 0.82239},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignState& s = state();
    s.varCalcMeth = c.meth;
    s.tau_rkseis[D] = 7;
    s.alSeisNp[D] = 0.75;
    arrangement({1, 3, 7, 9}, 100, 0, 200);
    tensions(c.n, c.art);
    HerausziehenBetonausbruch(D, c.art);
    EXPECT_NEAR(s.var_Psi_g0Np[D][c.art], c.psi0, 1e-4);
    EXPECT_NEAR(s.var_Psi_gNp[D][c.art], c.psiG, 1e-4);
    EXPECT_NEAR(s.var_ApN[D][c.art], c.ApN, 1e-6);
    EXPECT_NEAR(s.var_NRkp[D][c.art], c.NRk, 5e-3);
    EXPECT_NEAR(s.var_NRdp[D][c.art], c.NRk / 1.5, 5e-3);
    EXPECT_NEAR(s.var_StatusNRkp[D][c.art], c.status, 1e-4);
  }
}

// The narrow member: the same four anchors, edges cx1 = cx2 = cy1 = 50 (three within c_cr,Np
// = 165), the row pair (cells 1, 3) in tension. Each reading is carried through to N_Rk,p,
// for a smaller depth can give the larger resistance.
//   Arrangement, s_max = 200: f = max(50 / 165, 200 / 330) = 0.60606, h_ef' = 66.667,
//     s'cr = min(7.3 * 0.60606 * 12 * sqrt15 = 205.62, 3 * 66.667) = 200, c'cr = 100;
//     N0 = 12 * pi * 66.667 * 7 / 1000 = 17.5929; A = 200 * 150 = 30000, A0 = 40000: 0.75;
//     psi_s = 0.7 + 0.3 * 50 / 100 = 0.85; tau_Rk,c = 7.7 / (pi * 12) * sqrt(66.667 * 25) = 8.3384,
//     (7 / 8.3384)^1.5 = 0.76917, psi0 = 1.41421 - 0.41421 * 0.76917 = 1.09561; s = 150:
//     psi_g = 1.09561 - sqrt(150 / 200) * 0.09561 = 1.01281; N_Rk,p = 17.5929 * 0.75 * 0.85 *
//     1.01281 = 11.3591.
//   The pair alone, s_max = 100: f = 100 / 330 = 0.30303, h_ef' = 33.333, s'cr = 100, c'cr = 50;
//     N0 = 8.7965; A = 200 * 100 = 20000, A0 = 10000: 2.0; psi_s = 1; tau_Rk,c = 5.8962, ratio
//     1.1872 > 1, so psi0 = psi_g = 1; N_Rk,p = 17.5929, more than the arrangement's.
//   The arrangement's reading governs: 11.3591, h_ef' 66.667, psi_g 1.01281.
TEST_F(VerbundSetup, NarrowMemberOfTheLoadedAnchorsComparesWholeResistances) {
  arrangement({1, 3, 7, 9}, 100, 0, 200);
  edges(50, 50, 50, 0);
  tensions({10, 10, 0, 0});
  HerausziehenBetonausbruch(D, 1);
  const DesignState& s = state();
  EXPECT_EQ(s.var_text_hefp[D][1], "'");
  EXPECT_NEAR(s.var_hef_strich_p[D][1], 66.667, tolF);
  EXPECT_NEAR(s.var_NscrNp[D][1], 200, tolF);
  EXPECT_NEAR(s.var_Psi_sNp[D][1], 0.85, 1e-4);
  EXPECT_NEAR(s.var_Psi_gNp[D][1], 1.01281, 1e-4);
  EXPECT_NEAR(s.var_NRkp[D][1], 11.3591, 5e-3);
}

TEST_F(VerbundSetup, SeismicTakesCrackedK3AndSeismicBondStrength) {
  state().Gerissen = false;
  state().tau_rkseis[D] = 5;
  state().PsiC[D] = 1.1;
  tensions({10}, artSeismic);
  HerausziehenBetonausbruch(D, artSeismic);
  EXPECT_EQ(state().var_k3[D][artSeismic], 7.7);
  EXPECT_EQ(state().var_tau_rk[D][artSeismic], 5);
  EXPECT_EQ(state().var_PsiCp[D][artSeismic], 1.0);
  state().tau_rkseis[D] = 0;  // no seismic bond value: no resistance, utilisation 0
  HerausziehenBetonausbruch(D, artSeismic);
  EXPECT_EQ(state().var_StatusNRkp[D][artSeismic], 0);
}

TEST_F(VerbundSetup, NarrowMemberOfASingleAnchor) {
  // Edges 100, 120, 90 within c_cr = 165 (none at it): f = 120 / 165 = 0.7273
  edges(100, 120, 90, 0);
  tensions({10});
  HerausziehenBetonausbruch(D, 1);
  EXPECT_EQ(state().var_text_hefp[D][1], "'");
  EXPECT_NEAR(state().var_hef_strich_p[D][1], 110 * 120.0 / 165, tolF);
}

TEST_F(VerbundSetup, MissingBondStrengthCannotPass) {
  state().tau_rkucr[D] = 0;
  tensions({10});
  HerausziehenBetonausbruch(D, 1);
  EXPECT_EQ(state().var_StatusNRkp[D][1], -1.0);
  EXPECT_EQ(fakes.notes.lines.size(), 1u);
}

// ------------------------------------------------------------------ splitting
TEST_F(Spalt, NotNeededFarFromEdgesInAThickMember) {
  DesignState& s = state();
  s.ccrSp[D] = 150, s.scrSp[D] = 300, s.min_d[D] = 200, s.hBauteil = 200;
  edges(150, 150, 150, 150);
  tensions({10});
  StatusSpalten(D, 1);
  EXPECT_TRUE(s.var_spaltBeding1[D][1]);
  EXPECT_EQ(s.var_StatusNRksp[D][1], 0);
  // Two loaded anchors need 1.2 * 150 = 180.
  arrangement({4, 6}, 300);
  tensions({10, 10});
  StatusSpalten(D, 1);
  EXPECT_FALSE(s.var_spaltBeding1[D][1]);
  EXPECT_GT(s.var_StatusNRksp[D][1], 0);
}

TEST_F(Spalt, ProductValueNearAnEdge) {
  // Uncracked, N0 = 20; A = 250 * 300 = 75000, A0 = 90000, psi_s = 0.9:
  // NRk = 20 * 0.8333 * 0.9 = 15.0; NRd = 10; 5 / 10 = 0.5. With psi_h (min_d 160,
  // h 200): min((200/160)^(2/3), ((100 + 150)/160)^(2/3)) = 1.1604, NRk = 17.406.
  DesignState& s = state();
  s.Gerissen = false;
  s.N0RkSp_1[D] = 20, s.ccrSp[D] = 150, s.scrSp[D] = 300, s.min_d[D] = 160, s.hBauteil = 200;
  edges(100, 0, 0, 0);
  tensions({5});
  StatusSpalten(D, 1);
  EXPECT_NEAR(s.var_NRksp[D][1], 15.0, 1e-9);
  EXPECT_NEAR(s.var_StatusNRksp[D][1], 0.5, 1e-9);
  s.hsp[D] = true;
  StatusSpalten(D, 1);
  EXPECT_NEAR(s.var_NRksp[D][1], 17.406, tol);
}

TEST_F(Spalt, MemberThicknessRuleOfTheBondedFamilies) {
  DesignState& s = state();
  const double h[] = {250, 150, 120}, ccr[] = {100, 200, 240};
  for (bool family : {true, false})
    for (int k = 0; k < 3; ++k) {
      s.dorvet = family;
      s.dorvil = !family;
      s.hBauteil = h[k];
      tensions({5});
      StatusSpalten(D, 1);
      EXPECT_NEAR(s.ccrSp[D], ccr[k], 1e-9) << h[k];
      EXPECT_NEAR(s.scrSp[D], 2 * ccr[k], 1e-9);
      EXPECT_EQ(s.ccrSp2[D], s.ccrSp[D]);
    }
}

TEST_F(Spalt, ExpansionFamilyDerivesItsEdgeDistanceFromTheSplittingArea) {
  // h_sp = min(80 + 1.5 sqrt(2) 60, 200) = 200; c_cr = (28000 + 0.8 * 120^2) / (682 - 47.2) = 62.26
  DesignState& s = state();
  s.galter3 = true;
  s.hef[D] = 80, s.Asp[D] = 28000, s.dnom[D] = 10, s.hBauteil = 200;
  edges(60, 0, 0, 0);
  tensions({5});
  StatusSpalten(D, 1);
  EXPECT_NEAR(s.var_hsp[D], 200, 1e-9);
  EXPECT_NEAR(s.ccrSp[D], 62.256, tol);
}

TEST_F(Spalt, LargerCaseGovernsAndCaseTwoOnATie) {
  DesignState& s = state();
  s.Gerissen = false;
  s.spalten_neu = true;
  s.min_d[D] = 300, s.hBauteil = 200;  // thinner than h_min: both cases needed
  s.ccrSp[D] = 150, s.scrSp[D] = 300, s.ccrSp2[D] = 200, s.scrSp2[D] = 400;
  s.N0RkSp_1[D] = 20, s.N0RkSp_2[D] = 20;  // far from edges both give 20
  tensions({5});
  StatusSpalten(D, 1);
  EXPECT_EQ(s.var_Nccrsp[D][1], 200);  // case 2
  s.N0RkSp_1[D] = 25;
  StatusSpalten(D, 1);
  EXPECT_EQ(s.var_Nccrsp[D][1], 150);  // case 1
  EXPECT_NEAR(s.var_NRksp[D][1], 25, 1e-12);
}

TEST_F(Spalt, MissingProductValueFallsBackToThePullOutValue) {
  // Newer method, cracked, static: derived rule P = NRkp from the pull-out check (12),
  // below the cone value 38.5.
  DesignState& s = state();
  s.min_d[D] = 300, s.hBauteil = 200;
  s.ccrSp[D] = 150, s.scrSp[D] = 300;
  s.NRkp_g[D] = 12;
  tensions({5});
  StatusHerausziehen(D, 1);
  StatusSpalten(D, 1);
  EXPECT_NEAR(s.var_N0RkSp[D][1], 12, 1e-12);
  // Older method, cracked, without the newer assessment rules: the cone value 7.2 * sqrt(30) * 1000 / 1000
  s.varCalcMeth = 2;
  s.hBauteil = 150;  // below 2 hef, so splitting is needed under the older guideline too
  StatusSpalten(D, 1);
  EXPECT_NEAR(s.var_N0RkSp[D][1], 7.2 * std::sqrt(30.0), 1e-9);
}

TEST_F(Spalt, FatigueReducesOrUsesUpTheResistance) {
  // Static NRk = 30, NRd = 20; lower load 10, nfat 0.8: 30 * 0.8 * 0.5 = 12, utilisation NgSd / 8
  DesignState& s = state();
  s.Gerissen = false;
  s.min_d[D] = 300, s.hBauteil = 200;
  s.ccrSp[D] = 150, s.scrSp[D] = 300, s.N0RkSp_1[D] = 30, s.nfatN[D][0] = 0.8;
  tensions({4}, 3);
  s.var_NgElod[D][3] = 10;
  StatusSpalten(D, 3);
  EXPECT_NEAR(s.var_NRksp[D][3], 12, 1e-9);
  EXPECT_NEAR(s.var_NRdsp[D][3], 20, 1e-9);
  EXPECT_NEAR(s.var_StatusNRksp[D][3], 0.5, 1e-9);
  s.var_NgElod[D][3] = 20;
  StatusSpalten(D, 3);
  EXPECT_EQ(s.var_StatusNRksp[D][3], -1.0);
}

TEST_F(Spalt, NeededCaseWithoutCharacteristicDistanceCannotPass) {
  DesignState& s = state();
  s.min_d[D] = 300, s.hBauteil = 200;  // needed whatever the edges
  tensions({5});
  StatusSpalten(D, 1);
  EXPECT_EQ(s.var_StatusNRksp[D][1], -1.0);
  EXPECT_EQ(fakes.notes.lines.size(), 1u);
}

}  // namespace
