#include "run/Wiring.h"

#include "app/DesignWindowHooks.h"
#include "app/Preview.h"
#include "run/InputChecks.h"
#include "run/ResultButton.h"
#include "run/uCalculation.h"

namespace uCalculation {

void wireDesignRun() {
  auto& d = uQEV::designRun();
  d.calc_Einwirkungen = [] { uQEV::calc_Einwirkungen(); };
  d.TestVorschau = [] { return uTest::TestVorschau(); };
  d.Calculation = [](int LF, bool vorschau) { Calculation(LF, vorschau); };
  d.Calculation_varhefAlle = [](int LF, bool vorschau) { Calculation_varhefAlle(LF, vorschau); };
  d.Calculation_TR029 = [](int LF, bool vorschau) { Calculation_TR029(LF, vorschau); };
  uQEV::ergebnisSeams().RefreshAnsicht = [] { uQEV::RefreshAnsicht(); };
}

}  // namespace uCalculation
