#pragma once
// Concrete-strength factors psi_c per size slot. Each writes at most PsiC[DNR]; a class or
// size that a table does not list writes nothing.
#include "state/uVar.h"

namespace uKatalog {
using namespace qev;

void p_PsiC_3(int DNR);
void p_PsiC_10(int DNR);
void p_PsiC_11(int DNR);
void p_PsiC_11a(int DNR);
void p_PsiC_12(int DNR);
void p_PsiC_13(int DNR);
void p_PsiC_18(int DNR);

}  // namespace uKatalog
