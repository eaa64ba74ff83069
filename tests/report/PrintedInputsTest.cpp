// The inputs the detail pages print beside their checks (the stand-off, the restraint, the
// design stress of the masonry, the displacement limit, the group's load): each with every
// decimal it holds, the block's format as the least, so the page shows the number the check used.
#include <cmath>
#include <functional>

#include "report/MasonryShearBlocks.h"
#include "report/Primitives.h"
#include "report/ReportFixture.h"
#include "report/ShearPage.h"
#include "report/TensionPage.h"

namespace qev::test {
namespace {

using uDruck_neu::Page;
using uDruck_neu::TextOp;

bool has(const Page& p, const std::string& text) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text) return true;
  return false;
}
std::optional<TextOp> at(const Page& p, const std::string& text, double x, double y) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text && std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6) return t;
  return std::nullopt;
}

class PrintedInputs : public ReportTest {
 protected:
  // What print puts on a canvas of its own: its first page.
  static Page printed(const std::function<void()>& print) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    print();
    uDruck_neu::help_preview = nullptr;
    return c.pages()[0];
  }
};

TEST_F(PrintedInputs, DetailPagesPrintTheInputsWithTheirDecimals) {
  struct Row {
    const char* what;
    std::function<void()> set;
    std::function<void()> print;
    const char* text;
  } rows[] = {
      {"stand-off where no lever arm is needed, \"0\"", [&] { S->e = 12.125; },
       [] { uDruck_neu::druckStahlversagenQuerzugHebelarm(D, 1, 100); }, "12.125 mm"},
      {"restraint of the lever arm, \"0.0\"",
       [&] {
         S->var_Abstandsmontage[D][1] = true;
         S->var_MRks[D][1] = 24.3;
         S->var_massDuebNrV2[D][1] = 1;
         S->Hebelarm[D] = 17.5;
         S->AlphaM = 1.125;
       },
       [] { uDruck_neu::druckStahlversagenQuerzugHebelarm(D, 1, 100); }, "1.125"},
      {"design stress beside the pull-out of a unit, two decimals", [&] { S->userAuflast = 0.125; },
       [] { uDruck_neu::druckHerausziehenStein(D, 1, 100); }, "0.125 N/mm"},
      {"design stress beside the pushing out of a unit, two decimals",
       [&] {
         S->userAuflast = 0.1234;
         S->var_StatusVRkpb[D][1] = 0.5;
       },
       [] { uDruck_neu::druckHinausDrueckenStein(D, 1, 100); }, "0.1234 N/mm"},
      {"the user's tension displacement limit, \"0.0##\"",
       [&] {
         S->userCatC = 2;
         S->redDisplacement = true;
         S->deltaNseis = 1.2345;
       },
       [] { uDruck_neu::druckZug(D, 5); }, "1.2345 mm"},
      {"the user's shear displacement limit, \"0.0##\"",
       [&] {
         S->userCatC = 2;
         S->redDisplacement = true;
         S->deltaVseis = 0.8125;
       },
       [] { uDruck_neu::druckQuerzug(D, 5); }, "0.8125 mm"},
  };
  for (const Row& r : rows) {
    r.set();
    EXPECT_TRUE(has(printed(r.print), r.text)) << r.what << ": " << r.text;
  }
}

// The group's load is the user's: it prints as given, and the sign compares the two numbers as
// printed (2.1234 against 2.12 is above it, though both read 2.12 at two decimals).
TEST_F(PrintedInputs, GroupLoadOfTheMasonryUnitPrintsAsGivenAndItsSignAsPrinted) {
  S->var_alphajV = 0.5;
  S->var_gammaMm[D][1] = 2.5;
  S->var_StatusVRkb2[D][1] = 1.0016;
  S->var_StatusVRkbSKR2[D][1] = 1.0016;  // 2.1234 / 2.12, the perpendicular line only
  S->var_VRkbSKR2[D][1] = 10.6;
  S->var_VRdbSKR2[D][1] = 2.12;
  struct Case {
    double Vy;
    const char *shown, *sign;
  } cases[] = {{-2.1234, "2.1234", ">"}, {2.12, "2.12", "≤"}, {-1.5, "1.50", "≤"}};
  for (const Case& c : cases) {
    S->var_Fd[1][3] = c.Vy;
    const Page p = printed([] { uDruck_neu::druckSteinversagenGruppe(D, 1, 100); });
    // The perpendicular line is the third of the box: 100 + 5 * 3.
    EXPECT_TRUE(at(p, c.shown, 45, 115)) << c.Vy;
    EXPECT_TRUE(at(p, c.sign, 60, 115)) << c.Vy;
    EXPECT_TRUE(at(p, "2.12", 125, 115)) << c.Vy;
  }
}

}  // namespace
}  // namespace qev::test
