// Driver of the shear verification in concrete for one size and kind of action, and the
// evaluation that picks the governing shear utilisation.
#include <algorithm>
#include <cmath>

#include "calc/Shear.h"
#include "calc/Tension.h"
#include "state/Numbers.h"

namespace uCalcQuerzug {
using namespace qev;

// A reference into the design state, so writing this name writes the state. calcQuerzug recounts
// it only after its early return; on that path the earlier count stays.
int& querzug_dub = state().querzug_dub;

namespace {
// Raster column (1..3) and row (1..3) of a cell 1..9.
int spalte(int cell) { return (cell - 1) % 3 + 1; }
// Cells run row by row: cell 6 gives (6 - 1) / 3 + 1 = 2 by integer division, and column (6 - 1) %
// 3 + 1 = 3.
int zeile(int cell) { return (cell - 1) / 3 + 1; }

// Taken when strictly greater; a NaN is always taken and then kept, so that a failed
// computation reaches the verdict instead of being dropped by the comparison.
void nimmGroesser(double& cur, double v) {
  if (std::isnan(cur)) return;
  if (std::isnan(v) || v > cur) cur = v;
}
}  // namespace

void setCminVi(int DNr, int Art) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  const bool irgendeinRand = S.cx1 > 0 || S.cx2 > 0 || S.cy1 > 0 || S.cy2 > 0;
  const double ohneRand = fccrNpOhneRand(DNr, Art);
  for (int i = 1; i <= dub.recduebanz; ++i) {
    // An anchor whose shear does not count is skipped, so its entry keeps what it held before.
    if (!aboveZero8(S.var_DuebelQ_res[DNr][Art][i])) continue;
    if (!irgendeinRand) {
      S.var_cmin_vi[DNr][Art][i] = ohneRand;
      continue;
    }
    const int p = dub.recdubpos[i];
    const int sp = spalte(p), ze = zeile(p);
    // Distances from the anchor's raster line to each edge over the spacings between.
    const double links = S.cx1 + (sp >= 2 ? S.sx1 : 0) + (sp >= 3 ? S.sx2 : 0);
    // Example for cell 6 (column 3, row 2): left is cx1 + sx1 + sx2, right is cx2 alone, top is
    // cy1 + sy1, bottom is cy2 + sy2.
    const double rechts = S.cx2 + (sp <= 2 ? S.sx2 : 0) + (sp <= 1 ? S.sx1 : 0);
    const double oben = S.cy1 + (ze >= 2 ? S.sy1 : 0) + (ze >= 3 ? S.sy2 : 0);
    const double unten = S.cy2 + (ze <= 2 ? S.sy2 : 0) + (ze <= 1 ? S.sy1 : 0);
    // -1 means no edge taken yet. An edge distance of 0 or less stands for an absent edge; at
    // least one is present here, so c ends as a real distance.
    double c = -1;
    auto nimm = [&](double edge, double dist) {
      if (edge > 0 && (c < 0 || dist < c)) c = dist;
    };
    nimm(S.cx1, links);
    nimm(S.cx2, rechts);
    nimm(S.cy1, oben);
    nimm(S.cy2, unten);
    S.var_cmin_vi[DNr][Art][i] = c;
  }
}

void calcQuerzug(int DNr, int Art) {
  DesignState& S = state();
  if (S.boolTestlauf) {
    S.varTestlaufListe.push_back(" ");
    S.varTestlaufListe.push_back("--- calcQuerzug(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art) +
                                 " ---");
  }
  // This mode needs only the steel checks for tension and lever arm; the factors, pry-out, edge
  // checks and evaluation below are not run.
  if (S.checkMehrfach && S.CM_B) {
    uCalcZug::StatusStahlZug(DNr, Art);
    if (S.varCalcMeth > 1)
      StatusStahlQuerzugHebelarm(DNr, Art);
    else
      StatusStahlQuerzugHebelarm_EC(DNr, Art);
    return;
  }
  const recdub& dub = S.dbdub[S.dub_pic];
  if (dub.recduebanz > maxDuebel) throwRange(dub.recduebanz, 0, maxDuebel, "anchor count");
  querzug_dub = 0;
  for (int i = 1; i <= dub.recduebanz; ++i) {
    const double q = S.var_DuebelQ_res[DNr][Art][i];
    if (aboveZero8(q)) ++querzug_dub;
    if (S.boolTestlauf)
      S.varTestlaufListe.push_back(" var_DuebelQ_Res[DNr,Art," + IntToStr(i) + "] = " + FloatToStr(q));
  }
  // Set before the checks because the edge resistance is multiplied by alSeisVc and alphaGapV: two
  // loaded anchors without boolRingspalt give 0.85 * 0.5 = 0.425. No loaded anchor counts as the
  // single-anchor case.
  if (Art == artSeismic) {
    S.alphaGapV = S.boolRingspalt ? 1.0 : 0.5;
    if (S.rebar && dub.plattenform == 1068) S.alphaGapV = 1.0;
    if (querzug_dub > 1) {
      S.alSeisVs[DNr] = 0.85;
      S.alSeisVc[DNr] = 0.85;
      S.alSeisVcp[DNr] = 0.75;
    } else {
      S.alSeisVs[DNr] = 1.0;
      S.alSeisVc[DNr] = 1.0;
      S.alSeisVcp[DNr] = 0.85;
    }
  }
  if (S.boolSeisC2[DNr] && Art == artSeismic) {
    // Zero stands for no displacement given; it is then formed from the acting shear.
    if (S.delVseis[DNr] == 0) {
      S.delVseisEd[DNr] = S.faktorDelVseis[DNr] * S.var_Vhsd[DNr][Art];
      S.delVseis[DNr] = S.delVseisEd[DNr];
    }
    // The shear displacement limit binds where anchors take shear.
    if (S.redDisplacement && querzug_dub > 0) {
      // With no displacement at all there is nothing to limit: no reduction.
      const double x = S.delVseis[DNr] > 0 ? S.deltaVseis / S.delVseis[DNr] : 1.0;
      // A limit of 3 against a displacement of 4 gives 0.75; a limit above the displacement is
      // capped at 1, so the factor never raises a resistance.
      S.redFactDelVseis[DNr][Art] = x <= 1 ? x : 1.0;
    } else {
      S.redFactDelVseis[DNr][Art] = 1.0;
    }
  } else {
    S.redFactDelVseis[DNr][Art] = 1.0;
  }
  if (S.varCalcMeth == 1 && S.var_Abstandsmontage[DNr][Art]) {
    bool a3_cal = S.a3_Wert;
    // With moertel at 1 the flag is derived here and a3_Wert is ignored.
    if (S.moertel == 1) a3_cal = S.Mgew[DNr] / 2.0 < S.e ? true : S.MoertelDruckfestigkeit < 30;
    const double t = S.hef[DNr] < 6.0 * S.dA[DNr] ? S.hef[DNr] : 6.0 * S.dA[DNr];
    // With hef 100, dA 12, e1 30 and the flag set, t = min(100, 72) = 72 and the factor is (72 -
    // 6) / (30 + 72) = 0.647. Betonkantenbruch multiplies its resistance by it.
    S.alphaH[DNr][Art] = (t - (S.dA[DNr] * (a3_cal ? 1 : 0)) / 2.0) / (S.e1 + t);
  } else {
    S.alphaH[DNr][Art] = 1.0;
  }
  StatusStahlQuerzug(DNr, Art);
  if (S.varCalcMeth > 1)
    StatusStahlQuerzugHebelarm(DNr, Art);
  else
    StatusStahlQuerzugHebelarm_EC(DNr, Art);
  setCminVi(DNr, Art);
  StatusPryout(DNr, Art);
  StatusBetonkantenbruch(DNr, Art);
  // Last, since it only compares the utilisations the checks above have stored.
  AuswertungStatusQuerzug(DNr, Art);
}

void AuswertungStatusQuerzug(int DNr, int Art) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  auto& schlecht = S.var_SchlechtStatusQuer[DNr][Art];
  if (S.varCalcMeth > 1) {
    // A negative lever-arm status overrides every other result, and var_Stahlversagen_Quer is left
    // as it was.
    if (S.var_StatusVRks2[DNr][Art] < 0) {
      schlecht = -1;
      return;
    }
    schlecht = S.var_StatusVRks[DNr][Art];
    bool stahl = true;
    auto nimm = [&](double v, bool istStahl) {
      // Strictly greater, so on a tie the earlier candidate stays and steel is reported before
      // concrete. A NaN is taken and then kept.
      if (!std::isnan(schlecht) && (std::isnan(v) || schlecht < v)) {
        schlecht = v;
        stahl = istStahl;
      }
    };
    nimm(S.var_StatusVRks2[DNr][Art], true);
    nimm(S.var_StatusVRkp[DNr][Art], false);
    for (int r = 1; r <= 4; ++r) nimm(S.var_StatusVRkc[DNr][Art][r], false);
    S.var_Stahlversagen_Quer[DNr][Art] = stahl;
    return;
  }
  auto& stahl = S.var_SchlechtStatusQuerStahl[DNr][Art];
  stahl = S.var_StatusVRksi[DNr][Art][1];
  for (int i = 1; i <= dub.recduebanz; ++i) nimmGroesser(stahl, S.var_StatusVRksi[DNr][Art][i]);
  // The -1 replaces the whole steel verdict, however large the utilisation found above.
  if (S.var_StatusVRks2[DNr][Art] < 0)
    stahl = -1;
  else
    for (int i = 1; i <= dub.recduebanz; ++i) nimmGroesser(stahl, S.var_StatusVRks2_i[DNr][Art][i]);
  // Under this method steel has its own verdict, so this one covers concrete only: pry-out 0.6
  // with edges 0.4, 0.8, 0 and 0 gives 0.8.
  schlecht = S.var_StatusVRkp[DNr][Art];
  for (int r = 1; r <= 4; ++r) nimmGroesser(schlecht, S.var_StatusVRkc[DNr][Art][r]);
}

}  // namespace uCalcQuerzug
