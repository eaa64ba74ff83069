#pragma once
// The fixture checks that the admissibility tests in concrete and in masonry share: the
// hole-to-plate-edge minima and the rectangular and round plate rules.
#include <string>

namespace uTest::detail {

struct PlateMinima {
  double lx1_min = 0, lx2_min = 0, ly1_min = 0, ly2_min = 0;
  double rest_x = 0, rest_y = 0;
};

// Minima from the arrangement's factors on test_df; factorOverride > 0 replaces the factor
// of every side whose factor is positive (1.5 for fatigue types in concrete).
PlateMinima plateMinima(int DNR, double test_df, double factorOverride);

// Holes too close to the edge of a rectangular plate or of a round one with slotted holes,
// then the round plate with symmetric and with free holes. Clears the flags and sets the
// result -1 as the rules say.
void plateRules(int DNR, const PlateMinima& m, int& result);

// The minima of one direction's two sides in a plate message (d is "lx" or "ly"), each
// minimum written by `length` where the message prints it (a message is formed only for a
// direction that falls short, and the search meets clear ones at almost every depth). Sides
// that share one minimum read "min lx", or "min lx2" where the far side alone falls short;
// sides with minima of their own are named each.
using LengthText = std::string (*)(double);
std::string sideMinima(const char* d, bool short1, bool short2, bool same, double min1, double min2, LengthText length);

}  // namespace uTest::detail
