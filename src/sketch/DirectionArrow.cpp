// One arrow with a filled head along a projected axis direction, added to the arrow layer.
#include "sketch/Sketch.h"
#include "state/Numbers.h"

namespace uZeichnung {

void zeichnepfeil(const Unit& u, DisplayList& Meta_pfeil, int npx, int npy, int hoehe, int richtung, bool bks) {
  Canvas c(Meta_pfeil);
  int richtung1 = 30, richtung2 = 150;
  switch (richtung) {
    case 330:
      richtung1 = 330, richtung2 = 30;
      break;
    case 150:
      richtung1 = 150, richtung2 = 30;
      break;
    case 30:
      richtung1 = 30, richtung2 = 150;
      break;
    case 210:
      richtung1 = 210, richtung2 = 150;
      break;
    case 90:
      richtung1 = 90, richtung2 = 0;
      break;
    case 270:
      richtung1 = 270, richtung2 = 0;
      break;
    default:
      break;
  }
  auto rx = [&](int dir, float len) { return static_cast<int>(qev::Round(u.proj.xx(dir, len))); };
  auto ry = [&](int dir, float len) { return static_cast<int>(qev::Round(u.proj.yy(dir, len))); };
  // The point is the head's tip; with bks it is the shaft's start instead, and the head sits
  // hoehe pixels further along the direction (the axis arrows of the masonry sketch all start
  // at one point, their letters beyond the heads).
  const float len = static_cast<float>(hoehe);
  TPoint from{npx + rx(richtung1 + 180, len), npy + ry(richtung1 + 180, len)}, tip{npx, npy};
  if (bks) from = tip, tip = {npx + rx(richtung1, len), npy + ry(richtung1, len)};
  c.pen = {0, 2, PenStyle::solid};
  c.MoveTo(from.X, from.Y);
  c.LineTo(tip.X, tip.Y);
  c.pen = {0, 1, PenStyle::solid};
  c.brush = {0, BrushStyle::solid};
  const int bx = tip.X + rx(richtung1, -13), by = tip.Y + ry(richtung1, -13);
  c.Polygon({tip, {bx + rx(richtung2, 6), by + ry(richtung2, 6)}, {bx + rx(richtung2, -6), by + ry(richtung2, -6)}});
}

}  // namespace uZeichnung
