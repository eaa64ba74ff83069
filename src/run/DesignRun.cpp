#include "run/DesignRun.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "calc/CheckReuse.h"
#include "calc/Shear.h"
#include "calc/Tension.h"
#include "catalogue/TypeLoading.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "products/Dispatch.h"
#include "run/DistributionBridge.h"
#include "run/RunNeeds.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/Numbers.h"
#include "state/Resets.h"
#include "state/ResultResets.h"

namespace uCalculation {
using namespace qev;

namespace {

std::string two(int v) { return (v < 10 ? "0" : "") + IntToStr(v); }

// The message lists of a run: row 0 and one row per kind, one list per size slot.
void sizeLists() {
  DesignState& S = state();
  const std::size_t n = static_cast<std::size_t>(std::max(S.maxDuebelTyp, 0) + 1);
  S.var_FehlerListe.setLength(11);
  for (int a = 0; a <= 10; ++a) {
    S.var_FehlerListe[a].clear();
    S.var_FehlerListe[a].setLength(n);
  }
  if (S.var_HinweisListe.size() < n) S.var_HinweisListe.setLength(n);
}

// The kinds of action whose results a run of the design may write, as bits for markResults:
// the requested ones, the fire classes the R30 distribution also fills, and both kinds of a
// fatigue type.
unsigned kindsOfRun() {
  const DesignState& S = state();
  unsigned k = 0;
  for (int Art = 1; Art <= 10; ++Art)
    if (S.var_kraftRechnen[Art]) k |= 1u << Art;
  if (k & 1u << artR30) k |= 1u << artR60 | 1u << artR90 | 1u << artR120;
  if (S.dyna) k |= 1u << artDynStat | 1u << artDynDyn;
  return k;
}

void loadSize(int DNr) {
  uDaten::p_Daten(DNr);
  state().gammaSkaliert[DNr] = false;  // fresh factors: GetGamma scales these
}

void failRun() { failWholeRun(); }

// Shear first: the tension distribution reads the shear results for multiple use.
bool distribute(int DNr, int Art, int LF) {
  if (uDLL_Vesk::fungetQuerkraft(DNr, Art, LF) || uDLL_Vesk::funGetZugkraft(DNr, Art, LF)) {
    failRun();
    return true;
  }
  return false;
}

void logKindReasons(int DNr, int Art) {
  DesignState& S = state();
  if (!S.boolTestlauf) return;
  const StringList& l = S.var_FehlerListe[Art][DNr];
  if (l.empty()) return;
  S.varTestlaufListe.push_back("var_FehlerListe[" + IntToStr(Art) + "," + IntToStr(DNr) + "]");
  for (const auto& z : l) S.varTestlaufListe.push_back(z);
}

void appendSizeLog(int DNr) {
  DesignState& S = state();
  for (const auto& z : S.varTestlaufListe) S.TListTestlauf.push_back(z);
  const StringList& f = S.var_FehlerListe[0][DNr];
  if (!f.empty()) {
    S.TListTestlauf.push_back("var_FehlerListe[0," + IntToStr(DNr) + "]");
    for (const auto& z : f) S.TListTestlauf.push_back(z);
  }
}

// The concrete road of one admitted size and kind.
void verifyConcrete(int DNr, int Art) {
  GetGamma(DNr);
  uCalcZug::calcZug(DNr, Art);
  uCalcQuerzug::calcQuerzug(DNr, Art);
  uCalcZug::calcInteraktion(DNr, Art);
}

// First depth of the search: hefmin, raised to the seismic minimum when seismic actions are
// requested (in whole millimetres from hefmin, never below hefmineq).
double searchStart(int DNr) {
  const DesignState& S = state();
  double start = S.hefmin[DNr];
  if (S.var_kraftRechnen[artSeismic] && S.hefmineq[DNr] > start) start += std::ceil(S.hefmineq[DNr] - start);
  return start;
}

// One pass of the embedment search over the requested kinds of one size at the depth hef.
// Returns false when a distribution failed (the run is over).
bool searchStep(int DNr, int LF, bool firstStep, bool& statusFlag) {
  DesignState& S = state();
  for (int Art = 1; Art <= 10; ++Art) {
    if (!S.var_kraftRechnen[Art]) continue;
    if (firstStep) {
      S.var_FehlerListe[Art][DNr].clear();
    } else {
      uSteuerung::deleteWiderstandsseiteEinzeln(DNr, Art);
      uSteuerung::deleteDuebelkraefteEinzeln(DNr, Art);
    }
    if (distribute(DNr, Art, LF)) return false;
    const bool rechnen = via::funcTestArt(DNr, Art) && S.var_funcCheck[DNr] > 0;
    S.var_DuebelRechnen[DNr][Art] = rechnen;
    S.var_IstDuebelOK[DNr][Art] = rechnen;
    if (rechnen) {
      verifyConcrete(DNr, Art);
      S.var_IstDuebelOK[DNr][Art] = via::funcIstDuebelOK(DNr, Art, 100);
    }
    if (S.var_IstDuebelOK[DNr][0]) S.var_IstDuebelOK[DNr][0] = S.var_IstDuebelOK[DNr][Art];
    if (statusFlag) statusFlag = via::funcIstStatus100(DNr, Art);
    S.var_ShowDuebel[DNr] = S.var_IstDuebelOK[DNr][0];
    logKindReasons(DNr, Art);
  }
  return true;
}

// The search of one size from searchStart in 1 mm steps. Ends when the size passes (and, for
// the search over all sizes, its spacings and edges fit), at hefmax, or when the member is too
// thin for the depth. Returns false when a distribution failed.
bool searchSize(int DNr, int LF, bool alleGroessen) {
  DesignState& S = state();
  const double start = searchStart(DNr);
  const double hefmax = S.hefmax[DNr];
  // Without an upper bound (or with the seismic minimum above it) there is only one depth.
  const bool zuTief = hefmax > 0 && start > hefmax;
  const double obergrenze = hefmax > 0 ? hefmax : start;
  for (int counter = 0;; ++counter) {
    if (S.boolTestlauf) S.varTestlaufListe.clear();
    S.hef[DNr] = std::min(start + counter, obergrenze);
    loadSize(DNr);
    S.var_FehlerListe[0][DNr].clear();
    S.var_funcCheck[DNr] = via::funcTest(DNr);
    bool statusFlag = true;
    S.var_IstDuebelOK[DNr][0] = true;
    if (!searchStep(DNr, LF, counter == 0, statusFlag)) return false;
    const bool fertig = statusFlag && (!alleGroessen || S.RandAchsCheck[DNr]);
    if (fertig || S.hef[DNr] >= obergrenze || !S.DickeCheck[DNr] || !S.BiegungCheck[DNr] || !S.DickeCheckTR029[DNr])
      break;
  }
  if (zuTief) {
    // The seismic minimum depth lies beyond hefmax: no depth of this size will do.
    S.var_ShowDuebel[DNr] = false;
    for (int a = 0; a <= 10; ++a) S.var_IstDuebelOK[DNr][a] = false;
  }
  return true;
}

}  // namespace

namespace {
void calculationRun(int LF, bool vorschau, bool vollReset);
}

// Nothing of a failed run may read as a solution.
void failWholeRun() {
  DesignState& S = state();
  S.fehler_kraefte = true;
  for (int d = 0; d <= 30; ++d) {
    S.var_ShowDuebel[d] = false;
    for (int a = 0; a <= 10; ++a) S.var_IstDuebelOK[d][a] = false;
  }
}

void clearResults() {
  uSteuerung::deleteErgebnisse();
  const unsigned kinds = kindsOfRun();
  for (int DNr = 1; DNr <= std::min(state().maxDuebelTyp, 30); ++DNr) uSteuerung::markResults(DNr, kinds);
}

std::string logTimestamp() {
  const int d = services().clock->todayYYYYMMDD();
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return IntToStr(d / 10000) + "-" + two(d / 100 % 100) + "-" + two(d % 100) + " : " + two(tm.tm_hour) + ":" +
         two(tm.tm_min);
}

void Calculation(int LF, bool vorschau) { calculationRun(LF, vorschau, true); }

void CalculationNextCase(int LF) { calculationRun(LF, true, false); }

namespace {
void calculationRun(int LF, bool vorschau, bool vollReset) {
  DesignState& S = state();
  // The shear distribution does not depend on the size: the sizes after the first take the
  // first one's.
  const uDLL_Vesk::DistributionReuse reuse;
  const CheckReuse checks;  // and the parts of the checks that do not depend on the size
  uSteuerung::deleteDateinamen();
  if (vollReset) {
    clearResults();
  } else {
    // Only the sizes and kinds this run computes have results to clear, as between the
    // steps of the embedment searches.
    for (int DNr = 1; DNr <= S.maxDuebelTyp; ++DNr)
      for (int Art = S.dyna ? artDynStat : artStandard; Art <= 10; ++Art) {
        // Also the kinds not requested in this case: an earlier case may have filled them.
        if (Art < static_cast<int>(S.var_FehlerListe.size()) && DNr < static_cast<int>(S.var_FehlerListe[Art].size())) {
          uSteuerung::deleteWiderstandsseiteEinzeln(DNr, Art);
          uSteuerung::deleteDuebelkraefteEinzeln(DNr, Art);
        }
        if (S.dyna || S.CM_MW) break;
      }
  }
  uSteuerung::setAchsabstaende();
  frontEnd().run(Step::setGeometrie);
  S.fehler_kraefte = false;
  sizeLists();
  if (S.maxDuebelTyp < 1) return;

  for (int DNr = 1; DNr <= S.maxDuebelTyp; ++DNr) {
    if (S.boolTestlauf) S.varTestlaufListe.clear();
    // The product data do not change from one load case of the fatigue search to the next:
    // its first case applies them, the others keep them.
    if (vollReset) loadSize(DNr);
    S.var_FehlerListe[0][DNr].clear();
    S.var_IstDuebelOK[DNr][0] = true;
    S.var_ShowDuebel[DNr] = true;
    if (S.var_funcCheck[DNr] == 0)
      S.var_funcCheck[DNr] = S.selUntergrund == 1 ? via::funcTestMW(DNr) : via::funcTest(DNr);

    // Fatigue types compute only their static kind, masonry only the standard kind.
    for (int Art = S.dyna ? artDynStat : artStandard; Art <= 10; ++Art) {
      if (S.var_kraftRechnen[Art]) {
        S.var_FehlerListe[Art][DNr].clear();
        if (distribute(DNr, Art, LF)) return;
        const bool rechnen = via::funcTestArt(DNr, Art) && S.var_funcCheck[DNr] > 0;
        S.var_DuebelRechnen[DNr][Art] = rechnen;
        S.var_IstDuebelOK[DNr][Art] = rechnen;
        if (rechnen) {
          if (S.checkMehrfach && S.CM_B) {
            calcAnnexB(DNr, Art);
          } else if (S.CM_MW) {
            via::calcZugMW(DNr, Art);
            via::calcQuerzugMW(DNr, Art);
            uCalcZug::calcInteraktion(DNr, Art);
          } else {
            verifyConcrete(DNr, Art);
          }
          S.var_IstDuebelOK[DNr][Art] = via::funcIstDuebelOK(DNr, Art, 100);
        }
        if (!via::funcIstDuebelOK(DNr, Art, 103) || !rechnen) S.var_ShowDuebel[DNr] = false;
        if (!S.var_IstDuebelOK[DNr][Art]) S.var_IstDuebelOK[DNr][0] = false;
        logKindReasons(DNr, Art);
      }
      if (S.dyna || S.CM_MW) break;
    }
    if (!S.tfixCheck[DNr]) uTest::Fehler_tfix(DNr);

    if (S.boolTestlauf && !vorschau) {
      S.TListTestlauf.push_back(" ");
      S.TListTestlauf.push_back("Calculation Duebeltyp[" + IntToStr(DNr) + "]: " + S.Duebeltyp[DNr] +
                                " hef = " + FloatToStr(S.hef[DNr]) + " ::: " + logTimestamp());
      appendSizeLog(DNr);
      if (S.selUntergrund == 1)
        uTest::getHinweiseMW(DNr, 1);
      else
        uTest::getHinweise(DNr, 1);
      const StringList& h = S.var_HinweisListe[DNr];
      if (!h.empty()) {
        S.TListTestlauf.push_back("var_HinweisListe[" + IntToStr(DNr) + "]");
        for (const auto& z : h) S.TListTestlauf.push_back(z);
      }
    }
  }
}

}  // namespace

void Calculation_TR029(int LF, bool vorschau) {
  (void)LF;  // the search distributes as load case 0
  DesignState& S = state();
  const uDLL_Vesk::DistributionReuse reuse;  // the loads on the anchors do not change with the depth
  const CheckReuse checks;                   // nor the parts of the checks that do not depend on it
  uSteuerung::setAchsabstaende();
  frontEnd().run(Step::setGeometrie);
  clearResults();
  S.fehler_kraefte = false;
  sizeLists();
  const int DNr = S.user_dia;
  if (DNr < 1 || DNr > S.maxDuebelTyp) throwRange(DNr, 1, S.maxDuebelTyp, "user_dia");
  S.var_FehlerListe[0][DNr].clear();
  loadSize(DNr);  // hefmin, hefmax and hefmineq of the size before the first depth
  if (!searchSize(DNr, 0, false)) return;
  if (S.boolTestlauf && !vorschau) {
    const int d = services().clock->todayYYYYMMDD();
    S.TListTestlauf.push_back(" ");
    S.TListTestlauf.push_back("Calculation:");
    // The pattern's j are no date letters and stand as they are.
    S.TListTestlauf.push_back("Duebeltyp[" + IntToStr(DNr) + "]: " + S.Duebeltyp[DNr] + " hef = " +
                              FloatToStr(S.hef[DNr]) + " --- jjjj-" + two(d / 100 % 100) + "-" + two(d % 100));
    appendSizeLog(DNr);
  }
}

void Calculation_varhefAlle(int LF, bool vorschau) {
  (void)LF;
  DesignState& S = state();
  const uDLL_Vesk::DistributionReuse reuse;  // the loads on the anchors do not change with the depth
  const CheckReuse checks;                   // nor the parts of the checks that do not depend on it
  uSteuerung::setAchsabstaende();
  frontEnd().run(Step::setGeometrie);
  clearResults();
  S.fehler_kraefte = false;
  sizeLists();
  for (int DNr = 1; DNr <= S.maxDuebelTyp; ++DNr) {
    loadSize(DNr);
    S.var_FehlerListe[0][DNr].clear();
    S.var_IstDuebelOK[DNr][0] = true;
    S.var_ShowDuebel[DNr] = true;
    if (S.var_funcCheck[DNr] == 0)
      S.var_funcCheck[DNr] = S.selUntergrund == 1 ? via::funcTestMW(DNr) : via::funcTest(DNr);
    if (!searchSize(DNr, 0, true)) return;
    if (S.boolTestlauf && !vorschau) {
      S.TListTestlauf.push_back(" ");
      S.TListTestlauf.push_back("Calculation:");
      S.TListTestlauf.push_back("Duebeltyp[" + IntToStr(DNr) + "]: " + S.Duebeltyp[DNr] +
                                " hef = " + FloatToStr(S.hef[DNr]) + " ::: " + logTimestamp());
      appendSizeLog(DNr);
    }
  }
}

void calcAnnexB(int DNr, int Art) {
  DesignState& S = state();
  uCalcZug::StatusMaximallast(DNr, Art);
  uCalcZug::StatusBetonausbruch(DNr, Art);
  uCalcQuerzug::calcQuerzug(DNr, Art);
  double& schlecht = S.var_SchlechtStatus[DNr][Art];
  if (S.var_StatusVRks2[DNr][Art] >= 0) {
    schlecht = S.var_statusFgSd[DNr][Art];
    // A NaN is taken and kept: it must reach the verdict, not vanish in a comparison.
    for (double v : {S.var_StatusNRkc[DNr][Art], S.var_StatusVRks2[DNr][Art]})
      if (!std::isnan(schlecht) && (std::isnan(v) || v > schlecht)) schlecht = v;
  } else {
    schlecht = -1;
  }
  if (S.boolTestlauf) {
    StringList& l = S.varTestlaufListe;
    l.push_back(" ");
    l.push_back("--- calcInteraktion(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art) + " ---");
    l.push_back("  var_StatusFgsd[DNr,Art] = " + FloatToStr(S.var_statusFgSd[DNr][Art]));
    l.push_back("  var_StatusNRkc[DNr,Art] = " + FloatToStr(S.var_StatusNRkc[DNr][Art]));
    l.push_back("  var_StatusVRks2[DNr,Art] = " + FloatToStr(S.var_StatusVRks2[DNr][Art]));
    l.push_back("  var_SchlechtStatus[DNr,Art] = " + FloatToStr(schlecht));
  }
}

void GetGamma(int DNr) {
  DesignState& S = state();
  if (S.gamma2_Beton != 1.0) S.gamma2_Beton = 1.2;
  Arr<Fixed4*, 0, 4> f{&S.gammaMcz[DNr], &S.gammaMcq[DNr], &S.gammaMspz[DNr], &S.gammaMcpq[DNr], &S.gammaMpz[DNr]};
  // Factors this routine wrote itself are rescaled from the loaded ones, never again from
  // their own scaled values; anything else counts as freshly loaded.
  bool eigene = S.gammaSkaliert[DNr];
  for (int k = 0; k <= 4 && eigene; ++k) eigene = f[k]->raw() == S.gammaGerechnet[DNr][k].raw();
  for (int k = 0; k <= 4; ++k) {
    if (!eigene) S.gammaGeladen[DNr][k] = *f[k];
    *f[k] = Fixed4(S.gammaGeladen[DNr][k].toDouble() * S.gamma2_Beton / 1.2);
    S.gammaGerechnet[DNr][k] = *f[k];
  }
  S.gammaSkaliert[DNr] = true;
}

}  // namespace uCalculation
