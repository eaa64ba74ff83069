// The bridge to the two distribution libraries: what it passes, what it stores, and that a
// failed call of either shear call fails the size.
#include <cmath>

#include "DesignRunFixture.h"
#include "calc/Shear.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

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
  resetForTests();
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

// Holes off the plate centre: lx1 = ly1 = 30 on the 300 x 300 plate put the anchors at
// x = -120, 80 and y = 120, -80, their centroid at (-20, 20). The share of the shear alone is
// that shear at the centroid, passed about the plate centre with Mz = dSx Vy - dSy Vx
// (e.g. Vx = 20: -20 * 20 = -400 kNmm); about the centroid that is no torsion, so every anchor
// takes V / 4 in each direction: (5, 0) for Vx = 20, (5, 2.5) for (20, 10).
TEST_F(Bridge, ShareOfTheShearAloneHasNoTorsionWhenTheCentroidIsOffThePlateCentre) {
  S->loch_sym = false;
  S->lx1 = S->ly1 = 30;
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
  ASSERT_EQ(S->dSx, -20.0);
  ASSERT_EQ(S->dSy, 20.0);
  struct Case {
    double Vx, Vy;
  } cases[] = {{20, 0}, {0, 20}, {20, 10}, {-12, 8}};
  for (const Case& c : cases) {
    loads(1, {0, c.Vx, c.Vy, 0, 0, 0});
    ASSERT_FALSE(uDLL_Vesk::fungetQuerkraft(6, 1, 1));
    for (int i = 1; i <= 4; ++i) {
      EXPECT_NEAR(S->var_DuebelQVi[6][1][i][1], c.Vx / 4, 1e-9) << "anchor " << i << ", V " << c.Vx << ", " << c.Vy;
      EXPECT_NEAR(S->var_DuebelQVi[6][1][i][2], c.Vy / 4, 1e-9) << "anchor " << i << ", V " << c.Vx << ", " << c.Vy;
    }
  }
}

// The older guideline loads the row nearest an edge with the own forces of its anchors and
// the share of the shear alone of the anchors behind it. The holes of the case above,
// V = (20, 10) at the plate centre, an edge cx2 = 200 ahead of the right column (cells 3, 9).
// First call: torsion about the centroid (-20, 20) is 20 * 10 + 20 * 20 = 600 kNmm; polar
// moment 4 * (100² + 100²) = 80000 mm², share 0.0075 (-y, x) kN/mm about the centroid:
// anchor 2 (100, 100) gets (5 - 0.75, 2.5 + 0.75) = (4.25, 3.25), anchor 4 (100, -100) gets
// (5.75, 3.25). Row 1: x 4.25 + 5 (anchor 1 behind) = 9.25 and 5.75 + 5 (anchor 3) = 10.75,
// y 3.25 + 3.25 = 6.5 (one sign, nothing folded): resultant sqrt(20² + 6.5²) = 21.029741.
// About the row centre (x 80, y 20) the cells lie at y = +100 and -100: moment
// -(9.25 * 100 - 10.75 * 100) = 150 kNmm; e_V along the edge over the components towards it,
// 150 / (9.25 + 10.75) = 7.5 mm (over the resultant it would be 150 / 21.029741 = 7.1327 mm).
TEST_F(Bridge, OlderGuidelineLoadsTheEdgeRowWithTheShareOfTheAnchorsBehind) {
  S->varCalcMeth = 2;
  S->loch_sym = false;
  S->lx1 = S->ly1 = 30;
  S->cx2 = 200;
  S->RandTyp = 1;
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
  loads(1, {0, 20, 10, 0, 0, 0});
  ASSERT_FALSE(uDLL_Vesk::fungetQuerkraft(6, 1, 1));
  EXPECT_NEAR(S->var_DuebelQi[6][1][2][1], 4.25, 1e-9);
  EXPECT_NEAR(S->var_DuebelQi[6][1][4][1], 5.75, 1e-9);
  EXPECT_NEAR(S->var_DuebelQi[6][1][4][2], 3.25, 1e-9);
  S->alphaH[6][1] = 1.0;
  uCalcQuerzug::Betonkantenbruch(6, 1, 1);
  EXPECT_NEAR(S->var_V_rel_sd[6][1][1][1], std::hypot(20.0, 6.5), 1e-9);
  EXPECT_NEAR(S->var_ev_rel[6][1][1][1], 150 / 20.0, 1e-9);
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
  SetDecimalSeparator('.');  // the trace files use the locale's separator; this test reads a point
  S->saveZuglasten = true;
  S->saveQuerlasten = true;
  S->dateiPfad = ::testing::TempDir();
  EXPECT_FALSE(uDLL_Vesk::fungetQuerkraft(6, 1, 3));
  EXPECT_FALSE(uDLL_Vesk::funGetZugkraft(6, 1, 3));
  ASSERT_EQ(trace.files.size(), 2u);
  EXPECT_NE(trace.files[0].first.find("Querlasten/Art 1-D\xC3\xBC"
                                      "belNr 6-Lastfall 3.txt"),
            std::string::npos);
  EXPECT_NE(trace.files[1].first.find("Zuglasten/Art 1-D\xC3\xBC"
                                      "belNr 6-Lastfall 3.txt"),
            std::string::npos);
  const auto& z = trace.files[1].second;
  ASSERT_EQ(z.size(), 12u);
  EXPECT_EQ(z[0], "dex  : 0.0000");
  EXPECT_EQ(z[3], "NSd  : 40.00");
  EXPECT_EQ(z[8], "10.000");
  EXPECT_EQ(trace.files[0].second[3], "VxSd  : 20.0000");
}

// The trace goes only into the folder of a saved project, by absolute path: without one the
// user is told once, the switch goes off and nothing is opened (never in the current folder).
TEST_F(Bridge, TraceWithoutAProjectFolderOpensNothing) {
  for (const char* folder : {"", "Projekte/"}) {
    S->saveQuerlasten = true;
    S->saveZuglasten = true;
    S->dateiPfad = folder;
    trace.opened.clear();
    fakes.messages.boxes.clear();
    fakes.messages.expectBoxes = true;
    EXPECT_FALSE(uDLL_Vesk::fungetQuerkraft(6, 1, 1)) << folder;
    EXPECT_FALSE(uDLL_Vesk::fungetQuerkraft(6, 1, 2)) << folder;
    EXPECT_TRUE(trace.opened.empty()) << folder;
    EXPECT_FALSE(S->saveQuerlasten) << folder;
    ASSERT_EQ(fakes.messages.boxes.size(), 1u) << folder;
    EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(2102)) << folder;
    EXPECT_NEAR(S->var_Vhsd[6][1], 5.0, 1e-3) << folder;  // the distribution itself goes on
  }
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
