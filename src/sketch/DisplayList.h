#pragma once
// Pictures of our own: a display list of drawing operations in pixels, recorded through a
// small canvas with pen, brush and font as a painter has them, and replayed onto a real
// painter by the window floor. Tests read the operations back.
#include <cstdint>
#include <string>
#include <vector>

#include "state/DesignState.h"

namespace uZeichnung {

using qev::TPoint;

// Colours are 0x00BBGGRR values, as the stored designs and colour texts give them.
using Colour = std::int32_t;
// "$00BBGGRR" (or a plain decimal) to the colour value; anything else raises the conversion error.
Colour StringToColor(const std::string& text);

enum class PenStyle { solid, dash };
enum class BrushStyle { solid, clear, bdiagonal, vertical };

struct Pen {
  Colour color = 0;
  int width = 1;
  PenStyle style = PenStyle::solid;
  friend bool operator==(const Pen&, const Pen&) = default;
};
struct Brush {
  Colour color = 0xFFFFFF;
  BrushStyle style = BrushStyle::solid;
  friend bool operator==(const Brush&, const Brush&) = default;
};
struct Font {
  std::string name = "Arial";
  int size = 8;  // points
  Colour color = 0;
  int orientation = 0;  // tenths of a degree, counter-clockwise
  friend bool operator==(const Font&, const Font&) = default;
};

struct Op {
  enum Kind { line, polygon, arc, text } kind = line;
  std::vector<TPoint> pts;  // line: 2; polygon: the corners; arc: box corners, start and end radial
  Pen pen;
  Brush brush;
  Font font;
  std::string str;  // text: what is written, its top left corner in pts[0]
  friend bool operator==(const Op&, const Op&) = default;
};

// A box of pixels; empty (x1 > x2) when nothing is in it.
struct Bounds {
  int x1 = 1, y1 = 1, x2 = 0, y2 = 0;
  bool empty() const { return x1 > x2; }
  void add(int x, int y);
};

struct DisplayList {
  std::vector<Op> ops;
  int width = 0, height = 0;
  // Appends other's operations shifted by (dx, dy).
  void draw(const DisplayList& other, int dx = 0, int dy = 0);
  // Appends other's picture stretched from its size into the w x h rectangle at (x, y), as a
  // picture is stretched: coordinates, font sizes and pen widths scale (a pen at least 1 wide,
  // a font at least 1 point); a polygon's corners that fall together are kept once. A picture
  // without a size adds nothing.
  void stretch(const DisplayList& other, int x, int y, int w, int h);
  bool empty() const { return ops.empty(); }
  friend bool operator==(const DisplayList&, const DisplayList&) = default;
};

// Text extent in pixels of the sans font the sketch writes with (the metrics of Arial and of
// Liberation Sans, which share them), at 96 pixels per inch.
int textWidth(const Font& f, const std::string& s);
int textHeight(const Font& f);
// Adds a text's box, turned as it is written, to b.
void addTextBox(Bounds& b, const Op& o);
// The points of one operation (a text by its turned box, an arc by its box) added to b.
void addOp(Bounds& b, const Op& o);
// What the operations cover: their points, each arc's box and each text's box.
Bounds extent(const DisplayList& d);

// Records onto a display list as a canvas would draw.
class Canvas {
 public:
  explicit Canvas(DisplayList& target) : d_(target) {}
  Pen pen;
  Brush brush;
  Font font;
  void MoveTo(int x, int y) { at_ = {x, y}; }
  void LineTo(int x, int y);
  void Polygon(const std::vector<TPoint>& pts);
  // The elliptic arc in the box, counter-clockwise on the screen from the start radial to the end radial.
  void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, const std::string& s);
  int TextWidth(const std::string& s) const { return textWidth(font, s); }
  int TextHeight(const std::string& s) const {
    (void)s;
    return textHeight(font);
  }
  void Draw(int x, int y, const DisplayList& pic) { d_.draw(pic, x, y); }

 private:
  DisplayList& d_;
  TPoint at_;
};

}  // namespace uZeichnung
