#pragma once
// A new design (one anchor on a 200 x 200 plate, no edges) in the standard view, the
// six-anchor plate at a corner with slotted holes, and a masonry base.
#include <gtest/gtest.h>

#include <functional>

#include "sketch/Sketch.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/MasonryUnits.h"
#include "state/Resets.h"
#include "support/QevTest.h"

namespace qev::test {

class SketchFixture : public QevTest {
 protected:
  void SetUp() override {
    uSteuerung::setdbdub();
    uSteuerung::setdbMW();
    uSteuerung::deleteAlleWerte();
    DesignState& s = state();
    s.aufloesung = 100;
    s.zfactor = 1.0;
    arrangement(0);
  }

 public:
  static void arrangement(int k) {
    state().dub_pic = k;
    uSteuerung::setRasterPos();
    uSteuerung::setGruppe();
  }
  // The designs of the tables of pictures, which the fixture's own tests use too.
  // Six anchors in two rows of three, the outer three in slotted holes, near the left and bottom edges.
  static void sixAtCorner() {
    DesignState& s = state();
    arrangement(30);
    s.x = 300, s.y = 220, s.sx1 = 100, s.sx2 = 100, s.sy1 = 120;
    uSteuerung::setAchsabstaende();
    s.RandLinks = true, s.RandUnten = true, s.cx1 = 80, s.cy2 = 70;
    s.var_Fd[1] = {10, 5, -3, 1.5, -2, 0.5};
    s.var_ShearLoads[1] = true;
    s.dex = 20;
  }
  // cx1 180 on the left, N 12 and Vx 4.5: the label "Vx,Ed = 4,5" used to run out at the right
  // of the design window.
  static void shearAlongXAtAnEdge() {
    DesignState& s = state();
    s.x = 250, s.y = 220, s.RandLinks = true, s.cx1 = 180;
    s.var_Fd[1] = {12, 4.5, 0, 0, 0, 0};
  }
  static void allSixComponents() {
    state().var_Fd[1] = {-25.5, 14.25, -13.75, 2.125, -3.5, 1.75};
    state().var_ShearLoads[1] = true;
  }
  static void widePlateNoEdges() {
    DesignState& s = state();
    s.x = 600, s.y = 150;
    s.var_Fd[1] = {100, -80, 60, 0, 0, 0};
  }
  // A masonry design in unit k of the table, with its sizes.
  static void masonry(int k) {
    DesignState& s = state();
    s.varCalcMeth = 3;
    s.selUntergrund = 1;
    s.selMauerwerk = k;
    s.userStLaenge = s.dbBrick[k].recStLaenge;
    s.userStBreite = s.dbBrick[k].recStBreite;
    s.userStHoehe = s.dbBrick[k].recStHoehe;
  }
  static uZeichnung::Sketch draw(const std::string& name = "pbGeometrie", int w = 380, int h = 250, int art = 1) {
    return uZeichnung::skizze({name, w, h, -11, 96}, art);
  }
};

// A design of a table of pictures, named for the test's name.
struct SketchCase {
  const char* name;
  std::function<void()> design;
};

}  // namespace qev::test
