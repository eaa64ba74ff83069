#pragma once
// A complete design of the default type 22000 ready for the design run: concrete C20/25
// cracked, a 240 mm member without edges, four anchors on a 300 x 300 plate at 200 mm
// spacings, the real distribution libraries and recording services.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/Edition.h"
#include "catalogue/LangText.h"
#include "catalogue/TypeLoading.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "products/Dispatch.h"
#include "run/DesignRun.h"
#include "run/DistributionBridge.h"
#include "run/LoadTransfer.h"
#include "run/RunNeeds.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/Resets.h"
#include "support/FakeFrontEnd.h"
#include "support/FakeServices.h"
#include "support/FakeTrace.h"
#include "support/QevTest.h"

namespace qev::test {

inline std::vector<std::string> runLang() {
  std::vector<std::string> v(300);
  v[37] = "Error in the calculation of anchor loads. Procedure stopped.";
  v[38] = "Please contact our technical department.";
  v[280] = "Error";
  return v;
}

class RunTest : public QevTest {
 protected:
  FakeServices fakes;
  FakeTrace trace;
  FakeFrontEnd windows;
  DesignState* S = nullptr;

  // The recording services, the trace, the front end and the language lines of the tests.
  void installFakes() {
    fakes.install();
    Services s = services();
    s.trace = &trace;
    installServices(s);
    installFrontEnd(&windows);
    catalogue::setLangTable(runLang());
  }
  // The program start again, within a test that runs several designs.
  void freshState() {
    resetForTests();
    installFakes();
  }
  // The program start and a new design of the type, its arrangements loaded.
  void freshDesign(int code) {
    freshState();
    S = &state();
    uQEV::getVersion();
    uSteuerung::setdbdub();
    uSteuerung::deleteAlleWerte();
    uDaten::getAnkerdaten(code);
  }

  void SetUp() override {
    installFakes();
    S = &state();
    uQEV::getVersion();
    uSteuerung::setdbdub();
    uSteuerung::deleteAlleWerte();
    uDaten::getAnkerdaten(22000);
    S->varCalcMeth = 0;
    S->fckCyl = 20;
    S->fckCube = 25;
    S->Gerissen = true;
    S->hBauteil = 240;
    S->dub_pic = 19;  // anchors on cells 1, 3, 7, 9
    uSteuerung::setRasterPos();
    uSteuerung::setGruppe();
    S->loch_sym = true;
    S->x = S->y = 300;
    S->t = 15;
    S->sx1 = S->sy1 = 200;
    S->cx1 = S->cx2 = S->cy1 = S->cy2 = 0;
    S->RandTyp = 0;
    uSteuerung::setAchsabstaende();
    uSteuerung::setDuebelKoordinaten();
    loads(1, {40, 20, 0, 0, 0, 0});
  }
  void TearDown() override {
    Services s = services();
    s.trace = nullptr;
    installServices(s);
  }

  // Static limits of 729 fatigue load cases (each component reverses) and a cyclic part.
  void fatigueLimits() {
    const std::vector<double> lo{-2, -1, -1, -0.1, -0.1, -0.1}, hi{3, 1, 1, 0.1, 0.1, 0.1};
    const std::vector<double> clo{1, -1, -0.5, 0, 0, 0}, chi{3, 2, 0.5, 0, 0, 0.05};
    for (int c = 1; c <= 6; ++c) {
      const auto i = static_cast<std::size_t>(c - 1);
      S->Fsdmin[c] = lo[i], S->Fsdmax[c] = hi[i], S->FEdmin[c] = clo[i], S->FEdmax[c] = chi[i];
      S->dFd[c] = chi[i] - clo[i];
    }
    S->nZyklen = 4;
  }

  // Design actions of one kind (N, Vx, Vy, Mx, My, Mz), requested.
  void loads(int Art, std::vector<double> f) {
    for (int c = 1; c <= 6; ++c) S->var_Fd[Art][c] = f[static_cast<std::size_t>(c - 1)];
    S->var_kraftRechnen[Art] = true;
    S->var_TensionLoads[Art] = f[0] != 0 || f[3] != 0 || f[4] != 0;
    S->var_ShearLoads[Art] = f[1] != 0 || f[2] != 0 || f[5] != 0;
  }
};

}  // namespace qev::test
