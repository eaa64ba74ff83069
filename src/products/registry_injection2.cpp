#include "products/Registry.h"
#include "products/inj2_products.h"

namespace qev::products {

const std::vector<ProcEntry>& procsInjection2() {
  using namespace uProduktdaten;
  static const std::vector<ProcEntry> list{
      {"p_DORVIL", p_DORVIL},
      {"p_DORVIL_SS", p_DORVIL_SS},
      {"p_DORVIL_IG", p_DORVIL_IG},
      {"p_DORVIL_IG_var", p_DORVIL_IG_var},
      {"p_DORVILBst_neu", p_DORVILBst_neu},
      {"p_DORVETplus", p_DORVETplus},
      {"p_DORVETplus_SS", p_DORVETplus_SS},
      {"p_DORVETplusBst_neu", p_DORVETplusBst_neu},
      {"p_DORVETplus_IG", p_DORVETplus_IG},
      {"p_DORVETplus_IG_var", p_DORVETplus_IG_var},
      {"p_TULVOneu", p_TULVOneu},
      {"p_TULVOplus", p_TULVOplus},
      {"p_TULVOplus_full", p_TULVOplus_full},
      {"p_TULVOR", p_TULVOR},
      {"p_DORVOT", p_DORVOT},
      {"p_DORVOXplusMW", p_DORVOXplusMW},
      {"p_DORVOXIGplusMW", p_DORVOXIGplusMW},
  };
  return list;
}

}  // namespace qev::products
