#pragma once
// Steps that the bond-model product procedures share (embedment, member thickness,
// derived geometry, spacings, shear values), in the small form the injection, capsule and
// masonry procedures of this group use them.
#include <type_traits>

#include "products/inj2_tables.h"
#include "state/uVar.h"

namespace qev::products::inj2 {

using inj2tab::has;

inline DesignState& S() { return state(); }

// Writes a table value into a per-size field only where the table states one.
template <class Tb, class Field>
void put(Field& f, int i, const Tb& tab) {
  const double v = tab.get(S().Anker, i);
  if (!has(v)) return;
  using T = typename Field::value_type;
  if constexpr (std::is_same_v<T, int>)
    f[i] = static_cast<int>(v);
  else if constexpr (std::is_same_v<T, bool>)
    f[i] = v != 0;
  else
    f[i] = v;  // double or Fixed4 (rounded to four decimals)
}

// The same for a table keyed by the masonry unit.
template <class Tb, class Field>
void putUnit(Field& f, int i, const Tb& tab, int unit) {
  const double v = tab.get(S().Anker, i, unit);
  if (!has(v)) return;
  using T = typename Field::value_type;
  if constexpr (std::is_same_v<T, bool>)
    f[i] = v != 0;
  else
    f[i] = v;
}

template <class Tb>
void putLabel(int i, const Tb& tab) {
  if (const char* t = tab.get(S().Anker, i)) S().Duebeltyp[i] = t;
}

// Slotted hole, anchor diameter and the two product-wide minima taken from slot 0.
void derivedGeometry(int i, int autoBohrer);
// Variable embedment: the user's fixed depth, else the slot's depth with 0 read as hefmin; h1 := hef.
void embedVariable(int i);
// Minimum member thickness of a variable-depth size; sizes up to lastSmall use hef + 30.
void minThicknessVariable(int i, int lastSmall);
// The uncracked spacing and edge fields copy the cracked ones.
void copyUncracked(int i);
void concreteTensionFactor(int i, double g);
// Pry-out and concrete edge factors and the effective length in shear.
void shearValues(int i, double wlf);
// The temperature class of the DORVIL family: 0 ranges I and II, 1 range III, 2 range IV.
int dorvilTempClass();

}  // namespace qev::products::inj2

namespace qev::products::inj2 {
// Steel factors of the internal-thread sleeves: grades 5.8 and 8.8, or stainless of class 70
// with the largest size (the M20 sleeve, slot last) of class 50.
void sleeveSteelFactors(int i, int last);
}  // namespace qev::products::inj2
