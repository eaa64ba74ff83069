// The steel sheets on their recorded drawings: the check pair's symbols, values and columns,
// the suffixes of method and kind, the stand-off mark, the lever-arm details and when each
// sheet is drawn at all.
#include "present/ResultButton.h"
#include "present/ResultsWindow.h"
#include "present/SheetPrimitives.h"
#include "present/Sheets.h"
#include "run/DesignRunFixture.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

using present::SheetCanvas;
std::string L(int n) { return uSprache::getText(n); }

class SteelSheets : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator(',');
    S->aufloesung = 100;
    S->gamma_lasten = 1.0;
  }
  // Steel tension of size 1: 12.5 kN on the most loaded anchor against NRk,s 29.0 kN and
  // gamma 1.5: NRd,s = 29.0 / 1.5 = 19.3333; 12.5 / 19.3333 = 0.6466, shown 64.7 %.
  void tension(int Art) {
    S->var_NhSd[1][Art] = 12.5;
    S->var_NRks[1][Art] = 29.0;
    S->var_gammaMsz[1][Art] = 1.5;
    S->var_NRds[1][Art] = 29.0 / 1.5;
    S->var_StatusNRks[1][Art] = 12.5 / (29.0 / 1.5);
  }
  // Shear with lever arm of size 1: 3.0 kN against VRk,s,M 6.4 kN, gamma 1.25: 5.12 kN;
  // 3.0 / 5.12 = 0.5859, shown 58.6 %.
  void leverArm(int Art) {
    tension(Art);
    S->var_Abstandsmontage[1][Art] = true;
    S->var_Vhsd[1][Art] = 3.0;
    S->var_VRks2[1][Art] = 6.4;
    S->var_gammaMsm[1][Art] = 1.25;
    S->var_VRds2[1][Art] = 5.12;
    S->var_StatusVRks2[1][Art] = 3.0 / 5.12;
    S->var_M0Rks[1][Art] = 30.4;
    S->var_MRks[1][Art] = 24.3;
    S->var_massDuebNrV2[1][Art] = 3;
    S->var_DuebelNi[1][Art][3] = 4.0;
    S->Hebelarm[1] = 27.25;
    S->AlphaM = 2;
  }
  const present::SheetOp& at(const SheetCanvas& c, const std::string& t) {
    const auto* op = c.findText(t);
    EXPECT_NE(op, nullptr) << t;
    static const present::SheetOp none{};
    return op ? *op : none;
  }
  uErgebnis::ResultsWindow w;
};

struct SuffixCase {
  int method, Art;
  const char *ec2, *kind;
  int widen;
};
class SteelTensionSuffix : public SteelSheets, public ::testing::WithParamInterface<SuffixCase> {};

TEST_P(SteelTensionSuffix, LabelsCarryMethodAndKindAndColumnsWiden) {
  const SuffixCase& c = GetParam();
  S->varCalcMeth = c.method;
  tension(c.Art);
  SheetCanvas sheet(604, 407);
  // Title at 5, check pair at 25 and 45, separator at 65: the next sheet starts at 70.
  EXPECT_EQ(uErgebnis::ErgebnisStahlZug(w, 1, c.Art, 5, sheet), 70);
  EXPECT_EQ(at(sheet, L(253)).y, 5);
  EXPECT_TRUE(at(sheet, L(253)).font.bold);
  const std::string k = c.kind;
  // Cells at 10, 10+40+v, +20, +50+v, +20, +50+v, +20.
  const int v = c.widen;
  EXPECT_EQ(at(sheet, "N").x, 10);
  EXPECT_EQ(at(sheet, std::string(c.ec2) + k).x, at(sheet, "h").x);  // stacked behind the N
  EXPECT_EQ(at(sheet, "≤").x, 50 + v);
  EXPECT_EQ(at(sheet, "Rk,s" + k).y, 25 + 7);
  EXPECT_EQ(at(sheet, "/").x, 120 + 2 * v);
  EXPECT_EQ(at(sheet, "γ ").x, 140 + 2 * v);
  EXPECT_EQ(at(sheet, "Ms" + k).y, 32);
  EXPECT_EQ(at(sheet, "=").x, 190 + 3 * v);
  EXPECT_EQ(at(sheet, "Rd,s" + k).y, 32);
  EXPECT_EQ(at(sheet, "12,50").x, 10);
  EXPECT_EQ(at(sheet, "12,50").y, 45);
  EXPECT_EQ(at(sheet, "29,00").x, 70 + v);
  EXPECT_EQ(at(sheet, "1,50").x, 140 + 2 * v);
  EXPECT_EQ(at(sheet, "19,33").x, 210 + 3 * v);
  const auto& u = at(sheet, "64,7%");
  EXPECT_EQ(u.x, 500);
  EXPECT_EQ(u.y, 45);
  EXPECT_EQ(u.font.color, present::clGreen);
  EXPECT_EQ(at(sheet, L(62) + ":").y, 25);
}

INSTANTIATE_TEST_SUITE_P(Cases, SteelTensionSuffix,
                         ::testing::Values(SuffixCase{0, 1, "Ed", "", 0}, SuffixCase{2, 1, "Sd", "", 0},
                                           SuffixCase{0, 4, "Ed", ",A2/3", 5}, SuffixCase{0, 5, "Ed", ",eq", 5},
                                           SuffixCase{2, 5, "Sd", ",seis", 5}, SuffixCase{1, 8, "Ed", ",fi", 0}));

TEST_F(SteelSheets, AdmissibleLoadsDivideActionAndDesignResistanceNotTheUtilisation) {
  tension(1);
  S->gamma_lasten = 1.4;
  SheetCanvas sheet(604, 407);
  uErgebnis::ErgebnisStahlZug(w, 1, 1, 5, sheet);
  // Action 12.5 / 1.4 = 8.9286, shown 8.93; NRd,s 19.3333 / 1.4 = 13.8095, shown 13.81;
  // 8.9286 / 13.8095 = 0.6466, the 64.7 % of the design; NRk,s and gamma as stored.
  EXPECT_EQ(at(sheet, "8,93").x, 10);
  EXPECT_EQ(at(sheet, "13,81").x, 10 + 40 + 20 + 50 + 20 + 50 + 20);
  EXPECT_EQ(sheet.findText("12,50"), nullptr);
  EXPECT_EQ(sheet.findText("19,33"), nullptr);
  EXPECT_NE(sheet.findText("29,00"), nullptr);
  EXPECT_NE(sheet.findText("1,50"), nullptr);
  EXPECT_NE(sheet.findText("64,7%"), nullptr);
}

TEST_F(SteelSheets, ShearWithoutLeverArmMarksTheStandOffBeforeTheKind) {
  S->alphaH[1][8] = 0.8;
  S->var_Vhsd[1][8] = 2.0;
  S->var_VRks[1][8] = 14.0;
  S->var_gammaMsq[1][8] = 1.25;
  S->var_VRds[1][8] = 11.2;
  S->var_StatusVRks[1][8] = 2.0 / 11.2;  // 0.1786, shown 17.9 %
  SheetCanvas sheet(604, 407);
  EXPECT_EQ(uErgebnis::ErgebnisStahlQuerzug(w, 1, 8, 5, sheet), 70);
  EXPECT_NE(sheet.findText(L(253) + " " + L(172)), nullptr);
  EXPECT_NE(sheet.findText("Rk,s,h,fi"), nullptr);
  EXPECT_NE(sheet.findText("Rd,s,h,fi"), nullptr);
  EXPECT_NE(sheet.findText("Ms,fi"), nullptr);  // the factor has no stand-off mark
  EXPECT_NE(sheet.findText("17,9%"), nullptr);
  S->alphaH[1][8] = 1.0;
  sheet.clear();
  uErgebnis::ErgebnisStahlQuerzug(w, 1, 8, 5, sheet);
  EXPECT_NE(sheet.findText("Rk,s,fi"), nullptr);
}

TEST_F(SteelSheets, LeverArmUnderTheNewerCodeNamesTheGoverningAnchor) {
  leverArm(1);
  SheetCanvas sheet(604, 407);
  // Title 5, pair 25/45, details 65/85, 25 + 80 = 105 for the separator: next at 110.
  EXPECT_EQ(uErgebnis::ErgebnisStahlQuerzugHebelarm(w, 1, 1, 5, sheet), 110);
  EXPECT_NE(sheet.findText(L(253) + " " + L(171)), nullptr);
  EXPECT_NE(sheet.findText("Rk,s,M"), nullptr);
  int threes = 0;
  bool overRk = false;
  for (const auto& op : sheet.ops()) {
    if (op.text != "3") continue;
    ++threes;
    overRk = overRk || op.x == at(sheet, "Rk,s,M").x;
  }
  EXPECT_EQ(threes, 3);  // the anchor number over cells 1, 3 and 7
  EXPECT_TRUE(overRk);
  EXPECT_NE(sheet.findText("58,6%"), nullptr);
  // 1 - 4.0 / 19.3333 = 1 - 0.2069 = 0.7931, shown 0.79; its anchor's tension, not NhSd.
  EXPECT_EQ(at(sheet, "0,79").x, 10);
  EXPECT_EQ(at(sheet, "0,79").y, 85);
  EXPECT_EQ(at(sheet, "1-β").y, 65);
  EXPECT_EQ(at(sheet, "30,40").x, 60);
  EXPECT_EQ(at(sheet, "24,30").x, 110);
  EXPECT_EQ(at(sheet, "27,3").x, 160);      // 27.25, one decimal, halves away from zero
  EXPECT_NE(sheet.findText("a"), nullptr);  // l with subscript a
  EXPECT_EQ(at(sheet, "2,00").x, 210);
  EXPECT_EQ(at(sheet, "α").x, 210);
}

TEST_F(SteelSheets, LeverArmUnderTheOlderGuidelineUsesTheMostLoadedAnchor) {
  S->varCalcMeth = 2;
  leverArm(1);
  SheetCanvas sheet(604, 407);
  uErgebnis::ErgebnisStahlQuerzugHebelarm(w, 1, 1, 5, sheet);
  EXPECT_NE(sheet.findText("Rk,s"), nullptr);
  EXPECT_EQ(sheet.findText("Rk,s,M"), nullptr);
  EXPECT_EQ(sheet.findText("3"), nullptr);
  // 1 - 12.5 / 19.3333 = 1 - 0.6466 = 0.3534, shown 0.35.
  EXPECT_NE(sheet.findText("0,35"), nullptr);
}

TEST_F(SteelSheets, LeverArmWithoutBendingResistanceSaysWhyInRed) {
  leverArm(1);
  S->var_MRks[1][1] = 0;
  S->var_StatusNRks[1][1] = 0.574;
  SheetCanvas sheet(604, 407);
  // Title 5, the sentence at 25, separator at 65.
  EXPECT_EQ(uErgebnis::ErgebnisStahlQuerzugHebelarm(w, 1, 1, 5, sheet), 70);
  // 0.574 x 100 = 57.4, no decimals: 57.
  const auto& why = at(sheet, "57% " + L(400) + " " + L(401));
  EXPECT_EQ(why.font.color, present::clRed);
  EXPECT_EQ(why.font.pointSize, 8);
  EXPECT_EQ(sheet.findText(L(62) + ":"), nullptr);
  S->checkMehrfach = true;
  sheet.clear();
  uErgebnis::ErgebnisStahlQuerzugHebelarm(w, 1, 1, 5, sheet);
  EXPECT_NE(sheet.findText(L(247) + " " + L(401)), nullptr);
}

TEST_F(SteelSheets, LeverArmIsDrawnOnlyForStandOffAndHidesItsPanelInMasonry) {
  SheetCanvas sheet(604, 407);
  EXPECT_EQ(uErgebnis::ErgebnisStahlQuerzugHebelarm(w, 1, 1, 75, sheet), 75);
  EXPECT_TRUE(sheet.empty());
  S->selUntergrund = 1;
  w.ctl("cp_StahlQuerzugHebel").visible = true;
  EXPECT_EQ(uErgebnis::ErgebnisStahlQuerzugHebelarm(w, 1, 1, 5, sheet), 0);
  EXPECT_FALSE(w.ctl("cp_StahlQuerzugHebel").visible);
}

TEST_F(SteelSheets, MasonryWritesTheTitleIntoThePanelAndStartsAtTheTop) {
  S->CM_MW = true;
  S->varCalcMeth = 3;
  tension(1);
  SheetCanvas sheet(598, 92);
  EXPECT_EQ(uErgebnis::ErgebnisStahlZug(w, 1, 1, 5, sheet), 5);
  EXPECT_EQ(w.ctl("cp_StahlZug").text, L(253));
  EXPECT_EQ(sheet.findText(L(253)), nullptr);
  EXPECT_EQ(at(sheet, "12,50").y, 25);  // no title row: the pair at 5 and 25
  EXPECT_NE(sheet.findText("Sd"), nullptr);
}

// On a real calculation: the lever-arm sheet appears exactly for a stand-off installation.
TEST_F(SteelSheets, DispatcherDrawsTheLeverArmSheetOnlyWhenItsCheckApplies) {
  loads(1, {10, 5, 0, 0, 0, 0});
  uQEV::btnBerechnungClick();
  w.FormShow();
  const int DNr = w.selectedSize();
  ASSERT_GE(DNr, 1);
  const std::string lever = L(253) + " " + L(171);
  w.PageControl1Change("tb1_standard");
  EXPECT_NE(w.img("img_quer").findText(L(253) + " " + L(172)), nullptr);
  EXPECT_NE(w.img("img_zug").findText(uErgebnis::RoundFormatfloat(Fixed4(S->var_NRks[DNr][1]), 2)), nullptr);
  EXPECT_EQ(w.img("img_quer").findText(lever), nullptr);
  leverArm(1);
  S->var_Abstandsmontage[DNr][1] = true;
  S->var_MRks[DNr][1] = 24.3;
  S->var_massDuebNrV2[DNr][1] = 1;
  w.zeigeErgebnis(DNr, 1);
  EXPECT_NE(w.img("img_quer").findText(lever), nullptr);
}

}  // namespace
}  // namespace qev::test
