#include <gtest/gtest.h>

#include "state/AnchorageGeometry.h"
#include "state/Arrangement.h"
#include "state/Errors.h"
#include "support/QevTest.h"

namespace qev {
namespace {

using Geometry = QevTest;

TEST_F(Geometry, RasterCellsLieInThreeRowsOfThree) {
  const struct { int cell, column, row; } cases[] = {{1, 1, 1}, {3, 3, 1}, {4, 1, 2}, {5, 2, 2}, {9, 3, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(uGeometrie::rasterColumn(c.cell), c.column) << c.cell;
    EXPECT_EQ(uGeometrie::rasterRow(c.cell), c.row) << c.cell;
    EXPECT_EQ(uGeometrie::rasterCell(c.column, c.row), c.cell);
  }
  EXPECT_THROW(uGeometrie::rasterColumn(0), RangeError);
  EXPECT_THROW(uGeometrie::rasterRow(10), RangeError);
}

TEST_F(Geometry, EachEdgeSeesItsOwnLineFirst) {
  DesignState& s = state();
  s.cx1 = 50, s.cx2 = 60, s.cy1 = 70, s.cy2 = 80;
  s.sx1 = 100, s.sx2 = 150, s.sy1 = 120, s.sy2 = 0;
  s.RandRechts = true;
  const auto x2 = uGeometrie::edgeLines(s, uGeometrie::edgeX2);
  EXPECT_EQ(x2.c, 60);
  EXPECT_TRUE(x2.selected);
  EXPECT_TRUE(x2.columns);
  EXPECT_EQ(x2.ownLine, 3);
  EXPECT_EQ(x2.sNear, 150);  // from column 3 to column 2
  EXPECT_EQ(x2.sFar, 100);
  const auto y1 = uGeometrie::edgeLines(s, uGeometrie::edgeY1);
  EXPECT_FALSE(y1.columns);
  EXPECT_EQ(y1.ownLine, 1);
  EXPECT_EQ(y1.sNear, 120);
  EXPECT_THROW(uGeometrie::edgeLines(s, 4), RangeError);
  // Own line loaded: c; else the middle line: c + sNear; else the far line: c + sNear + sFar.
  EXPECT_EQ(uGeometrie::nearestLoadedLine(60, true, true, 150, 100), 60);
  EXPECT_EQ(uGeometrie::nearestLoadedLine(60, false, true, 150, 100), 210);
  EXPECT_EQ(uGeometrie::nearestLoadedLine(60, false, false, 150, 100), 310);
  // Column 2 holds cells 2, 5 and 8; row 3 cells 7, 8, 9.
  const unsigned only5 = 1u << 5;
  EXPECT_TRUE(uGeometrie::lineLoaded(true, 2, only5));
  EXPECT_FALSE(uGeometrie::lineLoaded(false, 3, only5));
  EXPECT_EQ(uGeometrie::columnOffset(s, 3), 250);
  EXPECT_EQ(uGeometrie::rowOffset(s, 3), 120);
}

TEST_F(Geometry, TheModelOfSixAnchorsWithSlottedHoles) {
  uSteuerung::setdbdub();
  DesignState& s = state();
  s.dub_pic = 30;
  const auto g = uGeometrie::anchorageGeometry(s);
  EXPECT_EQ(g.anchors, 6);
  EXPECT_EQ(g.plattenform, 1368);
  EXPECT_TRUE(g.columnUsed[1] && g.columnUsed[2] && g.columnUsed[3]);
  EXPECT_TRUE(g.rowUsed[1] && !g.rowUsed[2] && g.rowUsed[3]);
  int slotted = 0;
  for (int i = 1; i <= 6; ++i) slotted += g.anchor[i].slotted;
  EXPECT_EQ(slotted, 3);
  EXPECT_EQ(g.slotDirection, 2);
}

}  // namespace
}  // namespace qev
