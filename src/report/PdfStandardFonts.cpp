/*
 * Writes the pages' display lists as one PDF file held in a string. The operations of a page
 * become the text of its content stream, with millimetres from the upper left corner turned into
 * points from the lower left one; the stream is deflated and stored through Writer, which hands
 * out object numbers and remembers where each object begins. Page texts and sketch texts are both
 * cut by faceRuns into pieces of one face. Sketch lists go through sketchInto, which sets one
 * matrix for the whole list. The page tree, the catalogue and the table of offsets close the file.
 */
#include "report/PdfStandardFonts.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <stdexcept>

#include "report/FontMetrics.h"
#include "sketch/Sketch.h"

namespace uDruck_neu {

std::string pdfNumber(double v) {
  // Room for the largest double in fixed notation (309 digits, sign, point and decimals).
  char b[320];
  // to_chars ignores the locale, so the decimal separator is a point even where the system writes
  // a comma; PDF syntax accepts nothing else.
  const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 3);
  return std::string(b, r.ptr);
}

namespace {

// Windows ANSI (the PDF's WinAnsiEncoding) code of a character, 0 for none.
int winAnsi(std::uint32_t c) {
  // In these two ranges the Windows code equals the Unicode value. Control characters and 0x7F to
  // 0x9F fall through to the table, which has no entry for them, and so give 0.
  if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  static const std::map<std::uint32_t, int> specials = {
      {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86}, {0x2021, 0x87},
      {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91},
      {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98},
      {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
  const auto it = specials.find(c);
  return it == specials.end() ? 0 : it->second;
}

std::string num(double v) { return pdfNumber(v); }

// PDF wants components from 0 to 1: 0xFF0000 with "rg" gives "1.000 0.000 0.000 rg". The operator
// "rg" sets the fill colour, which also paints text, and "RG" the stroke colour.
std::string colour(Rgb c, const char* op) {
  return num(((c >> 16) & 0xFF) / 255.0) + " " + num(((c >> 8) & 0xFF) / 255.0) + " " + num((c & 0xFF) / 255.0) + " " +
         op + "\n";
}

std::string literal(const std::string& bytes) {
  std::string out = "(";
  for (unsigned char ch : bytes) {
    // An unescaped parenthesis or backslash could end the string early or change its meaning.
    if (ch == '(' || ch == ')' || ch == '\\') out += '\\';
    if (ch < 0x20 || ch >= 0x7F) {
      char b[8];
      // Three octal digits are written even for small codes, so that a digit following in the text
      // is not read as part of the escape; 0xE4 becomes \344.
      std::snprintf(b, sizeof b, "\\%03o", ch);
      out += b;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out + ")";
}

std::string deflate(const std::string& in) {
  // compressBound gives the worst-case size, so the buffer cannot be too small. compress2 takes n
  // as the room available and returns the length used in it.
  uLongf n = compressBound(static_cast<uLong>(in.size()));
  std::string out(n, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(in.data()),
                static_cast<uLong>(in.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw std::runtime_error("zlib compression failed");
  // Without this cut the unused tail of the buffer would go into the stream and be counted in its
  // /Length.
  out.resize(n);
  return out;
}

constexpr double ptPerMm = 72.0 / 25.4;

// Splits a text into runs of one face: Windows ANSI in Helvetica (face 1), the rest in Symbol
// (face 3) where it has it, "?" otherwise. run(face, bytes, first) gets each run with the
// index of its first character.
template <class Run>
void faceRuns(const std::string& utf8, Run run) {
  std::string bytes;
  // Face 0 matches no character, so the first one opens a run and sets first. The index i counts
  // characters, not bytes, because the caller looks positions up by character.
  int face = 0;
  std::size_t first = 0, i = 0;
  for (std::uint32_t ch : decodeUtf8(utf8)) {
    int code = winAnsi(ch), f = 1;
    // Symbol is asked only when Windows ANSI has no code, so a sign found in both, such as the
    // micro sign 0xB5, stays in Helvetica and does not split the run. The "?" for an unknown
    // character keeps face 1 too.
    if (!code && (code = symbolCodeOf(ch)) != 0) f = 3;
    if (!code) code = '?';
    if (f != face) {
      if (!bytes.empty()) run(face, bytes, first);
      bytes.clear();
      face = f;
      first = i;
    }
    bytes += static_cast<char>(code);
    ++i;
  }
  if (!bytes.empty()) run(face, bytes, first);
}

// --- The sketch as vector graphics --------------------------------------------------------
// The display list is in pixels, y downwards; the place's matrix maps them onto the page, so
// every operation below is written in the list's own pixels.

std::string sketchColour(uZeichnung::Colour c, const char* op) {
  // Red sits in the low byte here, the reverse of Rgb: 0x0000FF is red in a sketch and blue in a
  // page operation.
  const auto v = static_cast<std::uint32_t>(c);
  return num((v & 0xFF) / 255.0) + " " + num(((v >> 8) & 0xFF) / 255.0) + " " + num(((v >> 16) & 0xFF) / 255.0) + " " +
         op + "\n";
}

std::string sketchPen(const uZeichnung::Pen& p) {
  const double w = std::max(0, p.width);
  // A dash pattern lasts until the next one is set, so a solid pen has to write the empty pattern
  // as well. The unit is at least 1, so a pen of width 0 still gets dashes of 4 and gaps of 2;
  // width 3 gives 12 and 6.
  std::string out = sketchColour(p.color, "RG") + num(w) + " w ";
  // The dash of the screen's pen: 4 on, 2 off, in pen widths.
  const double u = std::max(1.0, w);
  out += p.style == uZeichnung::PenStyle::dash ? "[" + num(4 * u) + " " + num(2 * u) + "] 0 d\n" : "[] 0 d\n";
  return out;
}

std::string pathOf(const std::vector<qev::TPoint>& pts) {
  std::string out;
  for (std::size_t i = 0; i < pts.size(); ++i) out += num(pts[i].X) + " " + num(pts[i].Y) + (i == 0 ? " m " : " l ");
  // "h" joins the last corner to the first. The path is left unpainted: the caller adds the
  // operator that fills, strokes or clips with it.
  return out + "h ";
}

// The hatching of a pattern brush inside the polygon's path: lines 6 pixels apart over its box.
std::string hatch(const uZeichnung::Op& o) {
  // Needs at least one point, which sketchInto has checked before it calls.
  int x1 = o.pts[0].X, x2 = x1, y1 = o.pts[0].Y, y2 = y1;
  for (const qev::TPoint& t : o.pts) {
    x1 = std::min(x1, t.X), x2 = std::max(x2, t.X);
    y1 = std::min(y1, t.Y), y2 = std::max(y2, t.Y);
  }
  // "W n" makes the polygon the clipping area without painting it. The surrounding q and Q end the
  // clip with the hatching; otherwise the rest of the sketch would be cut to this polygon.
  std::string out = "q " + pathOf(o.pts) + "W n " + sketchColour(o.brush.color, "RG") + "0.5 w [] 0 d\n";
  constexpr int gap = 6;
  if (o.brush.style == uZeichnung::BrushStyle::vertical) {
    for (int x = x1; x <= x2; x += gap) out += num(x) + " " + num(y1) + " m " + num(x) + " " + num(y2) + " l ";
  } else {  // rising to the right on the screen
    const int h = y2 - y1;
    // The slanted lines start one box height left of the box, or its upper left corner would stay
    // empty. A box 20 wide and 10 high gets lines from x = -10, -4, 2, 8, 14 and 20.
    for (int x = x1 - h; x <= x2; x += gap) out += num(x) + " " + num(y2) + " m " + num(x + h) + " " + num(y1) + " l ";
  }
  return out + "S Q\n";
}

// Points 0 and 1 are corners of the ellipse's box; points 2 and 3 give only the directions of
// start and end, so their distance from the centre does not matter.
std::string arcOf(const uZeichnung::Op& o) {
  const double cx = (o.pts[0].X + o.pts[1].X) / 2.0, cy = (o.pts[0].Y + o.pts[1].Y) / 2.0;
  const double rx = (o.pts[1].X - o.pts[0].X) / 2.0, ry = (o.pts[1].Y - o.pts[0].Y) / 2.0;
  // The pixels' y runs downwards, so it is negated here and again where the points are written;
  // angles then grow counterclockwise as seen on the screen.
  auto radial = [&](const qev::TPoint& t) { return std::atan2(-(t.Y - cy), t.X - cx); };
  const double a = radial(o.pts[2]);
  // Adding two full turns keeps the dividend positive, as fmod would return a negative rest for a
  // negative one. From 90 to 0 degrees: -90 + 720 = 630, leaving 270. Equal directions leave 0,
  // which stands for the whole ellipse.
  double span = std::fmod(radial(o.pts[3]) - a + 4 * std::numbers::pi, 2 * std::numbers::pi);
  if (span == 0) span = 2 * std::numbers::pi;
  // Chords of about 3 degrees replace the curve, with at least 8 of them so that a short arc stays
  // round.
  const int n = std::max(8, static_cast<int>(span / (std::numbers::pi / 60)));
  std::string out;
  for (int i = 0; i <= n; ++i) {
    const double t = a + span * i / n;
    out += num(cx + rx * std::cos(t)) + " " + num(cy - ry * std::sin(t)) + (i == 0 ? " m " : " l ");
  }
  return out + "S\n";
}

std::string sketchText(const uZeichnung::Op& o) {
  if (o.str.empty()) return {};
  // Points become pixels at 96 per inch, 12 pt giving 16; the orientation counts tenths of a
  // degree, so 900 is upright text.
  const double px = o.font.size * 96.0 / 72.0;
  const double th = o.font.orientation / 10.0 * std::numbers::pi / 180;
  const double cs = std::cos(th), sn = std::sin(th);
  // pts[0] is the top left corner; the baseline lies one ascent lower in the text's direction.
  const double asc = 0.905 * px;
  const double ex = o.pts[0].X + asc * sn, ey = o.pts[0].Y + asc * cs;
  // The matrix of sketchInto turns y over, which would mirror the letters; the text matrix turns
  // them back. At orientation 0 it is 1 0 0 -1.
  std::string out = sketchColour(o.font.color, "rg") + "BT " + num(cs) + " " + num(-sn) + " " + num(-sn) + " " +
                    num(-cs) + " " + num(ex) + " " + num(ey) + " Tm ";
  const std::string text = o.font.name == "Symbol" ? symbolToUnicode(o.str) : o.str;
  // The text matrix is set once for all runs: each Tj moves the position on, so the next run
  // follows even in another face.
  faceRuns(text, [&](int face, const std::string& run, std::size_t) {
    out += std::string(face == 3 ? "/F3 " : "/F1 ") + num(px) + " Tf " + literal(run) + " Tj ";
  });
  return out + "ET\n";
}

// The display list stretched into the rectangle (points, PDF axes), keeping its proportions
// and clipped to it, as the screen draws it.
std::string sketchInto(const uZeichnung::DisplayList& d, double left, double top, double w, double h) {
  if (d.empty() || d.width <= 0 || d.height <= 0 || w <= 0 || h <= 0) return {};
  // The smaller ratio fits both ways and the rest is shared equally between the two sides: a list
  // of 200 x 100 in a place of 100 x 100 points gets s = 0.5 and starts 25 points below the top.
  const double s = std::min(w / d.width, h / d.height);
  const double tx = left + (w - d.width * s) / 2, ty = top - (h - d.height * s) / 2;
  // The clip rectangle is in page points, so it must come before "cm", after which coordinates
  // count as pixels of the list.
  std::string c = "q " + num(left) + " " + num(top - h) + " " + num(w) + " " + num(h) + " re W n " + num(s) + " 0 0 " +
                  num(-s) + " " + num(tx) + " " + num(ty) + " cm 1 J 1 j\n";
  using uZeichnung::Op;
  for (const Op& o : d.ops) {
    switch (o.kind) {
      case Op::line:
        if (o.pts.size() < 2) break;
        c += sketchPen(o.pen) + num(o.pts[0].X) + " " + num(o.pts[0].Y) + " m " + num(o.pts[1].X) + " " +
             num(o.pts[1].Y) + " l S\n";
        break;
      case Op::polygon:
        if (o.pts.size() < 2) break;
        if (o.brush.style == uZeichnung::BrushStyle::solid) {
          c += sketchColour(o.brush.color, "rg") + sketchPen(o.pen) + pathOf(o.pts) + "B\n";
        } else {
          // The hatching goes first so that the outline lies on top of it.
          if (o.brush.style != uZeichnung::BrushStyle::clear) c += hatch(o);
          c += sketchPen(o.pen) + pathOf(o.pts) + "S\n";
        }
        break;
      case Op::arc:
        if (o.pts.size() < 4) break;
        c += sketchPen(o.pen) + arcOf(o);
        break;
      case Op::text:
        if (o.pts.empty()) break;
        c += sketchText(o);
        break;
    }
  }
  return c + "Q\n";
}

// Collects the file's text and the byte offset of each object. Numbers are reserved before the
// objects are written, so objects can name each other in either direction. Each reserved number
// must be written before finish, which lists them all as objects in use.
class Writer {
 public:
  int reserve() {
    offsets_.push_back(0);
    // The size after the push is the number itself, so numbering starts at 1; number 0 belongs to
    // the head of the free list that finish writes.
    return static_cast<int>(offsets_.size());
  }
  void object(int id, const std::string& body) {
    // Taken before the text is appended, as the offset must point at the object's number.
    offsets_[static_cast<std::size_t>(id - 1)] = out_.size();
    out_ += std::to_string(id) + " 0 obj\n" + body + "\nendobj\n";
  }
  void stream(int id, const std::string& dict, const std::string& data) {
    object(id, "<< " + dict + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream");
  }
  std::string finish(int root) {
    const std::size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t o : offsets_) {
      char b[24];
      // A table entry is exactly 20 bytes, including the blank before the line feed, because
      // readers find an entry by multiplying.
      std::snprintf(b, sizeof b, "%010zu 00000 n \n", o);
      out_ += b;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(root) +
            " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    // The text is moved out, so the writer is used up after this call.
    return std::move(out_);
  }
  // The header must be in place before the first object, since offsets count from the start of the
  // file. The four high bytes mark the content as binary.
  std::string out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

 private:
  std::vector<std::size_t> offsets_;
};

}  // namespace

bool loadJpegFile(const std::string& file, JpegPicture& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const auto& b = out.data;
  // char may be signed; without the cast a byte 0xFF would compare as -1.
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  if (b.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) return false;
  std::size_t i = 2;
  // The bound covers i + 9, the furthest byte read below.
  while (i + 9 < b.size()) {
    if (at(i) != 0xFF) return false;
    const unsigned char m = at(i + 1);
    // Frame headers have the markers C0 to CF except C4, C8 and CC. The size follows the marker, a
    // length of two bytes and one byte of precision, height before width, high byte first: 0x01
    // 0x2C is 300.
    if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
      out.height = at(i + 5) << 8 | at(i + 6);
      out.width = at(i + 7) << 8 | at(i + 8);
      out.components = at(i + 9);
      // Four-component pictures are refused, since the PDF names a colour space only for 1 and 3.
      // The output is already partly filled when this returns false.
      return out.width > 0 && out.height > 0 && (out.components == 1 || out.components == 3);
    }
    // A segment's length counts its own two bytes but not the marker's: a length of 16 moves on by
    // 18.
    i += 2 + static_cast<std::size_t>(at(i + 2) << 8 | at(i + 3));
  }
  return false;
}

SketchPictures reportSketch(int art) {
  uZeichnung::Sketch sk = uZeichnung::sketchForReport(art);
  return {std::move(sk.meta_druck), std::move(sk.meta_pfeil_druck)};
}

std::string pdfWithStandardFonts(const std::vector<Page>& pages, const PictureLoader& loader,
                                 const SketchSource& sketches) {
  Writer w;
  // Each page names its parent and the catalogue names the tree, but the tree's list of pages is
  // known only after the loop, so both numbers are reserved first.
  const int catalog = w.reserve(), pagesId = w.reserve();
  const int helv = w.reserve(), helvBold = w.reserve(), symbol = w.reserve();
  w.object(helv, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  w.object(helvBold, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
  w.object(symbol, "<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>");
  const std::string fonts = "/Font << /F1 " + std::to_string(helv) + " 0 R /F2 " + std::to_string(helvBold) +
                            " 0 R /F3 " + std::to_string(symbol) + " 0 R >>";

  std::map<std::string, int> images;  // file -> image object (0: cannot be read)
  std::vector<int> kids;
  for (const Page& page : pages) {
    const double k = page.scale / 100.0;
    auto X = [&](double mm) { return mm * k * ptPerMm; };
    // PDF measures y upwards from the lower edge. The scale acts on the distance from the top: y =
    // 20 on a 297 mm sheet at 100 % lies 277 mm up, at 785.197 points.
    auto Y = [&](double mm) { return (page.height - mm * k) * ptPerMm; };
    std::string c;
    std::string xobjects;
    for (const PageOp& op : page.ops) {
      if (const auto* t = std::get_if<TextOp>(&op)) {
        if (t->text.empty()) continue;
        // Each run starts where the advances of the characters before it end.
        const double size = t->pointSize * k;
        c += colour(t->color, "rg");
        std::vector<double> at;
        // These positions stay in layout millimetres with the unscaled size, because X applies the
        // scale later; only the size given to Tf is scaled here.
        double x = t->x;
        for (std::uint32_t ch : decodeUtf8(t->text)) {
          at.push_back(x);
          x += advanceEm(ch, t->bold) * t->pointSize * 25.4 / 72.0;
        }
        faceRuns(t->text, [&](int face, const std::string& run, std::size_t first) {
          const char* f = face == 3 ? "/F3" : t->bold ? "/F2" : "/F1";
          c += "BT " + std::string(f) + " " + num(size) + " Tf 1 0 0 1 " + num(X(at[first])) + " " + num(Y(t->y)) +
               " Tm " + literal(run) + " Tj ET\n";
        });
      } else if (const auto* l = std::get_if<LineOp>(&op)) {
        c += colour(l->color, "RG") + num(l->penWidth * k * ptPerMm) + " w " + num(X(l->x1)) + " " + num(Y(l->y1)) +
             " m " + num(X(l->x2)) + " " + num(Y(l->y2)) + " l S\n";
      } else if (const auto* r = std::get_if<RectOp>(&op)) {
        // "re" starts at the lower left corner, hence y2, the lower edge on the sheet.
        c += colour(r->color, "RG") + num(r->penWidth * k * ptPerMm) + " w " + num(X(r->x1)) + " " + num(Y(r->y2)) +
             " " + num((r->x2 - r->x1) * k * ptPerMm) + " " + num((r->y2 - r->y1) * k * ptPerMm) + " re S\n";
      } else if (const auto* pic = std::get_if<PictureOp>(&op)) {
        // A picture is stored once for the whole file. A failed load is remembered as 0, so the
        // loader is not asked again for that name.
        auto it = images.find(pic->file);
        if (it == images.end()) {
          JpegPicture j;
          int id = 0;
          if (loader && loader(pic->file, j)) {
            id = w.reserve();
            w.stream(id,
                     "/Type /XObject /Subtype /Image /Width " + std::to_string(j.width) + " /Height " +
                         std::to_string(j.height) + " /ColorSpace " +
                         (j.components == 1 ? "/DeviceGray" : "/DeviceRGB") + " /BitsPerComponent 8 /Filter /DCTDecode",
                     j.data);
          }
          it = images.emplace(pic->file, id).first;
        }
        if (!it->second) continue;
        const std::string name = "/Im" + std::to_string(it->second);
        // A page names a picture once in its resources however often it draws it. The blank in the
        // search keeps /Im1 from matching /Im12.
        if (xobjects.find(name + " ") == std::string::npos)
          xobjects += name + " " + std::to_string(it->second) + " 0 R ";
        // An image fills the unit square, so the matrix gives its width and height and places its
        // lower left corner.
        c += "q " + num((pic->x2 - pic->x1) * k * ptPerMm) + " 0 0 " + num((pic->y2 - pic->y1) * k * ptPerMm) + " " +
             num(X(pic->x1)) + " " + num(Y(pic->y2)) + " cm " + name + " Do Q\n";
      } else if (const auto* sk = std::get_if<SketchOp>(&op)) {
        const SketchPictures pics = sketches ? sketches(sk->art) : SketchPictures{};
        auto place = [&](const uZeichnung::DisplayList& d, double x1, double y1, double x2, double y2) {
          c += sketchInto(d, X(x1), Y(y1), (x2 - x1) * k * ptPerMm, (y2 - y1) * k * ptPerMm);
        };
        place(pics.sketch, sk->x1, sk->y1, sk->x2, sk->y2);
        place(pics.arrows, sk->ax1, sk->ay1, sk->ax2, sk->ay2);
      }
    }
    const int contents = w.reserve(), pageId = w.reserve();
    w.stream(contents, "/Filter /FlateDecode", deflate(c));
    // The sheet keeps its real size; only the content was scaled by k.
    w.object(pageId, "<< /Type /Page /Parent " + std::to_string(pagesId) + " 0 R /MediaBox [0 0 " +
                         num(page.width * ptPerMm) + " " + num(page.height * ptPerMm) + "] /Resources << " + fonts +
                         (xobjects.empty() ? "" : " /XObject << " + xobjects + ">>") + " >> /Contents " +
                         std::to_string(contents) + " 0 R >>");
    kids.push_back(pageId);
  }
  std::string k;
  for (int id : kids) k += std::to_string(id) + " 0 R ";
  w.object(pagesId, "<< /Type /Pages /Kids [" + k + "] /Count " + std::to_string(kids.size()) + " >>");
  w.object(catalog, "<< /Type /Catalog /Pages " + std::to_string(pagesId) + " 0 R >>");
  return w.finish(catalog);
}

}  // namespace uDruck_neu
