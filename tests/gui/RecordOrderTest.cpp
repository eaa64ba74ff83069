// A numbered project file may hold its records in any order: each order opens as the design of
// the file in the writer's order, with its per-size results and its report. Records that
// depend on others (the lever arm on e and t, the stand-off condition on the design method,
// the mortar strength and the concrete class on the condition, the fire loads on their class,
// the method on the caption of build 4.43) are where an order could change the design.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "catalogue/TypeLoading.h"
#include "files/FilesFixture.h"
#include "present/ResultButton.h"
#include "report/PageText.h"
#include "report/ReportRun.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

// What an opened file is: the design the program would save, the boxes of the opening, every
// size's outcome in every kind of action it designs, and the report of the first designed size.
struct Outcome {
  std::string design;
  std::vector<std::string> boxes;
  std::vector<std::string> sizes;
  std::string report;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Outcome& r) {
  o << "boxes:";
  for (const auto& b : r.boxes) o << " [" << b << "]";
  o << "\nsizes:";
  for (const auto& s : r.sizes) o << "\n  " << s;
  return o << "\nreport: " << r.report.size() << " characters";
}

// The header and the record lines of a file.
struct Lines {
  std::string header;
  std::vector<std::string> records;
  std::string joined() const {
    std::string f = header;
    for (const std::string& l : records) f += l + "\r\n";
    return f;
  }
};

Lines linesOf(const std::string& f) {
  Lines l;
  std::size_t at = 0;
  for (int i = 0; i < 2; ++i) at = f.find("\r\n", at) + 2;
  l.header = f.substr(0, at);
  while (at < f.size()) {
    const std::size_t end = f.find("\r\n", at);
    l.records.push_back(f.substr(at, end - at));
    at = end + 2;
  }
  return l;
}

int numberOf(const std::string& line) { return std::stoi(line.substr(0, line.find(' '))); }

// f with the lines of the given records, in the order given, moved before all others or after.
std::string moved(const std::string& f, const std::vector<int>& records, bool toFront) {
  Lines l = linesOf(f);
  std::vector<std::string> taken;
  for (int nr : records)
    for (auto it = l.records.begin(); it != l.records.end(); ++it)
      if (numberOf(*it) == nr) {
        taken.push_back(*it);
        l.records.erase(it);
        break;
      }
  EXPECT_EQ(taken.size(), records.size());
  l.records.insert(toFront ? l.records.begin() : l.records.end(), taken.begin(), taken.end());
  return l.joined();
}

class RecordOrder : public FilesFixture {
 protected:
  HeadlessDesignWindow designWindow;

  void SetUp() override {
    FilesFixture::SetUp();
    uQEV::setdbAnchor();
    SetDecimalSeparator('.');
  }

  // Four wedge anchors in C25/30 on a mortar layer 5 mm thick of strength 15 under the older
  // guideline, or of strength 20 without the conditions of the newer code: both layers send the
  // shear through the lever arm. The older one as a file of another origin holds it, its
  // condition met (-1) though the strength is below 30 and the stand-off flag of record 22
  // cleared, as record 111 of a mortar layer overrules.
  static std::string standOffFile(int method) {
    uSteuerung::deleteAlleWerte();
    DesignState& s = state();
    s.varCalcMeth = method;
    s.fckCyl = 25, s.fckCube = 30, s.Gerissen = true, s.hBauteil = 250;
    uDaten::getAnkerdaten(22000);
    s.dub_pic = 19;
    s.x = s.y = 300, s.sx1 = s.sy1 = 180, s.lx1 = s.ly1 = 60;
    s.moertel = 1, s.a3_Wert = true, s.e = 5, s.t = 20, s.e1 = 15, s.AlphaM = 1;
    s.MoertelDruckfestigkeit = method > 1 ? 15 : 20, s.boolBed4223 = false, s.boolBed6223 = false;
    const double f[] = {8, 6, 2.5, 0.3, 0.2, 0.1};
    for (int c = 1; c <= 6; ++c) s.var_Fd[1][c] = f[c - 1];
    const std::string f0 = fileOfState();
    return method > 1 ? withRecord(withRecord(f0, 177, "-1"), 22, "0") : f0;
  }
  // One rod of the masonry system in aerated concrete at an edge of 250 mm.
  static std::string masonryFile() {
    uSteuerung::deleteAlleWerte();
    DesignState& s = state();
    s.varCalcMeth = 3, s.selUntergrund = 1;
    uDaten::getAnkerdaten(69400);
    s.selMauerwerk = 1, s.hBauteil = 240;
    s.dub_pic = 0;
    s.x = s.y = 160, s.t = 12, s.lx1 = s.ly1 = 80;
    s.cx1 = 250, s.RandLinks = true, s.RandTyp = 1;
    s.var_Fd[1][1] = 1.5, s.var_Fd[1][2] = 0.8;
    return fileOfState();
  }
  // Four wedge anchors under the newer code with static loads and loads under R60.
  static std::string fireFile() {
    uSteuerung::deleteAlleWerte();
    DesignState& s = state();
    s.varCalcMeth = 0;
    s.fckCyl = 25, s.fckCube = 30, s.Gerissen = true, s.hBauteil = 250, s.rissbew = 1;
    uDaten::getAnkerdaten(22000);
    s.dub_pic = 19;
    s.x = s.y = 300, s.t = 20, s.sx1 = s.sy1 = 180, s.lx1 = s.ly1 = 60;
    s.var_Fd[1][1] = 12, s.var_Fd[1][2] = 4;
    s.fws = 2, s.fws_text = "R60";
    s.var_Fd[8][1] = 3, s.var_Fd[8][2] = 1.5;
    return fileOfState();
  }

  // Opens bytes as the Open command does after the save question, then calculates as the
  // result button does and prints the first designed size.
  Outcome opened(const std::string& bytes) {
    fakes.messages.boxes.clear();
    Outcome o;
    if (!uDatei::versionstest(put("reihenfolge.BO1", bytes), true)) {
      for (const Box& b : fakes.messages.boxes) o.boxes.push_back(b.text);
      return o;
    }
    DesignState& s = state();
    // The edge buttons as the design window presses them for the distances it shows.
    s.RandLinks = s.cx1 > 0, s.RandRechts = s.cx2 > 0, s.RandOben = s.cy1 > 0, s.RandUnten = s.cy2 > 0;
    o.design = fileOfState();
    for (const Box& b : fakes.messages.boxes) o.boxes.push_back(b.text);
    uQEV::btnBerechnungClick();
    int first = 0;
    for (int d = 1; d <= s.maxDuebelTyp; ++d)
      for (int a = 1; a <= 10; ++a)
        if (s.var_DuebelRechnen[d][a]) {
          if (!first) first = d;
          o.sizes.push_back(std::to_string(d) + " kind " + std::to_string(a) +
                            (s.var_IstDuebelOK[d][a] ? " passes " : " fails ") + FloatToStr(s.var_MaxStatus[d][a]));
        }
    if (first) {
      s.druckDNr = first;
      for (const auto& page : uDruck_neu::renderReport(first))
        for (const auto& line : uDruck_neu::textLines(page))
          for (const auto& run : line.runs) o.report += run.plain() + "\n";
    }
    return o;
  }
};

TEST_F(RecordOrder, RecordsThatDependOnOthersReadAsInTheWritersOrder) {
  const std::string standOff = standOffFile(2);
  const std::string newer = standOffFile(0);
  // The newer conditions said to be met by a mortar of 20, which does not meet them.
  const std::string newerMet = withRecord(newer, 177, "-1");
  const std::string fire = fireFile();
  // A file of build 4.43: its method codes were one lower.
  const std::string build443 = withRecord(withRecord(standOff, 112, " Version 4.43"), 165, "1");
  struct Row {
    const char* what;
    const std::string& file;
    std::vector<int> records;
    bool toFront;
  } rows[] = {
      {"the mortar strength before the condition", standOff, {178}, true},
      {"the condition before the design method", standOff, {177}, true},
      {"the condition and the mortar strength before the design method", standOff, {178, 177}, true},
      {"the design method after the condition", standOff, {165}, false},
      {"the newer condition before the design method", newer, {177}, true},
      {"the newer design method after the condition", newer, {165}, false},
      {"the newer condition and its mortar before the concrete class", newerMet, {177, 178}, true},
      {"the concrete class after the newer condition", newerMet, {25, 163}, false},
      {"the plate thickness before e", standOff, {21}, true},
      {"the stand-off kind before the condition of 22", standOff, {111}, true},
      {"the fire loads before their class", fire, {113, 114, 115, 116, 117, 118}, true},
      {"the fire class after its loads", fire, {38}, false},
      {"the fire class before the rest", fire, {38}, true},
      {"the caption of 4.43 after the method", build443, {112}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The other order first: nothing of the file in the writer's order is left in the design
    // it reads on.
    const Outcome got = opened(moved(r.file, r.records, r.toFront));
    const Outcome want = opened(r.file);
    ASSERT_FALSE(want.sizes.empty());
    EXPECT_EQ(got, want);
  }
  // The writer's order, as the reader takes it: a mortar layer of 15 meets the older guideline's
  // condition of at least 30 N/mm² nowhere, and an R60 load is designed as R60 (kind 8).
  opened(standOff);
  EXPECT_FALSE(state().boolBed4223);
  EXPECT_TRUE(state().a3_Wert);
  EXPECT_EQ(state().e1, 5 + 20 / 2.0);
  opened(newer);
  EXPECT_FALSE(state().boolBed6223);
  opened(newerMet);
  EXPECT_FALSE(state().boolBed6223);
  opened(fire);
  EXPECT_TRUE(state().var_kraftRechnen[8]);
  EXPECT_FALSE(state().var_kraftRechnen[6]);
  opened(build443);
  EXPECT_EQ(state().varCalcMeth, 2);
}

TEST_F(RecordOrder, EveryRecordMovedToTheFrontOrTheEndOpensAsTheSameDesign) {
  const std::string files[] = {standOffFile(2), standOffFile(0), masonryFile(), fireFile()};
  for (const std::string& f : files) {
    const Outcome want = opened(f);
    ASSERT_FALSE(want.sizes.empty());
    ASSERT_FALSE(want.report.empty());
    for (const std::string& line : linesOf(f).records) {
      for (bool toFront : {true, false}) {
        SCOPED_TRACE("record " + line.substr(0, line.find(' ')) + (toFront ? " first" : " last"));
        EXPECT_EQ(opened(moved(f, {numberOf(line)}, toFront)), want);
      }
    }
  }
}

}  // namespace
}  // namespace qev::test
