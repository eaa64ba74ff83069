#pragma once
// The per-size dispatcher: which product data procedure fills the sizes of which type code.
#include <string_view>
#include <vector>

#include "products/Registry.h"

namespace qev::products {

struct DispatchEntry {
  int code;
  const char* proc;
};

// Sorted by code.
const std::vector<DispatchEntry>& dispatchEntries();
// The procedure name of a code; nullptr when the code has none.
const char* procedureNameFor(int code);

// The procedure the dispatcher runs for a name: one of the test hooks' procedures first, then
// the registry.
ProductProc lookupProcedure(std::string_view name);
// The procedure the dispatcher runs for a type code (lookupProcedure of its name); nullptr
// when the code has none or nobody registered its name.
ProductProc procedureFor(int code);

}  // namespace qev::products

namespace uDaten {
// Fills size slot DNr (0..30) of the loaded type: writes the per-size defaults, then, for a
// slot up to maxDuebelTyp, runs the type's product data procedure and takes hefmineq from
// hefmin where the procedure left it 0. A slot outside 0..30 raises the range error before
// anything is written. hefmineq and PsiC are part of the defaults, so nothing of an earlier
// type reaches them.
void p_Daten(int DNr);
}  // namespace uDaten
