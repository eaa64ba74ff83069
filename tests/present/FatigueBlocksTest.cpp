// The fatigue utilisation blocks on their recorded drawing: every number is the stored one at
// its column, the cycle-class mark, the lower-load variant, the rows of the edge block and the
// refused concrete checks in shear.
#include "calc/Shear.h"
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

class FatigueBlocks : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator(',');
    S->aufloesung = 100;
    S->nZyklen = 6;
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
  // The x of the first text t on row y (-1 when none).
  int xOn(const std::string& t, int y) {
    for (const auto& op : sheet.ops())
      if (op.text == t && op.y == y) return op.x;
    return -1;
  }
  bool onRow(const std::string& t, int x, int y) {
    for (const auto& op : sheet.ops())
      if (op.text == t && op.x == x && op.y == y) return true;
    return false;
  }
  SheetCanvas sheet{604, 730};
};

// The steel tension block of a design whose check used class 5 while class 6 was entered.
void steelTension(DesignState& s) {
  s.var_maxDuebNrN[1][3] = 3;
  // beta = dN / (psi * dNRd) = 6.00 / (1.20 * 10.00) = 0.50
  s.var_StatusNRks[1][3] = 0.5;
  s.var_dNhEd[1][3] = 6;
  s.gammadFN[1] = 1.2;
  s.var_NRds[1][3] = 10;
  s.var_nZyklen_s[1] = 5;
  s.dNRks0n[1][5] = 18;
  s.gammaM_Nsfatn[1][5] = 1.35;
  s.dNRks0n[1][0] = 30;
  s.gammaM_Nsfatn[1][0] = 1.5;
  s.var_NhElod[1][3] = 2;
}

TEST_F(FatigueBlocks, SteelTensionShowsTheStoredValuesAndMarksAnotherCycleClass) {
  steelTension(*S);
  EXPECT_EQ(uErgebnis::AuslastungStahlZug(1, 3, 100, sheet), 200);
  EXPECT_EQ(at(L(62) + " - " + L(73) + "  ").x, 5);
  EXPECT_TRUE(at(L(62) + " - " + L(73) + "  ").font.bold);
  EXPECT_EQ(xOn("0,50", 140), 25);
  EXPECT_EQ(xOn("6,00", 140), 125);
  EXPECT_EQ(xOn("( 1,20", 140), 195);
  EXPECT_EQ(xOn("10,00 )", 140), 240);
  EXPECT_NE(sheet.findText("Rd,s,E,n"), nullptr);
  EXPECT_NE(sheet.findText("3"), nullptr);  // the governing anchor as superscript
  EXPECT_NE(sheet.findText("Rk,s,0,n'"), nullptr);
  EXPECT_NE(sheet.findText("Ms,N,fat,n'"), nullptr);
  EXPECT_EQ(xOn("18,00", 180), 25);  // class 5, not the entered 6
  EXPECT_EQ(xOn("1,35", 180), 85);
  EXPECT_EQ(xOn("2,00", 180), 145);
  EXPECT_EQ(xOn("30,00", 180), 205);
  EXPECT_EQ(xOn("1,50", 180), 265);
  EXPECT_EQ(sheet.findText(L(937)), nullptr);

  sheet.clear();
  S->var_nZyklen_s[1] = 6;
  S->dNRks0n[1][6] = 17;
  uErgebnis::AuslastungStahlZug(1, 3, 100, sheet);
  EXPECT_EQ(sheet.findText("Rk,s,0,n'"), nullptr);
  EXPECT_NE(sheet.findText("Rk,s,0,n"), nullptr);
  EXPECT_EQ(xOn("17,00", 180), 25);
}

TEST_F(FatigueBlocks, NegativeSteelUtilisationShowsInfinityAndTheLowerLoad) {
  steelTension(*S);
  S->var_StatusNRks[1][3] = -1;
  EXPECT_EQ(uErgebnis::AuslastungStahlZug(1, 3, 100, sheet), 200);
  EXPECT_EQ(xOn("∞", 140), 25);
  EXPECT_NE(sheet.findText("Elod,s"), nullptr);
  EXPECT_EQ(xOn("2,00", 180), 25);
  EXPECT_EQ(xOn("20,00", 180), 85);  // N_Rd = 30.00 / 1.50 = 20.00
  EXPECT_EQ(at(L(937)).x, 145);
  EXPECT_EQ(at(L(937)).font.color, present::clRed);
  EXPECT_EQ(sheet.findText("Rk,s,0,n'"), nullptr);
  uErgebnis::p_TextOut(sheet, 5, 300, 0, 9, 400, "next");
  EXPECT_EQ(at("next").font.color, present::clBlack);
}

TEST_F(FatigueBlocks, SteelShearShowsTheReversalColumnsOnlyUnderANegativeLowerLoad) {
  struct Case {
    double lowerShear;
    bool reversal;
  };
  for (const Case c : {Case{-1.5, true}, Case{0, false}, Case{0.5, false}}) {
    sheet.clear();
    S->var_maxDuebNrV[1][3] = 2;
    S->var_StatusVRks[1][3] = 0.3;
    S->var_dVhEd[1][3] = 4;
    S->gammadFV[1] = 1;
    S->var_VRds[1][3] = 13.33;
    S->dVRks0n[1][6] = 16;
    S->var_VhElod[1][3] = c.lowerShear;
    S->dVfix[1][0] = 7.25;
    S->dDelta[1][0] = 0.4;
    EXPECT_EQ(uErgebnis::AuslastungStahlQuerzug(1, 3, 10, sheet), 110);
    EXPECT_EQ(xOn("16,00", 90), 25) << c.lowerShear;  // the entered class 6
    EXPECT_EQ(xOn("13,33 )", 50), 240);
    EXPECT_EQ(sheet.findText("fix") != nullptr, c.reversal) << c.lowerShear;
    EXPECT_EQ(xOn("7,25", 90), c.reversal ? 315 : -1);
    EXPECT_EQ(xOn("0,40", 90), c.reversal ? 365 : -1);
  }
}

// The steel shear check's own record of a reversal: one anchor from -1 to 3 kN along x (the
// range 4 kN from -1 kN). The check uses no curve of load reversal, so its five parameters
// show a dash where the sheet draws them, never 0,00.
TEST_F(FatigueBlocks, SteelShearOfAReversalDashesTheCurveParametersTheCheckDoesNotUse) {
  S->dub_pic = 0;
  S->FEdmin[2] = -1;
  S->FEdmax[2] = 3;
  const double vx[] = {0, -1, 3, 0};
  for (int lf = 1; lf <= 3; ++lf) S->var_DuebeldQi[1][lf][1][1] = vx[lf];
  uCalcQuerzug::setDynaSteelShearRange(1, 3);
  ASSERT_NEAR(S->var_VhElod[1][3], -1, 1e-12);
  S->var_StatusVRks[1][3] = 0.3;
  EXPECT_EQ(uErgebnis::AuslastungStahlQuerzug(1, 3, 10, sheet), 110);
  EXPECT_EQ(xOn("-1,00", 90), 145);
  for (int x : {315, 365, 415, 465, 515}) EXPECT_TRUE(onRow("\xE2\x80\x93", x, 90)) << x;
}

// Cone: 20.00 x 0.80 = 16.00 at the class used, psi_A = 90000 / 40000 = 2.25.
void cone(DesignState& s) {
  s.var_StatusNRkc[1][3] = 0.4;
  s.var_NgSd[1][3] = 8;
  s.var_NRkc[1][3] = 30;
  s.var_gammaMcz[1][3] = 1.5;
  s.var_NRdc[1][3] = 20;
  s.var_nZyklen_c[1] = 6;
  s.nfatN[1][6] = 0.8;
  s.var_NgElod[1][3] = 1.25;
  s.var_N0Rkc[1][3] = 44.1;
  s.var_AcN[1][3] = 90000;
  s.var_A0cN[1][3] = 40000;
  s.var_Psi_sNc[1][3] = 1;
  s.var_Psi_reN[1][3] = 1;
  s.var_Psi_ecN[1][3] = 0.9;
}

TEST_F(FatigueBlocks, ConeDetailsShowTheReducedResistanceAndTheFactors) {
  cone(*S);
  EXPECT_EQ(uErgebnis::AuslastungBetonausbruch(1, 3, 5, sheet), 105);
  EXPECT_EQ(xOn("0,40", 45), 25);
  EXPECT_EQ(xOn("8,00", 45), 125);
  EXPECT_EQ(xOn("20,00", 45), 195);  // 30.00 / 1.50
  EXPECT_EQ(xOn("16,00", 85), 25);
  EXPECT_EQ(sheet.findText("Rd,c,0,n'"), nullptr);
  EXPECT_EQ(xOn("1,25", 85), 85);
  EXPECT_EQ(xOn("20,00", 85), 135);
  EXPECT_EQ(xOn("44,10", 85), 185);
  EXPECT_EQ(at("44,10").font.pointSize, at("2,25").font.pointSize);
  EXPECT_EQ(xOn("2,25", 85), 235);
  EXPECT_EQ(xOn("0,90", 85), 385);
  EXPECT_EQ(xOn("1,50", 85), 435);
  EXPECT_NE(sheet.findText("Mc "), nullptr);
}

TEST_F(FatigueBlocks, SplittingWithoutCheckSaysNoProofAndNegativeShowsZeroResistance) {
  EXPECT_EQ(uErgebnis::AuslastungSpalten(1, 3, 5, sheet), 45);
  EXPECT_EQ(xOn(L(328), 25), 175);
  EXPECT_EQ(xOn("0", 25), 125);

  sheet.clear();
  cone(*S);
  S->var_StatusNRkc[1][3] = -1;
  S->var_StatusNRksp[1][3] = -1;
  S->var_NRksp[1][3] = 27;
  S->var_gammaMspz[1][3] = 1.5;
  S->var_NRdsp[1][3] = 18;
  EXPECT_EQ(uErgebnis::AuslastungSpalten(1, 3, 5, sheet), 105);
  EXPECT_EQ(xOn("0,00", 45), 195);
  EXPECT_EQ(xOn("18,00", 85), 85);
  EXPECT_EQ(at(L(937)).font.color, present::clRed);
  sheet.clear();
  uErgebnis::AuslastungBetonausbruch(1, 3, 5, sheet);
  EXPECT_EQ(xOn("20,00", 45), 195);  // the cone keeps N_Rk,c / gamma_Mc
}

// Edge side c+ at edge 3 ("cx1"), direction 1: rows 1 and 3 loaded, row 3 governing.
void edgeRows(DesignState& s) {
  s.SchlechtStatusdVRkc[1] = 0.3;
  s.var_Schlecht_Rand[1][3] = 3;
  s.var_massgRichtg[1][3][3] = 1;
  s.var_maxEbeneRandCplus[1][3][3][1] = 3;
  s.var_V_cplus_sd[1][3][3][1][1] = 1;
  s.var_VRdcplus[1][3][3][1][1] = 5;
  s.var_V_cplus_sd[1][3][3][3][1] = 3;
  s.var_VRdcplus[1][3][3][3][1] = 12;
  s.var_VRkcplus[1][3][3][3][1] = 21.6;
  s.var_StatusVRkCplus[1][3][3][1] = 0.25;
  s.var_gammaMcq[1][3] = 1.8;
  s.nfatV[1][6] = 0.625;
}

TEST_F(FatigueBlocks, EdgeBlockDrawsOneLinePerLoadedRowWithTheGoverningRowBold) {
  edgeRows(*S);
  // typ 1: y0 = 100 + 20; two rows drawn: 120 + 80 + 2 * 16 = 232
  EXPECT_EQ(uErgebnis::AuslastungBetonkantenbruch(1, 3, 1, 100, sheet), 232);
  EXPECT_NE(sheet.findText(L(62) + " - " + L(82) + "   - " + L(260) + " cx1"), nullptr);
  EXPECT_NE(sheet.findText("V,c+"), nullptr);
  EXPECT_EQ(xOn("0,25", 140), 25);
  EXPECT_EQ(xOn("3,00", 140), 125);
  EXPECT_EQ(xOn("12,00", 140), 195);
  // row 1: 1.00 / 5.00 = 0.20; row 3: 3.00 / 12.00 = 0.25
  EXPECT_EQ(xOn("0,20", 180), 25);
  for (const auto& op : sheet.ops()) {
    if (op.y == 180) {
      EXPECT_FALSE(op.font.bold) << op.text;
    }
    if (op.y == 196) {
      EXPECT_TRUE(op.font.bold) << op.text;
    }
  }
  EXPECT_EQ(xOn("0,25", 196), 25);
  EXPECT_EQ(xOn("21,60", 196), 205);
  EXPECT_EQ(xOn("0,625", 196), 145);
  EXPECT_EQ(xOn("1,80", 196), 265);
  EXPECT_TRUE(onRow("0,00", 325, 180));
  EXPECT_TRUE(onRow("0,00", 325, 196));

  // typ 2 writes no title and starts at zeile; the minus side has no action on its row.
  sheet.clear();
  S->var_maxEbeneRandCminus[1][3][3][1] = 2;
  EXPECT_EQ(uErgebnis::AuslastungBetonkantenbruch(1, 3, 2, 300, sheet), 320);
  EXPECT_EQ(xOn(L(328), 300), 175);
  EXPECT_NE(sheet.findText("V,c-"), nullptr);
  EXPECT_EQ(sheet.findTextContaining(L(82)), nullptr);
}

TEST_F(FatigueBlocks, PryoutReadsEdgeZeroWithItsTitleOrTheGoverningEdgeWithout) {
  S->SchlechtStatusdVRkc[1] = 0.2;
  S->var_Schlecht_Rand[1][3] = 2;
  S->var_pryoutMom[1][3][2] = 1;
  S->var_VmSdDyn[1][3][0][0] = 2;
  S->var_StatusVRkcpDyn[1][3][0][0] = 0.1;
  S->var_VrdcpDyn[1][3][0][0] = 20;
  S->var_VmSdDyn[1][3][2][1] = 5;
  S->var_StatusVRkcpDyn[1][3][2][1] = 0.5;
  S->var_VrdcpDyn[1][3][2][1] = 10;
  S->var_VRkcpDyn[1][3][2][1] = 15;
  S->gammaMcpq[1] = 1.5;
  S->var_VgElodcp[1][3][2] = 0.75;
  EXPECT_EQ(uErgebnis::AuslastungBetonkantenbruchRueckwaertig(1, 3, 1, 5, sheet), 105);
  EXPECT_EQ(at(L(62) + " - " + L(81)).y, 5);
  EXPECT_EQ(xOn("2,00", 45), 125);
  EXPECT_EQ(xOn("20,00", 45), 195);
  sheet.clear();
  EXPECT_EQ(uErgebnis::AuslastungBetonkantenbruchRueckwaertig(1, 3, 2, 5, sheet), 85);
  EXPECT_EQ(sheet.findTextContaining(L(81)), nullptr);
  EXPECT_EQ(xOn("0,50", 25), 25);
  EXPECT_EQ(xOn("5,00", 25), 125);
  EXPECT_EQ(xOn("15,00", 65), 85);
  EXPECT_EQ(xOn("0,75", 65), 195);

  // Negative: infinity and the lower load against 15.00 / 1.50 = 10.00 in the details.
  sheet.clear();
  S->var_StatusVRkcpDyn[1][3][2][1] = -1;
  uErgebnis::AuslastungBetonkantenbruchRueckwaertig(1, 3, 2, 5, sheet);
  EXPECT_EQ(xOn("∞", 25), 25);
  EXPECT_EQ(xOn("0,75", 65), 25);
  EXPECT_EQ(xOn("10,00", 65), 85);
  EXPECT_EQ(at(L(937)).font.color, present::clRed);

  // Neither fatigue nor static pry-out action.
  sheet.clear();
  S->var_VmSdDyn[1][3][0][0] = 0;
  S->var_VmSd[1][3] = 0;
  EXPECT_EQ(uErgebnis::AuslastungBetonkantenbruchRueckwaertig(1, 3, 1, 5, sheet), 45);
  EXPECT_EQ(xOn(L(328), 25), 175);
}

TEST_F(FatigueBlocks, RefusedShearChecksSayNoProofPossibleInRed) {
  S->SchlechtStatusdVRkc[1] = -1;
  EXPECT_EQ(uErgebnis::AuslastungBetonkantenbruch(1, 3, 1, 5, sheet), 45);
  EXPECT_EQ(uErgebnis::AuslastungBetonkantenbruchRueckwaertig(1, 3, 2, 45, sheet), 65);
  const auto refused = all(L(347));
  ASSERT_EQ(refused.size(), 2u);
  for (const auto* op : refused) EXPECT_EQ(op->font.color, present::clRed);
  EXPECT_EQ(sheet.findText(L(328)), nullptr);
  EXPECT_EQ(sheet.findText("0,00"), nullptr);
}

}  // namespace
}  // namespace qev::test
