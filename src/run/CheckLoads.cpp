// Rules on the kinds of action of the design, the concrete class and the base material.
#include <cmath>

#include "run/CheckSupport.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uTest {
using namespace qev;
using namespace detail;

namespace {

bool anyKind(int from, int to) {
  const auto& s = state();
  for (int k = from; k <= to; ++k)
    if (s.var_kraftRechnen[k]) return true;
  return false;
}

void deleteKind(int k) {
  auto& s = state();
  for (int c = 1; c <= 6; ++c) s.var_Fd[k][c] = 0;
  s.var_kraftRechnen[k] = s.var_TensionLoads[k] = s.var_PressureLoads[k] = s.var_ShearLoads[k] = false;
}

void showStatic() { frontEnd().setDown(Window::frmQev, Field::bt_static, true); }

// userCatC 0 always passes; category c needs catC = c or 3 (both).
bool categoryAccepted() {
  const auto& s = state();
  for (int c = 1; c <= 2; ++c)
    if (s.userCatC == c && s.catC != c && s.catC != 3) return false;
  return true;
}

bool loadsStated() {
  const auto& s = state();
  return s.dyna ? (s.var_kraftRechnen[2] || s.var_kraftRechnen[3]) : anyKind(1, 10);
}

std::string fireText() { return L(539) + " " + L(540); }
std::string seismicText() { return L(671) + " " + L(672); }
std::string nuclearText() { return L(631) + " " + L(632); }

// A question about deleting refused loads: true on OK.
bool askDelete(const std::string& text) { return confirmBox(text + CRLF + L(724), L(473)); }

bool within(double v, double bound) { return std::fabs(v) <= bound; }  // false for NaN

// Components 1..3 are forces, 4..6 moments, in every load array of the design.
bool componentsWithin(const Arr<double, 1, 6>& f) {
  for (int c = 1; c <= 6; ++c)
    if (!within(f[c], c <= 3 ? kMaxForce : kMaxMoment)) return false;
  return true;
}

std::string boundText() { return uSprache::getText(2100, {FloatToStr(kMaxForce), FloatToStr(kMaxMoment)}); }

}  // namespace

bool loadsWithinBounds() {
  const auto& s = state();
  for (int k = 1; k <= 10; ++k)
    if (s.var_kraftRechnen[k] && !componentsWithin(s.var_Fd[k])) return false;
  if (s.dyna)
    for (const auto* f : {&s.Fsdmin, &s.Fsdmax, &s.FEdmin, &s.FEdmax, &s.sFd, &s.dFd})
      if (!componentsWithin(*f)) return false;
  return true;
}

bool concreteClassTooLow() {
  const auto& s = state();
  return (s.varCalcMeth > 1 && s.fckCube < 25) || (s.varCalcMeth <= 1 && s.fckCyl < 20);
}

bool Test_Lasten() {
  auto& s = state();
  // Absurd magnitudes are refused before anything else looks at the loads.
  if (!loadsWithinBounds()) {
    errorBox(boundText());
    return false;
  }
  bool result = true;

  if (!s.dyna && (s.var_kraftRechnen[2] || s.var_kraftRechnen[3])) {
    if (askDelete(L(541))) {
      deleteKind(2);
      deleteKind(3);
      for (int c = 1; c <= 6; ++c) s.Fsdmin[c] = s.Fsdmax[c] = s.FEdmin[c] = s.FEdmax[c] = s.sFd[c] = s.dFd[c] = 0;
    } else {
      result = false;
    }
  }

  if (!s.propBrand && anyKind(7, 10)) {
    if (askDelete(fireText())) {
      for (int k = 7; k <= 10; ++k) deleteKind(k);
      showStatic();
      s.fws = 0;
    } else {
      result = false;
    }
  }

  if (!s.propSeismic && s.var_kraftRechnen[5]) {
    if (askDelete(seismicText())) {
      deleteKind(5);
      showStatic();
    } else {
      result = false;
    }
  } else if (s.propSeismic && s.var_kraftRechnen[5]) {
    if (!categoryAccepted()) {
      if (askDelete(L(704))) {
        deleteKind(5);
        s.userCatC = 0;
        showStatic();
      } else {
        result = false;
      }
    }
    // Diamond-cored holes have no seismic proof, whatever became of the category.
    if (s.bohrer == 1) {
      plainBox(L(782), L(473));
      result = false;
    }
  }

  if (!s.kkw && s.var_kraftRechnen[4]) {
    if (askDelete(nuclearText())) {
      deleteKind(4);
      showStatic();
    } else {
      result = false;
    }
  }

  if (!loadsStated()) {
    Fehler_Einwirkung();
    result = false;
  }
  return result;
}

void checkLoads() {
  const auto& s = state();
  if (!loadsWithinBounds()) note(boundText());
  if (!s.dyna && (s.var_kraftRechnen[2] || s.var_kraftRechnen[3])) note(L(541));
  if (!s.propBrand && anyKind(7, 10)) note(fireText());
  if (!s.propSeismic && s.var_kraftRechnen[5]) {
    note(seismicText());
  } else if (s.propSeismic && s.var_kraftRechnen[5]) {
    if (!categoryAccepted()) note(L(704));
    if (s.bohrer == 1) note(L(782));
  }
  if (!s.kkw && s.var_kraftRechnen[4]) note(nuclearText());
  if (!loadsStated()) note(L(224));
}

namespace {
// Written !(limit > 0) so that NaN is refused too.
bool displacementLimitMissing() {
  const auto& s = state();
  if (!s.var_kraftRechnen[5] || s.userCatC != 2 || !s.redDisplacement) return false;
  return (s.var_TensionLoads[5] && !(s.deltaNseis > 0)) || (s.var_ShearLoads[5] && !(s.deltaVseis > 0));
}
}  // namespace

bool Test_Verschiebung() {
  if (!displacementLimitMissing()) return true;
  plainBox(L(758) + CRLF + L(759), L(473));
  return false;
}

void checkVerschiebung() {
  if (displacementLimitMissing()) note(L(758) + " " + L(759));
}

bool Test_C1215() {
  if (!concreteClassTooLow()) return true;
  errorBox(L(1110));
  return false;
}

void checkC1215() {
  const auto& s = state();
  if (concreteClassTooLow()) note(L(1110));
  for (int k = 7; k <= 10; ++k) {
    if (!s.var_kraftRechnen[k]) continue;
    if (concreteClassTooLow()) note(L(606) + " " + L(607));
    break;
  }
}

void checkUntergrund() {
  auto& s = state();
  if (s.selUntergrund == 1 && !s.CM_MW) {
    note(L(1086) + " " + L(1087));
  } else if (s.selUntergrund == 0 && s.CM_MW) {
    note(L(847));
    note(L(1088));
  } else if (s.selUntergrund == 0 && !s.CM_MW) {
    s.checkMehrfach = false;
    if (s.CM_B || s.CM_C) {
      if (s.nagelanker || s.Gerissen) s.checkMehrfach = true;
    } else if (s.propDruckzone && s.Gerissen) {
      note(L(71));
    }
  }
}

}  // namespace uTest
