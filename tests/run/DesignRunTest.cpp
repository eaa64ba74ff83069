// The design run drivers on a whole design: the default type through the real distribution
// libraries and checks, the order of the calls, the kinds a fatigue or masonry type computes,
// a failed distribution, the embedment search bounds and the partial factors.
#include <cmath>
#include <vector>

#include "DesignRunFixture.h"
#include "run/InputChecks.h"

namespace qev::test {
namespace {

constexpr double kTol = 1e-6;  // the hand values below are written to seven digits

class DesignRun : public RunTest {};

// Size 6 of type 22000 is M12 hef 70: NRk,s = 40 kN (γMs 1.5), NRk,p = 16 kN in cracked concrete
// (ψc = 1 for C20/25), VRk,s = 30 kN (γMs,V 1.25), k8 = 2.4, γMc = γMp = 1.5.
TEST_F(DesignRun, DefaultTypeSizeSixMatchesTheHandCalculation) {
  uCalculation::Calculation(1, false);
  const DesignState& s = *S;
  constexpr int D = 6, A = 1;
  ASSERT_FALSE(s.fehler_kraefte);
  ASSERT_EQ(s.Duebeltyp[D], "M12 hef 70");

  // Centric N = 40 kN on four anchors of a rigid plate: 40 / 4 = 10 kN each, nothing pressed.
  // Vx = 20 kN at the centre on four equal holes: 20 / 4 = 5 kN each, in +x.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(s.var_DuebelNi[D][A][i], 10.0, 1e-3) << i;
    EXPECT_NEAR(s.var_DuebelQi[D][A][i][1], 5.0, 1e-9) << i;
    EXPECT_NEAR(s.var_DuebelQi[D][A][i][2], 0.0, 1e-9) << i;
    EXPECT_NEAR(s.var_DuebelQ_res[D][A][i], 5.0, 1e-9) << i;
  }
  EXPECT_NEAR(s.var_NhSd[D][A], 10.0, 1e-3);
  EXPECT_NEAR(s.var_NgSd[D][A], 40.0, 1e-3);
  EXPECT_NEAR(s.var_Ced[D][A], 0.0, 1e-3);
  EXPECT_NEAR(s.var_Vhsd[D][A], 5.0, 1e-9);
  EXPECT_NEAR(s.var_Vgsd[D][A], 20.0, 1e-9);

  // Steel in tension: NRd,s = 40 / 1.5 = 26.66667; 10 / 26.66667 = 0.375.
  EXPECT_NEAR(s.var_StatusNRks[D][A], 0.375, kTol);
  // Concrete cone, group: N0Rk,c = 7.7 · √20 · 70^1.5 = 7.7 · 4.472136 · 585.6620 = 20.16750 kN;
  // scr,N = 210: Ac,N = (200 + 210)² = 168100, A0c,N = 210² = 44100; ψs = ψec = ψM = 1 (no edge,
  // centric), ψre = 1 (the reinforcement default); NRk,c = 20.16750 · 168100 / 44100 = 76.87443;
  // 40 · 1.5 / 76.87443 = 0.7804936.
  EXPECT_NEAR(s.var_N0Rkc[D][A], 20.16750, 1e-4);
  EXPECT_NEAR(s.var_NRkc[D][A], 76.87443, 1e-4);
  EXPECT_NEAR(s.var_StatusNRkc[D][A], 0.7804936, kTol);
  // Pull-out: 10 · 1.5 / 16 = 0.9375.
  EXPECT_NEAR(s.var_StatusNRkp[D][A], 0.9375, kTol);
  // Splitting: no edge within 1.2 ccr,sp and h = 240 >= hmin: not checked (EN 1992-4, 7.2.1.7(2)).
  EXPECT_EQ(s.var_StatusNRksp[D][A], 0.0);
  EXPECT_NEAR(s.var_SchlechtStatusZug[D][A], 0.9375, kTol);

  // Steel in shear: VRd,s = 30 / 1.25 = 24; 5 / 24 = 0.2083333. No stand-off: no lever arm.
  EXPECT_NEAR(s.var_StatusVRks[D][A], 0.2083333, kTol);
  EXPECT_EQ(s.var_StatusVRks2[D][A], 0.0);
  // Pry-out, group: VRk,cp = 2.4 · 76.87443 = 184.4986; 20 · 1.5 / 184.4986 = 0.1626028.
  EXPECT_NEAR(s.var_VRkcp[D][A], 184.4986, 1e-3);
  EXPECT_NEAR(s.var_StatusVRkp[D][A], 0.1626028, kTol);
  // No edge: no concrete edge failure.
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(s.var_StatusVRkc[D][A][r], 0.0) << r;
  EXPECT_NEAR(s.var_SchlechtStatusQuer[D][A], 0.1626028, kTol);

  // Interaction (EN 1992-4, table 7.3): concrete βN = 0.9375, βV = 0.1626028:
  // βN + βV = 1.1001028 (against 1.2); βN^1.5 + βV^1.5 = 0.9077304 + 0.0655688 = 0.9732992;
  // steel 0.375² + 0.2083333² = 0.140625 + 0.0434028 = 0.1840278.
  EXPECT_NEAR(s.var_StatusInteraktion[D][A], 1.1001028, kTol);
  EXPECT_NEAR(s.var_StatusInteraktion2[D][A], 0.9732985, 1e-6);
  EXPECT_NEAR(s.var_StatusInteraktionStahl[D][A], 0.1840278, kTol);

  EXPECT_TRUE(s.var_DuebelRechnen[D][A]);
  EXPECT_TRUE(s.var_IstDuebelOK[D][A]);
  EXPECT_TRUE(s.var_IstDuebelOK[D][0]);
  EXPECT_TRUE(s.var_ShowDuebel[D]);
  // The smaller M12 (hef 50) fails its pull-out: 10 · 1.5 / 12.7 = 1.18 > 1.
  EXPECT_FALSE(s.var_ShowDuebel[5]);
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_F(DesignRun, ShearIsDistributedBeforeTension) {
  // The tension step forms the multiple-use resultant from the anchor shear: only when the
  // shear was distributed first does it see 5 kN: √(10² + 5²) = 11.18034.
  S->checkMehrfach = true;
  uCalculation::Calculation(1, true);
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(S->var_DuebelRes[6][1][i], std::sqrt(125.0), 1e-3) << i;
  EXPECT_NEAR(S->var_Fhsd[6][1], std::sqrt(125.0), 1e-3);
  EXPECT_EQ(S->var_anzmf[6][1], 4);
}

struct KindsCase {
  const char* what;
  bool dyna, masonry;
  int only;  // the one kind computed
};

class KindsComputed : public DesignRun, public ::testing::WithParamInterface<KindsCase> {};

TEST_P(KindsComputed, OnlyTheTypesKindRuns) {
  const KindsCase& c = GetParam();
  S->dyna = c.dyna;
  S->CM_MW = c.masonry;
  for (int a : {1, 2, 4}) loads(a, {40, 20, 0, 0, 0, 0});
  std::vector<int> masonryKinds;
  testHooks().calcZugMW = [&](int, int a) { masonryKinds.push_back(a); };
  uCalculation::Calculation(1, true);
  for (int a : {1, 2, 4}) {
    EXPECT_EQ(S->var_DuebelRechnen[6][a], a == c.only) << c.what << " kind " << a;
    EXPECT_EQ(S->var_NhSd[6][a] > 0, a == c.only) << c.what << " kind " << a;
  }
  if (c.masonry) {
    EXPECT_EQ(masonryKinds, std::vector<int>(static_cast<std::size_t>(S->maxDuebelTyp), 1));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KindsComputed,
                         ::testing::Values(KindsCase{"fatigue", true, false, 2}, KindsCase{"masonry", false, true, 1}));

TEST_F(DesignRun, SizeNotAdmittedIsNeverVerified) {
  testHooks().funcTest = [](int DNr) { return DNr == 6 ? -1 : uTest::funcTest(DNr); };
  uCalculation::Calculation(1, true);
  EXPECT_FALSE(S->var_DuebelRechnen[6][1]);
  EXPECT_FALSE(S->var_IstDuebelOK[6][1]);
  EXPECT_FALSE(S->var_ShowDuebel[6]);
  EXPECT_EQ(S->var_SchlechtStatusZug[6][1], 0.0);
  EXPECT_TRUE(S->var_ShowDuebel[7]);
}

// Holes that take no load in x under a load in x: the shear distribution fails.
TEST_F(DesignRun, FailedDistributionEndsTheRunWithOneBoxAndNoSolution) {
  for (int p = 1; p <= 9; ++p) S->dbdub[19].recLochArt[p][0] = 0;
  fakes.messages.expectBoxes = true;
  uCalculation::Calculation(1, false);
  EXPECT_TRUE(S->fehler_kraefte);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(fakes.messages.boxes[0].caption, "Error");
  EXPECT_EQ(fakes.messages.boxes[0].text,
            "Error in the calculation of anchor loads. Procedure stopped.\rPlease contact our technical department.");
  for (int d = 0; d <= 30; ++d) {
    EXPECT_FALSE(S->var_ShowDuebel[d]) << d;
    for (int a = 0; a <= 10; ++a) EXPECT_FALSE(S->var_IstDuebelOK[d][a]) << d << " " << a;
  }
  // The first size's tension was never distributed.
  EXPECT_EQ(S->var_NhSd[1][1], 0.0);
}

TEST_F(DesignRun, FailureOfAnEarlierSizeIsNotClearedByALaterRun) {
  for (int p = 1; p <= 9; ++p) S->dbdub[19].recLochArt[p][0] = 0;
  fakes.messages.expectBoxes = true;
  uCalculation::Calculation(1, false);
  ASSERT_TRUE(S->fehler_kraefte);
  // Success of a single later distribution does not clear the failure of the run.
  S->var_Fd[1][2] = 0;
  EXPECT_FALSE(uDLL_Vesk::fungetQuerkraft(1, 1, 1));
  EXPECT_TRUE(S->fehler_kraefte);
}

TEST_F(DesignRun, GetGammaGivesTheSameFactorsOnEveryCall) {
  S->gamma2_Beton = 1.0;
  S->gammaMcz[3] = 1.5;
  S->gammaMcq[3] = 1.5;
  S->gammaMspz[3] = 1.8;
  S->gammaMcpq[3] = 1.5;
  S->gammaMpz[3] = 2.1;
  for (int call = 1; call <= 3; ++call) {
    uCalculation::GetGamma(3);
    // 1.5 · 1.0 / 1.2 = 1.25; 1.8 / 1.2 = 1.5; 2.1 / 1.2 = 1.75
    EXPECT_EQ(S->gammaMcz[3].raw(), 12500) << call;
    EXPECT_EQ(S->gammaMcq[3].raw(), 12500) << call;
    EXPECT_EQ(S->gammaMspz[3].raw(), 15000) << call;
    EXPECT_EQ(S->gammaMpz[3].raw(), 17500) << call;
  }
  // Freshly loaded factors count as loaded: 1.8 / 1.2 = 1.5.
  S->gammaMcz[3] = 1.8;
  uCalculation::GetGamma(3);
  EXPECT_EQ(S->gammaMcz[3].raw(), 15000);
  // Any other value than 1.0 is the standard 1.2, which leaves the factors as they are.
  S->gamma2_Beton = 1.35;
  uCalculation::GetGamma(3);
  EXPECT_EQ(S->gamma2_Beton, 1.2);
  EXPECT_EQ(S->gammaMcz[3].raw(), 18000);
}

TEST_F(DesignRun, SecondKindUsesTheSameConcreteFactors) {
  S->gamma2_Beton = 1.0;
  loads(4, {40, 20, 0, 0, 0, 0});
  uCalculation::Calculation(1, true);
  // 1.5 / 1.2 = 1.25 for both kinds, not 1.25 / 1.2 for the second.
  EXPECT_NEAR(S->var_gammaMcz[6][1], 1.25, 1e-12);
  EXPECT_NEAR(S->var_gammaMcz[6][4], 1.25, 1e-12);
}

// A fire design asking for every fire class: R120 is verified like the others and alone
// fails size 6 (M12 hef 70). N = 16 kN on four anchors, 4 kN each; no partial factor under
// fire. Steel (the type's fire table for M12): R90 6.1 kN, 4 / 6.1 = 0.6557377; R120 4.5 kN,
// 4 / 4.5 = 0.8888889. Pull-out: R30..R90 0.25 * 16 = 4 kN, 4 / 4 = 1.0; R120 0.2 * 16 =
// 3.2 kN, 4 / 3.2 = 1.25.
TEST_F(DesignRun, FireDesignVerifiesR120AndR120AloneFailsTheSize) {
  constexpr int D = 6;
  loads(1, {16, 0, 0, 0, 0, 0});
  for (int a = artR30; a <= artR120; ++a) loads(a, {16, 0, 0, 0, 0, 0});
  uCalculation::Calculation(1, false);
  const DesignState& s = *S;
  ASSERT_EQ(s.Duebeltyp[D], "M12 hef 70");
  EXPECT_TRUE(s.var_DuebelRechnen[D][artR120]);
  EXPECT_NEAR(s.var_NhSd[D][artR120], 4.0, 1e-3);
  EXPECT_NEAR(s.var_StatusNRks[D][artR90], 0.6557377, kTol);
  EXPECT_NEAR(s.var_StatusNRks[D][artR120], 0.8888889, kTol);
  EXPECT_NEAR(s.var_StatusNRkp[D][artR90], 1.0, kTol);
  EXPECT_NEAR(s.var_StatusNRkp[D][artR120], 1.25, kTol);
  EXPECT_NEAR(s.var_MaxStatus[D][artR120], 125.0, 1e-4);
  for (int a = artR30; a <= artR90; ++a) EXPECT_TRUE(s.var_IstDuebelOK[D][a]) << a;
  EXPECT_FALSE(s.var_IstDuebelOK[D][artR120]);
  EXPECT_FALSE(s.var_IstDuebelOK[D][0]);
  EXPECT_FALSE(s.var_ShowDuebel[D]);
  EXPECT_TRUE(s.var_IstDuebelOK[8][0]);  // M16 hef 85: R120 pull-out 4 / (0.2 * 25) = 0.8
}

// Seismic category C2 with reduced displacements: a displacement limit binds the direction it
// limits. With the seismic actions shear only, the tension limit has nothing to limit, and a
// limit of 0 designs as any other does; the same for the shear limit under tension alone.
// (The concrete screw's sizes with a displacement under C2 had their resistances multiplied by
// 0 / delta_seis: the pull-out check formed 0 / 0 and every size was refused.)
TEST_F(DesignRun, ADisplacementLimitOfZeroWithoutLoadInItsDirectionLimitsNothing) {
  struct Case {
    const char* what;
    std::vector<double> seismic;
    double DesignState::*limit;
    double other;
    double DesignState::*otherLimit;
    double (*displacement)(int n);  // of the size under the seismic actions
  } cases[] = {
      {"tension limit, seismic shear",
       {0, 4, 0, 0, 0, 0},
       &DesignState::deltaNseis,
       3,
       &DesignState::deltaVseis,
       [](int n) { return state().delNseis[n]; }},
      {"shear limit, seismic tension",
       {4, 0, 0, 0, 0, 0},
       &DesignState::deltaVseis,
       3,
       &DesignState::deltaNseis,
       [](int n) { return state().delVseis[n]; }},
  };
  struct Outcome {
    bool calculated, ok;
    double maxStatus;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uDaten::getAnkerdaten(91100);
    S->userCatC = 2;
    S->redDisplacement = true;
    S->*c.otherLimit = c.other;
    loads(artSeismic, c.seismic);
    auto design = [&](double limit) {
      S->*c.limit = limit;
      EXPECT_TRUE(uTest::Test_Alles()) << limit;
      uCalculation::Calculation(1, false);
      EXPECT_FALSE(S->fehler_kraefte);
      std::vector<Outcome> v;
      for (int n = 1; n <= S->maxDuebelTyp; ++n)
        v.push_back(
            {S->var_DuebelRechnen[n][artSeismic], S->var_IstDuebelOK[n][artSeismic], S->var_MaxStatus[n][artSeismic]});
      return v;
    };
    const auto limited = design(2);
    const auto zero = design(0);
    ASSERT_EQ(zero.size(), limited.size());
    int withDisplacement = 0, passing = 0;
    for (int n = 1; n <= S->maxDuebelTyp; ++n) {
      SCOPED_TRACE(n);
      const auto i = static_cast<std::size_t>(n - 1);
      if (S->boolSeisC2[n] && c.displacement(n) > 0 && zero[i].calculated) ++withDisplacement;
      if (zero[i].ok) ++passing;
      EXPECT_EQ(zero[i].calculated, limited[i].calculated);
      EXPECT_EQ(zero[i].ok, limited[i].ok);
      EXPECT_EQ(zero[i].maxStatus, limited[i].maxStatus);
    }
    EXPECT_GT(withDisplacement, 0);  // sizes the limit would have reduced
    EXPECT_GT(passing, 0);
  }
}

// The depth searches verify R120 at every depth. Type 17100 size 3 (M10, hef 71..110), N = 8
// kN on four anchors, 2 kN each: R120 steel 2 / 1.5 = 1.3333333 (the type's fire table: 1.5
// kN, no partial factor) at any depth, so no depth passes, the search ends at hefmax and the
// size is refused; R90 (2.1 kN: 2 / 2.1 = 0.9523810) would pass.
TEST_F(DesignRun, DepthSearchesVerifyR120AtEveryDepth) {
  constexpr int D = 3;
  for (bool alle : {false, true}) {
    uDaten::getAnkerdaten(17100);
    S->festhef = false;
    S->user_dia = D;
    loads(1, {8, 0, 0, 0, 0, 0});
    for (int a = artR30; a <= artR120; ++a) loads(a, {8, 0, 0, 0, 0, 0});
    if (alle)
      uCalculation::Calculation_varhefAlle(1, false);
    else
      uCalculation::Calculation_TR029(1, false);
    const DesignState& s = *S;
    ASSERT_EQ(s.Duebeltyp[D], "15/M10") << alle;
    EXPECT_EQ(s.hef[D], 110.0) << alle;
    EXPECT_TRUE(s.var_DuebelRechnen[D][artR120]) << alle;
    EXPECT_NEAR(s.var_StatusNRks[D][artR90], 0.9523810, kTol) << alle;
    EXPECT_NEAR(s.var_StatusNRks[D][artR120], 1.3333333, kTol) << alle;
    EXPECT_TRUE(s.var_IstDuebelOK[D][artR90]) << alle;
    EXPECT_FALSE(s.var_IstDuebelOK[D][artR120]) << alle;
    EXPECT_FALSE(s.var_IstDuebelOK[D][0]) << alle;
    EXPECT_FALSE(s.var_ShowDuebel[D]) << alle;
  }
}

class EmbedmentSearch : public DesignRun {
 protected:
  std::vector<double> tried;  // every depth of size DNr the search tried
  void variableType(int DNr) {
    uDaten::getAnkerdaten(97100);  // four sizes, hef 35..90, 35..90, 40..100, 50..125
    S->festhef = false;
    testHooks().funcIstStatus100 = [this, DNr](int d, int) {
      // Asked more than once per depth (the pass test asks too): keep each depth once.
      if (d == DNr && (tried.empty() || tried.back() != S->hef[d])) tried.push_back(S->hef[d]);
      return false;  // never good enough: the search must stop at hefmax by itself
    };
  }
};

TEST_F(EmbedmentSearch, NeverStepsPastHefmax) {
  variableType(3);
  uCalculation::Calculation_varhefAlle(1, true);
  ASSERT_FALSE(tried.empty());
  EXPECT_EQ(tried.front(), S->hefmin[3]);
  EXPECT_EQ(tried.back(), S->hefmax[3]);
  EXPECT_EQ(tried.size(), static_cast<std::size_t>(S->hefmax[3] - S->hefmin[3] + 1));
  for (double h : tried) EXPECT_LE(h, S->hefmax[3]);
  for (int d = 1; d <= S->maxDuebelTyp; ++d) EXPECT_LE(S->hef[d], S->hefmax[d]) << d;
}

TEST_F(EmbedmentSearch, SeismicSearchStartsAtTheSeismicMinimum) {
  variableType(1);
  loads(5, {10, 0, 0, 0, 0, 0});
  uCalculation::Calculation_varhefAlle(1, true);
  ASSERT_FALSE(tried.empty());
  EXPECT_EQ(tried.front(), 40.0);  // size 1: hefmin 35, hefmineq 40
  EXPECT_EQ(tried.back(), 90.0);
}

TEST_F(EmbedmentSearch, StopsAtTheFirstDepthThatPasses) {
  uDaten::getAnkerdaten(97100);
  S->festhef = false;
  S->user_dia = 2;
  testHooks().funcIstStatus100 = [this](int d, int) { return S->hef[d] >= 50; };
  testHooks().funcIstDuebelOK = [this](int d, int, int) { return S->hef[d] >= 50; };
  uCalculation::Calculation_TR029(1, true);
  EXPECT_EQ(S->hef[2], 50.0);
  EXPECT_TRUE(S->var_ShowDuebel[2]);
}

}  // namespace
}  // namespace qev::test
