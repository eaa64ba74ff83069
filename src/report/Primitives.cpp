/*
 * Puts the report's texts, figures and check blocks on the canvas of the running report. The
 * formel overloads all end in piece, which keeps a writing position in the shared page state:
 * calls with the same start point as the call before continue its run, and a new start point
 * begins a new one. Formulas are therefore built from successive calls whose order is their
 * reading order. The number helpers choose the decimals or a dash, and the block helpers place a
 * heading, a frame and a utilisation relative to a row. guardedBlock restores both canvas and page
 * state when a block throws.
 */
#include "report/Primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "present/ResultOutcome.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::TTextArt;
using qev::TTextColor;

// A reference into the global design state: what is written through it stays for the calls that
// follow.
qev::ReportPage& seite() { return qev::state().druckSeite; }

namespace {

ReportCanvas& canvas() {
  if (!help_preview) throw std::logic_error("report primitive called outside a report run");
  return *help_preview;
}

// (small size, normal size) of a font size.
void sizes(int fontGroesse, int& klein, int& normal) {
  normal = fontGroesse;
  klein = fontGroesse - 3;  // 7 -> 4, 8 -> 5, 9 -> 6, 10 -> 7
}

Rgb rgbOf(TTextColor c) {
  switch (c) {
    case qev::tRed:
      return red;
    case qev::tGreen:
      return darkGreen;
    case qev::tBlack:
      break;
  }
  return black;
}

enum class Weight { none, switchOn, set };

// Prints one piece at the running position and moves it on. After formel(20, 50, "N") a lowered
// "Ed" with the same 20, 50 lands right behind the N, not on top of it.
void piece(double x_Wert, double y_Wert, const std::string& text1, const std::string& schriftart1, TTextArt typ1,
           int fontGroesse, int fontBold, Weight weight, const TTextColor* fontFarbe, bool mittig) {
  qev::ReportPage& p = seite();
  ReportCanvas& c = canvas();
  // The start point is kept in single precision and compared with the argument as given.
  if (static_cast<double>(p.anfang_x) != x_Wert || static_cast<double>(p.anfang_y) != y_Wert) {
    // A start without an exact single-precision form, such as 20.1, differs from its stored copy
    // and begins anew at each call; whole numbers and halves continue.
    p.ftext_x = p.anfang_x = static_cast<float>(x_Wert);
    p.ftext_y = p.anfang_y = static_cast<float>(y_Wert);
  }
  int klein = 0, normal = 0;
  sizes(fontGroesse, klein, normal);
  auto setFont = [&](int size) {
    // setFont clears bold and sets black, so weight and colour must follow it.
    c.setFont(schriftart1, size);
    if (weight == Weight::switchOn && fontBold == 700) c.bold = true;
    if (weight == Weight::set) c.bold = fontBold == 700;
    if (fontFarbe) c.color = rgbOf(*fontFarbe);
  };
  auto print = [&](double dy, int size, bool blankStep) {
    p.ftext_y = static_cast<float>(p.ftext_y + dy);
    setFont(size);
    // A centred text is placed by its whole width; any other advances by what the sheet holds
    // of it, which is all of it unless it runs off the sheet (and then so would the next piece).
    double w = 0;
    if (mittig) {
      w = c.TextWidth(text1);
      // Half the width is rounded to whole millimetres: a text 30.2 wide centred on 100 starts at
      // 85, and the position then moves to its end at 115.2.
      p.ftext_x = static_cast<float>(p.ftext_x - static_cast<double>(qev::Round(w / 2.0)));
      c.PrintXY(p.ftext_x, p.ftext_y, text1);
    } else {
      w = c.PrintXY(p.ftext_x, p.ftext_y, text1);
    }
    // textLines joins pieces by this same 3 mm blank and by the offsets of 1 and -2 mm used below;
    // a change here must be made there too, or runs fall apart.
    p.ftext_x = static_cast<float>(p.ftext_x + (blankStep && text1 == " " ? 3.0 : w));
    p.ftext_y = static_cast<float>(p.ftext_y - dy);
  };
  switch (typ1) {
    case qev::zhTief:
      print(1.0, klein, false);
      break;
    case qev::zhNormal:
      print(0.0, normal, true);
      break;
    case qev::zhHoch:
      print(-2.0, klein, false);
      break;
    // These kinds print nothing, yet a new start point has already been taken over above.
    case qev::zhkTief:
    case qev::zhkNormal:
    case qev::zhkHoch:
      break;
  }
  if (fontFarbe) c.color = black;
}

}  // namespace

// The overloads differ in what they pass to piece: without a weight the text is never bold, and
// with one only 700 makes it so. Without a colour it prints black.
void formel(int x_Wert, int y_Wert, const std::string& text1, const std::string& schriftart1, TTextArt typ1,
            int fontGroesse) {
  piece(x_Wert, y_Wert, text1, schriftart1, typ1, fontGroesse, 400, Weight::none, nullptr, false);
}
void formel(double x_Wert, double y_Wert, const std::string& text1, const std::string& schriftart1, TTextArt typ1,
            int fontGroesse) {
  piece(x_Wert, y_Wert, text1, schriftart1, typ1, fontGroesse, 400, Weight::none, nullptr, false);
}
void formel(int x_Wert, int y_Wert, const std::string& text1, const std::string& schriftart1, TTextArt typ1,
            int fontGroesse, int fontBold) {
  piece(x_Wert, y_Wert, text1, schriftart1, typ1, fontGroesse, fontBold, Weight::switchOn, nullptr, false);
}
void formel(double x_Wert, double y_Wert, const std::string& text1, const std::string& schriftart1, TTextArt typ1,
            int fontGroesse, int fontBold) {
  piece(x_Wert, y_Wert, text1, schriftart1, typ1, fontGroesse, fontBold, Weight::switchOn, nullptr, false);
}
void formel(int x_Wert, int y_Wert, const std::string& text1, const std::string& schriftart1, TTextArt typ1,
            int fontGroesse, int fontBold, TTextColor fontFarbe) {
  piece(x_Wert, y_Wert, text1, schriftart1, typ1, fontGroesse, fontBold, Weight::set, &fontFarbe, false);
}
void formel(int x_Wert, int y_Wert, const std::string& text1, const std::string& schriftart1, TTextArt typ1,
            int fontGroesse, int fontBold, TTextColor fontFarbe, bool mittig) {
  piece(x_Wert, y_Wert, text1, schriftart1, typ1, fontGroesse, fontBold, Weight::set, &fontFarbe, mittig);
}

std::string myformatfloat(qev::Fixed4 MyValue) {
  // Below 10 in magnitude two decimals are kept and a third is shown if needed; from 10 on
  // trailing zeros go: 2.5 gives 2.50, but 12.5 stays 12.5.
  const double v = MyValue.toDouble();
  return qev::FormatFloat(v > -10 && v < 10 ? "0.00#" : "0.##", v);
}

namespace {
// A digit count other than 0, 1 and 3 falls back to two decimals.
const char* pattern(int Adigit) {
  switch (Adigit) {
    case 0:
      return "0";
    case 1:
      return "0.0";
    case 3:
      return "0.000";
    default:
      return "0.00";
  }
}
}  // namespace

std::string RoundFormatfloat(qev::Fixed4 MyValue, int Adigit) { return qev::FormatFloat(pattern(Adigit), MyValue); }

std::string RoundFormatfloat(qev::Fixed4 MyValue, int Adigit, int AFlex) {
  // AFlex matters only for two digits, where values smaller than it in magnitude get a third: with
  // AFlex 10, 9.5 prints as 9.500 and 12 as 12.00.
  if (Adigit != 2) return RoundFormatfloat(MyValue, Adigit);
  const double v = MyValue.toDouble();
  return qev::FormatFloat(v > -AFlex && v < AFlex ? "0.000;-0.000" : "0.00;-0.00", v);
}

// True means that the list holds no message. MemoWork is cleared first, so afterwards it holds the
// messages of this check alone.
bool boolFehler(int Art, int DNr) {
  qev::DesignState& s = qev::state();
  s.druckSeite.MemoWork.clear();
  const qev::StringList& liste = s.var_FehlerListe[Art][DNr];
  if (liste.empty()) return true;
  for (const std::string& l : liste) s.druckSeite.MemoWork.push_back(l);
  return false;
}

void blattanpassen() {
  qev::ReportPage& p = seite();
  // Without a printer named by the windows: an A4 sheet at 600 dpi, the sheet of the PDF.
  const int dpiX = p.printerDpiX > 0 ? p.printerDpiX : 600;
  const int dpiY = p.printerDpiY > 0 ? p.printerDpiY : 600;
  // The default dots give 210 x 297 mm after rounding and so a scale of 100.
  const int wDots = p.printerWidthDots > 0 ? p.printerWidthDots : 4961;
  const int hDots = p.printerHeightDots > 0 ? p.printerHeightDots : 7016;
  p.MMproPixelX = static_cast<float>(25.4 / dpiX);
  p.MMproPixelY = static_cast<float>(25.4 / dpiY);
  p.blattbreite = static_cast<int>(qev::Round(wDots * static_cast<double>(p.MMproPixelX)));
  p.blatthoehe = static_cast<int>(qev::Round(hDots * static_cast<double>(p.MMproPixelY)));
  // The page fits the sheet both ways: by its height alone, a Legal sheet (216 x 356 mm) would
  // take 120 % and lose the right 36 mm of the 210-mm page.
  const int scale = static_cast<int>(qev::Round(std::min(p.blatthoehe / 297.0, p.blattbreite / 210.0) * 100));
  p.scalePercent = scale;
  p.breite = 210;
  p.hoehe = 297;
  // The size of the scaled page on the sheet: for the Legal sheet above the width decides with 103
  // %, giving 216 x 306 mm. The results go only into the page state; the canvas is not touched
  // here.
  p.druckbreite = static_cast<int>(qev::Round(p.breite * scale / 100.0));
  p.druckhoehe = static_cast<int>(qev::Round(p.hoehe * scale / 100.0));
}

TTextColor utilisationColour(double utilisation) {
  return uErgebnis::withinLimit(utilisation) ? qev::tGreen : qev::tRed;
}

// Turns away NaN, infinities and magnitudes from 9e14 up. orDash asks this before it converts to
// Fixed4.
bool printable(double v) { return std::isfinite(v) && std::fabs(v) < 9e14; }

std::string percentText(double utilisation) {
  if (uErgebnis::outcomeOf(utilisation) == uErgebnis::Outcome::Refused) return T(347);
  // Far beyond its limit the figure says no more than this.
  if (utilisation > 1e6) return "> 1000%";
  // The two exits above come first, so a positive value converted here is at most 1e6 * 100. A
  // utilisation of 0.873 prints as 87.3%.
  return RoundFormatfloat(qev::Fixed4(utilisation * 100), 1) + "%";
}

void printUtilisation(int x, int y, double utilisation, int weight) {
  const bool refused = uErgebnis::outcomeOf(utilisation) == uErgebnis::Outcome::Refused;
  seite().fontMyColor = utilisationColour(utilisation);
  // The sentence of a refused check in the smaller size, to stay within the block's frame.
  formel(x, y, percentText(utilisation), "Arial", qev::zhNormal, refused ? 7 : 9, weight, seite().fontMyColor);
}

std::string T(int n) { return uSprache::getText(n); }
std::string two(double v) { return orDash(v, 2); }
std::string orDash(double v, int digits) { return printable(v) ? RoundFormatfloat(qev::Fixed4(v), digits) : "-"; }
// Only an exact zero is caught here; a tiny divisor whose quotient grows too large, or a NaN,
// becomes a dash in orDash.
std::string quotientOrDash(double a, double b, int digits) { return b == 0 ? std::string("-") : orDash(a / b, digits); }
std::string requiredDisplacement(bool tension, int DNr) {
  const qev::DesignState& s = qev::state();
  // With redDisplacement set one entered value serves all DNr; otherwise each has its own.
  if (s.redDisplacement) return qev::FormatInput("0.0##", tension ? s.deltaNseis : s.deltaVseis);
  return qev::FormatFloat("0.0##", tension ? s.delNseis[DNr] : s.delVseis[DNr]);
}
std::string actionSuffix(int Art) {
  if (Art == 4) return ",(A2/A3)";
  if (Art == 5) return qev::state().varCalcMeth <= 1 ? ",eq" : ",seis";
  if (Art >= 7 && Art <= 10) return ",fi";
  return "";
}

// Draws the closed outline with the right side fixed at 190 mm. It uses help_preview directly, so
// a report run must be under way.
void blockFrame(int top, int bottom, int left) {
  help_preview->MoveTo(left, top);
  help_preview->LineTo(190, top);
  help_preview->LineTo(190, bottom);
  help_preview->LineTo(left, bottom);
  help_preview->LineTo(left, top);
}

void utilisationColumn(int row, double utilisation) {
  formel(160, row + 10, T(62) + ":", "Arial", qev::zhNormal, 9, 400);
  printUtilisation(160, row + 15, utilisation);
}

// For row 100 the title's baseline is at 104 and the frame runs from 106 to 116, around the label
// at 110 and the value at 115.
void blockHead(int row, const std::string& title, double utilisation) {
  formel(20, row + 4, title, "Arial", qev::zhNormal, 9, 700);
  utilisationColumn(row, utilisation);
  blockFrame(row + 6, row + 16);
}

int guardedBlock(int row, const std::string& title, const std::function<int(int)>& block) {
  // Both copies are taken before the block runs, as it may print, open pages and move the writing
  // position.
  const ReportCanvas::Mark m = canvas().mark();
  const qev::ReportPage before = seite();
  try {
    return block(row);
  } catch (const std::exception&) {
    canvas().rollback(m);
    // The page state must go back together with the canvas, or the next piece could continue a run
    // that has just been removed. Only standard exceptions are caught here; others pass through.
    seite() = before;
    blockHead(row, title, std::numeric_limits<double>::quiet_NaN());
    // The replacement heading ends at row + 16, so the next block starts clear of it.
    return row + 20;
  }
}

// Left edges of the seven columns; v widens the three value columns a, c and e. With v = 0 they
// are 45, 60, 70, 85, 90, 100, 110; with v = 5 the last moves by 15 to 125.
InequalityGrid inequalityGrid(int v) {
  InequalityGrid q{};
  q.a = 45;
  q.b = q.a + 15 + v;
  q.c = q.b + 10;
  q.d = q.c + 15 + v;
  q.e = q.d + 5;
  q.f = q.e + 10 + v;
  q.g = q.f + 10;
  return q;
}

namespace {
void at(int x, int y, const std::string& t, TTextArt art, const char* font = "Arial") {
  formel(x, y, t, font, art, seite().varGroesse);
}
}  // namespace

void printInequalitySymbols(const InequalityGrid& q, int y, const InequalitySymbols& sy) {
  using qev::zhHoch;
  using qev::zhNormal;
  using qev::zhTief;
  // Pieces of one column share a start point and so line up behind each other. A column must be
  // finished before the next begins: returning to it later would print over its first piece.
  at(q.a, y, sy.letter, zhNormal);
  at(q.a, y, sy.sup, zhHoch);
  at(q.a, y, sy.ed, zhTief);
  at(q.a, y, sy.kuerzel, zhTief);
  at(q.b, y, "≤", zhNormal, "Arial Unicode MS");
  at(q.c, y, sy.letter, zhNormal);
  at(q.c, y, sy.rk, zhTief);
  at(q.c, y, sy.resistanceSuffix + sy.kuerzel, zhTief);
  if (sy.red) at(q.c, y, ",red", zhTief);
  at(q.d, y, "/", zhNormal);
  // The letter g in Symbol is the Greek gamma. Its index returns to Arial because each piece sets
  // its own font.
  at(q.e, y, "g", zhNormal, "Symbol");
  at(q.e, y, sy.gamma, zhTief);
  at(q.e, y, sy.kuerzel, zhTief);
  at(q.f, y, "=", zhNormal);
  at(q.g, y, sy.letter, zhNormal);
  at(q.g, y, sy.rd, zhTief);
  at(q.g, y, sy.resistanceSuffix + sy.kuerzel, zhTief);
  if (sy.red) at(q.g, y, ",red", zhTief);
}

void printInequalityNumbers(const InequalityGrid& q, int y, const InequalityNumbers& n) {
  using qev::zhNormal;
  at(q.a, y, two(n.action), zhNormal);
  // Without a known design value the sign stays "≤" and the last column shows a dash.
  if (n.designKnown && !uErgebnis::printedWithin(n.action, n.design))
    at(q.b, y, ">", zhNormal);
  else
    at(q.b, y, "≤", zhNormal, "Arial Unicode MS");
  // The parts follow each other in list order from the same start point, without a gap of their
  // own.
  for (const std::string& piece : n.characteristic) at(q.c, y, piece, zhNormal);
  at(q.d, y, "/", zhNormal);
  at(q.e, y, n.gamma, zhNormal);
  at(q.f, y, "=", zhNormal);
  at(q.g, y, n.designKnown ? two(n.design) : "-", zhNormal);
}

}  // namespace uDruck_neu
