// The fire values of the mechanical anchors, every cell of their tables checked against the
// product data: per size the steel tension, steel shear and bending resistances of the four
// fire classes R30, R60, R90 and R120.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "products/ProductFixture.h"
#include "support/QevTest.h"

namespace {

using qev::DesignState;
using Classes = std::array<double, 4>;  // R30, R60, R90, R120
using Field = qev::Arr<qev::Arr<double, 0, 4>, 0, 30> DesignState::*;

struct Table {
  const char* what;
  const char* proc;
  int code, sizes;
  Field field;
  std::vector<Classes> perSize;  // sizes 1, 2, ...
};

void PrintTo(const Table& t, std::ostream* os) { *os << t.what; }

class FireValues : public qev::QevTest, public ::testing::WithParamInterface<Table> {};

TEST_P(FireValues, EveryCellIsTheProducts) {
  const Table& t = GetParam();
  qev::test::loadType(t.code, t.sizes);
  qev::test::expectProcedure(t.proc);
  qev::test::datenAll();
  ASSERT_EQ(static_cast<int>(t.perSize.size()), t.sizes) << t.what;
  const DesignState& s = qev::state();
  for (int i = 1; i <= t.sizes; ++i)
    for (int k = 1; k <= 4; ++k)
      EXPECT_NEAR((s.*t.field)[i][k], t.perSize[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)], 1e-9)
          << t.what << ", size " << i << ", R" << 30 * k;
}

const std::vector<Classes> kGalterPlusN{{1.5, 1.1, 0.8, 0.6},  {1.5, 1.1, 0.8, 0.7},  {2.6, 1.9, 1.3, 1},
                                        {2.6, 1.9, 1.4, 1.2},  {4.1, 3, 1.9, 1.3},    {4.1, 3, 2.4, 2.2},
                                        {7.7, 5.6, 3.5, 2.5},  {7.7, 5.6, 4.4, 4},    {9.4, 8.2, 6.9, 6.3},
                                        {13.6, 11.8, 10, 9.1}, {17.6, 15.3, 13, 11.8}};
const std::vector<Classes> kGalterPlusV{{1.5, 1.1, 0.8, 0.6}, {1.6, 1.5, 1.2, 1},    {2.6, 1.9, 1.3, 1},
                                        {2.6, 2.5, 2.1, 2},   {4.1, 3, 1.9, 1.3},    {4.1, 3.6, 3.5, 3.4},
                                        {7.7, 5.6, 3.5, 2.5}, {7.7, 6.8, 6.5, 6.4},  {11, 11, 10, 10},
                                        {16, 15, 15, 14},     {20.6, 19.8, 19, 18.6}};
const std::vector<Classes> kGalterPlusM{{1.5, 1.2, 0.8, 0.6},   {1.7, 1.6, 1.2, 1.1}, {3.3, 2.5, 1.7, 1.2},
                                        {3.3, 3.2, 2.7, 2.5},   {6.4, 4.7, 3, 2.1},   {6.4, 5.6, 5.4, 5.3},
                                        {16.3, 11.9, 7.5, 5.3}, {16.3, 14, 14, 13},   {29, 28, 27, 26},
                                        {50, 48, 47, 46},       {75, 72, 69, 68}};
// The stainless wedge anchor: steel shear equal to steel tension in every class.
const std::vector<Classes> kGalterPlusA4N{{3.2, 2.5, 1.9, 1.6},    {3.8, 2.9, 2, 1.6},      {6.9, 5.3, 3.6, 2.8},
                                          {6.9, 5.3, 3.6, 2.8},    {12.7, 9.4, 6.1, 4.5},   {12.7, 9.4, 6.1, 4.5},
                                          {23.7, 17.6, 11.5, 8.4}, {23.7, 17.6, 11.5, 8.4}, {33.5, 25, 16.4, 12.1},
                                          {48.2, 35.9, 23.6, 17.4}};
const std::vector<Classes> kGalterPlusA4M{{3.2, 2.6, 2, 1.6},        {3.8, 2.9, 2.1, 1.6},     {8.9, 6.8, 4.7, 3.6},
                                          {9, 6.8, 4.7, 3.6},        {19.7, 14.6, 9.5, 7},     {19.7, 14.6, 9.5, 7},
                                          {50.1, 37.2, 24.2, 17.8},  {50.1, 37.2, 24.2, 17.8}, {88.8, 66.1, 43.4, 32.1},
                                          {153.5, 114.3, 75.1, 55.5}};
// The galvanized heavy-duty anchor: steel shear equal to steel tension.
const std::vector<Classes> kKavroN{{1.0, 0.8, 0.6, 0.4},   {1.9, 1.5, 1.0, 0.8},   {4.3, 3.2, 2.1, 1.5},
                                   {6.3, 4.6, 3.0, 2.0},   {11.6, 8.6, 5.0, 3.1},  {11.6, 8.6, 5.0, 3.1},
                                   {18.3, 13.5, 7.7, 4.9}, {26.3, 19.5, 12.6, 9.2}};
const std::vector<Classes> kKavroM{{0.8, 0.6, 0.4, 0.3},     {2.0, 1.5, 1.0, 0.8},    {5.6, 4.1, 2.7, 1.9},
                                   {9.7, 7.2, 4.7, 3.1},     {24.8, 18.3, 11.9, 6.6}, {24.8, 18.3, 11.9, 6.6},
                                   {42.4, 29.8, 17.1, 10.7}, {83.6, 61.9, 40.1, 29.2}};
// The concrete screw by groups of slots 1-2, 3-5, 6-8, 9-11, 12-14; shear equal to tension.
std::vector<Classes> bySlotGroups(const std::vector<Classes>& groups) {
  std::vector<Classes> v;
  const int widths[] = {2, 3, 3, 3, 3};
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (int k = 0; k < widths[g]; ++k) v.push_back(groups[g]);
  return v;
}
const std::vector<Classes> kGrentaN = bySlotGroups(
    {{0.9, 0.8, 0.6, 0.4}, {2.4, 1.7, 1.1, 0.7}, {4.4, 3.3, 2.3, 1.7}, {7.3, 5.8, 4.2, 3.4}, {10.3, 8.2, 5.9, 4.8}});
const std::vector<Classes> kGrentaM = bySlotGroups(
    {{0.7, 0.6, 0.5, 0.3}, {2.4, 1.8, 1.2, 0.9}, {5.9, 4.5, 3.0, 2.3}, {12.3, 9.7, 7.0, 5.7}, {20.4, 15.9, 11.6, 9.4}});

INSTANTIATE_TEST_SUITE_P(
    Tables, FireValues,
    ::testing::Values(
        Table{"wedge NRksfi", "p_GALTERplus", 19000, 11, &DesignState::NRksfi, kGalterPlusN},
        Table{"wedge VRksfi", "p_GALTERplus", 19000, 11, &DesignState::VRksfi, kGalterPlusV},
        Table{"wedge M0Rksfi", "p_GALTERplus", 19000, 11, &DesignState::M0Rksfi, kGalterPlusM},
        Table{"stainless wedge NRksfi", "p_GALTERplusA4HCR", 22000, 10, &DesignState::NRksfi, kGalterPlusA4N},
        Table{"stainless wedge VRksfi", "p_GALTERplusA4HCR", 22000, 10, &DesignState::VRksfi, kGalterPlusA4N},
        Table{"stainless wedge M0Rksfi", "p_GALTERplusA4HCR", 22000, 10, &DesignState::M0Rksfi, kGalterPlusA4M},
        Table{"heavy-duty NRksfi", "p_KAVROvz_varHef", 17100, 8, &DesignState::NRksfi, kKavroN},
        Table{"heavy-duty VRksfi", "p_KAVROvz_varHef", 17100, 8, &DesignState::VRksfi, kKavroN},
        Table{"heavy-duty M0Rksfi", "p_KAVROvz_varHef", 17100, 8, &DesignState::M0Rksfi, kKavroM},
        Table{"screw NRksfi", "p_GRENTA", 91100, 14, &DesignState::NRksfi, kGrentaN},
        Table{"screw VRksfi", "p_GRENTA", 91100, 14, &DesignState::VRksfi, kGrentaN},
        Table{"screw M0Rksfi", "p_GRENTA", 91100, 14, &DesignState::M0Rksfi, kGrentaM}),
    [](const auto& i) { return "Table" + std::to_string(i.index); });

}  // namespace
