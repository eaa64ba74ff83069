// The inputs that the stand-off summary of the design window and the result sheets show beside
// computed values: each with every decimal it holds, up to four, the layout's pattern as the
// least, so the number read is the number the checks used.
#include <functional>

#include "present/ResultsWindow.h"
#include "present/Sheets.h"
#include "present/StandoffSummary.h"
#include "run/DesignRunFixture.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

using present::SheetCanvas;

// The text that starts at (x, y), empty when none does.
std::string textAt(const SheetCanvas& c, int x, int y) {
  for (const auto& op : c.ops())
    if (op.kind == present::SheetOp::Kind::Text && op.x == x && op.y == y) return op.text;
  return {};
}

class ShownInputs : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    uSprache::reloadLanguageTables();
    S->Sprache = 1;
    SetDecimalSeparator(',');
    S->aufloesung = 100;
    S->gamma_lasten = 1.0;
  }
  void TearDown() override {
    SetDecimalSeparator('.');
    RunTest::TearDown();
  }
  // The lever-arm sheet of size 1 (3.0 kN against 5.12 kN) with the restraint alpha.
  std::string leverArmRestraint(double alpha) {
    S->var_Abstandsmontage[1][1] = true;
    S->var_Vhsd[1][1] = 3.0;
    S->var_VRks2[1][1] = 6.4;
    S->var_gammaMsm[1][1] = 1.25;
    S->var_VRds2[1][1] = 5.12;
    S->var_StatusVRks2[1][1] = 3.0 / 5.12;
    S->var_NRds[1][1] = 19.3;
    S->var_MRks[1][1] = 24.3;
    S->var_massDuebNrV2[1][1] = 1;
    S->AlphaM = alpha;
    SheetCanvas sheet(604, 407);
    uErgebnis::ErgebnisStahlQuerzugHebelarm(w, 1, 1, 5, sheet);
    return textAt(sheet, 210, 85);  // the detail row: title 5, pair 25, values at 25 + 60
  }
  // The perpendicular line of the masonry group (its action Vy) against a design resistance of
  // 2.12 kN: the action's text and the sign behind it.
  std::pair<std::string, std::string> groupLine(double Vy) {
    S->CM_MW = true;
    S->varCalcMeth = 3;
    S->selMauerwerk = 1;
    S->var_alphajV = 0.5;
    S->var_gammaMm[1][1] = 2.5;
    S->var_StatusVRkb2[1][1] = S->var_StatusVRkbSKR2[1][1] = 0.9;
    S->var_VRkbSKR2[1][1] = 10.6;
    S->var_VRdbSKR2[1][1] = 2.12;
    S->var_Fd[1][3] = Vy;
    uErgebnis::setSteinversagen(w, 1, 1);
    const SheetCanvas& c = w.img("imgSteinversagen2");
    return {textAt(c, 30, 30), textAt(c, 70, 30)};
  }
  std::vector<std::string> standoff(int method, int moertel) {
    S->varCalcMeth = method;
    S->matAnbauteil = 0;
    S->moertel = moertel;
    return uSteuerung::abstandsmontageLines();
  }
  uErgebnis::ResultsWindow w;
};

TEST_F(ShownInputs, InputLinesShowTheDecimalsTheyHold) {
  struct Row {
    const char* what;
    std::function<std::string()> shown;
    std::string expected;
  } rows[] = {
      {"stand-off summary: the layer's strength, \"0.#\"",
       [&] {
         S->MoertelDruckfestigkeit = 30.25;
         return standoff(0, 1).at(1);
       },
       "Druckfestigkeit ≥ 30,25 N/mm²"},
      {"stand-off summary: e and t \"0.##\", alpha_M \"0.00\"",
       [&] {
         S->e = 12.125;
         S->t = 10.0625;
         S->AlphaM = 1.125;
         return standoff(0, 1).at(2);
       },
       "e = 12,125 mm    t = 10,0625 mm    αM =1,125"},
      {"stand-off summary of the older guideline",
       [&] {
         S->e = 0.1234;
         S->t = 15;
         S->AlphaM = 2;
         return standoff(2, 2).at(1);
       },
       "e = 0,1234 mm    t = 15 mm   αM =2,00"},
      {"lever-arm sheet: alpha_M, two decimals", [&] { return leverArmRestraint(1.125); }, "1,125"},
      {"lever-arm sheet: alpha_M at the least", [&] { return leverArmRestraint(2); }, "2,00"},
      {"masonry group: the user's Vy, two decimals", [&] { return groupLine(-2.1234).first; }, "2,1234"},
      {"masonry group: 2.1234 stands above the printed 2.12", [&] { return groupLine(-2.1234).second; }, ">"},
      {"masonry group: 2.12 is within the printed 2.12", [&] { return groupLine(2.12).second; }, "≤"},
      {"masonry group: a whole load at the least", [&] { return groupLine(-1.5).first; }, "1,50"},
      // Admissible loads divide the load: then it is a computed value, two decimals.
      {"masonry group: an admissible load",
       [&] {
         S->gamma_lasten = 1.4;
         const auto shown = groupLine(2.1234).first;
         S->gamma_lasten = 1.0;
         return shown;
       },
       "1,52"},  // 2.1234 / 1.4 = 1.5167
  };
  for (const Row& r : rows) EXPECT_EQ(r.shown(), r.expected) << r.what;
}

}  // namespace
}  // namespace qev::test
