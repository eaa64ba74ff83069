// DORVET plus mortar with threaded rods, reinforcing bars and internal-thread sleeves.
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

// The family has two temperature ranges: range I and everything above it.
bool rangeI() { return S().tempbereich == 0; }

// Uncracked bond strength: by range, drilling method, and in range I with other drilling by the hole.
template <class P>
void bondUncracked(int i) {
  DesignState& s = S();
  const bool b0 = s.bohrer == 0, water = s.bohrloch == 2;
  if (rangeI())
    put(s.tau_rkucr, i, b0 ? P::tau_rkucr_TI_B0 : (water ? P::tau_rkucr_TI_Bx_W : P::tau_rkucr_TI_Bx_D));
  else
    put(s.tau_rkucr, i, b0 ? P::tau_rkucr_Tx_B0 : P::tau_rkucr_Tx_Bx);
}

// Cracked bond strength of every slot: the small sizes have the lower value.
void bondCracked(int i, bool small) {
  S().tau_rkcr[i] = rangeI() ? (small ? 7.0 : 8.5) : (small ? 6.0 : 7.0);
}

void concreteAndSustained(int i) {
  concreteTensionFactor(i, S().bohrloch == 2 ? 1.8 : 1.5);
  S().psi_sus0[i] = rangeI() ? 0.8 : 0.68;
}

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
  derivedGeometry(i, s.Gerissen ? 2 : 0);
  s.DfSeis[i] = 0;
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
  put(s.gammaMsz, i, P::gammaMsz);
  put(s.gammaMsq, i, P::gammaMsq);
  put(s.gammaMsm, i, P::gammaMsm);
  if (size) {
    put(s.NRks, i, P::NRks);
    put(s.VRks, i, P::VRks);
    put(s.M0Rks, i, P::M0Rks);
    bondUncracked<P>(i);
  }
  bondCracked(i, i <= 2);
  concreteAndSustained(i);
  s.boolSpaltenEAD[i] = true;
  s.dnom[i] = s.Mgew[i];
  shearValues(i, s.Mgew[i] <= 24 ? std::min(s.hef[i], 12.0 * s.dnom[i]) : std::min(s.hef[i], 300.0));
  uKatalog::p_PsiC_6(i);
  const bool c2 = i >= 3 && i <= 6;
  s.boolSeisC1[i] = true;
  s.boolSeisC2[i] = c2;
  s.N0RksSeis[i] = s.NRks[i];
  s.V0RksSeis[i] = (s.userCatC == 1 || (s.userCatC == 2 && c2)) ? 0.7 * s.VRks[i] : 0.0;
  s.tau_rkseis[i] = 0;
  if (s.userCatC == 1)
    s.tau_rkseis[i] = s.tau_rkcr[i];
  else if (s.userCatC == 2 && c2)
    put(s.tau_rkseis, i, rangeI() ? P::tau_rkseis_C2_TI : P::tau_rkseis_C2_Tx);
  s.delNseis[i] = 0;
  s.delVseis[i] = 0;
  if (c2) {
    put(s.delNseis, i, P::delNseis);
    put(s.delVseis, i, P::delVseis);
  }
}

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
  derivedGeometry(i, (!fixed && s.Gerissen) ? 2 : 0);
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
    bondUncracked<P>(i);
  }
  // The M6 sleeves: slots 0 to 2 of the fixed sleeves, only slot 1 of the variable ones.
  bondCracked(i, fixed ? i <= 2 : i == 1);
  concreteAndSustained(i);
  s.boolSpaltenEAD[i] = true;
  shearValues(i, s.Mgew[i] >= 20 ? std::min(s.hef[i], 300.0) : std::min(s.hef[i], 12.0 * s.dnom[i]));
  uKatalog::p_PsiC_6(i);
  s.boolSeisC1[i] = false;
  s.boolSeisC2[i] = false;
  s.N0RksSeis[i] = 0;
  s.V0RksSeis[i] = 0;
  s.tau_rkseis[i] = 0;
  s.delNseis[i] = 0;
  s.delVseis[i] = 0;
}

}  // namespace

void p_DORVETplus(int i) { rods<T::p_DORVETplus>(i); }
void p_DORVETplus_SS(int i) { rods<T::p_DORVETplus_SS>(i); }
void p_DORVETplus_IG(int i) { sleeves<T::p_DORVETplus_IG, true>(i); }
void p_DORVETplus_IG_var(int i) { sleeves<T::p_DORVETplus_IG_var, false>(i); }

void p_DORVETplusBst_neu(int i) {
  using P = T::p_DORVETplusBst_neu;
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
  if (i <= 3) put(s.d0Alt, i, P::d0Alt);
  const int d = s.Mgew[i];
  s.Df[i] = d <= 8 ? d + 1 : (d <= 24 ? d + 2 : d + 3);
  derivedGeometry(i, s.Gerissen ? 2 : 0);
  s.DfSeis[i] = 0;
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
  s.fyk[i] = 500;
  s.kmin[i] = s.Anker == 82800 ? 1.08 : 1.15;
  s.ftk[i] = s.kmin[i] * s.fyk[i];
  s.NRks[i] = std::numbers::pi * d * d / 4 * s.ftk[i] / 1000;
  s.gammaMsz[i] = 1.4;
  s.k6[i] = 0.5;
  s.VRks[i] = s.k6[i] * s.NRks[i];
  s.gammaMsq[i] = 1.5;
  s.M0Rks[i] = 1.2 * std::numbers::pi * d * d * d / 32 * s.ftk[i] / 1000;
  s.gammaMsm[i] = s.gammaMsq[i];
  // The bar's uncracked bond strengths are stated for every slot, slot 0 included.
  const bool b0 = s.bohrer == 0, water = s.bohrloch == 2;
  if (rangeI())
    put(s.tau_rkucr, i, b0 ? P::tau_rkucr_TI_B0 : (water ? P::tau_rkucr_TI_Bx_W : P::tau_rkucr_TI_Bx_D));
  else
    put(s.tau_rkucr, i, b0 ? P::tau_rkucr_Tx_B0 : (water ? P::tau_rkucr_Tx_Bx_W : P::tau_rkucr_Tx_Bx_D));
  bondCracked(i, i <= 2);
  concreteAndSustained(i);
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
