#pragma once
// The designs the benchmarks run. groupAtAnEdge: a type in C20/25, cracked, a member of the
// given thickness, four anchors at 200 mm on a 300 x 300 plate 15 mm thick, an edge 150 mm to
// the left (so that the edge checks run too); the actions are each benchmark's own.
// typicalDesign: whole designs as a user makes them, actions included.
#include "catalogue/Edition.h"
#include "catalogue/TypeLoading.h"
#include "products/Dispatch.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/MasonryUnits.h"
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

enum class Typical { singleAnchor, fourAtAnEdge, bondedWithSearch };

// A new design as the program starts one (C25/30 cracked, a 250 mm member), then: one anchor
// of 22000 on a 150 x 150 plate under N 10, Vx -4, Vy 2 kN; four of 22000 at 180 mm on a 300 x
// 300 plate 20 mm thick, 120 mm from the left edge, under N 16, Vx -6, Vy 2.5 kN, Mx 0.6, My
// 1.2, Mz 0.3 kNm; or the one anchor with the bonded type 44000, whose depth the search finds
// for its size 3 under N 18, Vx -4, Vy 2 kN (h_ef 113 mm, the 44th depth from its least). The static
// actions alone.
inline void typicalDesign(Typical t) {
  resetForTests();
  DesignState& s = state();
  uQEV::getVersion();
  uSteuerung::setdbdub();
  uSteuerung::setdbMW();
  s.varCalcMeth = 0;
  uSteuerung::deleteAlleWerte();
  s.fckCyl = 25;
  s.fckCube = 30;
  s.Gerissen = true;
  s.hBauteil = 250;
  const bool group = t == Typical::fourAtAnEdge;
  uDaten::getAnkerdaten(t == Typical::bondedWithSearch ? 44000 : 22000);
  if (t == Typical::bondedWithSearch) {
    s.festhef = false;
    s.user_dia = 3;
  }
  s.dub_pic = group ? 19 : 0;
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
  s.loch_sym = true;
  s.x = s.y = group ? 300 : 150;
  s.t = group ? 20 : 15;
  s.sx1 = s.sy1 = group ? 180 : 0;
  if (group) {
    s.cx1 = 120;
    s.RandLinks = true;
    s.RandTyp = 1;
  }
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
  const double single[6] = {10, -4, 2, 0, 0, 0}, bonded[6] = {18, -4, 2, 0, 0, 0},
               four[6] = {16, -6, 2.5, 0.6, 1.2, 0.3};
  const double* f = group ? four : t == Typical::bondedWithSearch ? bonded : single;
  for (int c = 1; c <= 6; ++c) s.var_Fd[1][c] = f[c - 1];
  s.var_kraftRechnen[1] = true;
  s.var_TensionLoads[1] = s.var_ShearLoads[1] = true;
}

}  // namespace qev::bench
