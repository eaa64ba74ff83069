// TEMPORARY STAND-IN, to be deleted when the real temperature-range tables are merged:
// p_Temp with only its default (80 °C for every range, as for every code without a row).
#include "catalogue/uFaktoren.h"
#include "state/uVar.h"

namespace uFaktoren {
void p_Temp() {
  auto& s = qev::state();
  for (int i = 0; i <= 3; ++i) {
    s.Ltemp[i] = 80;
    s.Ktemp[i] = 80;
  }
}
}  // namespace uFaktoren
