#include "state/ResultResets.h"

#include <array>
#include <cstring>
#include <type_traits>

#include "state/Arrangement.h"

namespace uSteuerung {
using namespace qev;

namespace {

// The arrays of the anchor forces, every one over the size slots first, in the order of the reset.
template <class F>
void forceArrays(DesignState& s, F&& f) {
  f(s.var_NhSd);
  f(s.var_NgSd);
  f(s.var_DuebelNi);
  f(s.var_DuebelNiDruck);
  f(s.var_DuebelRes);
  f(s.var_Fhsd);
  f(s.var_Fgsd);
  f(s.var_anzmf);
  f(s.var_Ced);
  f(s.var_ev_x);
  f(s.var_ev_y);
  f(s.var_ev);
  f(s.var_Vhsd);
  f(s.var_VhElod);
  f(s.var_Vgsd);
  f(s.var_DuebelQ_res);
  f(s.var_DuebelQi);
  f(s.var_DuebelQVi);
}

// The arrays of the resistance side over the size slots, in the order of the reset; the working
// records, message lists and scalars it also clears are not among them.
template <class F>
void resistanceArrays(DesignState& s, F&& f) {
  // 1. seismic reduction and factors
  f(s.redFactDelNseis);
  f(s.redFactDelVseis);
  f(s.alSeisNs);
  f(s.alSeisNp);
  f(s.alSeisNc);
  f(s.alSeisNsp);
  f(s.alSeisVs);
  f(s.alSeisVcp);
  f(s.alSeisVc);
  // 2. steel failure
  f(s.var_NRks);
  f(s.var_gammaMsz);
  f(s.var_NRds);
  f(s.var_StatusNRks);
  f(s.var_StatusNRksi);
  f(s.var_VRks);
  f(s.var_V0Rks);
  f(s.var_gammaMsq);
  f(s.var_VRds);
  f(s.var_StatusVRks);
  f(s.var_StatusVRksi);
  f(s.tfixminred);
  f(s.var_VRks2);
  f(s.var_MRks);
  f(s.var_M0Rks);
  f(s.var_VRds2);
  f(s.var_gammaMsm);
  f(s.var_StatusVRks2);
  f(s.var_massDuebNrV2);
  f(s.var_VRks2_i);
  f(s.var_MRks_i);
  f(s.var_VRds2_i);
  f(s.var_StatusVRks2_i);
  // 3. concrete cone
  f(s.var_NscrN);
  f(s.var_NccrN);
  f(s.var_hef_strich_c);
  f(s.var_N0Rkc);
  f(s.var_A0cN);
  f(s.var_AcN);
  f(s.var_Psi_sNc);
  f(s.var_Psi_reN);
  f(s.var_Psi_ecN);
  f(s.var_Psi_MN);
  f(s.var_NRkc);
  f(s.var_gammaMcz);
  f(s.var_PsiCc);
  f(s.var_ecN);
  f(s.en);
  f(s.var_text_hef);
  f(s.var_FactMF);
  f(s.var_k1c);
  f(s.var_NRdc);
  f(s.var_StatusNRkc);
  f(s.var_NDubGruppe);
  // 4. pull-out and combined pull-out and concrete failure
  f(s.var_scrNp);
  f(s.var_ccrNp);
  f(s.var_NscrNp);
  f(s.var_NccrNp);
  f(s.var_hef_strich_p);
  f(s.var_tau_rk);
  f(s.var_N0Rkp);
  f(s.var_A0pN);
  f(s.var_ApN);
  f(s.var_Psi_sNp);
  f(s.var_Psi_g0Np);
  f(s.var_Psi_gNp);
  f(s.var_Psi_ecNp);
  f(s.var_Psi_sus);
  f(s.var_NRkp);
  f(s.var_gammaMpz);
  f(s.var_NRdp);
  f(s.var_StatusNRkp);
  f(s.var_ecNp);
  f(s.var_text_hefp);
  f(s.var_gammaMm);
  // 5. pry-out, bond part
  f(s.var_VscrNp);
  f(s.var_VccrNp);
  f(s.var_Vhef_strich_p);
  f(s.var_Vtau_rk);
  f(s.var_VN0Rkp);
  f(s.var_VA0pN);
  f(s.var_VPsi_g0Np);
  f(s.var_VPsi_gNp);
  f(s.var_VPsi_ecNp);
  f(s.var_VPsi_reN);
  f(s.var_VApN);
  f(s.var_VPsi_sNp);
  f(s.var_VNRkp);
  f(s.var_gammaMcpq);
  f(s.var_PsiCpq);
  f(s.var_cmin_vi);
  f(s.var_VecNp);
  f(s.var_Vtext_hefp);
  // 6. pry-out, concrete part
  f(s.var_VscrN);
  f(s.var_VccrN);
  f(s.var_Vhef_strich_c);
  f(s.var_VN0Rkc);
  f(s.var_VA0cN);
  f(s.var_VPsi_ecN);
  f(s.var_VAcN);
  f(s.var_VPsi_sNc);
  f(s.var_VNRkc);
  f(s.var_PsiCcq);
  f(s.var_Vtext_hef);
  f(s.var_VecN);
  f(s.var_k1cp);
  f(s.var_VRkcp);
  f(s.var_StatusVRkp);
  f(s.var_VmSd);
  f(s.var_VDubGruppe);
  f(s.var_verbund);
  f(s.var_VhDuebNr);
  f(s.var_VRkcpDyn);
  f(s.var_StatusVRkcpDyn);
  f(s.var_VmSdDyn);
  f(s.var_VDubGruppeDyn);
  f(s.var_PsiCp);
  // 7. concrete edge
  f(s.var_VRkc);
  f(s.var_VRkcplus);
  f(s.var_VRkcminus);
  f(s.var_VRdcplus);
  f(s.var_VRdcminus);
  f(s.var_V0Rkc);
  f(s.var_AcV);
  f(s.var_A0cV);
  f(s.var_Psi_sV);
  f(s.var_Psi_hV);
  f(s.var_Psi_reV);
  f(s.var_alphaV_rel);
  f(s.var_alphaV_dyn);
  f(s.var_ev_rel);
  f(s.var_ev_dyn);
  f(s.var_V_rel_sd);
  f(s.var_V_cplus_sd);
  f(s.var_V_cminus_sd);
  f(s.var_Psi_AlphaV);
  f(s.var_Psi_ecV);
  f(s.var_beteiligteDuebel);
  f(s.var_gammaMcq);
  f(s.var_k1cV);
  f(s.var_StatusVRkc);
  f(s.var_maxEbeneRand);
  f(s.var_Schlecht_Rand);
  // 8. splitting
  f(s.var_Nccrsp);
  f(s.var_hefSp);
  f(s.var_N0RkSp);
  f(s.var_PsiCsp);
  f(s.var_AcSp);
  f(s.var_A0Sp);
  f(s.var_Psi_sSp);
  f(s.var_Psi_reSp);
  f(s.var_Psi_hSp);
  f(s.var_Psi_ecSp);
  f(s.var_NRksp);
  f(s.var_gammaMspz);
  f(s.var_NRdsp);
  f(s.var_StatusNRksp);
  f(s.var_ecSp);
  f(s.var_text_hefsp);
  f(s.var_k1sp);
  // 9. governing values of tension and shear
  f(s.var_SchlechtStatusZug);
  f(s.var_Stahlversagen_zug);
  f(s.var_SchlechtStatusQuer);
  f(s.var_Stahlversagen_Quer);
  f(s.var_SchlechtStatusQuerStahl);
  // 10. actions on the anchors
  f(s.var_NElod);
  f(s.var_VElod);
  f(s.var_VElodcp);
  f(s.var_dVEdcp);
  f(s.var_VElodcplus);
  f(s.var_VElodcMinus);
  f(s.var_dVEdcplus);
  f(s.var_dNEd);
  f(s.var_dVEd);
  f(s.var_NhElod);
  f(s.var_NgElod);
  f(s.var_VhElod);
  f(s.var_VgElodcp);
  f(s.var_dNhEd);
  f(s.var_dVhEd);
  f(s.var_dNgEd);
  f(s.var_dVgEdcp);
  f(s.var_maxDuebNrN);
  f(s.var_maxDuebNrV);
  // 11. fatigue
  f(s.dVfix);
  f(s.dBeta);
  f(s.dDelta);
  f(s.dRadius);
  f(s.xNull);
  f(s.var_StatusVRkcDyn);
  f(s.var_StatusVRkCplus);
  f(s.var_StatusVRkCminus);
  // 12. interaction
  f(s.var_StatusInteraktion);
  f(s.var_StatusInteraktion2);
  f(s.var_alpha);
  f(s.var_StatusInteraktionStahli);
  f(s.var_StatusInteraktionStahl);
  // 13. decisions and messages; the design run allocates new lists
  f(s.var_DuebelRechnen);
  f(s.var_IstDuebelOK);
  f(s.var_ShowDuebel);
  f(s.var_StatusInter);
  f(s.var_MaxStatus);
  f(s.var_MaxInteraktion);
  f(s.var_Abstandsmontage);
  f(s.var_lastCheck);
  f(s.var_funcCheck);
  f(s.var_SchlechtStatus);
  f(s.var_statusFgSd);
  // 14. masonry, tension
  f(s.var_N0Rkb1);
  f(s.var_NRkb1);
  f(s.var_NRdb1);
  f(s.var_N0Rkb2);
  f(s.var_NRkb2);
  f(s.var_NRdb2);
  f(s.alphagN);
  f(s.alphagNII);
  f(s.alphagNskr);
  f(s.var_StatusNRkb1);
  f(s.var_StatusNRkb2);
  f(s.var_N0Rkpb);
  f(s.var_NRkpb);
  f(s.var_NRdpb);
  f(s.var_StatusNRkpb);
  f(s.var_NpbSd);
  // 15. masonry, shear
  f(s.var_VSdSKRb);
  f(s.var_VSdIIb);
  f(s.var_V0Rkbskr1);
  f(s.var_V0RkbII1);
  f(s.var_VRkbSKR1);
  f(s.var_VRkbII1);
  f(s.var_VRdbSKR1);
  f(s.var_VRdbII1);
  f(s.var_V0Rkbskr2);
  f(s.var_V0RkbII2);
  f(s.var_VRkbSKR2);
  f(s.var_VRkbII2);
  f(s.var_VRdbSKR2);
  f(s.var_VRdbII2);
  f(s.var_V0Rkb1);
  f(s.var_VRkb1);
  f(s.var_VRdb1);
  f(s.alphagVskrSkr);
  f(s.alphagVskrII);
  f(s.alphagVparaSkr);
  f(s.alphagVparaII);
  f(s.var_StatusVRkbSKR1);
  f(s.var_StatusVRkbII1);
  f(s.var_StatusVRkb1);
  f(s.var_StatusVRkbSKR2);
  f(s.var_StatusVRkbII2);
  f(s.var_StatusVRkb2);
  f(s.var_VhcDuebNr);
  f(s.var_VSdSKRc);
  f(s.var_VSdIIc);
  f(s.var_V0Rkcskr1);
  f(s.var_V0RkcII1);
  f(s.var_VRkcSKR1);
  f(s.var_VRkcII1);
  f(s.var_VRdcSKR1);
  f(s.var_VRdcII1);
  f(s.var_V0Rkcskr2);
  f(s.var_V0RkcII2);
  f(s.var_VRkcSKR2);
  f(s.var_VRkcII2);
  f(s.var_VRdcSKR2);
  f(s.var_VRdcII2);
  f(s.alphagVskrSkrc);
  f(s.alphagVskrIIc);
  f(s.alphagVparaSkrc);
  f(s.alphagVparaIIc);
  f(s.var_StatusVRkcSKR1);
  f(s.var_StatusVRkcII1);
  f(s.var_StatusVRkcSKR2);
  f(s.var_StatusVRkcII2);
  f(s.var_StatusVRkc1);
  f(s.var_StatusVRkc2);
  // 16. the two masonry scalars
  // 17. the rest of the masonry checks' values
  f(s.boolRandFuge);
  f(s.var_V0Rkpb);
  f(s.var_VRkpb);
  f(s.var_VRdpb);
  f(s.var_VpbSd);
  f(s.var_StatusVRkpb);
  f(s.var_VhSdb);
  f(s.var_cRandmin);
  f(s.flagFormelSkr1);
  f(s.flagFormelII1);
  f(s.flagFormelSkr2);
  f(s.flagFormelII2);
}

// What the resistance side's reset clears besides its arrays over the size slots.
void resistanceRest(DesignState& s) {
  s.dbPryout.clear();
  s.dbBeton.clear();
  s.dbSpalten.clear();
  // The design run allocates new lists.
  s.var_FehlerListe.clear();
  s.var_HinweisListe.clear();
  s.var_HelpListe.clear();
  s.fvk0 = 0;
  s.factorVrkb = 0;
  s.var_cRandminGruppe = 0;
}

// The element type of an array of arrays.
template <class T>
struct Innermost {
  using type = T;
};
template <class T, int Lo, int Hi>
struct Innermost<Arr<T, Lo, Hi>> : Innermost<T> {};

template <class T>
void zero(T& v) {
  if constexpr (IsArr<T>::value)
    v.clear();
  else
    v = T{};
}

// Elements first..last of one row, which lie side by side: numbers and flags in one block.
template <class Row>
void zeroRange(Row& row, int first, int last) {
  using E = typename Row::value_type;
  if constexpr (std::is_arithmetic_v<typename Innermost<E>::type>) {
    E* p = &row[first];
    std::memset(static_cast<void*>(p), 0, static_cast<std::size_t>(last - first + 1) * sizeof(E));
  } else {
    for (int k = first; k <= last; ++k) zero(row[k]);
  }
}

template <class T>
constexpr bool overKinds = false;
template <class T, int Lo>
constexpr bool overKinds<Arr<T, Lo, 10>> = true;

// A marked slot and the span of kinds written in it: from the first (counting kind 0, or from
// kind 1) to the last. The kinds between are 0 already, or written.
struct Span {
  int slot, first0, first1, last;
};
struct Spans {
  std::array<Span, 31> span;
  int n = 0;
  // The marked slots are n slots in a row, all with the same kinds.
  bool block = false;
};

// Every array of the resets is indexed by the size slot first; the kind of action, where it
// has one, is the next index (1..10, or 0..10 with the summary over the kinds).
template <class A>
void clearWritten(A& a, const Spans& w) {
  static_assert(IsArr<A>::value && A::hi == 30 && A::lo >= 0, "an array over the size slots");
  using PerSlot = typename A::value_type;
  if constexpr (overKinds<PerSlot>) {
    using E = typename PerSlot::value_type;
    // Small elements of slots in a row: one block from the first slot's first kind to the last
    // slot's last kind (the kinds between are 0 already).
    if (std::is_arithmetic_v<typename Innermost<E>::type> && sizeof(E) <= 64 && w.block && w.span[0].slot >= A::lo) {
      const Span &a0 = w.span[0], &a1 = w.span[static_cast<std::size_t>(w.n - 1)];
      const int first = PerSlot::lo == 0 ? a0.first0 : a0.first1;
      if (first > a1.last) return;
      char* p = reinterpret_cast<char*>(&a[a0.slot][first]);
      char* q = reinterpret_cast<char*>(&a[a1.slot][a1.last] + 1);
      std::memset(p, 0, static_cast<std::size_t>(q - p));
      return;
    }
  }
  for (int i = 0; i < w.n; ++i) {
    const Span& m = w.span[static_cast<std::size_t>(i)];
    if (m.slot < A::lo) continue;
    if constexpr (overKinds<PerSlot>) {
      const int first = PerSlot::lo == 0 ? m.first0 : m.first1;
      if (first <= m.last) zeroRange(a[m.slot], first, m.last);
    } else {
      zero(a[m.slot]);
    }
  }
}

// Bit k of slot d: kind of action k of size slot d (bit 0, the slot itself) may hold results.
// Outside them everything of both resets is 0: either never written or cleared since.
Arr<unsigned, 0, 30>& written() {
  static Arr<unsigned, 0, 30> w;
  return w;
}

}  // namespace

void deleteDuebelkraefte() {
  forceArrays(state(), [](auto& a) { a.clear(); });
}

void deleteDuebelkraefteEinzeln(int DNr, int Art) {
  DesignState& s = state();
  s.var_NhSd[DNr][Art] = 0;
  s.var_NgSd[DNr][Art] = 0;
  // All six anchors, whatever the arrangement.
  s.var_DuebelNi[DNr][Art].clear();
  s.var_DuebelRes[DNr][Art].clear();
  s.var_DuebelQ_res[DNr][Art].clear();
  s.var_DuebelQi[DNr][Art].clear();
  s.var_DuebelQVi[DNr][Art].clear();
}

void deleteWiderstandsseite() {
  DesignState& s = state();
  resistanceArrays(s, [](auto& a) { a.clear(); });
  resistanceRest(s);
}

void markResults(int DNr, unsigned kinds) {
  if (!Arr<int, 0, 30>::inRange(DNr)) throwRange(DNr, 0, 30, "size slot");
  if (kinds >> 11) throwRange(static_cast<long long>(kinds), 0, (1 << 11) - 1, "kinds of action");
  written()[DNr] |= kinds | 1u;
}

void forgetResultMarks() { written() = {}; }

void deleteErgebnisse() {
  DesignState& s = state();
  Spans w;
  for (int d = 0; d <= 30; ++d) {
    const unsigned kinds = written()[d];
    if (kinds == 0) continue;
    Span m{d, 0, 1, 10};
    while (!(kinds >> m.first0 & 1u)) ++m.first0;
    while (m.first1 <= 10 && !(kinds >> m.first1 & 1u)) ++m.first1;
    while (m.last > m.first0 && !(kinds >> m.last & 1u)) --m.last;
    w.span[static_cast<std::size_t>(w.n++)] = m;
  }
  w.block = w.n > 0;
  for (int i = 1; i < w.n && w.block; ++i) {
    const Span &p = w.span[static_cast<std::size_t>(i - 1)], &m = w.span[static_cast<std::size_t>(i)];
    w.block = m.slot == p.slot + 1 && m.first0 == p.first0 && m.first1 == p.first1 && m.last == p.last;
  }
  resistanceArrays(s, [&w](auto& a) { clearWritten(a, w); });
  resistanceRest(s);
  forceArrays(s, [&w](auto& a) { clearWritten(a, w); });
  written().clear();
}

void deleteWiderstandsseiteEinzeln(int DNr, int Art) {
  DesignState& s = state();
  // Checked up front so that a bad slot or kind changes nothing.
  if (!Arr<int, 0, 30>::inRange(DNr)) throwRange(DNr, 0, 30, "size slot");
  if (!Arr<int, 1, 10>::inRange(Art)) throwRange(Art, 1, 10, "kind of action");
  auto z = [DNr, Art](auto& a) { a[DNr][Art] = {}; };
  // 1. steel
  z(s.var_NRks);
  z(s.var_gammaMsz);
  z(s.var_NRds);
  z(s.var_StatusNRks);
  z(s.var_VRks);
  z(s.var_gammaMsq);
  z(s.var_VRds);
  z(s.var_StatusVRks);
  z(s.var_VRks2);
  z(s.var_MRks);
  z(s.var_M0Rks);
  z(s.var_VRds2);
  z(s.var_gammaMsm);
  z(s.var_StatusVRks2);
  // 2. concrete cone
  z(s.var_NscrN);
  z(s.var_NccrN);
  z(s.var_hef_strich_c);
  z(s.var_N0Rkc);
  z(s.var_A0cN);
  z(s.var_AcN);
  z(s.var_Psi_sNc);
  z(s.var_Psi_reN);
  z(s.var_Psi_MN);
  z(s.var_NRkc);
  z(s.var_gammaMcz);
  z(s.var_FactMF);
  z(s.var_NRdc);
  z(s.var_StatusNRkc);
  // 3. pull-out
  z(s.var_scrNp);
  z(s.var_ccrNp);
  z(s.var_NscrNp);
  z(s.var_NccrNp);
  z(s.var_hef_strich_p);
  z(s.var_tau_rk);
  z(s.var_N0Rkp);
  z(s.var_A0pN);
  z(s.var_ApN);
  z(s.var_Psi_sNp);
  z(s.var_Psi_g0Np);
  z(s.var_Psi_gNp);
  z(s.var_Psi_ecNp);
  s.var_Psi_sus[DNr][Art] = 1.0;
  z(s.var_NRkp);
  z(s.var_gammaMpz);
  z(s.var_NRdp);
  z(s.var_StatusNRkp);
  s.dbBeton.clear();
  // 4. pry-out
  z(s.var_VscrNp);
  z(s.var_VccrNp);
  z(s.var_Vhef_strich_p);
  z(s.var_Vtau_rk);
  z(s.var_VN0Rkp);
  z(s.var_VA0pN);
  z(s.var_VPsi_g0Np);
  z(s.var_VPsi_gNp);
  z(s.var_VPsi_ecNp);
  z(s.var_VPsi_reN);
  z(s.var_VApN);
  z(s.var_VPsi_sNp);
  z(s.var_VNRkp);
  z(s.var_gammaMcpq);
  s.dbPryout.clear();
  z(s.var_VscrN);
  z(s.var_VccrN);
  z(s.var_Vhef_strich_c);
  z(s.var_VN0Rkc);
  z(s.var_VA0cN);
  z(s.var_VPsi_ecN);
  z(s.var_VAcN);
  z(s.var_VPsi_sNc);
  z(s.var_VNRkc);
  z(s.var_VRkcp);
  z(s.var_StatusVRkp);
  z(s.var_VmSd);
  // 5. concrete edge: edges 1..4 and rows 1..3 only; edge 0, row 0 and element 0 stay
  z(s.var_Psi_reV);
  auto rows = [DNr, Art](auto& a) {
    auto& e = a[DNr][Art];
    for (int k = 1; k <= 4; ++k)
      for (int r = 1; r <= 3; ++r) e[k][r] = {};
  };
  for (auto* a : {&s.var_VRkc, &s.var_V0Rkc, &s.var_AcV, &s.var_A0cV, &s.var_Psi_sV, &s.var_Psi_hV, &s.var_alphaV_rel,
                  &s.var_ev_rel, &s.var_V_rel_sd, &s.var_Psi_AlphaV, &s.var_Psi_ecV})
    rows(*a);
  rows(s.var_beteiligteDuebel);
  for (auto* a : {&s.var_alphaV_dyn, &s.var_ev_dyn}) {
    auto& e = (*a)[DNr][Art];
    for (int k = 1; k <= 4; ++k)
      for (int r = 1; r <= 3; ++r) e[k][r][1] = e[k][r][2] = 0;
  }
  z(s.var_gammaMcq);
  for (int k = 1; k <= 4; ++k) {
    s.var_StatusVRkc[DNr][Art][k] = 0;
    s.var_maxEbeneRand[DNr][Art][k] = 0;
  }
  z(s.var_Schlecht_Rand);
  // 6. splitting
  z(s.var_Nccrsp);
  z(s.var_hefSp);
  z(s.var_N0RkSp);
  z(s.var_PsiCsp);
  z(s.var_AcSp);
  z(s.var_A0Sp);
  z(s.var_Psi_sSp);
  z(s.var_Psi_reSp);
  z(s.var_Psi_hSp);
  z(s.var_Psi_ecSp);
  z(s.var_NRksp);
  z(s.var_gammaMspz);
  z(s.var_NRdsp);
  z(s.var_StatusNRksp);
  s.dbSpalten.clear();
  // 7. governing values and interaction
  z(s.var_SchlechtStatusZug);
  z(s.var_SchlechtStatusQuer);
  z(s.var_SchlechtStatusQuerStahl);
  z(s.var_StatusInteraktionStahl);
  z(s.var_StatusInteraktion);
  z(s.var_StatusInteraktion2);
  z(s.var_alpha);
  // 8. per anchor of the current arrangement
  const int n = currentArrangement().recduebanz;
  for (int i = 1; i <= n; ++i) {
    s.var_StatusNRksi[DNr][Art][i] = 0;
    s.var_StatusVRksi[DNr][Art][i] = 0;
    s.var_StatusInteraktionStahli[DNr][Art][i] = 0;
  }
  // 9. the message list of this kind and size
  StringList& list = s.var_FehlerListe[Art][DNr];
  if (!list.empty()) list.clear();
}

}  // namespace uSteuerung
