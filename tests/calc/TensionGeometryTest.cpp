// Distances, projected areas and psi factors of the concrete models.
#include <gtest/gtest.h>

#include "TensionFixture.h"
#include "calc/TensionCommon.h"

using namespace qev;
using namespace qev::test;
using namespace uCalcZug;

namespace {
constexpr double tolArea = 1e-6;   // areas are sums of products of exact millimetres
constexpr double tolFloat = 1e-4;  // factors computed in 32-bit floating point

class Geometrie : public ZugTest {};

TEST_F(Geometrie, AnchorCountsAsLoadedOnlyAboveHalfOfTheEighthDecimal) {
  arrangement({4, 6}, 100);
  tensions({0.000000004, 0.000000006});
  EXPECT_FALSE(fCheckPos(D, 1, 4));
  EXPECT_TRUE(fCheckPos(D, 1, 6));
  EXPECT_FALSE(fCheckPos(D, 1, 5));  // no anchor there although one is loaded
  EXPECT_EQ(anzBelasteteDuebel(D, 1), 1);
}

TEST_F(Geometrie, MultipleUseCountsTheResultantLoad) {
  state().checkMehrfach = state().CM_B = true;
  tensions({0});
  state().var_DuebelRes[D][1][1] = 2.0;
  EXPECT_TRUE(fCheckPos(D, 1, 5));
}

TEST_F(Geometrie, SmallestEdgeDistanceTakesOnlyEdgesAndLinesWithinTheLimit) {
  struct Case {
    double cx1, cy1;
    int selUntergrund;
    double expected;
  } cases[] = {
      {0, 0, 0, 150},   // no edge
      {80, 0, 0, 150},  // 80 + 100 = 180 > 150 is not taken
      {40, 0, 0, 140},  // 40 + 100
      {0, 60, 0, 60},   // upper edge: row 2 loaded, sy1 = 0
      {0, 60, 1, 150},  // masonry ignores the y edges
  };
  // Columns 1 and 3, 100 apart (sx1 = 0, sx2 = 100); only the anchor of column 3 is
  // loaded, so the left edge reaches it at cx1 + 0 + 100.
  arrangement({4, 6}, 0, 100);
  tensions({0, 5});
  for (const Case& c : cases) {
    edges(c.cx1, 0, c.cy1, 0);
    state().selUntergrund = c.selUntergrund;
    EXPECT_DOUBLE_EQ(fcmin(D, 1, 150), c.expected) << c.cx1 << " " << c.cy1;
  }
}

TEST_F(Geometrie, NarrowMemberCountsAnEdgeAtTheLimitOnlyUnderTheOlderGuideline) {
  edges(100, 120, 90, 0);
  tensions({5});
  EXPECT_DOUBLE_EQ(fcmaxSonderfall(D, 1, 120), 120);
  EXPECT_DOUBLE_EQ(fcmaxSonderfallEC(D, 1, 120), 0);  // 120 is not below 120: two edges only
  edges(100, 0, 90, 0);
  EXPECT_DOUBLE_EQ(fcmaxSonderfall(D, 1, 120), 0);
}

TEST_F(Geometrie, LargestAndMeanSpacing) {
  arrangement({1, 3, 7, 9}, 100, 0, 200);
  EXPECT_DOUBLE_EQ(fsmax(150), 150);
  EXPECT_FLOAT_EQ(fsmittel(), 150);  // (100 + 200) / 2
  arrangement({4, 6}, 100);
  EXPECT_DOUBLE_EQ(fsmax(150), 100);
  arrangement({5});
  EXPECT_DOUBLE_EQ(fsmax(150), 0);
  arrangement({1, 2, 3, 7, 8, 9}, 100, 120, 90);
  EXPECT_NEAR(fsmittel(), 103.333, 1e-3);  // (100 + 120 + 90) / 3
}

// The spacings of the loaded anchors as a group of their own. Six anchors in three columns
// 100 and 120 apart and two rows 90 apart (cells 1, 2, 3, 7, 8, 9).
TEST_F(Geometrie, SpacingsOfTheLoadedAnchorsAlone) {
  arrangement({1, 2, 3, 7, 8, 9}, 100, 120, 90);
  auto cells = [](std::initializer_list<int> c) {
    unsigned m = 0;
    for (int p : c) m |= 1u << p;
    return m;
  };
  struct Case {
    const char* what;
    unsigned cells;
    float mean;
    double largest;
  } cases[] = {
      {"all six, as the arrangement", cells({1, 2, 3, 7, 8, 9}), 103.333f, 120},  // (100 + 120 + 90) / 3
      {"outer pair of a row", cells({1, 3}), 220, 220},
      {"pair in a column", cells({2, 8}), 90, 90},
      {"diagonal pair", cells({1, 9}), 237.697f, 220},   // sqrt(220^2 + 90^2); lines 220 and 90
      {"outer corners", cells({1, 3, 7, 9}), 155, 220},  // (220 + 90) / 2
      {"a row", cells({7, 8, 9}), 110, 120},             // (100 + 120) / 2
      {"one anchor", cells({8}), 0, 0},
      {"none", 0, 0, 0},
  };
  for (const Case& c : cases) {
    const intern::Spacings s = intern::cellSpacings(c.cells);
    EXPECT_NEAR(s.mean, c.mean, 1e-3) << c.what;
    EXPECT_DOUBLE_EQ(s.largest, c.largest) << c.what;
  }
}

TEST_F(Geometrie, ProjectedAreaIsTheUnionOfTheClippedSquares) {
  struct Case {
    const char* what;
    std::vector<int> pos;
    double sx1, sy1, cx1, expected;
  } cases[] = {
      {"one anchor, no edge: 300 x 300", {5}, 0, 0, 0, 90000},
      {"left edge at 100: (100 + 150) x 300", {5}, 0, 0, 100, 75000},
      {"row of two 200 apart: 500 x 300", {4, 6}, 200, 0, 0, 150000},
      {"pair near an edge: (100 + 200 + 150) x 300", {4, 6}, 200, 0, 100, 135000},
      {"four anchors 400 apart: four separate squares", {1, 3, 7, 9}, 400, 400, 0, 360000},
      {"four anchors 100 apart: 400 x 400", {1, 3, 7, 9}, 100, 100, 0, 160000},
  };
  for (const Case& c : cases) {
    resetForTests();
    state().dub_pic = 1;
    recdub& r = state().dbdub[1];
    r = recdub{};
    for (std::size_t i = 0; i < c.pos.size(); ++i) {
      r.recrasterpos[c.pos[i]] = static_cast<int>(i) + 1;
      state().var_DuebelNi[D][1][static_cast<int>(i) + 1] = 1.0;
    }
    r.recduebanz = static_cast<int>(c.pos.size());
    state().sx1 = c.sx1, state().sy1 = c.sy1, state().cx1 = c.cx1;
    EXPECT_NEAR(fAcN(D, 1, 0, 300, 150), c.expected, tolArea) << c.what;
  }
}

TEST_F(Geometrie, DiagonalPairCountsItsOverlapOnce) {
  // Four-anchor group with sx1 = 150, sy1 = 250; only positions 1 and 9 loaded.
  // Squares [-150,150]x[-150,150] and [0,300]x[100,400]: 90000 + 90000 - 150 * 50.
  arrangement({1, 3, 7, 9}, 150, 0, 250);
  tensions({5, 0, 0, 5});
  EXPECT_NEAR(fAcN(D, 1, 0, 300, 150), 172500, tolArea);
  tensions({0, 0, 0, 0});
  EXPECT_EQ(fAcN(D, 1, 0, 300, 150), 0);
}

TEST_F(Geometrie, ShellSpallingFactor) {
  state().varCalcMeth = 2;
  EXPECT_DOUBLE_EQ(fPsi_reN(80), 0.9);  // 0.5 + 80 / 200
  state().but_beweinfluss = 1;
  EXPECT_DOUBLE_EQ(fPsi_reN(80), 1.0);
  state().but_beweinfluss = 0;
  EXPECT_DOUBLE_EQ(fPsi_reN(120), 1.0);
  state().varCalcMeth = 0;
  EXPECT_DOUBLE_EQ(fPsi_reN(100), 1.0);
}

TEST_F(Geometrie, GroupFactorOfTheBondModel) {
  EXPECT_FLOAT_EQ(fPsi_gNp(100, 2, 400), 1.5);  // 2 - sqrt(1/4) * 1
  EXPECT_FLOAT_EQ(fPsi_gNp(400, 2, 400), 1.0);
  EXPECT_FLOAT_EQ(fPsi_gNp(100, 2, 0), 1.0);  // no spacing to relate to: no bonus, no NaN
}

TEST_F(Geometrie, EccentricityFactorOfTheTensionResultant) {
  arrangement({4, 6}, 100);  // x = -50 and +50
  tensions({10, 10});
  EXPECT_FLOAT_EQ(fPsi_ec(D, 1, 300), 1.0f);
  tensions({10, 0});
  EXPECT_FLOAT_EQ(fPsi_ec(D, 1, 300), 1.0f);
  EXPECT_EQ(state().en[D][1], 0);
  // Resultant at (10 * -50 + 5 * 50) / 15 = -16.67: 1 / (1 + 2 * 16.67 / 300) = 0.9
  tensions({10, 5});
  EXPECT_NEAR(fPsi_ec(D, 1, 300), 0.9, tolFloat);
  EXPECT_NEAR(state().en[D][1], 16.6667, 1e-3);
}

TEST_F(Geometrie, CompressionZoneFactor) {
  DesignState& s = state();
  auto setup = [&](double Ced, double z, double NgSd) {
    s.var_Ced[D][1] = Ced, s.var_zDist[D][1] = z, s.var_NgSd[D][1] = NgSd;
  };
  setup(10, 60, 10);
  EXPECT_DOUBLE_EQ(fPsi_M(D, 1, 200), 1.6);  // 2 - 60 / 150
  EXPECT_DOUBLE_EQ(fPsi_M(D, 1, 140), 1.0);  // edge nearer than 1.5 hef
  setup(7, 60, 10);
  EXPECT_DOUBLE_EQ(fPsi_M(D, 1, 200), 1.0);  // 7 / 10 < 0.8
  setup(10, 160, 10);
  EXPECT_DOUBLE_EQ(fPsi_M(D, 1, 200), 1.0);
  setup(10, 60, 0);
  EXPECT_DOUBLE_EQ(fPsi_M(D, 1, 200), 1.6);  // no tension: ratio test skipped
  s.matAnbauteil = 1;
  setup(10, 60, 10);
  EXPECT_DOUBLE_EQ(fPsi_M(D, 1, 200), 1.0);
  EXPECT_EQ(s.var_Ced[D][1], 0);
}

TEST_F(Geometrie, MemberThicknessFactorsOfSplitting) {
  DesignState& s = state();
  s.hsp[D] = true;
  s.min_d[D] = 160;
  s.hBauteil = 200;
  edges(100, 0, 0, 0);
  tensions({5});
  // a = (200/160)^(2/3) = 1.1604; b = ((100 + 1.5 * 100) / 160)^(2/3) = 1.3465
  EXPECT_NEAR(fPsi_hSpEC2(D, 1, 150), 1.1604, tolFloat);
  s.varCalcMeth = 2;
  EXPECT_NEAR(fPsi_hSp(D), 1.1604, tolFloat);  // min(1.5, (200/160)^(2/3))
  s.min_d[D] = 0;                              // no reference thickness: factor 1, never infinite
  EXPECT_FLOAT_EQ(fPsi_hSp(D), 1.0f);
  EXPECT_FLOAT_EQ(fPsi_hSpEC2(D, 1, 150), 1.0f);
}

}  // namespace
