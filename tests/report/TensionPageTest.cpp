// The frame of the tension page: product and page titles, the table of the anchor forces
// with its columns by group, the compression footnote and the seismic displacement table.
#include <cmath>
#include <functional>

#include "calc/Tension.h"
#include "report/Primitives.h"
#include "report/ReportFixture.h"
#include "report/ReportRun.h"
#include "report/TensionPage.h"

namespace qev::test {
namespace {

using uDruck_neu::Page;
using uDruck_neu::TextOp;

// Finds a text by its exact string and its position to within 1e-6 mm. The first match in drawing
// order is returned by value, so a test can check that it is there or go on to read its colour,
// weight or size.
std::optional<TextOp> at(const Page& p, const std::string& text, double x, double y) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text && std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6) return t;
  return std::nullopt;
}
// Compares whole strings, not parts of them: `has(p, " 5")` is met by the column heading with its
// leading space, and not by a value such as "5.00".
bool has(const Page& p, const std::string& text) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text) return true;
  return false;
}

// Base of all the fixtures below. Each of them adds a helper that draws one block from y 100,
// where this one draws the whole tension page.
class TensionPage : public ReportTest {
 protected:
  // Draws the page for one kind of action. The print routine takes no canvas and draws on the one
  // that `help_preview` points to, so the pointer must be set before the call. It is cleared
  // afterwards because the canvas dies with this function.
  Page page(int Art, int DNr = D) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    uDruck_neu::druckZug(DNr, Art);
    uDruck_neu::help_preview = nullptr;
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a Page. The drawn sheet is page 0; page 1 exists because the sheet was
    // ended.
    EXPECT_EQ(c.pages().size(), 2u);  // one sheet, ended
    return c.pages()[0];
  }
};

// The title of the tension page serves as its marker: it must be on page 1 of the full report, and
// on no page once one of three conditions is changed.
TEST_F(TensionPage, FollowsTheInputPageOnlyWhereTheDetailedPrintoutHasIt) {
  const std::vector<Page> pages = uDruck_neu::renderReport(D);
  ASSERT_EQ(pages.size(), 4u);  // the shear page follows
  EXPECT_TRUE(has(pages[1], "Erforderliche Nachweise bei Zugbeanspruchung"));
  struct Case {
    const char* what;
    // The lambdas capture the fixture and change `S` when they are called, not when the table is
    // built, so each case starts from the unchanged state.
    std::function<void()> set;
  } without[] = {
      {"short printout", [this] { S->druckLang = false; }},
      {"no tension", [this] { S->var_NhSd[D][1] = 0; }},
      {"multiple use", [this] { S->checkMehrfach = true; }},
  };
  for (const Case& c : without) {
    // A full copy of the state, written back at the end of the pass. Without it the changes would
    // add up, and the second and third case would already pass because of the first.
    const DesignState saved = *S;
    c.set();
    for (const Page& p : uDruck_neu::renderReport(D))
      EXPECT_FALSE(has(p, "Erforderliche Nachweise bei Zugbeanspruchung")) << c.what;
    *S = saved;
  }
}

// Slot 0 draws nothing and ends no sheet, so the canvas keeps its one empty page. The helper
// `page` can't be used here, since it expects two pages.
TEST_F(TensionPage, SlotZeroPrintsNothing) {
  uDruck_neu::ReportCanvas c;
  uDruck_neu::help_preview = &c;
  uDruck_neu::druckZug(0, 1);
  uDruck_neu::help_preview = nullptr;
  ASSERT_EQ(c.pages().size(), 1u);
  EXPECT_TRUE(c.pages()[0].ops.empty());
}

// Follows the page from top to bottom: product title at 47, page title at 59, force table from 63
// and the first verification block from 79.
TEST_F(TensionPage, StaticGroupOfFourPrintsTitlesAndFourForceColumns) {
  const Page p = page(1);
  const ReportPage& s = S->druckSeite;
  EXPECT_TRUE(at(p, "Bolzenanker OV GALTER plus A4 M12 hef 70", 20, 47)->bold);
  EXPECT_TRUE(at(p, "Erforderliche Nachweise bei Zugbeanspruchung", 20, 59)->bold);
  // The force table from Y = 63.
  EXPECT_TRUE(at(p, "Dübelschnittkräfte", 20, 67)->bold);
  EXPECT_TRUE(at(p, "Dübel", 20, 71));
  EXPECT_TRUE(at(p, "N", 20, 75));
  EXPECT_TRUE(at(p, "[kN]", 30, 75));
  // Left edges of the columns in anchor order, read from the page layout: anchor i stands at
  // `columns[i - 1]`, with its number on row 71 and its force on row 75.
  const int columns[] = {s.Tab5, s.Tab7, s.Tab9, s.Tab11};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(at(p, " " + IntToStr(i), columns[i - 1], 71)) << i;
    // The expected text is formed from the stored force with the report's own rounding. The loop
    // therefore checks the place and the format of each value, not the calculation behind it.
    const std::string v = uDruck_neu::RoundFormatfloat(S->var_DuebelNi[D][1][i], 2, 1);
    EXPECT_TRUE(at(p, v, columns[i - 1], 75)) << i << " " << v;
  }
  // Four anchors give no fifth column, and without a compression force the unit carries no
  // footnote mark.
  EXPECT_FALSE(has(p, " 5"));
  EXPECT_FALSE(has(p, "[kN]*)"));
  EXPECT_TRUE(at(p, "Nachweis Stahlversagen", 20, 79 + 4));  // the first block starts at 79
}

// Group numbers with a trailing zero have as many columns as those without it: 2 and 20 give two,
// 3 and 30 three, 6 and 60 six. Headings 1 to 6 are each checked for presence or absence, so a
// surplus column fails as well as a missing one.
TEST_F(TensionPage, ColumnsByGroupAndTheCompressionFootnote) {
  struct Case {
    int Gruppe, columns;
  } cases[] = {{1, 1}, {2, 2}, {20, 2}, {3, 3}, {30, 3}, {4, 4}, {6, 6}, {60, 6}};
  for (const Case& c : cases) {
    S->Gruppe = c.Gruppe;
    const Page p = page(1);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(has(p, " " + IntToStr(i)), i <= c.columns) << c.Gruppe << " " << i;
  }
  // The loop leaves the group at 60, so it is set back to four before the footnote is tested.
  S->Gruppe = 4;
  // The compression force of anchor 2 replaces its tension value in the second column and prints
  // as "-1.23*)". The footnote takes one row of 4 mm, which moves the first block from 79 to 83
  // and its heading to 87.
  S->var_DuebelNiDruck[D][1][2] = -1.234;
  const Page p = page(1);
  EXPECT_TRUE(at(p, "-1.23*)", S->druckSeite.Tab7, 75));
  const auto note = at(p, "*) Drucklast wirkt auf Hülse, Anker frei von Druckspannungen", 20, 79);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->pointSize, 7);
  EXPECT_TRUE(at(p, "Nachweis Stahlversagen", 20, 83 + 4));
}

// The method decides between "Sd" and "Ed" in the subscripts, and the kind of action adds its own
// suffix: 5 is seismic, 9 fire, and 4 prints "A2/3".
TEST_F(TensionPage, TitlesAndSubscriptsOfSeismicAndFire) {
  S->varCalcMeth = 2;
  S->userCatC = 1;
  Page p = page(5);
  EXPECT_TRUE(has(p, "Erforderliche Nachweise bei Zugbeanspruchung unter seismischer Beanspruchung (C1)"));
  EXPECT_TRUE(has(p, "Sd,seis"));
  // The unit stands at 35 here and at 30 in the static table, which leaves room for the longer
  // subscript.
  EXPECT_TRUE(at(p, "[kN]", 35, 75));
  // Category C1 has no displacement table; the next test sets C2 to get it.
  EXPECT_FALSE(has(p, "Verschiebung unter Zugbeanspruchung"));
  S->varCalcMeth = 0;
  S->fws_text = "R90";
  p = page(9);
  EXPECT_TRUE(has(p, "Erforderliche Nachweise bei Zugbeanspruchung unter Brandbeanspruchung R90"));
  EXPECT_TRUE(has(p, "Ed,fi"));
  p = page(4);
  EXPECT_TRUE(has(p, "Ed,A2/3"));
}

// The displacement table takes 16 mm between the force table and the first block: heading at 83,
// values at 91, and the steel block from 95 where it would otherwise start at 79.
TEST_F(TensionPage, SeismicC2DisplacementCells) {
  S->userCatC = 2;
  S->delNseis[D] = 0.8;
  for (bool factor : {false, true}) {
    S->CM_TR029 = factor;
    // The factor prints as a cell of its own at 70 and pushes the last displacement from 45 to 95.
    // Without it the cell at 70 must stay empty.
    S->faktorDelNseis[D] = factor ? 1.25 : 0;
    const Page p = page(5);
    // Y 63, no footnote: heading at 63 + 16 + 4, labels 4 mm below, values 4 mm further.
    EXPECT_TRUE(at(p, "Verschiebung unter Zugbeanspruchung", 20, 83));
    EXPECT_TRUE(at(p, "0.8 mm", 20, 91));  // without the reduced requirement: delNseis
    EXPECT_TRUE(at(p, "0.8 mm", factor ? 95 : 45, 91));
    // The cast turns the optional into a plain bool, so that one line checks presence with the
    // factor and absence without it.
    EXPECT_EQ(static_cast<bool>(at(p, "1.25", 70, 91)), factor);
    EXPECT_TRUE(at(p, "Nachweis Stahlversagen", 20, 95 + 4));
  }
}

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

using uDruck_neu::LineOp;

// Tests the steel block by itself. Its start at y 100 makes the returned row 100 plus the height
// of the block.
class SteelTension : public TensionPage {
 protected:
  // The block alone from row 100; returns the next row.
  int block(int Art, Page& out) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    const int next = uDruck_neu::druckStahlversagenZug(D, Art, 100);
    uDruck_neu::help_preview = nullptr;
    out = c.pages()[0];
    return next;
  }
  // Collects the cells of a parameter row by their x. Only multiples of 20 count, which drops
  // indices and units that follow a symbol at some other x. Repeats are compared with the last
  // entry alone, so a row has to be drawn from left to right.
  static std::vector<double> cellsAt(const Page& p, double y) {
    std::vector<double> xs;
    for (const TextOp& t : textsOf(p))
      if (t.y == y && (xs.empty() || xs.back() != t.x) && std::fmod(t.x, 20) == 0) xs.push_back(t.x);
    return xs;
  }
};

TEST_F(SteelTension, StaticThreadedRodBoxRowsAndHeight) {
  Page p;
  EXPECT_EQ(block(1, p), 124);  // 100 + 24
  EXPECT_TRUE(at(p, "Nachweis Stahlversagen", 20, 104)->bold);
  EXPECT_TRUE(at(p, "Auslastung:", 160, 110));
  const auto u = at(p, uDruck_neu::RoundFormatfloat(S->var_StatusNRks[D][1] * 100, 1) + "%", 160, 115);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->color, uDruck_neu::darkGreen);
  // The frame: 170 x 10 mm from (20, 106).
  const auto lines = opsOf<LineOp>(p);
  // The first line starts at the upper left corner and the second ends at the lower right one: 20
  // + 170 = 190 and 106 + 10 = 116.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].x1, 20);
  EXPECT_EQ(lines[0].y1, 106);
  EXPECT_EQ(lines[1].x2, 190);
  EXPECT_EQ(lines[1].y2, 116);
  // Symbols and numbers on one grid: 45, 60, 70, 85, 90, 100, 110.
  auto two = [](double v) { return uDruck_neu::RoundFormatfloat(v, 2); };
  EXPECT_TRUE(at(p, "N", 45, 110));
  EXPECT_TRUE(at(p, "≤", 60, 110));
  // The exact x of the index depends on the width of γ, so the test asks merely that it lies right
  // of the symbol's column at 90.
  const auto ms = findText(p, "Ms");  // γ with its index lowered by 1 mm
  ASSERT_TRUE(ms);
  EXPECT_EQ(ms->y, 111);
  EXPECT_GT(ms->x, 90);
  EXPECT_TRUE(at(p, two(S->var_NhSd[D][1]), 45, 115));
  EXPECT_TRUE(at(p, two(S->var_NRks[D][1]), 70, 115));
  EXPECT_TRUE(at(p, "/", 85, 115));
  EXPECT_TRUE(at(p, two(S->var_gammaMsz[D][1]), 90, 115));
  EXPECT_TRUE(at(p, "=", 100, 115));
  EXPECT_TRUE(at(p, two(S->var_NRds[D][1]), 110, 115));
  // The row at 120 is where a bar or a seismic case puts its parameters. A plain rod leaves it
  // out, which is why the block is 24 mm high and not 28.
  EXPECT_TRUE(cellsAt(p, 120).empty());  // no parameter cell
}

// The sign must agree with the two numbers printed beside it, so the comparison has to use the
// same rounding as the printout.
TEST_F(SteelTension, ComparisonSignFollowsTheRoundedValues) {
  struct Case {
    double action, resistance;
    const char* sign;
  } cases[] = {{20.004, 20.001, "≤"},  // 20.00 against 20.00
               {21, 20, ">"},          // 21.00 above 20.00
               // As printed: 2.125 prints 2.13 (halves away from zero), above 2.12 (to even
               // it would compare as 2.12 and read "2.13 ≤ 2.12").
               {2.125, 2.12, ">"}};
  for (const Case& c : cases) {
    S->var_NhSd[D][1] = c.action;
    S->var_NRds[D][1] = c.resistance;
    Page p;
    block(1, p);
    EXPECT_TRUE(at(p, c.sign, 60, 115)) << c.sign;
  }
  // The colour is driven through the stored utilisation: 1.0006 · 100 = 100.06, printed as 100.1
  // %.
  S->var_StatusNRks[D][1] = 1.0006;
  Page p;
  block(1, p);
  EXPECT_EQ(at(p, "100.1%", 160, 115)->color, uDruck_neu::red);
}

// One state is changed step by step, and each step relies on the ones before it.
TEST_F(SteelTension, ReinforcingBarAndSeismicParameterCells) {
  S->rebar = true;
  Page p;
  EXPECT_EQ(block(1, p), 128);
  EXPECT_EQ(cellsAt(p, 120), (std::vector<double>{20, 40, 60}));
  // This anchor number suppresses the three material cells of the bar, but their row is still
  // counted in the height.
  S->Anker = 64400;  // no material cells, the same height
  EXPECT_EQ(block(1, p), 128);
  EXPECT_TRUE(cellsAt(p, 120).empty());

  // Without the bar, the cells found from here on can come from the seismic case alone.
  S->rebar = false;
  S->userCatC = 1;
  EXPECT_EQ(block(5, p), 128);
  EXPECT_TRUE(at(p, "≤", 65, 110));  // the columns move 5 mm right: 45, 65, 75, 95, 100, 115, 125
  EXPECT_TRUE(at(p, "=", 115, 115));
  EXPECT_EQ(cellsAt(p, 120), (std::vector<double>{20, 40, 60}));
  EXPECT_TRUE(has(p, ",eq"));
  // C2 adds a fourth cell at 80 to the three of C1.
  S->userCatC = 2;
  block(5, p);
  EXPECT_EQ(cellsAt(p, 120), (std::vector<double>{20, 40, 60, 80}));
  // The older guideline writes "Sd" and ",seis" where the newer code has ",eq". The reduced
  // displacement adds ",red".
  S->varCalcMeth = 2;
  S->redDisplacement = true;
  block(5, p);
  EXPECT_TRUE(has(p, "Sd"));
  EXPECT_TRUE(has(p, ",seis"));
  EXPECT_TRUE(has(p, "N,seis(DLS)"));
  EXPECT_TRUE(has(p, ",red"));
}

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

class PullOut : public TensionPage {
 protected:
  // The base set-up runs first, because the hand values have to replace what it stored. The block
  // prints stored results and does not derive them again, so resistance, design value and
  // utilisation are all set here to match each other.
  void SetUp() override {
    TensionPage::SetUp();
    // 10 kN against 25 kN / 1.5 = 16.67 kN: 10 / 16.67 = 60 %.
    S->var_NhSd[D][1] = 10;
    S->var_NRkp[D][1] = 25;
    S->var_gammaMpz[D][1] = 1.5;
    S->var_NRdp[D][1] = 25 / 1.5;
    S->var_StatusNRkp[D][1] = 0.6;
  }
  int block(int Art, Page& out) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    const int next = uDruck_neu::druckHerausziehen(D, Art, 100);
    uDruck_neu::help_preview = nullptr;
    out = c.pages()[0];
    return next;
  }
};

TEST_F(PullOut, ConcreteBoxAndParameters) {
  Page p;
  EXPECT_EQ(block(1, p), 128);
  EXPECT_TRUE(at(p, "Nachweis Herausziehen", 20, 104)->bold);
  EXPECT_EQ(at(p, "60.0%", 160, 115)->color, uDruck_neu::darkGreen);
  struct Cell {
    const char* text;
    double x;
  } numbers[] = {{"10.00", 45}, {"≤", 60}, {"25.00", 70}, {"/", 85}, {"1.50", 90}, {"=", 100}, {"16.67", 110}};
  for (const Cell& c : numbers) EXPECT_TRUE(at(p, c.text, c.x, 115)) << c.text;
  EXPECT_TRUE(at(p, "Ψ", 40, 120));
  EXPECT_TRUE(has(p, ",(C20/25)"));
  EXPECT_TRUE(has(p, "Rk,p"));
}

// Walks through the forms the block can take, on one state: not decisive, masonry, fire and
// seismic.
TEST_F(PullOut, NotDecisiveMasonryFireAndSeismicVariants) {
  Page p;
  // A characteristic resistance of 0 means that the failure mode does not apply. One sentence
  // replaces the comparison and the utilisation, and the block shrinks to 19 mm.
  S->var_NRkp[D][1] = 0;
  EXPECT_EQ(block(1, p), 119);
  EXPECT_TRUE(at(p, "Versagensfall nicht maßgebend.", 45, 110));
  EXPECT_FALSE(has(p, "Auslastung:"));

  // Masonry prints the resistance before the joint factor, and the factor beside it. The result
  // 16.67 is still the design value from the set-up, not 5 · 0.8 / 2.5 = 1.6, which shows that the
  // stored value is printed.
  S->var_NRkp[D][1] = 4;
  S->var_alphajN[D][1] = 0.8;
  S->var_gammaMm[D][1] = 2.5;
  S->CM_MW = true;
  EXPECT_EQ(block(1, p), 124);
  EXPECT_TRUE(at(p, "Nachweis Herausziehen eines Ankers", 20, 104));
  // 4 / 0.8 = 5; the grid with the joint factor: 70, 85, 90, 100, 105, 115, 125.
  struct Cell {
    const char* text;
    double x;
  } masonry[] = {{"5.00", 70}, {"·", 85}, {"0.80", 90}, {"/", 100}, {"2.50", 105}, {"=", 115}, {"16.67", 125}};
  for (const Cell& c : masonry) EXPECT_TRUE(at(p, c.text, c.x, 115)) << c.text;
  S->CM_MW = false;

  // Without a fire value of its own the block adds a row with "Rk,c", which makes it 8 mm higher:
  // 136 against 128. With the value 3 that row is absent.
  for (double fireValue : {0.0, 3.0}) {
    S->var_NRkp[D][8] = 9;
    S->NRkpfi[D][2] = fireValue;
    EXPECT_EQ(block(8, p), fireValue == 0 ? 136 : 128);
    EXPECT_EQ(has(p, "Rk,c"), fireValue == 0);
    EXPECT_EQ(static_cast<bool>(at(p, "7.2", 20, 132)), fireValue == 0);
    EXPECT_TRUE(has(p, ",fi"));
  }

  S->var_NRkp[D][5] = 9;
  S->userCatC = 2;
  EXPECT_EQ(block(5, p), 128);
  // Looks for any text that starts exactly at each of the five columns of the label row, whatever
  // symbol it is.
  for (double x : {20, 40, 60, 80, 100}) {
    bool labelled = false;
    for (const TextOp& t : textsOf(p)) labelled = labelled || (t.x == x && t.y == 120);
    EXPECT_TRUE(labelled) << x;
  }
  EXPECT_TRUE(has(p, "N,eq(DLS)"));
}

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

class Cone : public TensionPage {
 protected:
  // Values for kind 1. The areas give 120000 / 90000 = 1.33, and the compression force of 5 kN
  // fills the last cell of the second row.
  void SetUp() override {
    TensionPage::SetUp();
    S->var_PsiCc[D][1] = 1.1;
    S->var_N0Rkc[D][1] = 33;  // printed divided by ψ_c: 33 / 1.1 = 30.00
    S->var_AcN[D][1] = 120000;
    S->var_A0cN[D][1] = 90000;  // ratio 1.33; both areas in cm²: 1200 and 900
    S->var_Ced[D][1] = 5;
  }
  int block(int Art, Page& out) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    const int next = uDruck_neu::druckBetonausbruch(D, Art, 100);
    uDruck_neu::help_preview = nullptr;
    out = c.pages()[0];
    return next;
  }
  // The x of the cells of a parameter row: where the runs start.
  static std::vector<double> cells(const Page& p, double y) {
    // Takes the values of a row, which stand 4 mm below its top. The cells are 16 mm apart, so a
    // text more than 8 mm right of the last cell's start opens a new cell, while a unit or a
    // raised digit close behind a number stays part of it. Like `cellsAt`, this needs texts drawn
    // from left to right.
    std::vector<double> xs;
    for (const TextOp& t : textsOf(p))
      if (t.y == y + 4 && (xs.empty() || t.x > xs.back() + 8)) xs.push_back(t.x);
    return xs;
  }
};

TEST_F(Cone, NewerCodeWithPsiCAndCompression) {
  Page p;
  EXPECT_EQ(block(1, p), 136);  // always 36 mm
  EXPECT_TRUE(at(p, "Nachweis Betonversagen", 20, 104)->bold);
  // An exact "g" at the column of N would mean that the group index had replaced the symbol or was
  // not shifted beside it.
  EXPECT_TRUE(at(p, "g", 45, 110) == std::nullopt);  // "g" is raised after N
  EXPECT_TRUE(has(p, "g"));
  EXPECT_EQ(cells(p, 120), (std::vector<double>{20, 36, 52, 68, 84, 100, 116}));
  EXPECT_TRUE(at(p, "30.00 kN", 20, 124));
  EXPECT_TRUE(at(p, "1.10", 36, 124));
  EXPECT_TRUE(at(p, "1.33", 52, 124));
  EXPECT_TRUE(has(p, "C (C20/25)"));
  // Second row: k1, A_c,N, A0_c,N, h_ef, f_ck, c_cr,N, e_c1,N, e_c2,N, z, C_Ed from 20 to 164.
  EXPECT_EQ(cells(p, 128), (std::vector<double>{20, 36, 52, 68, 84, 100, 116, 132, 148, 164}));
  EXPECT_TRUE(at(p, "1200 cm", 36, 132));
  EXPECT_TRUE(at(p, "900 cm", 52, 132));
  EXPECT_TRUE(at(p, "20 N/mm", 84, 132));
  EXPECT_TRUE(at(p, "5.00 kN", 164, 132));
}

TEST_F(Cone, WithoutPsiCOlderGuidelineAndAreasInMillimetres) {
  // With ψ_c at 0 its cell disappears and the basic resistance is printed as stored, so there is
  // no division by zero.
  S->var_PsiCc[D][1] = 0;
  // The largest area that still prints in mm². The other area follows the same unit, so that the
  // two can be compared.
  S->var_AcN[D][1] = 99999;
  S->varCalcMeth = 2;
  Page p;
  block(1, p);
  EXPECT_TRUE(at(p, "33.00 kN", 20, 124));                              // undivided
  EXPECT_EQ(cells(p, 120), (std::vector<double>{20, 36, 52, 68, 84}));  // no ψ_c, no ψ_M,N
  EXPECT_TRUE(at(p, "99999 mm", 36, 132));
  EXPECT_TRUE(at(p, "90000 mm", 52, 132));
  EXPECT_TRUE(at(p, "25 N/mm", 84, 132));  // f_ck,cube
  EXPECT_TRUE(has(p, "ck,cube"));
  EXPECT_TRUE(has(p, "Sd"));
  EXPECT_FALSE(has(p, "z"));
  // Two cells fewer than the ten of the newer code, which also prints z and the compression force.
  EXPECT_EQ(cells(p, 128).size(), 8u);
}

// This block moves its columns for a seismic case only with the older guideline, whereas the steel
// block moves them with the newer code too.
TEST_F(Cone, SeismicSuffixesAndShiftByMethod) {
  S->userCatC = 2;
  Page p;
  block(5, p);
  EXPECT_TRUE(at(p, "≤", 60, 110));  // newer code: no shift
  EXPECT_TRUE(has(p, ",eq"));
  // Seven cells less ψ_c, which the set-up stores for kind 1 alone, plus three seismic ones make
  // nine.
  EXPECT_EQ(cells(p, 120).size(), 9u);  // no ψ_c for this kind; + α_gap, α_eq, δ ratio
  S->varCalcMeth = 2;
  block(5, p);
  EXPECT_TRUE(at(p, "≤", 65, 110));
  EXPECT_TRUE(has(p, ",seis"));
  EXPECT_TRUE(has(p, "N,seis(DLS)"));
}

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

// Built on the cone fixture because the splitting block takes the unit of its own areas from the
// cone's area.
class Splitting : public Cone {
 protected:
  // The stored values describe a case that needs the verification: the resistance is above 0 and
  // the concrete is cracked. The tests change one of these to reach the other forms of the block.
  void SetUp() override {
    Cone::SetUp();
    S->Gerissen = true;
    S->spaltbew = 0;
    S->var_NRksp[D][1] = 20;
    S->var_NRdsp[D][1] = 10;
    S->var_gammaMspz[D][1] = 2;
    S->var_NgSd[D][1] = 10.004;  // rounds to 10.00 as the resistance: "≤"
    S->var_PsiCsp[D][1] = 1.1;
    S->var_AcSp[D][1] = S->var_A0Sp[D][1] = 5000;
  }
  int split(int Art, Page& out) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    const int next = uDruck_neu::druckSpalten(D, Art, 100);
    uDruck_neu::help_preview = nullptr;
    out = c.pages()[0];
    return next;
  }
};

TEST_F(Splitting, ReinforcementStatementForFireAndUncrackedSeismic) {
  S->varCalcMeth = 2;
  S->Gerissen = false;
  // The two conditions are set for fire alone. The seismic call below gets its statement with
  // uncracked concrete, without these flags being set for kind 5, and refers to a different
  // source.
  S->var_spaltBeding1[D][8] = S->var_spaltBeding2[D][8] = true;
  Page p;
  EXPECT_EQ(split(8, p), 120);
  EXPECT_TRUE(at(p, "Nachweis Spalten", 20, 104)->bold);
  EXPECT_TRUE(at(p, "Nachweis nicht notwendig. Bewehrung gegen Spalten gemäß [4] Kapitel 2.2.1.4 vorhanden.", 30, 110));
  split(5, p);
  EXPECT_TRUE(has(p, "Nachweis nicht notwendig. Bewehrung gegen Spalten gemäß [3] Kapitel 5.6.1 vorhanden."));
}

TEST_F(Splitting, OmissionConditionByAnchorsInTensionAndMethod) {
  // A splitting resistance of 0 replaces the verification by the edge distance from which it may
  // be omitted. One anchor in tension asks for 1.0 c, two ask for 1.2 c.
  S->var_NRksp[D][1] = 0;
  for (int i = 1; i <= 6; ++i) S->var_DuebelNi[D][1][i] = i == 1 ? 5 : 0;
  Page p;
  EXPECT_EQ(split(1, p), 129);
  EXPECT_TRUE(has(p, "1.0 c"));
  EXPECT_TRUE(at(p, "c", 20, 121));
  S->var_DuebelNi[D][1][2] = 5;
  split(1, p);
  EXPECT_TRUE(has(p, "1.2 c"));
  S->varCalcMeth = 2;
  // Back to one anchor in tension, so that the 1.2 c can come from the older guideline and not
  // from the number of anchors.
  S->var_DuebelNi[D][1][2] = 0;
  split(1, p);
  EXPECT_TRUE(has(p, "1.2 c"));
  EXPECT_TRUE(at(p, "und:", 75, 115));
  EXPECT_TRUE(at(p, "70 mm", 40, 125));  // h_ef of the size
}

TEST_F(Splitting, VerificationRowsSignAndUnits) {
  Page p;
  EXPECT_EQ(split(1, p), 136);
  EXPECT_TRUE(at(p, "≤", 60, 115));
  EXPECT_TRUE(at(p, "20.00", 70, 115));
  EXPECT_TRUE(at(p, "10.00", 110, 115));
  EXPECT_EQ(cells(p, 120), (std::vector<double>{20, 36, 52, 68, 84, 100, 116}));
  EXPECT_TRUE(at(p, "50 cm", 36, 132));  // the cone's area of 120000 mm² rules: 5000 mm² as 50 cm²
  // Just past the rounding limit: 10.006 prints 10.01, above 10.00, where the 10.004 of the set-up
  // prints 10.00.
  S->var_NgSd[D][1] = 10.006;
  S->var_PsiCsp[D][1] = 0;
  // The cone's area is now below the limit for cm², so the same 5000 mm² prints in mm² although it
  // has not changed itself.
  S->var_AcN[D][1] = 90000;
  split(1, p);
  EXPECT_TRUE(at(p, ">", 60, 115));
  EXPECT_EQ(cells(p, 120).size(), 6u);  // no ψ_c column
  EXPECT_TRUE(at(p, "5000 mm", 36, 132));
}

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

class Masonry : public TensionPage {
 protected:
  // Values of the single anchor. The sign follows 1.30 against 1.20 even though the stored
  // utilisation is 0.9, so the two can be told apart in the tests.
  void SetUp() override {
    TensionPage::SetUp();
    // 3 kN with α_j = 0.75 prints 4.00 before the factor.
    S->var_NRkb1[D][1] = 3;
    S->var_alphajN[D][1] = 0.75;
    S->var_gammaMm[D][1] = 2.5;
    S->var_NRdb1[D][1] = 1.2;
    S->var_NhSd[D][1] = 1.3;  // above 1.20: ">" for the single anchor
    S->var_StatusNRkb1[D][1] = 0.9;
  }
  // Both masonry blocks take slot, kind and start row and return the next row, so the block itself
  // is passed in as an argument.
  template <class F>
  int run(F block, int Art, Page& out) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    const int next = block(D, Art, 100);
    uDruck_neu::help_preview = nullptr;
    out = c.pages()[0];
    return next;
  }
};

TEST_F(Masonry, BreakoutSingleAnchorAndGroup) {
  Page p;
  EXPECT_EQ(run(uDruck_neu::druckAusbruchMW, 1, p), 124);
  EXPECT_TRUE(at(p, "Nachweis Ausbruch des Mauerwerks (Einzeldübel)", 20, 104)->bold);
  EXPECT_TRUE(at(p, "4.00", 70, 115));
  EXPECT_TRUE(at(p, "0.75", 90, 115));
  EXPECT_TRUE(at(p, ">", 60, 115));
  EXPECT_FALSE(has(p, "Nachweis Ausbruch des Mauerwerks (Gruppe)"));
  // A group whose utilisation rounds to 1.000 prints "≤" though its numbers compare the other way.
  S->var_NRkb2[D][1] = 6;
  // 2.50 against 2.40 would give ">", so the expected "≤" shows that the group's sign follows the
  // utilisation, unlike that of the single anchor. The resistance prints as 6 / 0.75 = 8.00.
  S->var_NgSd[D][1] = 2.5;
  S->var_NRdb2[D][1] = 2.4;
  S->var_StatusNRkb2[D][1] = 1.0004;
  // A share of anchors in tension below 1 prints its own cell; at 1 the cell is left out.
  S->betaZuganker[D][1] = 0.5;
  EXPECT_EQ(run(uDruck_neu::druckAusbruchMW, 1, p), 152);  // 24 + 28
  // The group part begins 24 mm below the single anchor, so each of its rows is the matching one
  // plus 24: 104 becomes 128 and 115 becomes 139.
  EXPECT_TRUE(at(p, "Nachweis Ausbruch des Mauerwerks (Gruppe)", 20, 128));
  EXPECT_TRUE(at(p, "≤", 60, 139));
  EXPECT_TRUE(at(p, "8.00", 70, 139));
  EXPECT_TRUE(has(p, "⊥"));  // the Symbol key "^" of the perpendicular group factor
  EXPECT_TRUE(at(p, "Anteil Anker unter Zug", 80, 144));
  S->betaZuganker[D][1] = 1;
  run(uDruck_neu::druckAusbruchMW, 1, p);
  EXPECT_FALSE(has(p, "Anteil Anker unter Zug"));
}

TEST_F(Masonry, BrickPullOutUnitSizeByBondAndEdges) {
  S->userStLaenge = 240;
  S->userStBreite = 115;
  S->userStHoehe = 113;
  S->var_NpbSd[D][4] = 5.004;
  S->var_NRdpb[D][4] = 5;
  Page p;
  EXPECT_EQ(run(uDruck_neu::druckHerausziehenStein, 4, p), 128);
  EXPECT_TRUE(at(p, "Nachweis Herausziehen eines Mauersteins", 20, 104));
  EXPECT_TRUE(at(p, "≤", 60, 115));
  EXPECT_TRUE(has(p, "Sd"));
  EXPECT_FALSE(has(p, ",(A2/A3)"));  // no suffix for kind 4 here
  EXPECT_TRUE(at(p, "240 mm", 20, 124));
  EXPECT_TRUE(at(p, "115 mm", 40, 124));
  S->selVerband = 1;  // the unit lies across
  run(uDruck_neu::druckHerausziehenStein, 4, p);
  EXPECT_TRUE(at(p, "115 mm", 20, 124));
  EXPECT_TRUE(at(p, "240 mm", 40, 124));
  // The unit lies lengthwise again, so its length is back in the first cell for the edge cases.
  S->selVerband = 0;
  S->cx1 = 50;
  S->cx2 = 60;
  S->sx1 = 80;  // 50 + 80 + 60 = 190 < 240
  S->var_NpbSd[D][4] = 5.006;
  run(uDruck_neu::druckHerausziehenStein, 4, p);
  EXPECT_TRUE(at(p, "190 mm", 20, 124));
  EXPECT_TRUE(at(p, ">", 60, 115));
  // With the second edge distance at 0 the sum of edges and spacing no longer limits the unit, and
  // the full 240 mm is printed.
  S->cx2 = 0;
  run(uDruck_neu::druckHerausziehenStein, 4, p);
  EXPECT_TRUE(at(p, "240 mm", 20, 124));
}

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

class Combined : public Cone {
 protected:
  // 18.51 / 1.5 = 12.34. The utilisation of 1.0006 is set apart from the forces on purpose: the
  // sign compares 12.34 with 12.34 and gives "≤", while the percentage is already red.
  void SetUp() override {
    Cone::SetUp();
    S->var_NgSd[D][1] = 12.344;  // rounds to 12.34 as the resistance: "≤"
    S->var_NRkp[D][1] = 18.51;
    S->var_gammaMpz[D][1] = 1.5;
    S->var_NRdp[D][1] = 12.34;
    S->var_StatusNRkp[D][1] = 1.0006;
    S->var_A0pN[D][1] = 120000;
    S->var_ApN[D][1] = 60000;
  }
  int combined(int Art, Page& out) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    const int next = uDruck_neu::druckHerausziehenBetonausbruch(D, Art, 100);
    uDruck_neu::help_preview = nullptr;
    out = c.pages()[0];
    return next;
  }
};

TEST_F(Combined, NewerCodeHasThreeParameterRows) {
  Page p;
  EXPECT_EQ(combined(1, p), 144);  // 44 mm
  EXPECT_TRUE(at(p, "Nachweis Kombiniertes Versagen durch Herausziehen und Betonausbruch", 20, 104)->bold);
  EXPECT_EQ(at(p, "100.1%", 160, 115)->color, uDruck_neu::red);
  EXPECT_TRUE(at(p, "≤", 60, 115));
  EXPECT_EQ(cells(p, 120), (std::vector<double>{20, 36, 52, 68, 84, 100, 116}));
  EXPECT_EQ(cells(p, 128), (std::vector<double>{20, 36, 52, 68, 84, 100, 116, 132, 148, 164, 180}));
  EXPECT_EQ(cells(p, 136), (std::vector<double>{20, 36, 52}));  // d, h_ef, k3
  EXPECT_TRUE(at(p, "1200 cm", 36, 132));                       // the reference area in cm², and with it the other
  EXPECT_TRUE(at(p, "600 cm", 20, 132));
  EXPECT_TRUE(at(p, "0.50", 52, 124));  // 60000 / 120000
  // The same "3" may occur elsewhere on the page, so the search is tied to the third row, 1 mm
  // below its label line, and to the right of the k at 52.
  bool k3 = false;                      // the index of k, lowered 1 mm on the third row
  for (const TextOp& t : textsOf(p)) k3 = k3 || (t.text == "3" && t.y == 137 && t.x > 52);
  EXPECT_TRUE(k3);
  // Cracked concrete shows τ_Rk,cr; uncracked a dash.
  EXPECT_FALSE(at(p, "-", 116, 132));
  S->Gerissen = false;
  combined(1, p);
  EXPECT_TRUE(at(p, "-", 116, 132));
}

// The block prints the values of the reading that governs. Four anchors 100 x 200 apart, the
// pair of one column (200 apart) in tension, 10 kN each; bonded M12, h_ef 110, tau_Rk,cr 7,
// cracked C20/25: psi0_g,Np = 1.19537; the pair's psi_g,Np = 1.19537 - sqrt(200 / 330) * 0.19537
// = 1.04327 (the arrangement's mean spacing 150 gives 1.06365); N_Rk,p = 29.0283 * 174900 /
// 108900 * 1.04327 = 48.64 kN.
TEST_F(Combined, PrintsTheGoverningReadingOfTheGroupFactor) {
  S->CM_TR029 = true;
  S->varCalcMeth = 0;
  S->Gerissen = true;
  S->fckCyl = 25;
  // The product uses the cracked strength: π · 12 · 110 · 7 = 29028 N. The areas rest on 330 = 3 ·
  // 110: 330² = 108900 and 330 · (330 + 200) = 174900, with no edge cutting them.
  S->dA[D] = 12, S->hef[D] = 110, S->tau_rkucr[D] = 15, S->tau_rkcr[D] = 7, S->psi_sus0[D] = 0.6;
  S->var_alphaSus[1] = 0.6;
  S->PsiC[D] = 1.0;
  S->gammaMpz[D] = 1.5;
  S->sx1 = 100, S->sx2 = 0, S->sy1 = 200, S->sy2 = 0;
  S->cx1 = S->cx2 = S->cy1 = S->cy2 = 0;
  ASSERT_EQ(S->dbdub[S->dub_pic].recduebanz, 4);  // cells 1, 3, 7, 9
  const double n[] = {10, 0, 10, 0};
  // Anchors 1 and 3 carry the load. They sit in cells 1 and 7, one above the other, so their
  // spacing is 200 and the 100 between the columns does not enter.
  for (int i = 1; i <= 4; ++i) S->var_DuebelNi[D][1][i] = n[i - 1];
  S->var_NgSd[D][1] = 20;
  // Here the calculation itself writes the results and replaces those of the set-up. It has to run
  // before the block is drawn, which prints what it finds.
  uCalcZug::HerausziehenBetonausbruch(D, 1);
  Page p;
  combined(1, p);
  // Two decimals are enough to tell the readings apart: the pair gives 1.04, the mean spacing
  // would give 1.06.
  EXPECT_TRUE(at(p, "1.04", 84, 124));   // psi_g,Np
  EXPECT_TRUE(at(p, "1.20", 100, 132));  // psi0_g,Np
  EXPECT_TRUE(has(p, "48.64"));
}

TEST_F(Combined, OlderGuidelineAndSeismicCategory) {
  // The older guideline has no sustained-load factor and moves d, h_ef and k into the second row,
  // which saves the third row and its 8 mm.
  S->varCalcMeth = 2;
  Page p;
  EXPECT_EQ(combined(1, p), 136);  // 36 mm
  EXPECT_TRUE(has(p, "Sd"));
  // The second row: the areas, d, h_ef, k, then from 100 on.
  EXPECT_EQ(cells(p, 128), (std::vector<double>{20, 36, 52, 68, 84, 100, 116, 132, 148, 164, 180}));
  EXPECT_FALSE(has(p, "sus"));
  S->varCalcMeth = 0;
  S->userCatC = 2;
  combined(5, p);
  EXPECT_TRUE(has(p, "Rk,eq,C2"));
  EXPECT_TRUE(has(p, "N,eq(DLS)"));
  EXPECT_TRUE(at(p, "≤", 65, 110));  // the seismic suffix widens the box's columns
}

}  // namespace
}  // namespace qev::test
