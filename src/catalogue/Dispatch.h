#pragma once
// Which product data procedure fills the sizes of which type code.
#include <string_view>
#include <vector>

#include "products/Registry.h"

namespace qev::catalogue {

struct DispatchEntry {
  int code;
  const char* proc;
};

// Sorted by code.
const std::vector<DispatchEntry>& dispatchEntries();
// The procedure name of a code; nullptr when the code has none.
const char* procedureNameFor(int code);

// Test hook: a procedure registered here is found before the product registry's.
void registerTestProcedure(std::string_view name, products::ProductProc proc);
void clearTestProcedures();
// The procedure the dispatcher runs for a name: a test registration first, then the registry.
products::ProductProc lookupProcedure(std::string_view name);

}  // namespace qev::catalogue
