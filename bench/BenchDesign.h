#pragma once
// The design the benchmarks run: a type in C20/25, cracked, a member of the given thickness, four
// anchors at 200 mm on a 300 x 300 plate 15 mm thick, an edge 150 mm to the left (so that the
// edge checks run too). The actions are each benchmark's own.
#include "catalogue/Edition.h"
#include "catalogue/TypeLoading.h"
#include "products/Dispatch.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/Resets.h"

namespace qev::bench {

inline void groupAtAnEdge(int code, double hBauteil = 240) {
  resetForTests();
  DesignState& s = state();
  uQEV::getVersion();
  uSteuerung::setdbdub();
  uSteuerung::deleteAlleWerte();
  uDaten::getAnkerdaten(code);
  s.varCalcMeth = 0;
  s.fckCyl = 20;
  s.fckCube = 25;
  s.Gerissen = true;
  s.hBauteil = hBauteil;
  s.dub_pic = 19;
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
  s.loch_sym = true;
  s.x = s.y = 300;
  s.t = 15;
  s.sx1 = s.sy1 = 200;
  s.cx1 = 150;
  s.RandTyp = 1;
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
}

}  // namespace qev::bench
