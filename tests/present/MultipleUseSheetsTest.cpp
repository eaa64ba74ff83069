// The multiple-use sheets on their recorded drawing: the fixing-point rule by the group load,
// the fire suffix only, the stand-off mark, and the factor row of the annex calculation.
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

class MultipleUseSheets : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator(',');
    S->aufloesung = 100;
    S->varCalcMeth = 0;
    S->gamma_lasten = 1.4;  // not applied to these sheets
  }
  // Concrete failure of the fixing point: 1.2 kN on the group, 0.8 kN on the most loaded
  // point, against 6 kN / 1.5 = 4 kN; 1.2 / 4 = 0.30, shown 30.0 %.
  void fixingPoint(int Art) {
    S->alphaH[1][Art] = 1.0;
    S->var_Fgsd[1][Art] = 1.2;
    S->var_Fhsd[1][Art] = 0.8;
    S->var_statusFgSd[1][Art] = 1.2 / 2.0;
    S->var_NRkc[1][Art] = 6;
    S->var_gammaMcz[1][Art] = 1.5;
    S->var_NRdc[1][Art] = 4;
    S->var_StatusNRkc[1][Art] = 0.3;
    S->var_FactMF[1][Art] = 0.25;
    S->var_N0Rkc[1][Art] = 24;
    S->var_PsiCc[1][Art] = 1.1;
    S->var_AcN[1][Art] = S->var_A0cN[1][Art] = 40000;
  }
  const SheetOp& at(const std::string& t) {
    const auto* op = sheet.findText(t);
    EXPECT_NE(op, nullptr) << t;
    static const SheetOp none{};
    return op ? *op : none;
  }
  SheetCanvas sheet{604, 407};
};

struct LoadCase {
  double Fgsd;
  const char *digit, *limit;
};
class FixingPoints : public MultipleUseSheets, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(FixingPoints, GroupLoadAboveTwoKilonewtonsAsksForFourPoints) {
  fixingPoint(1);
  S->var_Fgsd[1][1] = GetParam().Fgsd;
  EXPECT_EQ(uErgebnis::ErgebnisMehrfachMaxLast(1, 1, 77, sheet), 85);
  EXPECT_EQ(at(L(754)).y, 5);
  EXPECT_NE(sheet.findText(std::string("d,max (n1>=") + GetParam().digit + ")"), nullptr);
  EXPECT_EQ(at(std::string(GetParam().limit) + " kN").x, 70);
  EXPECT_EQ(at(std::string(GetParam().limit) + " kN").y, 45);
  EXPECT_EQ(at("60,0%").y, 45);  // 1.2 / 2.0
}

INSTANTIATE_TEST_SUITE_P(Cases, FixingPoints, ::testing::Values(LoadCase{2.0, "3", "2,0"}, LoadCase{2.01, "4", "3,0"}));

// The limit is a number of the line like the load beside it: with the point as the locale's
// separator it reads "3.0 kN" after "2.40", not "3,0 kN".
TEST_F(MultipleUseSheets, TheLimitTakesTheLocaleSeparatorOfTheLoadBesideIt) {
  SetDecimalSeparator('.');
  fixingPoint(1);
  S->var_Fgsd[1][1] = 2.4;
  S->var_statusFgSd[1][1] = 2.4 / 3.0;
  uErgebnis::ErgebnisMehrfachMaxLast(1, 1, 5, sheet);
  EXPECT_EQ(at("2.40").y, 45);
  EXPECT_EQ(at("3.0 kN").x, 70);
  EXPECT_EQ(sheet.findText("3,0 kN"), nullptr);
  EXPECT_EQ(at("80.0%").y, 45);  // 2.4 / 3.0
}

// Without load the two checks still print their numbers and per cents (0 of 2.0 kN, 0 of the
// design resistance): only a refused check puts its sentence in their place.
TEST_F(MultipleUseSheets, ZeroLoadPrintsItsValuesNotTheNoProofSentence) {
  fixingPoint(1);
  S->var_Fgsd[1][1] = S->var_Fhsd[1][1] = 0;
  S->var_statusFgSd[1][1] = S->var_StatusNRkc[1][1] = 0;
  uErgebnis::ErgebnisMehrfachMaxLast(1, 1, 5, sheet);
  uErgebnis::ErgebnisMehrfach(1, 1, 85, sheet);
  EXPECT_EQ(sheet.findText(L(328)), nullptr);
  EXPECT_EQ(at("2,0 kN").y, 45);
  EXPECT_EQ(at("4,00").y, 125);
  int zeroPerCents = 0;
  for (const auto& op : sheet.ops())
    if (op.text == "0,0%") {
      EXPECT_EQ(op.x, 500);
      EXPECT_EQ(op.font.color, present::clGreen);
      ++zeroPerCents;
    }
  EXPECT_EQ(zeroPerCents, 2);
  sheet.clear();
  S->var_StatusNRkc[1][1] = -1;  // refused: its sentence, no numbers
  uErgebnis::ErgebnisMehrfach(1, 1, 85, sheet);
  EXPECT_NE(sheet.findText(L(347)), nullptr);
  EXPECT_EQ(sheet.findText("4,00"), nullptr);
}

TEST_F(MultipleUseSheets, ConcreteFailureShowsTheGroupLoadAndNoFactorsWithoutTheAnnex) {
  fixingPoint(1);
  EXPECT_EQ(uErgebnis::ErgebnisMehrfach(1, 1, 85, sheet), 145);
  EXPECT_EQ(at(L(255)).y, 85);
  EXPECT_EQ(at("1,20").y, 125);
  EXPECT_EQ(at("4,00").x, 210);  // as stored, not divided by 1.4
  EXPECT_EQ(at("30,0%").y, 125);
  EXPECT_EQ(sheet.findText("1/n"), nullptr);
  for (const auto& op : sheet.ops()) EXPECT_NE(op.kind, SheetOp::Kind::Line);
}

TEST_F(MultipleUseSheets, AnnexShowsTheMostLoadedPointAndTheFactorsWithAlphaH) {
  S->CM_B = true;
  fixingPoint(1);
  S->alphaH[1][1] = 0.85;
  EXPECT_EQ(uErgebnis::ErgebnisMehrfach(1, 1, 85, sheet), 185);
  EXPECT_EQ(at("0,80").x, 10);  // F^h: the most loaded fixing point
  EXPECT_EQ(sheet.findText("1,20"), nullptr);
  EXPECT_NE(sheet.findText("Rk,h"), nullptr);
  EXPECT_NE(sheet.findText("Rd,h"), nullptr);
  EXPECT_NE(sheet.findText("M"), nullptr);  // no stand-off mark on the factor
  EXPECT_EQ(at("0,25").x, 10);
  EXPECT_EQ(at("0,25").y, 165);
  EXPECT_EQ(at("24,00").x, 60);
  EXPECT_EQ(at("1,10").x, 110);
  EXPECT_EQ(at("0,85").x, 310);
}

TEST_F(MultipleUseSheets, OnlyTheFireKindsAddTheirSuffix) {
  fixingPoint(8);
  uErgebnis::ErgebnisMehrfachMaxLast(1, 8, 5, sheet);
  uErgebnis::ErgebnisMehrfach(1, 8, 85, sheet);
  EXPECT_NE(sheet.findText("Ed,fi"), nullptr);
  EXPECT_NE(sheet.findText("d,max,fi (n1>=3)"), nullptr);
  EXPECT_NE(sheet.findText("M,fi"), nullptr);
  sheet.clear();
  fixingPoint(5);
  uErgebnis::ErgebnisMehrfach(1, 5, 85, sheet);
  EXPECT_NE(sheet.findText("Ed"), nullptr);
  EXPECT_EQ(sheet.findTextContaining(",eq"), nullptr);
}

TEST_F(MultipleUseSheets, DispatcherDrawsTheThreeSheetsOnTheMultipleUseImageOnly) {
  S->checkMehrfach = true;
  fixingPoint(1);
  S->var_NhSd[1][1] = 1;
  uErgebnis::ResultsWindow w;
  w.zeigeErgebnis(1, 1);
  const auto& c = w.img("img_mehrfach");
  EXPECT_NE(c.findText(L(754)), nullptr);
  ASSERT_NE(c.findText(L(255)), nullptr);
  EXPECT_EQ(c.findText(L(255))->y, 85);
  EXPECT_TRUE(w.img("img_zug").empty());
  EXPECT_TRUE(w.img("img_quer").empty());
}

}  // namespace
}  // namespace qev::test
