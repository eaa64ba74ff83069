// The bridge to the two distribution libraries: what it passes, what it stores, and that a
// failed call of either shear call fails the size.
#include <cmath>

#include "DesignRunFixture.h"

namespace qev::test {
namespace {

class Bridge : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    uDaten::p_Daten(6);
  }
};

TEST(BridgeTables, BaseModulusAndStandOffMode) {
  resetStateForTests();
  DesignState& s = state();
  s.varCalcMeth = 0;
  s.fckCyl = 25;
  EXPECT_EQ(uDLL_Vesk::baseModulus(), 31000);
  s.varCalcMeth = 2;
  s.fckCube = 37;
  EXPECT_EQ(uDLL_Vesk::baseModulus(), 33000);
  s.moertel = 1;
  s.MoertelDruckfestigkeit = 22;  // grout 30000 below the concrete's 33000
  EXPECT_EQ(uDLL_Vesk::baseModulus(), 30000);
  s.fckCube = 33;  // no class of the table
  EXPECT_EQ(uDLL_Vesk::baseModulus(), 0);
  const int modes[] = {0, 3, 2, 1, 2, 3, 0};
  for (int m = 0; m <= 6; ++m) EXPECT_EQ(uDLL_Vesk::standOffMode(m), modes[m]) << m;
  EXPECT_EQ(uDLL_Vesk::round3(2.0004), 2.0);
  EXPECT_EQ(uDLL_Vesk::round3(-2.0006), -2.001);
}

TEST_F(Bridge, ZeroActionsNeedNoCallAndGiveZeroForces) {
  loads(1, {0, 0, 0, 0, 0, 0});
  EXPECT_FALSE(uDLL_Vesk::funGetZugkraft(6, 1, 1));
  EXPECT_FALSE(uDLL_Vesk::fungetQuerkraft(6, 1, 1));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(S->var_DuebelNi[6][1][i], 0.0);
    EXPECT_EQ(S->var_DuebelQVi[6][1][i][1], 0.0);
  }
}

TEST_F(Bridge, EccentricShearAndItsShareAtTheCentroid) {
  // Vx = 20 kN acting 100 mm above the centroid: Mz = −ey · Vx = −2 kNm (clockwise).
  // Polar moment Σr² = 4 · (100² + 100²) = 80000 mm²; torsion share Mz / Σr² · (−y, x)
  // = −0.025 · (−y, x) kN/mm, on top of 5 kN in x:
  // anchor 1 (−100, 100): (5 + 2.5, 2.5); anchor 2 (100, 100): (7.5, −2.5); anchor 3 (−100, −100): (2.5, 2.5).
  S->dey = 100;
  EXPECT_FALSE(uDLL_Vesk::fungetQuerkraft(6, 1, 1));
  EXPECT_NEAR(S->var_DuebelQi[6][1][1][1], 7.5, 1e-9);
  EXPECT_NEAR(S->var_DuebelQi[6][1][1][2], 2.5, 1e-9);
  EXPECT_NEAR(S->var_DuebelQi[6][1][2][2], -2.5, 1e-9);
  EXPECT_NEAR(S->var_DuebelQi[6][1][3][1], 2.5, 1e-9);
  EXPECT_NEAR(S->var_Vhsd[6][1], std::hypot(7.5, 2.5), 1e-9);
  // The share of the shear alone: 5 kN in x for every anchor.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(S->var_DuebelQVi[6][1][i][1], 5.0, 1e-9) << i;
    EXPECT_NEAR(S->var_DuebelQVi[6][1][i][2], 0.0, 1e-9) << i;
  }
  // ev_y: anchors with an x component, y mean 0; Σ(Qx·y) / ΣQx = 100 · (7.5 + 7.5 − 2.5 − 2.5) / 20 = 50.
  EXPECT_NEAR(S->var_ev_y[6][1], 50.0, 1e-4);
}

TEST_F(Bridge, FailedFirstShearCallFailsEvenWhenTheSecondSucceeds) {
  // Two anchors on a line in x whose holes take x only: a torsion has no polar moment (first
  // call fails), while the shear alone at the centroid is carried (second call succeeds).
  S->dub_pic = 1;  // cells 4 and 6
  S->dbdub[1].recLochArt[4][1] = 0;
  S->dbdub[1].recLochArt[6][1] = 0;
  uSteuerung::setRasterPos();
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
  loads(1, {0, 10, 0, 0, 0, 1});
  fakes.messages.expectBoxes = true;
  S->var_DuebelQ_res[6][1][1] = -7;  // must stay: nothing is stored on failure
  EXPECT_TRUE(uDLL_Vesk::fungetQuerkraft(6, 1, 1));
  EXPECT_TRUE(S->fehler_kraefte);
  EXPECT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(S->var_DuebelQ_res[6][1][1], -7);
}

TEST_F(Bridge, SingleAnchorTakesTheShearInItsCentroidSet) {
  S->dub_pic = 0;
  uSteuerung::setRasterPos();
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
  loads(1, {0, 3, 4, 0, 0, 0});
  EXPECT_FALSE(uDLL_Vesk::fungetQuerkraft(6, 1, 1));
  EXPECT_EQ(S->var_DuebelQVi[6][1][1][1], 3.0);
  EXPECT_EQ(S->var_DuebelQVi[6][1][1][2], 4.0);
  EXPECT_NEAR(S->var_Vhsd[6][1], 5.0, 1e-9);
}

TEST_F(Bridge, FireClassR30StandsForAllFireClasses) {
  loads(7, {40, 0, 0, 0, 0, 0});
  S->var_Ced[6][8] = 9;
  EXPECT_FALSE(uDLL_Vesk::funGetZugkraft(6, 7, 1));
  for (int k = 8; k <= 10; ++k) {
    EXPECT_NEAR(S->var_NhSd[6][k], 10.0, 1e-3) << k;
    EXPECT_NEAR(S->var_DuebelNi[6][k][3], 10.0, 1e-3) << k;
  }
  EXPECT_EQ(S->var_Ced[6][8], 9.0);  // not copied
}

TEST_F(Bridge, StandOffWithCompressedAnchorKeepsTheCompressionApart) {
  // Without bearing (moertel 4 -> mode 2) a moment puts two anchors in compression:
  // My = 4 kNm on a lever of 200 mm: ±4000 / (2 · 200) ... = ±10 kN per anchor.
  S->moertel = 4;
  loads(1, {0, 0, 0, 0, 4, 0});
  EXPECT_FALSE(uDLL_Vesk::funGetZugkraft(6, 1, 1));
  int gedrueckt = 0;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_GE(S->var_DuebelNi[6][1][i], 0.0) << i;
    if (S->var_DuebelNiDruck[6][1][i] < 0) {
      ++gedrueckt;
      EXPECT_NEAR(S->var_DuebelNiDruck[6][1][i], -10.0, 1e-3) << i;
    }
  }
  EXPECT_EQ(gedrueckt, 2);
}

TEST_F(Bridge, TraceFilesNameTheKindSizeAndLoadCase) {
  S->saveZuglasten = true;
  S->saveQuerlasten = true;
  S->dateiPfad = ::testing::TempDir();
  EXPECT_FALSE(uDLL_Vesk::fungetQuerkraft(6, 1, 3));
  EXPECT_FALSE(uDLL_Vesk::funGetZugkraft(6, 1, 3));
  ASSERT_EQ(trace.files.size(), 2u);
  EXPECT_NE(trace.files[0].first.find("Querlasten/Art 1-D\xC3\xBC" "belNr 6-Lastfall 3.txt"), std::string::npos);
  EXPECT_NE(trace.files[1].first.find("Zuglasten/Art 1-D\xC3\xBC" "belNr 6-Lastfall 3.txt"), std::string::npos);
  const auto& z = trace.files[1].second;
  ASSERT_EQ(z.size(), 12u);
  EXPECT_EQ(z[0], "dex  : 0.0000");
  EXPECT_EQ(z[3], "NSd  : 40.00");
  EXPECT_EQ(z[8], "10.000");
  EXPECT_EQ(trace.files[0].second[3], "VxSd  : 20.0000");
}

TEST_F(Bridge, TraceThatCannotBeWrittenIsReportedOnceAndSwitchedOff) {
  S->saveZuglasten = true;
  S->dateiPfad = ::testing::TempDir();
  trace.failOpen = true;
  fakes.messages.expectBoxes = true;
  EXPECT_FALSE(uDLL_Vesk::funGetZugkraft(6, 1, 1));
  EXPECT_FALSE(uDLL_Vesk::funGetZugkraft(6, 1, 2));
  EXPECT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_FALSE(S->saveZuglasten);
  EXPECT_NEAR(S->var_NhSd[6][1], 10.0, 1e-3);
}

}  // namespace
}  // namespace qev::test
