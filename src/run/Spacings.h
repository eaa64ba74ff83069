#pragma once
// Possible spacings and edge distances of a size in concrete: the splitting-area rule and
// the interpolation between the two minimum pairs of the product data. Lengths in mm,
// single precision as in the product data's rule; nothing in the state is changed.
#include <string>

namespace uTest {

// Returned by the area searches when no value satisfies the rule.
inline constexpr float keinAbstand = -1.0f;

// Effective splitting area A_sp,ef (mm²) for spacing s (0: single anchor) and edge distance c.
float getFlaeche_Aspef(int DNr, float Achsabstand, float Randabstand);
// Smallest edge distance on the 5 mm grid above c_min whose area reaches A_sp,req, or
// keinAbstand when none does within the searched range.
float getRandabstand(int DNr, float Achsabstand);
// Smallest spacing on the 5 mm grid above s_min whose area reaches A_sp,req, or keinAbstand
// when none does (from s = 3c on the area no longer grows).
float getAchsabstand(int DNr, float Randabstand);
// Edge distance / spacing on the line through (s_min, c(s_min)) and (s(c_min), c_min).
float f_Moeglicher_Randabstand(int DNr, float Achsabstand);
float f_Moeglicher_Achsabstand(int DNr, float Randabstand);
// Edge distance (typ "Rand") or spacing (any other typ) found in 1 mm steps by areas.
float f_Moeglicher_Abstand(int DNr, const std::string& typ, float Achsabstand, float Randabstand);
// number rounded away from zero to a multiple of fixedBase.
double roundUp(double number, double fixedBase);

}  // namespace uTest
