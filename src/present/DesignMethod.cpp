#include "present/DesignMethod.h"

#include "catalogue/AnchorTree.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "present/ProductTree.h"
#include "present/Settings.h"
#include "run/InputChecks.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Resets.h"

namespace uQEV {
using namespace qev;

namespace {
struct ClassPair {
  int cyl, cube;
};
constexpr ClassPair kClasses[] = {{12, 15}, {20, 25}, {25, 30}, {30, 37}, {35, 45}, {40, 50}, {45, 55}, {50, 60}};
}  // namespace

int cubeOfCyl(int fckCyl) {
  for (const auto& c : kClasses)
    if (c.cyl == fckCyl) return c.cube;
  return -1;
}

int cylOfCube(int fckCube) {
  for (const auto& c : kClasses)
    if (c.cube == fckCube) return c.cyl;
  return -1;
}

int methodsOffered() {
  const DesignState& s = state();
  return s.QEV || s.dastro || s.borka || s.torvik ? 4 : 3;
}

void setCalcMeth() {
  DesignState& s = state();
  const int n = methodsOffered();
  const int lines[4] = {135, 133, 136, 1085};
  s.dbCalcMeth.setLength(n);
  for (int i = 0; i < n; ++i) {
    recCalcMeth r;
    r.recIndex = i;
    r.recStateindex = i;
    r.recText = uSprache::getText(lines[i]);
    s.dbCalcMeth[i] = r;
  }
  int selected = 0;
  for (int i = 0; i < n; ++i)
    if (s.dbCalcMeth[i].recStateindex == s.varCalcMeth) selected = i;
  s.varCalcMeth = s.dbCalcMeth[selected].recStateindex;
  frontEnd().run(Step::fillCalcMethCombo);
}

void transformCalcMeth() {
  DesignState& s = state();
  FrontEnd& w = frontEnd();
  if (s.varCalcMeth == 2 || s.varCalcMeth == 3) {
    const int cube = cubeOfCyl(s.fckCyl);
    if (cube > 0) s.fckCube = cube;
    if (s.boolBed6223) s.MoertelDruckfestigkeit = 30;
    w.run(Step::setWerteAbstandsmontage);
  } else if (s.varCalcMeth == 0 || s.varCalcMeth == 1) {
    const int cyl = cylOfCube(s.fckCube);
    if (cyl > 0) s.fckCyl = cyl;
    if (s.but_rueckhaenge == 1) s.but_rueckhaenge = 0;
  }
  const int old = s.selUntergrund;
  s.selUntergrund = s.varCalcMeth == 3 ? 1 : 0;
  if (s.selUntergrund != old) {
    w.run(Step::setUntergrund);
    uSteuerung::deleteUntergrund();
    w.run(Step::setWerteUntergrund);
    w.refreshDesignWindow();
  }
}

void hinweisAbstandsmontage(int mode) {
  DesignState& s = state();
  auto& msg = *services().messages;
  using uSprache::getText;
  if (mode == 1 && s.moertel == 1) {
    msg.show(BoxKind::Note, getText(1038) + "\r\n" + getText(1039), getText(473));
    const double m = uTest::leastLayerMortar(s.fckCyl);
    if (s.MoertelDruckfestigkeit < m) s.boolBed6223 = false;
  } else if (mode == 2 && s.matAnbauteil == 1 && s.moertel == 1) {
    msg.show(BoxKind::Note, getText(1122) + "\r\n" + getText(1106) + "\r\n" + getText(1039), getText(280));
    s.matAnbauteil = 0;
  }
}

void calcMethChange(int newMethod) {
  DesignState& s = state();
  const int old = s.varCalcMeth;
  s.varCalcMeth = newMethod;
  if (newMethod != old) {
    transformCalcMeth();
    if (newMethod < 3) uSprache::SpracheSichern();
  }
  if (old > 1 && (newMethod == 0 || newMethod == 1)) hinweisAbstandsmontage(1);
  if ((old == 0 || old == 1) && newMethod > 1) hinweisAbstandsmontage(2);
  FrontEnd& w = frontEnd();
  if (s.moertel == 5) w.run(Step::setWerteAbstandsmontage);
  SetAnkerTypenListe1();
  w.run(Step::getAnkertyp);
  w.run(Step::setAnsichtLastart);
  w.refreshDesignWindow();
}

}  // namespace uQEV
