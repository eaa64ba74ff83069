// The typesetting primitives: formula runs, number formats, the admissibility test and the
// page scaling.
#include <gtest/gtest.h>

#include "report/FontMetrics.h"
#include "report/Primitives.h"
#include "state/Numbers.h"
#include "support/QevTest.h"

namespace qev::test {
namespace {

using uDruck_neu::formel;
using uDruck_neu::TextOp;

class Formel : public QevTest {
 protected:
  void SetUp() override { uDruck_neu::help_preview = &canvas; }
  void TearDown() override { uDruck_neu::help_preview = nullptr; }
  std::vector<TextOp> texts() const {
    std::vector<TextOp> out;
    for (const auto& op : canvas.pages().back().ops)
      if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
    return out;
  }
  uDruck_neu::ReportCanvas canvas;
};

// 'm' of Liberation Sans Regular is 1706/2048 em; at 10 pt (10 · 25.4 / 72 = 3.52778 mm per em)
// it is 2.93856 mm, and "mmmm" 11.7542 mm.
constexpr double mmmm10 = 4 * 1706.0 / 2048 * 10 * 25.4 / 72;
constexpr double tol = 1e-4;  // the run's cursor is single precision

TEST_F(Formel, PiecesAtTheSameStartPrintSideBySideAndABlankAdvancesThreeMillimetres) {
  formel(20, 50, "mmmm", "Arial", zhNormal, 10);
  formel(20, 50, " ", "Arial", zhNormal, 10);
  formel(20, 50, "m", "Arial", zhNormal, 10);
  const auto t = texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NEAR(t[1].x, 20 + mmmm10, tol);
  EXPECT_NEAR(t[2].x, 20 + mmmm10 + 3.0, tol);
  EXPECT_EQ(t[2].y, 50);
  EXPECT_EQ(t[2].pointSize, 10);
  // A new start point opens a new run.
  formel(30, 60, "m", "Arial", zhNormal, 10);
  EXPECT_EQ(texts().back().x, 30);
}

TEST_F(Formel, LoweredAndRaisedPiecesUseTheSmallSizeAndTheRunKeepsItsHeight) {
  formel(20.0, 50.0, "N", "Arial", zhNormal, 9);
  formel(20.0, 50.0, "Rd", "Arial", zhTief, 9);
  formel(20.0, 50.0, "2", "Arial", zhHoch, 9);
  formel(20.0, 50.0, "x", "Arial", zhNormal, 9);
  const auto t = texts();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].y, 51);  // 1 mm lower
  EXPECT_EQ(t[1].pointSize, 6);
  EXPECT_EQ(t[2].y, 48);  // 2 mm higher
  EXPECT_EQ(t[2].pointSize, 6);
  EXPECT_EQ(t[3].y, 50);
  EXPECT_NEAR(t[3].x, t[2].x + t[2].width, tol);
  // The zhk positions print nothing and leave the cursor.
  formel(20.0, 50.0, "q", "Arial", zhkNormal, 9);
  EXPECT_EQ(texts().size(), 4u);
}

TEST_F(Formel, CentredPieceStartsHalfItsWidthRoundedLeftOfThePoint) {
  // "mmmm" is 11.754 mm wide: half 5.877 rounds to 6.
  formel(100, 50, "mmmm", "Arial", zhNormal, 10, 400, tBlack, true);
  formel(100, 50, "m", "Arial", zhNormal, 10);
  const auto t = texts();
  EXPECT_EQ(t[0].x, 94);
  EXPECT_NEAR(t[1].x, 94 + mmmm10, tol);
}

TEST_F(Formel, SymbolKeysPrintAsGreekLettersAndSigns) {
  struct Case {
    const char *key, *shown;
  } cases[] = {{"a", "α"}, {"b", "β"}, {"g", "γ"},    {"y", "ψ"},    {"Y", "Ψ"},    {"s", "σ"},
               {"t", "τ"}, {"r", "ρ"}, {"\xA3", "≤"}, {"\xB3", "≥"}, {"\xA5", "∞"}, {"^", "⊥"}};
  for (const Case& c : cases) formel(20, 50, c.key, "Symbol", zhNormal, 9);
  const auto t = texts();
  ASSERT_EQ(t.size(), std::size(cases));
  for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].text, cases[i].shown) << cases[i].key;
  // Characters already given as Unicode stay; "Arial" text is never mapped.
  formel(20, 60, "≤", "Arial Unicode MS", zhNormal, 9);
  formel(20, 70, "a", "Arial", zhNormal, 9);
  EXPECT_EQ(texts()[t.size()].text, "≤");
  EXPECT_EQ(texts().back().text, "a");
}

TEST_F(Formel, WeightAndColourFollowTheForm) {
  formel(20, 50, "fett", "Arial", zhNormal, 9, 700);
  formel(20, 60, "rot", "Arial", zhNormal, 9, 700, tRed);
  formel(20, 70, "grün", "Arial", zhNormal, 9, 400, tGreen);
  formel(20, 80, "schwarz", "Arial", zhNormal, 9);
  const auto t = texts();
  EXPECT_TRUE(t[0].bold);
  EXPECT_EQ(t[1].color, uDruck_neu::red);
  EXPECT_TRUE(t[1].bold);
  EXPECT_EQ(t[2].color, uDruck_neu::darkGreen);
  EXPECT_FALSE(t[2].bold);
  EXPECT_EQ(t[3].color, uDruck_neu::black);  // the colour went back after the coloured form
  EXPECT_FALSE(t[3].bold);
}

TEST_F(Formel, ARunContinuesOnTheNextPageUnlessThePageResetsItsStart) {
  formel(20, 50, "mmmm", "Arial", zhNormal, 10);
  canvas.NewPage();
  formel(20, 50, "m", "Arial", zhNormal, 10);
  EXPECT_NEAR(texts()[0].x, 20 + mmmm10, tol);
  uDruck_neu::seite().anfang_x = uDruck_neu::seite().anfang_y = 0;
  formel(20, 50, "m", "Arial", zhNormal, 10);
  EXPECT_EQ(texts()[1].x, 20);
}

struct FormatCase {
  double v;
  int digit, flex;  // flex 0: the form without a band
  const char* text;
};

class NumberFormats : public QevTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(NumberFormats, RoundFormatfloatPatterns) {
  SetDecimalSeparator('.');
  const FormatCase& c = GetParam();
  const std::string got =
      c.flex ? uDruck_neu::RoundFormatfloat(c.v, c.digit, c.flex) : uDruck_neu::RoundFormatfloat(c.v, c.digit);
  EXPECT_EQ(got, c.text) << c.v << " " << c.digit << " " << c.flex;
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberFormats,
                         ::testing::Values(FormatCase{12.5, 0, 0, "13"}, FormatCase{12.25, 1, 0, "12.3"},
                                           FormatCase{2.675, 2, 0, "2.68"}, FormatCase{1.0, 3, 0, "1.000"},
                                           FormatCase{1.0, 7, 0, "1.00"},
                                           // inside the band ±1: three decimals
                                           FormatCase{0.0125, 2, 1, "0.013"}, FormatCase{-0.5, 2, 1, "-0.500"},
                                           // the bounds take two
                                           FormatCase{1.0, 2, 1, "1.00"}, FormatCase{-1.0, 2, 1, "-1.00"},
                                           FormatCase{0.5, 1, 1, "0.5"}));

TEST(MyFormatFloat, TwoOrThreeDecimalsBelowTenElseUpToTwo) {
  SetDecimalSeparator('.');
  EXPECT_EQ(uDruck_neu::myformatfloat(1.234), "1.234");
  EXPECT_EQ(uDruck_neu::myformatfloat(2.5), "2.50");
  EXPECT_EQ(uDruck_neu::myformatfloat(-9.87), "-9.87");
  EXPECT_EQ(uDruck_neu::myformatfloat(12.5), "12.5");
  EXPECT_EQ(uDruck_neu::myformatfloat(100), "100");
  EXPECT_EQ(uDruck_neu::myformatfloat(-10), "-10");
  // The fixed-point argument has rounded to four decimals first: 1.23456 is 1.2346.
  EXPECT_EQ(uDruck_neu::myformatfloat(1.23456), "1.235");
  SetDecimalSeparator(',');
  EXPECT_EQ(uDruck_neu::myformatfloat(2.5), "2,50");
  resetNumberFormat();
}

TEST(UtilisationColour, AboveOneAtThreeDecimalsIsRed) {
  EXPECT_EQ(uDruck_neu::utilisationColour(1.0004), tGreen);  // 1.000
  EXPECT_EQ(uDruck_neu::utilisationColour(1.0006), tRed);
}

class Sheet : public QevTest {};

TEST_F(Sheet, BoolFehlerCopiesTheReasonsAndAnEmptyListPasses) {
  DesignState& s = state();
  s.var_FehlerListe.setLength(11);
  for (auto& l : s.var_FehlerListe) l.setLength(4);
  EXPECT_TRUE(uDruck_neu::boolFehler(2, 3));
  EXPECT_TRUE(s.druckSeite.MemoWork.empty());
  s.var_FehlerListe[2][3] = {"zu nah am Rand", "zu dünn"};
  EXPECT_FALSE(uDruck_neu::boolFehler(2, 3));
  EXPECT_EQ(s.druckSeite.MemoWork, (StringList{"zu nah am Rand", "zu dünn"}));
  EXPECT_THROW(uDruck_neu::boolFehler(11, 3), RangeError);
  EXPECT_THROW(uDruck_neu::boolFehler(2, 4), RangeError);
}

// The scale is the smaller of the sheet's height over 297 mm and its width over 210 mm, in whole
// per cent, ties to even; the page is the 210 x 297 layout at that scale.
// - No printer: A4, 210 x 297 mm; 297 / 297 = 100 %, 210 / 210 = 100 % -> 100 %; page 210 x 297.
// - Letter at 600 dpi, 5100 x 6600 dots: 215.9 -> 216 and 279.4 -> 279 mm; 279 / 297 = 93.94 %
//   -> 94 %, 216 / 210 = 102.86 % -> 103 %; the smaller 94 %; 210 * 0.94 = 197.4 -> 197,
//   297 * 0.94 = 279.18 -> 279.
// - Legal at 600 dpi, 5100 x 8400 dots: 215.9 -> 216 and 355.6 -> 356 mm; 356 / 297 = 119.87 %
//   -> 120 %, 216 / 210 = 102.86 % -> 103 %; the smaller 103 %; 210 * 1.03 = 216.3 -> 216,
//   297 * 1.03 = 305.91 -> 306: the page fills the sheet's width and no more.
// - Legal at 300 x 600 dpi, 2550 x 8400 dots: the same sheet, each way by its own resolution.
TEST_F(Sheet, BlattanpassenFitsTheLayoutToThePrintersSheetBothWays) {
  struct Case {
    const char* what;
    int dpiX, dpiY, widthDots, heightDots;
    int blattbreite, blatthoehe, scale, druckbreite, druckhoehe;
  };
  for (const Case& c : {Case{"A4, no printer", 0, 0, 0, 0, 210, 297, 100, 210, 297},
                        Case{"Letter", 600, 600, 5100, 6600, 216, 279, 94, 197, 279},
                        Case{"Legal", 600, 600, 5100, 8400, 216, 356, 103, 216, 306},
                        Case{"Legal, 300 x 600 dpi", 300, 600, 2550, 8400, 216, 356, 103, 216, 306}}) {
    SCOPED_TRACE(c.what);
    ReportPage& p = state().druckSeite;
    p.printerDpiX = c.dpiX;
    p.printerDpiY = c.dpiY;
    p.printerWidthDots = c.widthDots;
    p.printerHeightDots = c.heightDots;
    uDruck_neu::blattanpassen();
    EXPECT_EQ(p.blattbreite, c.blattbreite);
    EXPECT_EQ(p.blatthoehe, c.blatthoehe);
    EXPECT_EQ(p.scalePercent, c.scale);
    EXPECT_EQ(p.druckbreite, c.druckbreite);
    EXPECT_EQ(p.druckhoehe, c.druckhoehe);
    EXPECT_LE(p.druckbreite, p.blattbreite);
    EXPECT_LE(p.druckhoehe, p.blatthoehe);
    EXPECT_EQ(p.breite, 210);
    EXPECT_EQ(p.hoehe, 297);
    if (c.dpiX > 0) {
      EXPECT_NEAR(p.MMproPixelX, 25.4 / c.dpiX, 1e-7);  // single precision
    }
  }
}

}  // namespace
}  // namespace qev::test
