// The road of the result button and the transfer of the loads to the anchor centroid.
#include <cmath>
#include <string>
#include <vector>

#include "present/Preview.h"
#include "present/ResultButton.h"
#include "run/DesignRunFixture.h"
#include "run/InputChecks.h"
#include "state/Errors.h"
#include "state/LanguageTexts.h"

namespace qev::test {
namespace {

class ResultButton : public RunTest {
 protected:
  const int& shown = windows.resultsShown;
  const int& refreshed = windows.refreshes;
  const bool& shownInTestRun = windows.resultsInTestRun;
};

struct TransferCase {
  const char* what;
  double dex, dey;
  std::vector<double> f;
  double Mx, My, Mz;
};

class LoadTransfer : public RunTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(LoadTransfer, MomentsAboutTheCentroid) {
  const TransferCase& c = GetParam();
  S->dex = c.dex;
  S->dey = c.dey;
  loads(1, c.f);
  uQEV::calc_Einwirkungen();
  EXPECT_NEAR(S->var_MxSd[1], c.Mx, 1e-12) << c.what;
  EXPECT_NEAR(S->var_MySd[1], c.My, 1e-12) << c.what;
  EXPECT_NEAR(S->var_MzSd[1], c.Mz, 1e-12) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadTransfer,
    ::testing::Values(TransferCase{"at the centroid", 0, 0, {10, 1, 2, 0.5, 0.6, 0.7}, 0.5, 0.6, 0.7},
                      // Mx = 0 + 0.1 · 10 = 1.0
                      TransferCase{"tension 100 mm in +y", 0, 100, {10, 0, 0, 0, 0, 0}, 1.0, 0, 0},
                      // My = 0 − 0.1 · 10 = −1.0
                      TransferCase{"tension 100 mm in +x", 100, 0, {10, 0, 0, 0, 0, 0}, 0, -1.0, 0},
                      // Mz = 0.2 · 5 = 1.0 and −0.2 · 5 = −1.0
                      TransferCase{"Vy 200 mm in +x", 200, 0, {0, 0, 5, 0, 0, 0}, 0, 0, 1.0},
                      TransferCase{"Vx 200 mm in +y", 0, 200, {0, 5, 0, 0, 0, 0}, 0, 0, -1.0}));

// A fatigue type: the limits of the static part (Fsdmin, Fsdmax) and of the cyclic part
// (FEdmin, FEdmax) moved from a load point off the anchors' centroid, every component and
// both offsets non-zero and each field of its own size, so that a limit reading a neighbour's
// field changes its value. ex = (140 - 20) / 1000 = 0.12 m, ey = (-70 - 10) / 1000 = -0.08 m.
// Static L = (-4, -3, 1, -0.5, 0.3, -0.2), U = (6, 2, 5, 0.7, 0.9, 0.4):
//   Mx min = min(-0.5 - 0.08 * -4, -0.5 - 0.08 * 6) = min(-0.18, -0.98) = -0.98
//   Mx max = max(0.7 + 0.32, 0.7 - 0.48) = 1.02
//   My min = min(0.3 - 0.12 * -4, 0.3 - 0.12 * 6) = min(0.78, -0.42) = -0.42
//   My max = max(0.9 + 0.48, 0.9 - 0.72) = 1.38
//   ex Vy - ey Vx = 0.12 Vy + 0.08 Vx over Vy in {1, 5}, Vx in {-3, 2}: -0.12, 0.28, 0.36, 0.76
//   Mz min = -0.2 - 0.12 = -0.32, Mz max = 0.4 + 0.76 = 1.16
// Cyclic L = (1, -2, -1, 0.1, -0.6, 0.05), U = (9, 4, 3, 0.2, -0.1, 0.3):
//   Mx min = min(0.1 - 0.08, 0.1 - 0.72) = -0.62, Mx max = max(0.2 - 0.08, 0.2 - 0.72) = 0.12
//   My min = min(-0.6 - 0.12, -0.6 - 1.08) = -1.68, My max = max(-0.1 - 0.12, -0.1 - 1.08) = -0.22
//   0.12 Vy + 0.08 Vx over Vy in {-1, 3}, Vx in {-2, 4}: -0.28, 0.20, 0.20, 0.68
//   Mz min = 0.05 - 0.28 = -0.23, Mz max = 0.3 + 0.68 = 0.98
// The static kind 2 of the governing case, (5, 1, -2, 0.4, -0.3, 0.1), moves as any kind:
//   Mx = 0.4 - 0.08 * 5 = 0, My = -0.3 - 0.12 * 5 = -0.9, Mz = 0.1 + 0.12 * -2 + 0.08 * 1 = -0.06.
TEST_F(ResultButton, FatigueLimitsAreMovedToTheCentroidComponentByComponent) {
  freshDesign(51000);
  ASSERT_TRUE(S->dyna);
  S->dex = 140, S->dSx = 20;  // the centroid as the anchor coordinates leave it
  S->dey = -70, S->dSy = 10;
  S->Fsdmin = {-4, -3, 1, -0.5, 0.3, -0.2};
  S->Fsdmax = {6, 2, 5, 0.7, 0.9, 0.4};
  S->FEdmin = {1, -2, -1, 0.1, -0.6, 0.05};
  S->FEdmax = {9, 4, 3, 0.2, -0.1, 0.3};
  loads(2, {5, 1, -2, 0.4, -0.3, 0.1});
  loads(3, {9, 4, 3, 0.2, -0.1, 0.3});
  uQEV::calc_Einwirkungen();
  const struct {
    const char* name;
    double value, expected;
  } limits[] = {
      {"Mx,Sd min", S->var_MxSdmin, -0.98},    {"Mx,Sd max", S->var_MxSdmax, 1.02},
      {"My,Sd min", S->var_MySdmin, -0.42},    {"My,Sd max", S->var_MySdmax, 1.38},
      {"Mz,Sd min", S->var_MzSdmin, -0.32},    {"Mz,Sd max", S->var_MzSdmax, 1.16},
      {"Mx,Ed min", S->var_MxEdmin, -0.62},    {"Mx,Ed max", S->var_MxEdmax, 0.12},
      {"My,Ed min", S->var_MyEdmin, -1.68},    {"My,Ed max", S->var_MyEdmax, -0.22},
      {"Mz,Ed min", S->var_Mzedmin, -0.23},    {"Mz,Ed max", S->var_MzEdmax, 0.98},
      {"Mx,Sd kind 2", S->var_MxSd[2], 0.0},   {"My,Sd kind 2", S->var_MySd[2], -0.9},
      {"Mz,Sd kind 2", S->var_MzSd[2], -0.06}, {"Mx,Sd kind 3", S->var_MxSd[3], 0.0},
  };
  for (const auto& l : limits) EXPECT_NEAR(l.value, l.expected, 1e-12) << l.name;
  EXPECT_TRUE(S->PressureLoads);
}

// The plate check of a fatigue design reads the moved limits: four anchors on a 300 x 300
// plate (overhang 50 mm each side) whose side y2 overhangs the member edge cy2 = 40 mm, and
// a tension range with no moment of its own acting 100 mm off the centroid. The moment
// 0.1 m * 10 kN = 1 kNm (positive about x: it presses the plate onto the edge y2) then comes
// from one lower or upper limit alone, and the plate must bear fully: refused. The same loads
// at the centroid press nothing there and pass.
TEST_F(ResultButton, FatiguePlateAtAnEdgeIsRefusedForTheMomentOfAnEccentricLoadPoint) {
  struct Case {
    const char* name;
    Arr<double, 1, 6> DesignState::*limit;
    double N, dey;
  };
  const Case cases[] = {
      {"static upper", &DesignState::Fsdmax, 10, 100},    // Mx,Sd max = 0.1 * 10
      {"static lower", &DesignState::Fsdmin, -10, -100},  // Mx,Sd max = 0 + (-0.1) * (-10)
      {"cyclic upper", &DesignState::FEdmax, 10, 100},
      {"cyclic lower", &DesignState::FEdmin, -10, -100},
  };
  for (const Case& c : cases)
    for (const bool eccentric : {true, false}) {
      freshDesign(51000);
      S->dub_pic = 19;
      uSteuerung::setRasterPos();
      uSteuerung::setGruppe();
      S->x = S->y = 300;
      S->sx1 = S->sy1 = 200;
      uSteuerung::setAchsabstaende();
      uSteuerung::setDuebelKoordinaten();
      ASSERT_EQ(S->ly2, 50.0);
      S->cy2 = 40;
      (S->*c.limit)[1] = c.N;
      S->dey = S->dSy + (eccentric ? c.dey : 0);
      uQEV::calc_Einwirkungen();
      uTest::hiddenNotes().clear();
      EXPECT_EQ(uTest::checkStahlplatte(true), !eccentric) << c.name << (eccentric ? ", eccentric" : ", centric");
      EXPECT_EQ(uTest::hiddenNotes(),
                eccentric ? StringList{"Die Ankerplatte muss vollflächig auf dem Verankerungsgrund aufliegen."}
                          : StringList{})
          << c.name;
    }
}

TEST_F(ResultButton, CyclicKindIsNeverTransferredAndCentricTensionPressesNothing) {
  S->dey = 100;
  loads(3, {10, 0, 0, 0, 0, 0});
  S->dey = 0;
  uQEV::calc_Einwirkungen();
  EXPECT_FALSE(S->PressureLoads);
  S->dey = 100;
  uQEV::calc_Einwirkungen();
  EXPECT_EQ(S->var_MxSd[3], 0.0);
  EXPECT_TRUE(S->PressureLoads);  // kind 1 now bends the plate: 40 kN · 0.1 m
}

TEST_F(ResultButton, PassingDesignOpensTheResultsOnce) {
  uQEV::btnBerechnungClick();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(shownInTestRun);
  EXPECT_GE(refreshed, 1);
  EXPECT_TRUE(S->var_ShowDuebel[6]);
  EXPECT_FALSE(fakes.progress.busyOn);
}

TEST_F(ResultButton, FailedMasterCheckRunsNoDriver) {
  testHooks().Test_Alles = [] { return false; };
  S->boolTestlauf = true;
  windows.memo[{Window::frmQev, Field::mm_vorschau}] = {"plate too small"};
  uQEV::btnBerechnungClick();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(S->var_NhSd[6][1], 0.0);
  ASSERT_GE(S->TListTestlauf.size(), 2u);
  EXPECT_EQ(S->TListTestlauf[S->TListTestlauf.size() - 2], "Fehlermeldungen:");
  EXPECT_EQ(S->TListTestlauf.back(), "plate too small");
}

TEST_F(ResultButton, FailedDistributionOpensNoResultsAndHidesTheProgress) {
  S->dyna = true;
  S->maxDuebelTyp = 1;
  S->Fsdmax[2] = 20;
  for (int p = 1; p <= 9; ++p) S->dbdub[19].recLochArt[p][0] = 0;
  // The input checks are not what this test is about.
  testHooks().Test_Alles = [] { return true; };
  fakes.messages.expectBoxes = true;
  uQEV::btnBerechnungClick();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.progress.starts, 1);
  EXPECT_EQ(fakes.progress.finishes, 1);
}

// Loads far beyond what the program calculates are refused by the input check with its own
// text, before anything is calculated: no distribution runs, no size is judged, no results
// open, and the loads stay as typed.
struct AbsurdLoad {
  const char* what;
  int component;  // 1..3 N, Vx, Vy in kN; 4..6 Mx, My, Mz (torsion) in kNm
  double value;
};
class AbsurdLoads : public ResultButton, public ::testing::WithParamInterface<AbsurdLoad> {};

TEST_P(AbsurdLoads, RefusedByTheInputCheckBeforeAnyCalculation) {
  const AbsurdLoad& c = GetParam();
  std::vector<double> f{40, 0, 0, 0, 0, 0};
  f[static_cast<std::size_t>(c.component - 1)] = c.value;
  loads(1, f);
  fakes.messages.expectBoxes = true;
  uQEV::btnBerechnungClick();
  EXPECT_EQ(shown, 0) << c.what;
  ASSERT_EQ(fakes.messages.boxes.size(), 1u) << c.what;
  const std::string& text = fakes.messages.boxes[0].text;
  EXPECT_EQ(text, uSprache::getText(2100, {"100000", "100000"})) << c.what;
  EXPECT_NE(text.find("100000 kN"), std::string::npos) << text;  // the bound, from the table
  for (int a = 1; a <= 4; ++a) {
    EXPECT_EQ(S->var_NhSd[6][a], 0.0) << c.what;  // no distribution
    EXPECT_FALSE(S->var_IstDuebelOK[6][a]) << c.what;
  }
  const double kept = S->var_Fd[1][c.component];
  EXPECT_TRUE(kept == c.value || (std::isnan(kept) && std::isnan(c.value))) << c.what;
  EXPECT_FALSE(fakes.progress.busyOn);
}

INSTANTIATE_TEST_SUITE_P(Cases, AbsurdLoads,
                         ::testing::Values(AbsurdLoad{"1e300 kN tension", 1, 1e300},
                                           AbsurdLoad{"-1e300 kNm torsion", 6, -1e300},
                                           AbsurdLoad{"just beyond the force bound", 2, 100000.5},
                                           AbsurdLoad{"not a number", 4, std::nan("")}));

TEST_F(ResultButton, PreviewShowsTheBoundAndCalculatesNothing) {
  loads(1, {40, 0, 0, 0, 0, -1e300});  // a torsion of -1e300 kNm
  const uQEV::PreviewOutcome out = uQEV::refreshVorschau();
  EXPECT_EQ(out.kind, uQEV::PreviewOutcome::Kind::notes);
  EXPECT_EQ(fakes.notes.lines, std::vector<std::string>{uSprache::getText(2100, {"100000", "100000"})});
  for (int a = 1; a <= 4; ++a) EXPECT_EQ(S->var_Vhsd[6][a], 0.0);
}

// A number of the checks that leaves the range of its type ends the run with the program's own
// text, never the arithmetic's, and nothing of the run reads as a solution.
TEST_F(ResultButton, NumberOutOfRangeInTheChecksGivesTheProgramsText) {
  testHooks().funcIstDuebelOK = [](int, int, int) -> bool { throw OverflowError("Round: value out of range"); };
  fakes.messages.expectBoxes = true;
  uQEV::btnBerechnungClick();
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(2101));
  EXPECT_TRUE(S->fehler_kraefte);
  for (int d = 1; d <= S->maxDuebelTyp; ++d) EXPECT_FALSE(S->var_ShowDuebel[d]) << d;
  EXPECT_FALSE(fakes.progress.busyOn);
  fakes.notes.lines.clear();
  EXPECT_EQ(uQEV::refreshVorschau().kind, uQEV::PreviewOutcome::Kind::stopped);
  EXPECT_EQ(fakes.notes.lines, std::vector<std::string>{uSprache::getText(2101)});
}

TEST_F(ResultButton, LoadsAtTheBoundAreCalculated) {
  // 1e5 kN is a load the checks can still express: it fails the design, with no box.
  loads(1, {uTest::kMaxForce, 0, 0, 0, 0, 0});
  uQEV::btnBerechnungClick();
  EXPECT_EQ(shown, 1);
  EXPECT_GT(S->var_NhSd[6][1], 0.0);
  EXPECT_FALSE(S->var_IstDuebelOK[6][0]);
}

TEST_F(ResultButton, TestRunLogsCoordinatesAndLoadsAndClosesTheResults) {
  S->boolTestlauf = true;
  uQEV::btnBerechnungClick();
  EXPECT_TRUE(shownInTestRun);
  const auto& l = S->TListTestlauf;
  ASSERT_GT(l.size(), 8u);
  EXPECT_EQ(l[0], S->Duebelname + " OV GALTER plus A4");
  EXPECT_EQ(l[1],
            "D\xC3\xBC"
            "belkoordinaten:");
  EXPECT_EQ(l[2], "1 -100 100");
  EXPECT_EQ(l[6],
            "Geometrischer Schwerpunkt der D\xC3\xBC"
            "bel - dSx: 0 dSy: 0");
  EXPECT_EQ(l[7], "Einwirkungen:");
  EXPECT_EQ(l[8], "var_Fd[1,1] = 40");
  bool block = false;
  for (const auto& z : l) block = block || z.rfind("Calculation Duebeltyp[6]: M12 hef 70 hef = 70 ::: ", 0) == 0;
  EXPECT_TRUE(block);
}

TEST_F(ResultButton, VariableEmbedmentRunsTheSearchOverAllSizes) {
  uDaten::getAnkerdaten(97100);
  S->festhef = false;
  uQEV::btnBerechnungClick();
  EXPECT_EQ(shown, 1);
  for (int d = 1; d <= S->maxDuebelTyp; ++d) {
    EXPECT_GE(S->hef[d], S->hefmin[d]) << d;
    EXPECT_LE(S->hef[d], S->hefmax[d]) << d;
  }
}

}  // namespace
}  // namespace qev::test
