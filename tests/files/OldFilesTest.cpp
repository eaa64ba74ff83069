#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "FilesFixture.h"
#include "catalogue/AnchorTree.h"
#include "present/ResultButton.h"

namespace qev::test {
namespace {

class OldFiles : public FilesFixture {
 protected:
  bool open(const std::string& bytes) { return uDatei::versionstest(put("alt.BO1", bytes), true); }
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> t;
    for (const auto& b : fakes.messages.boxes) t.push_back(b.text);
    return t;
  }
  bool shown(int line) const { return box(line) != nullptr; }
  // The box whose text holds line, or none.
  const Box* box(int line) const {
    for (const auto& b : fakes.messages.boxes)
      if (b.text.find(uSprache::getText(line)) != std::string::npos) return &b;
    return nullptr;
  }
  // The records the warning of an incomplete file names; empty when there is no such warning.
  std::string missingNamed() const {
    const std::string text = uSprache::getText(2056);
    const std::string before = text.substr(0, text.find("%1")), after = text.substr(text.find("%1") + 2);
    for (const auto& b : fakes.messages.boxes)
      if (b.kind == BoxKind::Warning && b.text.starts_with(before) && b.text.ends_with(after))
        return b.text.substr(before.size(), b.text.size() - before.size() - after.size());
    return "";
  }
};

struct Band {
  int date;
  const char* layout;
  double e1;
  std::function<void(const DesignState&)> check;
};

TEST_F(OldFiles, EachDateBandLoadsItsRecordsFromTheirLines) {
  const Band bands[] = {
      {50101, "3-7,9-19,e1,22-24,skip8,25-29,39-44,87-101,103-108,stop", 0,
       [](const DesignState& s) {
         EXPECT_EQ(s.version_alt, "Version 3.3");
         EXPECT_EQ(s.fws_text, "R 0");
         EXPECT_EQ(s.fws, 0);
         EXPECT_EQ(s.user_dia, 1);
         EXPECT_EQ(s.hBauteil, 26.5);       // read after the eight unread lines
         EXPECT_EQ(s.dub_pic, 8);           // old arrangement 3 with the plate flag of these builds
         EXPECT_EQ(s.var_Fd[1][3], -41.5);  // Vy and My of these builds had the other sign
         EXPECT_EQ(s.var_Fd[1][5], -43.5);
         EXPECT_EQ(s.var_Fd[1][4], 42.5);
         EXPECT_EQ(s.nZyklen, 8);
         // Symmetric holes from plate and spacings (the spacings as the arrangement leaves them).
         EXPECT_EQ(s.lx1, (9.5 - s.sx1 - s.sx2) / 2);
         EXPECT_TRUE(s.cyclic);
         EXPECT_EQ(s.gebhoehe, 10);  // railing values of a new design
         EXPECT_EQ(s.varCalcMeth, 2);
         EXPECT_EQ(s.spaltbew, 1);
       }},
      {50601, "3-7,9-19,e1,22-24,skip8,25-29,39-44,87-101,103-108,111-112,stop", 25,
       [](const DesignState& s) {
         EXPECT_EQ(s.version_alt, "T112");
         EXPECT_EQ(s.moertel, 2);
         EXPECT_EQ(s.e, 12);  // 25 / 2 = 12.5, the half to the even neighbour
         EXPECT_EQ(s.t, 26);  // 2 (25 - 12)
       }},
      {50901, "3-7,9-19,e1,22-29,39-44,87-101,103-108,111-112,stop", 0,
       [](const DesignState& s) {
         EXPECT_EQ(s.hBauteil, 26.5);
         EXPECT_EQ(s.version_alt, "T112");
       }},
      {51101, "3-7,9-19,e1,22-29,39-44,87-101,103-108,111-118,stop", 0,
       [](const DesignState& s) {
         EXPECT_EQ(s.var_Fd[6][1], 113.5);  // fire rows of the class 0 these builds had: row 6
         EXPECT_EQ(s.var_Fd[6][6], 118.5);
         EXPECT_EQ(s.dub_pic, 8);
       }},
      {60101, "3-7,9-19,e1,22-29,39-44,87-101,103-108,111-119,stop", 0,
       [](const DesignState& s) {
         EXPECT_EQ(s.dub_pic, 46);  // record 119 clears the plate flag: the other numbering
         EXPECT_TRUE(s.loch_sym);
       }},
      {80101, "3-7,9-19,e1,22-29,39-44,87-101,103-108,111-121,stop", 0,
       [](const DesignState& s) {
         EXPECT_EQ(s.lx1, 120.5);
         EXPECT_EQ(s.ly1, 121.5);
         EXPECT_EQ(s.lx2, 9.5 - 120.5 - s.sx1 - s.sx2);
         EXPECT_EQ(s.var_Fd[1][3], 41.5);  // no sign change from this build on
       }},
      {100101, "3-7,9-19,e1,22-44,87-101,103-108,111-121,stop", 0,
       [](const DesignState& s) {
         EXPECT_EQ(s.fws, 2);
         EXPECT_EQ(s.fws_text, "R60");
         EXPECT_EQ(s.var_Fd[8][2], 114.5);
         EXPECT_EQ(s.user_dia, 2);
         EXPECT_EQ(s.dub_pic, 3);  // the numbering of today
         EXPECT_EQ(s.PosText, "");
       }},
      {110101, "3-19,e1,22-44,87-101,103-108,111-121,stop", 0,
       [](const DesignState& s) {
         EXPECT_EQ(s.PosText, "T8");
         EXPECT_EQ(s.x, 9.5);
       }},
      {110601, "3-19,e1,22-56,87-101,103-108,111-121,stop", 0,
       [](const DesignState& s) {
         // Fatigue of these builds, alternating: the static and cyclic values as ± pairs.
         EXPECT_EQ(s.Fsdmin[1], -51.5);
         EXPECT_EQ(s.Fsdmax[1], 51.5);
         EXPECT_EQ(s.FEdmin[6], -50.5);
         EXPECT_EQ(s.FEdmax[6], 50.5);
         EXPECT_EQ(s.dFd[6], 101);
         EXPECT_EQ(s.dex, 0);
       }},
      {120101, "3-19,e1,22-56,87-106,108-125,stop", 30,
       [](const DesignState& s) {
         EXPECT_EQ(s.e, 15);
         EXPECT_EQ(s.t, 30);
         // Railing values are read (record 102 is in these files) and then put back to a new
         // design's, as for every build before 190114.
         EXPECT_EQ(s.FHi.raw(), 5000);
         EXPECT_EQ(s.standort, 0);
         EXPECT_EQ(s.ueberlag_kombi, 122.5);  // not a value that reset puts back
         EXPECT_EQ(s.dex, 123.5);
         EXPECT_FALSE(s.cyclic);  // pulsating: 0 up to the old value
         EXPECT_EQ(s.Fsdmin[2], 0);
         EXPECT_EQ(s.Fsdmax[2], 52.5);
       }},
      {120601, "3-56,87-106,108-125,stop", 0,
       [](const DesignState& s) {
         EXPECT_EQ(s.e, 20.5);
         EXPECT_EQ(s.t, 21.5);
         EXPECT_EQ(s.e1, 20.5 + 21.5 / 2);
       }},
      {130101, "3-80,87-106,108-125,stop", 0,
       [](const DesignState& s) {
         EXPECT_EQ(s.hBauteil, 26.5);
         EXPECT_EQ(s.gel_image, 0);  // railing reset for builds before 190114
         EXPECT_EQ(s.dex, 123.5);
         EXPECT_EQ(s.Fsdmax[1], 51.5);  // builds before 150727 keep the old fatigue values
         EXPECT_EQ(s.rissbew, 0);       // no crack-width note from 120905 on
       }},
  };
  for (const Band& b : bands) {
    SCOPED_TRACE(b.date);
    uSteuerung::deleteAlleWerte();
    fakes.messages.boxes.clear();
    ASSERT_TRUE(open(oldFile(b.date, b.layout, b.e1))) << (boxTexts().empty() ? "" : boxTexts().front());
    const DesignState& s = state();
    EXPECT_EQ(s.DateOfVersion, b.date);
    EXPECT_EQ(s.BearbNr, "T3");
    EXPECT_EQ(s.Anker, 22000);
    EXPECT_EQ(s.fckCube, 30);
    EXPECT_EQ(s.fckCyl, 25);  // derived from the cube strength
    EXPECT_EQ(s.selUntergrund, 0);
    if (b.date < 120905) {
      EXPECT_EQ(s.rissbew, 1);  // cracked concrete of these builds: reinforcement assumed, with the note
      ASSERT_TRUE(shown(644));
      // With the warning icon, the three lines in their order.
      EXPECT_EQ(box(644)->kind, BoxKind::Warning);
      EXPECT_EQ(box(644)->caption, "Hinweise");
      EXPECT_EQ(box(644)->text, uSprache::getText(644) + " " + uSprache::getText(645) + " " + uSprache::getText(646));
    }
    EXPECT_EQ(missingNamed(), "");  // each file holds every line its build wrote
    b.check(s);
  }
}

TEST_F(OldFiles, NumberedFilesOfOlderBuilds) {
  const std::string all = "3-68,75-80,87-106,108-125,126-148,151-180";
  struct Case {
    int date;
    std::function<void(const DesignState&)> check;
  } cases[] = {
      {150101,
       [](const DesignState& s) {
         EXPECT_EQ(s.Fsdmax[1], 51.5);  // from the old records 51 to 56
         EXPECT_EQ(s.nZyklen, 8);
         EXPECT_EQ(s.selUntergrund, 0);
       }},
      {170101,
       [](const DesignState& s) {
         // s = 75.25, d = 75.75, pulsating: FEdmin = min(s, s + d), FEdmax = max(s, s + d).
         EXPECT_EQ(s.FEdmin[1], 75.25);
         EXPECT_EQ(s.FEdmax[1], 75.25 + 75.75);
         EXPECT_EQ(s.Fsdmin[1], 57.25);  // as read
         EXPECT_EQ(s.nZyklen, 4);
         EXPECT_EQ(s.selUntergrund, 1);
         EXPECT_EQ(s.varCalcMeth, 2);  // method by type for builds before 190114
       }},
      {190114, [](const DesignState& s) { EXPECT_EQ(s.varCalcMeth, 1); }},
      {200101,
       [](const DesignState& s) {
         EXPECT_EQ(s.spaltbew, 1);
         EXPECT_EQ(s.FEdmin[1], 63.25);  // pairs as read from 181107 on
         EXPECT_EQ(s.gel_image, 5);
       }},
      {220304,
       [](const DesignState& s) {
         EXPECT_EQ(s.spaltbew, 0);
         EXPECT_EQ(s.fckCyl, 25);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    fakes.messages.boxes.clear();
    ASSERT_TRUE(open(oldFile(c.date, all, 0, true)));
    EXPECT_EQ(state().DateOfVersion, c.date);
    EXPECT_EQ(state().x, 9.5);
    c.check(state());
  }
}

TEST_F(OldFiles, FilesCutAtALineBreakNameTheRecordsTheirBuildsWrote) {
  // Each build is judged by what its writer wrote: builds read by position by their layout in
  // the old-file table, builds that number their records by what the last build read by
  // position wrote (records 3 to 68, 87 to 112, 120 to 125), this build by its own writer.
  struct Case {
    int date;
    const char* layout;
    bool numbered;
    std::size_t cutAfter;  // lines after the header the file keeps
    const char* missing;
  };
  const Case cases[] = {
      // 3-19 (17 lines), e1, 22-56, 87-106, 108-125: after 37 lines the file ends at record 40.
      {120101, "3-19,e1,22-56,87-106,108-125,stop", false, 37, "41-56, 87-106, 108-125"},
      // Before the stand-off line: it holds records 20 and 21.
      {120101, "3-19,e1,22-56,87-106,108-125,stop", false, 17, "20-56, 87-106, 108-125"},
      // Within the eight unread lines of the oldest builds: record 25 and what follows.
      {50101, "3-7,9-19,e1,22-24,skip8,25-29,39-44,87-101,103-108,stop", false, 23,
       "25-29, 39-44, 87-101, 103-106, 108"},
      {170101, "3-68,75-80,87-106,108-125,126-148,151-180", true, 66 + 6 + 14, "101-106, 108-112, 120-125"},
      // Complete by its build's writer, though records of later builds are not there.
      {170101, "3-68,75-80,87-106,108-125", true, 1000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.date) + " " + std::to_string(c.cutAfter));
    std::string f = oldFile(c.date, c.layout, 0, c.numbered);
    std::size_t at = f.find("\r\n", f.find("\r\n") + 2);
    for (std::size_t i = 0; i < c.cutAfter && at != std::string::npos; ++i) at = f.find("\r\n", at + 2);
    if (at != std::string::npos) f = f.substr(0, at + 2);
    fakes.messages.boxes.clear();
    ASSERT_TRUE(open(f));
    EXPECT_EQ(missingNamed(), c.missing);
    EXPECT_EQ(state().BauVorName.empty(), std::string(c.missing) != "");
  }
}

TEST_F(OldFiles, AFileWithoutTheCylinderStrengthTakesItFromTheCubeStrengthNotFromTheOpenDesign) {
  // A numbered file of a build before record 163, opened over a design that holds 40: its cube
  // strength 30 is C25/30, so the cylinder strength is 25 (not the open design's 40).
  state().fckCyl = 40;
  fakes.messages.boxes.clear();
  ASSERT_TRUE(uDatei::versionstest(
      put("alt.BO1", oldFile(150101, "3-68,87-106,108-125,126-148,151-162,164-180", 0, true)), false));
  EXPECT_EQ(state().fckCube, 30);
  EXPECT_EQ(state().fckCyl, 25);
  EXPECT_EQ(missingNamed(), "");
}

TEST_F(OldFiles, LoadsTheWriterWillNotWriteAreNamedAfterReading) {
  // Builds 51014 to 91229 wrote fire loads without a fire class: they are read into row 6,
  // which no writer writes. The user is told which loads those are.
  ASSERT_TRUE(open(oldFile(51101, "3-7,9-19,e1,22-29,39-44,87-101,103-108,111-118,stop")));
  EXPECT_EQ(state().var_Fd[6][1], 113.5);
  // Vy and My with the sign of today (these builds had the other one).
  const std::string fire =
      uSprache::getText(2058, {"Nz = 113.5, Vx = 114.5, Vy = -115.5, Mx = 116.5, My = -117.5, Mz = 118.5"});
  const auto warned = [&](const std::string& text) {
    for (const Box& b : fakes.messages.boxes)
      if (b.kind == BoxKind::Warning && b.text == text) return true;
    return false;
  };
  EXPECT_TRUE(warned(fire)) << testing::PrintToString(boxTexts());
  // Loads for the nuclear-plant guideline in a file of another type than the nuclear-plant one:
  // the writer writes them for that type only.
  fakes.messages.boxes.clear();
  std::string f = oldFile(220304, "3-68,81-86,87-180", 0, true);
  ASSERT_TRUE(open(f));
  EXPECT_EQ(state().Anker, 22000);
  EXPECT_EQ(state().var_Fd[4][2], 82.5);
  EXPECT_TRUE(warned(uSprache::getText(2057, {"Nz = 81.5, Vx = 82.5, Vy = 83.5, Mx = 84.5, My = 85.5, Mz = 86.5"})))
      << boxTexts().back();
  // The nuclear-plant type keeps them: no word.
  fakes.messages.boxes.clear();
  f.replace(f.find("\r\n24 22000\r\n"), 11, "\r\n24 65000\r\n");
  ASSERT_TRUE(open(f));
  for (const Box& b : fakes.messages.boxes) EXPECT_NE(b.kind, BoxKind::Warning) << b.text;
}

TEST_F(OldFiles, FireLoadsWithoutAFireClassAreNamedAndNotDesigned) {
  // Four wedge anchors of a build of 2005, which wrote loads under fire (Nz = 3 kN) before the
  // fire class was stored: they are no loads of any kind the program designs, static ones least
  // of all, and the user is told.
  HeadlessDesignWindow designWindow;
  uQEV::setdbAnchor();
  std::map<int, std::string> v = {{9, "300"},  {10, "300"}, {11, "180"}, {12, "180"},   {13, "0"},
                                  {18, "4"},   {22, "0"},   {23, "1"},   {24, "22000"}, {25, "30"},
                                  {26, "250"}, {39, "12"},  {111, "0"},  {113, "3"}};
  for (int nr : {14, 15, 16, 17, 40, 41, 42, 43, 44, 114, 115, 116, 117, 118}) v[nr] = "0";
  ASSERT_TRUE(open(oldFile(51101, "3-7,9-19,e1,22-29,39-44,87-101,103-108,111-118,stop", 0, false, v)));
  const DesignState& s = state();
  EXPECT_EQ(s.dub_pic, 19);
  EXPECT_EQ(s.var_Fd[6][1], 3);  // shown under "R 0" by the actions dialog, to be given a class
  for (int a = 6; a <= 10; ++a) EXPECT_FALSE(s.var_kraftRechnen[a]) << a;
  EXPECT_TRUE(s.var_kraftRechnen[1]);
  // After the note on the crack width of builds before 120905.
  ASSERT_EQ(boxTexts().size(), 2u);
  EXPECT_EQ(boxTexts()[1], uSprache::getText(2058, {"Nz = 3"}));
  fakes.messages.boxes.clear();
  uQEV::btnBerechnungClick();
  EXPECT_EQ(designWindow.resultsShown, 1);
  int designed = 0;
  for (int d = 1; d <= s.maxDuebelTyp; ++d) {
    designed += s.var_DuebelRechnen[d][1];
    for (int a = 2; a <= 10; ++a) EXPECT_FALSE(s.var_DuebelRechnen[d][a]) << "size " << d << ", kind " << a;
  }
  EXPECT_GT(designed, 0);
}

TEST_F(OldFiles, MethodCodesOfOlderBuilds) {
  const std::string all = "3-68,87-125,126-180";
  // 190114 exactly: a masonry file of method 2 becomes 3.
  std::string f = oldFile(190114, all, 0, true);
  f.replace(f.find("\r\n165 1\r\n"), 9, "\r\n165 2\r\n");
  ASSERT_TRUE(open(f));
  EXPECT_EQ(state().varCalcMeth, 3);
  // Method 3 of that build is the handbook method 4: designed as 2, with a note.
  f.replace(f.find("\r\n165 2\r\n"), 9, "\r\n165 3\r\n");
  fakes.messages.boxes.clear();
  ASSERT_TRUE(open(f));
  EXPECT_EQ(state().varCalcMeth, 2);
  EXPECT_TRUE(shown(2053));
  // A caption of 4.43 raises a method above 0 by one; that build's method 0 stays 0.
  f = oldFile(220304, all, 0, true);
  f.replace(f.find("\r\n112 T112\r\n"), 12, "\r\n112 Version 4.43\r\n");
  ASSERT_TRUE(open(f));
  EXPECT_EQ(state().varCalcMeth, 2);
  ASSERT_TRUE(open(withRecord(f, 165, "0")));
  EXPECT_EQ(state().varCalcMeth, 0);
}

TEST_F(OldFiles, BuildsOlderThan50419WithAStandOffLeverArmAreRefused) {
  DesignState& s = state();
  s.BauVorH = "offen";
  const auto before = uDatei::captureInputs(s);
  EXPECT_FALSE(open(oldFile(50101, "3-7,9-19,e1,22-24,skip8,25-29,39-44,87-101,103-108,stop", 30)));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(202) + "\r\n" + uSprache::getText(2299, {"30"}));
  expectSameInputs(before);
}

TEST_F(OldFiles, ANewerBuildIsRefusedAndNamesWhereTheCurrentSoftwareIs) {
  DesignState& s = state();
  s.BauVorH = "offen";
  const auto before = uDatei::captureInputs(s);
  EXPECT_FALSE(open(oldFile(230101, "3-68,87-180", 0, true)));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
  // Record 112 keeps its leading blank, so two blanks stand before it.
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(337) + "  T112 " + uSprache::getText(338) + "\r\n" +
                                              uSprache::getText(339) + " www.borka.example");
  expectSameInputs(before);
}

}  // namespace
}  // namespace qev::test
