#pragma once
// The geometry of the anchorage as the design state describes it: raster cells, anchor
// positions, the four edges with the raster lines beside them, the plate outline, holes and
// the values that the sketch dimensions. Computed once from the state; the checks read the
// shared primitives (cells, lines, distance to the nearest loaded line), the sketch reads
// the whole model.

#include "state/Arr.h"
#include "state/DesignState.h"

namespace uGeometrie {

// Raster cells 1..9 lie in three rows of three, cell 1 top left (beside cx1 and cy1).
// Column and row 1..3 of a cell; a cell outside 1..9 raises the range error.
int rasterColumn(int cell);
int rasterRow(int cell);
// The cell of column c and row r, both 1..3.
int rasterCell(int column, int row);

// Offsets of the raster lines from column 1 to the right and from row 1 downwards, mm.
double columnOffset(const qev::DesignState& s, int column);
double rowOffset(const qev::DesignState& s, int row);

// The edges in the order the checks number them.
enum Edge : int { edgeX1 = 0, edgeX2 = 1, edgeY1 = 2, edgeY2 = 3 };

// An edge and the raster lines seen from it: its own line (column 1 or 3, row 1 or 3), the
// spacing to the middle line and from there to the far line.
struct EdgeLines {
  double c = 0;           // edge distance, 0 = no edge
  bool selected = false;  // the member edge is chosen on the design window
  bool columns = true;    // the lines are columns (edges cx1, cx2) or rows (cy1, cy2)
  int ownLine = 1;
  double sNear = 0, sFar = 0;
};
EdgeLines edgeLines(const qev::DesignState& s, int edge);

// A raster line (column or row 1..3) carries a loaded anchor when one of its cells does; the
// loaded cells as bit c for cell c (1..9).
bool lineLoaded(bool columns, int line, unsigned loadedCells);

// Distance from an edge to its nearest loaded line: the edge's own line, else the middle
// line one spacing further, else the far line.
double nearestLoadedLine(double c, bool ownLoaded, bool middleLoaded, double sNear, double sFar);

struct Anchor {
  int cell = 0, column = 0, row = 0;
  bool slotted = false;
};

// The whole model, for pictures and reports.
struct AnchorageGeometry {
  int plattenform = 0;  // 1368 rectangular plate, 1168 round plate, else none
  int anchors = 0;
  qev::Arr<Anchor, 1, 6> anchor;
  qev::Arr<bool, 1, 3> columnUsed, rowUsed;
  qev::Arr<EdgeLines, 0, 3> edge;
  int slotDirection = 0;  // 1 slots along x, 2 along y, 0 none
  // Dimension values as the state holds them (mm).
  double x = 0, y = 0, t = 0, e = 0, h = 0;
  double sx1 = 0, sx2 = 0, sy1 = 0, sy2 = 0, lx1 = 0, lx2 = 0, ly1 = 0, ly2 = 0;
  double df = 0;  // clearance hole chosen by the user, 0 = the product's
};
AnchorageGeometry anchorageGeometry(const qev::DesignState& s);

}  // namespace uGeometrie
