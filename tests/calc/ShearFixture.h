#pragma once
// Common set-up of the shear tests: a fresh design state, recording services, an anchor
// arrangement placed on raster cells and anchor forces written straight into the state.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/Shear.h"
#include "platform/Services.h"
#include "support/FakeServices.h"
#include "support/FakeTrace.h"
#include "support/QevTest.h"

namespace qev::test {

class ShearTest : public QevTest {
 protected:
  static constexpr int D = 1;  // size slot of the tests
  ShearTest() {
    Services s = services();
    s.trace = &trace;
    installServices(s);
  }
  ~ShearTest() override {
    Services s = services();
    s.trace = nullptr;
    installServices(s);
  }
  DesignState& S = state();

  // Anchors 1..n on the given raster cells, holes taking load in both directions.
  void anchors(const std::vector<int>& cells) {
    recdub& d = S.dbdub[0];
    d = recdub{};
    S.dub_pic = 0;
    int k = 0;
    for (int c : cells) {
      ++k;
      d.recdubpos[k] = c;
      d.recrasterpos[c] = k;
      d.recLochArt[c][0] = 1.0;
      d.recLochArt[c][1] = 1.0;
    }
    d.recduebanz = k;
  }
  // Force of anchor k; the share of the shear load alone is the same unless given.
  void force(int Art, int k, double qx, double qy) { force(Art, k, qx, qy, qx, qy); }
  void force(int Art, int k, double qx, double qy, double vx, double vy) {
    S.var_DuebelQi[D][Art][k][1] = qx;
    S.var_DuebelQi[D][Art][k][2] = qy;
    S.var_DuebelQVi[D][Art][k][1] = vx;
    S.var_DuebelQVi[D][Art][k][2] = vy;
    S.var_DuebelQ_res[D][Art][k] = std::hypot(qx, qy);
    if (S.var_DuebelQ_res[D][Art][k] > S.var_Vhsd[D][Art]) S.var_Vhsd[D][Art] = S.var_DuebelQ_res[D][Art][k];
  }
  // The anchor of the edge cases: d = 12, lf = hef = 96, gamma_Mc = 1.5, uncracked C25/30,
  // a thick member and no stand-off.
  void edgeAnchor() {
    S.dnom[D] = 12;
    S.dA[D] = 12;
    S.wlf[D] = 96;
    S.hef[D] = 96;
    S.gammaMcq[D] = 1.5;
    S.fckCyl = 25;
    S.fckCube = 30;
    S.hBauteil = 1000;
    S.RandTyp = 1;
    for (int a = 1; a <= 10; ++a) S.alphaH[D][a] = 1.0;
  }
  FakeServices fakes;
  FakeTrace trace;
};

}  // namespace qev::test
