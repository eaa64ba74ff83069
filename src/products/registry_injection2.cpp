#include "products/Registry.h"

namespace qev::products {

const std::vector<ProcEntry>& procsInjection2() {
  static const std::vector<ProcEntry> list{};
  return list;
}

}  // namespace qev::products
