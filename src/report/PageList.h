#pragma once
// The report's pages as display lists in millimetres: what a page procedure prints is
// recorded here, never drawn directly, so tests read the operations and one replay routine of
// the windows paints the same lists onto the screen, a printer or a PDF file.
//
// Coordinates are millimetres on the sheet from its upper left corner, x to the right and y
// downwards. A text's y is its baseline, as the report canvas places text.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace uDruck_neu {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb black = 0x000000, red = 0xFF0000, darkGreen = 0x008000;

struct TextOp {
  double x = 0, y = 0;  // start of the baseline
  std::string text;     // UTF-8, Symbol letters already mapped to their characters
  double pointSize = 0;
  bool bold = false;
  Rgb color = black;
  double width = 0;  // advance of the text in mm, as the run measured it
};

struct LineOp {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double penWidth = 0.2;  // mm
  Rgb color = black;
};

struct RectOp {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // an outline, no fill
  double penWidth = 0.2;
  Rgb color = black;
};

// A picture stretched into a rectangle; the file is a picture of the resources or the user's
// signature picture, read when the page is painted.
struct PictureOp {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string file;
};

// The one place where the dimensioned sketch of the design is drawn: its display list is
// stretched into the square (sketch) and the load-arrow picture into its own square, when the
// page is painted or written.
struct SketchOp {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;      // the sketch
  double ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0;  // the load arrows
  int art = 0;                                // kind of action whose sketch it is
  bool faxOptimised = false;
};

using PageOp = std::variant<TextOp, LineOp, RectOp, PictureOp, SketchOp>;

struct Page {
  double width = 210, height = 297;  // the sheet, mm (A4 portrait unless a printer says otherwise)
  double scale = 100;                // percent by which the 210 x 297 mm layout is drawn on it
  std::vector<PageOp> ops;
};

// The report canvas of one rendering (`help_preview`): pages and the pen position and font
// state of the canvas, which the primitives set before they print.
class ReportCanvas {
 public:
  ReportCanvas() { pages_.emplace_back(); }

  // The next page; the canvas starts with page 1 open.
  void NewPage() { pages_.emplace_back(); }
  // Page count of the running rendering, from 1.
  int currentPage() const { return static_cast<int>(pages_.size()); }

  // Font state.
  void setFont(const std::string& name, double pointSize) {
    fontName = name;
    fontSize = pointSize;
    bold = false;
    color = black;
  }
  std::string fontName = "Arial";
  double fontSize = 10;
  bool bold = false;
  Rgb color = black;

  // Width of a text in the current font, mm.
  double TextWidth(const std::string& text) const;
  // Prints at (x, y) in the current font and returns the advance of what it recorded. Of a
  // text that runs off the sheet to the right only the characters that start on it, or within
  // an em beyond its edge (where no glyph reaches back onto it), are recorded: what the sheet
  // shows of it, however long the text.
  double PrintXY(double x, double y, const std::string& text);
  void MoveTo(double x, double y) {
    penX_ = x;
    penY_ = y;
  }
  void LineTo(double x, double y);
  void Rectangle(double x1, double y1, double x2, double y2);
  void StretchDraw(double x1, double y1, double x2, double y2, const std::string& file);
  void add(PageOp op) { pages_.back().ops.push_back(std::move(op)); }
  // The sheet and scale of the current page (blattanpassen at the head of the page).
  void setSheet(double width, double height, double scale) {
    pages_.back().width = width;
    pages_.back().height = height;
    pages_.back().scale = scale;
  }

  const std::vector<Page>& pages() const { return pages_; }
  // Where the canvas stands, and back to it: what was printed after the mark is taken back.
  struct Mark {
    std::size_t pages = 0, ops = 0;
  };
  Mark mark() const { return {pages_.size(), pages_.back().ops.size()}; }
  void rollback(const Mark& m) {
    if (m.pages == 0 || m.pages > pages_.size()) return;
    pages_.resize(m.pages);
    if (m.ops < pages_.back().ops.size()) pages_.back().ops.resize(m.ops);
  }
  std::vector<Page> takePages() { return std::move(pages_); }

 private:
  std::vector<Page> pages_;
  double penX_ = 0, penY_ = 0;
};

// The canvas of the page being printed; set by the report run for its duration.
extern ReportCanvas* help_preview;

}  // namespace uDruck_neu
