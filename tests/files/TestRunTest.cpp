// The test run over the committed corpus of project files and their reference logs, and the
// comparison of a log with its reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "FilesFixture.h"
#include "catalogue/AnchorTree.h"
#include "catalogue/BaseSummary.h"
#include "catalogue/TypeLoading.h"
#include "files/TestRun.h"
#include "platform/TestHooks.h"
#include "present/ProductTree.h"
#include "products/Dispatch.h"
#include "run/LoadTransfer.h"

namespace qev::test {
namespace {

namespace fs = std::filesystem;
using uTestlauf::Lines;

// ---------------------------------------------------------------- the comparison

const std::string H1 = " Duebeltyp[1] M8 hef = 40 ::: 2026-12-31 : 10:00";
// Differs from H1 in nothing but the part after ":::", so the two must count as the same line when
// logs are compared.
const std::string H1later = " Duebeltyp[1] M8 hef = 40 ::: 2027-01-02 : 17:44";
// H1 cut before " ::: ", the form in which a block header appears in the difference file: without
// its time stamp.
const std::string H1short = " Duebeltyp[1] M8 hef = 40";
const std::string H2 = " Duebeltyp[2] M10 hef = 50 ::: 2026-12-31 : 10:00";

// One row of the table below: a new log and its reference, and the lines the comparison must
// return. An empty expected list means that no difference is reported. The text in what is printed
// with a failure to tell which row it was.
struct CompareCase {
  const char* what;
  Lines neu, referenz;
  bool haveReference;
  Lines expected;
};

class TestRunComparison : public QevTest, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(TestRunComparison, WritesTheLinesOfTheDifferenceFile) {
  const CompareCase& c = GetParam();
  // The project name given as the fourth argument comes back as the first line of each result that
  // is not empty.
  EXPECT_EQ(uTestlauf::vergleichen(c.neu, c.referenz, c.haveReference, "P.QEV"), c.expected) << c.what;
}

// The two directions have different limits. A single reference line missing from the new log is
// enough for a report, but new lines are reported from five on. In the fourth case H1 and one "a"
// find their partners, which leaves a, b, c, d, e, so five lines are written under their header.
// In the fifth case "x" is matched and a, b, c, d are left, so the result stays empty. The report
// on new lines also begins with a " " line of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestRunComparison,
    ::testing::Values(
        CompareCase{"equal but for the time stamps and letter case",
                    {"Typ A", H1later, " NRk = 12.5", " Var = x"},
                    {"typ a", H1, " NRK = 12.5", " Var = X"},
                    true,
                    {}},
        CompareCase{"one value changed: the reference line under its block, one new line unreported",
                    {"Typ A", H1, " NRk = 12.5", H2, " NRk = 20.1"},
                    {"Typ A", H1, " NRk = 12.5", H2, " NRk = 20"},
                    true,
                    {"P.QEV", " ", "nur in alter Datei vorhanden:", " Duebeltyp[2] M10 hef = 50", " NRk = 20"}},
        CompareCase{"no reference log", {"Typ A"}, {}, false, {"P.QEV", " ", "Es ist keine QE0-DAtei vorhanden!"}},
        CompareCase{"a line twice in the new log matches once; five new lines are reported",
                    {H1, "a", "a", "b", "c", "d", "e"},
                    {H1, "a"},
                    true,
                    {"P.QEV", " ", " ", "nur in neuer Datei vorhanden:", H1short, "a", "b", "c", "d", "e"}},
        CompareCase{"four unmatched new lines are not reported", {"a", "b", "c", "d", "x"}, {"x"}, true, {}},
        CompareCase{"a header without ::: is written whole",
                    {" Duebeltyp[3] M12", "v = 2"},
                    {" Duebeltyp[3] M12", "v = 1"},
                    true,
                    {"P.QEV", " ", "nur in alter Datei vorhanden:", " Duebeltyp[3] M12", "v = 1"}}));

// ---------------------------------------------------------------- the corpus

// One project file per family of types, fire and seismic designs among them (the fatigue types
// are not offered in this edition's tree).
struct CorpusDesign {
  // Becomes the stem of the project file, and so of its log, reference and difference file. The
  // tests below rely on "wedge-group" by name.
  const char* name;
  int code;
  bool group;              // four anchors beside an edge, else one anchor
  std::vector<int> kinds;  // requested kinds of action (fatigue: its limits instead)
  int catC = 1;
  double hef = 0;  // embedment depth of a type that takes the user's
};

// The number of entries must equal the number of committed project files, which
// CorpusRunsWithoutDifference checks. After adding or removing an entry the corpus has to be
// written anew. The order here does not matter, since projectFiles sorts by path.
const std::vector<CorpusDesign>& corpusDesigns() {
  static const std::vector<CorpusDesign> d{
      {"wedge-group", 22000, true, {1}},        {"bonded-seismic", 66100, false, {1, artSeismic}, 1, 100},
      {"screw-fire", 91100, true, {1, artR30}}, {"bonded-rod-single", 37000, false, {1}},
      {"drop-in-single", 15200, false, {1}},
  };
  return d;
}

// The committed folder itself. The tests work on a copy of it in the scratch folder; the writing
// mode of CorpusRunsWithoutDifference is what changes it in place.
const fs::path corpus = QEV_TESTRUN_CORPUS;

class TestRun : public FilesFixture {
 protected:
  HeadlessDesignWindow designWindow;

  void SetUp() override {
    FilesFixture::SetUp();
    uQEV::setdbAnchor();
    state().pfadTestlaufOrdner = dir.string() + "/";
  }

  // The corpus copied into the scratch folder; the project files in order.
  std::vector<std::string> copyCorpus() {
    // Recursive, because the reference logs lie in the subfolder QE0 and every file would
    // otherwise run without a reference.
    fs::copy(corpus, dir, fs::copy_options::recursive);
    return projectFiles(dir);
  }
  // Looks at the top level of the folder alone, so nothing in QE0 or Fehler is taken for a
  // project.
  static std::vector<std::string> projectFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ("." + uDatei::projectExtension())) files.push_back(e.path().string());
    // A directory iterator has no defined order, while the tests pick files by index. Sorted, the
    // corpus runs from bonded-rod-single at index 0 over drop-in-single at 2 to wedge-group at 4.
    std::sort(files.begin(), files.end());
    return files;
  }

  // A design of the corpus as the user would build it, saved as a project file.
  void buildDesign(const CorpusDesign& g, const std::string& file) {
    // Designs are built one after another in the same global state, so each starts by resetting
    // it. The type's data are then loaded before userCatC and user_hef are set, so that the
    // design's own values are the last ones written.
    uSteuerung::deleteAlleWerte();
    DesignState& s = state();
    s.varCalcMeth = 0;
    s.fckCyl = 25, s.fckCube = 30, s.Gerissen = true, s.hBauteil = 250;
    uDaten::getAnkerdaten(g.code);
    s.userCatC = g.catC;
    if (g.hef > 0) s.user_hef = g.hef;
    s.fws = std::count(g.kinds.begin(), g.kinds.end(), artR30) ? 1 : 0;  // fire resistance class R30
    s.dub_pic = g.group ? 19 : 0;
    uSteuerung::setRasterPos();
    uSteuerung::setGruppe();
    s.loch_sym = true;
    s.x = s.y = g.group ? 300 : 150;
    s.t = g.group ? 20 : 15;
    s.sx1 = s.sy1 = g.group ? 180 : 0;
    s.cx1 = s.cx2 = s.cy1 = s.cy2 = 0;
    s.RandLinks = s.RandRechts = s.RandOben = s.RandUnten = false;
    s.RandTyp = 0;
    // The commas keep all three assignments under the condition. A single anchor keeps the zero
    // distances and cleared edge flags set just above.
    if (g.group) s.cx1 = 120, s.RandLinks = true, s.RandTyp = 1;
    uSteuerung::setAchsabstaende();
    // Six load components counted from 0, whereas var_Fd counts them from 1, hence the c - 1 in
    // the loop below.
    const std::vector<double> f =
        g.group ? std::vector<double>{16, -6, 2.5, 0.6, 1.2, 0.3} : std::vector<double>{10, -4, 2, 0, 0, 0};
    for (int a : g.kinds) {
      // Seismic is tested first, then every kind from artR30 upwards counts as fire; the rest take
      // the full load. For the group under artR30 the first component is 16 x 0.25 = 4, for the
      // single anchor under artSeismic it is 10 x 0.6 = 6.
      const double k = a == artSeismic ? 0.6 : a >= artR30 ? 0.25 : 1.0;
      for (int c = 1; c <= 6; ++c) s.var_Fd[a][c] = f[static_cast<std::size_t>(c - 1)] * k;
      s.var_kraftRechnen[a] = true;
    }
    if (s.dyna) {
      s.Fsdmin = {0, 0, 0, 0, 0, 0};
      s.Fsdmax = {8, 2, 0, 0, 0.3, 0};
      s.FEdmin = {1, 0, 0, 0, 0, 0};
      s.FEdmax = {4, 0, 0, 0, 0, 0};
      // Derived from the two FEd limits, so it has to follow their assignment.
      for (int c = 1; c <= 6; ++c) s.dFd[c] = s.FEdmax[c] - s.FEdmin[c];
      s.nZyklen = 4;
    }
    // Speichern takes no path: the target file reaches it through the state. A failed save ends
    // this function but not the caller, as a fatal assertion returns from its own function only.
    s.BauVorName = file;
    ASSERT_TRUE(uDatei::Speichern()) << g.name;
  }
};

// QEV_TESTRUN_WRITE=1 writes the corpus anew: after an intended change of the engine, look
// at the differences first, then write the references again and commit them.
TEST_F(TestRun, CorpusRunsWithoutDifference) {
  // The presence of the variable decides, whatever its value.
  if (std::getenv("QEV_TESTRUN_WRITE")) {
    // Emptying the folder first removes files of designs no longer in the list. It also removes
    // the old references, which is why each file must come out as NoReference below.
    fs::remove_all(corpus);
    fs::create_directories(corpus);
    for (const CorpusDesign& g : corpusDesigns())
      buildDesign(g, (corpus / (std::string(g.name) + ("." + uDatei::projectExtension()))).string());
    const auto r = uTestlauf::runFiles(projectFiles(corpus), corpus.string() + "/");
    for (const auto& f : r.files) ASSERT_EQ(f.result, uTestlauf::FileOutcome::NoReference) << f.project;
    // BitBtn4Click works on the folder named in the state, which SetUp had pointed at the scratch
    // folder. It turns the fresh .txt logs into the .QE0 references, after one confirmation.
    state().pfadTestlaufOrdner = corpus.string() + "/";
    fakes.messages.answers = {BoxAnswer::Ok};
    ASSERT_TRUE(uTestlauf::BitBtn4Click());
    // The run without references may have written difference files, which do not belong in the
    // corpus.
    fs::remove_all(corpus / "Fehler");
    return;
  }
  const auto files = copyCorpus();
  // Fatal, because files[2] is read next.
  ASSERT_EQ(files.size(), corpusDesigns().size());
  // The user's own design, open before the run.
  const std::string mine = put("mine.BO1", slurp(files[2]));
  ASSERT_TRUE(uDatei::versionstest(mine, true));
  const std::string before = fileOfState();
  const auto r = uTestlauf::runFiles(files, "");
  ASSERT_FALSE(r.cancelled);
  ASSERT_EQ(r.files.size(), files.size());
  for (const auto& f : r.files) {
    EXPECT_EQ(f.result, uTestlauf::FileOutcome::Same) << f.project << "\n" << slurp(f.differences);
    EXPECT_TRUE(fs::exists(f.log));
  }
  EXPECT_FALSE(fs::exists(dir / "Fehler"));
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_FALSE(state().boolTestlauf);
  EXPECT_EQ(fileOfState(), before);  // the user's design is back
  EXPECT_EQ(state().BauVorName, mine);
  EXPECT_EQ(fakes.progress.maximum, static_cast<int>(files.size()));
  EXPECT_EQ(fakes.progress.steps.back(), static_cast<int>(files.size()));
}

// The steel tension resistance of the wedge anchor raised by a tenth: the run must say where.
void raisedSteelResistance(int i) {
  // The product's own procedure runs first and fills NRks[i]; only then is there a value to raise.
  // The lookup has to yield that procedure and not this replacement, or the call would never end.
  qev::products::findProcedure(qev::products::procedureNameFor(22000))(i);
  state().NRks[i] *= 1.1;
}

TEST_F(TestRun, ChangedProductValueWritesTheDifferenceNamingTheLine) {
  const auto files = copyCorpus();
  // The replacement is entered for the procedure of type 22000 alone, so of the five designs just
  // wedge-group may differ.
  testHooks().procedures[qev::products::procedureNameFor(22000)] = &raisedSteelResistance;
  const auto r = uTestlauf::runFiles(files, state().pfadTestlaufOrdner);
  int different = 0;
  for (const auto& f : r.files) {
    if (f.result == uTestlauf::FileOutcome::Same) continue;
    ++different;
    ASSERT_EQ(f.result, uTestlauf::FileOutcome::Different);
    EXPECT_EQ(f.differences, (dir / "Fehler" / "Unterschiede_wedge-group.txt").string());
    const std::string d = slurp(f.differences);
    // rfind with start position 0 can match only at the beginning, which makes this a test for a
    // prefix.
    EXPECT_EQ(d.rfind("wedge-group.QEV\r\n \r\nnur in alter Datei vorhanden:\r\n", 0), 0u) << d;
    // Each reported line is a line of the reference log, under its block header.
    Lines ref;
    {
      std::istringstream in(slurp((dir / "QE0" / "wedge-group.QE0").string()));
      // getline removes the "\n" and leaves the "\r" of the line end, which is cut off here so
      // that the lines compare with those of the difference file.
      for (std::string l; std::getline(in, l);) ref.push_back(l.substr(0, l.size() - 1));
    }
    std::istringstream in(d);
    std::string l;
    // Skips the three heading lines already checked by the prefix test.
    for (int n = 0; n < 3; ++n) std::getline(in, l);
    int reported = 0;
    // A line of one blank closes the block of reference lines; a block of new lines, if there were
    // one, would follow it.
    while (std::getline(in, l) && l != " \r") {
      l.pop_back();
      const bool ofReference = std::find(ref.begin(), ref.end(), l) != ref.end();
      // Block headers are written without their time stamp and so are not found whole in the
      // reference. They are recognised by their text instead, with the first letter left out so
      // that its case does not matter.
      EXPECT_TRUE(ofReference || l.find("uebeltyp[") != std::string::npos) << l;
      ++reported;
    }
    // At least one block header and one value line below it.
    EXPECT_GE(reported, 2) << d;
    EXPECT_NE(d.find("NRks"), std::string::npos) << d;
  }
  EXPECT_EQ(different, 1);
}

TEST_F(TestRun, ExistingLogIsReplacedOnlyAfterConfirmation) {
  const auto files = copyCorpus();
  const std::string log = uTestlauf::logPath(files[0]);
  put(fs::path(log).filename().string(), "mine\r\n");
  fakes.messages.answers = {BoxAnswer::Cancel};
  auto r = uTestlauf::runFiles(files, "");
  EXPECT_TRUE(r.cancelled);
  // Cancelling ends the run with the old log untouched and, as the count of boxes shows, without a
  // further question.
  EXPECT_EQ(slurp(log), "mine\r\n");
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Confirm);
  EXPECT_NE(fakes.messages.boxes[0].text.find(log), std::string::npos);

  fakes.messages.answers = {BoxAnswer::Ok};
  r = uTestlauf::runFiles(files, "");
  EXPECT_FALSE(r.cancelled);
  EXPECT_NE(slurp(log), "mine\r\n");
}

TEST_F(TestRun, UnreadableFileIsReportedAndSkipped) {
  auto files = copyCorpus();
  files.insert(files.begin() + 1, put("broken" + ("." + uDatei::projectExtension()), "no project file\r\n"));
  // Inserted at the same position as the broken file, which it pushes back by one: the missing
  // file is at index 1 and the broken one at index 2.
  files.insert(files.begin() + 1, path("missing" + ("." + uDatei::projectExtension())));
  const auto r = uTestlauf::runFiles(files, "");
  ASSERT_EQ(r.files.size(), files.size());
  EXPECT_EQ(r.files[1].result, uTestlauf::FileOutcome::Skipped);
  EXPECT_EQ(r.files[2].result, uTestlauf::FileOutcome::Skipped);
  EXPECT_FALSE(fs::exists(path("broken.txt")));
  // One box for each of the two bad files; the good files around them still run to the end.
  EXPECT_EQ(fakes.messages.boxes.size(), 2u);
  for (std::size_t i = 0; i < files.size(); ++i)
    if (i != 1 && i != 2) {
      EXPECT_EQ(r.files[i].result, uTestlauf::FileOutcome::Same) << files[i];
    }
}

TEST_F(TestRun, NoDifferenceLeavesAnOlderDifferenceFile) {
  const auto files = copyCorpus();
  fs::create_directories(dir / "Fehler");
  const std::string old = (dir / "Fehler" / "Unterschiede_wedge-group.txt").string();
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the run starts.
  std::ofstream(old) << "older\r\n";
  fakes.messages.answers = {BoxAnswer::Ok};  // it might be replaced
  const auto r = uTestlauf::runFiles(files, state().pfadTestlaufOrdner);
  // The question about the older file comes before the outcome is known, so it is asked although
  // nothing is written in the end.
  EXPECT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(slurp(old), "older\r\n");
}

TEST_F(TestRun, KeepingAndDeletingTheLogsAskFirst) {
  put("a.txt", "new a\r\n");
  put("b.txt", "new b\r\n");
  fs::create_directories(dir / "QE0");
  // Only a.txt has an older reference. This way one confirmation covers both replacing a reference
  // and creating a new one.
  std::ofstream(dir / "QE0" / "a.QE0") << "old a\r\n";

  fakes.messages.answers = {BoxAnswer::Cancel};
  EXPECT_FALSE(uTestlauf::BitBtn4Click());
  EXPECT_EQ(slurp((dir / "QE0" / "a.QE0").string()), "old a\r\n");
  EXPECT_FALSE(uTestlauf::BitBtn3Click());
  EXPECT_TRUE(fs::exists(path("a.txt")));

  fakes.messages.answers = {BoxAnswer::Ok};
  EXPECT_TRUE(uTestlauf::BitBtn4Click());
  EXPECT_EQ(slurp((dir / "QE0" / "a.QE0").string()), "new a\r\n");
  EXPECT_EQ(slurp((dir / "QE0" / "b.QE0").string()), "new b\r\n");
  // Keeping a log moves it: once it is the reference, the .txt file is gone.
  EXPECT_FALSE(fs::exists(path("a.txt")));

  // Nothing left: deleting says nothing, keeping says there is nothing.
  fakes.messages.boxes.clear();
  EXPECT_FALSE(uTestlauf::BitBtn3Click());
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_FALSE(uTestlauf::BitBtn4Click());
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, "Keine txt-Dateien vorhanden!");

  put("c.txt", "c\r\n");
  fakes.messages.answers = {BoxAnswer::Ok};
  EXPECT_TRUE(uTestlauf::BitBtn3Click());
  EXPECT_FALSE(fs::exists(path("c.txt")));
}

// A reference the user made read-only is kept, bytes and bits, and named in the note; the others
// are kept as references all the same.
TEST_F(TestRun, KeepingTheLogsLeavesAReadOnlyReferenceAsItWas) {
  put("a.txt", "new a\r\n");
  put("b.txt", "new b\r\n");
  fs::create_directories(dir / "QE0");
  const fs::path locked = dir / "QE0" / "a.QE0";
  std::ofstream(locked) << "old a\r\n";
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(locked, readOnly);
  fakes.messages.answers = {BoxAnswer::Ok};
  // One log that could not be kept makes the whole call return false, even though b.txt became a
  // reference.
  EXPECT_FALSE(uTestlauf::BitBtn4Click());
  EXPECT_EQ(slurp(locked.string()), "old a\r\n");
  EXPECT_EQ(fs::status(locked).permissions(), readOnly);
  EXPECT_EQ(slurp(path("a.txt")), "new a\r\n");  // the log stays where it was
  EXPECT_EQ(slurp((dir / "QE0" / "b.QE0").string()), "new b\r\n");
  ASSERT_FALSE(fakes.messages.boxes.empty());
  // The note is looked for in the last box, since the confirmation is shown before it.
  EXPECT_NE(fakes.messages.boxes.back().text.find("a.txt:  " + uSprache::getText(2256)), std::string::npos)
      << fakes.messages.boxes.back().text;
}

}  // namespace
}  // namespace qev::test
