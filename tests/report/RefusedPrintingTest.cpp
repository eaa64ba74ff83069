// A refused check (the run's -1, or not a number) prints as the results window shows it: its
// sentence in red, never a per cent; a value no format can print prints "-"; a block that
// cannot be printed shows its check refused and the rest of the page prints. Nail anchors
// (method C) are refused with what their data lack, in the results window and the report.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/Tension.h"
#include "platform/TestHooks.h"
#include "present/ResultButton.h"
#include "present/ResultsWindow.h"
#include "report/DesignReport.h"
#include "report/PdfStandardFonts.h"
#include "report/Primitives.h"
#include "report/ReportRun.h"
#include "state/LanguageTexts.h"

namespace qev::test {
namespace {

using uDruck_neu::TextOp;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

std::string L(int n) { return uSprache::getText(n); }

std::vector<TextOp> allTexts(const std::vector<uDruck_neu::Page>& pages) {
  std::vector<TextOp> out;
  for (const auto& p : pages)
    for (const auto& t : textsOf(p)) out.push_back(t);
  return out;
}

class Primitives : public QevTest {
 protected:
  void SetUp() override {
    uSprache::reloadLanguageTables();
    sep_ = DecimalSeparator();
    SetDecimalSeparator(',');
    uDruck_neu::help_preview = &canvas;
  }
  void TearDown() override {
    uDruck_neu::help_preview = nullptr;
    SetDecimalSeparator(sep_);
  }
  uDruck_neu::ReportCanvas canvas;
  char sep_ = '.';
};

TEST_F(Primitives, UnprintableValuesPrintADashAndARefusedCheckItsSentence) {
  // two() threw "fixed-point value out of range" on a design resistance of 0 / 0 or x / 0.
  for (double v : {NaN, Inf, -Inf, 1e300}) EXPECT_EQ(uDruck_neu::two(v), "-") << v;
  EXPECT_EQ(uDruck_neu::two(2.345), "2,35");  // halves away from zero at the last decimal
  struct Case {
    double u;
    std::string text;
    TTextColor colour;
  };
  // 0.657 · 100 = 65.7 %; -1 and NaN are refused, never "-100,0%".
  for (const Case& c : {Case{0.657, "65,7%", tGreen}, Case{1.0006, "100,1%", tRed}, Case{-1, L(347), tRed},
                        Case{NaN, L(347), tRed}, Case{Inf, L(347), tRed}, Case{0, "0,0%", tGreen}}) {
    EXPECT_EQ(uDruck_neu::percentText(c.u), c.text) << c.u;
    EXPECT_EQ(uDruck_neu::utilisationColour(c.u), c.colour) << c.u;
  }
}

TEST_F(Primitives, ABlockThatCannotBePrintedShowsItsCheckRefusedAndThePageGoesOn) {
  uDruck_neu::formel(20, 30, "vorher", "Arial", zhNormal, 9);
  const int next = uDruck_neu::guardedBlock(40, "Stahlversagen", [](int row) -> int {
    uDruck_neu::formel(45, row + 10, "halb gedruckt", "Arial", zhNormal, 9);
    throw std::range_error("fixed-point value out of range");
  });
  EXPECT_EQ(next, 60);
  std::vector<std::string> t;
  for (const auto& op : canvas.pages().back().ops)
    if (const auto* x = std::get_if<TextOp>(&op)) t.push_back(x->text);
  // What came before stays, the half block is taken back, the head shows the check refused.
  EXPECT_EQ(t, (std::vector<std::string>{"vorher", "Stahlversagen", L(62) + ":", L(347)}));
}

class RefusedInReport : public DesignReportTest {};

// The default design with its pry-out check refused (-1): the shear page printed
// "-100,0%" in green where the results window shows the check refused in red.
TEST_F(RefusedInReport, ARefusedCheckPrintsItsSentenceInRed) {
  S->druckDNr = D;
  S->var_StatusVRkp[D][1] = -1;
  S->var_SchlechtStatusQuer[D][1] = -1;
  uCalcZug::calcInteraktion(D, 1);  // a concrete interaction that cannot be formed
  const auto texts = allTexts(uDruck_neu::renderReport(D));
  int sentences = 0;
  for (const auto& t : texts) {
    EXPECT_FALSE(negativePerCent(t.text)) << t.text;
    if (t.text == L(347) && t.x == 160) {
      ++sentences;
      EXPECT_EQ(t.color, uDruck_neu::red);
    }
  }
  EXPECT_EQ(sentences, 1);  // the pry-out block; an interaction that cannot be formed is not printed
  if (const char* file = std::getenv("QEV_REFUSED_PDF")) {
    std::ofstream(file, std::ios::binary) << uDruck_neu::pdfWithStandardFonts(uDruck_neu::renderReport(D));
  }
}

// A masonry unit without a brick failure value for the anchor: the brick check is refused,
// and the notes of the results window name that check, not the bending of a lever arm.
TEST_F(RefusedInReport, ARefusedBrickCheckIsNamedInTheNotesNotTheBending) {
  design({69100, 3, 1, 0, 200, 0, 0, 0, false, {0.8, 0.3, 0.2, 0, 0, 0}});
  if (HasFatalFailure()) return;
  testHooks().VRkb = [](int, int, int, int, bool, int) { return 0.0; };
  uCalculation::Calculation(1, false);
  ASSERT_LT(S->var_StatusVRkb1[DNr][1], 0);
  EXPECT_FALSE(S->var_IstDuebelOK[DNr][0]);
  EXPECT_GE(S->var_StatusVRks2[DNr][1], 0);
  uErgebnis::ResultsWindow w;
  w.btn_alleClick();
  for (int i = 0; i < static_cast<int>(w.lsbDuebelListe.size()); ++i)
    if (w.f_Suche_Ausgewahlten_Duebel(w.lsbDuebelListe[i]) == DNr) w.lsbDuebelListeClick(i);
  ASSERT_EQ(w.selectedSize(), DNr);
  const auto& m = w.Fehler_memo1;
  EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const std::string& l) { return l.rfind(L(1217) + " (", 0) == 0; }));
  EXPECT_EQ(std::find(m.begin(), m.end(), L(401)), m.end());
}

// A nail anchor in uncracked concrete, as a project file brings it: 58000, newer code, one
// anchor on a 200 mm plate, no edge, N = 2 kN, V = 1 kN. It is designed as multiple use
// (method C) on the ordinary road, whose cone check needs scr,N and ccr,N the product does
// not give: every size is refused, and the results window and the report say why.
TEST_F(RefusedInReport, NailAnchorIsRefusedNamingWhatItsDataLack) {
  design({58000, 0, 0, 0, 200, 0, 0, 0, false, {2, 1, 0, 0, 0, 0}});
  S->Gerissen = false;
  fakes.messages.expectBoxes = true;
  windows.resultsShown = 0;
  uQEV::btnBerechnungClick();
  ASSERT_EQ(windows.resultsShown, 1) << (fakes.messages.boxes.empty() ? "" : fakes.messages.boxes[0].text);
  EXPECT_TRUE(S->checkMehrfach);
  const std::string why = "Betonausbruch (6 hef25, Standard): nicht nachweisbar, " + L(1222) + " (scr,N, ccr,N).";
  for (int n = 1; n <= S->maxDuebelTyp; ++n) {
    EXPECT_FALSE(S->var_IstDuebelOK[n][0]) << n;
    EXPECT_FALSE(S->var_DuebelRechnen[n][1]) << n;
  }
  ASSERT_FALSE(S->var_FehlerListe[1][1].empty());
  EXPECT_EQ(S->var_FehlerListe[1][1][0], why);

  uErgebnis::ResultsWindow w;
  w.btn_alleClick();
  ASSERT_FALSE(w.lsbDuebelListe.empty());
  w.lsbDuebelListeClick(0);
  EXPECT_NE(std::find(w.Fehler_memo1.begin(), w.Fehler_memo1.end(), why), w.Fehler_memo1.end());

  S->druckDNr = 1;
  bool said = false;
  for (const auto& t : allTexts(uDruck_neu::renderReport(1))) said = said || t.text == why;
  EXPECT_TRUE(said);
}

// An infinite utilisation (the C2 pull-out over a displacement limit of 0, which a project
// file could bring back) made the notes panel throw when the size was clicked.
TEST_F(RefusedInReport, AnInfiniteUtilisationShowsRefusedInTheNotes) {
  S->var_IstDuebelOK[D][0] = false;
  S->var_MaxStatus[D][0] = Inf;
  S->var_MaxStatus[D][1] = Inf;
  uErgebnis::ResultsWindow w;
  w.btn_alleClick();
  int entry = -1;
  for (int i = 0; i < static_cast<int>(w.lsbDuebelListe.size()); ++i)
    if (w.f_Suche_Ausgewahlten_Duebel(w.lsbDuebelListe[static_cast<std::size_t>(i)]) == D) entry = i;
  ASSERT_GE(entry, 0);
  EXPECT_NO_THROW(w.lsbDuebelListeClick(entry));
  EXPECT_NE(std::find(w.Fehler_memo1.begin(), w.Fehler_memo1.end(), L(347)), w.Fehler_memo1.end());
}

}  // namespace
}  // namespace qev::test
