#pragma once
// TEMPORARY STAND-IN: the concrete-strength factor table that the injection procedures call,
// until the catalogue's own factor tables are merged in; it is then removed.
namespace uFaktoren {
// psi_c of the bond strength of size slot DNR from the concrete class; an unlisted
// strength leaves PsiC[DNR] unchanged.
void p_PsiC_6(int DNR);
}  // namespace uFaktoren
