// The masonry shear blocks and the multiple-use page written as PDF (standard and embedded
// fonts) and read back: each block's title with its utilisation, on the page it belongs to.
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <string>

#include "gui/GuiFixture.h"
#include "gui/report/Replay.h"
#include "report/DesignReport.h"
#include "report/Primitives.h"
#include "report/ReportRun.h"

namespace qev::test {
namespace {

// Returns what the command writes to its standard output. The exit status is dropped and a failed
// start gives an empty string, so a command that did not work shows up later as a title that is
// not found.
std::string run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return out;
}
std::string L(int n) { return uSprache::getText(n); }

class MasonryShearPdf : public DesignReportTest {
 protected:
  void SetUp() override {
    DesignReportTest::SetUp();
    app();
    ASSERT_TRUE(tmp.isValid());
  }
  // The report as PDF in both font modes; the text of page n of each.
  std::vector<std::string> write(const char* name, int page) {
    // Entry 0 is the text with standard fonts, entry 1 with embedded ones. The pages are rendered
    // once for both, so the two PDFs differ only in the font mode.
    std::vector<std::string> texts;
    const auto pages = uDruck_neu::renderReport(DNr);
    for (bool embed : {false, true}) {
      const std::string pdf = tmp.path().toStdString() + "/" + name + (embed ? "-embedded" : "") + ".pdf";
      QString error;
      EXPECT_TRUE(gui::writePdf(QString::fromStdString(pdf), pages, embed, &error)) << error.toStdString();
      // With -layout the text keeps its place on the page, so a value stays near its title; the
      // final dash sends it to standard output, where run reads it.
      texts.push_back(
          run("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " -layout '" + pdf + "' -"));
      // Copies are kept only when the variable is set. The folder must exist, since copy_file
      // throws otherwise.
      if (const char* dir = std::getenv("QEV_SHOT_DIR"))
        std::filesystem::copy_file(pdf, std::string(dir) + "/" + std::filesystem::path(pdf).filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return texts;
  }
  QTemporaryDir tmp;
};

std::string pct(double u) { return uDruck_neu::RoundFormatfloat(Fixed4(u * 100), 1) + "%"; }

TEST_F(MasonryShearPdf, EveryBlockShowsItsUtilisationAfterItsTitle) {
  design({69100, 3, 1, 1, 350, 250, 0, 0, false, {1.2, 0.4, 0, 0, 0, 0}});
  // A fatal assertion inside design leaves only that function, so the test has to stop itself
  // here.
  if (HasFatalFailure()) return;
  // The edge blocks of side 2 from stored results (no edge values in the unit tables): they
  // push the pushing-out block and the interaction onto the continuation page.
  S->cx1 = 0;
  for (auto* u : {&S->var_StatusVRkcSKR1, &S->var_StatusVRkcSKR2}) (*u)[DNr][1][2] = 0.3;
  for (auto* u : {&S->var_StatusVRkcII1, &S->var_StatusVRkcII2}) (*u)[DNr][1][2] = 0.2;
  // The sum of the two shares above, 0.3 + 0.2 = 0.5, which the edge blocks must show as 50.0%.
  S->var_StatusVRkc1[DNr][1][2] = S->var_StatusVRkc2[DNr][1][2] = 0.5;
  S->var_VhcDuebNr[DNr][1][2] = 2;
  S->var_VSdSKRc[DNr][1][2] = 0.3, S->var_VSdIIc[DNr][1][2] = 0.2;
  S->var_VRkcSKR1[DNr][1][2] = S->var_VRkcII1[DNr][1][2] = S->var_VRkcSKR2[DNr][1][2] = S->var_VRkcII2[DNr][1][2] = 2;
  S->var_VRdcSKR1[DNr][1][2] = S->var_VRdcII1[DNr][1][2] = S->var_VRdcSKR2[DNr][1][2] = S->var_VRdcII2[DNr][1][2] = 1;
  S->var_V0Rkcskr2[DNr][1][2] = 1.5, S->var_V0RkcII2[DNr][1][2] = 1.6;
  S->alphagVskrSkrc[DNr][1][2] = S->alphagVparaSkrc[DNr][1][2] = 1;
  S->alphagVskrIIc[DNr][1][2] = S->alphagVparaIIc[DNr][1][2] = 2;
  for (auto* f : {&S->flagFormelSkr1, &S->flagFormelII1, &S->flagFormelSkr2, &S->flagFormelII2}) (*f)[DNr][1][2] = true;
  S->var_cRandmin[DNr][1][2] = 600;
  const auto shear = write("masonry-shear", 3);
  // Writes the same two files again; the text of page 3 has already been read by then.
  const auto next = write("masonry-shear", 4);
  for (int i = 0; i < 2; ++i) {
    struct Check {
      std::string title, shown;
    } checks[] = {{L(855) + " (" + L(869) + ")", pct(S->var_StatusVRkb1[DNr][1])},
                  {L(855) + " (" + L(870) + ")", pct(S->var_StatusVRkb2[DNr][1])},
                  {L(856) + " " + L(260) + " cx2 (" + L(869) + ")", "50.0%"},
                  {L(856) + " " + L(260) + " cx2 (" + L(870) + ")", "50.0%"}};
    for (const Check& c : checks) {
      const std::size_t at = shear[i].find(c.title);
      ASSERT_NE(at, std::string::npos) << c.title << "\n" << shear[i];
      // Searching only the 900 characters from the title on ties the value to its own block; the
      // same percentage further up the page does not count.
      EXPECT_NE(shear[i].substr(at, 900).find(c.shown), std::string::npos) << c.title << " " << c.shown;
    }
    // Absent here and found on the next page: together they prove that the block moved as a whole.
    EXPECT_EQ(shear[i].find(L(857)), std::string::npos);
    const std::size_t at = next[i].find(L(857));
    ASSERT_NE(at, std::string::npos) << next[i];
    EXPECT_NE(next[i].substr(at, 600).find(pct(S->var_StatusVRkpb[DNr][1])), std::string::npos) << next[i];
    EXPECT_NE(next[i].find("(Fortsetzung)"), std::string::npos);
  }
}

TEST_F(MasonryShearPdf, MultipleUsePageCarriesTheAnchorForces) {
  design({15000, 0, 0, 19, 300, 180, 180, 0, true, {4, 2, 0, 0, 0, 0}});
  if (HasFatalFailure()) return;
  for (const std::string& t : write("multiple-use", 2)) {
    EXPECT_NE(t.find(L(389)), std::string::npos) << t;
    // The loads 4 and 2 combine to sqrt(16 + 4) = 4.47; a quarter of that is 1.12, and a quarter
    // of 2 is 0.50.
    EXPECT_NE(t.find("= 1.12 kN"), std::string::npos) << t;
    EXPECT_NE(t.find("= 0.50 kN"), std::string::npos) << t;
  }
}

}  // namespace
}  // namespace qev::test
