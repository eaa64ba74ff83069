#include "sketch/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sketch/Projection.h"
#include "state/Errors.h"
#include "state/Numbers.h"

namespace uZeichnung {

Colour StringToColor(const std::string& text) {
  if (!text.empty() && text[0] == '$') {
    if (text.size() < 2 || text.size() > 9) throw qev::ConversionError("'" + text + "' is not a colour");
    std::uint32_t v = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
      const char c = text[i];
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        throw qev::ConversionError("'" + text + "' is not a colour");
      v = v * 16 + static_cast<std::uint32_t>(d);
    }
    return static_cast<Colour>(v);
  }
  return qev::StrToInt(text);
}

void DisplayList::draw(const DisplayList& other, int dx, int dy) {
  for (Op o : other.ops) {
    for (TPoint& p : o.pts) p = {p.X + dx, p.Y + dy};
    ops.push_back(std::move(o));
  }
}

void DisplayList::stretch(const DisplayList& other, int x, int y, int w, int h) {
  if (other.width <= 0 || other.height <= 0) return;
  const double kx = static_cast<double>(w) / other.width, ky = static_cast<double>(h) / other.height;
  // Halves to even, as the runtime's Round; a point beyond the Integer range is a range error.
  auto rnd = [](double v) {
    if (!(std::fabs(v) < 2147483647.0)) throw qev::RangeError("stretched point out of range");
    return static_cast<int>(std::lrint(v));
  };
  for (Op o : other.ops) {
    for (TPoint& p : o.pts) p = {x + rnd(p.X * kx), y + rnd(p.Y * ky)};
    // A small copy of a fine outline repeats its points; the shape is the same without them.
    if (o.kind == Op::polygon && o.pts.size() > 3) {
      const auto last = std::unique(o.pts.begin(), o.pts.end());
      o.pts.erase(last, o.pts.end());
      if (o.pts.size() > 3 && o.pts.front() == o.pts.back()) o.pts.pop_back();
    }
    o.pen.width = std::max(1, rnd(o.pen.width * std::sqrt(kx * ky)));
    o.font.size = std::max(1, rnd(o.font.size * ky));
    ops.push_back(std::move(o));
  }
}

void Bounds::add(int x, int y) {
  if (empty()) {
    *this = {x, y, x, y};
    return;
  }
  x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
}

namespace {
// Advance widths in thousandths of the em, characters 32..126.
constexpr int kWidths[95] = {278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
                             556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
                             1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
                             667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
                             333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
                             556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
double pixelSize(const Font& f) { return f.size * 96.0 / 72.0; }
}  // namespace

int textWidth(const Font& f, const std::string& s) {
  long w = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80 && c < 0xC0) continue;  // continuation byte of a UTF-8 letter
    w += (c >= 32 && c <= 126) ? kWidths[c - 32] : 556;
  }
  return static_cast<int>(qev::Round(w * pixelSize(f) / 1000.0));
}

int textHeight(const Font& f) { return static_cast<int>(qev::Round(pixelSize(f) * 1.149)); }

void addTextBox(Bounds& b, const Op& o) {
  if (o.kind != Op::text || o.str.empty() || o.pts.empty()) return;
  // The box turns about its top left corner, counter-clockwise on the screen.
  const double w = textWidth(o.font, o.str), h = textHeight(o.font);
  const double a = o.font.orientation / 10.0, c = cosDeg(a), s = sinDeg(a);
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}})
    b.add(o.pts[0].X + static_cast<int>(std::lround(x * c + y * s)),
          o.pts[0].Y + static_cast<int>(std::lround(-x * s + y * c)));
}

void addOp(Bounds& b, const Op& o) {
  if (o.kind == Op::text) {
    addTextBox(b, o);
  } else {
    // An arc lies in its box; its radial points only give directions.
    const std::size_t n = o.kind == Op::arc ? std::min<std::size_t>(2, o.pts.size()) : o.pts.size();
    for (std::size_t i = 0; i < n; ++i) b.add(o.pts[i].X, o.pts[i].Y);
  }
}

Bounds extent(const DisplayList& d) {
  Bounds b;
  for (const Op& o : d.ops) addOp(b, o);
  return b;
}

void Canvas::LineTo(int x, int y) {
  Op o;
  o.kind = Op::line;
  o.pts = {at_, {x, y}};
  o.pen = pen;
  d_.ops.push_back(std::move(o));
  at_ = {x, y};
}

void Canvas::Polygon(const std::vector<TPoint>& pts) {
  Op o;
  o.kind = Op::polygon;
  o.pts = pts;
  o.pen = pen;
  o.brush = brush;
  d_.ops.push_back(std::move(o));
}

void Canvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  Op o;
  o.kind = Op::arc;
  o.pts = {{left, top}, {right, bottom}, {x1, y1}, {x2, y2}};
  o.pen = pen;
  d_.ops.push_back(std::move(o));
}

void Canvas::TextOut(int x, int y, const std::string& s) {
  Op o;
  o.kind = Op::text;
  o.pts = {{x, y}};
  o.font = font;
  o.str = s;
  d_.ops.push_back(std::move(o));
}

}  // namespace uZeichnung
