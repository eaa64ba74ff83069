#include "products/Registry.h"

namespace qev::products {

const std::vector<ProcEntry>& procsMechanical1() {
  static const std::vector<ProcEntry> list{};
  return list;
}

}  // namespace qev::products
