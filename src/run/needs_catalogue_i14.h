#pragma once
// TEMPORARY: what the input checks need of the anchor catalogue until the per-size
// dispatcher lands. The lead removes this header and stubs_i14.cpp at merge and points
// the includes at the catalogue's own header.
#include "state/uVar.h"

namespace uKatalog {
// Fills the product values of size slot DNr (0 = the product-wide minima) of type Anker.
void p_Daten(int DNr);
}  // namespace uKatalog

namespace qev::stand_in_i14 {
// What the stand-in p_Daten(0) writes back as the product-wide minima (tests set it).
struct Minima {
  double min_Df = 0, min_dA = 0, min_Bauteildicke = 0, min_Achsabstand = 0, min_Randabstand = 0, min_Achsabstand_fi = 0,
         min_s_g = 0, min_s_u = 0, min_c_g = 0, min_c_u = 0;
};
Minima& minima();
}  // namespace qev::stand_in_i14
