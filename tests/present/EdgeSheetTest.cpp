// The concrete edge sheet on its recorded drawing: the governing edge and its rows, the bold
// governing row, the factors per row, the columns by method and stand-off, and no edge.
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

class EdgeSheet : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator(',');
    S->aufloesung = 100;
    S->gamma_lasten = 1.0;
    S->varCalcMeth = 0;
    S->cx1 = 100;
    // Edge 3 (cx1), rows 1 and 2 towards it, row 2 governing. gamma 1.5:
    // row 1: 2 kN against 10 / 1.5 = 6.67 kN, 2 / 6.667 = 0.300, 30.0 %;
    // row 2: 3 kN against 9 / 1.5 = 6.00 kN, 3 / 6 = 0.500, 50.0 %.
    S->alphaH[1][1] = 1.0;
    S->var_Schlecht_Rand[1][1] = 3;
    S->var_maxEbeneRand[1][1][3] = 2;
    S->var_V_rel_sd[1][1][3][1] = 2;
    S->var_V_rel_sd[1][1][3][2] = 3;
    S->var_VRkc[1][1][3][1] = 10;
    S->var_VRkc[1][1][3][2] = 9;
    S->var_gammaMcq[1][1] = 1.5;
    S->var_V0Rkc[1][1][3][1] = 12.5;
    S->var_V0Rkc[1][1][3][2] = 14;
    S->var_AcV[1][1][3][1] = S->var_A0cV[1][1][3][1] = 45000;
    S->var_AcV[1][1][3][2] = 60000;  // over 45000: 1.33
    S->var_A0cV[1][1][3][2] = 45000;
    S->var_Psi_reV[1][1] = 1.4;
    S->var_psiTorsion[1][1][3] = 0.9;
  }
  std::vector<const SheetOp*> all(const std::string& t) {
    std::vector<const SheetOp*> r;
    for (const auto& op : sheet.ops())
      if (op.text == t) r.push_back(&op);
    return r;
  }
  const SheetOp& at(const std::string& t) {
    const auto* op = sheet.findText(t);
    EXPECT_NE(op, nullptr) << t;
    static const SheetOp none{};
    return op ? *op : none;
  }
  SheetCanvas sheet{604, 407};
};

TEST_F(EdgeSheet, RowsOfTheGoverningEdgeWithTheGoverningRowInBold) {
  // Title 5, formula 25, rows 45 and 61, symbols 85, values 105 and 121; 25 + 80 + 32 + 20.
  EXPECT_EQ(uErgebnis::ErgebnisBetonkantenbruch(1, 1, 5, sheet), 157);
  EXPECT_NE(sheet.findText(L(259) + " " + L(260) + " cx1"), nullptr);
  EXPECT_NE(sheet.findText("g'"), nullptr);
  const auto& row1 = at("2,00");
  EXPECT_EQ(row1.y, 45);
  EXPECT_FALSE(row1.font.bold);
  const auto& row2 = at("3,00");
  EXPECT_EQ(row2.y, 61);
  EXPECT_TRUE(row2.font.bold);
  EXPECT_EQ(at("6,67").x, 210);
  EXPECT_EQ(at("6,00").y, 61);
  EXPECT_EQ(at("30,0%").x, 500);
  EXPECT_EQ(at("30,0%").font.color, present::clGreen);
  EXPECT_TRUE(at("50,0%").font.bold);
  EXPECT_EQ(at(L(62) + ":").y, 25);
  // The factors of the two rows, in the same order.
  EXPECT_EQ(at("12,50").y, 105);
  EXPECT_EQ(at("14,00").y, 121);
  EXPECT_EQ(at("1,33").x, 60);
  EXPECT_EQ(at("1,33").y, 121);
  ASSERT_EQ(all("1,40").size(), 2u);
  EXPECT_EQ(all("1,40")[0]->x, 310);
  EXPECT_EQ(at("0,90").x, 360);  // psi_T under the newer code
  EXPECT_EQ(at("T").y, 85 + 6);  // the small subscript of the detail rows
  for (const auto& op : sheet.ops()) EXPECT_NE(op.kind, SheetOp::Kind::Line);
}

TEST_F(EdgeSheet, AdmissibleLoadsChangeActionAndResistanceNotTheUtilisation) {
  S->gamma_lasten = 1.4;
  uErgebnis::ErgebnisBetonkantenbruch(1, 1, 5, sheet);
  EXPECT_NE(sheet.findText("4,29"), nullptr);  // 9 / 1.5 / 1.4 = 4.2857
  EXPECT_NE(sheet.findText("2,14"), nullptr);  // the governing row's action 3 / 1.4 = 2.1429
  EXPECT_EQ(sheet.findText("3,00"), nullptr);
  EXPECT_NE(sheet.findText("50,0%"), nullptr);  // 2.1429 / 4.2857 = 0.500, as designed
}

TEST_F(EdgeSheet, OlderGuidelineWithStandOffPutsAlphaHWherePsiTWas) {
  S->varCalcMeth = 2;
  S->alphaH[1][1] = 0.8;
  uErgebnis::ErgebnisBetonkantenbruch(1, 1, 5, sheet);
  EXPECT_EQ(sheet.findText("T"), nullptr);
  EXPECT_NE(sheet.findText("Rk,c,h"), nullptr);
  EXPECT_EQ(at("0,80").x, 360);
  EXPECT_NE(sheet.findText("Sd"), nullptr);
}

TEST_F(EdgeSheet, AnEdgeDistanceOfZeroIsNamedByItsSideAndNoShearSaysNoProof) {
  S->var_Schlecht_Rand[1][1] = 1;
  S->var_maxEbeneRand[1][1][1] = 1;
  S->var_V_rel_sd[1][1][1][1] = 1;
  S->cx2 = 0;
  uErgebnis::ErgebnisBetonkantenbruch(1, 1, 5, sheet);
  EXPECT_NE(sheet.findText(L(259) + " " + L(260) + " c'1 (x+)"), nullptr);
  sheet.clear();
  S->var_Schlecht_Rand[1][1] = 0;
  EXPECT_EQ(uErgebnis::ErgebnisBetonkantenbruch(1, 1, 5, sheet), 45);
  EXPECT_NE(sheet.findText(L(259)), nullptr);
  EXPECT_EQ(at(L(328)).y, 25);
}

}  // namespace
}  // namespace qev::test
