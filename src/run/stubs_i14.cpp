// TEMPORARY stand-in for the catalogue's per-size dispatcher; removed by the lead at merge.
#include "run/needs_catalogue_i14.h"

namespace qev::stand_in_i14 {
Minima& minima() {
  static Minima m;
  return m;
}
}  // namespace qev::stand_in_i14

namespace uKatalog {
void p_Daten(int DNr) {
  if (DNr != 0) return;
  auto& s = qev::state();
  const auto& m = qev::stand_in_i14::minima();
  s.min_Df = m.min_Df;
  s.min_dA = m.min_dA;
  s.min_Bauteildicke = m.min_Bauteildicke;
  s.min_Achsabstand = m.min_Achsabstand;
  s.min_Randabstand = m.min_Randabstand;
  s.min_Achsabstand_fi = m.min_Achsabstand_fi;
  s.min_s_g = m.min_s_g;
  s.min_s_u = m.min_s_u;
  s.min_c_g = m.min_c_g;
  s.min_c_u = m.min_c_u;
}
}  // namespace uKatalog
