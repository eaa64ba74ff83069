#include "state/DesignState.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "state/Errors.h"
#include "state/Numbers.h"
#include "state/ResultResets.h"

namespace qev {

const Arr<std::string, 1, 10> TKraftArt{"Standard",   "DynStat", "DynDyn", "KKW", "Seismic",
                                        "DynDynRepr", "R30",     "R60",    "R90", "R120"};
const Arr<std::string, 1, 6> TLastRichtung{"Nz", "Vx", "Vy", "Mx", "My", "Mz"};
const Arr<std::string, 0, 8> TnZyklen{"n = 1",       "n ≤ 1 000",   "n ≤ 3 000",     "n ≤ 10 000",   "n ≤ 30 000",
                                      "n ≤ 100 000", "n ≤ 300 000", "n ≤ 1 000 000", "n > 1 000 000"};

namespace {
std::unique_ptr<DesignState>& holder() {
  static std::unique_ptr<DesignState> s = std::make_unique<DesignState>();
  return s;
}
}  // namespace

namespace detail {
constinit DesignState* statePointer = nullptr;
DesignState& makeState() {
  statePointer = holder().get();
  return *statePointer;
}
}  // namespace detail

void resetForTests() {
  // In place: the working arrays of the checks are reached by references into the state.
  DesignState* s = holder().get();
  s->~DesignState();
  new (s) DesignState();
  uSteuerung::forgetResultMarks();
  installServices(Services{});
  installFrontEnd(nullptr);
  testHooks() = TestHooks{};
  resetNumberFormat();
}

}  // namespace qev

namespace uVar {
using namespace qev;

Fixed4 RoundX(Fixed4 AValue, int ADigit) {
  if (ADigit < -37 || ADigit > 37) throwRange(ADigit, -37, 37, "RoundX digit");
  const double LFactor = std::pow(10.0, ADigit);
  const Fixed4 help2 = Fixed4(AValue.toDouble() / LFactor);
  const std::int64_t whole = help2.raw() / Fixed4::scale;  // truncation towards zero
  if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
    throw OverflowError("RoundX: quotient does not fit an Integer");
  const std::int64_t help = whole;
  const std::int64_t frac = help2.raw() - help * Fixed4::scale;  // in ten-thousandths
  double r;
  if (AValue.raw() < 0)
    r = frac <= -5000 ? static_cast<double>(help - 1) * LFactor : static_cast<double>(help) * LFactor;
  else
    r = frac >= 5000 ? static_cast<double>(help + 1) * LFactor : static_cast<double>(help) * LFactor;
  return Fixed4(r);
}

double fMAX(double a, double b) { return a >= b ? a : b; }
double fMIN(double a, double b) { return a <= b ? a : b; }

std::string GetShellFolder(int CSIDL) {
  if (CSIDL == CSIDL_LOCAL_APPDATA) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home == '/') {
      std::string h(home);
      while (h.size() > 1 && h.back() == '/') h.pop_back();
      return h + "/.local/share";
    }
    return "";
  }
  return "";  // no other special folder exists on this system
}

}  // namespace uVar

namespace uSteuerung {
using namespace qev;
Arr<std::string, 0, 8> optdia_M30{"", "M8", "M10", "M12", "M16", "M20", "M24", "M27", "M30"};
Arr<std::string, 0, 6> optdia_M24{"", "M8", "M10", "M12", "M16", "M20", "M24"};
Arr<std::string, 0, 6> optdia_ig{"", "M6", "M8", "M10", "M12", "M16", "M20"};
Arr<std::string, 0, 9> optdia_bst{"", "ø8mm", "ø10mm", "ø12mm", "ø14mm", "ø16mm", "ø20mm", "ø25mm", "ø28mm", "ø32mm"};
Arr<std::string, 0, 10> optdia_bst_dorvil{"",      "ø8mm",  "ø10mm", "ø12mm", "ø14mm", "ø16mm",
                                          "ø20mm", "ø24mm", "ø25mm", "ø28mm", "ø32mm"};
Arr<std::string, 1, 8> help_fck{"C12/15", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"};
}  // namespace uSteuerung
