#pragma once
// Product data procedures of the DORVIL and DORVET plus mortars, the capsule anchors, DORV-OT
// and the injection system in masonry. Each fills size slot i of the selected type.
namespace uProduktdaten {

void p_DORVIL(int i);
void p_DORVIL_SS(int i);
void p_DORVIL_IG(int i);
void p_DORVIL_IG_var(int i);
void p_DORVILBst_neu(int i);

void p_DORVETplus(int i);
void p_DORVETplus_SS(int i);
void p_DORVETplusBst_neu(int i);
void p_DORVETplus_IG(int i);
void p_DORVETplus_IG_var(int i);

void p_TULVOneu(int i);
void p_TULVOplus(int i);
void p_TULVOplus_full(int i);
void p_TULVOR(int i);

void p_DORVOT(int i);

void p_DORVOXplusMW(int i);
void p_DORVOXIGplusMW(int i);

}  // namespace uProduktdaten
