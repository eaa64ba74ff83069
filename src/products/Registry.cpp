#include "products/Registry.h"

namespace qev::products {

ProductProc findProcedure(std::string_view name) {
  for (const auto* list : {&procsMechanical1(), &procsMechanical2(), &procsInjection1(), &procsInjection2()})
    for (const ProcEntry& e : *list)
      if (name == e.name) return e.proc;
  return nullptr;
}

}  // namespace qev::products
