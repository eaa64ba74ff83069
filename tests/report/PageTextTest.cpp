// The text of a page in lines and runs, as the word-processor and spreadsheet outputs read it:
// the pieces of a formula run stay one run with their sub- and superscripts, runs of one
// baseline form one line left to right, and pieces that only happen to be close stay apart.
#include <gtest/gtest.h>

#include "report/PageText.h"
#include "report/Primitives.h"
#include "state/DesignState.h"
#include "support/QevTest.h"

namespace qev::test {
namespace {

using uDruck_neu::Script;
using uDruck_neu::TextLine;

class PageText : public QevTest {
 protected:
  std::vector<TextLine> lines(const std::function<void()>& print) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    print();
    uDruck_neu::help_preview = nullptr;
    return uDruck_neu::textLines(c.pages()[0]);
  }
};

TEST_F(PageText, FormulaRunsKeepTheirIndicesAndLinesTheirOrder) {
  using namespace uDruck_neu;
  const auto ls = lines([] {
    // Printed out of order: the value at 100 first, then "γ" lowered "Mc" " = 1.5" at 30 on
    // the same baseline; a line below with "mm" and a raised "2"; a text at 31 mm on a line
    // 1 mm lower that is no index of anything (it starts a run of its own).
    formel(100, 150, "4711.25", "Arial", qev::zhNormal, 10);
    formel(30, 150, "g", "Symbol", qev::zhNormal, 10);
    formel(30, 150, "Mc", "Arial", qev::zhTief, 10);
    formel(30, 150, " = 1.5", "Arial", qev::zhNormal, 10);
    formel(30, 160, "mm", "Arial", qev::zhNormal, 10);
    formel(30, 160, "2", "Arial", qev::zhHoch, 10);
    formel(31, 161, "x", "Arial", qev::zhNormal, 8);
  });
  ASSERT_EQ(ls.size(), 3u);
  EXPECT_DOUBLE_EQ(ls[0].y, 150);
  ASSERT_EQ(ls[0].runs.size(), 2u);
  EXPECT_DOUBLE_EQ(ls[0].runs[0].x, 30);
  EXPECT_EQ(ls[0].runs[0].plain(), "γMc = 1.5");
  ASSERT_EQ(ls[0].runs[0].pieces.size(), 3u);
  EXPECT_EQ(ls[0].runs[0].pieces[1].script, Script::sub);
  EXPECT_EQ(ls[0].runs[0].pieces[1].pointSize, 7);  // the small size of 10 pt
  EXPECT_EQ(ls[0].runs[0].baseSize(), 10);
  EXPECT_EQ(ls[0].runs[1].plain(), "4711.25");
  EXPECT_EQ(ls[1].runs[0].plain(), "mm2");
  EXPECT_EQ(ls[1].runs[0].pieces[1].script, Script::super);
  EXPECT_DOUBLE_EQ(ls[2].y, 161);
  EXPECT_EQ(ls[2].runs[0].plain(), "x");
}

TEST_F(PageText, BoldAndColourTravelWithTheirPiece) {
  using namespace uDruck_neu;
  const auto ls = lines([] {
    formel(160, 110, "Auslastung:", "Arial", qev::zhNormal, 9, 400);
    formel(160, 115, "93.8%", "Arial", qev::zhNormal, 9, 400, qev::tGreen);
    formel(20, 104, "Nachweis", "Arial", qev::zhNormal, 9, 700);
  });
  ASSERT_EQ(ls.size(), 3u);
  EXPECT_TRUE(ls[0].runs[0].pieces[0].bold);
  EXPECT_FALSE(ls[1].runs[0].pieces[0].bold);
  EXPECT_EQ(ls[2].runs[0].pieces[0].color, darkGreen);
}

}  // namespace
}  // namespace qev::test
