// The interaction sheet on its recorded drawing: the steel rows per anchor under the newer
// code, the lever-arm block, and the concrete block in its exponent or linear form.
#include <cctype>

#include "present/ResultsWindow.h"
#include "present/SheetPrimitives.h"
#include "present/Sheets.h"
#include "run/DesignRunFixture.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

using present::SheetCanvas;
using present::SheetOp;
std::string L(int n) { return uSprache::getText(n); }

class InteractionSheet : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator(',');
    S->aufloesung = 100;
    S->varCalcMeth = 0;
    ASSERT_EQ(S->dbdub[S->dub_pic].recduebanz, 4);
  }
  void concrete(int Art, double lin, double pow) {
    S->var_StatusInteraktion[1][Art] = lin;
    S->var_StatusInteraktion2[1][Art] = pow;
    S->var_SchlechtStatusZug[1][Art] = 0.5;
    S->var_SchlechtStatusQuer[1][Art] = 0.4;
    S->var_alpha[1][Art] = 1.5;
  }
  const SheetOp& at(const std::string& t) {
    const auto* op = sheet.findText(t);
    EXPECT_NE(op, nullptr) << t;
    static const SheetOp none{};
    return op ? *op : none;
  }
  uErgebnis::ResultsWindow w;
  SheetCanvas sheet{604, 407};
};

TEST_F(InteractionSheet, SeismicUnderTheNewerCodeListsTheAnchorsThenTheLinearRule) {
  // Anchor 1: 0.30^2 + 0.40^2 = 0.09 + 0.16 = 0.25, the largest: 25.0 % in bold.
  S->var_StatusNRksi[1][5][1] = 0.3;
  S->var_StatusVRksi[1][5][1] = 0.4;
  S->var_alpha_i[1][5][1] = 2;
  S->var_StatusInteraktionStahli[1][5][1] = 0.25;
  S->var_StatusInteraktionStahli[1][5][2] = 0.11;
  S->var_alpha_i[1][5][2] = 1;
  S->var_MaxInteraktion[1][5] = 0.25;
  concrete(5, 0.9, 0.7);  // 0.50 + 0.40 = 0.90 against 1.0: 90.0 %
  EXPECT_EQ(uErgebnis::ErgebnisInteraktion(w, 1, 5, 5, sheet), 0);
  EXPECT_EQ(at(L(920)).y, 5);
  EXPECT_EQ(at(L(77) + ":").y, 25);
  EXPECT_EQ(at(L(86)).y, 45);
  EXPECT_EQ(at("k15").x > 70, true);
  EXPECT_EQ(at("1").y, 65);
  EXPECT_EQ(at("4").y, 125);
  EXPECT_EQ(at("0,30").x, 70);
  EXPECT_EQ(at("2").y, 65 - 4);  // the exponent of anchor 1 raised
  EXPECT_EQ(at("0,25").x, 200);
  const auto& p1 = at("25,0%");
  EXPECT_EQ(p1.y, 65);
  EXPECT_TRUE(p1.font.bold);
  EXPECT_FALSE(at("11,0%").font.bold);
  EXPECT_EQ(at(L(78) + ":").y, 165);
  // The linear rule for seismic actions, limit 1.0.
  EXPECT_EQ(at("0,90").y, 205);
  EXPECT_EQ(at("0,90").x, 140);
  EXPECT_EQ(at("90,0%").y, 205);
  EXPECT_EQ(at("1,0").x, 270);
}

TEST_F(InteractionSheet, ExponentFormWhenItGivesTheSmallerShareOfItsLimit) {
  concrete(1, 1.08, 0.85);  // 1.08 / 1.2 = 0.90 > 0.85: the exponent form, 85.0 %
  uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, sheet);
  EXPECT_EQ(at("85,0%").font.color, present::clGreen);
  EXPECT_NE(sheet.findText("1,5"), nullptr);  // the exponent as its shortest text
  EXPECT_EQ(sheet.findText("1,2"), nullptr);
  sheet.clear();
  concrete(1, 0.96, 0.85);  // 0.96 / 1.2 = 0.80 <= 0.85: the linear form, 0.96 / 1.2 = 80.0 %
  uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, sheet);
  EXPECT_NE(sheet.findText("80,0%"), nullptr);
  EXPECT_EQ(at("1,2").x, 210);
}

// With the point as the locale's separator no number of the sheet or of the overview's
// limits is written with a comma, the limits the layout writes itself included.
TEST_F(InteractionSheet, FixedLimitsTakeTheLocaleSeparator) {
  SetDecimalSeparator('.');
  // A comma between two digits.
  auto decimalComma = [](const std::string& t) {
    for (std::size_t i = 1; i + 1 < t.size(); ++i)
      if (t[i] == ',' && std::isdigit(static_cast<unsigned char>(t[i - 1])) &&
          std::isdigit(static_cast<unsigned char>(t[i + 1])))
        return true;
    return false;
  };
  for (const double lin : {1.08, 0.96}) {  // the exponent form, then the linear one
    sheet.clear();
    concrete(1, lin, 0.85);
    uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, sheet);
    EXPECT_NE(sheet.findText("1.0"), nullptr) << lin;
    for (const auto& op : sheet.ops()) EXPECT_FALSE(decimalComma(op.text)) << lin << " " << op.text;
  }
  uErgebnis::ResultsWindow fresh;
  EXPECT_EQ(fresh.ctl("sctInterStatus13").text, "1.2");
}

TEST_F(InteractionSheet, OlderGuidelineHasNoSteelBlock) {
  S->varCalcMeth = 2;
  concrete(1, 0.96, 0.85);
  uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, sheet);
  EXPECT_EQ(at(L(261)).y, 5);
  EXPECT_EQ(sheet.findText(L(77) + ":"), nullptr);
  EXPECT_EQ(at(L(62) + ":").y, 25);
}

TEST_F(InteractionSheet, MasonryTakesTheLimitOfItsUnit) {
  S->CM_MW = true;
  S->varCalcMeth = 3;
  S->selMauerwerk = 1;
  S->dbBrick[1].recArt = 1;
  concrete(1, 0.9, 0.5);
  SheetCanvas panel(598, 122);
  uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, panel);
  EXPECT_EQ(w.ctl("cp_interaktion").text, L(261));
  EXPECT_EQ(panel.findText(L(261)), nullptr);
  const auto* label = panel.findText(L(62) + ":");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, 500);
  EXPECT_EQ(label->y, 5);
  EXPECT_NE(panel.findText("90,0%"), nullptr);  // hollow unit: 0.9 / 1.0
  S->dbBrick[1].recArt = 0;
  panel.clear();
  uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, panel);
  EXPECT_NE(panel.findText("75,0%"), nullptr);  // solid unit: 0.9 / 1.2
}

TEST_F(InteractionSheet, StandOffWithoutBendingCheckSaysWhyAndANegativeInteractionEndsTheSheet) {
  S->var_Abstandsmontage[1][1] = true;
  S->var_MRks[1][1] = 0;
  S->var_StatusNRks[1][1] = 0.734;
  concrete(1, -1, 0.5);
  uErgebnis::ErgebnisInteraktion(w, 1, 1, 5, sheet);
  const auto& why = at("73% " + L(400) + " " + L(401));  // 0.734 x 100, no decimals
  EXPECT_EQ(why.font.color, present::clRed);
  EXPECT_NE(sheet.findText(L(78) + ":"), nullptr);
  int labels = 0;
  for (const auto& t : sheet.texts()) labels += t == L(62) + ":";
  EXPECT_EQ(labels, 1);  // the steel block's only: the concrete block does not apply
}

}  // namespace
}  // namespace qev::test
