// What a design run clears and loads again. Its reset clears only the size slots and kinds of
// action that earlier runs marked as written: that must leave nothing the two full resets would
// still find. The fatigue search applies the product data of a size once, not in each of its
// load cases, and reuses the distributions of earlier cases: the same results as case by case.
#include <algorithm>
#include <string>
#include <vector>

#include "DesignRunFixture.h"
#include "state/ResultResets.h"
#include "support/StateSnapshot.h"

namespace qev::test {
namespace {

class RunReset : public RunTest {
 protected:
  // The default group at an edge, tension, shear and moments in the kinds given.
  void design(int code, std::vector<int> kinds) {
    freshDesign(code);
    S->fckCyl = 25, S->fckCube = 30, S->Gerissen = true, S->hBauteil = 300;
    S->dub_pic = 19;
    uSteuerung::setRasterPos();
    uSteuerung::setGruppe();
    S->loch_sym = true;
    S->x = S->y = 300, S->t = 15, S->sx1 = S->sy1 = 180;
    S->cx1 = 120, S->RandLinks = true, S->RandTyp = 1;
    uSteuerung::setAchsabstaende();
    uSteuerung::setDuebelKoordinaten();
    S->fws = 0;
    for (int a : kinds) S->fws = std::max(S->fws, a - 6);  // the highest fire class asked for
    S->userCatC = 1;
    for (int a : kinds) loads(a, {a == artSeismic ? 6.0 : 12.0, -4, 2, 0.4, 0.6, 0.2});
  }
};

struct RunCase {
  const char* what;
  int code;
  std::vector<int> kinds;
  void (*run)();
};

TEST_F(RunReset, WhatTheRunsResetLeavesTheFullResetsFindCleared) {
  const RunCase cases[] = {
      // R30 alone: its tension distribution also fills R60 to R120.
      {"fixed depth, static, nuclear plant, seismic and fire",
       22000,
       {1, 4, 5, 7},
       [] { uCalculation::Calculation(1, false); }},
      {"search of one size", 44000, {1, 5}, [] { uCalculation::Calculation_TR029(1, false); }},
      {"search of every size", 44000, {1, 4}, [] { uCalculation::Calculation_varhefAlle(1, false); }},
      {"fatigue search", 51000, {}, [] { uCalculation::calc_max_LF(); }},
      {"multiple use", 15000, {1}, [] { uCalculation::Calculation(1, false); }},
  };
  for (const RunCase& c : cases) {
    design(c.code, c.kinds);
    ASSERT_EQ(S->Anker, c.code) << c.what;
    S->festhef = !S->propVarHef;
    S->user_dia = 2;
    S->checkMehrfach = c.code == 15000;
    if (S->dyna) fatigueLimits();
    uQEV::calc_Einwirkungen();
    c.run();
    ASSERT_FALSE(S->fehler_kraefte) << c.what;
    // The same run again: its reset finds the first one's results.
    c.run();
    uSteuerung::deleteErgebnisse();
    const StateSnapshot afterRunReset;
    uSteuerung::deleteWiderstandsseite();
    uSteuerung::deleteDuebelkraefte();
    EXPECT_TRUE(afterRunReset.unchanged()) << c.what;
  }
}

TEST_F(RunReset, ResultsOfMoreSizesAndKindsAreGoneAfterARunOfFewer) {
  // Ten sizes in seven kinds, then a type of four sizes in the standard kind only: the run of
  // the second finds everything of the first cleared.
  design(22000, {1, 4, 5, 7, 8, 9, 10});
  uCalculation::Calculation(1, false);
  ASSERT_GT(S->var_NRkc[10][artR120], 0);
  uDaten::getAnkerdaten(44000);
  ASSERT_LT(S->maxDuebelTyp, 10);
  for (int a = 2; a <= 10; ++a) S->var_kraftRechnen[a] = false;
  uCalculation::Calculation(1, false);
  for (int d = S->maxDuebelTyp + 1; d <= 10; ++d) {
    EXPECT_EQ(S->var_NRkc[d][1], 0) << d;
    EXPECT_FALSE(S->var_ShowDuebel[d]) << d;
    EXPECT_EQ(S->var_DuebelNi[d][1][1], 0) << d;
  }
  for (int d = 1; d <= 10; ++d)
    for (int a : {4, 5, 7, 10}) {
      EXPECT_EQ(S->var_StatusNRkc[d][a], 0) << d << " " << a;
      EXPECT_EQ(S->var_NhSd[d][a], 0) << d << " " << a;
      EXPECT_FALSE(S->var_IstDuebelOK[d][a]) << d << " " << a;
    }
}

// The product data procedure of 51000, counting its calls.
int productCalls = 0;
void countingDorvanDyn(int d) {
  ++productCalls;
  qev::products::findProcedure("p_DORVANdyn")(d);
}

TEST_F(RunReset, FatigueSearchAppliesTheProductDataOncePerSize) {
  design(51000, {});
  ASSERT_EQ(S->maxDuebelTyp, 3);
  fatigueLimits();
  uQEV::calc_Einwirkungen();
  testHooks().procedures["p_DORVANdyn"] = countingDorvanDyn;
  productCalls = 0;
  uCalculation::calc_max_LF();
  ASSERT_FALSE(S->fehler_kraefte);
  // 3^6 load cases, N outermost: 243 cases at its upper limit, then 243 at its lower one.
  EXPECT_EQ(S->Nsd_LF[243], 3.0);
  EXPECT_EQ(S->Nsd_LF[244], -2.0);
  EXPECT_EQ(S->Nsd_LF[729], 0.0);
  // Once per size in the first case, then once per size in the verification with the
  // governing case and once per size in the cyclic verification: 3 + 3 + 3.
  EXPECT_EQ(productCalls, 9);
}

TEST_F(RunReset, FatigueSearchReusingDistributionsGivesTheCaseByCaseResults) {
  auto outcome = [&](bool fresh) {
    design(51000, {});
    fatigueLimits();
    S->RandTyp = 1;
    uQEV::calc_Einwirkungen();
    testHooks().freshDistributions = fresh;
    uCalculation::calc_max_LF();
    testHooks().freshDistributions = false;
    return std::make_unique<DesignState>(*S);
  };
  const auto caseByCase = outcome(true);
  outcome(false);
  const auto d = firstDifference(*caseByCase, *S);
  EXPECT_FALSE(d) << d->text();
  EXPECT_GT(S->massg_LF[1], 1);  // a governing case inside the search, not its first
}

}  // namespace
}  // namespace qev::test
