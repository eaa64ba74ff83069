#include "state/ResultResets.h"

#include "state/Arrangement.h"

namespace uSteuerung {
using namespace qev;

void deleteDuebelkraefte() {
  DesignState& s = state();
  s.var_NhSd.clear();
  s.var_NgSd.clear();
  s.var_DuebelNi.clear();
  s.var_DuebelNiDruck.clear();
  s.var_DuebelRes.clear();
  s.var_Fhsd.clear();
  s.var_Fgsd.clear();
  s.var_anzmf.clear();
  s.var_Ced.clear();
  s.var_ev_x.clear();
  s.var_ev_y.clear();
  s.var_ev.clear();
  s.var_Vhsd.clear();
  s.var_VhElod.clear();
  s.var_Vgsd.clear();
  s.var_DuebelQ_res.clear();
  s.var_DuebelQi.clear();
  s.var_DuebelQVi.clear();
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
  // 1. seismic reduction and factors
  s.redFactDelNseis.clear();
  s.redFactDelVseis.clear();
  s.alSeisNs.clear();
  s.alSeisNp.clear();
  s.alSeisNc.clear();
  s.alSeisNsp.clear();
  s.alSeisVs.clear();
  s.alSeisVcp.clear();
  s.alSeisVc.clear();
  // 2. steel failure
  s.var_NRks.clear();
  s.var_gammaMsz.clear();
  s.var_NRds.clear();
  s.var_StatusNRks.clear();
  s.var_StatusNRksi.clear();
  s.var_VRks.clear();
  s.var_V0Rks.clear();
  s.var_gammaMsq.clear();
  s.var_VRds.clear();
  s.var_StatusVRks.clear();
  s.var_StatusVRksi.clear();
  s.tfixminred.clear();
  s.var_VRks2.clear();
  s.var_MRks.clear();
  s.var_M0Rks.clear();
  s.var_VRds2.clear();
  s.var_gammaMsm.clear();
  s.var_StatusVRks2.clear();
  s.var_massDuebNrV2.clear();
  s.var_VRks2_i.clear();
  s.var_MRks_i.clear();
  s.var_VRds2_i.clear();
  s.var_StatusVRks2_i.clear();
  // 3. concrete cone
  s.var_NscrN.clear();
  s.var_NccrN.clear();
  s.var_hef_strich_c.clear();
  s.var_N0Rkc.clear();
  s.var_A0cN.clear();
  s.var_AcN.clear();
  s.var_Psi_sNc.clear();
  s.var_Psi_reN.clear();
  s.var_Psi_ecN.clear();
  s.var_Psi_MN.clear();
  s.var_NRkc.clear();
  s.var_gammaMcz.clear();
  s.var_PsiCc.clear();
  s.var_ecN.clear();
  s.en.clear();
  s.var_text_hef.clear();
  s.var_FactMF.clear();
  s.var_k1c.clear();
  s.var_NRdc.clear();
  s.var_StatusNRkc.clear();
  s.var_NDubGruppe.clear();
  // 4. pull-out and combined pull-out and concrete failure
  s.var_scrNp.clear();
  s.var_ccrNp.clear();
  s.var_NscrNp.clear();
  s.var_NccrNp.clear();
  s.var_hef_strich_p.clear();
  s.var_tau_rk.clear();
  s.var_N0Rkp.clear();
  s.var_A0pN.clear();
  s.var_ApN.clear();
  s.var_Psi_sNp.clear();
  s.var_Psi_g0Np.clear();
  s.var_Psi_gNp.clear();
  s.var_Psi_ecNp.clear();
  s.var_Psi_sus.clear();
  s.var_NRkp.clear();
  s.var_gammaMpz.clear();
  s.var_NRdp.clear();
  s.var_StatusNRkp.clear();
  s.var_ecNp.clear();
  s.var_text_hefp.clear();
  s.var_gammaMm.clear();
  // 5. pry-out, bond part
  s.var_VscrNp.clear();
  s.var_VccrNp.clear();
  s.var_Vhef_strich_p.clear();
  s.var_Vtau_rk.clear();
  s.var_VN0Rkp.clear();
  s.var_VA0pN.clear();
  s.var_VPsi_g0Np.clear();
  s.var_VPsi_gNp.clear();
  s.var_VPsi_ecNp.clear();
  s.var_VPsi_reN.clear();
  s.var_VApN.clear();
  s.var_VPsi_sNp.clear();
  s.var_VNRkp.clear();
  s.var_gammaMcpq.clear();
  s.var_PsiCpq.clear();
  s.var_cmin_vi.clear();
  s.var_VecNp.clear();
  s.var_Vtext_hefp.clear();
  s.dbPryout.clear();
  // 6. pry-out, concrete part
  s.var_VscrN.clear();
  s.var_VccrN.clear();
  s.var_Vhef_strich_c.clear();
  s.var_VN0Rkc.clear();
  s.var_VA0cN.clear();
  s.var_VPsi_ecN.clear();
  s.var_VAcN.clear();
  s.var_VPsi_sNc.clear();
  s.var_VNRkc.clear();
  s.var_PsiCcq.clear();
  s.var_Vtext_hef.clear();
  s.var_VecN.clear();
  s.dbBeton.clear();
  s.var_k1cp.clear();
  s.var_VRkcp.clear();
  s.var_StatusVRkp.clear();
  s.var_VmSd.clear();
  s.var_VDubGruppe.clear();
  s.var_verbund.clear();
  s.var_VhDuebNr.clear();
  s.var_VRkcpDyn.clear();
  s.var_StatusVRkcpDyn.clear();
  s.var_VmSdDyn.clear();
  s.var_VDubGruppeDyn.clear();
  s.var_PsiCp.clear();
  // 7. concrete edge
  s.var_VRkc.clear();
  s.var_VRkcplus.clear();
  s.var_VRkcminus.clear();
  s.var_VRdcplus.clear();
  s.var_VRdcminus.clear();
  s.var_V0Rkc.clear();
  s.var_AcV.clear();
  s.var_A0cV.clear();
  s.var_Psi_sV.clear();
  s.var_Psi_hV.clear();
  s.var_Psi_reV.clear();
  s.var_alphaV_rel.clear();
  s.var_alphaV_dyn.clear();
  s.var_ev_rel.clear();
  s.var_ev_dyn.clear();
  s.var_V_rel_sd.clear();
  s.var_V_cplus_sd.clear();
  s.var_V_cminus_sd.clear();
  s.var_Psi_AlphaV.clear();
  s.var_Psi_ecV.clear();
  s.var_beteiligteDuebel.clear();
  s.var_gammaMcq.clear();
  s.var_k1cV.clear();
  s.var_StatusVRkc.clear();
  s.var_maxEbeneRand.clear();
  s.var_Schlecht_Rand.clear();
  // 8. splitting
  s.var_Nccrsp.clear();
  s.var_hefSp.clear();
  s.var_N0RkSp.clear();
  s.var_PsiCsp.clear();
  s.var_AcSp.clear();
  s.var_A0Sp.clear();
  s.var_Psi_sSp.clear();
  s.var_Psi_reSp.clear();
  s.var_Psi_hSp.clear();
  s.var_Psi_ecSp.clear();
  s.var_NRksp.clear();
  s.var_gammaMspz.clear();
  s.var_NRdsp.clear();
  s.var_StatusNRksp.clear();
  s.dbSpalten.clear();
  s.var_ecSp.clear();
  s.var_text_hefsp.clear();
  s.var_k1sp.clear();
  // 9. governing values of tension and shear
  s.var_SchlechtStatusZug.clear();
  s.var_Stahlversagen_zug.clear();
  s.var_SchlechtStatusQuer.clear();
  s.var_Stahlversagen_Quer.clear();
  s.var_SchlechtStatusQuerStahl.clear();
  // 10. actions on the anchors
  s.var_NElod.clear();
  s.var_VElod.clear();
  s.var_VElodcp.clear();
  s.var_dVEdcp.clear();
  s.var_VElodcplus.clear();
  s.var_VElodcMinus.clear();
  s.var_dVEdcplus.clear();
  s.var_dNEd.clear();
  s.var_dVEd.clear();
  s.var_NhElod.clear();
  s.var_NgElod.clear();
  s.var_VhElod.clear();
  s.var_VgElodcp.clear();
  s.var_dNhEd.clear();
  s.var_dVhEd.clear();
  s.var_dNgEd.clear();
  s.var_dVgEdcp.clear();
  s.var_maxDuebNrN.clear();
  s.var_maxDuebNrV.clear();
  // 11. fatigue
  s.dVfix.clear();
  s.dBeta.clear();
  s.dDelta.clear();
  s.dRadius.clear();
  s.xNull.clear();
  s.var_StatusVRkcDyn.clear();
  s.var_StatusVRkCplus.clear();
  s.var_StatusVRkCminus.clear();
  // 12. interaction
  s.var_StatusInteraktion.clear();
  s.var_StatusInteraktion2.clear();
  s.var_alpha.clear();
  s.var_StatusInteraktionStahli.clear();
  s.var_StatusInteraktionStahl.clear();
  // 13. decisions and messages; the design run allocates new lists
  s.var_DuebelRechnen.clear();
  s.var_IstDuebelOK.clear();
  s.var_ShowDuebel.clear();
  s.var_FehlerListe.clear();
  s.var_HinweisListe.clear();
  s.var_HelpListe.clear();
  s.var_StatusInter.clear();
  s.var_MaxStatus.clear();
  s.var_MaxInteraktion.clear();
  s.var_Abstandsmontage.clear();
  s.var_lastCheck.clear();
  s.var_funcCheck.clear();
  s.var_SchlechtStatus.clear();
  s.var_statusFgSd.clear();
  // 14. masonry, tension
  s.var_N0Rkb1.clear();
  s.var_NRkb1.clear();
  s.var_NRdb1.clear();
  s.var_N0Rkb2.clear();
  s.var_NRkb2.clear();
  s.var_NRdb2.clear();
  s.alphagN.clear();
  s.alphagNII.clear();
  s.alphagNskr.clear();
  s.var_StatusNRkb1.clear();
  s.var_StatusNRkb2.clear();
  s.var_N0Rkpb.clear();
  s.var_NRkpb.clear();
  s.var_NRdpb.clear();
  s.var_StatusNRkpb.clear();
  s.var_NpbSd.clear();
  // 15. masonry, shear
  s.var_VSdSKRb.clear();
  s.var_VSdIIb.clear();
  s.var_V0Rkbskr1.clear();
  s.var_V0RkbII1.clear();
  s.var_VRkbSKR1.clear();
  s.var_VRkbII1.clear();
  s.var_VRdbSKR1.clear();
  s.var_VRdbII1.clear();
  s.var_V0Rkbskr2.clear();
  s.var_V0RkbII2.clear();
  s.var_VRkbSKR2.clear();
  s.var_VRkbII2.clear();
  s.var_VRdbSKR2.clear();
  s.var_VRdbII2.clear();
  s.var_V0Rkb1.clear();
  s.var_VRkb1.clear();
  s.var_VRdb1.clear();
  s.alphagVskrSkr.clear();
  s.alphagVskrII.clear();
  s.alphagVparaSkr.clear();
  s.alphagVparaII.clear();
  s.var_StatusVRkbSKR1.clear();
  s.var_StatusVRkbII1.clear();
  s.var_StatusVRkb1.clear();
  s.var_StatusVRkbSKR2.clear();
  s.var_StatusVRkbII2.clear();
  s.var_StatusVRkb2.clear();
  s.var_VhcDuebNr.clear();
  s.var_VSdSKRc.clear();
  s.var_VSdIIc.clear();
  s.var_V0Rkcskr1.clear();
  s.var_V0RkcII1.clear();
  s.var_VRkcSKR1.clear();
  s.var_VRkcII1.clear();
  s.var_VRdcSKR1.clear();
  s.var_VRdcII1.clear();
  s.var_V0Rkcskr2.clear();
  s.var_V0RkcII2.clear();
  s.var_VRkcSKR2.clear();
  s.var_VRkcII2.clear();
  s.var_VRdcSKR2.clear();
  s.var_VRdcII2.clear();
  s.alphagVskrSkrc.clear();
  s.alphagVskrIIc.clear();
  s.alphagVparaSkrc.clear();
  s.alphagVparaIIc.clear();
  s.var_StatusVRkcSKR1.clear();
  s.var_StatusVRkcII1.clear();
  s.var_StatusVRkcSKR2.clear();
  s.var_StatusVRkcII2.clear();
  s.var_StatusVRkc1.clear();
  s.var_StatusVRkc2.clear();
  // 16. the two masonry scalars
  s.fvk0 = 0;
  s.factorVrkb = 0;
  // 17. the rest of the masonry checks' values
  s.boolRandFuge.clear();
  s.var_V0Rkpb.clear();
  s.var_VRkpb.clear();
  s.var_VRdpb.clear();
  s.var_VpbSd.clear();
  s.var_StatusVRkpb.clear();
  s.var_VhSdb.clear();
  s.var_cRandmin.clear();
  s.flagFormelSkr1.clear();
  s.flagFormelII1.clear();
  s.flagFormelSkr2.clear();
  s.flagFormelII2.clear();
  s.var_cRandminGruppe = 0;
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
  for (int r = 1; r <= 3; ++r) {
    for (int k = 1; k <= 4; ++k) {
      s.var_VRkc[DNr][Art][k][r] = 0;
      s.var_V0Rkc[DNr][Art][k][r] = 0;
      s.var_AcV[DNr][Art][k][r] = 0;
      s.var_A0cV[DNr][Art][k][r] = 0;
      s.var_Psi_sV[DNr][Art][k][r] = 0;
      s.var_Psi_hV[DNr][Art][k][r] = 0;
      s.var_alphaV_rel[DNr][Art][k][r] = 0;
      s.var_alphaV_dyn[DNr][Art][k][r][1] = 0;
      s.var_alphaV_dyn[DNr][Art][k][r][2] = 0;
      s.var_ev_rel[DNr][Art][k][r] = 0;
      s.var_ev_dyn[DNr][Art][k][r][1] = 0;
      s.var_ev_dyn[DNr][Art][k][r][2] = 0;
      s.var_V_rel_sd[DNr][Art][k][r] = 0;
      s.var_Psi_AlphaV[DNr][Art][k][r] = 0;
      s.var_Psi_ecV[DNr][Art][k][r] = 0;
      s.var_beteiligteDuebel[DNr][Art][k][r].clear();
    }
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
