/*
 * Records each drawing call as an operation at the end of the current page's list. A text keeps a
 * copy of the size, weight and colour in force at the call, and LineTo starts where MoveTo or the
 * line before it left the pen.
 */
#include "report/PageList.h"

#include "report/FontMetrics.h"

namespace uDruck_neu {

ReportCanvas* help_preview = nullptr;

namespace {
bool isSymbol(const std::string& name) { return name == "Symbol"; }
}  // namespace

double ReportCanvas::TextWidth(const std::string& text) const {
  return textWidthMm(isSymbol(fontName) ? symbolToUnicode(text) : text, fontSize, bold);
}

double ReportCanvas::PrintXY(double x, double y, const std::string& text) {
  TextOp t;
  t.x = x;
  t.y = y;
  t.pointSize = fontSize;
  t.bold = bold;
  t.color = color;
  const Page& page = pages_.back();
  // The sheet's right edge in layout millimetres: a 216 mm sheet at 103 % ends at about 209.7, and
  // a scale of 0 or less counts as 100.
  const double sheetRight = page.width * 100 / (page.scale > 0 ? page.scale : 100);
  const double em = fontSize * 25.4 / 72;
  // Only the part kept is copied: a text of megabytes costs no more than the sheet's width.
  auto keep = [&](const std::string& s) {
    return s.substr(0, prefixStartingBefore(s, fontSize, bold, sheetRight + em - x, t.width));
  };
  t.text = isSymbol(fontName) ? keep(symbolToUnicode(text)) : keep(text);
  const double advance = t.width;
  add(std::move(t));
  return advance;
}

void ReportCanvas::LineTo(double x, double y) {
  add(LineOp{penX_, penY_, x, y});
  penX_ = x;
  penY_ = y;
}

void ReportCanvas::Rectangle(double x1, double y1, double x2, double y2) { add(RectOp{x1, y1, x2, y2}); }

void ReportCanvas::StretchDraw(double x1, double y1, double x2, double y2, const std::string& file) {
  add(PictureOp{x1, y1, x2, y2, file});
}

}  // namespace uDruck_neu
