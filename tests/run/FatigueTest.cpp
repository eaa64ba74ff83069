#include <cmath>
// The fatigue load distribution over the cyclic limits and the search for the governing
// combination of the static limits.
#include <vector>

#include "DesignRunFixture.h"
#include "calc/Shear.h"

namespace qev::test {
namespace {

class Fatigue : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // The default type standing in for a fatigue type of three sizes.
    S->dyna = true;
    S->maxDuebelTyp = 3;
    for (int d = 1; d <= 3; ++d) uDaten::p_Daten(d);
  }
  void staticLimits(std::vector<double> lo, std::vector<double> hi) {
    for (int c = 1; c <= 6; ++c) {
      S->Fsdmin[c] = lo[static_cast<std::size_t>(c - 1)];
      S->Fsdmax[c] = hi[static_cast<std::size_t>(c - 1)];
    }
  }
};

TEST_F(Fatigue, TensionRangeOfAGroupUnderOneSignedForce) {
  S->FEdmin[1] = 8;
  S->FEdmax[1] = 20;  // candidates 20, 8: two load cases
  EXPECT_FALSE(uDLL_Vesk::fungetZugkraftDyna(3));
  EXPECT_EQ(S->dNsd_LF[1], 20.0);
  EXPECT_EQ(S->dNsd_LF[2], 8.0);
  // Per anchor 8 / 4 = 2 and 20 / 4 = 5 kN: range 3; the group 8..20, range 12.
  EXPECT_NEAR(S->var_NElod[2][3][1], 2.0, 1e-4);
  EXPECT_NEAR(S->var_NEupd[2][3][1], 5.0, 1e-4);
  EXPECT_NEAR(S->var_dNEd[2][3][4], 3.0, 1e-4);
  EXPECT_TRUE(S->var_NDubGruppe[2][3]);
  EXPECT_NEAR(S->var_NgElod[2][3], 8.0, 1e-3);
  EXPECT_NEAR(S->var_dNgEd[2][3], 12.0, 1e-3);
  // A second run starts its sums afresh.
  EXPECT_FALSE(uDLL_Vesk::fungetZugkraftDyna(3));
  EXPECT_NEAR(S->var_NgElod[2][3], 8.0, 1e-3);
}

TEST_F(Fatigue, TensionWithMomentHasNoGroupRange) {
  S->FEdmin[1] = 8;
  S->FEdmax[1] = 20;
  S->FEdmax[4] = 1;
  EXPECT_FALSE(uDLL_Vesk::fungetZugkraftDyna(3));
  EXPECT_FALSE(S->var_NDubGruppe[1][3]);
  EXPECT_EQ(S->var_dNgEd[1][3], 0.0);
}

TEST_F(Fatigue, ShearTowardsEachEdgeBySign) {
  S->RandTyp = 1;
  S->cx1 = 300;
  S->cx2 = 300;
  S->FEdmin[2] = -4;
  S->FEdmax[2] = 8;  // three candidates: −4, 8, 0
  EXPECT_FALSE(uDLL_Vesk::fungetQuerkraftDyna(3));
  EXPECT_EQ(S->dVxSd_LF[1], -4.0);
  EXPECT_EQ(S->dVxSd_LF[3], 0.0);
  // Per anchor x from −1 to 2 kN. Towards cx2 (slot 1, positive x): 0 .. 2; towards cx1
  // (slot 3, negative x): 0 .. 1; no edge at cy1, cy2.
  EXPECT_NEAR(S->var_VElodcp[1][3][1][1], 0.0, 1e-9);
  EXPECT_NEAR(S->var_dVEdcp[1][3][1][1], 2.0, 1e-9);
  EXPECT_NEAR(S->var_dVEdcp[1][3][1][3], 1.0, 1e-9);
  EXPECT_EQ(S->var_dVEdcp[1][3][1][2], 0.0);
  // Resultant 0 .. 2 kN whatever the direction.
  EXPECT_NEAR(S->var_VElod[1][3][1], 0.0, 1e-9);
  EXPECT_NEAR(S->var_dVEd[1][3][1], 2.0, 1e-9);
  // Group towards cx2: 0 .. 8; towards cx1: 0 .. 4.
  EXPECT_NEAR(S->var_dVgEdcp[1][3][1], 8.0, 1e-9);
  EXPECT_NEAR(S->var_dVgEdcp[1][3][3], 4.0, 1e-9);
}

TEST_F(Fatigue, SixCrossingRangesGive729CasesWithOneProgressStepEach) {
  staticLimits({-2, -1, -1, -0.1, -0.1, -0.1}, {3, 1, 1, 0.1, 0.1, 0.1});
  int dia = 0;
  testHooks().calcDynaDia = [&](int) { ++dia; };
  uCalculation::calc_max_LF();
  EXPECT_FALSE(S->fehler_kraefte);
  EXPECT_EQ(fakes.progress.maximum, 729);
  ASSERT_EQ(fakes.progress.steps.size(), 729u);
  EXPECT_EQ(fakes.progress.steps.front(), 1);
  EXPECT_EQ(fakes.progress.steps.back(), 729);
  // N is the outermost loop: 3, then −2, then 0, each for 243 cases; Mz the innermost.
  EXPECT_EQ(S->Nsd_LF[1], 3.0);
  EXPECT_EQ(S->Nsd_LF[244], -2.0);
  EXPECT_EQ(S->Nsd_LF[487], 0.0);
  EXPECT_EQ(S->Mtsd_LF[1], 0.1);
  EXPECT_EQ(S->Mtsd_LF[2], -0.1);
  EXPECT_EQ(S->Mtsd_LF[3], 0.0);
  EXPECT_EQ(dia, 3);
}

TEST_F(Fatigue, CandidatesOfOneSignedAndEqualLimits) {
  staticLimits({0, 4, 0, 0, 0, 0}, {5, 4, 0, 0, 0, 0});  // N: 5, 0; Vx: 4 once
  uCalculation::calc_max_LF();
  EXPECT_EQ(fakes.progress.maximum, 2);
  EXPECT_EQ(S->Nsd_LF[1], 5.0);
  EXPECT_EQ(S->Nsd_LF[2], 0.0);
  EXPECT_EQ(S->VxSd_LF[2], 4.0);
}

TEST_F(Fatigue, EachSizeIsVerifiedWithItsGoverningCase) {
  staticLimits({0, 0, 0, 0, 0, 0}, {40, 20, 0, 0, 0, 0});  // four cases, (40, 20) governs
  std::vector<double> nSeen;
  testHooks().calcDynaDia = [&](int) { nSeen.push_back(S->var_Fd[2][1]); };
  uCalculation::calc_max_LF();
  for (int d = 1; d <= 3; ++d) {
    EXPECT_EQ(S->massg_LF[d], 1) << d;
    EXPECT_GT(S->arrLFstat[d][1][0], S->arrLFstat[d][4][0]) << d;
  }
  EXPECT_EQ(nSeen, (std::vector<double>{40, 40, 40}));
  EXPECT_TRUE(S->var_kraftRechnen[2]);
}

// The cases after the first clear only the results they compute; each must still read as if
// it had been designed alone (the all-zero case 9 included).
TEST_F(Fatigue, EveryCaseReadsAsIfDesignedAlone) {
  staticLimits({-20, -10, 0, 0, 0, 0}, {30, 10, 0, 0, 0, 0});  // N: 30, −20, 0; Vx: 10, −10, 0
  uCalculation::calc_max_LF();
  ASSERT_EQ(fakes.progress.maximum, 9);
  for (int lf = 1; lf <= 9; ++lf) {
    S->var_Fd[2][1] = S->Nsd_LF[lf];
    S->var_Fd[2][2] = S->VxSd_LF[lf];
    S->var_kraftRechnen[2] = S->Nsd_LF[lf] != 0 || S->VxSd_LF[lf] != 0;
    uQEV::calc_Einwirkungen();
    uCalculation::Calculation(lf, true);
    for (int d = 1; d <= 3; ++d) {
      EXPECT_EQ(S->arrLFstat[d][lf][0], S->var_SchlechtStatusZug[d][2]) << lf << " " << d;
      EXPECT_EQ(S->arrLFstat[d][lf][1], S->var_SchlechtStatusQuer[d][2]) << lf << " " << d;
    }
  }
  EXPECT_EQ(S->arrLFstat[1][9][0], 0.0);
}

TEST_F(Fatigue, FailedCaseStopsTheSearchAndStaysAFailure) {
  staticLimits({-1, -20, 0, 0, 0, 0}, {1, 20, 0, 0, 0, 0});
  for (int p = 1; p <= 9; ++p) S->dbdub[19].recLochArt[p][0] = 0;  // no hole takes x
  fakes.messages.expectBoxes = true;
  int dia = 0;
  testHooks().calcDynaDia = [&](int) {
    ++dia;
    S->fehler_kraefte = false;  // whatever runs after must not clear the failure
  };
  uCalculation::calc_max_LF();
  EXPECT_TRUE(S->fehler_kraefte);
  EXPECT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(dia, 0);
  EXPECT_LT(fakes.progress.steps.size(), 9u);
}

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

// The fatigue design of a real fatigue type: the static part per size, then the cyclic part.
class FatigueDesign : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    uDaten::getAnkerdaten(51000);
    S->nZyklen = 8;
    S->var_kraftRechnen[1] = false;
    for (int c = 1; c <= 6; ++c) S->var_Fd[2][c] = 0;
    S->var_Fd[2][1] = 10;  // static part: 10 kN tension
    S->var_kraftRechnen[2] = S->var_TensionLoads[2] = true;
    S->FEdmin[1] = 2;
    S->FEdmax[1] = 6;  // cyclic tension 2..6 kN on the group
    S->var_kraftRechnen[3] = S->var_TensionLoads[3] = true;
  }
  void run() {
    for (int d = 1; d <= S->maxDuebelTyp; ++d) uCalculation::calcDynaDia(d);
    uCalculation::calcDyna();
  }
};

TEST_F(FatigueDesign, CyclicTensionIsVerifiedForEverySize) {
  run();
  for (int d = 1; d <= S->maxDuebelTyp; ++d) {
    ASSERT_TRUE(S->var_DuebelRechnen[d][3]) << d;
    // Group range 4 kN on four anchors: 1 kN per anchor reaches the fatigue checks.
    EXPECT_NEAR(S->var_DuebelNi[d][3][1], 1.0, 1e-3) << d;
    EXPECT_GT(S->var_SchlechtStatusZug[d][3], 0.0) << d;
    EXPECT_TRUE(std::isfinite(S->status_dyn_beton[d].toDouble())) << d;
  }
}

// A cyclic shear is verified for the concrete: pry-out without an edge, and with an edge the
// edge check whose governing edge and direction the interaction reads.
TEST_F(FatigueDesign, CyclicShearIsVerifiedForTheConcrete) {
  struct Case {
    double cx2;
    int edge;
  };
  for (const Case c : {Case{0, 0}, Case{150, 1}}) {
    S->RandTyp = c.cx2 > 0 ? 1 : 0;
    S->cx2 = c.cx2;
    S->FEdmin[2] = 0;
    S->FEdmax[2] = 3;  // cyclic shear 0..3 kN towards cx2
    S->var_ShearLoads[3] = true;
    run();
    for (int d = 1; d <= S->maxDuebelTyp; ++d) {
      ASSERT_TRUE(S->var_DuebelRechnen[d][3]) << d;
      EXPECT_GT(S->var_StatusVRkcpDyn[d][3][0][0], 0.0) << d;
      EXPECT_EQ(S->var_Schlecht_Rand[d][3], c.edge) << d;
      const double dV = S->SchlechtStatusdVRkc[d].toDouble();
      EXPECT_GT(dV, 0.0) << d;
      EXPECT_LE(dV, 1.0) << d;
      if (c.edge != 0) {
        const int r = S->var_massgRichtg[d][3][c.edge];
        ASSERT_TRUE(r == 1 || r == 2) << d;
        EXPECT_GE(dV, S->var_StatusVRkcDyn[d][3][c.edge][r] - 1e-4) << d;
        EXPECT_GT(S->var_StatusVRkCplus[d][3][c.edge][r], 0.0) << d;
      }
      const double b = S->status_dyn_beton[d].toDouble();
      EXPECT_TRUE(std::isfinite(b) && b > 0) << d;
      EXPECT_TRUE(S->var_IstDuebelOK[d][3]) << d;
      EXPECT_TRUE(S->var_FehlerListe[3][d].empty()) << d;
    }
  }
}

// The steel shear action of the fatigue check is the largest range of an anchor's shear
// vector over the load cases of the cyclic limits (every pair, and each case from zero),
// through the real distribution: four anchors at (±100, ±100) mm share a shear equally, and a
// torsion Mz gives each anchor Mz / Σr² · (−y, x) with Σr² = 4 · 2 · 100² = 80000 mm², so
// 0.8 kNm = 800 kNmm gives 0.01 kN/mm · 100 mm = 1 kN in x and in y.
TEST_F(FatigueDesign, SteelShearRangeOfReversingComponentsWorkedByHand) {
  struct Case {
    const char* name;
    double vxLo, vxHi, vyLo, vyHi, mzLo, mzHi;
    double range;  // per anchor, kN
  };
  const Case cases[] = {
      // Vx −4 .. 4: per anchor −1, 1, 0 kN: 1 − (−1) = 2 (the resultants alone would give 1 − 0).
      {"Vx reverses", -4, 4, 0, 0, 0, 0, 2.0},
      // Vx −2 .. 6: −0.5, 1.5, 0: 2.
      {"Vx reverses unequally", -2, 6, 0, 0, 0, 0, 2.0},
      // Vx 2 .. 6: 0.5 and 1.5: 1.5 from zero is larger than 1.5 − 0.5.
      {"Vx of one sign", 2, 6, 0, 0, 0, 0, 1.5},
      // Vx 0 .. 4 (0, 1) with Vy −4 .. 8 (−1, 2, 0): (0, −1) to (1, 2): √(1² + 3²) = √10.
      {"Vy reverses beside Vx", 0, 4, -4, 8, 0, 0, std::sqrt(10.0)},
      // Vx 36 .. 40 (9, 10) with Vy −4 .. 8 (−1, 2, 0): the case (10, 2), the last of the six,
      // from zero: √(10² + 2²) = √104.
      {"Vy reverses beside a large Vx", 36, 40, -4, 8, 0, 0, std::sqrt(104.0)},
      // Mz −0.8 .. 0.8: (−1, 1) to (1, −1) at each anchor: √(2² + 2²) = 2√2.
      {"Mz reverses", 0, 0, 0, 0, -0.8, 0.8, 2 * std::sqrt(2.0)},
      // Vx 0 .. 4 with Mz −0.8 .. 0.8, anchor at (100, −100): (vx + t, t) for vx in 0, 1 and t in
      // −1, 1, 0: (2, 1) to (−1, −1): √(3² + 2²) = √13.
      {"Mz reverses beside Vx", 0, 4, 0, 0, -0.8, 0.8, std::sqrt(13.0)},
  };
  for (const Case& c : cases) {
    S->FEdmin[2] = c.vxLo, S->FEdmax[2] = c.vxHi;
    S->FEdmin[3] = c.vyLo, S->FEdmax[3] = c.vyHi;
    S->FEdmin[6] = c.mzLo, S->FEdmax[6] = c.mzHi;
    for (int k : {2, 3, 6}) S->dFd[k] = S->FEdmax[k] - S->FEdmin[k];
    S->var_ShearLoads[3] = true;
    S->boolRingspalt = true;
    run();
    for (int d = 1; d <= S->maxDuebelTyp; ++d) {
      ASSERT_TRUE(S->var_DuebelRechnen[d][3]) << c.name << ", size " << d;
      EXPECT_NEAR(S->var_Vhsd[d][3], c.range, 1e-3) << c.name << ", size " << d;
      EXPECT_NEAR(S->var_dVhEd[d][3], c.range, 1e-3) << c.name << ", size " << d;
      // The steel check reads that range: its utilisation is the range over the same resistance.
      const double perKn = S->var_StatusVRks[d][3] / S->var_Vhsd[d][3];
      EXPECT_GT(perKn, 0.0) << c.name << ", size " << d;
      S->var_Vhsd[d][3] = 1;
      uCalcQuerzug::StatusStahlQuerzug(d, 3);
      EXPECT_NEAR(S->var_StatusVRks[d][3], perKn, 1e-9) << c.name << ", size " << d;
    }
  }
}

}  // namespace
}  // namespace qev::test
