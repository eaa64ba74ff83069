/*
 * Tests the logic behind an actions dialog without a window. Texts go into a Fields value,
 * WerteUmwandeln turns them into numbers and flags in the global state(), and the follow-up checks
 * judge that state and ask through message boxes whose answers the tests queue beforehand. A check
 * sees the last conversion, so an edited field has no effect on it until WerteUmwandeln runs
 * again. The field-exit handlers work on state() directly, and the remaining tests cover captions,
 * page layout and the copies that undo a failed conversion.
 */
#include <gtest/gtest.h>

#include "present/ActionsDialog.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/Resets.h"
#include "support/FakeServices.h"
#include "support/QevTest.h"

namespace qev {
namespace {

using namespace UEINWIRKUNG_neu;

// The rows must hold "0" because an empty text makes the conversion throw. TearDown sets the point
// again so that the decimal comma does not carry over into later tests of the same process.
struct ActionsCore : QevTest {
  void SetUp() override {
    uSprache::reloadLanguageTables();
    state().Sprache = 1;
    SetDecimalSeparator(',');
    uSteuerung::deleteEinwirkung();
    fakes.messages.expectBoxes = true;
    for (auto* row : {&f.loads, &f.seismic, &f.fire, &f.kkw, &f.staticMin, &f.staticMax, &f.cyclicMin, &f.cyclicMax})
      row->fill("0");
  }
  void TearDown() override { SetDecimalSeparator('.'); }
  // EXPECT_EQ does not end the test, so an empty list still needs something to return; the static
  // none outlives the call. The count covers the boxes since the last clear(), hence the clear()
  // calls before a second use.
  const test::Box& onlyBox() {
    EXPECT_EQ(fakes.messages.boxes.size(), 1u);
    static const test::Box none{BoxKind::Note, "", ""};
    return fakes.messages.boxes.empty() ? none : fakes.messages.boxes.back();
  }
  test::FakeServices fakes;
  Fields f;
};

// The inner index is the load component: 1 is N, 2 is Vx, 4 a moment, 6 torsion. Index 1 of the
// flag arrays is the static load case, which tb_loads turns on.
TEST_F(ActionsCore, RowFlagsFollowTheComponentsOfTheStaticLoads) {
  struct Case {
    int c;
    const char* text;
    bool tension, pressure, shear, design;
  } cases[] = {
      {1, "-10", true, true, false, true},   // a compressive N counts as tension as well
      {1, "10", true, false, false, true},   // tension only
      {2, "5", false, false, true, true},    // Vx: shear only
      {6, "2", false, false, true, true},    // torsion is shear
      {4, "1,5", true, true, false, true},   // a moment: tension and compression
      {1, "0", false, false, false, false},  // nothing to design
  };
  f.tb_loads = true;
  for (const Case& c : cases) {
    f.loads.fill("0");
    f.loads[c.c] = c.text;
    WerteUmwandeln(f);
    const auto& s = state();
    SCOPED_TRACE(c.text);
    EXPECT_EQ(s.var_TensionLoads[1], c.tension);
    EXPECT_EQ(s.var_PressureLoads[1], c.pressure);
    EXPECT_EQ(s.var_ShearLoads[1], c.shear);
    EXPECT_EQ(s.var_kraftRechnen[1], c.design);
    EXPECT_EQ(s.var_Fd[1][c.c], StrToFloat(c.text));
  }
}

TEST_F(ActionsCore, ConversionDropsHiddenPagesAndHiddenMoments) {
  state().var_Fd[1][1] = 7;  // held by a page the type does not offer
  state().var_Fd[4][2] = 3;
  f.tb_seismic = true;
  // The first text lands in component 1, so the "9" is component 4, which is hidden next and must
  // come out as 0 although it was typed.
  f.seismic = {"4", "0", "0", "9", "0", "0"};
  f.shown[4] = false;  // the design window shows no Mx
  f.rbC1 = false;      // C2
  f.rbVerschiebungRed = true;
  f.edt_deltaNseis = "2,5";
  f.edt_deltaVseis = "3";
  f.rb_DL_06_eq = false;
  f.edAlpha_sus_eq = "0,7";
  f.edt_dex = "12,5";
  WerteUmwandeln(f);
  const auto& s = state();
  EXPECT_EQ(s.var_Fd[1][1], 0);
  EXPECT_EQ(s.var_Fd[4][2], 0);
  EXPECT_EQ(s.var_Fd[5][1], 4);
  EXPECT_EQ(s.var_Fd[5][4], 0);
  EXPECT_EQ(s.userCatC, 2);
  EXPECT_TRUE(s.redDisplacement);
  EXPECT_EQ(s.deltaNseis, 2.5);
  EXPECT_EQ(s.deltaVseis, 3);
  EXPECT_EQ(s.var_alphaSus[5], 0.7);
  EXPECT_EQ(s.var_alphaSus[1], 0.5);
  EXPECT_EQ(s.dex, 12.5);
  EXPECT_TRUE(s.var_kraftRechnen[5]);
  EXPECT_FALSE(s.var_kraftRechnen[1]);
}

TEST_F(ActionsCore, AnEmptyOrBadFieldRaisesTheConversionError) {
  f.tb_loads = true;
  f.loads[1] = "";
  EXPECT_THROW(WerteUmwandeln(f), ConversionError);
  f.loads[1] = "1.5";  // the comma is the separator here
  f.loads[2] = "abc";
  EXPECT_THROW(WerteUmwandeln(f), ConversionError);
}

// A component is kept either as a range or as a constant. Limits 3 and 3 give the range 0 and the
// constant 3; limits 2 and 5 give the range 5 - 2 = 3 and must set the earlier constant back to 0.
TEST_F(ActionsCore, StaticPartOfFatigueKeepsEqualLimitsAsConstantLoad) {
  f.tb_dyna1 = true;
  f.staticMin[3] = "3";
  f.staticMax[3] = "3";
  WerteUmwandeln(f);
  EXPECT_EQ(state().sFd[3], 0);
  EXPECT_EQ(state().var_Fd[2][3], 3);
  EXPECT_TRUE(state().var_ShearLoads[2]);
  f.staticMin[3] = "2";
  f.staticMax[3] = "5";
  WerteUmwandeln(f);
  EXPECT_EQ(state().sFd[3], 3);
  EXPECT_EQ(state().var_Fd[2][3], 0);
  // Cyclic part: the flags come from the ranges, compression from a negative N limit.
  f.tb_dyna2 = true;
  f.cmb_Zyklen = 4;
  f.cyclicMin[1] = "-2";
  f.cyclicMax[1] = "-2";
  WerteUmwandeln(f);
  EXPECT_EQ(state().nZyklen, 4);
  // A constant of -2 leaves no range, so the cyclic case is not designed, yet the sign of the
  // limit still sets the pressure flag.
  EXPECT_EQ(state().dFd[1], 0);
  EXPECT_EQ(state().var_Fd[3][1], -2);
  EXPECT_FALSE(state().var_kraftRechnen[3]);
  EXPECT_TRUE(state().var_PressureLoads[3]);
}

// The load of 8 is dropped instead of being filed under load case 10. The conversion's result
// carries that fact to f_feuer, since the state no longer shows it.
TEST_F(ActionsCore, FireLoadsWithoutAClassAreNeverDesignedAsR120) {
  f.tb_fire = true;
  f.cmbFWS = 0;
  f.cmbFWSText = "R 0";
  f.fire[1] = "8";
  const Conversion c = WerteUmwandeln(f);
  EXPECT_TRUE(c.fireLoadsWithoutClass);
  EXPECT_EQ(state().var_Fd[10][1], 0);
  EXPECT_FALSE(state().var_kraftRechnen[10]);
  // Refused whether or not the fire button is down (pressing the nuclear button releases it).
  for (bool down : {true, false}) {
    fakes.messages.boxes.clear();
    EXPECT_EQ(f_feuer(down, c), FireCheck::refuse);
    EXPECT_EQ(onlyBox().text, "Es wurde keine Feuerwiderstandsdauer eingegeben.");
    EXPECT_EQ(onlyBox().caption, "Hinweise");
    EXPECT_EQ(onlyBox().kind, BoxKind::Note);
  }
}

// No class and no loads switches fire off while the button is down and passes while it is up; a
// class without loads is refused, one with loads passes. c is a snapshot, so it is taken again
// after each change of f.
TEST_F(ActionsCore, FireCheckSwitchesFireOffOrAsksForLoads) {
  f.tb_fire = true;
  Conversion c = WerteUmwandeln(f);  // R 0, no loads
  EXPECT_EQ(f_feuer(true, c), FireCheck::switchOff);
  EXPECT_EQ(f_feuer(false, c), FireCheck::pass);
  f.cmbFWS = 2;  // R 60 without loads
  c = WerteUmwandeln(f);
  EXPECT_EQ(f_feuer(true, c), FireCheck::refuse);
  EXPECT_EQ(onlyBox().text, "Feuerwiderstand:\r\nEs wurde keine Belastung eingegeben!");
  f.fire[3] = "1";
  c = WerteUmwandeln(f);
  // Class 2 is filed under load case 8, in line with funcGetLastart, which gives 7 for class 0 and
  // 9 for class 3.
  EXPECT_EQ(state().var_Fd[8][3], 1);
  EXPECT_TRUE(state().var_kraftRechnen[8]);
  EXPECT_EQ(f_feuer(true, c), FireCheck::pass);
}

// f_statisch takes no arguments and judges by state(), so the new static load counts only after
// the next conversion. Cancel makes it return false, Ok true; with a static load present it asks
// nothing.
TEST_F(ActionsCore, SeismicLoadsAloneAskWhetherToGoOnWithoutStaticLoads) {
  f.tb_loads = f.tb_seismic = true;
  f.seismic[1] = "5";
  WerteUmwandeln(f);
  fakes.messages.answers = {BoxAnswer::Cancel};
  EXPECT_FALSE(f_statisch());
  EXPECT_EQ(onlyBox().kind, BoxKind::Confirm);
  EXPECT_EQ(onlyBox().text,
            "Es wurden keine statischen/quasi-statischen Einwirkungen eingegeben.\r\nDer Nachweis unter "
            "statischer/quasi-statischer Einwirkung ist zusätzlich erforderlich.\r\n\r\nOhne weitere Eingabe "
            "fortsetzen?");
  fakes.messages.answers = {BoxAnswer::Ok};
  EXPECT_TRUE(f_statisch());
  f.loads[2] = "1";
  WerteUmwandeln(f);
  fakes.messages.boxes.clear();
  EXPECT_TRUE(f_statisch());
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

// The limits are 0 for tension and 2 for shear. A Vx of 4 alone passes; adding an N of 4 brings
// the 0 limit into play and the check fails.
TEST_F(ActionsCore, ReducedDisplacementNeedsALimitForEachLoadedDirection) {
  f.tb_seismic = true;
  f.rbC1 = false;
  f.rbVerschiebungRed = true;
  f.edt_deltaNseis = "0";
  f.edt_deltaVseis = "2";
  f.seismic[2] = "4";  // shear only: no tension limit needed
  WerteUmwandeln(f);
  EXPECT_TRUE(f_displacement());
  f.seismic[1] = "4";
  WerteUmwandeln(f);
  EXPECT_FALSE(f_displacement());
  EXPECT_EQ(onlyBox().text,
            "Keine Verschiebung ist nur ohne Einwirkungen möglich.\r\nBitte geben Sie die maximal erlaubte "
            "Verschiebung ein.");
}

// The static Vx runs from -5 to 5, the cyclic one from 0 to 3. The negative side has no cyclic
// part, so the question names just -Vx, and Cancel leads back to the static page.
TEST_F(ActionsCore, FatigueQuestionsNameTheStaticLoadsTheCyclicPartMisses) {
  f.tb_dyna1 = f.tb_dyna2 = true;
  f.staticMin[2] = "-5";
  f.staticMax[2] = "5";
  f.cyclicMin[2] = "0";
  f.cyclicMax[2] = "3";
  WerteUmwandeln(f);
  fakes.messages.answers = {BoxAnswer::Cancel};  // "Zurück"
  const DynaCheck r = f_dyna();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.page, Page::tb_dyna1);
  EXPECT_STREQ(r.focus, "edtNSd11");
  EXPECT_FALSE(state().booldynE);
  EXPECT_TRUE(state().boolstatE);
  // "Zurück" on the second question skips the third.
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text,
            "Einwirkungen mit statischem Anteil können Einfluss auf die Nachweise für ermüdungsrelevante "
            "Einwirkungen haben.\r\n\rEs gibt statische Beanspruchungen, die bei der Eingabe der "
            "ermüdungsrelevanten Einwirkungen nicht berücksichtigt wurden. (-Vx)");
}

// The cyclic upper limit of 12 exceeds the static 10, which breaks the quoted condition. N is not
// negative in either part, so the second question has no missed direction to name.
TEST_F(ActionsCore, FatigueCyclicUpperLimitAboveTheStaticOneAsksTheThirdQuestion) {
  f.tb_dyna1 = f.tb_dyna2 = true;
  f.staticMin[1] = "0";
  f.staticMax[1] = "10";
  f.cyclicMin[1] = "1";
  f.cyclicMax[1] = "12";
  WerteUmwandeln(f);
  fakes.messages.answers = {BoxAnswer::Ok};  // "Weiter"
  const DynaCheck r = f_dyna();
  EXPECT_TRUE(r.ok);
  EXPECT_FALSE(state().boolstatE);
  EXPECT_TRUE(state().booldynE);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  // substr counts bytes: the sign ≥ takes three in UTF-8, so these 40 bytes are 38 characters.
  EXPECT_EQ(fakes.messages.boxes[0].text.substr(0, 40), "Bedingung:     F,max ≥ F,max,fat  bzw.");
  // Static part only: the first question, "Zurück" leads to the cyclic page.
  f.cyclicMin.fill("0");
  f.cyclicMax.fill("0");
  WerteUmwandeln(f);
  fakes.messages.boxes.clear();
  fakes.messages.answers = {BoxAnswer::Cancel};
  const DynaCheck r2 = f_dyna();
  EXPECT_FALSE(r2.ok);
  EXPECT_EQ(r2.page, Page::tb_dyna2);
  EXPECT_EQ(onlyBox().text, "Es wurden keine ermüdungsrelevanten Einwirkungen eingegeben.");
}

// limitFieldExit handles one field at a time, may rewrite t in place and returns what the partner
// field must show. A lower limit of 5 over an upper limit of 2 pulls the upper one up to 5,
// reported as upperText.
TEST_F(ActionsCore, FatigueLimitFieldsKeepUpperAboveLower) {
  auto& s = state();
  std::string t = "2";
  limitFieldExit(Limit::staticUpper, 2, t);
  t = "5";
  const LimitExit lower = limitFieldExit(Limit::staticLower, 2, t);
  ASSERT_TRUE(lower.upperText.has_value());
  EXPECT_EQ(*lower.upperText, "5");
  EXPECT_EQ(s.Fsdmin[2], 5);
  // An upper limit below the lower one is taken for the static part ...
  t = "1";
  EXPECT_FALSE(limitFieldExit(Limit::staticUpper, 2, t).refused);
  // The range is the distance between the limits, |1 - 5| = 4, whichever is larger.
  EXPECT_EQ(s.sFd[2], 4);
  // ... and refused for the cyclic part, the value stored all the same.
  t = "3";
  limitFieldExit(Limit::cyclicLower, 1, t);
  t = "1";
  EXPECT_TRUE(limitFieldExit(Limit::cyclicUpper, 1, t).refused);
  EXPECT_EQ(onlyBox().text, "Die zyklische Oberlast darf nicht kleiner sein, als die zyklische Unterlast.");
  EXPECT_EQ(onlyBox().kind, BoxKind::Error);
  EXPECT_EQ(s.FEdmax[1], 1);
  // Equal limits are a constant load; a text that is no number counts as 0.
  t = "3";
  limitFieldExit(Limit::cyclicUpper, 1, t);
  EXPECT_EQ(s.var_Fd[3][1], 3);
  EXPECT_EQ(s.dFd[1], 0);
  t = "x";
  limitFieldExit(Limit::cyclicUpper, 1, t);
  EXPECT_EQ(t, "0");
  EXPECT_EQ(s.FEdmax[1], 0);
}

// The flag picks the direction: true is x, false is y. The limit is half the plate side, so a y of
// 200 allows 100, and 150 is refused with dey left at 0.
TEST_F(ActionsCore, EccentricityMustLieOnThePlate) {
  uSteuerung::setdbdub();
  auto& s = state();
  s.dub_pic = 0;
  s.x = 0;
  std::string t = "10";
  EXPECT_EQ(eccentricityExit(true, t), EccentricityExit::resetToZero);
  EXPECT_EQ(t, "0");
  EXPECT_EQ(onlyBox().text, "Keine Ankerplatte eingegeben. Exzentrizität nicht möglich.");
  fakes.messages.boxes.clear();
  s.x = 300;
  s.y = 200;
  t = "150";
  EXPECT_EQ(eccentricityExit(false, t), EccentricityExit::keepFocus);
  EXPECT_EQ(onlyBox().text,
            "Lastangriffspunkt liegt außerhalb der Ankerplatte.\r\nMaximale Exzentrizität in "
            "y-Richtung: 100,0 mm");
  EXPECT_EQ(s.dey, 0);
  t = "100";  // exactly half the plate passes
  EXPECT_EQ(eccentricityExit(false, t), EccentricityExit::stored);
  EXPECT_EQ(s.dey, 100);
  // Round plate of 200 mm: sqrt(70² + 80²) = 106.3 > 100.
  fakes.messages.boxes.clear();
  s.dub_pic = 38;
  ASSERT_EQ(uSteuerung::currentArrangement().plattenform, 1168);
  s.x = s.y = 200;
  // 70 alone would lie within the radius of 100; the stored dey of 80 pushes the point out, so the
  // exit has to combine both directions.
  s.dey = 80;
  t = "70";
  EXPECT_EQ(eccentricityExit(true, t), EccentricityExit::keepFocus);
  EXPECT_EQ(onlyBox().text,
            "Lastangriffspunkt liegt außerhalb der Ankerplatte.\r\nMaximale Exzentrizität in "
            "jede Richtung: 100,0 mm");
  EXPECT_EQ(s.dex, 0);
}

TEST_F(ActionsCore, SustainedLoadShareAndDisplacementFieldsPutBackWhatTheyRefuse) {
  // What a refusal puts back is the value held, so a following OK stores it unchanged.
  state().var_alphaSus[5] = 0.7499;
  std::string t = "1,2";
  EXPECT_FALSE(alphaSusExit(5, t));
  EXPECT_EQ(t, "0,7499");
  EXPECT_EQ(onlyBox().text, "Der Wert sollte zwischen 0,5 und 1 liegen.");
  t = "0,9";
  EXPECT_TRUE(alphaSusExit(5, t));
  EXPECT_EQ(t, "0,9");
  // A negative limit stays as typed, for OK to refuse with the field named.
  t = "-1";
  displacementExit(true, t);
  EXPECT_EQ(t, "-1");
  state().deltaVseis = 1.25;
  t = "x";
  displacementExit(false, t);
  EXPECT_EQ(t, "1,25");  // the stored limit, "0.0" as the least
}

TEST_F(ActionsCore, CaptionsFollowTheDesignMethodAndTheNuclearAbility) {
  auto find = [](const std::vector<Caption>& all, const std::string& name) {
    for (const auto& c : all)
      if (c.control == name && !c.hint) return c.text;
    return std::string("<none>");
  };
  auto older = captions(2, false);
  EXPECT_EQ(find(older, "lblnsd1"), "z,Sd");
  EXPECT_EQ(find(older, "lblNzsd32"), "z,Sd,seis");
  EXPECT_EQ(find(older, "lblVySd14"), "y,Sd,max");
  EXPECT_EQ(find(older, "Label63"), "Bemessungslasten nach EOTA TR 045 Kapitel 5.3 bzw. 5.4 eingeben!");
  auto newer = captions(0, true);
  EXPECT_EQ(find(newer, "lblnsd1"), "z,Ed");
  EXPECT_EQ(find(newer, "lblMxSdfi2"), "x,Ed,fi");
  EXPECT_EQ(find(newer, "lb_loads"), "Statische / quasi-statische Einwirkungen (Anforderungskategorie A1)");
  EXPECT_EQ(find(newer, "Label47"), "Bemessungswert der Einwirkungen eingeben! (inklusive Teilsicherheitsbeiwerte)");
  state().Sprache = 2;
  EXPECT_TRUE(find(captions(0, true), "lb_kkw2").ends_with("(Requirement category A2 + A3)"));
}

// The argument tells which buttons are down, and layoutFor weighs them against state(). With dyna
// set, the static page gives way to the two fatigue pages although the static button is down.
TEST_F(ActionsCore, PagesAndStartPageFollowTheTypeAndTheDesignWindow) {
  auto& s = state();
  s.dyna = true;
  Layout l = layoutFor({.bt_static = true});
  EXPECT_FALSE(l.tb_loads);
  EXPECT_TRUE(l.tb_dyna1 && l.tb_dyna2 && l.bt_dyna);
  EXPECT_EQ(l.start, Page::tb_dyna1);
  EXPECT_STREQ(l.focus, "edtNSd11");
  s.dyna = false;
  s.propBrand = s.kkw = true;
  l = layoutFor({.bt_fire = true});
  EXPECT_EQ(l.start, Page::tb_fire);
  EXPECT_STREQ(l.focus, "edtNSdfi1");
  EXPECT_TRUE(l.bt_fire);
  EXPECT_FALSE(l.bt_kkw);  // one group with the fire button
  EXPECT_TRUE(l.bt_kkwVisible);
  s.selUntergrund = 1;  // no fire or seismic page in masonry
  l = layoutFor({.bt_fire = true});
  EXPECT_FALSE(l.tb_fire);
  EXPECT_EQ(l.start, Page::tb_loads);
  EXPECT_EQ(funcGetLastart(Page::tb_fire, 0), 7);
  EXPECT_EQ(funcGetLastart(Page::tb_fire, 3), 9);
}

// The conversion writes as it goes: when the bad static text throws, the seismic flag at index 5
// is already set. Only the copies taken beforehand make the action settings whole again.
TEST_F(ActionsCore, CopiesBringBackEveryActionSettingAfterAFailedConversion) {
  auto& s = state();
  s.var_Fd[8][1] = 4;
  s.fws = 2;
  s.fws_text = "R 60";
  s.var_kraftRechnen[8] = s.var_TensionLoads[8] = true;
  s.userCatC = 2;
  s.var_alphaSus[7] = 0.8;
  // Slices the action settings off the full state, so the final comparison covers the group as one
  // value.
  const GrpActions before = s;
  const Copies c = takeCopies();
  f.tb_seismic = true;
  f.seismic[1] = "9";
  f.tb_loads = true;
  f.loads[1] = "bad";
  EXPECT_THROW(WerteUmwandeln(f), ConversionError);
  EXPECT_TRUE(s.var_kraftRechnen[5]);
  restoreCopies(c);
  EXPECT_TRUE(static_cast<const GrpActions&>(s) == before);
}

}  // namespace
}  // namespace qev
