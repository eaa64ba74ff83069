#include <algorithm>
#include <cmath>

#include "present/SheetPrimitives.h"
#include "present/Sheets.h"
#include "state/LanguageTexts.h"

namespace uErgebnis {
using qev::present::SheetCanvas;

SheetSuffix suffixOf(int Art) {
  const qev::DesignState& s = qev::state();
  SheetSuffix f;
  f.kuerzelEC2 = s.varCalcMeth > 1 ? "Sd" : "Ed";
  switch (Art) {
    case 4:
      f.kuerzel = ",A2/3";
      f.varSpalte = 5;
      break;
    case 5:
      f.kuerzel = s.varCalcMeth > 1 ? ",seis" : ",eq";
      f.varSpalte = 5;
      break;
    case 7:
    case 8:
    case 9:
    case 10:
      f.kuerzel = ",fi";
      break;
    default:
      break;
  }
  return f;
}

namespace {
qev::TTextArt smallKind(qev::TTextArt t) {
  switch (t) {
    case qev::zhTief:
      return qev::zhkTief;
    case qev::zhNormal:
      return qev::zhkNormal;
    case qev::zhHoch:
      return qev::zhkHoch;
    default:
      return t;
  }
}
}  // namespace

Symbol Symbol::smaller() const {
  return Symbol(text1, face1, smallKind(typ1), text2, face2, smallKind(typ2), text3, face3, smallKind(typ3));
}

void drawSymbol(SheetCanvas& c, int x, int y, const Symbol& s) {
  SonderText(c, x, y, s.text1, s.face1, s.typ1, s.text2, s.face2, s.typ2, s.text3, s.face3, s.typ3);
}

void utilisationBlock(SheetCanvas& c, int row, const Shown& v) {
  p_TextOut(c, 500, row, 0, 9, 400, uSprache::getText(62) + ":");
  c.font.color = v.color;
  p_TextOut(c, v.outcome == Outcome::Utilisation ? 500 : 10, row + 20, 0, 9, 400, v.text);
  c.font.color = qev::present::clWindowText;
}

void checkPair(SheetCanvas& c, int y, int varSpalte, const std::array<Symbol, 4>& symbols,
               const std::array<double, 4>& values, const Shown& u, const ExtraCell* extra) {
  std::array<std::string, 4> texts;
  for (std::size_t i = 0; i < 4; ++i) texts[i] = sheetValue(i == 0 || i == 3 ? shownLoad(values[i]) : values[i]);
  checkPair(c, y, varSpalte, symbols, texts, printedWithin(shownLoad(values[0]), shownLoad(values[3])), u, extra);
}

void relationSign(SheetCanvas& c, int x, int y, int size, bool within) {
  if (within)
    p_TextOut(c, x, y, 1, size, 400, "\xC2\xA3");  // the Symbol font's key of ≤
  else
    p_TextOut(c, x, y, 0, size, 400, ">");
}

void checkPair(SheetCanvas& c, int y, int varSpalte, const std::array<Symbol, 4>& symbols,
               const std::array<std::string, 4>& values, bool within, const Shown& u, const ExtraCell* extra) {
  const int x1 = 10, x2 = x1 + 40 + varSpalte, x3 = x2 + 20;
  const int xDot = x3 + 50 + varSpalte, xJoint = xDot + 20;
  const int x4 = extra ? xJoint + 50 + varSpalte : xDot, x5 = x4 + 20, x6 = x5 + 50 + varSpalte, x7 = x6 + 20;
  const int xs[4] = {x1, x3, x5, x7};
  for (int i = 0; i < 4; ++i) drawSymbol(c, xs[i], y, symbols[static_cast<std::size_t>(i)]);
  if (extra) drawSymbol(c, xJoint, y, extra->symbol);
  // The formula line states the rule; the value line how the values stand to each other.
  auto signs = [&](int row, bool rowWithin) {
    relationSign(c, x2, row, 9, rowWithin);
    if (extra) p_TextOut(c, xDot, row, 0, 9, 400, "\xC2\xB7");
    p_TextOut(c, x4, row, 0, 9, 400, "/");
    p_TextOut(c, x6, row, 0, 9, 400, "=");
  };
  signs(y, true);
  if (u.outcome == Outcome::Utilisation) {
    signs(y + 20, within);
    for (int i = 0; i < 4; ++i) p_TextOut(c, xs[i], y + 20, 0, 9, 400, values[static_cast<std::size_t>(i)]);
    if (extra) p_TextOut(c, xJoint, y + 20, 0, 9, 400, sheetValue(extra->value));
  }
  utilisationBlock(c, y, u);
}

std::string sheetValue(double v, int digits) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e14) return "\xE2\x80\x93";
  return RoundFormatfloat(qev::Fixed4(v), digits);
}

void detailColumns(SheetCanvas& c, int y, const std::vector<Column>& columns) {
  int x = 10;
  for (const Column& col : columns) {
    drawSymbol(c, x, y + 40, col.symbol.smaller());
    if (!col.second.text1.empty()) drawSymbol(c, x + 38, y + 40, col.second.smaller());
    p_TextOut(c, x, y + 60, 0, 8, 400, col.value);
    x += 50;
  }
}

void seismicColumns(std::vector<Column>& columns, int DNr, int Art, double alphaGap, double alSeis,
                    const std::string& letter) {
  if (Art != 5) return;
  const qev::DesignState& s = qev::state();
  const bool newer = s.varCalcMeth <= 1;
  columns.push_back({Symbol("a", "Symbol", qev::zhNormal, "gap"), sheetValue(alphaGap, 1)});
  columns.push_back({Symbol("a", "Symbol", qev::zhNormal, newer ? "eq" : "seis"), sheetValue(alSeis)});
  if (s.userCatC == 2) {
    const double red = letter == "N" ? s.redFactDelNseis[DNr][Art] : s.redFactDelVseis[DNr][Art];
    columns.push_back(
        {Symbol("d", "Symbol", qev::zhNormal, letter + ",req", "Arial", qev::zhTief, " / ", "Arial", qev::zhNormal),
         sheetValue(red), Symbol("d", "Symbol", qev::zhNormal, letter + (newer ? ",eq(DLS)" : ",seis(DLS)"))});
  }
}

std::array<int, 7> cellColumns(int varSpalte) {
  std::array<int, 7> x{};
  x[0] = 10;
  x[1] = x[0] + 40 + varSpalte;
  x[2] = x[1] + 20;
  x[3] = x[2] + 50 + varSpalte;
  x[4] = x[3] + 20;
  x[5] = x[4] + 50 + varSpalte;
  x[6] = x[5] + 20;
  return x;
}

double shownLoad(double v) {
  const double g = qev::state().gamma_lasten;
  return g > 0 ? v / g : v;
}

}  // namespace uErgebnis
