// Rules of the installation with a grout layer or at a stand-off.
#include "run/CheckSupport.h"

namespace uTest {
using namespace qev;
using namespace detail;

namespace {

// The grout layer carries the plate's compression only with the least strength the
// installation instructions demand (12 N/mm²).
bool groutTooWeak() {
  const auto& s = state();
  return s.moertel == 1 && s.MoertelDruckfestigkeit < 12.0;
}

// Stand-off without clamping: the free anchor length would buckle under compression, so
// no requested kind of action may press on the anchors.
bool compressionOnFreeStandoff() {
  const auto& s = state();
  if (s.moertel != 3) return false;
  for (int k = 1; k <= 10; ++k)
    if (s.var_kraftRechnen[k] && s.var_PressureLoads[k]) return true;
  return false;
}

}  // namespace

double leastLayerMortar(int fckCyl) { return fckCyl > 30 ? fckCyl : 30; }

bool Test_Abstandsmontage(int ziel) {
  // Both rules are hard errors, whichever window asks.
  if (groutTooWeak()) {
    errorBox(L(1036));
    if (ziel == 1) {  // whichever of the two stand-off dialogs is open
      frontEnd().focus(Window::frmAbstandsmontage, Field::edt_MoertelDruckfestigkeit);
      frontEnd().focus(Window::frmAbstandsmontage2, Field::edt_MoertelDruckfestigkeit);
    }
    return false;
  }
  if (compressionOnFreeStandoff()) {
    errorBox(L(420));
    return false;
  }
  return true;
}

void checkAbstandsmontage() {
  if (groutTooWeak()) note(L(1036));
  if (compressionOnFreeStandoff()) note(L(420));
}

}  // namespace uTest
