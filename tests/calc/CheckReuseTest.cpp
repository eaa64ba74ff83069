// The parts of the checks that a run keeps (calc/CheckReuse.h) must be what the part forms:
// the same bits for the same inputs, and a new result as soon as one input differs, also
// within a scope; nothing kept outside a scope or from an earlier one. The quick tests of a
// loaded anchor must answer as the rounding they stand for.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "ShearFixture.h"
#include "calc/CheckReuse.h"
#include "calc/Shear.h"
#include "calc/Tension.h"
#include "calc/TensionCommon.h"
#include "state/Numbers.h"
#include "support/QevTest.h"
#include "support/StateSnapshot.h"

namespace qev::test {
namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class CheckReuseTest : public QevTest {};

TEST_F(CheckReuseTest, KeysAreEqualOnlyBitForBit) {
  using K = ReuseKey<4>;
  EXPECT_TRUE((K{1.0, 2.0} == K{1.0, 2.0}));
  EXPECT_FALSE((K{0.0} == K{-0.0}));  // equal numbers, different inputs
  EXPECT_TRUE((K{kNaN} == K{kNaN}));  // the same NaN
  EXPECT_FALSE((K{kNaN} == K{-kNaN}));
  EXPECT_FALSE((K{1.0} == K{1.0, 0.0}));  // a shorter key
  K a{1.0};
  const K b = a;  // copies keep the key
  a.push_back(2.0);
  EXPECT_FALSE(a == b);
  EXPECT_EQ((K{3.0, 4.0}.hash()), (K{3.0, 4.0}.hash()));
  EXPECT_THROW((K{1, 2, 3, 4, 5}), RangeError);
}

TEST_F(CheckReuseTest, NothingIsKeptOutsideAScopeNorTakenFromAnEarlierOne) {
  ReuseSlots<ReuseKey<1>, double, 2> kept;
  const ReuseKey<1> k{7.0};
  EXPECT_EQ(checkReuseScope(), 0u);
  kept.keep(0, k, 1.5);
  EXPECT_EQ(kept.find(0, k), nullptr);
  {
    const CheckReuse scope;
    EXPECT_EQ(kept.find(0, k), nullptr);
    kept.keep(0, k, 2.5);
    ASSERT_NE(kept.find(0, k), nullptr);
    EXPECT_EQ(*kept.find(0, k), 2.5);
    EXPECT_EQ(kept.find(1, k), nullptr);                 // another slot
    EXPECT_EQ(kept.find(0, ReuseKey<1>{8.0}), nullptr);  // another input
    {
      const CheckReuse inner;  // nested: the same scope
      EXPECT_NE(kept.find(0, k), nullptr);
    }
    EXPECT_NE(kept.find(0, k), nullptr);
  }
  EXPECT_EQ(kept.find(0, k), nullptr);
  {
    const CheckReuse next;
    EXPECT_EQ(kept.find(0, k), nullptr);
  }
  testHooks().freshChecks = true;
  {
    const CheckReuse fresh;
    EXPECT_EQ(checkReuseScope(), 0u);
    kept.keep(0, k, 3.5);
    EXPECT_EQ(kept.find(0, k), nullptr);
  }
}

TEST_F(CheckReuseTest, TheOldestCallMakesRoom) {
  const CheckReuse scope;
  ReuseRecent<ReuseKey<1>, int, 2> kept;
  kept.keep(ReuseKey<1>{1.0}, 10);
  kept.keep(ReuseKey<1>{2.0}, 20);
  ASSERT_NE(kept.find(ReuseKey<1>{1.0}), nullptr);
  EXPECT_EQ(*kept.find(ReuseKey<1>{1.0}), 10);
  kept.keep(ReuseKey<1>{3.0}, 30);  // replaces the call with 1.0
  EXPECT_EQ(kept.find(ReuseKey<1>{1.0}), nullptr);
  EXPECT_EQ(*kept.find(ReuseKey<1>{2.0}), 20);
  EXPECT_EQ(*kept.find(ReuseKey<1>{3.0}), 30);
}

TEST_F(CheckReuseTest, KeptPowIsPowToTheLastBit) {
  std::vector<std::pair<double, double>> args{
      {0, 0},     {2, 0.5},       {150, 1.5},  {96.0 / 150, 0.5}, {12.0 / 150, 0.2}, {-8, 1.0 / 3},  // NaN
      {-8, 3},    {kInf, 0.5},    {kNaN, 0},   {kNaN, 1.5},       {0, -1},           {-0.0, -1},
      {1e300, 2}, {2.0 / 3, 1.5}, {-0.0, 0.5}, {1, kNaN}};
  // Enough further arguments that the kept table's slots are taken again several times over.
  for (int i = 1; i <= 500; ++i) args.push_back({100.0 + i * 0.37, i % 2 ? 1.5 : 0.2});
  for (int round = 0; round < 2; ++round)
    for (const auto& [x, y] : args)
      EXPECT_EQ(bits(reusedPow(x, y)), bits(std::pow(x, y))) << x << " ^ " << y << ", round " << round;
}

TEST_F(CheckReuseTest, TheQuickLoadedTestsAnswerAsTheRoundingTheyStandFor) {
  // A force whose 1e8 multiple is exactly 0.5: the tie of both roundings.
  double tie = 5e-9;
  for (int i = 0; i < 8 && tie * 1e8 != 0.5; ++i) tie = std::nextafter(tie, tie * 1e8 < 0.5 ? 1.0 : 0.0);
  ASSERT_EQ(tie * 1e8, 0.5);
  const double values[] = {0,
                           -0.0,
                           tie,
                           std::nextafter(tie, 1.0),
                           std::nextafter(tie, 0.0),
                           -tie,
                           1.5e-8,
                           2e-8,
                           40,
                           -40,
                           1e-3,
                           9.1e10,
                           9.3e10,
                           -9.3e10,
                           kNaN,
                           kInf,
                           -kInf};
  for (double v : values) {
    // The shear checks: rounded half away from zero to 8 decimals, above 0.
    EXPECT_EQ(uCalcQuerzug::aboveZero8(v), std::round(v * 1e8) / 1e8 > 0) << v;
    // The tension checks: Round (ties to even, refusing what it cannot hold) above 0.
    std::optional<bool> expected, got;
    try {
      expected = Round(v * 1e8) > 0;
    } catch (const OverflowError&) {
    }
    try {
      got = uCalcZug::intern::belastet(v);
    } catch (const OverflowError&) {
    }
    EXPECT_EQ(got, expected) << v;
  }
}

// A part kept in a scope follows every input: the same call after an edge, a spacing, the
// distance or the loaded anchors changed gives what the part forms without a scope.
class KeptParts : public ShearTest {
 protected:
  struct Geometry {
    double sx1, sy1, cx1, cy2;
  };
  void set(const Geometry& g) { S.sx1 = g.sx1, S.sy1 = g.sy1, S.cx1 = g.cx1, S.cy2 = g.cy2; }
  // What the parts answer: the area, both edge routines and the pry-out shares.
  std::vector<std::uint64_t> answers(double ccr) {
    std::vector<std::uint64_t> a;
    for (int DubNr : {0, 1}) a.push_back(bits(uCalcZug::fAcN(D, 1, DubNr, 2 * ccr, ccr)));
    a.push_back(bits(uCalcZug::fcmin(D, 1, ccr)));
    a.push_back(bits(uCalcZug::fcmaxSonderfall(D, 1, ccr)));
    a.push_back(bits(uCalcQuerzug::fcmin(D, 1, ccr)));
    a.push_back(bits(uCalcQuerzug::fcmaxSonderfallEC(D, 1, ccr)));
    Arr<float, 1, maxDuebel> anteil;
    uCalcQuerzug::fApNAlle(D, 1, static_cast<float>(ccr), static_cast<float>(2 * ccr), anteil);
    for (float f : anteil) a.push_back(std::bit_cast<std::uint32_t>(f));
    return a;
  }
};

TEST_F(KeptParts, AKeptPartFollowsEveryInput) {
  anchors({1, 3, 7, 9});
  for (int k = 1; k <= 4; ++k) {
    S.var_DuebelNi[D][1][k] = 2;
    force(1, k, 1, 0);
  }
  const Geometry geometries[] = {
      {200, 200, 100, 0}, {200, 200, 0, 0}, {150, 200, 100, 0}, {200, 120, 100, 90}, {200, 200, 100, 0}};
  // Without a scope every call forms its part.
  std::vector<std::vector<std::uint64_t>> fresh;
  for (const Geometry& g : geometries) {
    set(g);
    for (double ccr : {150.0, 90.0, 150.0}) fresh.push_back(answers(ccr));
  }
  set(geometries[0]);
  S.var_DuebelNi[D][1][2] = 0;  // one anchor without tension
  force(1, 3, 0, 0);            // one without shear
  fresh.push_back(answers(150));
  // Within one scope: every call as above, including the calls repeated after a change.
  for (int k = 1; k <= 4; ++k) {
    S.var_DuebelNi[D][1][k] = 2;
    force(1, k, 1, 0);
  }
  const CheckReuse scope;
  std::size_t i = 0;
  for (const Geometry& g : geometries) {
    set(g);
    for (double ccr : {150.0, 90.0, 150.0}) EXPECT_EQ(answers(ccr), fresh[i++]) << "call " << i;
  }
  set(geometries[0]);
  S.var_DuebelNi[D][1][2] = 0;
  force(1, 3, 0, 0);
  EXPECT_EQ(answers(150), fresh[i]) << "loaded anchors changed";
}

// The rows' actions at an edge are kept for the shear components of the anchors and of the
// shear alone, the arrangement and its holes, the plate's lines, the annular gap and the
// method: each change of the first design, checked right after it within a scope, leaves the
// state of an edge check without one.
TEST_F(KeptParts, TheRowsActionsAtAnEdgeFollowEveryInput) {
  using Change = void (*)(DesignState&);
  const std::pair<const char*, Change> changes[] = {
      {"the same design", [](DesignState&) {}},
      {"a shear component", [](DesignState& s) { s.var_DuebelQi[D][1][2][1] = -3; }},
      {"a component of the shear alone", [](DesignState& s) { s.var_DuebelQVi[D][1][1][2] = -0.75; }},
      {"a spacing", [](DesignState& s) { s.sx1 = 150; }},
      {"the other spacing", [](DesignState& s) { s.sy1 = 160; }},
      {"the plate's width", [](DesignState& s) { s.x = 340; }},
      {"the plate's height", [](DesignState& s) { s.y = 280; }},
      {"the holes' distance to the left side", [](DesignState& s) { s.lx1 = 30; }},
      {"the holes' distance to the upper side", [](DesignState& s) { s.ly1 = 30; }},
      {"a hole slotted", [](DesignState& s) { s.dbdub[0].recLochArt[7][0] = 0; }},
      {"an anchor moved", [](DesignState& s) { s.dbdub[0].recdubpos[4] = 8; }},
      {"the method", [](DesignState& s) { s.varCalcMeth = 1; }},
      {"the older guideline", [](DesignState& s) { s.varCalcMeth = 2; }},
  };
  auto start = [this] {
    anchors({1, 3, 7, 9});
    edgeAnchor();
    S.varCalcMeth = 0;
    S.boolRingspalt = false;
    S.x = S.y = 300, S.sx1 = S.sy1 = 200, S.lx1 = S.ly1 = 50;
    S.cx1 = 100, S.cy2 = 140, S.RandTyp = 2;
    // Towards both edges, the first row at the left edge with parallel components of both signs.
    force(1, 1, -1.5, 1.0, -1.0, 0.5);
    force(1, 2, -0.5, -2.0, -0.25, -1.5);
    force(1, 3, -2.5, -1.5, -2.0, -1.0);
    force(1, 4, -1.0, -3.0, -0.75, -2.5);
  };
  // The first design, then the changed one; the annular gap counts under method 1 only.
  auto pair = [&](Change change, bool gap) {
    std::vector<std::unique_ptr<DesignState>> after;
    for (bool changed : {false, true}) {
      start();
      if (gap) S.varCalcMeth = 1;
      if (changed) change(S);
      uCalcQuerzug::StatusBetonkantenbruch(D, 1);
      after.push_back(std::make_unique<DesignState>(S));
    }
    return after;
  };
  auto check = [&](const char* what, Change change, bool gap) {
    const auto fresh = pair(change, gap);
    const CheckReuse scope;
    const auto kept = pair(change, gap);
    for (std::size_t i = 0; i < 2; ++i) {
      const auto d = firstDifference(*fresh[i], *kept[i]);
      EXPECT_FALSE(d) << what << (i == 0 ? " (the first design)" : "") << ": " << d->text();
    }
  };
  for (const auto& [what, change] : changes) check(what, change, false);
  check(
      "the annular gap filled", [](DesignState& s) { s.boolRingspalt = true; }, true);
}

// Two anchors 200 apart beside a left edge at 100 (the pair of the area table), ccr 150: the
// squares reach from -100 to 350 in x and from -150 to 150 in y, 450 x 300 = 135000 mm²; the
// anchor alone (cell 4): (100 + 150) x 300 = 75000 mm². Without the edge: 500 x 300 = 150000.
TEST_F(KeptParts, AreasOfARepeatedCallAreThoseOfTheFirst) {
  anchors({4, 6});
  S.sx1 = 200;
  S.cx1 = 100;
  S.var_DuebelNi[D][1][1] = S.var_DuebelNi[D][1][2] = 5;
  const CheckReuse scope;
  for (int round = 0; round < 2; ++round) {
    EXPECT_DOUBLE_EQ(uCalcZug::fAcN(D, 1, 0, 300, 150), 135000);
    EXPECT_DOUBLE_EQ(uCalcZug::fAcN(D, 1, 4, 300, 150), 75000);
  }
  S.cx1 = 0;
  EXPECT_DOUBLE_EQ(uCalcZug::fAcN(D, 1, 0, 300, 150), 150000);
}

}  // namespace
}  // namespace qev::test
