#include <gtest/gtest.h>

#include <functional>

#include "FilesFixture.h"
#include "catalogue/AnchorTree.h"
#include "present/ResultButton.h"

namespace qev::test {
namespace {

// Files of the other edition: only the shared records are taken over.
class Import : public FilesFixture {};

std::string borkaFile(const std::string& date, const std::string& records) {
  return "Version_Borka2\r\n" + date + "\r\n" + records;
}

const char* const sharedAndOthers =
    "3  zwei Blanks\r\n4 Halle 9\r\n9 410.5\r\n10 220\r\n11 150\r\n12 0\r\n18 1\r\n"
    "14 99\r\n24 65000\r\n26 500\r\n38 2\r\n"  // edge, type, thickness, fire class: not shared
    "39 10\r\n40 -2\r\n41 3\r\n42 4.5\r\n43 5.5\r\n44 6\r\n"
    "57 7 8\r\n81 9\r\n"  // fatigue and seismic loads: not shared
    "120 80\r\n121 60\r\n123 12\r\n124 -13\r\n127 14\r\n128 -1\r\n129 22\r\n"
    "130 1\r\n9 999\r\n";  // a number above 129 ends the reading

TEST_F(Import, TakesTheSharedRecordsAndNothingMore) {
  const auto fresh = uDatei::freshInputs();
  const uDatei::ReadResult r = uDatei::readProjectBytes(borkaFile("450220304", sharedAndOthers), fresh);
  ASSERT_EQ(r.kind, uDatei::ReadResult::Imported);
  const uDatei::DesignInputs& d = r.design;
  EXPECT_EQ(d.BearbNr, " zwei Blanks");
  EXPECT_EQ(d.BauVorH, "Halle 9");
  EXPECT_EQ(d.x, 410.5);  // not the 999 after record 130
  EXPECT_EQ(d.y, 220);
  EXPECT_EQ(d.sx1, 150);
  EXPECT_EQ(d.dub_pic, 1);
  EXPECT_EQ(d.var_Fd[1][2], -2);
  EXPECT_EQ(d.var_Fd[1][6], 6);
  EXPECT_EQ(d.lx1, 80);
  EXPECT_EQ(d.ly1, 60);
  EXPECT_EQ(d.dex, 12);
  EXPECT_EQ(d.dey, -13);
  EXPECT_EQ(d.user_df, 14);
  EXPECT_TRUE(d.std_dfl);
  EXPECT_EQ(d.user_dfl, 22);
  // 61113 or later: the holes as read, lx2 = x - lx1 - sx1 - sx2 = 410.5 - 80 - 150 - 0.
  EXPECT_EQ(d.lx2, 180.5);
  EXPECT_FALSE(d.loch_sym);
  // The import's starting values, and the new design's for everything not shared.
  EXPECT_EQ(d.Anker, 19000);
  EXPECT_EQ(d.hBauteil, 200);
  EXPECT_EQ(d.cx1, fresh.cx1);
  EXPECT_EQ(d.fws, fresh.fws);
  EXPECT_EQ(d.Fsdmin[1], fresh.Fsdmin[1]);
  EXPECT_EQ(d.var_Fd[4][1], fresh.var_Fd[4][1]);
  EXPECT_TRUE(r.enableResultButton);
  ASSERT_EQ(r.boxes.size(), 1u);
  EXPECT_EQ(r.boxes[0].kind, BoxKind::Information);
  EXPECT_EQ(r.boxes[0].caption, uSprache::getText(662));
}

// The other edition writes its standard slot as a real: true where its absolute value is 1,
// false for any other (the bounds of this program's own Booleans are not that format's).
TEST_F(Import, TheStandardSlotIsTrueForAnAbsoluteValueOf1) {
  const struct {
    const char* value;
    bool std_dfl;
  } cases[] = {{"0.5", false}, {"2", false}, {"0", false},
               {"-1", true},   {"1", true},  {" 1.00000000000000E+0000", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    for (const bool before : {false, true}) {
      uDatei::DesignInputs base = uDatei::freshInputs();
      base.std_dfl = before;
      const uDatei::ReadResult r =
          uDatei::readProjectBytes(borkaFile("450220304", std::string("9 300\r\n128 ") + c.value + "\r\n"), base);
      ASSERT_EQ(r.kind, uDatei::ReadResult::Imported);
      EXPECT_EQ(r.design.std_dfl, c.std_dfl);
    }
  }
}

TEST_F(Import, OlderFilesGetSymmetricHolesAndTheOldSignsOfVyAndMy) {
  const uDatei::ReadResult r = uDatei::readProjectBytes(borkaFile("450061112", sharedAndOthers), uDatei::freshInputs());
  ASSERT_EQ(r.kind, uDatei::ReadResult::Imported);
  // (410.5 - 150 - 0) / 2 = 130.25 and (220 - 0 - 0) / 2 = 110.
  EXPECT_EQ(r.design.lx1, 130.25);
  EXPECT_EQ(r.design.lx2, 130.25);
  EXPECT_EQ(r.design.ly1, 110);
  EXPECT_TRUE(r.design.loch_sym);
  EXPECT_EQ(r.design.var_Fd[1][3], -3);
  EXPECT_EQ(r.design.var_Fd[1][5], -5.5);
  EXPECT_EQ(r.design.var_Fd[1][2], -2);  // Vx keeps its sign
}

// The import reads line by line, and the end of the file ends the last line as a line end
// does: a file whose last record has no line end is whole, whatever kind that record is.
TEST_F(Import, ALastLineWithoutItsLineEndIsReadWhole) {
  struct Case {
    const char* what;
    const char* records;
    std::function<void(const uDatei::DesignInputs&)> check;
  } cases[] = {
      {"a number", "4 Halle 9\r\n9 410.5\r\n10 220", [](const auto& d) { EXPECT_EQ(d.y, 220); }},
      {"a text", "9 410.5\r\n4 Halle 9", [](const auto& d) { EXPECT_EQ(d.BauVorH, "Halle 9"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fakes.messages.boxes.clear();
    ASSERT_TRUE(uDatei::versionstest(put("borka.BO1", borkaFile("450220304", c.records)), true));
    EXPECT_EQ(state().x, 410.5);
    c.check(uDatei::captureInputs(state()));
    // The information box of an import alone.
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Information);
  }
}

TEST_F(Import, ANewerBuildIsImportedWithAWarning) {
  const uDatei::ReadResult r = uDatei::readProjectBytes(borkaFile("450230101", "9 300\r\n"), uDatei::freshInputs());
  ASSERT_EQ(r.kind, uDatei::ReadResult::Imported);
  EXPECT_EQ(r.design.x, 300);
  ASSERT_EQ(r.boxes.size(), 2u);
  EXPECT_EQ(r.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(r.boxes[1].kind, BoxKind::Information);
}

TEST_F(Import, ADamagedFileIsRefusedAndTheOpenDesignStays) {
  // Where the import would reset to a new design and still report an import, the open design
  // is kept: nothing was imported.
  DesignState& s = state();
  s.BauVorH = "offen";
  s.x = 321;
  const auto before = uDatei::captureInputs(s);
  for (const std::string records : {"9 4l0\r\n", "18 49\r\n", "zehn 5\r\n", "9\r\n10 220\r\n", "128\r\n"}) {
    SCOPED_TRACE(records);
    fakes.messages.boxes.clear();
    EXPECT_FALSE(uDatei::versionstest(put("b.BO1", borkaFile("450220304", records)), true));
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
    EXPECT_TRUE(fakes.messages.boxes[0].text.starts_with(uSprache::getText(202))) << fakes.messages.boxes[0].text;
    expectSameInputs(before);
  }
  // A good one becomes the design, with its box and the result button enabled.
  fakes.messages.boxes.clear();
  ASSERT_TRUE(uDatei::versionstest(put("b.BO1", borkaFile("450220304", sharedAndOthers)), true));
  EXPECT_EQ(s.x, 410.5);
  EXPECT_EQ(s.Anker, 19000);
  EXPECT_EQ(s.BauVorName, path("b.BO1"));
  EXPECT_TRUE((windows.enabled[{Window::frmQev, Field::btnBerechnung}]));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Information);
}

TEST_F(Import, TheLoadsTakenOverAreDesignedByTheResultButton) {
  HeadlessDesignWindow designWindow;
  uQEV::setdbAnchor();
  // Two anchors in a row on a plate of 300 x 150 under N = 6 kN and Vy = 2 kN.
  const std::string loads = "9 300\r\n10 150\r\n11 150\r\n18 1\r\n39 6\r\n41 2\r\n120 75\r\n121 75\r\n";
  ASSERT_TRUE(uDatei::versionstest(put("b.BO1", borkaFile("450220304", loads)), true));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);  // the import's information
  const DesignState& s = state();
  EXPECT_TRUE(s.var_kraftRechnen[1]);
  EXPECT_TRUE(s.var_TensionLoads[1]);
  EXPECT_TRUE(s.var_ShearLoads[1]);
  fakes.messages.boxes.clear();
  designWindow.resultsShown = 0;
  uQEV::btnBerechnungClick();
  for (const Box& b : fakes.messages.boxes) EXPECT_NE(b.text, uSprache::getText(224)) << "no loads";
  EXPECT_EQ(designWindow.resultsShown, 1);
  int designed = 0;
  for (int d = 1; d <= s.maxDuebelTyp; ++d) designed += s.var_DuebelRechnen[d][1];
  EXPECT_GT(designed, 0);
}

}  // namespace
}  // namespace qev::test
