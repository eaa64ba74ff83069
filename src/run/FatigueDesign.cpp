// The fatigue design of a fatigue type: the static part of every size with the loads of its
// governing load case (kind 2), then the cyclic part (kind 3) for all sizes.
#include <cmath>

#include "calc/Shear.h"
#include "calc/Tension.h"
#include "catalogue/TypeLoading.h"
#include "platform/Services.h"
#include "products/Dispatch.h"
#include "run/DesignRun.h"
#include "run/DistributionBridge.h"
#include "run/RunNeeds.h"
#include "state/DesignState.h"
#include "state/ResultResets.h"

namespace uCalculation {
using namespace qev;

namespace {

void ensureLists() {
  DesignState& S = state();
  const std::size_t n = static_cast<std::size_t>(std::max(S.maxDuebelTyp, 0) + 1);
  if (S.var_FehlerListe.size() < 11) S.var_FehlerListe.setLength(11);
  for (int a = 0; a <= 10; ++a)
    if (S.var_FehlerListe[a].size() < n) S.var_FehlerListe[a].setLength(n);
  if (S.var_HinweisListe.size() < n) S.var_HinweisListe.setLength(n);
}

void failAll() {
  DesignState& S = state();
  S.fehler_kraefte = true;
  for (int d = 0; d <= 30; ++d) {
    S.var_ShowDuebel[d] = false;
    for (int a = 0; a <= 10; ++a) S.var_IstDuebelOK[d][a] = false;
  }
}

}  // namespace

void calcDynaDia(int DNr) {
  DesignState& S = state();
  if (DNr == 1) {
    clearResults();
    S.var_FehlerListe.clear();
  }
  ensureLists();
  uDaten::p_Daten(DNr);
  S.gammaSkaliert[DNr] = false;
  S.var_FehlerListe[0][DNr].clear();
  S.var_IstDuebelOK[DNr][0] = true;
  S.var_ShowDuebel[DNr] = true;
  S.var_funcCheck[DNr] = via::funcTest(DNr);
  const int Art = artDynStat;
  if (!S.var_kraftRechnen[Art]) return;
  S.var_FehlerListe[Art][DNr].clear();
  if (uDLL_Vesk::fungetQuerkraft(DNr, Art, 1) || uDLL_Vesk::funGetZugkraft(DNr, Art, 1)) {
    failAll();
    return;
  }
  const bool rechnen = via::funcTestArt(DNr, Art) && S.var_funcCheck[DNr] > 0;
  S.var_DuebelRechnen[DNr][Art] = rechnen;
  S.var_IstDuebelOK[DNr][Art] = rechnen;
  if (rechnen) {
    GetGamma(DNr);
    uCalcZug::calcZug(DNr, Art);
    uCalcQuerzug::calcQuerzug(DNr, Art);
    uCalcZug::calcInteraktion(DNr, Art);
    S.var_IstDuebelOK[DNr][Art] = via::funcIstDuebelOK(DNr, Art, 100);
  }
  if (!via::funcIstDuebelOK(DNr, Art, 103) || !rechnen) S.var_ShowDuebel[DNr] = false;
  if (!S.var_IstDuebelOK[DNr][Art]) S.var_IstDuebelOK[DNr][0] = false;
}

void calcDyna() {
  DesignState& S = state();
  const int Art = artDynDyn;
  if (!S.var_kraftRechnen[Art] || S.maxDuebelTyp < 1 || S.fehler_kraefte) return;
  ensureLists();
  // The fatigue distributions run over every size: the product values of all must be loaded.
  for (int DNr = 1; DNr <= S.maxDuebelTyp; ++DNr) {
    uDaten::p_Daten(DNr);
    GetGamma(DNr);
  }
  if (uDLL_Vesk::fungetZugkraftDyna(Art) || uDLL_Vesk::fungetQuerkraftDyna(Art)) {
    failAll();
    return;
  }
  const int n = S.dbdub[S.dub_pic].recduebanz;
  for (int DNr = 1; DNr <= S.maxDuebelTyp; ++DNr) {
    S.var_FehlerListe[Art][DNr].clear();
    const bool rechnen = via::funcTestArt(DNr, Art) && S.var_funcCheck[DNr] > 0;
    S.var_DuebelRechnen[DNr][Art] = rechnen;
    S.var_IstDuebelOK[DNr][Art] = rechnen;
    if (!rechnen) {
      S.var_ShowDuebel[DNr] = false;
      S.var_IstDuebelOK[DNr][0] = false;
      continue;
    }
    // Tension: the ranges of the anchors and of the group act as the cyclic loads.
    for (int i = 1; i <= n; ++i) S.var_DuebelNi[DNr][Art][i] = S.var_dNEd[DNr][Art][i];
    if (S.var_dNgEd[DNr][Art] > 0) S.var_NgSd[DNr][Art] = S.var_dNgEd[DNr][Art];
    uCalcZug::StatusStahlZugDyna(DNr, Art);
    uCalcZug::StatusBetonausbruch(DNr, Art);
    uCalcZug::StatusSpalten(DNr, Art);
    S.var_SchlechtStatusZug[DNr][Art] = std::max(S.var_StatusNRkc[DNr][Art], S.var_StatusNRksp[DNr][Art]);
    // Steel in shear: the range of the most loaded anchor, not the last load case's shear.
    if (S.var_ShearLoads[Art]) uCalcQuerzug::setDynaSteelShearRange(DNr, Art);
    uCalcQuerzug::calcQuerzug(DNr, Art);
    // Concrete under the cyclic shear: pry-out and edge failure; without cyclic shear they
    // stay at their reset value 0.
    if (S.var_ShearLoads[Art]) uCalcQuerzug::calcDynaBetonQuer(DNr, Art);
    uCalcZug::calcDynaInteraktion(DNr, Art);
    S.var_IstDuebelOK[DNr][Art] = via::funcIstDuebelOK(DNr, Art, 100);
    if (!via::funcIstDuebelOK(DNr, Art, 103)) S.var_ShowDuebel[DNr] = false;
    if (!S.var_IstDuebelOK[DNr][Art]) S.var_IstDuebelOK[DNr][0] = false;
  }
}

}  // namespace uCalculation
