#pragma once
// Runs the product data procedures of the second mechanical group the way the per-size
// dispatcher does: its defaults before the call, the seismic minimum depth after it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "products/Registry.h"
#include "state/uVar.h"

namespace qev::test {

struct Mech2Type {
  const char* proc;
  int sizes;  // maxDuebelTyp of the type
};

// The type codes of these families with their procedure and number of sizes.
inline const std::map<int, Mech2Type>& mech2Types() {
  static const std::map<int, Mech2Type> m{
      {3000, {"p_GALTvz_3hef", 18}},    {3100, {"p_GALTvz_3hef", 18}},    {3200, {"p_GALTfvz_3hef", 15}},
      {13000, {"p_GALT_SS_3hef", 18}},  {13100, {"p_GALT_SS_3hef", 18}},  {13200, {"p_GALT_SS_3hef", 18}},
      {42000, {"p_GALTERIG", 4}},       {42100, {"p_GALTERIG", 4}},       {10000, {"p_GALTERIG", 4}},
      {10100, {"p_GALTERIG", 4}},       {43000, {"p_GALTERIG", 4}},       {43100, {"p_GALTERIG", 4}},
      {9000, {"p_GALTIG", 4}},          {9100, {"p_GALTIG", 4}},          {17100, {"p_KAVROvz_varHef", 8}},
      {17200, {"p_KAVROvz_varHef", 8}}, {17300, {"p_KAVROvz_varHef", 4}}, {17400, {"p_KAVROA4_varhef", 4}},
      {17500, {"p_KAVROA4_varhef", 4}}, {17600, {"p_KAVROA4_varhef", 3}}, {67100, {"p_KIRNAXvz", 1}},
      {67200, {"p_KIRNAXvz", 1}},       {8000, {"p_KIRNAvz", 1}},         {8100, {"p_KIRNAvz", 1}},
      {23000, {"p_KIRNAA4", 3}},        {48000, {"p_DORVANIGneu", 12}},   {49000, {"p_DORVANIGneu", 12}},
      {50000, {"p_DORVANIGneu", 12}},   {40000, {"p_DORVLU", 5}},         {40100, {"p_DORVLU", 5}},
      {41000, {"p_DORVLU", 5}},         {65000, {"p_DORVANnpp", 1}},      {51000, {"p_DORVANdyn", 3}},
      {52000, {"p_DORVANdynA4HCR", 2}}, {53000, {"p_DORVANdynA4HCR", 2}}, {5000, {"p_recTULVO", 8}},
      {5100, {"p_recTULVO", 8}},        {12000, {"p_recTULVO", 8}},       {58000, {"p_FIBO", 4}},
      {59000, {"p_FIBOA4", 2}},         {60000, {"p_FIBOA4", 2}},         {58200, {"p_FIBOK", 2}},
      {59200, {"p_FIBOKA4", 1}},        {60200, {"p_FIBOKA4", 1}},        {58400, {"p_FIBOM", 2}},
  };
  return m;
}

// Loads the type as type loading would for these tests: code and number of sizes.
inline void mech2Load(int code) {
  auto& s = state();
  s.Anker = code;
  s.maxDuebelTyp = mech2Types().at(code).sizes;
}

// One dispatcher call for slot i of the loaded type.
inline void mech2Daten(int i) {
  auto& s = state();
  s.reduz_min_d[i] = false;
  s.stand_min_d[i] = false;
  s.boolSeisC1[i] = false;
  s.boolSeisC2[i] = false;
  s.N0RksSeis[i] = 0;
  s.hsp[i] = true;
  s.boolApproval[i] = true;
  s.lintraSize[i] = true;
  s.k6[i] = 0.5;
  s.k7[i] = 1.0;
  s.DfDurch[i] = 0;
  s.DfSeis[i] = 0;
  s.psi_sus0[i] = 0.6;
  s.autoBohrer[i] = 2;
  s.d0Alt[i] = 0;
  s.hefmin[i] = 0;
  s.hefmax[i] = 0;
  s.boolSpaltenEAD[i] = false;
  for (int k = 1; k <= 4; ++k) s.N0Rkcfi[i][k] = 0;
  s.ohneBrandwerte[i] = false;
  s.ohneM0Rks[i] = false;
  if (i < 0 || i > s.maxDuebelTyp) return;
  const auto it = mech2Types().find(s.Anker);
  if (it != mech2Types().end()) {
    const products::ProductProc p = products::findProcedure(it->second.proc);
    ASSERT_NE(p, nullptr) << it->second.proc << " is not registered";
    p(i);
  }
  if (s.hefmineq[i] == 0.0) s.hefmineq[i] = s.hefmin[i];
}

// The minima query and then every size, as a design run does.
inline void mech2All(int code) {
  mech2Load(code);
  for (int i = 0; i <= state().maxDuebelTyp; ++i) mech2Daten(i);
}

}  // namespace qev::test
