// The masonry sheets of one check pair each, on the images of their category panels: the
// joint factor, the group panel and the push-out panel shown exactly when their check applies.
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

class MasonrySheets : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator(',');
    S->aufloesung = 100;
    S->CM_MW = true;
    S->varCalcMeth = 3;
    S->gamma_lasten = 1.0;
    // Breakout: stored NRk,b 3.00 with alpha_j 0.75 shows 3.00 / 0.75 = 4.00; gamma_Mm 2.5.
    S->var_NhSd[1][1] = 0.5;
    S->var_NRkb1[1][1] = 3.0;
    S->var_alphajN[1][1] = 0.75;
    S->var_gammaMm[1][1] = 2.5;
    S->var_NRdb1[1][1] = 1.2;
    S->var_StatusNRkb1[1][1] = 0.9996;  // rounds to 1.000: green 100.0 %
  }
  const SheetOp& at(const SheetCanvas& c, const std::string& t) {
    const auto* op = c.findText(t);
    EXPECT_NE(op, nullptr) << t;
    static const SheetOp none{};
    return op ? *op : none;
  }
  uErgebnis::ResultsWindow w;
};

TEST_F(MasonrySheets, BreakoutShowsTheJointFactorBesideTheResistance) {
  S->gamma_lasten = 1.4;
  uErgebnis::setAusbruchMW(w, 1, 1);
  const auto& c = w.img("imgAusbruchMW1");
  EXPECT_EQ(w.ctl("cp_AusbruchMWEinzel").text, L(853) + " (" + L(869) + ")");
  EXPECT_EQ(at(c, "0,36").x, 10);  // the action 0.5 / 1.4 = 0.357 while admissible loads are shown
  EXPECT_EQ(at(c, "0,36").y, 25);
  EXPECT_EQ(at(c, "4,00").x, 70);
  EXPECT_EQ(at(c, "·").x, 120);
  EXPECT_EQ(at(c, "0,75").x, 140);
  EXPECT_EQ(at(c, "/").x, 190);
  EXPECT_EQ(at(c, "2,50").x, 210);
  EXPECT_EQ(at(c, "=").x, 260);
  EXPECT_EQ(at(c, "0,86").x, 280);  // 1.2 / 1.4 = 0.857 while admissible loads are shown
  EXPECT_EQ(at(c, "100,0%").font.color, present::clGreen);
  EXPECT_NE(c.findText("Sd"), nullptr);
  EXPECT_FALSE(w.ctl("cp_AusbruchMWGruppe").visible);
}

TEST_F(MasonrySheets, AnyGroupResistanceOtherThanZeroShowsTheGroupPanel) {
  S->var_NgSd[1][1] = 0.9;
  S->var_NRkb2[1][1] = 0.001;
  S->var_StatusNRkb2[1][1] = 1.0006;  // 1.001: red 100.1 %
  uErgebnis::setAusbruchMW(w, 1, 1);
  EXPECT_TRUE(w.ctl("cp_AusbruchMWGruppe").visible);
  EXPECT_EQ(w.ctl("cp_AusbruchMWGruppe").text, L(853) + " (" + L(870) + ")");
  const auto& g = w.img("imgAusbruchMW2");
  EXPECT_EQ(at(g, "0,90").x, 10);
  EXPECT_EQ(at(g, "100,1%").font.color, present::clRed);
}

TEST_F(MasonrySheets, PullOutOfAUnitHasFourCells) {
  S->var_NpbSd[1][1] = 0.6;
  S->var_NRkpb[1][1] = 5;
  S->var_NRdpb[1][1] = 2;
  S->var_StatusNRkpb[1][1] = 0.3;  // 0.6 / 2
  uErgebnis::setHerausziehenStein(w, 1, 1);
  const auto& c = w.img("imgHerausziehenStein");
  EXPECT_EQ(w.ctl("cp_HerausziehenStein").text, L(854));
  EXPECT_EQ(at(c, "5,00").x, 70);
  EXPECT_EQ(at(c, "/").x, 120);
  EXPECT_EQ(at(c, "2,50").x, 140);
  EXPECT_EQ(at(c, "2,00").x, 210);
  EXPECT_NE(c.findText("30,0%"), nullptr);
  EXPECT_EQ(c.findText("·"), nullptr);
}

struct PushOutCase {
  double u;
  bool shown;
};
class PushOut : public MasonrySheets, public ::testing::WithParamInterface<PushOutCase> {};

TEST_P(PushOut, PanelShowsOnlyWhenTheUtilisationIsAboveZeroAtEightDecimals) {
  S->var_StatusVRkpb[1][1] = GetParam().u;
  w.ctl("cp_HinausschiebenStein").visible = !GetParam().shown;
  uErgebnis::setHinausschiebenStein(w, 1, 1);
  EXPECT_EQ(w.ctl("cp_HinausschiebenStein").visible, GetParam().shown);
  EXPECT_EQ(w.img("imgHinausschiebenStein").empty(), !GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, PushOut,
                         ::testing::Values(PushOutCase{0.000000004, false}, PushOutCase{0.00000001, true},
                                           PushOutCase{0.2, true}));

}  // namespace
}  // namespace qev::test
