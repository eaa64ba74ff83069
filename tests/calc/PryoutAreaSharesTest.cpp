// The pry-out checks take every anchor's share of the projected area from one layout of the
// squares: each share must be the one fApN gives that anchor alone, to the last bit, and the
// shares of a group must add up to the union of its squares.
#include <bit>
#include <cstdint>
#include <vector>

#include "ShearFixture.h"

namespace qev::test {
namespace {

using namespace uCalcQuerzug;

using PryoutShares = ShearTest;

TEST_F(PryoutShares, EveryShareIsTheOneOfTheAnchorAlone) {
  struct Case {
    const char* what;
    std::vector<int> cells;
    std::vector<double> shear;  // resultant of each anchor, 0 for an anchor without shear
    double sx1, sx2, sy1, sy2, cx1, cx2, cy1, cy2;
  };
  const Case cases[] = {
      {"single anchor, no edge", {5}, {3}, 0, 0, 0, 0, 0, 0, 0, 0},
      {"pair at an edge", {4, 6}, {2, 2}, 180, 0, 0, 0, 90, 0, 0, 0},
      {"four close together at a corner", {1, 3, 7, 9}, {1, 1, 1, 1}, 100, 0, 120, 0, 80, 0, 0, 70},
      {"four, one without shear", {1, 3, 7, 9}, {1, 0, 2, 1}, 150, 0, 250, 0, 0, 0, 0, 0},
      {"six in a narrow member", {1, 2, 3, 7, 8, 9}, {1, 1, 1, 1, 1, 1}, 100, 110, 90, 0, 60, 75, 50, 0},
      {"six, the middle row apart", {1, 3, 4, 6, 7, 9}, {1, 1, 0, 1, 1, 1}, 250, 0, 140, 130, 0, 200, 0, 0},
  };
  for (const Case& c : cases) {
    anchors(c.cells);
    S.sx1 = c.sx1, S.sx2 = c.sx2, S.sy1 = c.sy1, S.sy2 = c.sy2;
    S.cx1 = c.cx1, S.cx2 = c.cx2, S.cy1 = c.cy1, S.cy2 = c.cy2;
    for (int Art : {1, 3}) {  // kind 3: every anchor counts, loaded or not
      for (std::size_t i = 0; i < c.shear.size(); ++i) force(Art, static_cast<int>(i) + 1, c.shear[i], 0);
      for (float scr : {300.0f, 137.5f}) {
        Arr<float, 1, maxDuebel> anteil;
        anteil.fill(-1);
        fApNAlle(D, Art, scr / 2, scr, anteil);
        for (int k = 1; k <= maxDuebel; ++k) {
          const float alone = k <= S.dbdub[0].recduebanz ? fApN(D, Art, k, scr / 2, scr) : 0.0f;
          EXPECT_EQ(std::bit_cast<std::uint32_t>(anteil[k]), std::bit_cast<std::uint32_t>(alone))
              << c.what << ", kind " << Art << ", scr " << scr << ", anchor " << k;
        }
      }
    }
  }
}

// Four anchors 100 mm apart in both directions, scr 300, no edge, all loaded: the union is the
// square from -150 to 250 in both directions, 400 * 400 = 160000 mm²; by symmetry each anchor's
// share is a quarter, 40000 mm².
TEST_F(PryoutShares, TheSharesOfAGroupAddUpToItsUnion) {
  anchors({1, 3, 7, 9});
  S.sx1 = S.sy1 = 100;
  for (int k = 1; k <= 4; ++k) force(1, k, 1, 0);
  Arr<float, 1, maxDuebel> anteil;
  fApNAlle(D, 1, 150, 300, anteil);
  double sum = 0;
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FLOAT_EQ(anteil[k], 40000.0f) << k;
    sum += anteil[k];
  }
  EXPECT_DOUBLE_EQ(sum, 160000.0);
  EXPECT_EQ(anteil[5], 0.0f);
  EXPECT_EQ(anteil[6], 0.0f);
}

}  // namespace
}  // namespace qev::test
