#include <cmath>
#include <limits>

#include "RunFixture.h"
#include "run/Verdict.h"

namespace {
using namespace qev;
using qev::test::RunFixture;
using uTest::funcIstDuebelOK;
using uTest::funcIstStatus100;
using uTest::funcIstStatusOK;
using uTest::funcTestArt;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr int D = 2;  // size slot under test

// mehrfach: method B, whose verdict reads var_SchlechtStatus; mehrfachC: method C, which takes
// the ordinary road and is judged on its ordinary utilisations.
enum Method { older, newer, masonryDiv, masonryPlain, mehrfach, mehrfachC, search };

struct U {
  double Zug = 0.5, Quer = 0.5, QuerStahl = 0.5, Int = 0.9, Int2 = 0.9, IntStahl = 0.5, Mehrfach = 0.5;
};

class Verdict : public RunFixture {
 protected:
  void setMethod(Method m) {
    auto& s = st();
    s.varCalcMeth = 2;
    s.festhef = true;
    switch (m) {
      case older:
        break;
      case newer:
        s.varCalcMeth = 0;
        break;
      case masonryDiv:
      case masonryPlain:
        s.varCalcMeth = 3;
        s.CM_MW = true;
        s.selMauerwerk = 3;
        s.dbBrick[3].recArt = m == masonryDiv ? 0 : 1;
        break;
      case mehrfach:
        s.checkMehrfach = true;
        s.CM_B = true;
        break;
      case mehrfachC:
        s.checkMehrfach = true;
        s.CM_C = true;
        break;
      case search:
        s.propVarHef = true;
        s.festhef = false;
        break;
    }
  }
  void setU(int art, const U& u) {
    auto& s = st();
    s.var_SchlechtStatusZug[D][art] = u.Zug;
    s.var_SchlechtStatusQuer[D][art] = u.Quer;
    s.var_SchlechtStatusQuerStahl[D][art] = u.QuerStahl;
    s.var_StatusInteraktion[D][art] = u.Int;
    s.var_StatusInteraktion2[D][art] = u.Int2;
    s.var_StatusInteraktionStahl[D][art] = u.IntStahl;
    s.var_SchlechtStatus[D][art] = u.Mehrfach;
  }
};

// Both tests on both sides of each threshold: 1 (rounded to thousandths, ties to even),
// interaction / 1.2, 1.03 and 1.23 unrounded, the plain limits of the depth search, NaN.
TEST_F(Verdict, StatusTestsOnBothSidesOfEveryThreshold) {
  struct Case {
    const char* name;
    Method m;
    int art;
    U u;
    bool strict, tolerant;
  } cases[] = {
      {"Zug 1.0004 rounds to 1", older, 1, {.Zug = 1.0004}, true, true},
      {"Zug 1.0006 rounds to 1.001", older, 1, {.Zug = 1.0006}, false, true},
      {"Zug tie 1.0005 goes to even 1.000", older, 1, {.Zug = 1.0005}, true, true},
      {"Zug tie 1.0015 goes to even 1.002", older, 1, {.Zug = 1.0015}, false, true},
      {"Zug 1.03 tolerated", older, 1, {.Zug = 1.03}, false, true},
      {"Zug 1.0301 not tolerated", older, 1, {.Zug = 1.0301}, false, false},
      {"Quer 1.0006", older, 1, {.Quer = 1.0006}, false, true},
      {"Quer not applicable fails", older, 1, {.Quer = -1}, false, false},
      // Int / 1.2 = 1.00033 rounds to 1.000; 1.2007 / 1.2 = 1.00058 rounds to 1.001.
      {"Int 1.2004 with Int2 1.1", older, 1, {.Int = 1.2004, .Int2 = 1.1}, true, true},
      {"Int 1.2007 with Int2 1.1", older, 1, {.Int = 1.2007, .Int2 = 1.1}, false, true},
      {"Int 1.23 tolerated", older, 1, {.Int = 1.23, .Int2 = 1.1}, false, true},
      {"Int 1.2301 not tolerated", older, 1, {.Int = 1.2301, .Int2 = 1.1}, false, false},
      {"Int2 alone carries", older, 1, {.Int = 1.5, .Int2 = 1.0004}, true, true},
      {"Int2 1.0006", older, 1, {.Int = 1.5, .Int2 = 1.0006}, false, true},
      {"Int2 1.0301", older, 1, {.Int = 1.5, .Int2 = 1.0301}, false, false},
      {"seismic older: Int against 1", older, 5, {.Int = 1.0006}, false, true},
      {"seismic older: Int 1.0301", older, 5, {.Int = 1.0301}, false, false},
      {"newer: IntStahl 1.0004", newer, 1, {.IntStahl = 1.0004}, true, true},
      {"newer: IntStahl 1.0006", newer, 1, {.IntStahl = 1.0006}, false, true},
      {"newer: QuerStahl not applicable", newer, 1, {.QuerStahl = -1}, false, false},
      {"newer seismic: IntStahl passes alone", newer, 5, {.Int = 1.0, .IntStahl = 1.0004}, true, true},
      {"newer seismic: IntStahl 1.0006", newer, 5, {.IntStahl = 1.0006}, false, true},
      {"newer seismic: IntStahl 1.0301", newer, 5, {.IntStahl = 1.0301}, false, false},
      {"newer seismic: Int over", newer, 5, {.Int = 1.0006}, false, true},
      {"masonry / 1.2: Int 1.2004", masonryDiv, 1, {.Int = 1.2004, .Int2 = 5}, true, true},
      {"masonry / 1.2: Int 1.2301", masonryDiv, 1, {.Int = 1.2301, .Int2 = 5}, false, false},
      {"masonry plain: Int 1.0004", masonryPlain, 1, {.Int = 1.0004}, true, true},
      {"masonry plain: Int 1.0006 (Int2 does not count)", masonryPlain, 1, {.Int = 1.0006, .Int2 = 0.1}, false, true},
      {"masonry plain: Int 1.0301", masonryPlain, 1, {.Int = 1.0301}, false, false},
      {"masonry: Quer not applicable", masonryDiv, 1, {.Quer = -1}, false, false},
      {"multiple use 1.0004", mehrfach, 1, {.Mehrfach = 1.0004}, true, true},
      {"multiple use 1.0301", mehrfach, 1, {.Mehrfach = 1.0301}, false, false},
      {"multiple use negative", mehrfach, 1, {.Mehrfach = -0.1}, false, false},
      // Method C never writes var_SchlechtStatus: a 1000 % steel check must fail however low
      // that value stands, and one within every limit passes whatever it holds.
      {"method C: steel 1000 %", mehrfachC, 1, {.Zug = 10, .Mehrfach = 0}, false, false},
      {"method C: interaction over", mehrfachC, 1, {.Int = 1.3, .Int2 = 1.3, .Mehrfach = 0}, false, false},
      {"method C: within", mehrfachC, 1, {.Mehrfach = 5}, true, true},
      {"depth search: Zug 1.0001 over the plain 1", search, 1, {.Zug = 1.0001}, true, false},
      {"depth search: Int 1.2", search, 1, {.Int = 1.2, .Int2 = 1.1}, true, true},
      {"depth search: Int 1.2001", search, 1, {.Int = 1.2001, .Int2 = 1.1}, true, false},
      {"depth search: Int2 1.0001", search, 1, {.Int = 1.5, .Int2 = 1.0001}, true, false},
      {"NaN tension", older, 1, {.Zug = NaN}, false, false},
      {"NaN interaction", older, 1, {.Int = NaN}, false, false},
      {"infinite shear", older, 1, {.Quer = Inf}, false, false},
      {"minus infinite tension", older, 1, {.Zug = -Inf}, false, false},
      {"NaN steel shear, newer", newer, 1, {.QuerStahl = NaN}, false, false},
      {"NaN multiple use", mehrfach, 1, {.Mehrfach = NaN}, false, false},
      {"NaN masonry", masonryPlain, 1, {.Int = NaN}, false, false},
      {"NaN seismic steel interaction", newer, 5, {.IntStahl = NaN}, false, false},
  };
  for (const auto& c : cases) {
    resetForTests();
    setMethod(c.m);
    setU(c.art, c.u);
    EXPECT_EQ(funcIstStatus100(D, c.art), c.strict) << c.name;
    EXPECT_EQ(funcIstStatusOK(D, c.art), c.tolerant) << c.name;
  }
}

// Wherever the strict test divides the interaction by 1.2 (both concrete methods, masonry
// units that divide), the tolerant one allows 1.23: 1.21 and 1.23 pass, 1.2301 fails. Int2 =
// 1.1 is above its own 1.03, so the interaction alone decides; the strict test fails all
// (1.21 / 1.2 = 1.008 > 1).
TEST_F(Verdict, TolerantInteractionLimitIsOnePointTwoThreeUnderEveryMethod) {
  struct Case {
    double Int;
    bool tolerant;
  } cases[] = {{1.21, true}, {1.23, true}, {1.2301, false}};
  for (Method m : {newer, older, masonryDiv})
    for (const Case& c : cases) {
      resetForTests();
      setMethod(m);
      setU(1, {.Int = c.Int, .Int2 = 1.1});
      EXPECT_EQ(funcIstStatusOK(D, 1), c.tolerant) << "method " << m << ", Int " << c.Int;
      EXPECT_FALSE(funcIstStatus100(D, 1)) << "method " << m << ", Int " << c.Int;
    }
}

// A tension check that cannot be met (-1) fails the size under every method, in both tests,
// like a shear check that cannot be met always did; so does an interaction of -1.
TEST_F(Verdict, TensionCheckThatCannotBeMetFailsUnderEveryMethod) {
  for (Method m : {older, newer, masonryDiv, masonryPlain}) {
    resetForTests();
    setMethod(m);
    setU(1, {.Zug = -1});
    EXPECT_FALSE(funcIstStatus100(D, 1)) << m;
    EXPECT_FALSE(funcIstStatusOK(D, 1)) << m;
    setU(1, {.IntStahl = -1});
    EXPECT_FALSE(funcIstStatus100(D, 1)) << m;
    setU(1, {});
    EXPECT_TRUE(funcIstStatus100(D, 1)) << m;
    EXPECT_TRUE(funcIstStatusOK(D, 1)) << m;
  }
}

TEST_F(Verdict, FatigueUtilisationsAreRoundedToThousandthsInBothTests) {
  struct Case {
    double stahl, beton;
    bool strict, tolerant;
  } cases[] = {
      {1.0004, 0.5, true, true},    {1.0006, 0.5, false, true},
      {0.5, 1.0305, false, true},                                // tie: 1.0305 rounds to the even 1.030
      {0.5, 1.0306, false, false},  {-0.0004, 0.5, true, true},  // rounds to 0
      {-0.0006, 0.5, false, false},
  };
  for (const auto& c : cases) {
    resetForTests();
    setMethod(older);
    st().dyna = true;
    setU(3, {});
    st().status_dyn_stahl[D] = c.stahl;
    st().status_dyn_beton[D] = c.beton;
    EXPECT_EQ(funcIstStatus100(D, 3), c.strict) << c.stahl << " " << c.beton;
    EXPECT_EQ(funcIstStatusOK(D, 3), c.tolerant) << c.stahl << " " << c.beton;
  }
}

TEST_F(Verdict, DisplayValuesOfTheOlderGuideline) {
  setMethod(older);
  // Interaction shown: min(1.1 / 1.2 = 0.9167, 0.8) = 0.8; largest of 0.5, 0.6, 0.8 -> 80 %.
  setU(1, {.Zug = 0.5, .Quer = 0.6, .Int = 1.1, .Int2 = 0.8});
  funcIstStatus100(D, 1);
  EXPECT_DOUBLE_EQ(st().var_StatusInter[D][1], 0.8);
  EXPECT_DOUBLE_EQ(st().var_MaxInteraktion[D][1], 0.8);
  EXPECT_DOUBLE_EQ(st().var_MaxStatus[D][1], 80.0);
  EXPECT_DOUBLE_EQ(st().var_MaxStatus[D][0], 80.0);
  // A smaller kind of action does not lower the overall value.
  setU(7, {.Zug = 0.3, .Quer = 0.2, .Int = 0.5, .Int2 = 0.4});
  funcIstStatusOK(D, 7);
  EXPECT_DOUBLE_EQ(st().var_MaxStatus[D][7], 40.0);
  EXPECT_DOUBLE_EQ(st().var_MaxStatus[D][0], 80.0);
  // Not applicable: -1, copied to the overall slot, the interaction shown left alone.
  setU(5, {.Quer = -1, .Int = 0.7});
  funcIstStatus100(D, 5);
  EXPECT_DOUBLE_EQ(st().var_MaxStatus[D][5], -1.0);
  EXPECT_DOUBLE_EQ(st().var_MaxStatus[D][0], -1.0);
  EXPECT_DOUBLE_EQ(st().var_StatusInter[D][5], 0.0);
}

TEST_F(Verdict, DisplayValuesOfTheNewerCodeDifferBetweenTheTwoTests) {
  setMethod(newer);
  auto& s = st();
  setU(1, {.Zug = 0.4, .Quer = 0.3, .QuerStahl = 0.7, .Int = 1.2, .Int2 = 0.6, .IntStahl = 0.5});
  s.var_StatusVRks2[D][1] = 0.9;
  funcIstStatus100(D, 1);
  // max(min(1.2 / 1.2, 0.6), 0.5) = 0.6; strict takes VRks2 = 0.9 as largest.
  EXPECT_DOUBLE_EQ(s.var_StatusInter[D][1], 0.6);
  EXPECT_DOUBLE_EQ(s.var_MaxStatus[D][1], 90.0);
  funcIstStatusOK(D, 1);
  // Tolerant ignores VRks2 and takes QuerStahl = 0.7.
  EXPECT_DOUBLE_EQ(s.var_MaxStatus[D][1], 70.0);
  // Seismic: strict Int, tolerant max(Int, IntStahl).
  setU(5, {.Int = 0.4, .IntStahl = 0.45});
  funcIstStatus100(D, 5);
  EXPECT_DOUBLE_EQ(s.var_StatusInter[D][5], 0.4);
  funcIstStatusOK(D, 5);
  EXPECT_DOUBLE_EQ(s.var_StatusInter[D][5], 0.45);
}

TEST_F(Verdict, OverallValueWaitsWhileTheDepthSearchGoesOn) {
  setMethod(search);
  auto& s = st();
  s.hef[D] = 80;
  s.hefmax[D] = 120;
  s.DickeCheck[D] = s.BiegungCheck[D] = s.DickeCheckTR029[D] = true;
  setU(1, {.Zug = 0.9});
  funcIstStatusOK(D, 1);
  EXPECT_DOUBLE_EQ(s.var_MaxStatus[D][1], 90.0);
  EXPECT_DOUBLE_EQ(s.var_MaxStatus[D][0], 0.0);
  s.hef[D] = 120;  // the search has reached its end
  funcIstStatusOK(D, 1);
  EXPECT_DOUBLE_EQ(s.var_MaxStatus[D][0], 90.0);
}

TEST_F(Verdict, NaNUtilisationNeverShowsAsASmallerOverallValue) {
  setMethod(older);
  setU(1, {.Zug = NaN});
  EXPECT_FALSE(funcIstStatus100(D, 1));
  EXPECT_TRUE(std::isnan(st().var_MaxStatus[D][1]));
  EXPECT_TRUE(std::isnan(st().var_MaxStatus[D][0]));
  setU(7, {.Zug = 0.2});
  funcIstStatus100(D, 7);
  EXPECT_TRUE(std::isnan(st().var_MaxStatus[D][0]));
}

class VerdictFlags : public Verdict {
 protected:
  void SetUp() override {
    Verdict::SetUp();
    auto& s = st();
    for (auto* f : {&s.StahlplattenCheck, &s.AchsCheck, &s.DickeCheck, &s.RandCheck, &s.RandAchsCheck, &s.tfixCheck})
      (*f)[D] = true;
    s.var_lastCheck[D][1] = true;
    setMethod(older);
    setU(1, {.Zug = 1.02});  // fails strict, passes tolerant
  }
};

TEST_F(VerdictFlags, ProzentChoosesTheTest) {
  EXPECT_FALSE(funcIstDuebelOK(D, 1, 100));
  EXPECT_TRUE(funcIstDuebelOK(D, 1, 103));
  EXPECT_TRUE(funcIstDuebelOK(D, 1, 50));  // flags alone
  st().RandAchsCheck[D] = false;
  EXPECT_FALSE(funcIstDuebelOK(D, 1, 50));
  EXPECT_FALSE(funcIstDuebelOK(D, 1, 103));
}

TEST_F(VerdictFlags, FailedFlagsStillComputeTheDisplayValues) {
  st().var_lastCheck[D][1] = false;
  EXPECT_FALSE(funcIstDuebelOK(D, 1, 103));
  EXPECT_DOUBLE_EQ(st().var_MaxStatus[D][1], 102.0);
}

TEST_F(VerdictFlags, FixtureThinnerThanBothMinimaFailsWithStandOffOnly) {
  auto& s = st();
  setU(1, {});
  s.t = 5;
  s.tfixmin1[D] = 8;
  s.tfixminred[D][1] = 6;
  EXPECT_TRUE(funcIstDuebelOK(D, 1, 100));  // no stand-off: no fixture-thickness test
  s.moertel = 2;
  s.tfixminred[D][2] = 4;  // the running maximum keeps 6
  EXPECT_FALSE(funcIstDuebelOK(D, 2, 100));
  EXPECT_DOUBLE_EQ(s.tfixminred[D][0], 6.0);
  EXPECT_FALSE(s.tfixCheck[D]);
  s.tfixCheck[D] = true;
  s.t = 6;  // not below the reduced minimum
  EXPECT_TRUE(funcIstDuebelOK(D, 1, 100));
}

class TestArt : public Verdict {
 protected:
  void SetUp() override {
    Verdict::SetUp();
    st().Mgew[D] = 12;
    st().Df[D] = 12;
  }
};

TEST_F(TestArt, SeismicCategoryNotApproved) {
  auto& s = st();
  s.userCatC = 2;
  s.boolSeisC1[D] = true;
  EXPECT_FALSE(funcTestArt(D, 5));
  EXPECT_FALSE(s.var_lastCheck[D][5]);
  ASSERT_EQ(s.var_FehlerListe[5][D].size(), 1u);
  EXPECT_EQ(s.var_FehlerListe[5][D][0],
            "Der ausgewählte Dübel kann in der gewählten seismischen Leistungskategorie nicht bemessen werden.");
  s.userCatC = 1;
  s.var_FehlerListe[5][D].clear();
  EXPECT_TRUE(funcTestArt(D, 5));
  EXPECT_TRUE(s.var_FehlerListe[5][D].empty());
}

TEST_F(TestArt, SizeWithoutFireValuesIsRefusedUnderFireOnly) {
  auto& s = st();
  s.ohneBrandwerte[D] = true;
  EXPECT_TRUE(funcTestArt(D, 1));
  for (int art : {7, 8, 9, 10}) {
    EXPECT_FALSE(funcTestArt(D, art)) << art;
    EXPECT_FALSE(s.var_lastCheck[D][art]);
    ASSERT_EQ(s.var_FehlerListe[art][D].size(), 1u);
  }
  s.ohneBrandwerte[D] = false;
  s.var_FehlerListe[7][D].clear();
  EXPECT_TRUE(funcTestArt(D, 7));
}

TEST_F(TestArt, SizeWithoutBendingResistanceIsRefusedWithLeverArm) {
  auto& s = st();
  s.ohneM0Rks[D] = true;
  EXPECT_TRUE(funcTestArt(D, 1));  // no stand-off: the lever arm does not count
  s.moertel = 2;
  s.var_Vhsd[D][1] = 3;
  EXPECT_FALSE(funcTestArt(D, 1));
  EXPECT_TRUE(s.var_Abstandsmontage[D][1]);
  EXPECT_FALSE(s.var_FehlerListe[1][D].empty());
}

TEST_F(TestArt, MortarLayerThickerThanHalfTheThread) {
  auto& s = st();
  s.moertel = 1;
  s.e = 7;  // M12: 12 / 2 = 6 < 7
  s.var_Vhsd[D][5] = 3;
  s.var_Vhsd[D][1] = 3;
  EXPECT_FALSE(funcTestArt(D, 5));
  EXPECT_FALSE(s.var_Abstandsmontage[D][5]);
  ASSERT_EQ(s.var_FehlerListe[5][D].size(), 2u);
  EXPECT_EQ(s.var_FehlerListe[5][D][0],
            "Nur Befestigungen unter seismischer Beanspruchung mit einer Mörtelausgleichsschicht");
  EXPECT_EQ(s.var_FehlerListe[5][D][1], "mit einer Dicke e ≤ d/2 sind durch das Bemessungsverfahren abgedeckt.");
  EXPECT_TRUE(funcTestArt(D, 1));
  EXPECT_TRUE(s.var_Abstandsmontage[D][1]);
  // Fire, cracked concrete, drop-in type.
  s.Gerissen = s.einschlaganker = true;
  s.var_Vhsd[D][7] = 3;
  EXPECT_FALSE(funcTestArt(D, 7));
  EXPECT_EQ(s.var_FehlerListe[7][D].at(1), "mit einer Dicke e ≤ d/2 bemessen werden.");
  // A layer of exactly half the thread: the verification applies unless the conditions hold.
  s.e = 6;
  s.boolBed6223 = true;
  EXPECT_TRUE(funcTestArt(D, 5));
  EXPECT_FALSE(s.var_Abstandsmontage[D][5]);
  // Shear below 0.5e-8 counts as none.
  s.var_Vhsd[D][1] = 4e-9;
  s.moertel = 2;
  funcTestArt(D, 1);
  EXPECT_FALSE(s.var_Abstandsmontage[D][1]);
}

TEST_F(TestArt, LeverArmNearAnEdgeIsRefusedOnceUnderTheNewerCode) {
  auto& s = st();
  s.varCalcMeth = 0;
  s.moertel = 2;
  s.RandTyp = 1;
  s.var_Vhsd[D][1] = s.var_Vhsd[D][7] = 2;
  EXPECT_FALSE(funcTestArt(D, 1));
  EXPECT_FALSE(funcTestArt(D, 7));
  ASSERT_EQ(list0(D).size(), 3u);
  EXPECT_EQ(list0(D)[0], L(1045));
  EXPECT_EQ(list0(D)[2], "Die Bemessung nach EN 1992-4 + Fachpublikationen bietet eine ingenieursmäßige Lösung.");
  s.RandTyp = 0;
  EXPECT_TRUE(funcTestArt(D, 1));
}

TEST_F(TestArt, LargerClearanceHoleWithRestraint) {
  auto& s = st();
  s.varCalcMeth = 1;
  s.moertel = 2;
  s.var_Vhsd[D][1] = s.var_Vhsd[D][7] = 2;
  s.user_df = 14;
  s.AlphaM = 2;
  s.StahlplattenCheck[D] = true;
  EXPECT_FALSE(funcTestArt(D, 1));
  EXPECT_FALSE(funcTestArt(D, 7));
  EXPECT_FALSE(s.StahlplattenCheck[D]);
  ASSERT_EQ(list0(D).size(), 3u);
  EXPECT_EQ(list0(D)[0], L(699));
  EXPECT_EQ(list0(D)[1], "Durchgangsloch laut Bewertung: df = 12mm");
  EXPECT_EQ(list0(D)[2], "Eine Bemessung ist nur bei einem Einspanngrad αM = 1 möglich.");
  s.AlphaM = 1;
  EXPECT_TRUE(funcTestArt(D, 1));
}

// A refused check (−1) marks the kind and the size refused, and the size stays refused when
// a later kind of action passes.
TEST_F(Verdict, ARefusedCheckMarksTheSizeRefused) {
  auto& s = st();
  setMethod(older);
  setU(1, {.Zug = -1});
  EXPECT_FALSE(funcIstStatus100(D, 1));
  EXPECT_EQ(s.var_MaxStatus[D][1], -1);
  EXPECT_EQ(s.var_MaxStatus[D][0], -1);
  setU(7, {});
  EXPECT_TRUE(funcIstStatus100(D, 7));
  // Interaction: the smaller of Int / 1.2 = 0.9 / 1.2 = 0.75 and Int2 = 0.9, so 0.75; the
  // largest of Zug 0.5, Quer 0.5 and 0.75 is 75 %.
  EXPECT_DOUBLE_EQ(s.var_MaxStatus[D][7], 75.0);
  EXPECT_EQ(s.var_MaxStatus[D][0], -1);
  // Under the newer code a refused concrete shear check (Quer) counts as well.
  resetForTests();
  setMethod(newer);
  setU(1, {.Quer = -1});
  EXPECT_FALSE(funcIstStatusOK(D, 1));
  EXPECT_EQ(s.var_MaxStatus[D][1], -1);
  EXPECT_EQ(s.var_MaxStatus[D][0], -1);
}

TEST_F(TestArt, DesignedButFailingWithoutAReason) {
  auto& s = st();
  s.checkMehrfach = true;
  s.F0Rk[D] = 0;
  EXPECT_TRUE(funcTestArt(D, 1));
  EXPECT_FALSE(s.var_lastCheck[D][1]);
  s.checkMehrfach = false;
  s.Anker = 15500;
  EXPECT_TRUE(funcTestArt(3, 1));
  EXPECT_FALSE(s.var_lastCheck[3][1]);
  EXPECT_TRUE(funcTestArt(D, 1));
  EXPECT_TRUE(s.var_lastCheck[D][1]);
  s.Gerissen = true;
  EXPECT_TRUE(funcTestArt(3, 1));
  EXPECT_TRUE(s.var_lastCheck[3][1]);
  EXPECT_TRUE(list0(3).empty());
}

TEST_F(TestArt, FixtureThicknessMessage) {
  auto& s = st();
  s.tfixmin1[D] = 8;
  s.tfixminred[D][0] = 6;
  uTest::Fehler_tfix(D);
  s.tfixminred[D][0] = 8;
  uTest::Fehler_tfix(D);
  ASSERT_EQ(list0(D).size(), 2u);
  EXPECT_NE(list0(D)[0].find("tfix,min,red"), std::string::npos);
  EXPECT_EQ(list0(D)[1], L(1007));
  EXPECT_EQ(list0(D)[1].find("tfix,min,red"), std::string::npos);
}

TEST(RoundFormatfloat, PatternsByDigits) {
  const char sep = DecimalSeparator();
  SetDecimalSeparator(',');
  EXPECT_EQ(uTest::RoundFormatfloat(Fixed4(12.5), 0), "13");
  EXPECT_EQ(uTest::RoundFormatfloat(Fixed4(-12.5), 0), "-13");
  EXPECT_EQ(uTest::RoundFormatfloat(Fixed4(0.1234), 2), "0,12");
  EXPECT_EQ(uTest::RoundFormatfloat(Fixed4(0.125), 2), "0,13");
  EXPECT_EQ(uTest::RoundFormatfloat(Fixed4(16.8), 1), "16,8");
  EXPECT_EQ(uTest::RoundFormatfloat(Fixed4(1.0005), 3), "1,001");
  EXPECT_EQ(uTest::RoundFormatfloat(Fixed4(7), 5), "7,00");
  EXPECT_EQ(uTest::RoundFormatfloat(Fixed4(7), 4), "7,00");
  SetDecimalSeparator(sep);
}

}  // namespace
