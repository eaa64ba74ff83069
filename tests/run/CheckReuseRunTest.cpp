// The runs keep parts of the checks whose inputs have not changed (the pry-out shares, the
// projected areas, the edge distances of the loaded lines) and take the distributions of a
// call with the inputs of an earlier one, also of another kind of action. Whatever they keep,
// the design state a run leaves must be the one of a run that forms everything again: every
// member, to the last bit (NaN equal to NaN), for the embedment searches of every
// variable-depth type, design runs of several types, arrangements and kinds, and the fatigue
// search.
#include <memory>
#include <string>
#include <vector>

#include "DesignRunFixture.h"
#include "catalogue/TypeTable.h"
#include "support/StateSnapshot.h"

namespace qev::test {
namespace {

class KeptRun : public RunTest {
 protected:
  // The type on a 400 mm member, at an edge (or two), with tension, shear and moments.
  bool design(int code, int pic = 19, double cy2 = 0) {
    freshDesign(code);
    S->varCalcMeth = 0;
    S->fckCyl = 20, S->fckCube = 25, S->Gerissen = true, S->hBauteil = 400;
    S->dub_pic = pic;
    uSteuerung::setRasterPos();
    uSteuerung::setGruppe();
    S->loch_sym = true;
    S->x = S->y = 300, S->t = 15, S->sx1 = S->sy1 = 200;
    S->cx1 = 150, S->RandLinks = true;
    S->cy2 = cy2, S->RandUnten = cy2 > 0;
    S->RandTyp = cy2 > 0 ? 2 : 1;
    uSteuerung::setAchsabstaende();
    uSteuerung::setDuebelKoordinaten();
    S->dey = 50;
    return !S->CM_MW && S->selUntergrund != 1;
  }

  // The state a run leaves, with the parts of the checks kept (or formed again) and the
  // distributions reused (or called again).
  std::unique_ptr<DesignState> after(void (*run)(), bool fresh) {
    const auto start = std::make_unique<DesignState>(*S);
    testHooks().freshChecks = testHooks().freshDistributions = fresh;
    uQEV::calc_Einwirkungen();
    run();
    testHooks().freshChecks = testHooks().freshDistributions = false;
    auto result = std::make_unique<DesignState>(*S);
    *S = *start;  // the same start for the next run
    return result;
  }

  void expectSameRun(void (*run)(), const std::string& what) {
    const auto fresh = after(run, true);
    const auto kept = after(run, false);
    const auto d = firstDifference(*fresh, *kept);
    EXPECT_FALSE(d) << what << ": " << d->text();
  }
};

TEST_F(KeptRun, EveryEmbedmentSearchLeavesTheStateOfOneThatFormsEverything) {
  int types = 0;
  for (const auto& r : catalogue::typeRows()) {
    if (!r.has(catalogue::tf::VH) || !design(r.code) || !S->propVarHef || S->dyna) continue;
    ++types;
    S->festhef = false;
    loads(1, {40, 20, 0, 1, 0, 0});
    loads(4, {25, 10, 5, 0, 0, 0});
    expectSameRun([] { uCalculation::Calculation_varhefAlle(1, true); }, "every size, type " + std::to_string(r.code));
    if (types % 4 == 0) {
      S->user_dia = (S->maxDuebelTyp + 1) / 2;
      expectSameRun([] { uCalculation::Calculation_TR029(1, true); }, "one size, type " + std::to_string(r.code));
    }
  }
  EXPECT_GE(types, 100);  // 102 variable-depth types in concrete
}

TEST_F(KeptRun, DesignRunsLeaveTheStateOfRunsThatFormEverything) {
  struct Case {
    const char* what;
    int code, pic;
    double cy2;
    std::vector<double> standard, nuclear;
  };
  const Case cases[] = {
      // The kinds with the same actions share their distributions, the others do not.
      {"wedge, four anchors, kinds alike", 22000, 19, 0, {40, 20, 0, 1, 0, 0}, {40, 20, 0, 1, 0, 0}},
      {"wedge, four anchors, kinds apart", 22000, 19, 0, {40, 20, 0, 1, 0, 0}, {25, -10, 5, 0, 1, 0.5}},
      {"bonded, six anchors at a corner", 44000, 24, 120, {30, -8, 6, 0.5, 0.8, 0.4}, {30, -8, 6, 0.5, 0.8, 0.4}},
      {"screw, a slotted pair", 91100, 3, 0, {8, 3, -2, 0, 0.2, 0}, {6, 3, -2, 0, 0.2, 0}},
      {"heavy duty, three in a row with torsion", 17100, 7, 90, {12, 4, 4, 0, 0, 3}, {12, 4, 4, 0, 0, 3}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(design(c.code, c.pic, c.cy2)) << c.what;
    S->festhef = true;
    loads(1, c.standard);
    loads(4, c.nuclear);
    expectSameRun([] { uCalculation::Calculation(1, true); }, c.what);
  }
}

TEST_F(KeptRun, TheFatigueSearchLeavesTheStateOfOneThatFormsEverything) {
  for (double cy2 : {0.0, 130.0}) {
    ASSERT_TRUE(design(51000, 19, cy2));
    ASSERT_TRUE(S->dyna);
    fatigueLimits();
    expectSameRun([] { uCalculation::calc_max_LF(); }, "fatigue, second edge " + std::to_string(cy2));
  }
}

}  // namespace
}  // namespace qev::test
