#include "state/AnchorageGeometry.h"

#include "state/Errors.h"

namespace uGeometrie {
using namespace qev;

int rasterColumn(int cell) {
  if (cell < 1 || cell > 9) throwRange(cell, 1, 9, "raster cell");
  return (cell - 1) % 3 + 1;
}
int rasterRow(int cell) {
  if (cell < 1 || cell > 9) throwRange(cell, 1, 9, "raster cell");
  return (cell - 1) / 3 + 1;
}
int rasterCell(int column, int row) {
  if (column < 1 || column > 3) throwRange(column, 1, 3, "raster column");
  if (row < 1 || row > 3) throwRange(row, 1, 3, "raster row");
  return 3 * (row - 1) + column;
}

double columnOffset(const DesignState& s, int column) {
  const double o[3] = {0, s.sx1, s.sx1 + s.sx2};
  if (column < 1 || column > 3) throwRange(column, 1, 3, "raster column");
  return o[column - 1];
}
double rowOffset(const DesignState& s, int row) {
  const double o[3] = {0, s.sy1, s.sy1 + s.sy2};
  if (row < 1 || row > 3) throwRange(row, 1, 3, "raster row");
  return o[row - 1];
}

EdgeLines edgeLines(const DesignState& s, int edge) {
  switch (edge) {
    case edgeX1:
      return {s.cx1, s.RandLinks, true, 1, s.sx1, s.sx2};
    case edgeX2:
      return {s.cx2, s.RandRechts, true, 3, s.sx2, s.sx1};
    case edgeY1:
      return {s.cy1, s.RandOben, false, 1, s.sy1, s.sy2};
    case edgeY2:
      return {s.cy2, s.RandUnten, false, 3, s.sy2, s.sy1};
    default:
      throwRange(edge, 0, 3, "edge");
  }
}

bool lineLoaded(bool columns, int line, unsigned loadedCells) {
  if (line < 1 || line > 3) throwRange(line, 1, 3, "raster line");
  // The three cells of a column lie three apart, those of a row side by side.
  const unsigned cells = columns ? (1u | 1u << 3 | 1u << 6) << line : 7u << (3 * line - 2);
  return (loadedCells & cells) != 0;
}

double nearestLoadedLine(double c, bool ownLoaded, bool middleLoaded, double sNear, double sFar) {
  if (ownLoaded) return c;
  if (middleLoaded) return c + sNear;
  return c + sNear + sFar;
}

AnchorageGeometry anchorageGeometry(const DesignState& s) {
  AnchorageGeometry g;
  const recdub& d = s.dbdub[s.dub_pic];
  g.plattenform = d.plattenform;
  g.anchors = d.recduebanz;
  if (g.anchors < 0 || g.anchors > 6) throwRange(g.anchors, 0, 6, "anchors of the arrangement");
  for (int i = 1; i <= g.anchors; ++i) {
    Anchor& a = g.anchor[i];
    a.cell = d.recdubpos[i];
    a.column = rasterColumn(a.cell);
    a.row = rasterRow(a.cell);
    a.slotted = d.reclangloch && d.recllpos[i];
    g.columnUsed[a.column] = true;
    g.rowUsed[a.row] = true;
  }
  for (int k = 0; k <= 3; ++k) g.edge[k] = edgeLines(s, k);
  g.slotDirection = d.reclangloch ? d.reclldir : 0;
  g.x = s.x, g.y = s.y, g.t = s.t, g.e = s.e, g.h = s.hBauteil;
  g.sx1 = s.sx1, g.sx2 = s.sx2, g.sy1 = s.sy1, g.sy2 = s.sy2;
  g.lx1 = s.lx1, g.lx2 = s.lx2, g.ly1 = s.ly1, g.ly2 = s.ly2;
  g.df = s.user_df;
  return g;
}

}  // namespace uGeometrie
