#pragma once
// The designs of the golden record: a fixed set of designs of every kind (newer code, older
// guideline, masonry, seismic, fire, fatigue, multiple use, stand-off, embedment search), each
// run as the result button runs it. The record of their results lives in tests/run, the
// records of their result sheets and of their sketches beside it.
#include <string>
#include <vector>

#include "calc/MasonryResistance.h"
#include "run/DesignRunFixture.h"
#include "state/MasonryUnits.h"

namespace qev::test::golden {

enum class Layout { single, edgeGroup, masonryPair };

struct Design {
  const char* name;
  int code;
  int meth;  // 0 newer code, 2 older guideline, 3 masonry
  int unit;  // masonry unit, 0 in concrete
  Layout layout;
  std::vector<int> kinds;  // requested kinds of action; a fatigue type takes its limits instead
  int catC = 1;            // seismic category
  bool mehrfach = false;   // multiple use
  int search = 0;          // variable depth: 0 fixed, -1 every size, n the search of size n
  bool offCentre = false;  // holes nearer the plate's left and upper sides
  int moertel = 0;         // stand-off installation (0 none), 20 mm clear
};

inline const std::vector<Design>& designs() {
  using L = Layout;
  const std::vector<int> all{1, 5, 7, 8, 9, 10};
  static const std::vector<Design> d{
      {"wedge-newer-single", 22000, 0, 0, L::single, all, 1},
      {"wedge-newer-edge-group", 22000, 0, 0, L::edgeGroup, all, 2},
      {"wedge-older-single", 22000, 2, 0, L::single, all, 1},
      {"wedge-older-edge-group", 22000, 2, 0, L::edgeGroup, all, 2},
      {"wedge-older-edge-group-off-centre", 22000, 2, 0, L::edgeGroup, {1}, 1, false, 0, true},
      {"wedge-method-1-edge-group", 22000, 1, 0, L::edgeGroup, all, 1},
      {"wedge-method-1-single-stand-off", 22000, 1, 0, L::single, {1, 5}, 1, false, 0, false, 3},
      {"wedge-newer-single-stand-off", 22000, 0, 0, L::single, {1}, 1, false, 0, false, 3},
      {"bonded-newer-single-search", 44000, 0, 0, L::single, all, 1, false, 3},
      {"bonded-newer-edge-group-search", 44000, 0, 0, L::edgeGroup, all, 2, false, 4},
      {"bonded-older-edge-group-search", 44000, 2, 0, L::edgeGroup, all, 1, false, 4},
      {"heavy-newer-edge-group-every-depth", 17100, 0, 0, L::edgeGroup, all, 1, false, -1},
      {"screw-newer-single", 91100, 0, 0, L::single, all, 1},
      {"screw-older-edge-group", 91100, 2, 0, L::edgeGroup, all, 2},
      {"nuclear-newer-single", 65000, 0, 0, L::single, {1, 4}},
      {"nuclear-newer-edge-group", 65000, 0, 0, L::edgeGroup, {1, 4}},
      {"multiple-use-newer-edge-group", 15000, 0, 0, L::edgeGroup, {1}, 1, true},
      {"multiple-use-older-single", 15000, 2, 0, L::single, {1}, 1, true},
      {"fatigue-newer-single", 51000, 0, 0, L::single, {}},
      {"fatigue-newer-edge-group", 51000, 0, 0, L::edgeGroup, {}},
      {"masonry-unit-1-single", 69100, 3, 1, L::single, {1}},
      {"masonry-unit-1-pair", 69100, 3, 1, L::masonryPair, {1}},
      {"masonry-unit-5-pair", 69500, 3, 5, L::masonryPair, {1}},
      {"masonry-unit-13-single", 69100, 3, 13, L::single, {1}},
  };
  return d;
}

class Golden : public RunTest {
 protected:
  // A new design as the program starts one: the edition, the arrangements, the units and
  // every input at its default; then the design method and, in masonry, the unit.
  void newDesign(int meth, int unit = 0) {
    freshState();
    S = &state();
    uQEV::getVersion();
    uSteuerung::setdbdub();
    uSteuerung::setdbMW();
    S->varCalcMeth = meth;
    if (unit > 0) S->selMauerwerk = unit;
    uSteuerung::deleteAlleWerte();
  }

  // Design g as the program does it: a new design, the type, its inputs, its actions and the
  // drivers the result button chooses; S is the designed state.
  void runDesign(const Design& g) {
    using L = Layout;
    const bool masonry = g.unit > 0;
    newDesign(g.meth, g.unit);
    DesignState& s = *S;
    if (!masonry) {
      s.fckCyl = 25, s.fckCube = 30, s.Gerissen = true, s.hBauteil = 250;
    }
    uDaten::getAnkerdaten(g.code);
    ASSERT_EQ(s.Anker, g.code) << g.name;
    if (g.search != 0) {
      s.festhef = false;
      s.user_dia = g.search > 0 ? g.search : 1;
    }
    s.checkMehrfach = g.mehrfach;
    if (g.moertel > 0) {
      s.moertel = g.moertel;
      s.e = s.e1 = 20;
    }
    s.userCatC = g.catC;

    // Arrangement: one anchor on a 150 plate; four at 180 on a 300 plate beside an edge
    // 120 mm to the left (off centre: 40 mm from the left and upper plate sides); in masonry a pair along the bed joint
    // at 250 between the two edges the unit starts with.
    s.dub_pic = g.layout == L::single ? 0 : g.layout == L::edgeGroup ? 19 : 1;
    uSteuerung::setRasterPos();
    uSteuerung::setGruppe();
    s.loch_sym = !g.offCentre;
    s.lx1 = s.ly1 = 40;  // read only without symmetric holes
    s.x = s.y = g.layout == L::edgeGroup ? 300 : g.layout == L::masonryPair ? 350 : 150;
    s.t = g.layout == L::edgeGroup ? 20 : 15;
    s.sx1 = g.layout == L::single ? 0 : g.layout == L::edgeGroup ? 180 : 250;
    s.sy1 = g.layout == L::edgeGroup ? 180 : 0;
    if (g.layout == L::edgeGroup) {
      s.cx1 = 120;
      s.RandLinks = true;
      s.RandTyp = 1;
    }
    if (masonry) {
      s.RandLinks = s.RandRechts = true;
      s.RandTyp = 2;
    }
    uSteuerung::setAchsabstaende();
    uSteuerung::setDuebelKoordinaten();

    // Actions (N, Vx, Vy, Mx, My, Mz), the shear towards the edge.
    std::vector<double> f = masonry                    ? std::vector<double>{0.8, 0.3, 0.2, 0, 0, 0}
                            : g.layout == L::edgeGroup ? std::vector<double>{16, -6, 2.5, 0.6, 1.2, 0.3}
                            : g.mehrfach               ? std::vector<double>{1.5, 0.5, 0, 0, 0, 0}
                                                       : std::vector<double>{10, -4, 2, 0, 0, 0};
    if (masonry && g.layout == L::masonryPair) f = {1.2, 0.4, 0, 0, 0, 0};
    // Seismic and fire actions smaller than the static ones, so that some sizes pass them.
    for (int a : g.kinds) {
      const double k = a == artSeismic ? 0.6 : a >= artR30 ? 0.25 : 1.0;
      std::vector<double> fa = f;
      for (double& v : fa) v *= k;
      loads(a, fa);
    }
    if (s.dyna) {
      // Static limits of the fatigue search (eight cases) and the cyclic range; the group
      // also has a cyclic shear away from its edge (edge failure minus sense and pry-out).
      s.Fsdmin = {0, 0, 0, 0, 0, 0};
      s.Fsdmax = {8, 2, 0, 0, 0.3, 0};
      s.FEdmin = {1, 0, 0, 0, 0, 0};
      s.FEdmax = {4, g.layout == L::edgeGroup ? 1.0 : 0.0, 0, 0, 0, 0};
      for (int c = 1; c <= 6; ++c) s.dFd[c] = s.FEdmax[c] - s.FEdmin[c];
      s.nZyklen = 4;
    }

    // The drivers as the result button chooses them.
    uSteuerung::setDuebelKoordinaten();
    uQEV::calc_Einwirkungen();
    if (s.dyna)
      uCalculation::calc_max_LF();
    else if (!s.propVarHef || s.festhef)
      uCalculation::Calculation(1, false);
    else if (s.propOptHef)
      uCalculation::Calculation_varhefAlle(1, false);
    else
      uCalculation::Calculation_TR029(1, false);
    ASSERT_FALSE(s.fehler_kraefte) << g.name;
  }
};

}  // namespace qev::test::golden
