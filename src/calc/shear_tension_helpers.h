#pragma once
// Stand-ins for the few tension-side routines the shear checks call, used until the tension
// module lands; it brings the real ones under the same names, and this file and its .cpp go.
#include "state/uVar.h"

namespace uCalcZug {
using namespace qev;

// Largest positive spacing, capped at scr; 0 for a single anchor.
double fsmax(double scr);
// Shell-spalling factor psi_re,N.
double fPsi_reN(double hef);
// Group factor of the bond model: max(1, Psi - sqrt(s / scr) * (Psi - 1)).
float fPsi_gNp(float s, float Psi, float scr);
// Steel failure in tension of one size and kind (the multiple-use branch of the shear driver
// needs it). Kinds 4 and 5 need tension-side seismic and nuclear-plant values that only the
// tension module holds: the stand-in refuses them with a logic_error rather than guess.
void StatusStahlZug(int DNr, int Art);

}  // namespace uCalcZug
