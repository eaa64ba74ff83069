// The seismic bond strengths of the injection systems, every cell of their tables checked
// against the product data: for each family, each hole condition (dry, wet, water-filled),
// each temperature range and each seismic category, the value of every size, typed from the
// product data. The golden record holds such cells too, but as the program printed them: these
// tables say what they must be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "products/InjectionCases.h"
#include "support/QevTest.h"

namespace {

using inj2test::Inputs;

// Hole condition, temperature range (tempbereich) and category of a table row.
Inputs cell(int bohrloch, int tempbereich, int userCatC) {
  Inputs in;
  in.bohrloch = bohrloch;
  in.tempbereich = tempbereich;
  in.userCatC = userCatC;
  return in;
}
constexpr int dry = 0, wet = 1, waterFilled = 2;
constexpr int rangeI = 0, rangeII = 1, rangeIII = 2, rangeIV = 3, noRange = 4;
constexpr int C1 = 1, C2 = 2;

struct Row {
  const char* what;
  const char* proc;
  int code;
  Inputs in;
  std::vector<double> tau;  // tau_rkseis of sizes 1, 2, ... in N/mm²
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.what; }

class SeismicBond : public qev::QevTest, public ::testing::WithParamInterface<Row> {};

TEST_P(SeismicBond, EverySizeHasTheValueOfItsCell) {
  const Row& r = GetParam();
  const int sizes = static_cast<int>(r.tau.size());
  inj2test::chooseType(r.code, sizes);
  inj2test::apply(r.in);
  inj2test::runAll(r.proc);
  for (int i = 1; i <= sizes; ++i)
    EXPECT_NEAR(inj2test::S().tau_rkseis[i], r.tau[static_cast<std::size_t>(i - 1)], 1e-9) << r.what << ", size " << i;
}

// Threaded rods of the first injection mortar (M8 ... M30), the same for all its codes.
INSTANTIATE_TEST_SUITE_P(
    DorvetRods, SeismicBond,
    ::testing::Values(
        Row{"C1 dry I", "p_DORVET", 44000, cell(dry, rangeI, C1), {5.9, 7.0, 7.1, 6.2, 5.7, 5.5, 5.5, 5.5}},
        Row{"C1 wet I", "p_DORVET", 44000, cell(wet, rangeI, C1), {5.9, 7.0, 7.1, 6.2, 5.7, 5.5, 5.5, 5.5}},
        Row{"C1 water-filled I",
            "p_DORVET",
            44000,
            cell(waterFilled, rangeI, C1),
            {5.9, 7.0, 7.1, 5.8, 4.8, 4.5, 4.0, 4.0}},
        Row{"C1 water-filled I, grade 5.8 of the second mortar",
            "p_DORVET",
            54000,
            cell(waterFilled, rangeI, C1),
            {5.9, 7.0, 7.1, 5.8, 4.8, 4.5, 4.0, 4.0}},
        Row{"C1 water-filled I, stainless",
            "p_DORVET",
            45000,
            cell(waterFilled, rangeI, C1),
            {5.9, 7.0, 7.1, 5.8, 4.8, 4.5, 4.0, 4.0}},
        Row{"C1 water-filled II",
            "p_DORVET",
            44000,
            cell(waterFilled, rangeII, C1),
            {3.7, 4.5, 4.3, 3.8, 3.4, 3.5, 3.5, 3.5}},
        Row{"C1 dry II", "p_DORVET", 44000, cell(dry, rangeII, C1), {3.7, 4.5, 4.3, 3.8, 3.4, 3.5, 3.5, 3.5}},
        Row{"C1 water-filled III",
            "p_DORVET",
            44000,
            cell(waterFilled, rangeIII, C1),
            {3.2, 4.0, 3.9, 3.4, 3.0, 3.0, 3.0, 3.0}},
        Row{"C1 dry III", "p_DORVET", 44000, cell(dry, rangeIII, C1), {3.2, 4.0, 3.9, 3.4, 3.0, 3.0, 3.0, 3.0}},
        Row{"C1 dry, range IV reads III",
            "p_DORVET",
            44000,
            cell(dry, rangeIV, C1),
            {3.2, 4.0, 3.9, 3.4, 3.0, 3.0, 3.0, 3.0}},
        Row{"C1 water-filled, no range fits reads III",
            "p_DORVET",
            44000,
            cell(waterFilled, noRange, C1),
            {3.2, 4.0, 3.9, 3.4, 3.0, 3.0, 3.0, 3.0}},
        // C2 only for M12 and M16.
        Row{"C2 dry I", "p_DORVET", 44000, cell(dry, rangeI, C2), {0, 0, 2.4, 2.2, 0, 0, 0, 0}},
        Row{"C2 water-filled I", "p_DORVET", 44000, cell(waterFilled, rangeI, C2), {0, 0, 2.4, 2.1, 0, 0, 0, 0}},
        Row{"C2 water-filled II", "p_DORVET", 44000, cell(waterFilled, rangeII, C2), {0, 0, 1.4, 1.4, 0, 0, 0, 0}},
        Row{"C2 water-filled III", "p_DORVET", 44000, cell(waterFilled, rangeIII, C2), {0, 0, 1.3, 1.2, 0, 0, 0, 0}},
        Row{"no category", "p_DORVET", 44000, cell(waterFilled, rangeI, 0), {0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& i) { return "Row" + std::to_string(i.index); });

// Reinforcing bars in the first mortar (ø8 ... ø32): C1 only.
INSTANTIATE_TEST_SUITE_P(
    DorvetBars, SeismicBond,
    ::testing::Values(
        Row{"C1 dry I", "p_DORVETBst", 47000, cell(dry, rangeI, C1), {5.9, 7.0, 7.1, 6.4, 6.2, 5.7, 5.5, 5.5, 5.5}},
        Row{"C1 water-filled I",
            "p_DORVETBst",
            47000,
            cell(waterFilled, rangeI, C1),
            {5.9, 7.0, 7.1, 6.0, 5.7, 4.8, 4.5, 4.0, 4.0}},
        Row{"C1 water-filled I, B500C",
            "p_DORVETBst",
            47100,
            cell(waterFilled, rangeI, C1),
            {5.9, 7.0, 7.1, 6.0, 5.7, 4.8, 4.5, 4.0, 4.0}},
        Row{"C1 dry II", "p_DORVETBst", 47000, cell(dry, rangeII, C1), {3.7, 4.5, 4.3, 3.7, 3.8, 3.3, 3.5, 3.5, 3.5}},
        Row{"C1 water-filled II",
            "p_DORVETBst",
            47000,
            cell(waterFilled, rangeII, C1),
            {3.7, 4.5, 4.3, 3.7, 3.8, 3.3, 3.5, 3.5, 3.0}},
        Row{"C1 water-filled III",
            "p_DORVETBst",
            47000,
            cell(waterFilled, rangeIII, C1),
            {3.2, 4.0, 3.9, 3.2, 3.3, 2.9, 3.0, 3.0, 3.0}},
        Row{"C1 dry III", "p_DORVETBst", 47000, cell(dry, rangeIII, C1), {3.2, 4.0, 3.9, 3.2, 3.3, 2.9, 3.0, 3.0, 3.0}},
        Row{"C2 water-filled I: none",
            "p_DORVETBst",
            47000,
            cell(waterFilled, rangeI, C2),
            {0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& i) { return "Row" + std::to_string(i.index); });

// Threaded rods of the second mortar (M8 ... M30): C1 only; no value for a water-filled hole
// from M20.
INSTANTIATE_TEST_SUITE_P(
    DorvoxPlusRods, SeismicBond,
    ::testing::Values(
        Row{"C1 dry I", "p_DORVOXplus", 66100, cell(dry, rangeI, C1), {2.5, 3.1, 3.7, 3.7, 3.7, 3.8, 4.5, 4.5}},
        Row{"C1 dry II", "p_DORVOXplus", 66100, cell(dry, rangeII, C1), {1.6, 2.2, 2.7, 2.7, 2.7, 2.8, 3.1, 3.1}},
        Row{"C1 dry III", "p_DORVOXplus", 66100, cell(dry, rangeIII, C1), {1.3, 1.6, 2, 2, 2, 2.1, 2.4, 2.4}},
        Row{"C1 wet I", "p_DORVOXplus", 66200, cell(wet, rangeI, C1), {2.5, 3.1, 3.7, 3.7, 3.7, 3.8, 4.5, 4.5}},
        Row{"C1 water-filled I",
            "p_DORVOXplus",
            66100,
            cell(waterFilled, rangeI, C1),
            {2.5, 2.5, 3.7, 3.7, 0, 0, 0, 0}},
        Row{"C1 water-filled II",
            "p_DORVOXplus",
            66100,
            cell(waterFilled, rangeII, C1),
            {1.6, 1.9, 2.7, 2.7, 0, 0, 0, 0}},
        Row{"C1 water-filled III",
            "p_DORVOXplus",
            66100,
            cell(waterFilled, rangeIII, C1),
            {1.3, 1.6, 2, 2, 0, 0, 0, 0}},
        Row{"C1 water-filled I, stainless",
            "p_DORVOXplus",
            66300,
            cell(waterFilled, rangeI, C1),
            {2.5, 2.5, 3.7, 3.7, 0, 0, 0, 0}},
        Row{"C2 water-filled I: none", "p_DORVOXplus", 66100, cell(waterFilled, rangeI, C2), {0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& i) { return "Row" + std::to_string(i.index); });

// Reinforcing bars in the second mortar (ø8 ... ø32): C1 only; no value for a water-filled hole
// from ø20.
INSTANTIATE_TEST_SUITE_P(
    DorvoxPlusBars, SeismicBond,
    ::testing::Values(
        Row{"C1 dry I", "p_DORVOXplusBst", 66500, cell(dry, rangeI, C1), {2.5, 3.1, 3.7, 3.7, 3.7, 3.7, 3.8, 4.5, 4.5}},
        Row{"C1 dry II",
            "p_DORVOXplusBst",
            66500,
            cell(dry, rangeII, C1),
            {1.6, 2.2, 2.7, 2.7, 2.7, 2.7, 2.8, 3.1, 3.1}},
        Row{"C1 dry III", "p_DORVOXplusBst", 66600, cell(dry, rangeIII, C1), {1.3, 1.6, 2, 2, 2, 2, 2.1, 2.4, 2.4}},
        Row{"C1 water-filled I",
            "p_DORVOXplusBst",
            66500,
            cell(waterFilled, rangeI, C1),
            {2.5, 2.5, 3.7, 3.7, 3.7, 0, 0, 0, 0}},
        Row{"C1 water-filled II",
            "p_DORVOXplusBst",
            66500,
            cell(waterFilled, rangeII, C1),
            {1.6, 1.9, 2.7, 2.7, 2.7, 0, 0, 0, 0}},
        Row{"C1 water-filled III",
            "p_DORVOXplusBst",
            66600,
            cell(waterFilled, rangeIII, C1),
            {1.3, 1.6, 2, 2, 2, 0, 0, 0, 0}}),
    [](const auto& i) { return "Row" + std::to_string(i.index); });

// Threaded rods of the third mortar: C2 for M12 to M24 by temperature range, whatever the hole.
INSTANTIATE_TEST_SUITE_P(
    DorvilRods, SeismicBond,
    ::testing::Values(
        Row{"C2 dry I", "p_DORVIL", 71500, cell(dry, rangeI, C2), {0, 0, 3.6, 3.5, 3.3, 2.3, 0, 0}},
        Row{"C2 water-filled II", "p_DORVIL", 71500, cell(waterFilled, rangeII, C2), {0, 0, 3.6, 3.5, 3.3, 2.3, 0, 0}},
        Row{"C2 dry III", "p_DORVIL", 71600, cell(dry, rangeIII, C2), {0, 0, 3.1, 3.0, 2.8, 2.0, 0, 0}},
        Row{"C2 water-filled IV", "p_DORVIL", 71500, cell(waterFilled, rangeIV, C2), {0, 0, 2.5, 2.7, 2.5, 1.8, 0, 0}}),
    [](const auto& i) { return "Row" + std::to_string(i.index); });

// Threaded rods of the fourth mortar: C2 for M12 to M24, range I or any other.
INSTANTIATE_TEST_SUITE_P(
    DorvetPlusRods, SeismicBond,
    ::testing::Values(Row{"C2 dry I", "p_DORVETplus", 82500, cell(dry, rangeI, C2), {0, 0, 5.8, 4.8, 5.0, 5.1, 0, 0}},
                      Row{"C2 water-filled I",
                          "p_DORVETplus",
                          82600,
                          cell(waterFilled, rangeI, C2),
                          {0, 0, 5.8, 4.8, 5.0, 5.1, 0, 0}},
                      Row{"C2 dry II", "p_DORVETplus", 82500, cell(dry, rangeII, C2), {0, 0, 5.0, 4.1, 4.3, 4.4, 0, 0}},
                      Row{"C2 water-filled III",
                          "p_DORVETplus",
                          82500,
                          cell(waterFilled, rangeIII, C2),
                          {0, 0, 5.0, 4.1, 4.3, 4.4, 0, 0}}),
    [](const auto& i) { return "Row" + std::to_string(i.index); });

}  // namespace
