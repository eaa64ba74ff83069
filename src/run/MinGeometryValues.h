#pragma once
// The least spacing and edge-distance pairs of one size for the crack state of the design.
// Written by the input-check share of the design run; the admissibility tests call it first.

namespace uCalculation {
// Copies the size's minimum pairs into min_a, min_ar, ar_min_a, a_min_ar: the uncracked
// values (s_min_u, c_min_u, c_u, s_u) in uncracked concrete or for a compression-zone type,
// otherwise the cracked ones (s_min_g, c_min_g, c_g, s_g).
void p_Get_min_Geometrie_Werte(int DNR);
}  // namespace uCalculation
