// What a project file may bring that no dialog lets in: lengths beyond the range the program
// calculates or not a number, a negative stand-off, a C2 displacement limit of 0; and the
// multiple use of nail anchors, on which the master check and the silent rules agree.
#include <limits>

#include "run/CheckFixture.h"
#include "state/LanguageTexts.h"

namespace qev::test {
namespace {

auto named = [](const auto& i) { return std::string(i.param.name); };

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::string outside(const std::string& what, const std::string& range) {
  return what + " liegt außerhalb des Bereichs, den das Programm berechnet (" + range +
         "). Bitte prüfen Sie die Eingaben.";
}

// The bound is 10 000 mm; the boundary passes every rule of the fixture's design.
INSTANTIATE_TEST_SUITE_P(
    Lengths, RuleTest,
    ::testing::Values(
        // An edge 1e9 mm away made the report's cone area 4.5e18 mm², beyond its number format.
        RuleCase{"farEdge", [] { state().cx1 = 10000; }, [] { state().cx1 = 1e9; },
                 outside("cx1 = 1000000000 mm", "0 bis 10000 mm"), outside("cx1 = 1000000000 mm", "0 bis 10000 mm")},
        // A 1e300 mm plate left the sketch's coordinate range in the PDF.
        RuleCase{"hugePlate", [] { state().y = 10000; }, [] { state().y = 1e300; },
                 outside("y = 1E300 mm", "0 bis 10000 mm"), outside("y = 1E300 mm", "0 bis 10000 mm")},
        // Beyond 1e5 mm the load distribution refused with its own box. (A spacing of 10 000 mm
        // would need a plate beyond the bound: the fixture's design is the boundary case.)
        RuleCase{"wideSpacing", [] {}, [] { state().sy2 = 150000; }, outside("sy2 = 150000 mm", "0 bis 10000 mm"),
                 outside("sy2 = 150000 mm", "0 bis 10000 mm")},
        // NaN passed every "<" of the product rules.
        RuleCase{"thicknessNotANumber", [] { state().hBauteil = 10000; }, [] { state().hBauteil = NaN; },
                 outside("h = ? mm", "0 bis 10000 mm"), outside("h = ? mm", "0 bis 10000 mm")},
        // A negative stand-off gave a negative alpha_h, printed as a green negative per cent.
        RuleCase{"negativeStandoff",
                 [] {
                   auto& s = state();
                   s.moertel = 2;
                   s.t = 10;
                   s.e = 0;
                   s.e1 = 5;
                 },
                 [] {
                   state().e = -20;
                   state().e1 = -15;
                 },
                 outside("e = -20 mm", "0 bis 10000 mm"), outside("e = -20 mm", "0 bis 10000 mm")}),
    named);

// Without a stand-off the dialog sets e to 0; a file's e that is no number made the lever-arm
// block of the report throw (it prints e where a fixture of another material takes no lever arm).
INSTANTIATE_TEST_SUITE_P(StandoffWithout, RuleTest,
                         ::testing::Values(RuleCase{"notANumber",
                                                    [] {
                                                      state().matAnbauteil = 1;
                                                      state().e = 10000;
                                                    },
                                                    [] { state().e = NaN; }, outside("e = ? mm", "0 bis 10000 mm"),
                                                    outside("e = ? mm", "0 bis 10000 mm")}),
                         named);

auto standoff = [] {
  auto& s = state();
  s.moertel = 2;
  s.t = 10;
  s.e = 0;
  s.e1 = 5;
};

// What the other dialogs bound, where a project file may hold more.
INSTANTIATE_TEST_SUITE_P(
    DialogValues, RuleTest,
    ::testing::Values(
        // The stand-off dialog's slider gives 1.0 to 2.0. At 1e6 every size passed the lever
        // arm's bending check; at 0 its resistance was 0 and the report's interaction failed.
        RuleCase{"restraintFactorLarge",
                 [] {
                   standoff();
                   state().AlphaM = 2;
                 },
                 [] { state().AlphaM = 1e6; }, outside("αM = 1000000", "1 bis 2"), outside("αM = 1000000", "1 bis 2")},
        RuleCase{"restraintFactorZero", [] { standoff(); }, [] { state().AlphaM = 0; }, outside("αM = 0", "1 bis 2"),
                 outside("αM = 0", "1 bis 2")},
        // The actions dialog takes a share of sustained load of 0.5 to 1 for a bonded anchor;
        // below 0.5 the sustained-load factor of the bond resistance would rise.
        RuleCase{"sustainedShare",
                 [] {
                   state().propChemie = true;
                   state().var_alphaSus.fill(0.5);
                 },
                 [] { state().var_alphaSus[1] = 0.4; }, outside("αsus = 0.4", "0.5 bis 1"),
                 outside("αsus = 0.4", "0.5 bis 1")},
        // The base-material dialog's classes: the values of a strength between them or beyond
        // the highest cannot be looked up (C12/15 and below has its own rule).
        RuleCase{"concreteAboveTheClasses", [] { state().fckCyl = 50; }, [] { state().fckCyl = 1000; },
                 outside("fck = 1000 N/mm²", "C20/25 bis C50/60"), outside("fck = 1000 N/mm²", "C20/25 bis C50/60")},
        RuleCase{"concreteBetweenTheClasses",
                 [] {
                   state().varCalcMeth = 2;
                   state().fckCube = 37;
                 },
                 [] { state().fckCube = 33; }, outside("fck,cube = 33 N/mm²", "C20/25 bis C50/60"),
                 outside("fck,cube = 33 N/mm²", "C20/25 bis C50/60")},
        // The base-material dialog's least cover where the edge reinforcement counts it.
        RuleCase{"coverUnderEdgeReinforcement",
                 [] {
                   state().but_rueckhaenge = 2;
                   state().betondeckung = 10;
                 },
                 [] { state().betondeckung = 9.5; }, outside("c = 9.5 mm", "10 bis 10000 mm"),
                 outside("c = 9.5 mm", "10 bis 10000 mm")}),
    named);

// Seismic category C2 with reduced displacements: the actions dialog refuses a limit of 0.
INSTANTIATE_TEST_SUITE_P(Displacement, RuleTest,
                         ::testing::Values(RuleCase{"tensionLimit",
                                                    [] {
                                                      auto& s = state();
                                                      s.propSeismic = true;
                                                      s.catC = 3;
                                                      s.userCatC = 2;
                                                      s.redDisplacement = true;
                                                      s.var_kraftRechnen[5] = true;
                                                      s.var_TensionLoads[5] = true;
                                                      s.var_Fd[5][1] = 5;
                                                      s.deltaNseis = 0.1;
                                                    },
                                                    [] { state().deltaNseis = 0; },
                                                    uSprache::getText(758) + "\r\n" + uSprache::getText(759),
                                                    uSprache::getText(758) + " " + uSprache::getText(759)}),
                         named);

// Nail anchors are designed only as multiple use, in cracked and uncracked concrete: the
// master check decides as the silent rule does. Before, in uncracked concrete it left them as
// ordinary anchors on zero resistances, and the report failed on 0 / 0.
TEST_F(CheckTest, MasterCheckAndSilentRulesDecideMultipleUseAlike) {
  struct Case {
    bool nail, cracked, expected;
  };
  for (const Case c :
       {Case{true, false, true}, Case{true, true, true}, Case{false, false, false}, Case{false, true, true}}) {
    auto& s = state();
    s.CM_C = true;
    s.nagelanker = c.nail;
    s.Gerissen = c.cracked;
    messages().boxes.clear();
    messages().answers = {BoxAnswer::Ok};  // the multiple-use question of cracked concrete
    s.checkMehrfach = !c.expected;
    EXPECT_TRUE(uTest::Test_Alles()) << firstBox();
    EXPECT_EQ(s.checkMehrfach, c.expected) << "master check, nail " << c.nail << " cracked " << c.cracked;
    // Uncracked concrete asks nothing.
    EXPECT_EQ(messages().boxes.size(), c.cracked ? 1u : 0u);
    s.checkMehrfach = !c.expected;
    uTest::TestVorschau();
    EXPECT_EQ(s.checkMehrfach, c.expected) << "silent rules, nail " << c.nail << " cracked " << c.cracked;
  }
}

// Every length of the range passes, NaN and infinity never do, on either sign.
TEST_F(CheckTest, LengthBoundRefusesNotANumberAndInfinityOnBothSides) {
  auto& s = state();
  EXPECT_TRUE(uTest::lengthsWithinBounds());
  for (double v : {NaN, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    s.dex = v;  // the load point may lie either side
    EXPECT_FALSE(uTest::lengthsWithinBounds()) << v;
  }
  s.dex = -10000;
  EXPECT_TRUE(uTest::lengthsWithinBounds());
  s.dex = -10000.5;
  EXPECT_FALSE(uTest::lengthsWithinBounds());
}

}  // namespace
}  // namespace qev::test
