// The governing combination of the static limits of a fatigue design: every combination of
// Fsdmin/Fsdmax (with 0 where a range crosses zero) is designed with the standard driver;
// each size keeps the case of its highest utilisation, then the fatigue verification runs
// with it.
#include <algorithm>

#include "calc/CheckReuse.h"
#include "platform/Services.h"
#include "run/DesignRun.h"
#include "run/DistributionBridge.h"
#include "run/LoadTransfer.h"
#include "run/RunNeeds.h"
#include "state/DesignState.h"

namespace uCalculation {
using namespace qev;

namespace {

int sign(double v) { return (v > 0) - (v < 0); }

// 1 when both limits are 0 or equal, 3 when they change sign (upper, lower, 0), else 2.
int candidateCount(double lo, double hi) {
  if (lo == 0 && hi == 0) return 1;
  if (lo != 0 && hi != 0 && sign(lo) != sign(hi)) return 3;
  if (lo != 0 && hi != 0 && lo == hi) return 1;
  return 2;
}

double largest(const Arr<double, 0, 3>& r) { return std::max({r[0], r[1], r[2]}); }

}  // namespace

void calc_max_LF() {
  DesignState& S = state();
  bool saveZ = S.saveZuglasten;
  bool saveQ = S.saveQuerlasten;
  Arr<Arr<double, 1, 3>, 1, 6> alt;
  Arr<int, 1, 6> k;
  int total = 1;
  for (int c = 1; c <= 6; ++c) {
    alt[c][1] = S.Fsdmax[c];
    alt[c][2] = S.Fsdmin[c];
    alt[c][3] = 0;
    k[c] = candidateCount(S.Fsdmin[c], S.Fsdmax[c]);
    total *= k[c];
  }
  IProgress& progress = *services().progress;
  progress.start(total);

  const int sizes = S.maxDuebelTyp;
  S.massg_LF.clear();
  for (int d = 1; d <= sizes; ++d) S.massg_LF[d] = 1;
  S.Nsd_LF.clear();
  S.VxSd_LF.clear();
  S.Vysd_LF.clear();
  S.MxSd_LF.clear();
  S.Mysd_LF.clear();
  S.Mtsd_LF.clear();
  S.arrLFstat.clear();
  S.fehler_kraefte = false;

  // The tension of a combination of N, Mx and My is distributed once per size, not again for
  // each of its shear combinations.
  const uDLL_Vesk::DistributionReuse reuse;
  const CheckReuse checks;  // the parts of the checks that the load case does not change
  int LF = 0;
  bool failed = false;
  Arr<int, 1, 3> prevTension{0, 0, 0};
  auto& F = S.var_Fd[2];
  // Outermost to innermost: N, Mx, My, Vx, Vy, Mz.
  for (int a = 1; a <= k[1] && !failed; ++a) {
    F[1] = alt[1][a];
    for (int b = 1; b <= k[4] && !failed; ++b) {
      F[4] = alt[4][b];
      for (int c = 1; c <= k[5] && !failed; ++c) {
        F[5] = alt[5][c];
        for (int d = 1; d <= k[2] && !failed; ++d) {
          F[2] = alt[2][d];
          for (int e = 1; e <= k[3] && !failed; ++e) {
            F[3] = alt[3][e];
            for (int f = 1; f <= k[6] && !failed; ++f) {
              F[6] = alt[6][f];
              ++LF;
              S.Nsd_LF[LF] = F[1];
              S.VxSd_LF[LF] = F[2];
              S.Vysd_LF[LF] = F[3];
              S.MxSd_LF[LF] = F[4];
              S.Mysd_LF[LF] = F[5];
              S.Mtsd_LF[LF] = F[6];
              S.var_TensionLoads[2] = F[1] != 0 || F[4] != 0 || F[5] != 0;
              S.var_PressureLoads[2] = F[1] < 0 || F[4] != 0 || F[5] != 0;
              S.var_ShearLoads[2] = F[2] != 0 || F[3] != 0 || F[6] != 0;
              S.var_kraftRechnen[2] = S.var_TensionLoads[2] || S.var_ShearLoads[2];
              uQEV::calc_Einwirkungen();

              // The tension trace once per tension combination, the shear trace only for the
              // cases of the first one.
              const Arr<int, 1, 3> tension{a, b, c};
              const bool neu = LF == 1 || !(tension == prevTension);
              prevTension = tension;
              S.saveZuglasten = neu && saveZ;
              if (a != 1 || b != 1 || c != 1)
                S.saveQuerlasten = false;
              else
                S.saveQuerlasten = saveQ;
              const bool zWar = S.saveZuglasten, qWar = S.saveQuerlasten;

              if (LF == 1)
                Calculation(LF, true);
              else
                CalculationNextCase(LF);
              // A trace that could not be written stays off for the rest of the search.
              if (zWar && !S.saveZuglasten) saveZ = false;
              if (qWar && !S.saveQuerlasten) saveQ = false;
              // The box has been shown; a further case would only show it again.
              if (S.fehler_kraefte) {
                failed = true;
                break;
              }

              for (int DNr = 1; DNr <= sizes; ++DNr) {
                auto& r = S.arrLFstat[DNr][LF];
                r[0] = S.var_SchlechtStatusZug[DNr][2];
                r[1] = S.var_SchlechtStatusQuer[DNr][2];
                r[2] = std::min(S.var_StatusInteraktion2[DNr][2], S.var_StatusInteraktion[DNr][2] / 1.2);
                const auto& g = S.arrLFstat[DNr][S.massg_LF[DNr]];
                const float h1 = static_cast<float>(largest(r));
                const float h2 = static_cast<float>(largest(g));
                if (h1 > h2 || (h1 == h2 && r[2] > g[2])) S.massg_LF[DNr] = LF;
              }
              progress.step(LF);
            }
          }
        }
      }
    }
  }

  S.dNsd_LF.clear();
  S.dMxSd_LF.clear();
  S.dMysd_LF.clear();
  S.dVxSd_LF.clear();
  S.dVysd_LF.clear();
  S.dMtsd_LF.clear();

  auto nz = [](double v) { return v != 0; };
  const auto &lo = S.Fsdmin, &hi = S.Fsdmax, &d = S.dFd;
  S.var_TensionLoads[2] = nz(lo[1]) || nz(lo[4]) || nz(lo[5]) || nz(hi[1]) || nz(hi[4]) || nz(hi[5]);
  S.var_PressureLoads[2] = lo[1] < 0 || hi[1] < 0 || nz(lo[4]) || nz(lo[5]) || nz(hi[4]) || nz(hi[5]);
  S.var_ShearLoads[2] = nz(lo[2]) || nz(lo[3]) || nz(lo[6]) || nz(hi[2]) || nz(hi[3]) || nz(hi[6]);
  S.var_kraftRechnen[2] = S.var_TensionLoads[2] || S.var_ShearLoads[2];
  S.var_TensionLoads[3] = nz(d[1]) || nz(d[4]) || nz(d[5]);
  S.var_PressureLoads[3] = S.FEdmin[1] < 0 || S.FEdmax[1] < 0 || nz(d[4]) || nz(d[5]);
  S.var_ShearLoads[3] = nz(d[2]) || nz(d[3]) || nz(d[6]);
  S.var_kraftRechnen[3] = S.var_TensionLoads[3] || S.var_ShearLoads[3];

  if (!failed) {
    for (int DNr = 1; DNr <= sizes; ++DNr) {
      if (S.boolTestlauf) S.varTestlaufListe.clear();
      const int m = S.massg_LF[DNr];
      F[1] = S.Nsd_LF[m];
      F[2] = S.VxSd_LF[m];
      F[3] = S.Vysd_LF[m];
      F[4] = S.MxSd_LF[m];
      F[5] = S.Mysd_LF[m];
      F[6] = S.Mtsd_LF[m];
      uQEV::calc_Einwirkungen();
      if (S.boolTestlauf) uQEV::recordEinwirkungenDyna();
      via::calcDynaDia(DNr);
    }
    via::calcDyna();
  }
  S.saveZuglasten = saveZ;
  S.saveQuerlasten = saveQ;
  // A failure of the search is never cleared by what ran after it.
  if (failed) S.fehler_kraefte = true;
}

}  // namespace uCalculation
