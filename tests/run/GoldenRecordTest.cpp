// The golden regression record. Every per-size product value of every type code under a few
// base materials, and every result of a fixed set of designs, as the program computed them
// when the record was written; compared exactly, member by member, with the files under
// golden/. Restructuring must leave every value byte for byte as it is.
//
// A deliberate change of results rewrites the record, whose diff then goes into review:
//   QEV_GOLDEN_WRITE=1 build/test/tests/test_run --gtest_filter='Golden*'
// Without that variable the files are only read. The records of the same designs' result
// sheets (present/GoldenSheetsTest.cpp) and sketches (sketch/GoldenSketchTest.cpp) lie beside
// these and are rewritten the same way by test_present and test_sketch.
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "GoldenDesigns.h"
#include "GoldenRecord.h"

namespace qev::test {
namespace {

using golden::Design;
using golden::designs;
using golden::expectSameRecord;
using golden::Golden;
using golden::goldenFile;
using golden::Line;
using golden::readRecord;
using golden::Record;
using golden::writeRecord;
using golden::writing;

// Every member of the type group, of the per-size product group and of the result group, in
// the order of their declaration: GoldenFields.TheTablesNameEveryMemberOfTheirGroups fails
// when a member is added to a group and not here.
// clang-format off
#define GOLDEN_ANCHOR_TYPE_FIELDS(X) \
  X(Anker) X(maxDuebelTyp) X(Duebelname) X(Dueb_kurz) X(Dueb_lang) X(Dueb_text) X(Zulassung) X(Zulassung2) \
  X(Geltungsdauer) X(Geltungsdauer2) X(propVarHef) X(propOptHef) X(propChemie) X(propBrand) X(propSeismic) X(dyna) \
  X(kkw) X(rebar) X(betonschraube) X(einschlaganker) X(bolzenGALT) X(galter3) X(patrone) X(nagelanker) X(catC) \
  X(CM_TR029) X(CM_ZUL) X(CM_B) X(CM_C) X(CM_MW) X(CM_TR055) X(Ltemp) X(Ktemp) X(eta) X(eta2) X(QEVsign) X(zivil) \
  X(FMsign) X(Vdssign) X(Brand) X(Rost) X(dynamik) X(kkw_sign) X(seismic_sign) X(brandLimitation) X(eta_text) \
  X(eta_text2) X(eta_text3) X(eta_text4) X(Qevsign_text) X(FMsign_text1) X(FMsign_text2) X(vdssign_text1) \
  X(vdssign_text2) X(brand_txt1) X(brand_txt2) X(zivil_txt1) X(zivil_txt2) X(seismic_text) X(stdhef_text) \
  X(indivDuebelname) X(dorvet) X(dorvet_rec) X(dorvan) X(dorvanA) X(galterplus) X(dorvoxplus) X(dorvil) X(dorvot) \
  X(dorvetplus) X(patTULVOR) X(GRENTA2) X(spalten_neu) X(propVorsteck) X(propOutdoor) X(propC1215) X(propRingspalt) \
  X(propDruckzone) X(propTieferSetzen) X(propOhneReinigung) X(propDiamantbohren) X(propOhneSpaltbewehrung)

#define GOLDEN_PRODUCT_FIELDS(X) \
  X(Ankertyp) X(Duebeltyp) X(Mgew) X(d0) X(d0Alt) X(dnom) X(dA) X(Df) X(DfL) X(DfDurch) X(DfSeis) X(SW) X(MD) X(h1) \
  X(hef) X(hnom) X(hefmin) X(hefmax) X(hefmineq) X(hstd) X(min_d) X(min_d1) X(min_d2) X(min_d_varhef) X(wlf) \
  X(tfixmin1) X(tfixmin2) X(FlaecheAs) X(WiderstandWel) X(autoBohrer) X(min_dA) X(min_Bauteildicke) X(min_Df) \
  X(min_dfl) X(min_s_u) X(min_c_u) X(min_s_g) X(min_c_g) X(min_hef) X(max_hef) X(min_Achsabstand_fi) X(factorVrkb) \
  X(s_min_u) X(s_min_g) X(c_u) X(c_g) X(c_min_u) X(c_min_g) X(s_u) X(s_g) X(s_min_fi) X(c_min_fi) X(scrN) X(ccrN) \
  X(scrN1) X(ccrN1) X(scrNfi) X(ccrNfi) X(scrSp) X(ccrSp) X(scrSp2) X(ccrSp2) X(scr) X(ccr) X(scrfi) X(ccrfi) \
  X(MWccr) X(scrII) X(scrskr) X(cminN) X(NRks) X(M0Rks) X(NRkp_u) X(NRkp_g) X(k_Lastab) X(VRks) X(N0RkSp_1) \
  X(N0RkSp_2) X(k7) X(F0Rk) X(F0Rk2) X(NRkb) X(fyk) X(fuk) X(ftk) X(kmin) X(tau_rkucr) X(tau_rkcr) X(psi_sus0) \
  X(k6) X(k6eq) X(PsiC) X(boolSeisC1) X(boolSeisC2) X(N0RksSeis) X(NRkp_seis) X(delNseis) X(delNseisULS) \
  X(faktorDelNseis) X(faktorDelNseisULS) X(tau_rkseis) X(V0RksSeis) X(delVseis) X(faktorDelVseis) X(NRksfi) \
  X(VRksfi) X(M0Rksfi) X(NRkpfi) X(F0Rkfi) X(N0Rkcfi) X(VN0Rkcfi) X(gammaMsz) X(gammaMsq) X(gammaMsm) X(gammaMcz) \
  X(gammaMpz) X(gammaMspz) X(gammaMcq) X(gammaMcpq) X(gammaM) X(dNRks0n) X(dVRks0n) X(gammaM_Nsfatn) \
  X(gammaM_Vsfatn) X(nfatN) X(nfatV) X(dNRks) X(dVRks) X(dynFactorZug) X(dynFactorQuer) X(gammadMsz) X(gammadMsq) \
  X(alphaDynStahl) X(boolSpaltenEAD) X(hsp) X(stand_min_d) X(reduz_min_d) X(boolApproval) X(lintraSize) X(min_a) \
  X(min_ar) X(ar_min_a) X(a_min_ar) X(min_Randabstand) X(gammadFN) X(gammadFV) X(kNRks) X(kVRks) X(kM0Rks) \
  X(kNRkp_g) X(kNRkp_u) X(kN0RkSp_1) X(kN0RkSp_2) X(Asp) X(min_Achsabstand) X(MD1) X(Apr_req_g) X(Apr_req_u) X(ASW) \
  X(AGew) X(ohneBrandwerte) X(ohneM0Rks) X(boolApprovalReason)

#define GOLDEN_RESULT_FIELDS(X) \
  X(var_DuebelRechnen) X(var_IstDuebelOK) X(var_MaxStatus) X(var_MaxInteraktion) X(var_NhSd) X(var_NgSd) \
  X(var_DuebelNi) X(var_DuebelNiDruck) X(var_DuebelRes) X(var_Fhsd) X(var_Fgsd) X(var_anzmf) X(var_Ced) X(var_ev_x) \
  X(var_ev_y) X(var_ev) X(var_Vhsd) X(var_VhElod) X(var_Vgsd) X(var_DuebelQ_res) X(var_DuebelQi) X(var_DuebelQVi) \
  X(redFactDelNseis) X(redFactDelVseis) X(alSeisNs) X(alSeisNp) X(alSeisNc) X(alSeisNsp) X(alSeisVs) X(alSeisVcp) \
  X(alSeisVc) X(var_NRks) X(var_gammaMsz) X(var_NRds) X(var_StatusNRks) X(var_StatusNRksi) X(var_VRks) X(var_V0Rks) \
  X(var_gammaMsq) X(var_VRds) X(var_StatusVRks) X(var_StatusVRksi) X(tfixminred) X(var_VRks2) X(var_MRks) \
  X(var_M0Rks) X(var_VRds2) X(var_gammaMsm) X(var_StatusVRks2) X(var_massDuebNrV2) X(var_VRks2_i) X(var_MRks_i) \
  X(var_VRds2_i) X(var_StatusVRks2_i) X(var_NscrN) X(var_NccrN) X(var_hef_strich_c) X(var_N0Rkc) X(var_A0cN) \
  X(var_AcN) X(var_Psi_sNc) X(var_Psi_reN) X(var_Psi_ecN) X(var_Psi_MN) X(var_NRkc) X(var_gammaMcz) X(var_PsiCc) \
  X(var_ecN) X(en) X(var_text_hef) X(var_FactMF) X(var_k1c) X(var_NRdc) X(var_StatusNRkc) X(var_NDubGruppe) \
  X(var_scrNp) X(var_ccrNp) X(var_NscrNp) X(var_NccrNp) X(var_hef_strich_p) X(var_tau_rk) X(var_N0Rkp) X(var_A0pN) \
  X(var_ApN) X(var_Psi_sNp) X(var_Psi_g0Np) X(var_Psi_gNp) X(var_Psi_ecNp) X(var_Psi_sus) X(var_NRkp) \
  X(var_gammaMpz) X(var_NRdp) X(var_StatusNRkp) X(var_ecNp) X(var_text_hefp) X(var_gammaMm) X(var_VscrNp) \
  X(var_VccrNp) X(var_Vhef_strich_p) X(var_Vtau_rk) X(var_VN0Rkp) X(var_VA0pN) X(var_VPsi_g0Np) X(var_VPsi_gNp) \
  X(var_VPsi_ecNp) X(var_VPsi_reN) X(var_VApN) X(var_VPsi_sNp) X(var_VNRkp) X(var_gammaMcpq) X(var_PsiCpq) \
  X(var_cmin_vi) X(var_VecNp) X(var_Vtext_hefp) X(var_VscrN) X(var_VccrN) X(var_Vhef_strich_c) X(var_VN0Rkc) \
  X(var_VA0cN) X(var_VPsi_ecN) X(var_VAcN) X(var_VPsi_sNc) X(var_VNRkc) X(var_PsiCcq) X(var_Vtext_hef) X(var_VecN) \
  X(var_k1cp) X(var_VRkcp) X(var_StatusVRkp) X(var_VmSd) X(var_VDubGruppe) X(var_verbund) X(var_VhDuebNr) \
  X(var_VRkcpDyn) X(var_StatusVRkcpDyn) X(var_VmSdDyn) X(var_VDubGruppeDyn) X(var_PsiCp) X(var_VRkc) \
  X(var_VRkcplus) X(var_VRkcminus) X(var_VRdcplus) X(var_VRdcminus) X(var_V0Rkc) X(var_AcV) X(var_A0cV) \
  X(var_Psi_sV) X(var_Psi_hV) X(var_Psi_reV) X(var_alphaV_rel) X(var_alphaV_dyn) X(var_ev_rel) X(var_ev_dyn) \
  X(var_V_rel_sd) X(var_V_cplus_sd) X(var_V_cminus_sd) X(var_Psi_AlphaV) X(var_Psi_ecV) X(var_beteiligteDuebel) \
  X(var_gammaMcq) X(var_k1cV) X(var_StatusVRkc) X(var_maxEbeneRand) X(var_Schlecht_Rand) X(var_Nccrsp) X(var_hefSp) \
  X(var_N0RkSp) X(var_PsiCsp) X(var_AcSp) X(var_A0Sp) X(var_Psi_sSp) X(var_Psi_reSp) X(var_Psi_hSp) X(var_Psi_ecSp) \
  X(var_NRksp) X(var_gammaMspz) X(var_NRdsp) X(var_StatusNRksp) X(var_ecSp) X(var_text_hefsp) X(var_k1sp) \
  X(var_SchlechtStatusZug) X(var_Stahlversagen_zug) X(var_SchlechtStatusQuer) X(var_Stahlversagen_Quer) \
  X(var_SchlechtStatusQuerStahl) X(var_NElod) X(var_VElod) X(var_VElodcp) X(var_dVEdcp) X(var_VElodcplus) \
  X(var_VElodcMinus) X(var_dVEdcplus) X(var_dNEd) X(var_dVEd) X(var_NhElod) X(var_NgElod) X(var_VgElodcp) \
  X(var_dNhEd) X(var_dVhEd) X(var_dNgEd) X(var_dVgEdcp) X(var_maxDuebNrN) X(var_maxDuebNrV) X(dVfix) X(dBeta) \
  X(dDelta) X(dRadius) X(xNull) X(var_StatusVRkcDyn) X(var_StatusVRkCplus) X(var_StatusVRkCminus) \
  X(var_StatusInteraktion) X(var_StatusInteraktion2) X(var_alpha) X(var_StatusInteraktionStahli) \
  X(var_StatusInteraktionStahl) X(var_ShowDuebel) X(var_StatusInter) X(var_Abstandsmontage) X(var_lastCheck) \
  X(var_funcCheck) X(var_SchlechtStatus) X(var_statusFgSd) X(var_N0Rkb1) X(var_NRkb1) X(var_NRdb1) X(var_N0Rkb2) \
  X(var_NRkb2) X(var_NRdb2) X(alphagN) X(alphagNII) X(alphagNskr) X(var_StatusNRkb1) X(var_StatusNRkb2) \
  X(var_N0Rkpb) X(var_NRkpb) X(var_NRdpb) X(var_StatusNRkpb) X(var_NpbSd) X(var_VSdSKRb) X(var_VSdIIb) \
  X(var_V0Rkbskr1) X(var_V0RkbII1) X(var_VRkbSKR1) X(var_VRkbII1) X(var_VRdbSKR1) X(var_VRdbII1) X(var_V0Rkbskr2) \
  X(var_V0RkbII2) X(var_VRkbSKR2) X(var_VRkbII2) X(var_VRdbSKR2) X(var_VRdbII2) X(var_V0Rkb1) X(var_VRkb1) \
  X(var_VRdb1) X(alphagVskrSkr) X(alphagVskrII) X(alphagVparaSkr) X(alphagVparaII) X(var_StatusVRkbSKR1) \
  X(var_StatusVRkbII1) X(var_StatusVRkb1) X(var_StatusVRkbSKR2) X(var_StatusVRkbII2) X(var_StatusVRkb2) \
  X(var_VhcDuebNr) X(var_VSdSKRc) X(var_VSdIIc) X(var_V0Rkcskr1) X(var_V0RkcII1) X(var_VRkcSKR1) X(var_VRkcII1) \
  X(var_VRdcSKR1) X(var_VRdcII1) X(var_V0Rkcskr2) X(var_V0RkcII2) X(var_VRkcSKR2) X(var_VRkcII2) X(var_VRdcSKR2) \
  X(var_VRdcII2) X(alphagVskrSkrc) X(alphagVskrIIc) X(alphagVparaSkrc) X(alphagVparaIIc) X(var_StatusVRkcSKR1) \
  X(var_StatusVRkcII1) X(var_StatusVRkcSKR2) X(var_StatusVRkcII2) X(var_StatusVRkc1) X(var_StatusVRkc2) X(fvk0) \
  X(alphaGapN) X(alphaGapV) X(betaZuganker) X(boolRandcstrich) X(Rand_c1) X(tau) X(var_alphajN) X(var_k3) \
  X(var_psiTorsion) X(var_spaltBeding1) X(var_spaltBeding2) X(var_StatusVRkpb) X(var_trkc) X(var_Vtrkc) \
  X(var_zDist) X(var_alpha_i) X(var_alphajV) X(var_cRandmin) X(var_dVEdcminus) X(var_massgRichtg) \
  X(var_maxEbeneRandCplus) X(var_maxEbeneRandCminus) X(var_nZyklen_c) X(var_nZyklen_sp) X(var_pryoutMom) \
  X(var_Psi_AlphaV_dyn) X(var_Psi_ecV_dyn) X(var_VAcNDyn) X(var_VecNDyn) X(var_VPsi_sNcDYn) X(var_VPsi_ecNDyn) \
  X(var_VrdcpDyn) X(flagFormelSkr1) X(flagFormelII1) X(flagFormelSkr2) X(flagFormelII2) X(var_nZyklen_s) \
  X(var_VhSdb) X(var_VpbSd) X(var_VRkpb) X(var_VRdpb) X(SchlechtStatusdNRkc) X(SchlechtStatusdVRkc) \
  X(status_dyn_beton) X(status_dyn_stahl) X(Anzeige_Duebelkraefte) X(StahlplattenCheck) X(tfixCheck) X(RandCheck) \
  X(AchsCheck) X(RandAchsCheck) X(DickeCheck) X(DickeCheckTR029) X(BiegungCheck) X(hefcheck) X(delNseisEk) \
  X(delNseisEd) X(tauEd) X(tauEk) X(alphaH) X(var_hsp) X(delVseisEd) X(hebelPosEbeneX) X(hebelPosEbeneY) \
  X(boolNhsd) X(boolVhsd) X(boolRandFuge) X(var_V0Rkpb) X(var_cRandminGruppe) X(fehler_kraefte) X(var_DuebeldNi) \
  X(var_DuebeldQ_Res) X(var_DuebeldQi) X(var_NEupd) X(var_NgEupd) X(gammaGeladen) X(gammaGerechnet) \
  X(gammaSkaliert)
// Outputs of the run kept outside the result group: the moments about the anchor centroid
// and the load cases and governing case of the fatigue search.
#define GOLDEN_ACTION_FIELDS(X) \
  X(var_Fd) X(var_kraftRechnen) X(var_TensionLoads) X(var_ShearLoads) X(var_PressureLoads) X(PressureLoads) \
  X(var_MxSd) X(var_MySd) X(var_MzSd) X(var_MxSdmax) X(var_MySdmax) X(var_MxSdmin) X(var_MySdmin) X(var_MxEdmax) \
  X(var_MyEdmax) X(var_MxEdmin) X(var_MyEdmin) X(var_MzSdmin) X(var_MzSdmax) X(var_Mzedmin) X(var_MzEdmax) \
  X(Nsd_LF) X(VxSd_LF) X(Vysd_LF) X(MxSd_LF) X(Mysd_LF) X(Mtsd_LF) X(dNsd_LF) X(dMxSd_LF) X(dMysd_LF) \
  X(dVxSd_LF) X(dVysd_LF) X(dMtsd_LF) X(arrLFstat) X(arrLFdyna) X(massg_LF)
// clang-format on

#define GOLDEN_DUMP(m) d.member(#m, s.m);
#define GOLDEN_SPAN(m)                                                                                                \
  spans.push_back({static_cast<std::size_t>(reinterpret_cast<const char*>(&g.m) - reinterpret_cast<const char*>(&g)), \
                   sizeof(g.m), alignof(decltype(g.m)), #m});

// ---------------------------------------------------------------- product values

struct ProductScenario {
  const char* name;
  int meth, unit;  // unit > 0: masonry, for the masonry types only
  void (*beforeLoading)(DesignState&);
  void (*afterLoading)(DesignState&);
};

const std::vector<ProductScenario> kProductScenarios = {
    {"C20/25-cracked", 0, 0, [](DesignState& s) { s.fckCyl = 20, s.fckCube = 25, s.Gerissen = true, s.hBauteil = 200; },
     [](DesignState&) {}},
    {"C50/60-uncracked", 0, 0,
     [](DesignState& s) { s.fckCyl = 50, s.fckCube = 60, s.Gerissen = false, s.hBauteil = 400; }, [](DesignState&) {}},
    // The older guideline (cube strength), seismic C2, the second temperature range, a wet hole.
    {"C30/37-older-seismic-C2", 2, 0,
     [](DesignState& s) {
       s.fckCyl = 30, s.fckCube = 37, s.Gerissen = true, s.hBauteil = 300, s.userCatC = 2;
       s.var_kraftRechnen[artSeismic] = true;
     },
     [](DesignState& s) { s.tempbereich = 1, s.bohrloch = 1; }},
    {"masonry-unit-1", 3, 1, [](DesignState&) {}, [](DesignState&) {}},
    {"masonry-unit-5", 3, 5, [](DesignState&) {}, [](DesignState&) {}},
    {"masonry-unit-13", 3, 13, [](DesignState&) {}, [](DesignState&) {}},
};

// Cracked C20/25 under the newer code, seismic requested; the conditions set after loading, as
// the user sets them after choosing the type.
void crackedSeismic(DesignState& s) {
  s.fckCyl = 20, s.fckCube = 25, s.Gerissen = true, s.hBauteil = 200;
  s.var_kraftRechnen[artSeismic] = true;
}
const ProductScenario kConditionBaseline{"baseline", 0, 0, crackedSeismic,
                                         [](DesignState& s) { s.bohrloch = 0, s.tempbereich = 0; }};
const std::vector<ProductScenario> kConditionScenarios = {
    {"water-filled-C1-range-I", 0, 0, crackedSeismic, [](DesignState& s) { s.bohrloch = 2, s.tempbereich = 0; }},
    {"water-filled-C2-range-III", 0, 0,
     [](DesignState& s) {
       crackedSeismic(s);
       s.userCatC = 2;
     },
     [](DesignState& s) { s.bohrloch = 2, s.tempbereich = 2; }},
    {"dry-C2-range-I", 0, 0,
     [](DesignState& s) {
       crackedSeismic(s);
       s.userCatC = 2;
     },
     [](DesignState& s) { s.bohrloch = 0, s.tempbereich = 0; }},
    {"C2-filled-annular-gap", 0, 0,
     [](DesignState& s) {
       crackedSeismic(s);
       s.userCatC = 2;
       s.boolRingspalt = true;
     },
     [](DesignState&) {}},
    {"diamond-drilling-range-IV", 0, 0, crackedSeismic, [](DesignState& s) { s.bohrer = 1, s.tempbereich = 3; }},
    {"hollow-drilling-no-range", 0, 0, crackedSeismic, [](DesignState& s) { s.bohrer = 2, s.tempbereich = 4; }},
    {"multiple-use", 0, 0,
     [](DesignState& s) {
       s.fckCyl = 20, s.fckCube = 25, s.Gerissen = true, s.hBauteil = 200;
       s.checkMehrfach = true;
     },
     [](DesignState&) {}},
};

TEST(GoldenFields, TheTablesNameEveryMemberOfTheirGroups) {
  std::vector<golden::Span> spans;
  {
    const GrpAnchorType& g = state();
    GOLDEN_ANCHOR_TYPE_FIELDS(GOLDEN_SPAN)
    golden::expectTiles(spans, sizeof(GrpAnchorType), alignof(GrpAnchorType), "GrpAnchorType");
  }
  spans.clear();
  {
    const GrpProduct& g = state();
    GOLDEN_PRODUCT_FIELDS(GOLDEN_SPAN)
    golden::expectTiles(spans, sizeof(GrpProduct), alignof(GrpProduct), "GrpProduct");
  }
  spans.clear();
  {
    const GrpResults& g = state();
    GOLDEN_RESULT_FIELDS(GOLDEN_SPAN)
    golden::expectTiles(spans, sizeof(GrpResults), alignof(GrpResults), "GrpResults");
  }
}

class GoldenProducts : public Golden {
 protected:
  // The product values of every type code under each scenario, against the record file. With
  // a baseline only the values that differ from the baseline's for the same code are kept
  // ("-" where the scenario leaves a member at its start value): what the scenario changes.
  void record(const char* file, const std::vector<ProductScenario>& scenarios, const char* title,
              const ProductScenario* baseline = nullptr) {
    const bool write = writing();
    Record stored;
    if (!write) {
      ASSERT_TRUE(readRecord(file, stored)) << "no golden record " << goldenFile(file);
    }
    Record computed;
    std::unordered_map<std::string, golden::Dims> dims;
    golden::Dumper d(computed.lines, dims);
    std::unordered_map<int, std::vector<Line>> baselines;
    for (const ProductScenario& sc : scenarios) {
      std::vector<int> codes;
      if (write) {
        // Every code that loads sizes and whose procedure labels them; a code without a row
        // of the type table leaves Anker as it was.
        newDesign(sc.meth, sc.unit);
        sc.beforeLoading(*S);
        for (int code = 100; code <= 200000; code += 100) {
          S->Duebeltyp[1].clear();
          uDaten::getAnkerdaten(code);
          if (S->Anker != code || S->maxDuebelTyp < 1 || (sc.unit > 0) != S->CM_MW) continue;
          uDaten::p_Daten(0);
          uDaten::p_Daten(1);
          if (!S->Duebeltyp[1].empty()) codes.push_back(code);
        }
        std::string h = std::string("#codes ") + sc.name;
        for (int c : codes) h += " " + std::to_string(c);
        computed.header.push_back(h);
      } else {
        const std::string prefix = std::string("#codes ") + sc.name + " ";
        for (const auto& h : stored.header)
          if (h.rfind(prefix, 0) == 0) {
            std::istringstream in(h.substr(prefix.size()));
            for (int c; in >> c;) codes.push_back(c);
          }
        ASSERT_FALSE(codes.empty()) << "the record lists no codes for " << sc.name;
      }
      for (int code : codes) {
        const std::string key = std::string("P ") + sc.name + " " + std::to_string(code);
        if (!baseline) {
          load(sc, code);
          dump(d, key);
          continue;
        }
        std::vector<Line>& base = baselines[code];
        if (base.empty()) {
          golden::Dumper bd(base, dims);
          load(*baseline, code);
          dump(bd, key);
        }
        std::vector<Line> mine;
        golden::Dumper md(mine, dims);
        load(sc, code);
        dump(md, key);
        std::unordered_map<std::string, std::string> before;
        for (const Line& l : base) before[l.field] = l.value;
        for (const Line& l : mine) {
          const auto it = before.find(l.field);
          if (it == before.end() || it->second != l.value) computed.lines.push_back(l);
          if (it != before.end()) before.erase(it);
        }
        for (const Line& l : base)
          if (before.count(l.field)) computed.lines.push_back({key, l.field, "-"});
      }
    }
    if (write) {
      computed.header.insert(computed.header.begin(), title);
      writeRecord(file, computed);
      return;
    }
    expectSameRecord(file, stored.lines, computed.lines, dims);
  }

 private:
  void load(const ProductScenario& sc, int code) {
    newDesign(sc.meth, sc.unit);
    sc.beforeLoading(*S);
    uDaten::getAnkerdaten(code);
    sc.afterLoading(*S);
    for (int i = 0; i <= S->maxDuebelTyp; ++i) uDaten::p_Daten(i);
  }
  void dump(golden::Dumper& d, const std::string& key) {
    d.record(key);
    const DesignState& s = *S;
    GOLDEN_ANCHOR_TYPE_FIELDS(GOLDEN_DUMP)
    GOLDEN_PRODUCT_FIELDS(GOLDEN_DUMP)
  }
};

TEST_F(GoldenProducts, EveryProductValueOfEveryTypeCodeIsAsRecorded) {
  record("products.txt.gz", kProductScenarios,
         "# Product values of every type code: record, member[slot...], value. Written by GoldenRecordTest.cpp with "
         "QEV_GOLDEN_WRITE=1; do not edit.");
}

// The inputs the product values depend on beyond those of the first record: a water-filled
// hole, the temperature ranges III and IV and no fitting range, C2 in range I, the drilling
// methods, a filled annular gap and multiple use.
TEST_F(GoldenProducts, EveryProductValueUnderTheOtherInputConditionsIsAsRecorded) {
  record("products-conditions.txt.gz", kConditionScenarios,
         "# Product values that further input conditions change against cracked C20/25 with a dry hole, range I "
         "and C1: record, member[slot...], value (- for none). Written by GoldenRecordTest.cpp with "
         "QEV_GOLDEN_WRITE=1; do not edit.",
         &kConditionBaseline);
}

// ---------------------------------------------------------------- designs

TEST_F(Golden, EveryResultOfTheRecordedDesignsIsAsRecorded) {
  const bool write = writing();
  Record stored;
  if (!write) {
    ASSERT_TRUE(readRecord("designs.txt.gz", stored)) << "no golden record " << goldenFile("designs.txt.gz");
  }
  Record computed;
  std::unordered_map<std::string, golden::Dims> dims;
  golden::Dumper d(computed.lines, dims);
  for (const Design& g : designs()) {
    runDesign(g);
    if (HasFatalFailure()) return;
    const DesignState& s = *S;

    d.record(std::string("D ") + g.name + " " + std::to_string(g.code));
    GOLDEN_PRODUCT_FIELDS(GOLDEN_DUMP)
    GOLDEN_RESULT_FIELDS(GOLDEN_DUMP)
    GOLDEN_ACTION_FIELDS(GOLDEN_DUMP)
  }
  if (write) {
    computed.header.push_back(
        "# Results of the recorded designs: record, member[slot][kind...], value. Written by GoldenRecordTest.cpp "
        "with QEV_GOLDEN_WRITE=1; do not edit.");
    writeRecord("designs.txt.gz", computed);
    return;
  }
  expectSameRecord("designs.txt.gz", stored.lines, computed.lines, dims);
}

#undef GOLDEN_DUMP
#undef GOLDEN_SPAN

}  // namespace
}  // namespace qev::test
