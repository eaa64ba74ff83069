#include "products/InjectionProducts1.h"
#include "products/Registry.h"

namespace qev::products {

const std::vector<ProcEntry>& procsInjection1() {
  static const std::vector<ProcEntry> list{
      {"p_DORVET", p_DORVET},
      {"p_DORVET_rec", p_DORVET_rec},
      {"p_DORVETBst", p_DORVETBst},
      {"p_DORVETBst_rec", p_DORVETBst_rec},
      {"p_DORVET_IG", p_DORVET_IG},
      {"p_DORVET_IG_var", p_DORVET_IG_var},
      {"p_DORVOXplus", p_DORVOXplus},
      {"p_DORVOXplusBst", p_DORVOXplusBst},
      {"p_DORVOXplusIG", p_DORVOXplusIG},
      {"p_DORVOXplusIG_var", p_DORVOXplusIG_var},
  };
  return list;
}

}  // namespace qev::products
