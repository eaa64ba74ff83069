// Shear actions on the rows seen from an edge: the transfer onto the row under verification
// for every edge and row, the sign rules, and the row's resultant, eccentricity and angle.
#include <cmath>
#include <vector>

#include "calc/Shear.h"
#include "calc/ShearFixture.h"

namespace qev::test {
namespace {
using namespace uCalcQuerzug;

class ActionsTest : public ShearTest {};

// Independent of the routine's table: rows and lines from the raster coordinates.
int rowFrom(int edge, int cell) {
  const int col = (cell - 1) % 3, row = (cell - 1) / 3;
  switch (edge) {
    case 1:
      return 3 - col;
    case 2:
      return row + 1;
    case 3:
      return col + 1;
    default:
      return 3 - row;
  }
}
int lineOf(int edge, int cell) { return (edge == 1 || edge == 3) ? (cell - 1) / 3 : (cell - 1) % 3; }

struct Layout {
  std::vector<int> cells;
};

TEST_F(ActionsTest, TransferForEveryEdgeAndRow) {
  const std::vector<Layout> layouts = {
      {{1, 2, 3, 4, 5, 6}}, {{4, 5, 6, 7, 8, 9}}, {{1, 2, 4, 5, 7, 8}}, {{2, 3, 5, 6, 8, 9}}};
  for (const Layout& L : layouts)
    for (int edge = 1; edge <= 4; ++edge) {
      anchors({L.cells[0], L.cells[1], L.cells[2], L.cells[3], L.cells[4], L.cells[5]});
      const int ni = (edge == 1 || edge == 3) ? 1 : 2, pi = 3 - ni;
      const double sg = (edge == 1 || edge == 2) ? 1.0 : -1.0;
      // Distinct values: own normal k, own parallel 10 k, normal share of the shear load 100 k.
      for (int k = 1; k <= 6; ++k) {
        double q[3], v[3];
        q[ni] = sg * k;
        q[pi] = 10.0 * k;
        v[ni] = sg * 100.0 * k;
        v[pi] = 1000.0 * k;
        force(1, k, q[1], q[2], v[1], v[2]);
      }
      for (int e = 1; e <= 3; ++e) {
        EinwirkungBetonkante(D, 1, edge, e);
        for (int cell = 1; cell <= 9; ++cell) {
          double n = 0, p = 0;
          const int k = S.dbdub[0].recrasterpos[cell];
          if (k > 0 && rowFrom(edge, cell) == e) {
            n = sg * k;
            p = 10.0 * k;
            for (int j = 1; j <= 6; ++j) {
              const int cj = S.dbdub[0].recdubpos[j];
              if (lineOf(edge, cj) == lineOf(edge, cell) && rowFrom(edge, cj) > e) n += sg * 100.0 * j;
            }
          }
          const double gotN = ni == 1 ? transQX1[cell][e] : transQY1[cell][e];
          const double gotP = ni == 1 ? transQY1[cell][e] : transQX1[cell][e];
          SCOPED_TRACE("edge " + std::to_string(edge) + " row " + std::to_string(e) + " cell " + std::to_string(cell));
          EXPECT_DOUBLE_EQ(gotN, n);
          EXPECT_DOUBLE_EQ(gotP, p);
          EXPECT_DOUBLE_EQ(transQX2[cell][e], transQX1[cell][e]);
          EXPECT_DOUBLE_EQ(transQY2[cell][e], transQY1[cell][e]);
        }
      }
    }
}

TEST_F(ActionsTest, FilledGapUnderNewMethodKeepsOwnComponents) {
  // Edge 3 (cx1), row 1: cells 1 and 2 on one line. Old: cell 1 takes -2 + -3; new with the
  // gap filled: cell 1 keeps -2, cell 2 is 0 for this row and carries its -3 in row 2.
  anchors({1, 2});
  force(1, 1, -2, 0);
  force(1, 2, -3, 0);
  S.boolRingspalt = true;
  EinwirkungBetonkante(D, 1, 3, 1);
  EXPECT_DOUBLE_EQ(transQX1[1][1], -5.0);
  EinwirkungBetonkanteNeu(D, 1, 3, 1);
  EXPECT_DOUBLE_EQ(transQX1[1][1], -2.0);
  EXPECT_DOUBLE_EQ(transQX1[2][1], 0.0);
  EinwirkungBetonkanteNeu(D, 1, 3, 2);
  EXPECT_DOUBLE_EQ(transQX1[2][2], -3.0);
  S.boolRingspalt = false;
  EinwirkungBetonkanteNeu(D, 1, 3, 1);
  EXPECT_DOUBLE_EQ(transQX1[1][1], -5.0);
}

TEST_F(ActionsTest, ComponentAwayFromEdgeAndSlotCarryNothing) {
  anchors({3, 6});
  force(1, 1, -4, 0);  // away from cx2
  force(1, 2, 4, 0);
  S.dbdub[0].recLochArt[6][0] = 0;  // slot in x at cell 6
  EinwirkungBetonkante(D, 1, 1, 1);
  EXPECT_DOUBLE_EQ(transQX1[3][1], 0.0);
  EXPECT_DOUBLE_EQ(transQX2[3][1], 0.0);
  EXPECT_DOUBLE_EQ(transQX1[6][1], 0.0);
  EXPECT_DOUBLE_EQ(Resultierende1[1], 0.0);
  EXPECT_DOUBLE_EQ(evrel1[1], 0.0);
}

TEST_F(ActionsTest, AnAnchorBehindPointingAwayDoesNotCancelTheFrontAnchorsLoad) {
  // Edge 1 (cx2), row 1: cell 3 takes +1.045 towards the edge, cell 2 behind it -1.7 away.
  // Each is cut at 0 before the sum: 1.045 + 0, not (1.045 - 1.7 = -0.655) cut to 0.
  anchors({3, 2});
  force(1, 1, 1.045, 0.3);
  force(1, 2, -1.7, 0, -1.7, 0);
  EinwirkungBetonkante(D, 1, 1, 1);
  EXPECT_DOUBLE_EQ(transQX1[3][1], 1.045);
  EXPECT_DOUBLE_EQ(transQX2[3][1], 1.045);
  EXPECT_DOUBLE_EQ(transQX1[2][1], 0.0);
  EXPECT_DOUBLE_EQ(Resultierende1[1], std::hypot(1.045, 0.3));
}

struct FoldCase {
  int meth, edge, c1, c2;
  double q1x, q2x, r1, r2;
};
class Fold : public ActionsTest, public ::testing::WithParamInterface<FoldCase> {};
TEST_P(Fold, OppositeParallelComponentsAreFoldedTowardTheEdge) {
  // Cells on one line of the row nearest the edge, parallel components +3 and -1:
  // set 1 folds the +3 into the normal (2 + f*3), set 2 the -1 (2 + f*1), f = 0.5 or 0.4.
  // Newer: set 1 sqrt((3.5 + 2)^2 + 1^2) = 5.5902, set 2 sqrt((2 + 2.5)^2 + 3^2) = 5.4083.
  // Older: set 1 sqrt((3.2 + 2)^2 + 1) = 5.2953, set 2 sqrt((2 + 2.4)^2 + 9) = 5.3254.
  const FoldCase c = GetParam();
  S.varCalcMeth = c.meth;
  anchors({c.c1, c.c2});
  const double sg = c.q1x;
  force(1, 1, sg * 2, 3);
  force(1, 2, sg * 2, -1);
  EinwirkungBetonkante(D, 1, c.edge, 1);
  EXPECT_NEAR(Resultierende1[1], c.r1, 1e-4);
  EXPECT_NEAR(Resultierende2[1], c.r2, 1e-4);
  EXPECT_DOUBLE_EQ(transQY1[c.c1][1], 0.0);
  EXPECT_DOUBLE_EQ(transQY2[c.c2][1], 0.0);
}
INSTANTIATE_TEST_SUITE_P(Cases, Fold,
                         ::testing::Values(FoldCase{0, 1, 3, 6, 1, 0, 5.5902, 5.4083},
                                           FoldCase{0, 3, 1, 4, -1, 0, 5.5902, 5.4083},
                                           FoldCase{2, 1, 3, 6, 1, 0, 5.2953, 5.3254}));

TEST_F(ActionsTest, MomentAndEccentricityAboutTheRowCentre) {
  // Cells 3 and 6 (column next to cx2), y = 200, ly1 = 50, sy1 = 100: lever arms in y are 50
  // and -50 about the plate centre, the row centre is at 0. Forces 4 and 2 towards cx2:
  // moment = -(4 * 50 + 2 * (-50)) = -100, resultant 6, e = 100 / 6 = 16.667, angle 0.
  S.y = 200;
  S.ly1 = 50;
  S.sy1 = 100;
  anchors({3, 6});
  force(1, 1, 4, 0);
  force(1, 2, 2, 0);
  beteilDuebel[1].clear();  // the edge check clears it per edge; here the routine runs alone
  EinwirkungBetonkante(D, 1, 1, 1);
  EXPECT_DOUBLE_EQ(Moment1[1], -100.0);
  EXPECT_DOUBLE_EQ(Resultierende1[1], 6.0);
  EXPECT_NEAR(evrel1[1], 100.0 / 6.0, 1e-12);
  EXPECT_DOUBLE_EQ(alphaVrel1[1], 0.0);
  EXPECT_EQ(beteilDuebel[1], "1,2");
}

TEST_F(ActionsTest, EmptyRowIsSkippedAndKeepsResults) {
  anchors({1});
  force(1, 1, 5, 0);
  EinwirkungBetonkante(D, 1, 2, 1);
  Resultierende1[2] = 7;
  EinwirkungBetonkante(D, 1, 2, 2);  // cells 4, 5, 6 hold no anchor
  EXPECT_DOUBLE_EQ(Resultierende1[2], 7.0);
  for (int c = 1; c <= 9; ++c) EXPECT_DOUBLE_EQ(transQX1[c][2], 0.0);
}

TEST_F(ActionsTest, LeverArmsFromPlateGeometry) {
  // x = 300, lx1 = 50, sx1 = sx2 = 100: columns at -100, 0, 100; y = 300, ly1 = 50, sy1 = sy2 = 100.
  S.x = 300;
  S.lx1 = 50;
  S.sx1 = S.sx2 = 100;
  S.y = 300;
  S.ly1 = 50;
  S.sy1 = S.sy2 = 100;
  anchors({1, 5, 9});
  setHebelarme(10, 20);
  EXPECT_DOUBLE_EQ(S.hebelPosEbeneX[1], -110.0);
  EXPECT_DOUBLE_EQ(S.hebelPosEbeneY[1], 80.0);
  EXPECT_DOUBLE_EQ(S.hebelPosEbeneX[5], -10.0);
  EXPECT_DOUBLE_EQ(S.hebelPosEbeneY[9], -120.0);
  EXPECT_DOUBLE_EQ(S.hebelPosEbeneX[2], 0.0);  // no anchor there
}

}  // namespace
}  // namespace qev::test
