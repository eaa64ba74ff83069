// DORVIL mortar with threaded rods, internal-threaded sleeves and reinforcing bars.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "catalogue/FactorTables.h"
#include "products/inj2_bond.h"
#include "products/inj2_products.h"

namespace uProduktdaten {

using namespace qev;
using namespace qev::products::inj2;
namespace T = qev::products::inj2tab;

namespace {

template <class P>
void scalars() {
  DesignState& s = S();
  s.min_dA = P::min_dA;
  s.min_Bauteildicke = P::min_Bauteildicke;
  s.min_s_u = P::min_s_u;
  s.min_c_u = P::min_c_u;
  s.min_s_g = P::min_s_g;
  s.min_c_g = P::min_c_g;
}

// A water-filled hole outranks the drilling method; wet holes and diamond drilling count as dry.
double dorvilConcreteFactor() {
  if (S().bohrloch == 2) return 2.1;
  if (S().bohrer == 2) return 1.8;
  return 1.5;
}

void dorvilPsiSus(int i) {
  static constexpr double psi[] = {0.90, 0.87, 0.75, 0.66};
  const int t = S().tempbereich;
  S().psi_sus0[i] = psi[t >= 0 && t <= 2 ? t : 3];
}

template <class P>
void bondByTemp(int i) {
  DesignState& s = S();
  switch (dorvilTempClass()) {
    case 0: put(s.tau_rkucr, i, P::tau_rkucr_T01); put(s.tau_rkcr, i, P::tau_rkcr_T01); break;
    case 1: put(s.tau_rkucr, i, P::tau_rkucr_T2); put(s.tau_rkcr, i, P::tau_rkcr_T2); break;
    default: put(s.tau_rkucr, i, P::tau_rkucr_T3); put(s.tau_rkcr, i, P::tau_rkcr_T3); break;
  }
}

// Threaded rods, property class by type code (p_DORVIL) or by the table of the stainless codes.
template <class P>
void rods(int i) {
  DesignState& s = S();
  const bool size = i >= 1 && i <= P::N;
  scalars<P>();
  if (size) putLabel(i, P::Duebeltyp);
  put(s.Mgew, i, P::Mgew);
  put(s.SW, i, P::SW);
  put(s.d0, i, P::d0);
  put(s.Df, i, P::Df);
  put(s.DfDurch, i, P::DfDurch);
  put(s.MD, i, P::MD);
  put(s.FlaecheAs, i, P::FlaecheAs);
  put(s.WiderstandWel, i, P::WiderstandWel);
  derivedGeometry(i, 0);
  s.DfSeis[i] = s.Mgew[i] + 1;
  if (size) {
    put(s.hefmin, i, P::hefmin);
    put(s.hefmax, i, P::hefmax);
  }
  s.min_hef = P::min_hef;
  s.max_hef = P::max_hef;
  embedVariable(i);
  if (size) {
    minThicknessVariable(i, 3);
    put(s.s_min_g, i, P::s_min_g);
    put(s.s_g, i, P::s_g);
    put(s.c_g, i, P::c_g);
    put(s.c_min_g, i, P::c_min_g);
  }
  copyUncracked(i);
  // Steel factors on every slot; the class-50 sizes of the stainless codes carry their own.
  put(s.gammaMsz, i, P::gammaMsz);
  put(s.gammaMsq, i, P::gammaMsq);
  put(s.gammaMsm, i, P::gammaMsm);
  if (size) {
    put(s.NRks, i, P::NRks);
    put(s.VRks, i, P::VRks);
    put(s.M0Rks, i, P::M0Rks);
    bondByTemp<P>(i);
  }
  dorvilPsiSus(i);
  concreteTensionFactor(i, dorvilConcreteFactor());
  s.boolSpaltenEAD[i] = true;
  s.dnom[i] = s.Mgew[i];
  shearValues(i, s.Mgew[i] > 24 ? std::min(s.hef[i], 300.0) : std::min(s.hef[i], 12.0 * s.dnom[i]));
  uKatalog::p_PsiC_6(i);
  // Seismic: C1 for every slot, C2 for M12 to M24.
  const bool c2 = i >= 3 && i <= 6;
  s.boolSeisC1[i] = true;
  s.boolSeisC2[i] = c2;
  s.N0RksSeis[i] = s.NRks[i];
  s.V0RksSeis[i] = (s.userCatC == 1 || (s.userCatC == 2 && c2)) ? 0.7 * s.VRks[i] : 0.0;
  s.tau_rkseis[i] = 0;
  if (s.userCatC == 1) {
    s.tau_rkseis[i] = s.tau_rkcr[i];
  } else if (s.userCatC == 2 && c2) {
    switch (dorvilTempClass()) {
      case 0: put(s.tau_rkseis, i, P::tau_rkseis_C2_T01); break;
      case 1: put(s.tau_rkseis, i, P::tau_rkseis_C2_T2); break;
      default: put(s.tau_rkseis, i, P::tau_rkseis_C2_T3); break;
    }
  }
  s.delNseis[i] = 0;
  s.delVseis[i] = 0;
  if (c2) {
    put(s.delNseis, i, P::delNseis);
    put(s.delVseis, i, P::delVseis);
  }
}

// Internal-threaded sleeves; fixed = the sizes carry their own embedment depth.
template <class P, bool fixed>
void sleeves(int i) {
  DesignState& s = S();
  const bool size = i >= 1 && i <= P::N;
  scalars<P>();
  if (size) putLabel(i, P::Duebeltyp);
  put(s.Mgew, i, P::Mgew);
  put(s.SW, i, P::SW);
  put(s.d0, i, P::d0);
  put(s.Df, i, P::Df);
  put(s.MD, i, P::MD);
  put(s.dnom, i, P::dnom);
  derivedGeometry(i, 0);
  s.dA[i] = s.dnom[i];
  if constexpr (fixed) {
    if (size) put(s.hef, i, P::hef);
    s.h1[i] = s.hef[i];
    if (size) s.min_d[i] = i <= 4 ? std::max(s.hef[i] + 30, 100.0) : s.hef[i] + 2 * s.d0[i];
  } else {
    if (size) {
      put(s.hefmin, i, P::hefmin);
      put(s.hefmax, i, P::hefmax);
    }
    s.min_hef = P::min_hef;
    s.max_hef = P::max_hef;
    embedVariable(i);
    if (size) minThicknessVariable(i, 2);
  }
  if (size) {
    put(s.s_min_g, i, P::s_min_g);
    put(s.s_g, i, P::s_g);
    put(s.c_g, i, P::c_g);
    put(s.c_min_g, i, P::c_min_g);
  }
  copyUncracked(i);
  sleeveSteelFactors(i, P::N);
  if (size) {
    put(s.NRks, i, P::NRks);
    put(s.VRks, i, P::VRks);
    put(s.M0Rks, i, P::M0Rks);
    bondByTemp<P>(i);
  }
  dorvilPsiSus(i);
  concreteTensionFactor(i, dorvilConcreteFactor());
  s.boolSpaltenEAD[i] = true;
  shearValues(i, s.Mgew[i] >= 20 ? std::min(s.hef[i], 300.0) : std::min(s.hef[i], 12.0 * s.dnom[i]));
  uKatalog::p_PsiC_6(i);
  // The sleeves have no seismic assessment.
  s.boolSeisC1[i] = false;
  s.boolSeisC2[i] = false;
  s.N0RksSeis[i] = 0;
  s.V0RksSeis[i] = 0;
  s.tau_rkseis[i] = 0;
  s.delNseis[i] = 0;
  s.delVseis[i] = 0;
}

}  // namespace

void p_DORVIL(int i) { rods<T::p_DORVIL>(i); }
void p_DORVIL_SS(int i) { rods<T::p_DORVIL_SS>(i); }
void p_DORVIL_IG(int i) { sleeves<T::p_DORVIL_IG, true>(i); }
void p_DORVIL_IG_var(int i) { sleeves<T::p_DORVIL_IG_var, false>(i); }

void p_DORVILBst_neu(int i) {
  using P = T::p_DORVILBst_neu;
  DesignState& s = S();
  const bool size = i >= 1 && i <= P::N;
  scalars<P>();
  if (size) putLabel(i, P::Duebeltyp);
  s.SW[i] = 0;
  s.MD[i] = 0;
  put(s.Mgew, i, P::Mgew);
  put(s.d0, i, P::d0);
  put(s.FlaecheAs, i, P::FlaecheAs);
  put(s.WiderstandWel, i, P::WiderstandWel);
  const int d = s.Mgew[i];
  s.Df[i] = d <= 8 ? d + 1 : (d <= 24 ? d + 2 : d + 3);
  derivedGeometry(i, 0);
  s.DfSeis[i] = d + 1;
  if (size) {
    put(s.hefmin, i, P::hefmin);
    put(s.hefmax, i, P::hefmax);
  }
  s.min_hef = P::min_hef;
  s.max_hef = P::max_hef;
  embedVariable(i);
  if (size) {
    minThicknessVariable(i, 2);
    put(s.s_min_g, i, P::s_min_g);
    put(s.s_g, i, P::s_g);
    put(s.c_g, i, P::c_g);
    put(s.c_min_g, i, P::c_min_g);
  }
  copyUncracked(i);
  // Steel from the exact circle of the bar and the tensile strength k x fyk.
  s.fyk[i] = 500;
  s.kmin[i] = s.Anker == 71800 ? 1.08 : 1.15;
  s.ftk[i] = s.kmin[i] * s.fyk[i];
  s.NRks[i] = std::numbers::pi * d * d / 4 * s.ftk[i] / 1000;
  s.gammaMsz[i] = 1.4;
  s.k6[i] = 0.5;
  s.VRks[i] = s.k6[i] * s.NRks[i];
  s.gammaMsq[i] = 1.5;
  s.M0Rks[i] = 1.2 * std::numbers::pi * d * d * d / 32 * s.ftk[i] / 1000;
  s.gammaMsm[i] = s.gammaMsq[i];
  if (size) bondByTemp<P>(i);
  dorvilPsiSus(i);
  concreteTensionFactor(i, dorvilConcreteFactor());
  s.boolSpaltenEAD[i] = true;
  s.dnom[i] = d;
  shearValues(i, d <= 24 ? std::min(s.hef[i], 12.0 * d) : std::min(s.hef[i], 300.0));
  uKatalog::p_PsiC_6(i);
  s.boolSeisC1[i] = true;
  s.boolSeisC2[i] = false;
  s.N0RksSeis[i] = s.NRks[i];
  s.k6eq[i] = 0.35;
  s.V0RksSeis[i] = s.userCatC == 1 ? s.k6eq[i] * s.NRks[i] : 0.0;
  s.tau_rkseis[i] = s.userCatC == 1 ? s.tau_rkcr[i] : 0.0;
  s.delNseis[i] = 0;
  s.delVseis[i] = 0;
}

}  // namespace uProduktdaten
