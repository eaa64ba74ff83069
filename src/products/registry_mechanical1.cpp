#include "products/MechanicalProducts1.h"
#include "products/Registry.h"

namespace qev::products {

const std::vector<ProcEntry>& procsMechanical1() {
  static const std::vector<ProcEntry> list{
      {"p_RUMOvz", uProduktdaten::p_RUMOvz},
      {"p_RUMOKvz", uProduktdaten::p_RUMOKvz},
      {"p_RUMO_RUMOKA4HCR", uProduktdaten::p_RUMO_RUMOKA4HCR},
      {"p_GALTERplus", uProduktdaten::p_GALTERplus},
      {"p_GALTERplusA4HCR", uProduktdaten::p_GALTERplusA4HCR},
      {"p_GALTER3", uProduktdaten::p_GALTER3},
      {"p_DORVANneu", uProduktdaten::p_DORVANneu},
      {"p_GRENTA", uProduktdaten::p_GRENTA},
      {"p_GRENTA2", uProduktdaten::p_GRENTA2},
      {"p_GRENTA_B", uProduktdaten::p_GRENTA_B},
  };
  return list;
}

}  // namespace qev::products
