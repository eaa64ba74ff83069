#pragma once
// The product data procedures by name. The per-size dispatcher maps a type code to a
// procedure name and finds the procedure here; a name nobody registered finds nothing, and
// the dispatcher then runs no procedure.
#include <string_view>
#include <vector>

namespace qev::products {

using ProductProc = void (*)(int i);

struct ProcEntry {
  const char* name;
  ProductProc proc;
};

// One list per group of product families, each kept in its own file.
const std::vector<ProcEntry>& procsMechanical1();  // drop-in, two-depth wedge, cone bonded, screws
const std::vector<ProcEntry>& procsMechanical2();  // the other mechanical families
const std::vector<ProcEntry>& procsInjection1();   // DORVET, DORVOX plus
const std::vector<ProcEntry>& procsInjection2();   // DORVIL, DORVET plus, capsules, DORV-OT, masonry

// nullptr when no procedure of that name is registered.
ProductProc findProcedure(std::string_view name);

}  // namespace qev::products
