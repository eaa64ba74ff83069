// Project files as a user who edited one by hand, or got one from another edition, opens them:
// each a file the program saved, with a record changed. Either the file is refused with one box
// that names the record and the value, and the design that was open stays exactly as it was; or
// it opens as a design the program could have saved itself, so that the summary, the report
// and the calculation all work on the same inputs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FilesFixture.h"
#include "catalogue/AnchorTree.h"
#include "catalogue/TypeLoading.h"
#include "present/ResultButton.h"
#include "run/Notes.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

using Edits = std::vector<std::pair<int, std::string>>;

std::vector<std::string> texts(const std::vector<Box>& boxes) {
  std::vector<std::string> t;
  for (const Box& b : boxes) t.push_back(b.text);
  return t;
}

std::string edited(std::string f, const Edits& edits) {
  for (const auto& [nr, value] : edits) {
    const std::string changed = withRecord(f, nr, value);
    EXPECT_NE(changed, f) << "record " << nr;
    f = changed;
  }
  return f;
}

// f without the line of record nr.
std::string withoutRecord(const std::string& f, int nr) {
  const auto at = f.find("\r\n" + std::to_string(nr) + " ");
  EXPECT_NE(at, std::string::npos) << "record " << nr;
  if (at == std::string::npos) return f;
  return f.substr(0, at) + f.substr(f.find("\r\n", at + 2));
}
// f as a build of the given date wrote it.
std::string ofBuild(const std::string& f, const std::string& date) {
  const auto at = f.find("\r\n450220304\r\n");
  EXPECT_NE(at, std::string::npos);
  if (at == std::string::npos) return f;
  return f.substr(0, at) + "\r\n450" + date + f.substr(at + 11);
}

// What the user sees of an opened design and what the program calculates from it.
struct Outcome {
  std::string inputs;                // the design as the program would save it
  std::vector<std::string> summary;  // the base-material summary of the design window
  std::string type;                  // the type caption of the design window
  std::vector<std::string> sizes;    // per size: designed, passed, largest utilisation
};

class HandEditedFiles : public FilesFixture {
 protected:
  HeadlessDesignWindow designWindow;

  void SetUp() override {
    FilesFixture::SetUp();
    uQEV::setdbAnchor();
  }

  // Four wedge anchors of the default type in cracked C25/30 under the newer code.
  static std::string concreteFile() {
    uSteuerung::deleteAlleWerte();
    DesignState& s = state();
    s.varCalcMeth = 0;
    s.fckCyl = 25, s.fckCube = 30, s.Gerissen = true, s.hBauteil = 250;
    uDaten::getAnkerdaten(22000);
    s.dub_pic = 19;
    s.x = s.y = 300, s.t = 20, s.sx1 = s.sy1 = 180, s.lx1 = s.ly1 = 60;
    s.cx1 = s.cx2 = s.cy1 = s.cy2 = 0, s.RandTyp = 0;
    s.RandLinks = s.RandRechts = s.RandOben = s.RandUnten = false;
    const double f[] = {16, -6, 2.5, 0.6, 1.2, 0.3};
    for (int c = 1; c <= 6; ++c) s.var_Fd[1][c] = f[c - 1];
    return fileOfState();
  }
  // The same on a stand-off installation of the given kind (1: a mortar layer 2 mm thick, no
  // thicker than half of any size's thread, 4: with a sleeve at 10 mm, 5: a fixture not of metal
  // directly on the concrete) under the given method, in the given class; a mortar of 40 N/mm²
  // with the conditions for the layer not met.
  static std::string standOffFile(int kind, int method, int cube, int cyl) {
    concreteFile();
    DesignState& s = state();
    s.selUntergrund = 0, s.varCalcMeth = method;
    s.fckCube = cube, s.fckCyl = cyl;
    s.moertel = kind, s.a3_Wert = true, s.e = kind == 1 ? 2 : kind == 5 ? 0 : 10, s.e1 = s.e + s.t / 2, s.AlphaM = 1;
    s.matAnbauteil = kind == 5 ? 1 : 0;
    s.MoertelDruckfestigkeit = 40, s.boolBed6223 = s.boolBed4223 = false;
    return fileOfState();
  }
  // One rod of the masonry system at an edge of 250 mm in unit k; its length the table's or
  // the user's longer one, its head joints mortared or open at 50 mm.
  static std::string masonryFile(int k, int ownLength = 0, bool openHeadJoints = false) {
    uSteuerung::deleteAlleWerte();
    DesignState& s = state();
    s.varCalcMeth = 3, s.selUntergrund = 1;
    uDaten::getAnkerdaten(69400);
    const recMW& u = s.dbBrick[k];
    s.selMauerwerk = k;
    s.userStLaenge = ownLength > 0 ? ownLength : u.recStLaenge;
    s.userStBreite = u.recStBreite, s.userStHoehe = u.recStHoehe;
    s.userStein = ownLength > 0;
    s.hBauteil = u.recWanddicke[0];
    if (openHeadJoints) s.selStoFuvermoer = 1, s.cFuge = 50;
    s.dub_pic = 0;
    s.x = s.y = 160, s.t = 12, s.lx1 = s.ly1 = 80;
    s.cx1 = 250, s.RandLinks = true, s.RandTyp = 1;
    s.var_Fd[1][1] = 1.5, s.var_Fd[1][2] = 0.8;
    return fileOfState();
  }

  // The user's design, open under its own name, before each file.
  void openTheUsersDesign() {
    uSteuerung::deleteAlleWerte();
    DesignState& s = state();
    s.BauVorH = "Halle Süd";
    s.x = 320, s.hBauteil = 300, s.var_Fd[1][1] = 12.5, s.dub_pic = 4;
    s.BauVorName = path("offen.BO1");
    before = uDatei::captureInputs(s);
    fakes.messages.boxes.clear();
  }

  // Opens bytes as the Open command does after the save question; the boxes it showed.
  std::vector<Box> open(const std::string& bytes) {
    fakes.messages.boxes.clear();
    EXPECT_TRUE(uDatei::versionstest(put("bearbeitet.BO1", bytes), true));
    DesignState& s = state();
    // The edge buttons as the design window presses them for the distances it shows.
    s.RandLinks = s.cx1 > 0, s.RandRechts = s.cx2 > 0, s.RandOben = s.cy1 > 0, s.RandUnten = s.cy2 > 0;
    return fakes.messages.boxes;
  }
  // The open design as shown, then calculated as the result button does.
  Outcome calculated() {
    const DesignState& s = state();
    Outcome o{fileOfState(), s.catalogueView.mm_Untergrund, s.catalogueView.lblAnkerBezeichnung, {}};
    designWindow.resultsShown = 0;
    uQEV::btnBerechnungClick();
    EXPECT_EQ(designWindow.resultsShown, 1);
    for (int d = 1; d <= s.maxDuebelTyp; ++d)
      o.sizes.push_back(std::to_string(d) + (s.var_DuebelRechnen[d][1] ? " designed" : " not designed") +
                        (s.var_IstDuebelOK[d][1] ? " passes " : " fails ") + FloatToStr(s.var_MaxStatus[d][1]));
    return o;
  }

  uDatei::DesignInputs before;
};

struct Row {
  const char* what;
  const std::string& base;
  Edits edits;
  std::string reason = "";  // the refusal's second line; empty: the file opens
  Edits shows = {};         // an opened file is the base with these records
  std::string box = "";     // the one box an opened file shows
};

TEST_F(HandEditedFiles, AreRefusedByTheirRecordOrOpenAsWhatTheSummaryShowsAndIsCalculated) {
  const std::string concrete = concreteFile();
  const std::string masonry = masonryFile(1);       // aerated concrete, 499/240/249, one strength
  const std::string ownUnit = masonryFile(1, 600);  // the same unit, 600 mm long by the user
  const std::string perforated = masonryFile(13);   // 250/120/120, its dimensions fixed, four strengths
  const std::string headJoints = masonryFile(1, 0, true);
  const std::string layer2025 = standOffFile(1, 0, 25, 20);
  const std::string layer5060 = standOffFile(1, 0, 60, 50);
  const std::string olderLayer = standOffFile(1, 2, 25, 20);
  const std::string sleeve = standOffFile(4, 0, 25, 20);
  // Of a build of 2020, which the reader does not take to have written record 177: the older
  // guideline's conditions are a new design's, met.
  const std::string olderLayer2020 = withoutRecord(ofBuild(olderLayer, "200101"), 177);
  const std::string notOfMetal = standOffFile(5, 0, 25, 20);
  auto range = [](const char* nr, const char* v, const char* lo, const char* hi) {
    return uSprache::getText(2054, {nr, v, lo, hi});
  };
  auto notWhole = [](const char* nr, const char* v, const char* lo, const char* hi) {
    return uSprache::getText(2270, {nr, v, lo, hi});
  };
  auto noneOf = [](const char* nr, const char* v, const char* values) {
    return uSprache::getText(2271, {nr, v, values});
  };
  // A type offered under another design method, and one offered under none.
  auto typeBox = [](const char* code, const char* now) { return uSprache::getText(2272, {"24", code, now}); };
  auto notOffered = [](const char* code, const char* now) { return uSprache::getText(2330, {"24", code, now}); };
  auto pair = [](const char* cube, const char* cyl) {
    return uSprache::getText(2294, {cube, cyl, "C12/15, C20/25, C25/30, C30/37, C35/45, C40/50, C45/55, C50/60"});
  };
  auto plate = [](const char* nr, const char* v) { return uSprache::getText(2295, {nr, v}); };
  const char* intMin = "-2147483648";
  const char* intMax = "2147483647";
  const char* cubes = "15, 25, 30, 37, 45, 50, 55, 60";
  const std::string zero = uDatei::formatReal(0);
  const Row rows[] = {
      // Integer tokens the reader cannot take: named with the whole numbers the record takes.
      {"a temperature beyond an Integer", concrete, {{33, "4294967316"}}, notWhole("33", "4294967316", intMin, intMax)},
      {"a temperature written as a real", concrete, {{33, "-1e12"}}, notWhole("33", "-1e12", intMin, intMax)},
      {"a temperature that is no number", concrete, {{34, "NaN"}}, notWhole("34", "NaN", intMin, intMax)},
      {"a fixed embedment depth of 1e300", concrete, {{36, "1e300"}}, notWhole("36", "1e300", "0", "10000")},
      {"a unit length with a fraction", masonry, {{145, "240.5"}}, notWhole("145", "240.5", "0", "10000")},
      // Whole millimetres of the dialog's range.
      {"a fixed embedment depth beyond the lengths", concrete, {{36, "10001"}}, range("36", "10001", "0", "10000")},
      {"a unit length of 10 001 mm", masonry, {{145, "10001"}}, range("145", "10001", "0", "10000")},
      {"a negative unit width", masonry, {{146, "-5"}}, range("146", "-5", "0", "10000")},
      {"a unit height of 1 000 000 mm", masonry, {{147, "1000000"}}, range("147", "1000000", "0", "10000")},
      // The user's own unit is larger than the table's; a smaller one needs tests on site.
      {"an own unit shorter than the table's", ownUnit, {{145, "498"}}, range("145", "498", "499", "10000")},
      // The choices the dialogs offer.
      {"a drill-hole condition of 99", concrete, {{31, "99"}}, range("31", "99", "0", "2")},
      {"a drill-hole condition of -1", concrete, {{31, "-1"}}, range("31", "-1", "0", "2")},
      {"a drilling method beyond the three", concrete, {{32, "3"}}, range("32", "3", "0", "2")},
      {"a surface reinforcement beyond the two", concrete, {{29, "2"}}, range("29", "2", "0", "1")},
      {"a splitting reinforcement of 2", concrete, {{180, "2"}}, range("180", "2", "0", "1")},
      {"a material of the fixture beyond the two", concrete, {{176, "2"}}, range("176", "2", "0", "1")},
      // The newer code offers edge reinforcement with the stirrups' conditions only.
      {"edge reinforcement the newer code does not offer", concrete, {{28, "1"}}, noneOf("28", "1", "0, 2")},
      {"edge reinforcement the newer code with publications does not offer",
       concrete,
       {{165, "1"}, {28, "1"}},
       noneOf("28", "1", "0, 2")},
      {"a mortar class beyond the two", masonry, {{148, "2"}}, range("148", "2", "0", "1")},
      {"joints neither visible nor not", masonry, {{153, "2"}}, range("153", "2", "0", "1")},
      {"head joints neither mortared nor not", masonry, {{154, "2"}}, range("154", "2", "0", "1")},
      {"a second density of a unit that has one", masonry, {{144, "1"}}, range("144", "1", "0", "0")},
      {"a second strength of a unit that has one", masonry, {{143, "1"}}, range("143", "1", "0", "0")},
      {"a header bond of a unit with one wall thickness", masonry, {{152, "1"}}, range("152", "1", "0", "0")},
      {"the fourth strength of a unit that has four", perforated, {{143, "3"}}, "", {{143, "3"}}},
      // Strength classes.
      {"a cube strength of -1 in masonry", masonry, {{25, "-1"}}, noneOf("25", "-1", cubes)},
      {"a cube strength of no class", concrete, {{25, "33"}}, noneOf("25", "33", cubes)},
      {"a cylinder strength of no class",
       concrete,
       {{163, "21"}},
       noneOf("163", "21", "12, 20, 25, 30, 35, 40, 45, 50")},
      // The cube and the cylinder strength of one class, as the dialog sets them.
      {"a cube strength of C12/15 with the cylinder strength of C50/60",
       concrete,
       {{25, "15"}, {163, "50"}},
       pair("15", "50")},
      {"a cylinder strength of another class", concrete, {{163, "30"}}, pair("30", "30")},
      {"a cylinder strength below its cube strength's class", concrete, {{163, "20"}}, pair("30", "20")},
      // Cracked or not: any other value read as uncracked, the less safe side.
      {"cracked concrete of 2", concrete, {{27, "2"}}, range("27", "2", "0", "1")},
      {"cracked concrete of -1", concrete, {{27, "-1"}}, range("27", "-1", "0", "1")},
      // A plate longer and wider than 0, as the plate dialog takes it.
      {"a plate length of 0", concrete, {{9, zero}}, plate("9", "0")},
      {"a negative plate width", concrete, {{10, "-5"}}, plate("10", "-5")},
      // Booleans are 0 or -1 as the writer writes them (1 for true, as older builds may have).
      {"a fixed embedment of 2", concrete, {{35, "2"}}, noneOf("35", "2", "0, -1, 1")},
      {"a standard slot of 0.5", concrete, {{128, "0.5"}}, noneOf("128", "0.5", "0, -1, 1")},
      {"an annular gap of -2", concrete, {{160, "-2"}}, noneOf("160", "-2", "0, -1, 1")},
      {"a stand-off flag of 2", concrete, {{22, "2"}}, noneOf("22", "2", "0, -1, 1")},
      {"a stand-off condition of 0.5", concrete, {{177, "0.5"}}, noneOf("177", "0.5", "0, -1, 1")},
      {"a fixed embedment of 1", concrete, {{35, "1"}}},
      // The lever arm's a3 is on for exactly 1, as the writer writes it.
      {"a stand-off flag of -1", concrete, {{22, "-1"}}},
      // A flag that says a condition holds which the file's own values contradict is not taken:
      // the mortar-layer conditions need a mortar of at least max(fck,cyl, 30) under EN 1992-4,
      // 30 under the older guideline; a lever arm without a3 an anchor clamped (kind 2).
      {"the mortar-layer conditions with a mortar of 15 in C20/25",
       layer2025,
       {{177, "-1"}, {178, "15"}},
       "",
       {{178, "15"}},
       uSprache::getText(2302, {"15", "30", "20"})},
      {"the mortar-layer conditions with a mortar of 30 in C50/60",
       layer5060,
       {{177, "-1"}, {178, "30"}},
       "",
       {{178, "30"}},
       uSprache::getText(2302, {"30", "50", "50"})},
      {"the older guideline's conditions with a mortar of 15",
       olderLayer,
       {{177, "-1"}, {178, "15"}},
       "",
       {{178, "15"}},
       uSprache::getText(2303, {"15"})},
      // A record read twice keeps its last value, the conditions that follow from it as well.
      {"the older guideline's conditions with a mortar of 15 and then 40",
       olderLayer,
       {{177, "-1"}, {178, "15\r\n178 40"}},
       "",
       {{177, "-1"}, {178, "40"}}},
      {"a mortar of 15 and then 40 without the older guideline's conditions in the file",
       olderLayer2020,
       {{178, "15\r\n178 40"}},
       "",
       {{178, "40"}}},
      {"a lever arm without a3 for a stand-off with a sleeve",
       sleeve,
       {{22, "0"}},
       "",
       {},
       uSprache::getText(2304, {"4"})},
      {"a lever arm without a3 for a fixture not of metal",
       notOfMetal,
       {{22, "0"}},
       "",
       {},
       uSprache::getText(2304, {"5"})},
      // Without the own-unit flag the unit is the table's, whatever the file holds.
      {"a unit of 20/20/20 without the own-unit flag", masonry, {{145, "20"}, {146, "20"}, {147, "20"}}},
      {"a longer unit without the own-unit flag", masonry, {{145, "998"}}},
      {"the own-unit flag cleared", ownUnit, {{155, "0"}}, "", {{155, "0"}, {145, "499"}}},
      {"the own-unit flag of a perforated unit", perforated, {{155, "-1"}, {145, "500"}}},
      // Head joints behind invisible joints are mortared; mortared ones have no distance.
      {"head joints mortared, their distance kept", headJoints, {{154, "0"}}, "", {{154, "0"}, {159, zero}}},
      {"joints not visible", headJoints, {{153, "1"}}, "", {{153, "1"}, {154, "0"}, {159, zero}}},
      // A type this program does not have is replaced, and the user is told by which.
      {"a type code of 99", concrete, {{24, "99"}}, "", {}, notOffered("99", "22000 (OV GALTER plus A4)")},
      {"a type code of -1", concrete, {{24, "-1"}}, "", {}, notOffered("-1", "22000 (OV GALTER plus A4)")},
      {"the largest type code", concrete, {{24, intMax}}, "", {}, notOffered(intMax, "22000 (OV GALTER plus A4)")},
      {"a masonry type in concrete", concrete, {{24, "69400"}}, "", {}, typeBox("69400", "22000 (OV GALTER plus A4)")},
      {"a type code of 99 in masonry",
       masonry,
       {{24, "99"}},
       "",
       {},
       notOffered("99", "69400 (DORVOX plus + DORV-A (5.8))")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string bytes = edited(r.base, r.edits);
    if (!r.reason.empty()) {
      openTheUsersDesign();
      EXPECT_FALSE(uDatei::versionstest(put("bearbeitet.BO1", bytes), true));
      EXPECT_EQ(texts(fakes.messages.boxes), std::vector<std::string>{uSprache::getText(202) + "\r\n" + r.reason});
      for (const Box& b : fakes.messages.boxes) EXPECT_EQ(b.kind, BoxKind::Error);
      expectSameInputs(before);
      EXPECT_EQ(state().BauVorName, path("offen.BO1"));
      continue;
    }
    EXPECT_EQ(texts(open(edited(r.base, r.shows))), std::vector<std::string>{});
    const Outcome want = calculated();
    const std::vector<Box> boxes = open(bytes);
    const Outcome got = calculated();
    EXPECT_EQ(texts(boxes), r.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.box});
    for (const Box& b : boxes) {
      EXPECT_EQ(b.kind, BoxKind::Warning);
      EXPECT_EQ(b.caption, "Hinweise");
    }
    EXPECT_EQ(got.inputs, want.inputs);
    EXPECT_EQ(got.summary, want.summary);
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.sizes, want.sizes);
  }
}

// Where the mortar meets them, the file's mortar-layer conditions stand, and the design is not
// the one without them: the lever arm of the layer is spared.
TEST_F(HandEditedFiles, TheMortarLayerConditionsStandWhereTheMortarMeetsThem) {
  const struct {
    int cube, cyl;
    const char* mortar;  // max(fck,cyl, 30) exactly
  } cases[] = {{25, 20, "30"}, {60, 50, "50"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mortar);
    const std::string f = withRecord(standOffFile(1, 0, c.cube, c.cyl), 178, c.mortar);
    open(f);
    const Outcome without = calculated();
    EXPECT_EQ(texts(open(withRecord(f, 177, "-1"))), std::vector<std::string>{});
    EXPECT_TRUE(state().boolBed6223);
    EXPECT_NE(calculated().sizes, without.sizes);
  }
}

// The newer code offers the conditions of a layer for a fixture of metal only; for another the
// design verifies the lever arm either way. A file that says them met there opens with them
// cleared, and its report does not say they are met (note 18); a fixture of metal keeps them.
TEST_F(HandEditedFiles, TheConditionsOfALayerAreNotTakenForAFixtureNotOfMetal) {
  // A mortar of 40 in C25/30: at least max(fck,cyl, 30) = 30, so only the material stands against them.
  const std::string metal = withRecord(standOffFile(1, 0, 30, 25), 177, "-1");
  const std::string other = withRecord(metal, 176, "1");
  const std::string note18 = uSprache::getText(1040);
  auto reportSaysMet = [&] {
    bool said = false;
    for (int d = 1; d <= state().maxDuebelTyp; ++d) {
      if (!state().var_DuebelRechnen[d][1]) continue;
      uTest::getHinweise(d, 1);
      for (const std::string& line : state().var_HinweisListe[d]) said = said || line == note18;
    }
    return said;
  };
  EXPECT_EQ(texts(open(metal)), std::vector<std::string>{});
  EXPECT_TRUE(state().boolBed6223);
  calculated();
  EXPECT_TRUE(reportSaysMet());
  EXPECT_EQ(texts(open(other)), std::vector<std::string>{uSprache::getText(2306)});
  EXPECT_FALSE(state().boolBed6223);
  const Outcome got = calculated();
  EXPECT_FALSE(reportSaysMet());
  // The design is the one of the file that does not say them met.
  EXPECT_EQ(texts(open(withRecord(other, 177, "0"))), std::vector<std::string>{});
  EXPECT_EQ(calculated().sizes, got.sizes);
  EXPECT_FALSE(reportSaysMet());
}

// A file of a build before 190114 is designed to the older methods whatever its record 165
// says, and their rule for the conditions of a layer is a mortar of at least 30 N/mm². A warning
// about record 177 names the rule the design follows: none where it takes the conditions as met,
// the older guideline's where it does not.
TEST_F(HandEditedFiles, AFileOfAnOlderBuildIsWarnedByTheRuleOfTheMethodItEndsIn) {
  // A layer under the newer code in C50/60, of a build of 2018.
  const std::string older = ofBuild(standOffFile(1, 0, 60, 50), "180101");
  const std::string without165 = withoutRecord(older, 165);
  // Opened over a design under the newer code, whose method a file without record 165 is read
  // under.
  auto openOverNewer = [&](const std::string& bytes) {
    state().varCalcMeth = 0;
    return texts(open(bytes));
  };
  for (const std::string* f : {&older, &without165}) {
    SCOPED_TRACE(f == &older ? "record 165 of 0" : "no record 165");
    const std::string file = f == &older ? withRecord(*f, 165, "0") : *f;
    // 45 is short of the newer code's fck of 50, not of the older guideline's 30: the design
    // takes the conditions as met whether the file says so or not.
    const std::string mortar45 = withRecord(withRecord(file, 178, "45"), 177, "0");
    EXPECT_EQ(openOverNewer(mortar45), std::vector<std::string>{});
    EXPECT_EQ(state().varCalcMeth, 2);
    const Outcome spared = calculated();
    EXPECT_EQ(openOverNewer(withRecord(mortar45, 177, "-1")), std::vector<std::string>{});
    EXPECT_EQ(calculated().sizes, spared.sizes);
    // 29 is short of both: the lever arm is verified, and the warning names 30.
    const std::string mortar29 = withRecord(mortar45, 178, "29");
    EXPECT_EQ(openOverNewer(mortar29), std::vector<std::string>{});
    const Outcome verified = calculated();
    EXPECT_NE(verified.sizes, spared.sizes);
    EXPECT_EQ(openOverNewer(withRecord(mortar29, 177, "-1")),
              std::vector<std::string>{uSprache::getText(2303, {"29"})});
    EXPECT_EQ(calculated().sizes, verified.sizes);
  }
}

TEST_F(HandEditedFiles, AFileWithoutATypeGetsNoWordAboutOne) {
  const std::string concrete = concreteFile();
  // Cut before its type: the one warning names the records it lacks, the type among them.
  const std::vector<Box> cut = open(concrete.substr(0, concrete.find("\r\n24 ") + 2));
  EXPECT_EQ(texts(cut),
            std::vector<std::string>{uSprache::getText(2056, {"24-68, 87-106, 108-112, 120-148, 151-180"})});
  EXPECT_EQ(state().Anker, 22000);
  // A new design saved before a type was chosen holds the type 0, which no design is of.
  EXPECT_EQ(texts(open(withRecord(concrete, 24, "0"))), std::vector<std::string>{});
  EXPECT_EQ(state().Anker, 22000);
  // A type the program does not know is named.
  EXPECT_EQ(texts(open(withRecord(concrete, 24, "1"))),
            std::vector<std::string>{uSprache::getText(2330, {"24", "1", "22000 (OV GALTER plus A4)"})});
}

TEST_F(HandEditedFiles, AnOldFileOfATypeNoLongerOfferedOpensAndSaysWhichTypeItNowHolds) {
  // Builds before 190114 gave the technical-handbook method to some types; the file is designed
  // to the older guideline, whose tree does not hold the type: it opens, and the user learns of
  // both. A discontinued type keeps its own refusal.
  const std::string layout = "3-80,87-106,108-125,stop";
  const std::vector<Box> boxes = open(oldFile(130101, layout, 0, false, {{24, "5000"}}));
  EXPECT_EQ(texts(boxes),
            (std::vector<std::string>{uSprache::getText(2053),
                                      uSprache::getText(2330, {"24", "5000", "22000 (OV GALTER plus A4)"})}));
  EXPECT_EQ(state().Anker, 22000);
  EXPECT_EQ(state().varCalcMeth, 2);
  openTheUsersDesign();
  EXPECT_FALSE(uDatei::versionstest(put("alt.BO1", oldFile(130101, layout, 0, false, {{24, "1000"}})), true));
  EXPECT_EQ(texts(fakes.messages.boxes),
            std::vector<std::string>{uSprache::getText(332) + " " + uSprache::getText(333)});
  expectSameInputs(before);
}

}  // namespace
}  // namespace qev::test
