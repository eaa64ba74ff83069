#include "files/ProjectData.h"

#include "platform/FrontEnd.h"
#include "state/Resets.h"

namespace uDatei {
using namespace qev;

DesignInputs captureInputs(const DesignState& s) {
  DesignInputs d;
  static_cast<GrpEdition&>(d) = s;
  static_cast<GrpAnchorType&>(d) = s;
  static_cast<GrpPlate&>(d) = s;
  static_cast<GrpEdges&>(d) = s;
  static_cast<GrpBase&>(d) = s;
  static_cast<GrpActions&>(d) = s;
  static_cast<GrpStandoff&>(d) = s;
  static_cast<GrpProject&>(d) = s;
  static_cast<GrpRailing&>(d) = s;
  return d;
}

void commitInputs(const DesignInputs& d, DesignState& s) {
  static_cast<GrpEdition&>(s) = d;
  static_cast<GrpAnchorType&>(s) = d;
  static_cast<GrpPlate&>(s) = d;
  static_cast<GrpEdges&>(s) = d;
  static_cast<GrpBase&>(s) = d;
  static_cast<GrpActions&>(s) = d;
  static_cast<GrpStandoff&>(s) = d;
  static_cast<GrpProject&>(s) = d;
  static_cast<GrpRailing&>(s) = d;
}

DesignInputs freshInputs() {
  // The reset itself computes the values, so they cannot drift from it; it runs on the state
  // with the windows muted, and the state is put back afterwards.
  DesignState& s = state();
  const DesignInputs before = captureInputs(s);
  const GrpTrace trace = s;
  FrontEnd* shown = &frontEnd();
  FrontEnd mute;
  installFrontEnd(&mute);
  DesignInputs fresh;
  try {
    uSteuerung::deleteAlleWerte();
    fresh = captureInputs(s);
  } catch (...) {
    commitInputs(before, s);
    static_cast<GrpTrace&>(s) = trace;
    installFrontEnd(shown);
    throw;
  }
  commitInputs(before, s);
  static_cast<GrpTrace&>(s) = trace;
  installFrontEnd(shown);
  return fresh;
}

}  // namespace uDatei
