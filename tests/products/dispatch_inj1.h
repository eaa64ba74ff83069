#pragma once
// Test stand-in for the per-size dispatcher, for the DORVET and DORVOX plus procedures:
// the per-slot defaults before the call, the procedure found by name, the seismic minimum
// depth after it.
#include <string>

namespace qev::test {

// Name of the product data procedure that serves a type code of this group, "" for none.
std::string inj1ProcedureFor(int code);
// Selects a type: Anker and maxDuebelTyp as the type loading sets them.
void selectInj1Type(int code, int sizes);
// One size slot as the dispatcher fills it, for the type in state().Anker.
void dispatchInj1(int i);

}  // namespace qev::test
