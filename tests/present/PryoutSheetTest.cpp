// The pry-out sheet on its recorded drawing: who governs, the nuclear-plant factor, the bond
// and concrete variants of the detail columns, and the stand-off mark.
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

// A test fills the state with pryout(), overrides single fields, draws the sheet and looks up the
// recorded texts. The x of a text tells its column, so a right value in the wrong place fails too.
// Overrides of fields that pryout() sets must come after it.
class PryoutSheet : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator(',');
    // The pixel positions expected in the tests hold for this resolution.
    S->aufloesung = 100;
    S->gamma_lasten = 1.0;
    S->varCalcMeth = 0;
  }
  // 3 kN against VRk,cp 6 kN and gamma 1.5: VRd,cp = 6 / 1.5 = 4 kN; 3 / 4 = 0.75, 75.0 %.
  void pryout(int Art) {
    S->alphaH[1][Art] = 1.0;
    S->var_VmSd[1][Art] = 3;
    S->var_VRkcp[1][Art] = 6;
    S->var_gammaMcpq[1][Art] = 1.5;
    // The utilisation is stored by hand to match 3 / 4; changing the action or the resistance
    // above means changing it too.
    S->var_StatusVRkp[1][Art] = 0.75;
    S->var_VDubGruppe[1][Art] = true;
    S->var_VN0Rkc[1][Art] = 22;
    // Equal areas give a ratio of 1.00; the bond test uses unequal ones to make its ratio
    // recognisable.
    S->var_VAcN[1][Art] = 90000;
    S->var_VA0cN[1][Art] = 90000;
    S->var_VPsi_sNc[1][Art] = 0.8;
    S->var_VPsi_reN[1][Art] = 0.95;
    S->var_VPsi_ecN[1][Art] = 0.85;
    S->k_Lastab[1] = 2;
  }
  // A missing text fails the test but does not stop it: the caller gets an empty operation instead
  // of a null pointer. It is static because a reference to it is returned.
  const SheetOp& at(const std::string& t) {
    const auto* op = sheet.findText(t);
    EXPECT_NE(op, nullptr) << t;
    static const SheetOp none{};
    return op ? *op : none;
  }
  SheetCanvas sheet{604, 407};
};

TEST_F(PryoutSheet, AdmissibleLoadsDivideActionAndResistanceNotTheUtilisation) {
  pryout(1);
  S->gamma_lasten = 1.4;
  uErgebnis::ErgebnisPryout(1, 1, 5, sheet);
  EXPECT_EQ(at("2,14").x, 10);    // 3 / 1.4 = 2.1429
  EXPECT_EQ(at("6,00").x, 70);    // VRk,cp as stored
  EXPECT_EQ(at("2,86").x, 210);   // 4 / 1.4 = 2.8571
  EXPECT_EQ(at("75,0%").x, 500);  // 2.1429 / 2.8571 = 0.75, as designed
}

TEST_F(PryoutSheet, ConcretePartUnderTheNewerCodeShowsPsiMNAndK8) {
  pryout(1);
  EXPECT_EQ(uErgebnis::ErgebnisPryout(1, 1, 5, sheet), 110);
  EXPECT_NE(sheet.findText(uSprache::getText(258)), nullptr);
  EXPECT_NE(sheet.findText("g"), nullptr);  // the group governs: V^g
  EXPECT_EQ(at("3,00").x, 10);
  EXPECT_EQ(at("6,00").x, 70);
  EXPECT_EQ(at("4,00").x, 210);
  EXPECT_EQ(at("75,0%").x, 500);
  // N0 22 (no psi_c), A-ratio 1.00, psi_s 0.80, psi_re 0.95, psi_ec 0.85, psi_M,N 1.00, k8 2.0.
  EXPECT_EQ(at("22,00").x, 10);
  EXPECT_EQ(at("0,80").x, 110);
  EXPECT_EQ(at("0,85").x, 210);
  EXPECT_NE(sheet.findText("M,N"), nullptr);
  EXPECT_EQ(at("2,0").x, 310);
  // The 8 is recorded as a text of its own, to the right of the value 2,0 at 310.
  EXPECT_EQ(at("8").x > 310, true);
}

TEST_F(PryoutSheet, OlderGuidelineHasNoPsiMNAndAPlainK) {
  S->varCalcMeth = 2;
  pryout(1);
  uErgebnis::ErgebnisPryout(1, 1, 5, sheet);
  EXPECT_EQ(sheet.findText("M,N"), nullptr);
  EXPECT_EQ(sheet.findText("8"), nullptr);
  // Without the psi_M,N column k moves 50 to the left, from 310 to 260.
  EXPECT_EQ(at("2,0").x, 260);
  EXPECT_NE(sheet.findText("Sd"), nullptr);
}

TEST_F(PryoutSheet, SingleAnchorGoverningCarriesItsNumber) {
  pryout(1);
  // Overrides the group set by pryout(); the number of the governing anchor then takes the place
  // of the "g".
  S->var_VDubGruppe[1][1] = false;
  S->var_VhDuebNr[1][1] = 2;
  uErgebnis::ErgebnisPryout(1, 1, 5, sheet);
  EXPECT_EQ(at("2").y, 25 - 4);  // raised above "Ed"
  EXPECT_EQ(sheet.findText("g"), nullptr);
}

TEST_F(PryoutSheet, NuclearPlantGuidelineWritesTheFactorInFront) {
  pryout(4);
  uErgebnis::ErgebnisPryout(1, 4, 5, sheet);
  // 6 / 0.75 = 8.00 behind "0,75·"; cell 7 from the stored 6: 6 / 1.5 = 4.00. Widened columns:
  // cell 3 at 10 + 45 + 20 = 75, cell 7 at 75 + 55 + 20 + 55 + 20 = 225.
  EXPECT_EQ(at("0,75·8,00").x, 75);
  EXPECT_EQ(at("4,00").x, 225);
  EXPECT_NE(sheet.findText("Rk,cp,A2/3"), nullptr);
}

TEST_F(PryoutSheet, BondPartShowsTheBondFactorsAndStandOffItsMarkAndAlphaH) {
  pryout(1);
  S->var_verbund[1][1] = true;
  // A value other than the 1.0 from pryout() adds ",h" to the indexes and a further column at 360.
  S->alphaH[1][1] = 0.75;
  // Differs from the 22 of the concrete part, so the text shows which of the two fields was read.
  S->var_VN0Rkp[1][1] = 31;
  S->var_VApN[1][1] = 50000;
  S->var_VA0pN[1][1] = 40000;  // 1.25
  S->var_VPsi_gNp[1][1] = 1.1;
  uErgebnis::ErgebnisPryout(1, 1, 5, sheet);
  EXPECT_NE(sheet.findText("Rk,cp,h"), nullptr);
  EXPECT_NE(sheet.findText("Rd,cp,h"), nullptr);
  EXPECT_EQ(at("31,00").x, 10);
  EXPECT_EQ(at("1,25").x, 60);
  EXPECT_EQ(at("1,10").x, 160);
  EXPECT_NE(sheet.findText("re,Np"), nullptr);
  EXPECT_EQ(at("2,0").x, 310);  // plain k
  EXPECT_EQ(sheet.findText("8"), nullptr);
  EXPECT_EQ(at("0,75").x, 360);  // alpha_h
}

}  // namespace
}  // namespace qev::test
