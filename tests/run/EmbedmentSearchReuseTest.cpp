// The embedment searches reuse a distribution whose inputs have not changed from one depth to
// the next. Over every variable-depth type of the catalogue they must give exactly what the
// step-by-step search gives, calling the libraries at every depth: the same first passing
// depth per size, the same verdicts, utilisations, anchor forces and messages.
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/TypeTable.h"
#include "run/DesignRunFixture.h"

namespace qev::test {
namespace {

class SearchReuse : public RunTest {
 protected:
  // The fixture's group with an edge at 150 mm (the edge checks run too), tension, shear and
  // a moment in the standard kind, and the nuclear-plant kind beside it.
  bool design(int code) {
    freshDesign(code);
    if (!S->propVarHef || S->selUntergrund == 1 || S->CM_MW || S->dyna) return false;
    S->varCalcMeth = 0;
    S->fckCyl = 20;
    S->fckCube = 25;
    S->Gerissen = true;
    S->hBauteil = 240;
    S->dub_pic = 19;
    uSteuerung::setRasterPos();
    uSteuerung::setGruppe();
    S->loch_sym = true;
    S->x = S->y = 300;
    S->t = 15;
    S->sx1 = S->sy1 = 200;
    S->cx1 = 150, S->RandLinks = true;
    S->RandTyp = 1;
    uSteuerung::setAchsabstaende();
    uSteuerung::setDuebelKoordinaten();
    S->dey = 50;
    loads(1, {40, 20, 0, 1, 0, 0});
    loads(4, {25, 10, 5, 0, 0, 0});
    S->festhef = false;
    return true;
  }

  // Everything a search leaves per size, numbers in hexadecimal (exact, NaN included).
  std::vector<std::string> outcome() const {
    std::vector<std::string> out;
    char b[64];
    auto num = [&](double v) {
      std::snprintf(b, sizeof b, "%a", v);
      return std::string(b);
    };
    out.push_back("fehler " + std::to_string(S->fehler_kraefte));
    for (int d = 1; d <= S->maxDuebelTyp; ++d) {
      std::string l = std::to_string(d) + " hef " + num(S->hef[d]) + " show " + std::to_string(S->var_ShowDuebel[d]);
      for (int a = 0; a <= 10; ++a) l += " " + std::to_string(S->var_IstDuebelOK[d][a]);
      for (int a : {1, 4})
        for (double v : {S->var_SchlechtStatus[d][a], S->var_SchlechtStatusZug[d][a], S->var_SchlechtStatusQuer[d][a],
                         S->var_StatusInter[d][a], S->var_NhSd[d][a], S->var_Vhsd[d][a], S->var_StatusNRkc[d][a]})
          l += " " + num(v);
      out.push_back(l);
      for (int a : {0, 1, 4})
        for (const auto& z : S->var_FehlerListe[a][d]) out.push_back("  " + std::to_string(a) + ": " + z);
    }
    return out;
  }

  std::vector<std::string> run(int code, bool fresh, bool allSizes) {
    design(code);
    testHooks().freshDistributions = fresh;
    S->user_dia = (S->maxDuebelTyp + 1) / 2;
    if (allSizes)
      uCalculation::Calculation_varhefAlle(1, true);
    else
      uCalculation::Calculation_TR029(1, true);
    return outcome();
  }
};

TEST_F(SearchReuse, EveryVariableDepthTypeGivesTheStepByStepResult) {
  int types = 0, passedBelowHefmax = 0;
  for (const auto& r : catalogue::typeRows()) {
    if (!r.has(catalogue::tf::VH) || !design(r.code)) continue;
    ++types;
    for (bool allSizes : {true, false}) {
      const std::vector<std::string> old = run(r.code, true, allSizes);
      const std::vector<std::string> now = run(r.code, false, allSizes);
      EXPECT_EQ(old, now) << "type " << r.code << (allSizes ? ", all sizes" : ", one size");
      for (int d = 1; d <= S->maxDuebelTyp; ++d)
        if (S->var_ShowDuebel[d] && S->hef[d] > S->hefmin[d] && S->hef[d] < S->hefmax[d]) ++passedBelowHefmax;
    }
  }
  EXPECT_GE(types, 100);  // 102 variable-depth types in concrete
  // The loads make sizes stop at a depth inside their range, not only at its ends.
  EXPECT_GT(passedBelowHefmax, 20);
}

}  // namespace
}  // namespace qev::test
