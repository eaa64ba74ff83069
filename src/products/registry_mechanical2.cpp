#include "products/Registry.h"
#include "products/mech2_procs.h"

namespace qev::products {

const std::vector<ProcEntry>& procsMechanical2() {
  using namespace uProduktdaten;
  static const std::vector<ProcEntry> list{
      {"p_GALTvz_3hef", p_GALTvz_3hef},
      {"p_GALTfvz_3hef", p_GALTfvz_3hef},
      {"p_GALT_SS_3hef", p_GALT_SS_3hef},
      {"p_GALTERIG", p_GALTERIG},
      {"p_GALTIG", p_GALTIG},
      {"p_KAVROvz_varHef", p_KAVROvz_varHef},
      {"p_KAVROA4_varhef", p_KAVROA4_varhef},
      {"p_KIRNAXvz", p_KIRNAXvz},
      {"p_KIRNAvz", p_KIRNAvz},
      {"p_KIRNAA4", p_KIRNAA4},
      {"p_DORVANIGneu", p_DORVANIGneu},
      {"p_DORVLU", p_DORVLU},
      {"p_DORVANnpp", p_DORVANnpp},
      {"p_DORVANdyn", p_DORVANdyn},
      {"p_DORVANdynA4HCR", p_DORVANdynA4HCR},
      {"p_recTULVO", p_recTULVO},
      {"p_FIBO", p_FIBO},
      {"p_FIBOA4", p_FIBOA4},
      {"p_FIBOK", p_FIBOK},
      {"p_FIBOM", p_FIBOM},
      {"p_FIBOKA4", p_FIBOKA4},
  };
  return list;
}

}  // namespace qev::products
